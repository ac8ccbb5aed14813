// Whole-file saves of several files in one batch (ersetzeDateien), the look-up of files a
// Dateipuffer holds and the files it lays aside.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <sys/stat.h>
#include <vector>

#include "core/Dateipuffer.h"
#include "core/IoFehler.h"
#include "core/RecordDatei.h"
#include "support/TestDateien.h"

namespace {

mode_t modusVon(const QString& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
    return st.st_mode & 07777;
}

// The names in `verzeichnis` that are no data file of the test: temporary files left behind.
QStringList uebrigeTemporaere(const QString& verzeichnis) {
    QStringList uebrig;
    for (const QString& name : QDir(verzeichnis).entryList(QDir::Files)) {
        if (name.endsWith(QStringLiteral(".TMP"), Qt::CaseInsensitive)) uebrig << name;
    }
    return uebrig;
}

// One file of a batch: its name, what it holds before (none: no file), its temporary file's name,
// its mode and its new bytes.
struct Datei {
    const char* name;
    const char* vorher;
    const char* tmpName;
    mode_t modus;
    const char* neu;
};

// Enough files with contents that the batch flushes them together, some with the same temporary
// name, an empty file and one that does not exist yet.
constexpr std::array<Datei, 7> Stapel{{
    {"2001-02N.001", "kader alt", "2001-02N.TMP", 0640, "kader neu"},
    {"2001-02D.001", "details alt", "2001-02D.TMP", 0600, "details neu"},
    {"2002-03N.001", "kader 2 alt", "2001-02N.TMP", 0644, "kader 2 neu"},
    {"2002-03D.001", "details 2 alt", "2001-02n.tmp", 0664, "details 2 neu, laenger"},
    {"2002-03S.001", nullptr, "2001-02N.TMP", 0, "statistik neu"},
    {"Spieler.001", "", "Spieler.TMP", 0600, "spieler neu"},
    {"Trainer.001", "trainer alt", "TRAINER", 0644, "trainer neu"},
}};

// A directory with the files of the batch as they are before it, and a temporary file left by an
// earlier save that was cut off.
class Verzeichnis {
public:
    Verzeichnis() {
        EXPECT_TRUE(tmp_.isValid());
        pfad_ = tmp_.path() + u'/';
        for (const Datei& d : Stapel) {
            if (!d.vorher) continue;
            schreibeDateiBytes(datei(d), d.vorher);
            EXPECT_EQ(::chmod(QFile::encodeName(datei(d)).constData(), d.modus), 0);
        }
        schreibeDateiBytes(pfad_ + QStringLiteral("2001-02N.TMP"), "rest");
    }

    const QString& pfad() const { return pfad_; }
    QString datei(const Datei& d) const { return pfad_ + QString::fromLatin1(d.name); }

    std::vector<Ersetzung> ersetzungen() const {
        std::vector<Ersetzung> liste;
        for (const Datei& d : Stapel) liste.push_back({datei(d), QString::fromLatin1(d.tmpName), QByteArray(d.neu)});
        return liste;
    }

private:
    QTemporaryDir tmp_;
    QString pfad_;
};

TEST(SammelSpeicherung, EveryFileTakesItsBytesKeepsItsModeAndNoTemporaryFileStays) {
    const Verzeichnis v;
    ersetzeDateien(v.ersetzungen());
    for (const Datei& d : Stapel) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(leseDateiBytes(v.datei(d)), QByteArray(d.neu));
        if (d.vorher) {
            EXPECT_EQ(modusVon(v.datei(d)), d.modus);
        }
    }
    EXPECT_EQ(uebrigeTemporaere(v.pfad()), QStringList());
    EXPECT_EQ(QDir(v.pfad()).entryList(QDir::Files).size(), static_cast<qsizetype>(Stapel.size()));
}

TEST(SammelSpeicherung, AFailedSaveLeavesTheFilesNotReplacedWholeAndNoTemporaryFile) {
    struct Fall {
        const char* was;
        std::size_t stelle;  // the file of the batch that cannot be saved
        bool umbenennen;     // it fails at its rename (a directory lies there), else at its temporary file
    };
    constexpr std::array<Fall, 4> faelle{{
        {"the first file's temporary file cannot be made", 0, false},
        {"a later file's temporary file cannot be made", 4, false},
        {"the first rename fails", 0, true},
        {"a rename in the middle fails", 3, true},
    }};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Verzeichnis v;
        std::vector<Ersetzung> liste = v.ersetzungen();
        if (f.umbenennen) {
            // A directory with contents where the file is: a rename cannot replace it.
            liste[f.stelle].ziel = v.pfad() + QStringLiteral("SPERRE");
            ASSERT_TRUE(QDir(v.pfad()).mkpath(QStringLiteral("SPERRE/inhalt")));
        } else {
            liste[f.stelle].ziel = v.pfad() + QStringLiteral("fehlt/") + QString::fromLatin1(Stapel[f.stelle].name);
        }
        EXPECT_THROW(ersetzeDateien(liste), IoFehler);
        for (std::size_t i = 0; i < Stapel.size(); ++i) {
            if (i == f.stelle) continue;
            const Datei& d = Stapel[i];
            SCOPED_TRACE(d.name);
            if (f.umbenennen && i < f.stelle) {
                EXPECT_EQ(leseDateiBytes(v.datei(d)), QByteArray(d.neu));
            } else if (d.vorher) {
                EXPECT_EQ(leseDateiBytes(v.datei(d)), QByteArray(d.vorher));
            } else {
                EXPECT_FALSE(QFile::exists(v.datei(d)));
            }
        }
        if (f.umbenennen) {
            EXPECT_TRUE(QFileInfo(v.pfad() + QStringLiteral("SPERRE/inhalt")).isDir());
        }
        // The leftover of the cut-off save stays only when the batch failed before it came to it.
        const bool restBleibt = f.stelle == 0 && !f.umbenennen;
        EXPECT_EQ(uebrigeTemporaere(v.pfad()),
                  restBleibt ? QStringList{QStringLiteral("2001-02N.TMP")} : QStringList());
    }
}

TEST(Dateipuffer, FindsAHeldFileByEverySpellingAndItsPathAndNoOtherFile) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString a = tmp.path() + QStringLiteral("/A");
    const QString b = tmp.path() + QStringLiteral("/B/");
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    schreibeDateiBytes(a + QStringLiteral("/Kader.001"), "a");
    schreibeDateiBytes(b + QStringLiteral("Kader.001"), "b");
    schreibeDateiBytes(b + QStringLiteral("Frei.001"), "frei");

    Dateipuffer aussen;
    aussen.halte(a, {QStringLiteral("KADER.001"), QStringLiteral("Kader.001")}, QStringLiteral("K.TMP"));
    Dateipuffer innen;
    innen.halte(b, {QStringLiteral("Kader.001")}, QStringLiteral("K.TMP"));
    // Already held by the other one: stays with it.
    innen.halte(a, {QStringLiteral("Kader.001")}, QStringLiteral("K.TMP"));

    struct Frage {
        QString verzeichnis;
        QString name;
        const char* bytes;  // of the file found; nullptr: none held
    };
    const std::array<Frage, 7> fragen{{
        {a, QStringLiteral("KADER.001"), "a"},
        {a + u'/', QStringLiteral("Kader.001"), "a"},
        {b, QStringLiteral("Kader.001"), "b"},
        {tmp.path() + QStringLiteral("/B"), QStringLiteral("Kader.001"), "b"},
        {tmp.path(), QStringLiteral("B/Kader.001"), "b"},
        {b, QStringLiteral("kader.001"), "b"},  // another spelling, found in the directory
        {b, QStringLiteral("Frei.001"), nullptr},
    }};
    for (const Frage& f : fragen) {
        SCOPED_TRACE((f.verzeichnis + u'|' + f.name).toStdString());
        const GehalteneDatei* d = Dateipuffer::gehalten(f.verzeichnis, f.name);
        ASSERT_EQ(d != nullptr, f.bytes != nullptr);
        if (d) {
            EXPECT_EQ(d->bytes, QByteArray(f.bytes));
        }
    }
    const GehalteneDatei* perPfad = Dateipuffer::gehalten(a + QStringLiteral("/Kader.001"));
    ASSERT_NE(perPfad, nullptr);
    EXPECT_EQ(perPfad->bytes, QByteArray("a"));
    EXPECT_EQ(Dateipuffer::gehalten(b + QStringLiteral("Frei.001")), nullptr);
}

// Files laid aside: nothing on disk changes before the save, a file looked up again comes back as
// it stood (changed, unchanged or deleted), and the save writes each file as it stands last. A
// Dateipuffer dropped unsaved leaves every file as it was; no temporary file stays either way.
TEST(Dateipuffer, AFileLaidAsideComesBackAsItStoodAndOnlyTheSaveReplacesIt) {
    for (const bool speichern : {true, false}) {
        SCOPED_TRACE(speichern ? "saved" : "dropped unsaved");
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString v = tmp.path() + u'/';
        const auto datei = [&v](const char* name) { return v + QString::fromLatin1(name); };
        struct Vorher {
            const char* name;
            const char* bytes;
        };
        constexpr std::array<Vorher, 4> vorher{{{"Spieler.001", "spieler alt"},
                                                {"2001-02N.001", "kader alt"},
                                                {"2001-02D.001", "details alt"},
                                                {"2001-02S.001", "statistik alt"}}};
        for (const Vorher& d : vorher) schreibeDateiBytes(datei(d.name), d.bytes);
        const QStringList beideTemporaere{QStringLiteral("2001-02N.TMP"), QStringLiteral("2001-02S.TMP")};
        {
            Dateipuffer puffer;
            puffer.halte(v, {QStringLiteral("Spieler.001")}, QStringLiteral("Spieler.TMP"));
            const std::size_t ab = puffer.anzahl();
            puffer.halte(v, {QStringLiteral("2001-02N.001")}, QStringLiteral("2001-02N.TMP"));
            puffer.halte(v, {QStringLiteral("2001-02D.001")}, QStringLiteral("2001-02D.TMP"));
            puffer.halte(v, {QStringLiteral("2001-02S.001")}, QStringLiteral("2001-02S.TMP"), true);
            ASSERT_EQ(puffer.anzahl(), 4u);
            ersetzeDatei(datei("Spieler.001"), QStringLiteral("Spieler.TMP"), "spieler neu");
            ersetzeDatei(datei("2001-02N.001"), QStringLiteral("2001-02N.TMP"), "kader neu");
            ersetzeDatei(datei("2001-02S.001"), QStringLiteral("2001-02S.TMP"), "statistik neu");
            GehalteneDatei* kader = Dateipuffer::gehalten(datei("2001-02N.001"));
            ASSERT_NE(kader, nullptr);

            puffer.legeAb(ab);
            // Only the changed files of the season have temporary files; the first file stays in memory.
            EXPECT_TRUE(kader->bytes.isEmpty());
            EXPECT_EQ(uebrigeTemporaere(v), beideTemporaere);
            for (const Vorher& d : vorher) EXPECT_EQ(leseDateiBytes(datei(d.name)), QByteArray(d.bytes)) << d.name;
            EXPECT_EQ(Dateipuffer::gehalten(datei("Spieler.001"))->bytes, QByteArray("spieler neu"));

            // Looked up again: each as it stood; a changed one takes its temporary file back.
            EXPECT_EQ(Dateipuffer::gehalten(v, QStringLiteral("2001-02N.001"))->bytes, QByteArray("kader neu"));
            EXPECT_EQ(uebrigeTemporaere(v), QStringList{QStringLiteral("2001-02S.TMP")});
            EXPECT_EQ(Dateipuffer::gehalten(datei("2001-02D.001"))->bytes, QByteArray("details alt"));
            ersetzeDatei(datei("2001-02N.001"), QStringLiteral("2001-02N.TMP"), "kader neuer");
            loescheDatei(datei("2001-02D.001"));
            puffer.legeAb(ab);
            EXPECT_EQ(uebrigeTemporaere(v), beideTemporaere);
            const GehalteneDatei* details = Dateipuffer::gehalten(datei("2001-02D.001"));
            ASSERT_NE(details, nullptr);
            EXPECT_FALSE(details->vorhanden);
            EXPECT_TRUE(QFile::exists(datei("2001-02D.001")));
            puffer.legeAb(ab);
            if (speichern) puffer.speichern();
        }
        EXPECT_EQ(uebrigeTemporaere(v), QStringList());
        if (!speichern) {
            for (const Vorher& d : vorher) EXPECT_EQ(leseDateiBytes(datei(d.name)), QByteArray(d.bytes)) << d.name;
            continue;
        }
        EXPECT_EQ(leseDateiBytes(datei("Spieler.001")), QByteArray("spieler neu"));
        EXPECT_EQ(leseDateiBytes(datei("2001-02N.001")), QByteArray("kader neuer"));
        EXPECT_FALSE(QFile::exists(datei("2001-02D.001")));
        EXPECT_EQ(leseDateiBytes(datei("2001-02S.001")), QByteArray("statistik neu"));
    }
}

// A file looked up again and again is found where the living Dateipuffer hold it now: not once its
// Dateipuffer is gone, and in the one that holds it next, also while another one comes and goes.
TEST(Dateipuffer, ALookUpAskedAgainFindsWhatTheLivingOnesHoldNow) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString v = tmp.path() + u'/';
    const QString name = QStringLiteral("2001-02S.001");
    const QString pfad = v + name;
    schreibeDateiBytes(pfad, "erster");
    // The bytes of the held file found by name and by path, asked twice each; empty when none.
    const auto gefunden = [&] {
        QByteArrayList bytes;
        for (int i = 0; i < 2; ++i) {
            for (const GehalteneDatei* d : {Dateipuffer::gehalten(v, name), Dateipuffer::gehalten(pfad)}) {
                bytes.push_back(d ? d->bytes : QByteArray("(keine)"));
            }
        }
        return bytes.join(' ');
    };
    {
        Dateipuffer erster;
        erster.halte(v, {name}, QStringLiteral("S.TMP"));
        EXPECT_EQ(gefunden(), "erster erster erster erster");
        {
            Dateipuffer innen;
            EXPECT_EQ(gefunden(), "erster erster erster erster");
        }
        EXPECT_EQ(gefunden(), "erster erster erster erster");
    }
    EXPECT_EQ(gefunden(), "(keine) (keine) (keine) (keine)");
    schreibeDateiBytes(pfad, "zweiter");
    Dateipuffer zweiter;
    EXPECT_EQ(gefunden(), "(keine) (keine) (keine) (keine)");
    zweiter.halte(v, {name}, QStringLiteral("S.TMP"));
    EXPECT_EQ(gefunden(), "zweiter zweiter zweiter zweiter");
}

}  // namespace

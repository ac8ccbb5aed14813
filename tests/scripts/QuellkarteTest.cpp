// The map of the code, src/README.md, stays true: every file and folder it names in backticks is
// there, every name it gives in backticks is a name of the code, and a name that stands before
// its file, as in
//
//     `SpielerNachNummern` (`LeseSpielerSaetzeNachNummern`, `core/SpielerDatei.h`: ...)
//     `report::textBreite`, `breitesterText` and `spaltenkopf` (`platform/ReportMass.h`)
//
// is found in that file (its header or its source). A name belongs to the next file named in the
// same part of a sentence: a ".", ";" or ":" ends the part, and a bracket that names a file
// settles the names before it. A file named without its folder lies in the folder named last
// in the same paragraph. Names with "Xxx" or "<…>" stand for any.
//
// Neither README points outside the repository, numbers subsystems or layers, or names an
// installation or another system the data come from: they describe this program and its files.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <vector>

namespace {

const QString kWurzel = QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../.."));

QString lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

const QRegularExpression& bezeichnerMuster() {
    static const QRegularExpression muster(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    return muster;
}

// The identifiers of the code's own lines (include lines left out, so that a file's name is no
// name of its code).
QSet<QString> bezeichnerIn(const QString& text) {
    QSet<QString> namen;
    for (const QString& zeile : text.split(u'\n')) {
        if (zeile.trimmed().startsWith(QStringLiteral("#include"))) continue;
        for (auto it = bezeichnerMuster().globalMatch(zeile); it.hasNext();) namen.insert(it.next().captured());
    }
    return namen;
}

bool istQuelle(const QString& name) {
    return name.endsWith(QStringLiteral(".h")) || name.endsWith(QStringLiteral(".cpp"));
}

// Every identifier of the program, the tests' shared support, the benchmarks and fuzz targets.
const QSet<QString>& alleBezeichner() {
    static const QSet<QString> namen = [] {
        QSet<QString> alle;
        for (const char* ordner : {"src", "tests/support", "bench", "fuzz"}) {
            QDirIterator it(kWurzel + u'/' + QLatin1String(ordner), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString pfad = it.next();
                if (istQuelle(pfad)) alle.unite(bezeichnerIn(lies(pfad)));
            }
        }
        return alle;
    }();
    return namen;
}

// A name as the map writes it: `Name`, `Klasse::Methode`, `namensraum::`.
bool istName(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(::)?$"));
    return muster.match(text).hasMatch();
}

// A file or folder as the map writes it: `core/LigaDat.h`, `players/`, `Feldordnung.h`.
bool istPfad(const QString& text) {
    static const QRegularExpression mitOrdner(QStringLiteral("^[A-Za-z0-9_.<>-]+(/[A-Za-z0-9_.<>-]*)+$"));
    static const QRegularExpression datei(QStringLiteral("^[A-Za-z0-9_<>-]+\\.(h|cpp|html|md|cmake|sh)$"));
    return mitOrdner.match(text).hasMatch() || datei.match(text).hasMatch();
}

bool istPlatzhalter(const QString& text) {
    return text.contains(u'<') || text.contains(QStringLiteral("Xxx"));
}

struct Befund {
    QStringList fehler;
    void melde(const QString& absatz, const QString& text) {
        fehler << text + QStringLiteral("\n    in: ") + absatz.simplified().left(160);
    }
};

// The map's paragraphs: its bullets, its table rows and its plain paragraphs.
QStringList absaetze(const QString& text) {
    QStringList teile;
    QString teil;
    for (const QString& zeile : text.split(u'\n')) {
        const QString z = zeile.trimmed();
        if (z.isEmpty() || z.startsWith(QStringLiteral("- ")) || z.startsWith(u'|') || z.startsWith(u'#')) {
            if (!teil.trimmed().isEmpty()) teile << teil;
            teil.clear();
        }
        teil += u' ' + z;
    }
    if (!teil.trimmed().isEmpty()) teile << teil;
    return teile;
}

class Karte {
public:
    explicit Karte(Befund& befund) : befund_(befund) {}

    void pruefe(const QString& absatz) {
        absatz_ = absatz;
        ordner_.clear();
        rahmen_.assign(1, Rahmen{});
        for (qsizetype i = 0; i < absatz.size(); ++i) {
            const QChar c = absatz[i];
            if (c == u'`') {
                const qsizetype ende = absatz.indexOf(u'`', i + 1);
                if (ende < 0) break;
                verweis(absatz.mid(i + 1, ende - i - 1));
                i = ende;
            } else if (c == u'(') {
                rahmen_.back().erstes = false;
                rahmen_.push_back(Rahmen{});
            } else if (c == u')' && rahmen_.size() > 1) {
                const Rahmen innen = rahmen_.back();
                rahmen_.pop_back();
                if (innen.mitDatei) rahmen_.back().namen.clear();
            } else if (c == u';' || c == u':' || (c == u'.' && (i + 1 == absatz.size() || absatz[i + 1] == u' '))) {
                rahmen_.back().namen.clear();
                rahmen_.back().erstes = false;
            }
        }
    }

private:
    struct Rahmen {
        QStringList namen;    // names since the last file, waiting for theirs
        bool erstes = true;   // nothing stood in the bracket yet
        bool mitDatei = false;
    };

    void verweis(const QString& text) {
        Rahmen& r = rahmen_.back();
        if (istPfad(text)) {
            datei(text);
        } else if (istName(text)) {
            QString name = text;
            if (name.endsWith(QStringLiteral("::"))) name.chop(2);
            for (const QString& teil : name.split(QStringLiteral("::")))
                if (!alleBezeichner().contains(teil))
                    befund_.melde(absatz_, QStringLiteral("`%1` is no name of the code").arg(text));
            r.namen << name;
        }
        r.erstes = false;
    }

    void datei(const QString& text) {
        Rahmen& r = rahmen_.back();
        if (istPlatzhalter(text)) {
            const qsizetype schnitt = text.lastIndexOf(u'/');
            const QString ordner = schnitt < 0 ? QString() : text.left(schnitt);
            if (!ordner.isEmpty() && !istPlatzhalter(ordner) && finde(ordner + u'/').isEmpty())
                befund_.melde(absatz_, QStringLiteral("the folder of `%1` is not there").arg(text));
            r.namen.clear();
            return;
        }
        const QString pfad = finde(text);
        if (pfad.isEmpty()) {
            befund_.melde(absatz_, QStringLiteral("`%1` is not there").arg(text));
            r.namen.clear();
            return;
        }
        QStringList namen = r.namen;
        // `Name` (`datei.h`): the bracket's first word is the file of the names before it.
        const bool klammerDatei = r.erstes && rahmen_.size() > 1;
        if (klammerDatei) namen += rahmen_[rahmen_.size() - 2].namen;
        const QSet<QString> inDatei = bezeichnerDer(pfad);
        for (const QString& name : namen)
            if (!inDatei.contains(name.section(QStringLiteral("::"), -1)))
                befund_.melde(absatz_, QStringLiteral("`%1` is not in `%2`").arg(name, text));
        r.namen.clear();
        if (klammerDatei) rahmen_[rahmen_.size() - 2].namen.clear();
        r.mitDatei = true;
        ordner_ = QFileInfo(pfad).isDir() ? pfad : QFileInfo(pfad).path();
    }

    // The file or folder named: below src/, below the repository, in the folder named last, or
    // (a bare file name) anywhere in the sources.
    QString finde(const QString& text) const {
        QStringList orte{kWurzel + QStringLiteral("/src/") + text, kWurzel + u'/' + text};
        if (!ordner_.isEmpty()) orte << ordner_ + u'/' + text;
        for (const QString& ort : orte) {
            if (QFileInfo::exists(ort)) return QDir::cleanPath(ort);
            if (QFileInfo::exists(ort + QStringLiteral(".h"))) return ort + QStringLiteral(".h");
        }
        if (!text.contains(u'/')) {
            for (const char* ordner : {"src", "tests", "bench", "fuzz"}) {
                QDirIterator it(kWurzel + u'/' + QLatin1String(ordner), {text}, QDir::Files, QDirIterator::Subdirectories);
                if (it.hasNext()) return it.next();
            }
        }
        return {};
    }

    // The names of a file with its header or source; of a folder, of all its files.
    static QSet<QString> bezeichnerDer(const QString& pfad) {
        const QFileInfo info(pfad);
        QStringList dateien;
        if (info.isDir()) {
            for (const QFileInfo& f : QDir(pfad).entryInfoList(QDir::Files))
                if (istQuelle(f.fileName())) dateien << f.filePath();
        } else {
            dateien << pfad;
            const QString stamm = info.path() + u'/' + info.completeBaseName();
            for (const char* endung : {".h", ".cpp"})
                if (QFileInfo::exists(stamm + QLatin1String(endung))) dateien << stamm + QLatin1String(endung);
        }
        QSet<QString> namen;
        for (const QString& d : dateien) namen.unite(bezeichnerIn(lies(d)));
        return namen;
    }

    Befund& befund_;
    QString absatz_;
    QString ordner_;
    std::vector<Rahmen> rahmen_;
};

TEST(Quellkarte, NamesOnlyFilesThatAreThereAndNamesTheyHold) {
    const QString karte = lies(kWurzel + QStringLiteral("/src/README.md"));
    ASSERT_FALSE(karte.isEmpty());
    Befund befund;
    Karte pruefer(befund);
    for (const QString& absatz : absaetze(karte)) pruefer.pruefe(absatz);
    EXPECT_TRUE(befund.fehler.isEmpty()) << befund.fehler.join(u'\n').toStdString();
}

// The check itself: a name put under a file that does not hold it, a file that is not there and
// a name that is none of the code are each found; a name settled by its own bracket is not put
// under a later file.
TEST(Quellkarte, FindsANameUnderTheWrongFileAMissingFileAndAnUnknownName) {
    struct Fall {
        const char* text;
        int fehler;
    };
    const Fall faelle[] = {
        {"`KaderStatistikFolge` (`core/KaderStatistik.h`), the referees through `SchiedsrichterEinsatzFolge` "
         "(`core/PersonenStatistik.h`).",
         0},
        {"through `KaderStatistikFolge`, the referees through `SchiedsrichterEinsatzFolge` (`core/PersonenStatistik.h`).",
         1},
        {"`MitAnderenLigen` (`clubs/AndereLigen.h`)", 0},
        {"`AndereLigen` (`clubs/AndereLigen.h`)", 2},
        {"`LadeLigaDat` (`core/GibtEsNicht.h`)", 1},
        {"`TLigaSaisonList::NeuesteSaison` (kept: `pfad::listenStand` in `core/PfadStand.h`) or "
         "`NeuesteSaisonEintraege` (`core/NeuesteSaisonEintraege.h`: its entries)",
         0},
        {"`Vereinswahl` (`platform/`: the kit); `Knopfleiste` in `Knopfleiste.h`", 1},
        {"the kit (`platform/`); `Knopfleiste` in `Knopfleiste.h`, `Zeichenfilter` (`Zeichenfilter.h`)", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Befund befund;
        Karte(befund).pruefe(QString::fromUtf8(f.text));
        EXPECT_EQ(befund.fehler.size(), f.fehler) << befund.fehler.join(u'\n').toStdString();
    }
}

// What a README must not say: the numbered subsystems or layers of a plan the reader cannot look
// up, an installation, or the system or program the files come from ("Windows-1252" names an
// encoding and stays; "windows" in lower case are the program's own).
QStringList fremdeVerweise(const QString& text) {
    constexpr auto ohneFall = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression muster[] = {
        QRegularExpression(QStringLiteral("\\b(subsystems?|layers?)\\s+\\d"), ohneFall),
        QRegularExpression(QStringLiteral("\\binstall(ation|er)s?\\b"), ohneFall),
        QRegularExpression(QStringLiteral("\\bstand-ins?\\b"), ohneFall),
        QRegularExpression(QStringLiteral("\\b(on|from|of|for) Windows\\b(?!-)|"
                                          "\\bWindows (installations?|librar(y|ies)|programs?|versions?|forms?|"
                                          "paths?)\\b")),
    };
    QStringList treffer;
    for (const QRegularExpression& m : muster)
        for (auto it = m.globalMatch(text); it.hasNext();) treffer << it.next().captured();
    return treffer;
}

TEST(Quellkarte, TheCheckForForeignReferencesFindsThemAndLeavesTheProgramsOwnWords) {
    struct Fall {
        const char* text;
        bool verweis;
    };
    const Fall faelle[] = {
        {"A league index copied from a Windows installation opens as it is.", true},
        {"our stand-ins for the Windows libraries", true},
        {"| 4 | `results/` | subsystems 3 and 4: the table engine", true},
        {"layer 2 holds the records", true},
        {"Data files are byte-compatible with those written on Windows.", true},
        {"stored Windows paths become real paths", true},
        {"as an installer leaves them", true},
        {"texts are Windows-1252", false},
        {"the windows of a folder reach each other through the registry", false},
        {"Both install the Debian packages they need", false},
        {"a window of another folder", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(!fremdeVerweise(QString::fromUtf8(f.text)).isEmpty(), f.verweis) << f.text;
}

TEST(Quellkarte, NeitherReadmeNumbersItsPartsOrNamesAnotherSystem) {
    for (const char* datei : {"README.md", "src/README.md"}) {
        const QString text = lies(kWurzel + u'/' + QLatin1String(datei));
        ASSERT_FALSE(text.isEmpty()) << datei;
        EXPECT_EQ(fremdeVerweise(text), QStringList{}) << datei;
    }
}

TEST(Quellkarte, NeitherReadmePointsOutsideTheRepository) {
    static const QRegularExpression draussen(QStringLiteral("(`|\\]\\(|\\s)(\\.\\./|/work/|/home/|https?://)"));
    for (const char* datei : {"README.md", "src/README.md"}) {
        const QString text = lies(kWurzel + u'/' + QLatin1String(datei));
        ASSERT_FALSE(text.isEmpty()) << datei;
        const auto treffer = draussen.match(text);
        EXPECT_FALSE(treffer.hasMatch()) << datei << ": " << text.mid(treffer.capturedStart(), 60).toStdString();
    }
}

}  // namespace

/*
 * Checks the deletion of a club from a league at three levels: the text that names what still
 * refers to the club, the clearing of its record in a club list, and the window that runs both
 * after a confirmation. The fixture generates a league on disk, opens its newest season and adds
 * one club without references. Tests then plant references in the files or in the global
 * Mannschaften and ask again. The season has to be open first, because the lookups and the saving
 * work on that global state.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/Befehlsfenster.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "clubs/VereinLoeschen.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSaisonDaten.h"
#include "core/TTrainer.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle);

namespace {

// Must fit into one byte: the season file row below writes it as low byte 99 and high byte 0.
constexpr std::uint16_t Frei = 99;

class VereinLoeschen : public ::testing::Test {
protected:
    void SetUp() override {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 5});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // A club that nothing refers to.
        const int frei = VereinsIndex(0);
        // VereinsIndex(0) finds a record whose number is 0, the mark of an unused place. Zeroing
        // it first leaves Vorgaenger and the other fields not set below without a reference.
        nullen(Mannschaften[frei]);
        Mannschaften[frei].VereinsNummer = Frei;
        Mannschaften[frei].Name = "Freier Verein";
        Mannschaften[frei].Wappen = "NONE";
        // Saved as well, so that the club file and the list in memory agree when a test starts.
        ASSERT_TRUE(SpeichereMannschaften());
    }
    QString datei(const std::string& saison, char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt));
    }
    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(VereinLoeschen, ChecksRefuseEveryReferenceWithItsText) {
    const QString spielplan =
        QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda sie im Spielplan der Saison %1 vorhanden ist.");
    // vorbereiten does two jobs: it plants one reference to the free club and returns the text the
    // check must then give. An empty text means that nothing stands against the deletion.
    struct Zeile {
        const char* was;
        std::function<QString()> vorbereiten;  // the expected text
    };
    const Zeile zeilen[] = {
        {"unreferenced", [] { return QString(); }},
        {"withdrawn behind the active clubs",
         [&] {
             // The older season is changed, not the open one, so the check has to look into the
             // files of other seasons too.
             const QString c = datei(liga.saisons[0], 'C');
             QByteArray b = leseDateiBytes(c);
             const auto aktive = static_cast<std::uint8_t>(b[12]);  // AnzahlVereine
             b[13] = static_cast<char>(aktive + 1);                  // ZweiteVereinsanzahl
             // Club numbers start at byte 90 with two bytes each, low byte first. With 6 active
             // clubs the second count becomes 7 and the number goes into bytes 102 and 103, just
             // behind the active ones.
             b[90 + 2 * aktive] = static_cast<char>(Frei);
             b[91 + 2 * aktive] = 0;
             schreibeDateiBytes(c, b);
             return spielplan.arg(QString::fromStdString(liga.saisons[0]));
         }},
        {"ended coach station",
         [&] {
             QString t;
             for (const QString& d : liga.dateien) {
                 if (QFileInfo(d).fileName().startsWith(QStringLiteral("Trainer."), Qt::CaseInsensitive)) t = d;
             }
             QByteArray b = leseDateiBytes(t);
             QString nachname;
             // The file consists of records of 1200 bytes, and the bound leaves out an incomplete
             // one at the end. Only the first 'S' record is changed.
             for (qsizetype i = 0; i + 1200 <= b.size(); i += 1200) {
                 if (b[i] != 'S') continue;
                 TTrainerStationen st;
                 // Copied out and back rather than cast, since the bytes in the array need not be
                 // aligned for the struct.
                 std::memcpy(&st, b.constData() + i, sizeof(st));
                 st.Stationen[35].VereinsNummer = Frei;
                 st.Stationen[35].Beginn = "1990";
                 st.Stationen[35].Ende = "1992";
                 std::memcpy(b.data() + i, &st, sizeof(st));
                 // The name stands in a 'T' record with the same TrainerNummer, which may lie
                 // before or behind the station record, so the whole file is searched.
                 for (qsizetype k = 0; k + 1200 <= b.size(); k += 1200) {
                     TTrainer tr;
                     std::memcpy(&tr, b.constData() + k, sizeof(tr));
                     if (tr.Datensatzart == 'T' && tr.TrainerNummer == st.TrainerNummer) nachname = tr.Nachname.q();
                 }
                 break;
             }
             schreibeDateiBytes(t, b);
             return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden,\rda eine Verknüpfung in der "
                                   "Trainer Datenbank zu dem Trainer\r(%1) besteht.\r\rBitte entfernen Sie diese "
                                   "Verknüpfung in die Trainer Datenbank.")
                 .arg(nachname);
         }},
        {"name-change link",
         [&] {
             // Changed in memory only. Writing the files back does not undo it, which is why the
             // loop below resets Vorgaenger itself.
             Mannschaften[VereinsIndex(Frei)].Vorgaenger = liga.vereine[2];
             return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda eine Verknüpfung zum %1 besteht.")
                 .arg(liga.vereinsNamen[2]);
         }},
        {"champions file",
         [&] {
             TNationaleChampion titel(liga.ligaExt, liga.datenPfad);
             TChampionEintrag e = TNationaleChampion::LeererEintrag();
             e.Satzart = 'S';
             e.Titelart = 'P';
             e.Jahr = "1998";
             e.Verein = Frei;
             titel.Hinzufuegen(e);
             return QStringLiteral("Die ausgewählte Mannschaft kann nicht gelöscht werden, \rda sie in der Liste der "
                                   "Meister und Pokalsieger (1998) genannt ist.");
         }},
    };
    // Each row starts from the files as generated.
    std::vector<std::pair<QString, QByteArray>> dateien;
    // Taken before the first row runs, since each row may overwrite one of these files.
    for (const QString& d : liga.dateien) dateien.emplace_back(d, leseDateiBytes(d));
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.was);
        // Has to run before the check, because it plants the reference as well as naming the text.
        const QString erwartet = z.vorbereiten();
        EXPECT_EQ(VereinLoeschenHindernis(Frei), erwartet);
        Mannschaften[VereinsIndex(Frei)].Vorgaenger = 0;
        for (const auto& [pfad, bytes] : dateien) schreibeDateiBytes(pfad, bytes);
    }
    // A club of the league names the first season it played.
    EXPECT_EQ(VereinLoeschenHindernis(liga.vereine[0]), spielplan.arg(QString::fromStdString(liga.saisons[0])));
}

TEST_F(VereinLoeschen, ClearsTheRecordWhichTheClubFileThenLeavesOut) {
    // A copy: LoescheVereinsdaten works on the list it is given, so the global one stays as it is.
    TMannschaftsListe liste = Mannschaften;
    const int idx = VereinsIndex(Frei);
    // The fixture sets just the current crest; these two fields need a content before their
    // clearing can be seen.
    liste[idx].AltesWappen = "ALT";
    liste[idx].WappenAbSaison = "2001/02";
    LoescheVereinsdaten(liste, Frei);
    EXPECT_TRUE(liste[idx].Name.empty());
    EXPECT_EQ(liste[idx].VereinsNummer, 0);
    EXPECT_TRUE(liste[idx].Wappen.empty());
    EXPECT_TRUE(liste[idx].AltesWappen.empty());
    EXPECT_TRUE(liste[idx].WappenAbSaison.empty());
}

TEST_F(VereinLoeschen, TheWindowDeletesAChosenClubAndKeepsTheOpenSeason) {
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    // Kept for the comparison at the end, as the check reads other seasons while this one is open.
    const TSaisonDaten offen = SaisonDaten;
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    // Set up before the window opens: oeffne does not return until the modal window closes, so the
    // steps run from inside and end with reject.
    ModalHelfer<TMannschaftLigaLoeschen> helfer([&](TMannschaftLigaLoeschen* w) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* loeschen = w->findChild<QPushButton*>(QStringLiteral("LoeschenButton"));
        EXPECT_FALSE(loeschen->isEnabled());
        // A club of the league is refused.
        box->setCurrentIndex(box->findText(liga.vereinsNamen[0]));
        // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
        // test sends it.
        emit box->activated(box->currentIndex());
        EXPECT_TRUE(loeschen->isEnabled());
        QTest::mouseClick(loeschen, Qt::LeftButton);
        box->setCurrentIndex(box->findText(QStringLiteral("Freier Verein")));
        emit box->activated(box->currentIndex());
        QTest::mouseClick(loeschen, Qt::LeftButton);
        // After the deletion the name is gone from the list and no club is chosen, which disables
        // the button again.
        EXPECT_EQ(box->findText(QStringLiteral("Freier Verein")), -1);
        EXPECT_FALSE(loeschen->isEnabled());
        w->reject();
    });
    befehle.oeffne(Befehl::VereinLigaLoeschen, nullptr);
    // Two attempts give a question and a result each. The assertion also protects the indexes used
    // below.
    ASSERT_EQ(meldungen.anzahl(), 4u);
    EXPECT_EQ(meldungen.texte()[0],
              QStringLiteral("Wollen Sie die Mannschaft %1\rwirklich aus der Liga löschen ?").arg(liga.vereinsNamen[0]));
    EXPECT_TRUE(meldungen.texte()[1].contains(QStringLiteral("im Spielplan der Saison")));
    EXPECT_EQ(meldungen.texte()[3], QStringLiteral("Die Mannschaft Freier Verein\rwurde aus der Mannschaftsdatei gelöscht."));
    // 0 is the answer for a number that no record carries.
    EXPECT_EQ(VereinsIndex(Frei), 0);
    TMannschaftsListe gelesen;
    ClearMannschaftsListe(gelesen);
    // Read anew from disk: the count equals the generated clubs, so the added one is gone and no
    // other was lost with it.
    EXPECT_EQ(LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), gelesen),
              static_cast<int>(liga.vereine.size()));
    EXPECT_EQ(std::memcmp(&SaisonDaten, &offen, sizeof(offen)), 0);
}

}  // namespace

/*
 * Checks how seasons are created, changed and opened and how clubs are chosen and added, against
 * real files in a program directory set up for the test and against the globals LigaControl,
 * SaisonDaten and Spieltage. The base fixture writes LIGA.DAT and loads it first, because league
 * names, extensions and data paths are looked up in that loaded list. The derived fixture then
 * selects a league and supplies its club file. Input structs go through the check functions, which
 * return a numbered refusal or nothing; the functions that also act report through messages,
 * caught by MeldungsRecorder. Because the globals are shared, several tests plant stale values to
 * prove that they get cleared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>

#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaTestdaten.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "shell/SaisonVerwaltung.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using testdaten::ligaSatz;
using testdaten::mannschaftSatz;

// An odd club count is rounded up to the next even one: 17 clubs play like 18, so 2 * 17 = 34
// matchdays of 9 games, and 5 clubs give 10 matchdays of 3. A double round doubles the matchdays,
// 12 clubs giving 4 * 11 = 44. A typed count counts only with a double round: 6 clubs with "30"
// get 30, while the "7" typed for 18 clubs in a single round is ignored and 34 stays.
TEST(AbgeleiteteSpieltage, FromTheClubCountAndTheRound) {
    const struct {
        int vereine;
        bool doppelrunde;
        const char* anzahl;
        int spieltage;
        int spiele;
    } faelle[] = {
        {18, false, "", 34, 9}, {17, false, "", 34, 9},  {24, false, "", 46, 12}, {5, false, "", 10, 3},
        {4, false, "", 6, 2},   {12, true, "", 44, 6},   {11, true, "", 44, 6},   {13, true, "46", 46, 7},
        {6, true, "30", 30, 3}, {18, false, "7", 34, 9},
    };
    for (const auto& f : faelle) {
        const SpieltagZahlen z = AbgeleiteteSpieltage(f.vereine, f.doppelrunde, QString::fromLatin1(f.anzahl));
        EXPECT_EQ(z.AnzahlSpieltage, f.spieltage) << f.vereine << " " << f.anzahl;
        EXPECT_EQ(z.SpieleProSpieltag, f.spiele) << f.vereine;
    }
}

// Surrounding blanks and a leading zero are accepted, but text that is not wholly a number gives 0
// and not its leading digits, so "1/2" is 0 and not 1. A caller can't tell a blank field from a
// typed 0 by this value alone.
TEST(FeldZahl, EmptyAndNonNumbersCountAsZero) {
    EXPECT_EQ(FeldZahl(QString()), 0);
    EXPECT_EQ(FeldZahl(QStringLiteral(" 07 ")), 7);
    EXPECT_EQ(FeldZahl(QStringLiteral("1/2")), 0);
}

// Two leagues (a champion league and a promoted one) and their data directories.
class SaisonVerwaltung : public testdaten::MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        // The league records follow 600 zero bytes, so the first one starts at offset 600.
        QByteArray inhalt(600, '\0');
        inhalt += ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\DATEN\\BL1\\"});
        inhalt += ligaSatz({.name = "2. Bundesliga", .ext = "002", .modus = 'A', .datenPfad = "Z:\\BL2\\"});
        // Set to be suppressed, so SichtbareLigen must leave it out.
        inhalt +=
            ligaSatz({.name = "Versteckt", .ext = "003", .modus = 'A', .datenPfad = "Z:\\BL3\\", .unterdruecken = 1});
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")), inhalt);
        // Leagues are looked up in memory, so the file has to be written before this load.
        ASSERT_TRUE(LadeLigaDat());
    }

    // A complete input for a league of mode 'A'; each case changes a copy of it. Fields not set
    // here, such as qualifiers, substitutions and the relegation rows, keep their defaults, which
    // must pass too. For a champion league the promoted places have to be set to "0" first.
    static SaisonNeuEingabe gueltig() {
        SaisonNeuEingabe e;
        e.liga = QStringLiteral("2. Bundesliga");
        e.saison = QStringLiteral("2003/04");
        e.vereine = QStringLiteral("18");
        e.aufsteiger = QStringLiteral("3");
        e.absteiger = QStringLiteral("4");
        e.uefaCup = QStringLiteral("0");
        e.championsLeague = QStringLiteral("0");
        e.clQualifikation = QStringLiteral("0");
        return e;
    }
};

// Each case breaks the valid input in one respect and expects the number, text and focus field of
// the first check that fails. The order matters to the user, since only one refusal comes back:
// moving a check changes which message appears when several fields are wrong.
TEST_F(SaisonVerwaltung, CreationChecksInTheirOrder) {
    const QString nichtKorrekt = QStringLiteral(
        "Die Eingabe der Platzierung ist nicht korrekt.\rDie Eingabe muß "
        "zwischen 1 und 18 sein.");
    const QString zwischen24 = QStringLiteral("Die Eingabe der Platzierung muß zwischen 1 und 24 sein.");
    const QString verzeichnis = basis(QStringLiteral("BL2/"));
    QDir().mkpath(verzeichnis);
    // The record file's name is the season with its slash turned into a dash, then C and the
    // league's extension. Its presence makes 2002/03 count as already created in league 002.
    schreibeDateiBytes(verzeichnis + QStringLiteral("2002-03C.002"), QByteArray(200, '\0'));
    const struct {
        std::function<void(SaisonNeuEingabe&)> aendern;
        // The mode of the league, passed separately from the input. Check 9 refuses the promoted
        // places only for 'M', and there even "00" is refused.
        char modus;
        int nummer;
        QString text;
        const char* fokus;
    } faelle[] = {
        {[](auto& e) { e.liga.clear(); }, 'A', 1, QStringLiteral("Bitte wählen Sie eine Liga aus."), "ComboBox1"},
        {[](auto& e) { e.saison.clear(); }, 'A', 2, QStringLiteral("Bitte geben Sie eine Saison ein."), "Edit1"},
        {[](auto& e) { e.saison = QStringLiteral("1999/01"); }, 'A', 3, QStringLiteral("Fehlerhafte Saisoneingabe."),
         "Edit1"},
        {[](auto& e) { e.saison = QStringLiteral("99/00"); }, 'A', 3, QStringLiteral("Fehlerhafte Saisoneingabe."),
         "Edit1"},
        {[](auto& e) { e.saison = QStringLiteral("2002/03"); }, 'A', 4,
         QStringLiteral("Die Saison 2002/03 wurde für diese Liga bereits angelegt, und kann nicht nochmal angelegt "
                        "werden."),
         "Edit1"},
        {[](auto& e) { e.vereine.clear(); }, 'A', 5, QStringLiteral("Bitte geben Sie die Anzahl der Mannschaften ein."),
         "Edit2"},
        {[](auto& e) { e.vereine = QStringLiteral("3"); }, 'A', 6,
         QStringLiteral("Anzahl der Mannschaft darf nicht kleiner 4 oder größer 24 sein."), "Edit2"},
        {[](auto& e) { e.vereine = QStringLiteral("25"); }, 'A', 6,
         QStringLiteral("Anzahl der Mannschaft darf nicht kleiner 4 oder größer 24 sein."), "Edit2"},
        {[](auto& e) { e.aufsteiger.clear(); }, 'A', 7,
         QStringLiteral("Bitte geben Sie die Anzahl der Aufsteiger ein."), "Edit3"},
        {[](auto& e) { e.aufsteiger = QStringLiteral("19"); }, 'A', 8,
         QStringLiteral("Die Eingabe Anzahl der Aufsteiger ist größer als die Anzahl der Mannschaften."), "Edit3"},
        {[](auto& e) { e.aufsteiger = QStringLiteral("00"); }, 'M', 9,
         QStringLiteral("Die ausgewählte Liga ist die Meister Liga. Die Anzahl der Aufsteiger muß NULL sein."),
         "Edit3"},
        {[](auto& e) { e.absteiger.clear(); }, 'A', 10, QStringLiteral("Bitte geben Sie die Anzahl der Absteiger ein."),
         "Edit4"},
        {[](auto& e) { e.absteiger = QStringLiteral("19"); }, 'A', 11,
         QStringLiteral("Die Eingabe Anzahl der Absteiger ist größer als die Anzahl der Mannschaften."), "Edit4"},
        {[](auto& e) { e.qualifikanten = QStringLiteral("19"); }, 'A', 12,
         QStringLiteral("Die Eingabe Anzahl der Qualifikanten ist größer als die Anzahl der Mannschaften."), "Edit5"},
        {[](auto& e) { e.auswechslungen = QStringLiteral("5"); }, 'A', 13,
         QStringLiteral("Die Anzahl der Auswechslungen kann maximal 4 sein."), "Edit6"},
        {[](auto& e) { e.uefaCup.clear(); }, 'A', 14,
         QStringLiteral("Bitte geben Sie die Anzahl der UEFA-Cup Plätze ein."), "Edit7"},
        {[](auto& e) { e.uefaCup = QStringLiteral("6"); }, 'A', 15,
         QStringLiteral("Die Eingabe Anzahl UEFA Cup Plätze kann maximal 5 sein."), "Edit7"},
        {[](auto& e) { e.championsLeague.clear(); }, 'A', 16,
         QStringLiteral("Bitte geben Sie die Anzahl der Champions League Plätze ein."), "Edit8"},
        {[](auto& e) { e.championsLeague = QStringLiteral("5"); }, 'A', 17,
         QStringLiteral("Die Eingabe Anzahl Champions League Plätze kann maximal 4 sein."), "Edit8"},
        {[](auto& e) { e.clQualifikation.clear(); }, 'A', 18,
         QStringLiteral("Bitte geben Sie die Anzahl der Champions League Qualifikations Plätze ein."), "Edit9"},
        {[](auto& e) { e.clQualifikation = QStringLiteral("3"); }, 'A', 19,
         QStringLiteral("Die Eingabe Anzahl Champions League Qualifikations Plätze kann maximal 2 sein."), "Edit9"},
        {[](auto& e) { e.punktsystem = -1; }, 'A', 20, QStringLiteral("Bitte ein Punktsystem auswählen."), "ComboBox1"},
        {[](auto& e) { e.doppelrunde = -1; }, 'A', 21, QStringLiteral("Bitte Ja oder Nein bei Doppelrunde auswählen."),
         "ComboBox1"},
        {[](auto& e) { e.doppelrunde = 1, e.spieltage = QStringLiteral("0"); }, 'A', 22,
         QStringLiteral("Eingabe 0 Spieltage ist nicht erlaubt."), "Edit10"},
        {[](auto& e) { e.doppelrunde = 1, e.spieltage = QStringLiteral("00"); }, 'A', 22,
         QStringLiteral("Eingabe 0 Spieltage ist nicht erlaubt."), "Edit10"},
        {[](auto& e) { e.doppelrunde = 1, e.spieltage = QStringLiteral("47"); }, 'A', 23,
         QStringLiteral("Anzahl Spieltage übersteigt das Maximum von 46. Spieltage."), "Edit10"},
        {[](auto& e) { e.doppelrunde = 1, e.vereine = QStringLiteral("13"); }, 'A', 24,
         QStringLiteral("Doppelrunde mit mehr als 12. Mannschaften übersteigt das Maximum von 46. Spieltage."),
         "Edit10"},
        {[](auto& e) {
             // A relegation row holds the own place, the other league's place, the index of the
             // chosen league item and its text. With 18 clubs the own place may be 1 to 18, so 19
             // is refused.
             e.relegation[0] = {QStringLiteral("19"), QStringLiteral("3"), 1, QStringLiteral("x")};
         },
         'A', 25, nichtKorrekt, "Edit11"},
        {[](auto& e) {
             // The other league's place is checked against the fixed limit of 24 and not against
             // this league's 18 clubs, so 25 is the first value too high.
             e.relegation[0] = {QStringLiteral("16"), QStringLiteral("25"), 1, QStringLiteral("x")};
         },
         'A', 26, zwischen24, "Edit13"},
        {[](auto& e) {
             // The second row has its own numbers and focus fields. Once a league is chosen, a
             // blank own place is refused just like one out of range.
             e.relegation[1] = {QString(), QStringLiteral("3"), 2, QStringLiteral("x")};
         },
         'A', 27, nichtKorrekt, "Edit14"},
        {[](auto& e) {
             // With a valid own place the check goes on to the blank second place, which gives
             // refusal 28.
             e.relegation[1] = {QStringLiteral("1"), QString(), 2, QStringLiteral("x")};
         },
         'A', 28, zwischen24, "Edit16"},
    };
    for (const auto& f : faelle) {
        // A fresh copy for each case, so that no change carries over into the next.
        SaisonNeuEingabe e = gueltig();
        f.aendern(e);
        const std::optional<Ablehnung> a = PruefeNeueSaison(e, f.modus, verzeichnis, QStringLiteral("002"));
        // The lines below read through the optional, so an empty one must end the test here.
        ASSERT_TRUE(a.has_value()) << f.nummer;
        EXPECT_EQ(a->nummer, f.nummer);
        EXPECT_EQ(a->text, f.text) << f.nummer;
        EXPECT_EQ(a->fokus, QString::fromLatin1(f.fokus)) << f.nummer;
        EXPECT_EQ(a->art, meldung::Art::Fehler);
    }
    // The unchanged input passes, which shows that each refusal above came from the change made in
    // its case.
    SaisonNeuEingabe ok = gueltig();
    EXPECT_FALSE(PruefeNeueSaison(ok, 'A', verzeichnis, QStringLiteral("002")));
    // The same season name in another league; blank qualifiers and substitutions; "0" promoted
    // places for a champion league; a pairing row whose blank first item is chosen.
    ok.saison = QStringLiteral("2002/03");
    ok.aufsteiger = QStringLiteral("0");
    // Index 0 means no pairing, so the blank places are not checked. With index 2 the same blanks
    // led to refusals 27 and 28.
    ok.relegation[0] = {QString(), QString(), 0, QStringLiteral(" ")};
    EXPECT_FALSE(PruefeNeueSaison(ok, 'M', basis(QStringLiteral("BL1/")), QStringLiteral("001")));
}

// The last argument ends the checks after the club count, so that the club choice can be opened
// while other fields are still blank or wrong.
TEST_F(SaisonVerwaltung, ChangeChecksStopAfterTheClubCountForTheClubButton) {
    SaisonAendernEingabe e;
    e.vereine = QStringLiteral("18");
    e.championsLeague = QStringLiteral("5");
    // Five Champions League places and the blank fields are no obstacle here, since 18 clubs is a
    // valid count.
    EXPECT_FALSE(PruefeSaisonAenderung(e, 'A', true));
    // The same input checked in full fails at the first blank field, the promoted places, before
    // the five Champions League places are reached.
    std::optional<Ablehnung> a = PruefeSaisonAenderung(e, 'A', false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 3);
    e.aufsteiger = e.absteiger = e.uefaCup = QStringLiteral("1");
    a = PruefeSaisonAenderung(e, 'A', false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 13);
    // This text has no full stop at the end, unlike the one for creating a season; the comparison
    // is exact. The focus names differ as well, Edit7 here against Edit8 there.
    EXPECT_EQ(a->text, QStringLiteral("Die Eingabe Anzahl Champions League Plätze kann maximal 4 sein"));
    EXPECT_EQ(a->fokus, QStringLiteral("Edit7"));

    // The club count itself is still checked for the club button.
    e.vereine = QStringLiteral("2");
    a = PruefeSaisonAenderung(e, 'A', true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 2);
    EXPECT_EQ(a->fokus, QStringLiteral("Edit1"));
}

// Besides the input, the full check reads two globals: the club slots in SaisonDaten and the
// matchdays in Spieltage. Both must fit the new numbers, or a saved season would contradict its
// own clubs or fixtures.
TEST_F(SaisonVerwaltung, ChangeChecksTheChosenClubsAndTheMatchdaysWithFixtures) {
    SaisonAendernEingabe e;
    e.vereine = QStringLiteral("6");
    e.aufsteiger = e.absteiger = e.uefaCup = e.championsLeague = e.clQualifikation = QStringLiteral("0");
    // Slots count from 1. Five are filled for six clubs, so the numbers differ and refusal 19
    // follows.
    for (int slot = 1; slot <= 5; ++slot) SaisonDaten.VereinsNummern[slot] = static_cast<std::uint16_t>(slot);
    std::optional<Ablehnung> a = PruefeSaisonAenderung(e, 'A', false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 19);
    EXPECT_EQ(a->text, QStringLiteral("Die Anzahl der ausgewählten Mannschaften ist nicht identisch mit der Anzahl "
                                      "der Mannschaften."));
    SaisonDaten.VereinsNummern[6] = 6;
    EXPECT_FALSE(PruefeSaisonAenderung(e, 'A', false));

    // Fixtures up to matchday 12: six clubs play 10 matchdays, a double round of 20.
    Spieltage[12].Spieltagnummer = 12;
    // A single round of six clubs has 2 * 5 = 10 matchdays, fewer than the 12 that already have
    // fixtures, hence the refusal.
    a = PruefeSaisonAenderung(e, 'A', false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 26);
    EXPECT_EQ(a->text, QStringLiteral("Die Saison hat Spielpaarungen bis zum 12. Spieltag.\rDie Anzahl der Spieltage "
                                      "darf nicht kleiner als 12 sein."));
    EXPECT_EQ(a->fokus, QStringLiteral("Edit1"));
    // The double round raises the count to 4 * 5 = 20, which covers matchday 12.
    e.doppelrunde = 1;
    EXPECT_FALSE(PruefeSaisonAenderung(e, 'A', false));
    // A typed count replaces the derived 20, and 11 is again below 12. The focus now goes to the
    // matchday field, as that is where the count came from; before, it went to the club count.
    e.spieltage = QStringLiteral("11");
    a = PruefeSaisonAenderung(e, 'A', false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->fokus, QStringLiteral("Edit9"));

    // Refused: nothing is written, memory keeps the season.
    const TSaisonDaten vorher = SaisonDaten;
    MeldungsRecorder meldungen;
    QString fokus;
    EXPECT_FALSE(SpeichereSaisonAenderung(e, 'A', fokus));
    EXPECT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(fokus, QStringLiteral("Edit9"));
    // Comparing the raw bytes covers the whole record, so a change to any field would show.
    EXPECT_EQ(std::memcmp(&vorher, &SaisonDaten, sizeof vorher), 0);
}

// Taking over the fields does no range checks: place 17 is accepted although there are six clubs.
// Callers have to run the checks beforehand.
TEST_F(SaisonVerwaltung, PairingsFromTheChosenRows) {
    SaisonFelder f;
    // Index 0 with a blank text means that no league is chosen, even though places are filled in.
    f.relegation[0] = {QStringLiteral("16"), QStringLiteral("3"), 0, QStringLiteral(" ")};
    f.relegation[1] = {QStringLiteral("17"), QStringLiteral("2"), 2, QStringLiteral("2. Bundesliga")};
    f.punktsystem = 1;
    f.doppelrunde = 1;
    // Left over from an earlier state. If the unused pairing were not cleared, the season would
    // keep a relegation against league 009.
    SaisonDaten.Relegation[2].EigenerPlatz = 9;
    SaisonDaten.Relegation[2].AndereLigaExt = "009";
    UebernehmeSaisonFelder(f, 6);
    EXPECT_EQ(SaisonDaten.Relegation[1].EigenerPlatz, 17);
    // The extension comes from looking up the league's name in the loaded league list; the row
    // itself carries only the name.
    EXPECT_EQ(SaisonDaten.Relegation[1].AndereLigaExt.str(), "002");
    EXPECT_EQ(SaisonDaten.Relegation[1].AndererPlatz, 2);
    EXPECT_EQ(SaisonDaten.Relegation[2].EigenerPlatz, 0);
    EXPECT_TRUE(SaisonDaten.Relegation[2].AndereLigaExt.empty());
    // The second entry of the point systems, index 1, gives "210"; the creation test gets "310"
    // with the default.
    EXPECT_EQ(SaisonDaten.Punktesystem.str(), "210");
    EXPECT_EQ(SaisonDaten.Doppelrunde, 'J');
    // The typed count was left blank, so it is derived: 4 * 5 = 20 matchdays of 6 / 2 = 3 games.
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 20);
    EXPECT_EQ(SaisonDaten.SpieleProSpieltag, 3);
}

// The failure must leave everything as it was: one message, no current league and the obstructing
// file untouched.
TEST_F(SaisonVerwaltung, ADataDirectoryThatCannotBeCreatedStopsTheCreation) {
    // A file where the directory should be.
    QDir().mkpath(basis(QStringLiteral("DATEN")));
    schreibeDateiBytes(basis(QStringLiteral("DATEN/BL1")), "x");
    MeldungsRecorder meldungen;
    SaisonNeuEingabe e = gueltig();
    e.liga = QStringLiteral("1. Bundesliga");
    // A champion league demands "0" here. With the preset 3 the input would be refusable for a
    // second reason.
    e.aufsteiger = QStringLiteral("0");
    QString fokus;
    EXPECT_FALSE(BereiteNeueSaisonVor(e, fokus));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Das Datenverzeichnis der Liga konnte nicht")));
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_EQ(leseDateiBytes(basis(QStringLiteral("DATEN/BL1"))), QByteArray("x"));
}

// BereiteNeueSaisonVor creates the data directory, checks the input and only then fills the
// globals. A refused input therefore leaves an empty directory behind, and the second attempt has
// to cope with a directory that already exists.
TEST_F(SaisonVerwaltung, CreationMakesTheDirectoryBeforeTheChecksAndFillsTheRecord) {
    MeldungsRecorder meldungen;
    SaisonNeuEingabe e = gueltig();
    e.liga = QStringLiteral("1. Bundesliga");
    QString fokus;
    EXPECT_FALSE(BereiteNeueSaisonVor(e, fokus));  // champion league: promoted places refused
    EXPECT_EQ(fokus, QStringLiteral("Edit3"));
    EXPECT_TRUE(QFileInfo(basis(QStringLiteral("DATEN/BL1"))).isDir());
    EXPECT_TRUE(QDir(basis(QStringLiteral("DATEN/BL1"))).isEmpty());

    // Corrects the refused field; the same input can then be handed in again.
    e.aufsteiger = QStringLiteral("0");
    e.relegation[1] = {QStringLiteral("17"), QStringLiteral("2"), 2, QStringLiteral("2. Bundesliga")};
    ASSERT_TRUE(BereiteNeueSaisonVor(e, fokus));
    EXPECT_EQ(LigaControl.LigaName.str(), "1. Bundesliga");
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
    EXPECT_EQ(SaisonDaten.LigaExt.str(), "001");
    EXPECT_EQ(SaisonDaten.Saison.str(), "2003/04");
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 18);
    // 18 clubs in a single round: 2 * 17 = 34 matchdays of 9 games.
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 34);
    EXPECT_EQ(SaisonDaten.SpieleProSpieltag, 9);
    // Taken from the league's record, as the input has no field for it.
    EXPECT_EQ(SaisonDaten.SaisonendeModus, 'M');
    EXPECT_EQ(SaisonDaten.Punktesystem.str(), "310");
    EXPECT_EQ(SaisonDaten.Doppelrunde, 'N');
    EXPECT_EQ(SaisonDaten.Relegation[1].AndereLigaExt.str(), "002");
    // Preparing fills memory only, so no season file may exist yet.
    EXPECT_TRUE(QDir(basis(QStringLiteral("DATEN/BL1"))).isEmpty());
}

// The part before the C becomes the season, with the dash turned back into a slash. A lower-case c
// is accepted, 1899 and the letters ABCD are dropped as no valid season, and the newest comes
// first whatever the order of the names.
TEST(SaisonListe, NewestFirstFromTheRecordFileNames) {
    EXPECT_EQ(SaisonenAusDateinamen({QStringLiteral("1998-99C.007"), QStringLiteral("2000c.007"),
                                     QStringLiteral("1999-00C.007"), QStringLiteral("1899C.007"),
                                     QStringLiteral("ABCDC.007")}),
              (QStringList{QStringLiteral("2000"), QStringLiteral("1999/00"), QStringLiteral("1998/99")}));
}

TEST_F(SaisonVerwaltung, TheSeasonsOfAnExtensionInADirectory) {
    const QString v = basis(QStringLiteral("BL2/"));
    QDir().mkpath(v);
    // Only the first two are season records of league 002. The others differ in one point each:
    // another extension, an E in place of the C, a club file, and a name with no season before the
    // C.
    for (const char* n : {"2001-02C.002", "2003c.002", "2002-03C.001", "2002-03E.002", "Mannschaft.002", "C.002"})
        schreibeDateiBytes(v + QString::fromLatin1(n), "x");
    EXPECT_EQ(SaisonenImVerzeichnis(v, QStringLiteral("002")),
              (QStringList{QStringLiteral("2003"), QStringLiteral("2001/02")}));
    EXPECT_EQ(SichtbareLigen(), (QStringList{QStringLiteral("1. Bundesliga"), QStringLiteral("2. Bundesliga")}));
}

TEST_F(SaisonVerwaltung, OpeningNeedsTheRecordInTheLeaguesOwnDirectory) {
    MeldungsRecorder meldungen;
    // A marker for the league that is open at the moment. A missing record must leave it in place
    // and is only an information.
    LigaControl.LigaName = "Anders";
    EXPECT_FALSE(OeffneGewaehlteSaison(QStringLiteral("2. Bundesliga"), QStringLiteral("2001/02")));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Information);
    EXPECT_EQ(LigaControl.LigaName.str(), "Anders");

    // A record file shorter than one record cannot be read: told, and no season left open.
    QDir().mkpath(basis(QStringLiteral("BL2")));
    schreibeDateiBytes(basis(QStringLiteral("BL2/2001-02C.002")), QByteArray(10, '\0'));
    EXPECT_FALSE(OeffneGewaehlteSaison(QStringLiteral("2. Bundesliga"), QStringLiteral("2001/02")));
    EXPECT_EQ(meldungen.anzahl(), 2u);
    EXPECT_EQ(meldungen.meldungen()[1].art, meldung::Art::Fehler);
    // Unlike a missing file, a failed read comes after the switch to the new season has begun. The
    // old league can't stay open, so both names are emptied.
    EXPECT_TRUE(LigaControl.Saison.empty());
    EXPECT_TRUE(LigaControl.LigaName.empty());
}

// The club file of the current league "1. Bundesliga".
class Vereinswahl : public SaisonVerwaltung {
protected:
    // The base set-up has to run first, because WaehleLiga finds the league in the list loaded
    // there. The directory must exist before vereine() writes the club file into it.
    void SetUp() override {
        SaisonVerwaltung::SetUp();
        WaehleLiga("1. Bundesliga");
        QDir().mkpath(basis(QStringLiteral("DATEN/BL1")));
    }
    // Replaces the club file with the given records, one after another, and reads it in afresh.
    // Memory is cleared before loading so that clubs from earlier data can't mix with the new
    // ones.
    void vereine(const std::vector<QByteArray>& saetze) {
        QByteArray inhalt;
        for (const QByteArray& s : saetze) inhalt += s;
        schreibeDateiBytes(datei(), inhalt);
        ClearMannschaften();
        LadeMannschaften();
    }
    QString datei() const { return basis(QStringLiteral("DATEN/BL1/Mannschaft.001")); }
};

// Bayer Uerdingen (0, 4) and RW Essen (3, 3) point to a later record and are not offered.
// Rot-Weiss Essen also carries a number, 5, but stays eligible; its record is the one with the 1
// at the end. The Hamburger SV is missing because it was passed in as already chosen.
TEST_F(Vereinswahl, EligibleClubsAndTheSearch) {
    vereine({mannschaftSatz(1, "Bayer Uerdingen", "NONE", 0, 4), mannschaftSatz(2, "Hamburger SV"),
             mannschaftSatz(3, "Rot-Weiss Essen", "NONE", 0, 5, "", "NONE", "", 1),
             mannschaftSatz(4, "KFC Uerdingen 05", "NONE", 1, 0, "1995/96"),
             mannschaftSatz(5, "RW Essen", "NONE", 3, 3), mannschaftSatz(6, "1. FC K\xF6ln")});
    const QStringList alle = WaehlbareVereine({QStringLiteral("Hamburger SV")});
    EXPECT_EQ(alle, (QStringList{QStringLiteral("1. FC Köln"), QStringLiteral("KFC Uerdingen 05"),
                                 QStringLiteral("Rot-Weiss Essen")}));

    MeldungsRecorder meldungen;
    // Two letters are too few to search. The flag then decides between leaving the list alone and
    // showing all eligible clubs, here four since none is excluded.
    EXPECT_EQ(SucheVereine(QStringLiteral("ue"), {}, false).art, VereinsSuche::Unveraendert);
    const VereinsSuche alleWieder = SucheVereine(QStringLiteral("ue"), {}, true);
    EXPECT_EQ(alleWieder.art, VereinsSuche::AlleVereine);
    EXPECT_EQ(alleWieder.namen.size(), 4);
    // Three letters search every club, renamed ones too.
    const VereinsSuche treffer = SucheVereine(QStringLiteral(" uer "), {QStringLiteral("KFC Uerdingen 05")}, false);
    // The blanks around "uer" are trimmed and case is ignored. KFC Uerdingen 05 would match as
    // well but is excluded as already chosen.
    EXPECT_EQ(treffer.art, VereinsSuche::Treffer);
    EXPECT_EQ(treffer.namen, (QStringList{QStringLiteral("Bayer Uerdingen")}));
    // No hit leaves the list as it is even with the flag set; the flag matters only for short
    // input.
    EXPECT_EQ(SucheVereine(QStringLiteral("xyz"), {}, true).art, VereinsSuche::Unveraendert);
    EXPECT_EQ(SucheVereine(QStringLiteral("05"), {}, false).art, VereinsSuche::Unveraendert);
    // Blanks inside the text count, so "n 05" is long enough and matches the end of KFC Uerdingen
    // 05.
    EXPECT_EQ(SucheVereine(QStringLiteral("n 05"), {}, false).art, VereinsSuche::Treffer);
    EXPECT_TRUE(meldungen.texte().empty());
    EXPECT_EQ(SucheVereine(QStringLiteral("Köl%"), {}, false).art, VereinsSuche::Unveraendert);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));

    // The choice in list order into the slots.
    SaisonDaten.VereinsNummern[24] = 99;
    QStringList wahl{QStringLiteral("Rot-Weiss Essen"), QStringLiteral("1. FC Köln"), QStringLiteral("Hamburger SV")};
    // UebernehmeVereinsauswahl fills the slots in the order given, so the names are sorted first:
    // Köln (6), Hamburg (2), Essen (3).
    SortiereNamen(wahl);
    UebernehmeVereinsauswahl(wahl);
    EXPECT_EQ(SaisonDaten.VereinsNummern[1], 6);
    EXPECT_EQ(SaisonDaten.VereinsNummern[2], 2);
    EXPECT_EQ(SaisonDaten.VereinsNummern[3], 3);
    EXPECT_EQ(SaisonDaten.VereinsNummern[4], 0);
    EXPECT_EQ(SaisonDaten.VereinsNummern[24], 0);
    // Only the first AnzahlVereine slots are read, so the club in slot 3 drops out.
    SaisonDaten.AnzahlVereine = 2;
    EXPECT_EQ(VereineDerSaison(), (QStringList{QStringLiteral("1. FC Köln"), QStringLiteral("Hamburger SV")}));
}

// The new number is the highest one in use plus one, not the record's position: after 7 and 3
// comes 8, although the club lands in the third record.
TEST_F(Vereinswahl, ANewClubTakesTheFirstFreeRecordUnderTheHighestNumberPlusOne) {
    vereine({mannschaftSatz(7, "Hamburger SV"), mannschaftSatz(3, "Werder Bremen")});
    MeldungsRecorder meldungen;
    QString fokus;
    // Names are compared without regard to case and blanks, so neither this spelling nor the
    // double blank in "Werder  Bremen" gets past the duplicate check.
    EXPECT_FALSE(NimmVereinAuf(QStringLiteral("hamburgersv"), QString(), fokus));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der eingegebene Mannschaftsnamen hamburgersv ist bereits vorhanden."));
    EXPECT_FALSE(NimmVereinAuf(QStringLiteral("Werder  Bremen"), QString(), fokus));
    EXPECT_FALSE(NimmVereinAuf(QString(), QString(), fokus));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie den neue Mannschaftsnamen ein."));
    EXPECT_FALSE(NimmVereinAuf(QStringLiteral("Fortuna Köln"), QStringLiteral("adler.bmp"), fokus));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben."));
    EXPECT_EQ(fokus, QStringLiteral("Edit2"));

    ASSERT_TRUE(NimmVereinAuf(QStringLiteral("Fortuna Köln"), QStringLiteral("fortuna"), fokus));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Mannschaft Fortuna Köln wurde aufgenommen."));
    ASSERT_TRUE(NimmVereinAuf(QStringLiteral("Straßen SV"), QString(), fokus));
    // The local variable hides the method of the same name, hence the this->.
    const QByteArray datei = leseDateiBytes(this->datei());
    ASSERT_EQ(datei.size(), 4 * 120);
    // Third record, at 2 * 120 = 240: number at offset 0, name at 2 in the file's single-byte
    // encoding, crest at 33 in capitals. Bytes not set here must be zero, since the whole record
    // is compared.
    ByteBuilder fortuna(120);
    fortuna.u16(0, 8).pstr(2, 30, "Fortuna K\xF6ln").pstr(33, 15, "FORTUNA").pstr(62, 15, "NONE");
    EXPECT_EQ(datei.mid(240, 120), fortuna.bytes());
    ByteBuilder strassen(120);
    // The name is split because e is a hex digit: written together, the escape \xDF would swallow
    // it. Without a crest, NONE is stored at 33.
    strassen.u16(0, 9)
        .pstr(2, 30,
              "Stra\xDF"
              "en SV")
        .pstr(33, 15, "NONE")
        .pstr(62, 15, "NONE");
    EXPECT_EQ(datei.mid(360, 120), strassen.bytes());
    // The duplicate check also treats ß as SS, so this equals the club just added.
    EXPECT_FALSE(NimmVereinAuf(QStringLiteral("STRASSENSV"), QString(), fokus));
}

TEST_F(Vereinswahl, AFullClubFileStoresNothingAndSaysSo) {
    std::vector<QByteArray> saetze;
    // 220 records fill the club file, leaving no free one.
    for (int i = 1; i <= 220; ++i)
        saetze.push_back(mannschaftSatz(static_cast<std::uint16_t>(i), "Verein " + std::to_string(i)));
    vereine(saetze);
    const QByteArray vorher = leseDateiBytes(datei());
    MeldungsRecorder meldungen;
    QString fokus;
    EXPECT_FALSE(NimmVereinAuf(QStringLiteral("Neuer Verein"), QString(), fokus));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Die Vereinsdatei ist voll.")));
    EXPECT_EQ(leseDateiBytes(datei()), vorher);
    // 0 means that no club has this name, so the refused club was not left in memory either.
    EXPECT_EQ(VereinsNummerVonName(QStringLiteral("Neuer Verein")), 0);
}

}  // namespace

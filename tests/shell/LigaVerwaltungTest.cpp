/*
 * Drives the creating, changing and deleting of leagues against a temporary program directory and
 * judges the outcome by the recorded message boxes, the bytes on disk and the league list in
 * memory. The first fixture writes a league index and loads it; its tests then fill an input, hand
 * it to a check or save function and compare. LigaListe, AnzahlLigen, BasisPfad and LigaControl
 * are shared program state, so the index must be written and loaded before a save, and loaded
 * again when files are put back behind its back. The last fixture generates two leagues that refer
 * to each other and makes the write steps of an extension change fail or end one after another, to
 * show that the change is either undone or finished later.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "core/Erweiterungswechsel.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/LigaTestdaten.h"
#include "core/Programmpfade.h"
#include "core/Schreibstoerung.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "shell/LigaVerwaltung.h"
#include "support/ByteBuilder.h"
#include "seasonextras/Relegationsspiele.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using meldung::Antwort;
using meldung::Art;
using testdaten::ligaSatz;

// A program directory with three leagues: two with files of their own and one linked to the first.
class LigaVerwaltung : public testdaten::MitProgrammverzeichnis {
protected:
    // The base fixture comes first, because writing the index already needs the program directory.
    // The order of the records gives the indices the tests use: 1 is extension 001, 2 is 002 and 3
    // is 007, which is linked to 001. As 007 is the highest extension, a new league gets 008
    // throughout.
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        schreibeIndex(
            {ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\BL1\\"}),
             ligaSatz({.name = "2. Bundesliga", .ext = "002", .modus = 'A', .datenPfad = "Z:\\BL2\\"}),
             ligaSatz(
                 {.name = "Regionalliga", .ext = "007", .modus = 'A', .datenPfad = "Z:\\RL\\", .stammExt = "001"})});
    }

    // Replaces the whole index and loads it at once, so that the file and LigaListe agree when the
    // test goes on. Tests that need other leagues than those of SetUp call it again.
    void schreibeIndex(const std::vector<QByteArray>& ligen) {
        // The index starts with an empty slot of 600 bytes, the size of one league record. That is
        // why leagues count from 1: three leagues make 4 * 600 = 2400 bytes and a LigaListe of
        // four entries.
        QByteArray inhalt(600, '\0');
        for (const QByteArray& l : ligen) inhalt += l;
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")), inhalt);
        // A fatal assertion in a helper leaves the helper alone: the test is marked as failed, but
        // its body still runs on.
        ASSERT_TRUE(LadeLigaDat());
    }
    // Reads the file and not the loaded list, so comparing the result from before and after a call
    // shows whether the index on disk was touched.
    QByteArray index() const { return leseDateiBytes(BasisPfad + QStringLiteral("LIGA.DAT")); }

    // Creates files (content: their own name) in a directory below the program directory.
    QString dateien(const QString& verzeichnis, const QStringList& namen) {
        // The returned path ends in a separator, so callers can append a file name directly. An
        // existing directory is kept with its files, which lets a test add to it, and an empty
        // list of names just creates the directory.
        const QString voll = BasisPfad + verzeichnis + u'/';
        QDir().mkpath(voll);
        for (const QString& n : namen) schreibeDateiBytes(voll + n, n.toLatin1());
        return voll;
    }
    // Sorted by name with capitals before small letters, so an expected list must have SPIELER.009
    // ahead of Spieler.001. A directory that does not exist gives an empty list.
    static QStringList inhalt(const QString& verzeichnis) {
        return QDir(verzeichnis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // An input that passes the creation checks as it stands. Tests change single fields of it, so
    // that a refusal can be put down to that change. The data directory is given without its final
    // separator on purpose: the check adds it. Season end 0 is a valid choice, while -1 means that
    // nothing is chosen.
    static LigaNeuEingabe gueltigeNeueLiga() {
        LigaNeuEingabe e;
        e.name = QStringLiteral("Oberliga Nord");
        e.datenPfad = QStringLiteral("Z:\\OLN");
        e.land = QStringLiteral("Deutschland");
        e.landKuerzel = QStringLiteral("BRD");
        e.saisonende = 0;
        return e;
    }
};

// One row of a check table: a change to a valid input and the refusal expected from it. The change
// takes LigaFelder, the part that the inputs of the creation and the change window have in common,
// so both tables can use the same type.
struct Pruefung {
    const char* fall;
    std::function<void(LigaFelder&)> aendern;
    int nummer;  // 0: passes
    const char* fokus;
    // Left empty when the row does not compare the wording; the number and the field to focus are
    // compared all the same.
    QString text;
};

// Walks through the refusals of PruefeNeueLiga by number. A row breaks one rule, or also fills the
// fields that keep an earlier rule quiet, so the number that comes back tells which check
// answered.
TEST_F(LigaVerwaltung, ChecksOfTheCreationWindowInTheirOrder) {
    const QString bmp =
        QStringLiteral("Bitte Meisterpokal/Meisterschale ohne die Datei Erweiterung \".BMP\" eingegeben.");
    const QString jahr = QStringLiteral("Die Eingabe muß eine 4stellige Jahreszahl sein.");
    const QString jahrFehlt = QStringLiteral("Eingabe der 4stelligen Jahreszahl fehlt.");
    // Some rows rest on how values are compared. "Z:\bl2" hits the stored "Z:\BL2\" despite its
    // case and missing separator, and "2.bundes LIGA" hits "2. Bundesliga" because blanks and case
    // do not count in a name. The length row gives 3 + 80 = 83 characters, which is above the 75
    // the field holds.
    const std::vector<Pruefung> faelle = {
        {"valid", [](LigaFelder&) {}, 0, "", {}},
        {"name blank", [](LigaFelder& e) { e.name = QStringLiteral("  "); }, 1, "Edit1",
         QStringLiteral("Bitte geben Sie den Namen der Liga ein.")},
        {"no data directory", [](LigaFelder& e) { e.datenPfad.clear(); }, 2, "Edit2",
         QStringLiteral("Bitte geben Sie einen Ausgabepfad für die Daten an.")},
        {"other drive", [](LigaFelder& e) { e.datenPfad = QStringLiteral("D:\\OLN"); }, 3, "Edit2",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe.")},
        {"relative", [](LigaFelder& e) { e.datenPfad = QStringLiteral("OLN"); }, 3, "Edit2", {}},
        {"leaves the program directory",
         [](LigaFelder& e) { e.datenPfad = QStringLiteral("Z:\\..\\OLN"); },
         3,
         "Edit2",
         {}},
        {"junior without class", [](LigaFelder& e) { e.juniorenLiga = true; }, 4, "ComboBox3",
         QStringLiteral("Bitte eine Junioren Bereich auswählen.")},
        {"program directory stored", [](LigaFelder& e) { e.datenPfad = QStringLiteral("z:\\"); }, 6, "Edit2",
         QStringLiteral("Bitte geben Sie ein Datenverzeichnis für die Liga an.\rDas Verzeichnis sollte unterhalb "
                        "des Fedrano Verzeichnis\rliegen.")},
        {"program directory native without separator",
         [](LigaFelder& e) { e.datenPfad = BasisPfad.chopped(1); },
         6,
         "Edit2",
         {}},
        {"directory of a league", [](LigaFelder& e) { e.datenPfad = QStringLiteral("Z:\\bl2"); }, 7, "Edit2",
         QStringLiteral("Das Datenverzeichnis ist bereits für die Liga \r2. Bundesliga vergeben.\r\rBitte vergeben "
                        "Sie einen anderen Datenpfad.")},
        {"player pictures", [](LigaFelder& e) { e.spielerBilderPfad = QStringLiteral("C:\\B"); }, 8, "Edit3",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rvom Spieler Bitmap Datenpfad.")},
        {"referee pictures", [](LigaFelder& e) { e.schiedsrichterBilderPfad = QStringLiteral("C:\\B"); }, 9, "Edit4",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe\rvom Schiedsrichter Bitmap Datenpfad.")},
        {"coach pictures", [](LigaFelder& e) { e.trainerBilderPfad = QStringLiteral("B"); }, 10, "Edit5",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe\rvom Trainer Bitmap Datenpfad.")},
        {"champion pictures", [](LigaFelder& e) { e.championBilderPfad = QStringLiteral("C:\\B"); }, 11, "Edit6",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rdes Datenpfad für die Champions Bilder.")},
        {"no country", [](LigaFelder& e) { e.land.clear(); }, 12, "ComboBox1",
         QStringLiteral("Bitte wählen Sie ein Land für die Liga aus.")},
        {"name taken in key", [](LigaFelder& e) { e.name = QStringLiteral("2.bundes LIGA"); }, 13, "Edit1",
         QStringLiteral("Die 2.bundes LIGA ist bereits vorhanden.")},
        {"no season end", [](LigaFelder& e) { e.saisonende = -1; }, 14, "ComboBox1",
         QStringLiteral("Bitte Landesmeister, Aufsteiger oder Qualifikant auswählen.")},
        {"extension blank",
         [](LigaFelder& e) {
             // The extension is checked just when its field is visible, so the rows about it have
             // to switch it on. A single blank counts as no input and is answered by 15, before
             // the check for digits.
             e.erweiterungSichtbar = true;
             e.ext = QStringLiteral(" ");
         },
         15, "Edit7", QStringLiteral("Bitte geben Sie die Datei Erweiterung für die Liga ein.")},
        {"extension taken",
         [](LigaFelder& e) {
             // 007 belongs to the third league of the fixture, whose name the refusal has to
             // quote.
             e.erweiterungSichtbar = true;
             e.ext = QStringLiteral("007");
         },
         17, "Edit7",
         QStringLiteral("Die Datei Erweiterung \"007\" ist bereits für \rdie Liga Regionalliga vergeben.")},
        {"extension 7 beside 007",
         [](LigaFelder& e) {
             // Extensions are compared as text: "7" and "007" are different file endings, so this
             // one is free although the number is the same.
             e.erweiterungSichtbar = true;
             e.ext = QStringLiteral("7");
         },
         0,
         "",
         {}},
        {"hidden extension is not checked", [](LigaFelder& e) { e.ext = QStringLiteral("x"); }, 0, "", {}},
        {"champion trophy with .bmp", [](LigaFelder& e) { e.meisterpokal = QStringLiteral("schale.bmp"); }, 18, "Edit8",
         bmp},
        {"new champion trophy with .BMP",
         [](LigaFelder& e) { e.neuerMeisterpokal = QStringLiteral("S.BMP"); },
         19,
         "Edit9",
         {}},
        {"champion year invalid", [](LigaFelder& e) { e.neuerMeisterpokalAb = QStringLiteral("19x0"); }, 20, "Edit10",
         jahr},
        {"new champion trophy without year", [](LigaFelder& e) { e.neuerMeisterpokal = QStringLiteral("NEU"); }, 21,
         "Edit10", jahrFehlt},
        {"champion year without trophy",
         [](LigaFelder& e) { e.neuerMeisterpokalAb = QStringLiteral("1990"); },
         22,
         "Edit9",
         {}},
        {"cup trophy with .bmp", [](LigaFelder& e) { e.pokalsiegerpokal = QStringLiteral("pokal.bmp"); }, 23, "Edit11",
         QStringLiteral("Bitte das Bitmap des Pokalsieger Pokal ohne die Datei Erweiterung \"BMP\" eingegeben.")},
        {"cup year invalid", [](LigaFelder& e) { e.neuerPokalsiegerpokalAb = QStringLiteral("99"); }, 24, "Edit13",
         jahr},
        {"new cup trophy without year", [](LigaFelder& e) { e.neuerPokalsiegerpokal = QStringLiteral("NEU"); }, 25,
         "Edit13", jahrFehlt},
        {"cup year without trophy",
         [](LigaFelder& e) { e.neuerPokalsiegerpokalAb = QStringLiteral("1990"); },
         26,
         "Edit12",
         {}},
        {"new cup trophy with .bmp",
         [](LigaFelder& e) {
             // The year is filled in as well, since a new cup trophy without one would already be
             // refused by check 25 and number 27 would not get its turn.
             e.neuerPokalsiegerpokal = QStringLiteral("neu.bmp");
             e.neuerPokalsiegerpokalAb = QStringLiteral("1990");
         },
         27, "Edit12", QStringLiteral("Neues Pokal Bitmap ohne die Datei Erweiterung \".BMP\" eingegeben.")},
        {"data directory too long for its field",
         [](LigaFelder& e) { e.datenPfad = QStringLiteral("Z:\\") + QString(80, u'A'); }, 28, "Edit2",
         QStringLiteral("Der ausgewählte Datenpfad ist zu lang.\rEs sind maximal 75 Zeichen erlaubt.")},
        {"picture directory too long",
         [](LigaFelder& e) { e.trainerBilderPfad = BasisPfad + QString(80, u'b'); },
         28,
         "Edit5",
         {}},
        {"first failure wins",
         [](LigaFelder& e) {
             // Two rules are broken at once, the country (12) and the trophy (18). The lower
             // number must come back, which pins the order of the checks.
             e.land.clear();
             e.meisterpokal = QStringLiteral("x.bmp");
         },
         12,
         "ComboBox1",
         {}},
    };
    for (const Pruefung& f : faelle) {
        // A fresh input for each row, because the check may write into it: it completes the data
        // directory.
        LigaNeuEingabe e = gueltigeNeueLiga();
        f.aendern(e);
        const std::optional<Ablehnung> a = PruefeNeueLiga(e);
        if (f.nummer == 0) {
            // The number is printed when a valid input is refused, so that the failing check is
            // known without a debugger.
            EXPECT_FALSE(a) << f.fall << ": refused by " << (a ? a->nummer : 0);
            continue;
        }
        // Fatal, because the lines below read the refusal through the optional, which must not be
        // empty then.
        ASSERT_TRUE(a) << f.fall;
        EXPECT_EQ(a->nummer, f.nummer) << f.fall;
        EXPECT_EQ(a->fokus, QString::fromLatin1(f.fokus)) << f.fall;
        if (!f.text.isEmpty()) {
            EXPECT_EQ(a->text, f.text) << f.fall;
        }
        // A name that is already taken (13) is shown as information; the other refusals in this
        // table are shown as errors.
        EXPECT_EQ(a->art, f.nummer == 13 ? Art::Information : Art::Fehler) << f.fall;
    }
}

// Covers refusal 16, which the table above leaves out, with several malformed extensions.
TEST_F(LigaVerwaltung, TypedExtensionMustBeOneToThreeDigitsFromOne) {
    // A plain conversion to a number would accept the signs, so the characters have to be looked
    // at themselves. 0 and 000 consist of digits but lie below one, 1234 has a digit too many, and
    // "1 " shows that a blank at the end is not trimmed away.
    for (const char* ext : {"-1", "+5", "0", "000", "1234", "a1", "1 "}) {
        LigaNeuEingabe e = gueltigeNeueLiga();
        e.erweiterungSichtbar = true;
        e.ext = QString::fromLatin1(ext);
        const std::optional<Ablehnung> a = PruefeNeueLiga(e);
        ASSERT_TRUE(a) << ext;
        EXPECT_EQ(a->nummer, 16) << ext;
        EXPECT_EQ(a->text, QStringLiteral("Die Datei Erweiterung muß nummerich sein."));
    }
    // The range for typed extensions reaches to 999, and leading zeros are allowed. The limit of
    // 499 applies just to extensions the program picks itself.
    for (const char* ext : {"1", "09", "499", "999"}) EXPECT_TRUE(ErweiterungGueltig(QString::fromLatin1(ext))) << ext;
}

// The check has a side effect that saving relies on: it completes the data directory in the input.
// GespeicherterPfad then turns a path into the form kept in the index.
TEST_F(LigaVerwaltung, DataDirectoryGetsItsFinalSeparator) {
    LigaNeuEingabe e = gueltigeNeueLiga();
    ASSERT_FALSE(PruefeNeueLiga(e));
    // A path in the stored form gets a backslash, while the native path further down gets a slash.
    EXPECT_EQ(e.datenPfad, QStringLiteral("Z:\\OLN\\"));
    e.datenPfad = BasisPfad + QStringLiteral("oln");
    ASSERT_FALSE(PruefeNeueLiga(e));
    EXPECT_EQ(e.datenPfad, BasisPfad + QStringLiteral("oln/"));
    // A native path below the program directory becomes "Z:\" plus the rest, with backslashes and
    // in capitals.
    EXPECT_EQ(GespeicherterPfad(e.datenPfad), QStringLiteral("Z:\\OLN\\"));
    // A path already in stored form is just capitalised: blanks stay, and no separator is added
    // here. Completing the path is the job of the check.
    EXPECT_EQ(GespeicherterPfad(QStringLiteral("z:\\ol n")), QStringLiteral("Z:\\OL N"));
    // A path outside the program directory has no "Z:\" form and is kept as it is, including its
    // case and slashes.
    EXPECT_EQ(GespeicherterPfad(QStringLiteral("/srv/Daten/")), QStringLiteral("/srv/Daten/"));
    EXPECT_EQ(GespeicherterPfad(QString()), QString());
}

// The counterpart for PruefeLigaAenderung. Its refusals have numbers of their own, so the same
// mistake has a different number here: a blank name is 2 and not 1, because the choice of the
// league comes first.
TEST_F(LigaVerwaltung, ChecksOfTheChangeWindowInTheirOrder) {
    // The league being changed is left out when names and extensions are compared, so its own
    // values pass. "Z:" without a separator still counts as the program directory. The last row
    // has 3 + 75 = 78 characters, three more than the field takes.
    const std::vector<Pruefung> faelle = {
        {"valid", [](LigaFelder&) {}, 0, "", {}},
        {"own name again in other case", [](LigaFelder& e) { e.name = QStringLiteral("2. BUNDESLIGA"); }, 0, "", {}},
        {"name blank", [](LigaFelder& e) { e.name.clear(); }, 2, "Edit1",
         QStringLiteral("Bitte geben Sie einen neuen Namen für die Liga ein.")},
        {"junior without class", [](LigaFelder& e) { e.juniorenLiga = true; }, 3, "ComboBox4", {}},
        {"extension blank", [](LigaFelder& e) { e.erweiterungSichtbar = true, e.ext.clear(); }, 4, "Edit7", {}},
        {"extension zero", [](LigaFelder& e) { e.erweiterungSichtbar = true, e.ext = QStringLiteral("0"); }, 5, "Edit7",
         QStringLiteral("Die Datei Erweiterung muß nummerich sein.")},
        {"extension of another league",
         [](LigaFelder& e) { e.erweiterungSichtbar = true, e.ext = QStringLiteral("001"); }, 6, "Edit7",
         QStringLiteral("Die Datei Erweiterung \"001\" ist bereits für \rdie Liga 1. Bundesliga vergeben.")},
        {"own extension",
         [](LigaFelder& e) { e.erweiterungSichtbar = true, e.ext = QStringLiteral("002"); },
         0,
         "",
         {}},
        {"data directory blank", [](LigaFelder& e) { e.datenPfad.clear(); }, 7, "Edit2",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe vom Datenpfad.")},
        {"program directory", [](LigaFelder& e) { e.datenPfad = QStringLiteral("Z:"); }, 9, "Edit2", {}},
        {"directory of another league", [](LigaFelder& e) { e.datenPfad = QStringLiteral("Z:\\RL"); }, 10, "Edit2",
         QStringLiteral("Das Datenverzeichnis ist bereits für die Liga \rRegionalliga vergeben.\r\rBitte vergeben Sie "
                        "einen anderen Datenpfad.")},
        {"player pictures", [](LigaFelder& e) { e.spielerBilderPfad = QStringLiteral("C:\\X"); }, 11, "Edit3",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rvom Datenpfad für die Spieler Bilder.")},
        {"champion pictures", [](LigaFelder& e) { e.championBilderPfad = QStringLiteral("C:\\X"); }, 14, "Edit6",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rvom Datenpfad für die Champions Bilder.")},
        {"trophy", [](LigaFelder& e) { e.meisterpokal = QStringLiteral("a.bmp"); }, 15, "Edit8", {}},
        {"cup trophy with .bmp",
         [](LigaFelder& e) {
             // As in the creation window, the year is needed so that the check for a missing one
             // does not answer first.
             e.neuerPokalsiegerpokal = QStringLiteral("a.bmp"), e.neuerPokalsiegerpokalAb = QStringLiteral("2000");
         },
         24,
         "Edit12",
         {}},
        {"name of another league in key", [](LigaFelder& e) { e.name = QStringLiteral("1. Bundes liga"); }, 25, "Edit1",
         QStringLiteral("Die 1. Bundes liga ist bereits vorhanden.")},
        {"directory too long",
         [](LigaFelder& e) { e.schiedsrichterBilderPfad = QStringLiteral("Z:\\") + QString(75, u'S'); },
         26,
         "Edit4",
         {}},
    };
    for (const Pruefung& f : faelle) {
        // Repeats the second league as it is stored, so that a row differs from a valid change
        // just by what its function does.
        LigaAendernEingabe e;
        e.liga = 2;
        e.name = QStringLiteral("2. Bundesliga");
        e.datenPfad = QStringLiteral("Z:\\BL2\\");
        e.ext = QStringLiteral("002");
        f.aendern(e);
        const std::optional<Ablehnung> a = PruefeLigaAenderung(e);
        if (f.nummer == 0) {
            EXPECT_FALSE(a) << f.fall << ": refused by " << (a ? a->nummer : 0);
            continue;
        }
        ASSERT_TRUE(a) << f.fall;
        EXPECT_EQ(a->nummer, f.nummer) << f.fall;
        EXPECT_EQ(a->fokus, QString::fromLatin1(f.fokus)) << f.fall;
        if (!f.text.isEmpty()) {
            EXPECT_EQ(a->text, f.text) << f.fall;
        }
    }
    // An input in which no league was chosen. This has to be refused before the other checks,
    // since there is no league yet to compare with. It stands outside the table because the loop
    // sets the league for its rows.
    LigaAendernEingabe ohneWahl;
    const std::optional<Ablehnung> a = PruefeLigaAenderung(ohneWahl);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 1);
    EXPECT_EQ(a->text, QStringLiteral("Bitte wählen Sie eine Liga aus."));
    EXPECT_EQ(a->fokus, QStringLiteral("ComboBox1"));
}

// Two leagues may not share a data directory, with one exception: the name of the round league is
// the name of its base league plus "Aufstiegsrunde".
TEST_F(LigaVerwaltung, RoundLeagueMayShareTheDirectoryOfItsBaseLeague) {
    schreibeIndex({ligaSatz({.name = "2. Bundesliga Nord", .ext = "001", .datenPfad = "Z:\\NORD\\"}),
                   ligaSatz({.name = "2. Bundesliga Nord Aufstiegsrunde", .ext = "002", .datenPfad = "Z:\\AR\\"})});
    // The round league moves into the directory of its base league, which is allowed.
    LigaAendernEingabe e;
    e.liga = 2;
    e.name = QStringLiteral("2. Bundesliga Nord Aufstiegsrunde");
    e.datenPfad = QStringLiteral("Z:\\NORD\\");
    EXPECT_FALSE(PruefeLigaAenderung(e));
    // The other way round, the base league moving into the directory of its round is refused as a
    // directory already taken (10). The exception holds in one direction.
    e.liga = 1;
    e.name = QStringLiteral("2. Bundesliga Nord");
    e.datenPfad = QStringLiteral("Z:\\AR\\");
    EXPECT_EQ(PruefeLigaAenderung(e)->nummer, 10);
}

TEST_F(LigaVerwaltung, NameKey) {
    // The literals are split after the escapes because a hexadecimal escape takes in as many hex
    // digits as follow: the "e" after \xDF and the "d" after \xFC would otherwise become part of
    // it. The two bytes are ß and ü in the single-byte encoding of the index.
    schreibeIndex({ligaSatz({.name = "OBERLIGA", .ext = "001"}),
                   ligaSatz({.name = "Gro\xDF"
                                     "e Liga",
                             .ext = "002"}),
                   ligaSatz({.name = "S\xFC"
                                     "dliga",
                             .ext = "003"})});
    // Names match when they are equal without blanks and case. ß counts as SS, so "GROSSE LIGA"
    // finds "Große Liga", but ü is not reduced to u, so "Sudliga" is a different name.
    const struct {
        QString name;
        bool vorhanden;
    } faelle[] = {
        {QStringLiteral("Ober Liga"), true},   {QStringLiteral("oberliga"), true},
        {QStringLiteral("GROSSE LIGA"), true}, {QStringLiteral("große liga"), true},
        {QStringLiteral("SÜDLIGA"), true},     {QStringLiteral("Sudliga"), false},
        {QStringLiteral("Oberliga 2"), false},
    };
    for (const auto& f : faelle) EXPECT_EQ(LigaNameVorhanden(f.name), f.vorhanden) << f.name.toStdString();
    EXPECT_FALSE(LigaNameVorhanden(QStringLiteral("Ober liga"), 1));  // the league itself excluded
    const QString lang = QString(44, u'X');
    // The stored name fills its field of 44 characters. The 46 characters asked for are cut to the
    // same 44, so they count as taken; without the cut, two names that look the same once stored
    // could be created.
    schreibeIndex({ligaSatz({.name = std::string(44, 'X'), .ext = "001"})});
    EXPECT_TRUE(LigaNameVorhanden(lang + QStringLiteral("YZ")));  // keys are cut to 44 characters
}

// The rule behind NeueDateiErweiterung: the highest number up to 499 plus one, written with three
// digits. When 499 itself is taken, the search goes downwards for a free number, and when there is
// none the result is empty.
TEST_F(LigaVerwaltung, ExtensionAllocation) {
    // Traced: 001, 002 and 007 give 008, and the gap at 003 is not used. 001 and 499 give 498,
    // because 500 is out of range. 600 and 999 do not count, so 001 leads to 002. In the row with
    // the empty extension the 005 behind it is not seen, which gives 002 as well.
    const struct {
        const char* fall;
        std::vector<std::string> exts;
        const char* erwartet;
    } faelle[] = {
        {"empty index", {}, "001"},
        {"gap below the highest", {"001", "002", "007"}, "008"},
        {"typed without zeros", {"7", "3"}, "008"},
        {"499 taken, 498 free", {"001", "499"}, "498"},
        {"499 and 498 taken", {"499", "001", "498"}, "497"},
        {"500 and more ignored", {"600", "001", "999"}, "002"},
        {"walk stops at the first empty extension", {"001", "", "005"}, "002"},
        {"not a number", {"abc", "004"}, "005"},
    };
    for (const auto& f : faelle) {
        std::vector<QByteArray> ligen;
        // The running number gives the leagues different names, L1, L2 and so on; just their
        // extensions matter here.
        int n = 0;
        for (const std::string& ext : f.exts)
            ligen.push_back(ligaSatz({.name = "L" + std::to_string(++n), .ext = ext}));
        schreibeIndex(ligen);
        EXPECT_EQ(NeueDateiErweiterung(), QString::fromLatin1(f.erwartet)) << f.fall;
    }
    std::vector<QByteArray> alle;
    // Takes the whole range from 499 down to 001, so neither counting up nor searching down finds
    // a free number.
    for (int i = 499; i >= 1; --i)
        alle.push_back(ligaSatz(
            {.name = "L" + std::to_string(i), .ext = QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')).toStdString()}));
    schreibeIndex(alle);
    // An empty result stands for "none free", and the caller has to test for it before it builds a
    // record.
    EXPECT_EQ(NeueDateiErweiterung(), QString());
}

// Compares the whole record of a new league byte by byte, since the index is a binary file with
// fixed offsets and a field that moves would make stored data unreadable.
TEST_F(LigaVerwaltung, RecordOfANewLeagueAtItsOffsets) {
    LigaNeuEingabe e = gueltigeNeueLiga();
    // A native path with small letters, so that the stored form has to be converted. The next two
    // paths cover one that is just capitalised and one outside the program directory that stays as
    // it is.
    e.datenPfad = BasisPfad + QStringLiteral("Oberliga/Nord");
    e.spielerBilderPfad = QStringLiteral("z:\\spielerbilder");
    e.championBilderPfad = QStringLiteral("/srv/Champions");
    e.saisonende = 2;
    e.frauenLiga = true;
    // The league is not marked as a junior league, but a junior class is set: its letter is stored
    // at 441 nevertheless, while the flag at 440 stays 0.
    e.juniorenLiga = false;
    e.juniorenKlasse = QStringLiteral("B - Junioren");
    e.meisterpokal = QStringLiteral("schale");
    e.neuerMeisterpokal = QStringLiteral("neueschale");
    e.neuerMeisterpokalAb = QStringLiteral("1990");
    e.pokalsiegerpokal = QStringLiteral("pokal");
    // Trophy names are stored in capitals in the single-byte encoding: ö becomes Ö (0xD6) and ß
    // becomes SS, so six letters turn into seven.
    e.neuerPokalsiegerpokal = QStringLiteral("größer");
    e.neuerPokalsiegerpokalAb = QStringLiteral("2001");
    // Has to run before the record is built: it adds the final separator that the stored path
    // "Z:\OBERLIGA\NORD\" ends with.
    ASSERT_FALSE(PruefeNeueLiga(e));
    // The extension of the league and the one of the league whose club and person files it uses
    // are passed in, because neither is part of the typed text: the caller allocates the first and
    // gets the second from the chosen link.
    const TLiga l = NeuerLigaSatz(e, QStringLiteral("008"), QStringLiteral("001"));
    // Texts are stored with a length byte in front, so a field of 44 characters takes 45 bytes and
    // the next one starts at 45. Season end 2 becomes the letter Q at 53. Bytes that are not named
    // here are expected to be 0, which covers the referee and coach directories that were left
    // empty.
    const QByteArray erwartet = ByteBuilder(600)
                                    .pstr(0, 44, "Oberliga Nord")
                                    .pstr(45, 3, "008")
                                    .pstr(49, 3, "BRD")
                                    .ch(53, 'Q')
                                    .pstr(54, 75, "Z:\\OBERLIGA\\NORD\\")
                                    .pstr(130, 3, "001")
                                    .pstr(134, 75, "Z:\\SPIELERBILDER")
                                    .pstr(362, 75, "/srv/Champions")
                                    .u8(439, 1)
                                    .ch(441, 'B')
                                    .pstr(442, 20, "SCHALE")
                                    .pstr(463, 20, "NEUESCHALE")
                                    .pstr(484, 4, "1990")
                                    .pstr(489, 20, "POKAL")
                                    .pstr(510, 20, "GR\xD6SSER")
                                    .pstr(531, 4, "2001")
                                    .bytes();
    // Comparing the object over its full size also proves that it is exactly 600 bytes long,
    // without padding between the fields.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&l), sizeof l), erwartet);
}

TEST_F(LigaVerwaltung, CreatingAppendsTheLeagueAndTellsIt) {
    // Has to exist before the call: it receives the message boxes, which can then be compared as
    // texts.
    MeldungsRecorder meldungen;
    LigaNeuEingabe e = gueltigeNeueLiga();
    // The league is linked to the first one, which shows in the second extension of its record
    // below.
    e.verknuepfung = 1;
    const QByteArray vorher = index();
    QString fokus;
    ASSERT_TRUE(SpeichereNeueLiga(e, fokus));
    EXPECT_EQ(meldungen.texte(),
              std::vector<QString>{QStringLiteral(
                  "Die Oberliga Nord wurde mit dem Land Deutschland\rund der Dateierweiterung 008 angelegt.")});
    const QByteArray nachher = index();
    // One record longer, and the old bytes come first unchanged: creating appends and does not
    // rewrite the other leagues.
    ASSERT_EQ(nachher.size(), vorher.size() + 600);
    EXPECT_EQ(nachher.left(vorher.size()), vorher);
    const QByteArray satz = nachher.mid(vorher.size());
    // The length byte 3 and then the digits. The literal is split because the zeros would
    // otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(satz.mid(45, 4), QByteArray("\x03"
                                          "008"));
    EXPECT_EQ(satz.mid(130, 4), QByteArray("\x03"
                                           "001"));  // club and person files of the first league
    EXPECT_EQ(AnzahlLigen, 4);
    EXPECT_FALSE(QDir(BasisPfad + QStringLiteral("OLN")).exists());  // no directory is created
}

TEST_F(LigaVerwaltung, RefusalShowsItsBoxAndWritesNothing) {
    MeldungsRecorder meldungen;
    LigaNeuEingabe e = gueltigeNeueLiga();
    // Equal to "Regionalliga" once blanks and case are dropped, so the refusal is the one for a
    // taken name, which is shown as information.
    e.name = QStringLiteral("Regional Liga");
    const QByteArray vorher = index();
    QString fokus;
    EXPECT_FALSE(SpeichereNeueLiga(e, fokus));
    // The caller learns through this argument which field to put the cursor in after the box is
    // closed.
    EXPECT_EQ(fokus, QStringLiteral("Edit1"));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Information);
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(AnzahlLigen, 3);
}

// A data directory whose path runs through a regular file can never hold a season: both windows
// refuse it with the path in the box, and nothing is written.
TEST_F(LigaVerwaltung, ADataDirectoryBelowARegularFileIsRefusedAndNothingIsWritten) {
    // A regular file cannot have anything below it, whatever rights the user has, which makes the
    // failure dependable on any machine.
    schreibeDateiBytes(basis(QStringLiteral("DATEI.TXT")), "kein Verzeichnis");
    dateien(QStringLiteral("VORHANDEN"), {});
    struct Fall {
        QString datenPfad;
        bool angelegt;  // exists or can be created
    };
    // The spelling in small letters must meet the same file, so the path is looked up without
    // regard to case. The accepted rows include directories that do not exist yet but could be
    // created, one and two levels deep. The paths end in a separator because the message quotes
    // them as the check completed them.
    const std::vector<Fall> faelle = {
        {QStringLiteral("Z:\\DATEI.TXT\\"), false},
        {QStringLiteral("Z:\\DATEI.TXT\\LIGA\\"), false},
        {QStringLiteral("Z:\\datei.txt\\liga\\tiefer\\"), false},
        {basis(QStringLiteral("DATEI.TXT/LIGA/")), false},
        {QStringLiteral("Z:\\VORHANDEN\\"), true},
        {QStringLiteral("Z:\\vorhanden\\NEU\\TIEFER\\"), true},
        {QStringLiteral("Z:\\GANZ\\NEU\\"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datenPfad.toStdString());
        const QString text = QStringLiteral("Das Datenverzeichnis kann nicht angelegt werden:\r") + f.datenPfad +
                             QStringLiteral("\r\rBitte geben Sie einen anderen Datenpfad an.");
        LigaNeuEingabe neu = gueltigeNeueLiga();
        neu.datenPfad = f.datenPfad;
        // Both windows are asked about the same path. The check has the highest number in either,
        // 29 and 27, one above the check for overlong paths.
        const std::optional<Ablehnung> a = PruefeNeueLiga(neu);
        // Based on the second league, so that apart from the path the input is a valid change.
        LigaAendernEingabe aendern;
        aendern.liga = 2;
        aendern.name = QStringLiteral("2. Bundesliga");
        aendern.datenPfad = f.datenPfad;
        const std::optional<Ablehnung> b = PruefeLigaAenderung(aendern);
        // For a usable path the test ends here. Saving is tried just for the refused ones, so the
        // index stays the same from one row to the next.
        if (f.angelegt) {
            EXPECT_FALSE(a) << (a ? a->nummer : 0);
            EXPECT_FALSE(b) << (b ? b->nummer : 0);
            continue;
        }
        ASSERT_TRUE(a);
        EXPECT_EQ(a->nummer, 29);
        EXPECT_EQ(a->fokus, QStringLiteral("Edit2"));
        EXPECT_EQ(a->art, Art::Fehler);
        EXPECT_EQ(a->text, text);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->nummer, 27);
        EXPECT_EQ(b->text, text);

        // A new recorder for each row, so that the comparison below sees the box of this row
        // alone.
        MeldungsRecorder meldungen;
        const QByteArray vorher = index();
        LigaNeuEingabe e = gueltigeNeueLiga();
        e.datenPfad = f.datenPfad;
        QString fokus;
        EXPECT_FALSE(SpeichereNeueLiga(e, fokus));
        EXPECT_EQ(fokus, QStringLiteral("Edit2"));
        EXPECT_EQ(meldungen.texte(), std::vector<QString>{text});
        EXPECT_EQ(index(), vorher);
        EXPECT_EQ(AnzahlLigen, 3);
        // The file that stands in the way must survive the attempt to use it as a directory.
        EXPECT_EQ(leseDateiBytes(basis(QStringLiteral("DATEI.TXT"))), QByteArray("kein Verzeichnis"));
    }
}

TEST_F(LigaVerwaltung, UnwritableIndexKeepsTheOldOneAndTheList) {
    MeldungsRecorder meldungen;
    const QByteArray vorher = index();
    // A directory in the way of the temporary file makes the save fail.
    QDir(BasisPfad).mkdir(QStringLiteral("LIGA.TMP"));
    // A file inside keeps the directory from being removed as an empty one, so the name stays
    // blocked for the whole save.
    schreibeDateiBytes(BasisPfad + QStringLiteral("LIGA.TMP/x"), "x");
    LigaNeuEingabe e = gueltigeNeueLiga();
    QString fokus;
    EXPECT_FALSE(SpeichereNeueLiga(e, fokus));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Fehler);
    // The rest of the text is left open, and the complete message is printed if the beginning
    // differs.
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Ein-/Ausgabefehler")))
        << meldungen.letzterText().toStdString();
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(AnzahlLigen, 3);
    // The empty slot and three leagues: the new league must not stay in the list when the index
    // could not be written, or the next successful save would store it after all.
    EXPECT_EQ(LigaListe.size(), 4u);
}

TEST_F(LigaVerwaltung, NoFreeExtensionStoresNothing) {
    std::vector<QByteArray> alle;
    // The extensions 001 to 499 are in use, the whole range the program allocates from. The input
    // itself is valid, so the refusal comes from the save and not from the check.
    for (int i = 1; i <= 499; ++i)
        alle.push_back(ligaSatz(
            {.name = "L" + std::to_string(i), .ext = QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')).toStdString()}));
    schreibeIndex(alle);
    const QByteArray vorher = index();
    MeldungsRecorder meldungen;
    LigaNeuEingabe e = gueltigeNeueLiga();
    QString fokus;
    EXPECT_FALSE(SpeichereNeueLiga(e, fokus));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral(
                  "Es ist keine Datei Erweiterung von 001 bis 499 mehr frei.\rDie Liga kann nicht angelegt werden."));
    EXPECT_EQ(index(), vorher);
}

// A data directory that already holds a season can be taken over. The extension is read from the
// name of the season file, and as 009 is not in use here the league simply gets it.
TEST_F(LigaVerwaltung, TakeoverOfAFreeExtension) {
    const QString dir = dateien(QStringLiteral("OLN"), {QStringLiteral("1998-99C.009"), QStringLiteral("Spieler.009")});
    const auto gefunden = FindeVorhandeneDaten(dir);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->ext, QStringLiteral("009"));
    // The recorder also supplies the answer to a question; here the user agrees to take the data
    // over.
    MeldungsRecorder meldungen({Antwort::Ja});
    LigaNeuEingabe e = gueltigeNeueLiga();
    QString fokus;
    ASSERT_TRUE(SpeichereNeueLiga(e, fokus));
    // The question and the message that the league was created. No third box appears, because
    // nothing has to be renamed.
    ASSERT_EQ(meldungen.anzahl(), 2u);
    EXPECT_EQ(meldungen.texte()[0],
              QStringLiteral("Der angegebene Datenpfad enthält bereits Daten.\rSollen diese Daten "
                             "für die Oberliga Nord\rübernommen werden ?"));
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Information);
    // Without the takeover the league would have got 008, as the tests above show.
    EXPECT_EQ(LigaListe[4].LigaExt.str(), "009");
    // The files keep their names, since the league has adopted their extension.
    EXPECT_EQ(inhalt(dir), (QStringList{QStringLiteral("1998-99C.009"), QStringLiteral("Spieler.009")}));
}

// The extension found, 001, belongs to the first league already. The files have to move to a newly
// allocated one, or two leagues would have the same extension.
TEST_F(LigaVerwaltung, TakeoverOfATakenExtensionRenamesTheFiles) {
    const QString dir = dateien(QStringLiteral("OLN"), {QStringLiteral("1998-99C.001"), QStringLiteral("Spieler.001"),
                                                        QStringLiteral("Verein.0010"), QStringLiteral("Notiz.txt")});
    MeldungsRecorder meldungen({Antwort::Ja});
    LigaNeuEingabe e = gueltigeNeueLiga();
    QString fokus;
    ASSERT_TRUE(SpeichereNeueLiga(e, fokus));
    // A notice about the renaming comes between the question and the final message.
    ASSERT_EQ(meldungen.anzahl(), 3u);
    EXPECT_EQ(meldungen.texte()[1],
              QStringLiteral("Die Daten im angegebenen Datenpfad haben die Dateierweiterung 001.\rDiese Erweiterung is "
                             "bereits vergeben. Die Daten werden mit einer\rneuen Dateierweiterung 008 umbenannt"));
    EXPECT_EQ(LigaListe[4].LigaExt.str(), "008");
    // Files are picked by their complete extension: "Verein.0010" merely begins with 001 and
    // stays, as does the text file.
    EXPECT_EQ(inhalt(dir), (QStringList{QStringLiteral("1998-99C.008"), QStringLiteral("Notiz.txt"),
                                        QStringLiteral("Spieler.008"), QStringLiteral("Verein.0010")}));
    // The helper writes the name of a file as its content, so the old name inside proves that the
    // file was moved and not created anew.
    EXPECT_EQ(leseDateiBytes(dir + QStringLiteral("Spieler.008")), QByteArray("Spieler.001"));
}

// Data taken over under a new extension name their own league by the new one: the season
// record's extension and its decider against itself, the relegation match and the coaches of its
// own side. References to another league, and the files of the league that holds the old
// extension, stay as they are. A write failing at any step leaves every file as it was.
TEST_F(LigaVerwaltung, TakeoverUnderANewExtensionRewritesTheReferencesToItself) {
    // Builds a season record that holds the own extension at 0 and once more at 31, and a second
    // extension at 37. Calling it with 008 instead of 001 therefore gives the rewritten record, in
    // which the reference to 002 must not have changed.
    const auto saison = [](const char* eigene, const char* zweite) {
        return ByteBuilder(200).pstr(0, 3, eigene).pstr(4, 7, "1998/99").u8(30, 1).pstr(31, 3, eigene).u8(35, 2)
            .u8(36, 16).pstr(37, 3, zweite).u8(41, 3).bytes();
    };
    const QString dir = BasisPfad + QStringLiteral("OLN/");
    schreibeDateiBytes(dir + QStringLiteral("1998-99C.001"), saison("001", "002"));
    schreibeDateiBytes(dir + QStringLiteral("1998-99R.001"),
                       QByteArray(54, '\0') +
                           ByteBuilder(54).ch(0, 'P').u16(2, 1006).u16(22, 1).u16(24, 4).pstr(26, 3, "001").pstr(30, 3, "002").bytes() +
                           ByteBuilder(54).ch(0, 'I').u16(2, 5).u16(4, 6).pstr(10, 3, "001").pstr(14, 3, "002").bytes());
    // Holds no reference: it has to be renamed with the others, but its bytes stay the same.
    schreibeDateiBytes(dir + QStringLiteral("Spieler.001"), QByteArray("Spieler"));
    // The files of the first league, which keeps 001. They name 001 too, so rewriting by extension
    // without looking at whose data it is would damage them.
    schreibeDateiBytes(BasisPfad + QStringLiteral("BL1/1998-99C.001"), saison("001", "001"));
    // Taken once the files are complete. It serves both as the state to restore before each run
    // and as the result demanded from a failed one.
    const std::map<QString, QByteArray> vorher = DateienUnter(BasisPfad);

    std::map<QString, QByteArray> erwartet = vorher;
    // The old names must be gone after the takeover, not just accompanied by the new ones.
    for (const char* name : {"1998-99C.001", "1998-99R.001", "Spieler.001"}) erwartet.erase(dir + QString::fromLatin1(name));
    erwartet[dir + QStringLiteral("1998-99C.008")] = saison("008", "002");
    erwartet[dir + QStringLiteral("1998-99R.008")] =
        QByteArray(54, '\0') +
        ByteBuilder(54).ch(0, 'P').u16(2, 1006).u16(22, 1).u16(24, 4).pstr(26, 3, "008").pstr(30, 3, "002").bytes() +
        ByteBuilder(54).ch(0, 'I').u16(2, 5).u16(4, 6).pstr(10, 3, "008").pstr(14, 3, "002").bytes();
    erwartet[dir + QStringLiteral("Spieler.008")] = QByteArray("Spieler");

    // These variables carry the outcome of a run from the function that saves to the one that
    // checks.
    bool gespeichert = false;
    QString text;
    int notizBlieb = 0;
    // Repeats the save with another write step failing each time. The first function restores the
    // start, the second saves, the third checks. The step that failed is in lauf.schritt, with 0
    // for a run without a failure, and the result is the number of steps.
    const int schritte = JederSchrittScheitert(
        [&] {
            // Files and memory have to be reset together: after the files are put back, the list
            // may still contain the league of the last run.
            StelleDateienWiederHer(BasisPfad, vorher);
            ASSERT_TRUE(LadeLigaDat());
        },
        [&] {
            MeldungsRecorder meldungen({Antwort::Ja});
            LigaNeuEingabe e = gueltigeNeueLiga();
            QString fokus;
            gespeichert = SpeichereNeueLiga(e, fokus);
            text = meldungen.letzterText();
        },
        [&](const Schreiblauf& lauf) {
            // The save reported a failure, so there has to be no trace of it: the same files with
            // the same bytes, three leagues in the list and a text that says so.
            if (lauf.schritt != 0 && !gespeichert) {
                EXPECT_TRUE(text.contains(QStringLiteral("Die Liga wurde nicht angelegt."))) << text.toStdString();
                EXPECT_TRUE(DateienUnter(BasisPfad) == vorher) << text.toStdString();
                EXPECT_EQ(LigenInListe(), 3u);
                return;
            }
            ASSERT_TRUE(gespeichert) << text.toStdString();
            EXPECT_EQ(LigaListe[4].LigaExt.str(), "008");
            // The expected index is read from disk after the run, so the comparison below is about
            // the data files; the record itself is covered by the tests above.
            erwartet[BasisPfad + QStringLiteral("LIGA.DAT")] = index();
            if (lauf.schritt != 0) {
                // The note of the change could not be removed: the next opening of the index does.
                notizBlieb = lauf.schritt;
                EXPECT_TRUE(QFile::exists(BasisPfad + ErweiterungswechselNotiz));
                // Finishing finds nothing left to do but to remove the note, hence the empty text:
                // there is nothing to tell the user.
                const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
                EXPECT_TRUE(vollendung.fertig);
                EXPECT_EQ(vollendung.text, QString());
            }
            EXPECT_TRUE(DateienUnter(BasisPfad) == erwartet);
        });
    // The variable keeps the last step at which the league was created in spite of the failure. If
    // it were 0 or smaller than the count, the final step would not have been the harmless one.
    EXPECT_EQ(notizBlieb, schritte) << "only the last step, the note's removal, may fail with the league created";
}

// Declining still creates the league, with the normally allocated 008. The old file stays under
// 001 beside it.
TEST_F(LigaVerwaltung, TakeoverAnsweredNoLeavesTheFiles) {
    const QString dir = dateien(QStringLiteral("OLN"), {QStringLiteral("1998-99C.001")});
    MeldungsRecorder meldungen({Antwort::Nein});
    LigaNeuEingabe e = gueltigeNeueLiga();
    QString fokus;
    ASSERT_TRUE(SpeichereNeueLiga(e, fokus));
    EXPECT_EQ(LigaListe[4].LigaExt.str(), "008");
    EXPECT_EQ(inhalt(dir), QStringList{QStringLiteral("1998-99C.001")});
}

// The data are recognised by the season file: a number, the letter C in either case and a numeric
// extension from one upwards. The extension comes back as it is written, "012" and not "12".
TEST_F(LigaVerwaltung, FoundDataNeedNumbersInTheirName) {
    const struct {
        const char* datei;
        const char* ext;  // nullptr: nothing found
    } faelle[] = {{"2001C.012", "012"},      {"1998-99c.5", "5"},       {"Saison.C.001", nullptr},
                  {"1998-99C.abc", nullptr}, {"1998-99C.-12", nullptr}, {"1998-99C.000", nullptr},
                  {"Spieler.001", nullptr}};
    for (const auto& f : faelle) {
        // A directory of its own for each name, so that a file of an earlier row cannot be found
        // in a later one.
        const QString dir = dateien(QStringLiteral("F") + QString::fromLatin1(f.datei), {QString::fromLatin1(f.datei)});
        const auto gefunden = FindeVorhandeneDaten(dir);
        if (!f.ext) {
            EXPECT_FALSE(gefunden) << f.datei;
        } else {
            ASSERT_TRUE(gefunden) << f.datei;
            EXPECT_EQ(gefunden->ext, QString::fromLatin1(f.ext));
        }
    }
    // A directory that does not exist is no error; there is simply nothing to take over.
    EXPECT_FALSE(FindeVorhandeneDaten(BasisPfad + QStringLiteral("FEHLT")));
}

// The part behind the last dot decides, compared as text. So "a.b.001" belongs to 001, "x.0011"
// and "z.001.bak" do not, and "y.1" belongs to "1" although the number is the same as in 001.
TEST_F(LigaVerwaltung, FilesBelongToAnExtensionByTheirLastPart) {
    const QString dir =
        dateien(QStringLiteral("BL1"), {QStringLiteral("Spieler.001"), QStringLiteral("a.b.001"),
                                        QStringLiteral("x.0011"), QStringLiteral("y.1"), QStringLiteral("z.001.bak")});
    EXPECT_EQ(DateienMitErweiterung(dir, QStringLiteral("001")),
              (QStringList{QStringLiteral("Spieler.001"), QStringLiteral("a.b.001")}));
    EXPECT_EQ(DateienMitErweiterung(dir, QStringLiteral("1")), QStringList{QStringLiteral("y.1")});
}

// Renaming returns a text when it was refused or failed, and nothing on success. The names are
// compared before the first file is moved, so a conflict needs no undoing.
TEST_F(LigaVerwaltung, RenamingRefusesConflictsBeforeRenamingAnything) {
    // The conflict lies with the second file: Spieler.001 would become Spieler.009, which exists
    // in capitals. The season file has no conflict, yet it must not be renamed either.
    const QString dir = dateien(QStringLiteral("BL1"), {QStringLiteral("1999-00C.001"), QStringLiteral("Spieler.001"),
                                                        QStringLiteral("SPIELER.009")});
    const std::optional<QString> fehler = BenenneDateienUm(dir, QStringLiteral("001"), QStringLiteral("009"));
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->contains(QStringLiteral("Spieler.009"))) << fehler->toStdString();
    EXPECT_EQ(inhalt(dir), (QStringList{QStringLiteral("1999-00C.001"), QStringLiteral("SPIELER.009"),
                                        QStringLiteral("Spieler.001")}));
    // Two files that would get the same name.
    const QString zwei = dateien(QStringLiteral("ZWEI"), {QStringLiteral("a.x.001"), QStringLiteral("a.y.001")});
    // The part up to the first dot is kept, so both files would become "a.002" and one would
    // replace the other.
    EXPECT_TRUE(BenenneDateienUm(zwei, QStringLiteral("001"), QStringLiteral("002")));
    EXPECT_EQ(inhalt(zwei), (QStringList{QStringLiteral("a.x.001"), QStringLiteral("a.y.001")}));
    // Invalid extensions touch nothing.
    EXPECT_TRUE(BenenneDateienUm(dir, QStringLiteral("*"), QStringLiteral("009")));
    // An extension becomes part of a path, so one with separators could move files out of their
    // directory.
    EXPECT_TRUE(BenenneDateienUm(dir, QStringLiteral("001"), QStringLiteral("../x")));
    EXPECT_EQ(inhalt(dir).size(), 3);
    // A valid rename at the end proves that the refusals above came from the arguments and not
    // from the directory. The new extension is used as given, as "8" and not "008".
    EXPECT_FALSE(BenenneDateienUm(dir, QStringLiteral("001"), QStringLiteral("8")));
    EXPECT_EQ(inhalt(dir),
              (QStringList{QStringLiteral("1999-00C.8"), QStringLiteral("SPIELER.009"), QStringLiteral("Spieler.8")}));
}

TEST_F(LigaVerwaltung, RenameFailingMidwayRenamesBackWhatWasDone) {
    // The second name grows beyond what the file system allows for one name.
    const QString lang = QString(252, u'x') + QStringLiteral(".1");
    // 252 letters and ".1" make 254 characters, which fits into the usual limit of 255, while
    // ".123" makes 256. The short name sorts first, so it is already renamed when the long one
    // fails and has to be renamed back.
    const QString dir = dateien(QStringLiteral("BL1"), {QStringLiteral("0.1"), lang});
    const std::optional<QString> fehler = BenenneDateienUm(dir, QStringLiteral("1"), QStringLiteral("123"));
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->contains(QStringLiteral("konnte nicht umbenannt werden"))) << fehler->toStdString();
    EXPECT_EQ(inhalt(dir), (QStringList{QStringLiteral("0.1"), lang}));
}

// The change window's input for a league as it is stored.
LigaAendernEingabe aenderungVon(int index) {
    // The index counts from 1, as slot 0 of the list is empty. The values are copied into the
    // input, so the list may change later without affecting it.
    const TLiga& l = LigaListe[static_cast<std::size_t>(index)];
    LigaAendernEingabe e;
    e.liga = index;
    e.name = l.LigaName.q();
    e.datenPfad = l.DatenPfad.q();
    e.ext = l.LigaExt.q();
    // The same country for any league, just to have one chosen; the code beside it is taken from
    // the record, so an unchanged input does not alter it.
    e.land = QStringLiteral("Deutschland");
    e.landKuerzel = l.LandKuerzel.q();
    return e;
}

// The third league uses the files of the first through its link. When the first gets another
// extension, the link has to follow, or the third would look for files that no longer exist.
TEST_F(LigaVerwaltung, ChangingTheExtensionRelinksAndRenames) {
    const QString dir = dateien(QStringLiteral("BL1"), {QStringLiteral("2000-01C.001"), QStringLiteral("Spieler.001"),
                                                        QStringLiteral("Verein.002")});
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(1);
    e.erweiterungSichtbar = true;
    e.ext = QStringLiteral("9");
    // Choice 0 means files of its own, so the league's own extension is entered as its link as
    // well.
    e.verknuepfung = 0;
    std::vector<bool> wartebox;
    QString fokus;
    // The function passed in switches the wait box. It has to be called in a pair, on and then
    // off, or the box would stay on the screen.
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [&](bool an) { wartebox.push_back(an); }));
    EXPECT_EQ(wartebox, (std::vector<bool>{true, false}));
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Die Änderung wurde durchgeführt.")});
    // Loaded again so that the lines below judge what was written to disk and not what the save
    // left in memory.
    ASSERT_TRUE(LadeLigaDat());
    // Stored as typed, without zeros in front, and the files get the same spelling.
    EXPECT_EQ(LigaListe[1].LigaExt.str(), "9");
    EXPECT_EQ(LigaListe[1].StammExt.str(), "9");
    EXPECT_EQ(LigaListe[3].StammExt.str(), "9");  // the linked league follows
    // The file of another extension in the same directory is not touched.
    EXPECT_EQ(inhalt(dir),
              (QStringList{QStringLiteral("2000-01C.9"), QStringLiteral("Spieler.9"), QStringLiteral("Verein.002")}));
}

// Spieler.009 already exists, so Spieler.001 cannot take its name. The index may not be changed
// before the files are, or it would point to names that do not exist.
TEST_F(LigaVerwaltung, RenameConflictLeavesFilesAndIndexAlone) {
    const QString dir = dateien(QStringLiteral("BL1"), {QStringLiteral("2000-01C.001"), QStringLiteral("Spieler.001"),
                                                        QStringLiteral("Spieler.009")});
    const QByteArray vorher = index();
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(1);
    e.erweiterungSichtbar = true;
    e.ext = QStringLiteral("009");
    QString fokus;
    EXPECT_FALSE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Fehler);
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Spieler.009")));
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(LigaListe[1].LigaExt.str(), "001");
    // The link of the third league must not have moved either, since it follows the extension of
    // the first.
    EXPECT_EQ(LigaListe[3].StammExt.str(), "001");
    EXPECT_EQ(inhalt(dir), (QStringList{QStringLiteral("2000-01C.001"), QStringLiteral("Spieler.001"),
                                        QStringLiteral("Spieler.009")}));
    // The content is its own name, which shows that the existing file was not overwritten by the
    // renamed one.
    EXPECT_EQ(leseDateiBytes(dir + QStringLiteral("Spieler.009")), QByteArray("Spieler.009"));
}

// The names are identical, so a search by name would find the first league. The change has to go
// by the index that the input carries.
TEST_F(LigaVerwaltung, ChangeSavesIntoTheChosenLeagueOfTwoWithOneName) {
    schreibeIndex({ligaSatz({.name = "Liga", .ext = "001", .datenPfad = "Z:\\A\\"}),
                   ligaSatz({.name = "Liga", .ext = "002", .datenPfad = "Z:\\B\\"})});
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(2);
    e.name = QStringLiteral("Liga Zwei");
    QString fokus;
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    ASSERT_TRUE(LadeLigaDat());
    EXPECT_EQ(LigaListe[1].LigaName.str(), "Liga");
    EXPECT_EQ(LigaListe[1].DatenPfad.str(), "Z:\\A\\");
    EXPECT_EQ(LigaListe[2].LigaName.str(), "Liga Zwei");
    EXPECT_EQ(LigaListe[2].DatenPfad.str(), "Z:\\B\\");
}

// -1 stands for a list in which nothing is chosen and keeps what is stored. This differs from 0,
// which is a choice.
TEST_F(LigaVerwaltung, ChangeKeepsUnchosenLinkAndSeasonEnd) {
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(3);
    e.verknuepfung = -1;
    e.saisonende = -1;
    QString fokus;
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_EQ(LigaListe[3].StammExt.str(), "001");
    EXPECT_EQ(LigaListe[3].SaisonendeModus, 'A');
    // Now both are chosen: link 2 takes the extension of the second league, 002, and season end 0
    // is stored as the letter M.
    e.verknuepfung = 2;
    e.saisonende = 0;
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_EQ(LigaListe[3].StammExt.str(), "002");
    EXPECT_EQ(LigaListe[3].SaisonendeModus, 'M');
}

// Without a country the code in the input is empty too. Writing it as it is would erase BRA, so
// the stored code has to stay until a country is chosen.
TEST_F(LigaVerwaltung, ChangeWithoutACountryKeepsTheCountryCode) {
    schreibeIndex({ligaSatz({.name = "Brasileirao", .ext = "001", .land = "BRA", .datenPfad = "Z:\\BR\\"})});
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(1);
    e.land.clear();
    e.landKuerzel.clear();
    QString fokus;
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_EQ(LigaListe[1].LandKuerzel.str(), "BRA");
    e.land = QStringLiteral("Österreich");
    e.landKuerzel = QStringLiteral("AUT");
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_EQ(LigaListe[1].LandKuerzel.str(), "AUT");
}

// LigaControl holds the league in use. A change to that league has to reach it, and once its
// extension changes it no longer matches the index and is emptied.
TEST_F(LigaVerwaltung, CurrentLeagueGetsItsFlagAgainAndIsClearedAfterAnExtensionChange) {
    dateien(QStringLiteral("BMP"), {QStringLiteral("AUT.BMP")});
    // Name and extension match the second record, so the league changed below is the one in use.
    LigaControl.LigaName = "2. Bundesliga";
    LigaControl.LigaExt = "002";
    // A value that cannot be the result, so that the comparison shows the save has set the flag
    // anew.
    LigaControl.FlaggenBitmap = QStringLiteral("NONE");
    MeldungsRecorder meldungen;
    LigaAendernEingabe e = aenderungVon(2);
    e.land = QStringLiteral("Österreich");
    e.landKuerzel = QStringLiteral("AUT");
    QString fokus;
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_EQ(LigaControl.FlaggenBitmap, BasisPfad + QStringLiteral("BMP/AUT.BMP"));
    EXPECT_EQ(LigaControl.LigaName.str(), "2. Bundesliga");
    // The same input is saved again, now with another extension; the new country is stored
    // already.
    e.erweiterungSichtbar = true;
    e.ext = QStringLiteral("12");
    ASSERT_TRUE(SpeichereLigaAenderung(e, fokus, [](bool) {}));
    EXPECT_TRUE(LigaControl.LigaName.empty());
}

// Uses the same three leagues, while the tests about deleting get a suite name of their own.
class LigaLoeschen : public LigaVerwaltung {};

TEST_F(LigaLoeschen, WithoutDataOnlyTheIndexEntryGoes) {
    const QString dir = dateien(QStringLiteral("BL2"), {QStringLiteral("2000-01C.002")});
    MeldungsRecorder meldungen({Antwort::Ja});
    // The first argument is the index of the league, the second says whether its files are deleted
    // as well.
    ASSERT_TRUE(LoescheLiga(2, false));
    EXPECT_EQ(meldungen.texte(),
              (std::vector<QString>{QStringLiteral("Wollen Sie die Liga 2. Bundesliga wirklich löschen."),
                                    QStringLiteral("Die 2. Bundesliga wurde aus der Liga.dat gelöscht.")}));
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Warnung);
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_EQ(AnzahlLigen, 2);
    EXPECT_EQ(LigaListe[1].LigaName.str(), "1. Bundesliga");
    // The leagues behind the deleted one move up: the Regionalliga goes from 3 to 2, so an index
    // kept from before the call is no longer valid.
    EXPECT_EQ(LigaListe[2].LigaName.str(), "Regionalliga");
    EXPECT_EQ(inhalt(dir), QStringList{QStringLiteral("2000-01C.002")});
}

// Asked for with the files included, the more far-reaching kind, to show that the question comes
// before the first change.
TEST_F(LigaLoeschen, AnsweredNoChangesNothing) {
    const QByteArray vorher = index();
    MeldungsRecorder meldungen({Antwort::Nein});
    EXPECT_FALSE(LoescheLiga(2, true));
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(AnzahlLigen, 3);
}

TEST_F(LigaLoeschen, WithDataRemovesTheFilesOfItsExtensionAndTheEmptyParents) {
    // Both directories are two levels below the program directory. The one of the first league is
    // not created, so nothing else keeps the parents alive.
    schreibeIndex({ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\DATEN\\DE\\BL1\\"}),
                   ligaSatz({.name = "2. Bundesliga", .ext = "002", .datenPfad = "Z:\\DATEN\\DE\\BL2\\"})});
    // Spelled in small letters on disk but in capitals in the index: the stored path has to be
    // looked up without regard to case.
    const QString bl2 =
        dateien(QStringLiteral("daten/de/bl2"),
                {QStringLiteral("2000-01C.002"), QStringLiteral("Spieler.002"), QStringLiteral("Verein.002")});
    MeldungsRecorder meldungen({Antwort::Ja});
    ASSERT_TRUE(LoescheLiga(2, true));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die 2. Bundesliga und die entsprechenden Daten wurde gelöscht."));
    EXPECT_FALSE(QFileInfo::exists(bl2));
    // With bl2 gone, de and daten are empty and go too. The climb has to stop at the program
    // directory.
    EXPECT_FALSE(QFileInfo::exists(BasisPfad + QStringLiteral("daten")));
    EXPECT_TRUE(QFileInfo(BasisPfad).isDir());
    EXPECT_TRUE(QFileInfo::exists(BasisPfad + QStringLiteral("LIGA.DAT")));
}

TEST_F(LigaLoeschen, ParentHoldingOtherDataStaysAndOtherExtensionsAreKept) {
    schreibeIndex({ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\DATEN\\BL1\\"}),
                   ligaSatz({.name = "2. Bundesliga", .ext = "002", .datenPfad = "Z:\\DATEN\\BL2\\"})});
    // The directory of the other league holds a file, so DATEN is not empty after BL2 is removed
    // and has to stay.
    dateien(QStringLiteral("DATEN/BL1"), {QStringLiteral("Spieler.001")});
    const QString bl2 = dateien(QStringLiteral("DATEN/BL2"), {QStringLiteral("Spieler.002")});
    MeldungsRecorder meldungen({Antwort::Ja});
    ASSERT_TRUE(LoescheLiga(2, true));
    EXPECT_FALSE(QFileInfo::exists(bl2));
    EXPECT_TRUE(QFileInfo::exists(BasisPfad + QStringLiteral("DATEN/BL1/Spieler.001")));

    // Adds two files that do not belong to 001; "x.0011" merely begins like it.
    const QString bl1 = dateien(QStringLiteral("DATEN/BL1"), {QStringLiteral("Notiz.txt"), QStringLiteral("x.0011")});
    // The first league is still index 1, since the deleted one stood behind it. Spieler.001 is
    // deleted, the other files keep the directory alive, and the box names the directory that
    // could not be removed. The deletion still counts as done, so the league leaves the index.
    ASSERT_TRUE(LoescheLiga(1, true));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Datenpfad Z:\\DATEN\\BL1\\ konnte nicht gelöscht werden."));
    EXPECT_EQ(inhalt(bl1), (QStringList{QStringLiteral("Notiz.txt"), QStringLiteral("x.0011")}));
    EXPECT_EQ(AnzahlLigen, 0);
}

// The directory of the league was not created in this test. That does not stop the deletion, the
// user is just told.
TEST_F(LigaLoeschen, MissingDirectoryIsTold) {
    MeldungsRecorder meldungen({Antwort::Ja});
    ASSERT_TRUE(LoescheLiga(2, true));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Das Verzeichnis für die 2. Bundesliga\rist nicht vorhanden"));
}

// The Regionalliga works with the files of the first league, so deleting them would take its data
// as well.
TEST_F(LigaLoeschen, LinkedLeaguesRefuseDeletingTheSharedFiles) {
    const QString dir = dateien(QStringLiteral("BL1"), {QStringLiteral("Spieler.001")});
    const QByteArray vorher = index();
    MeldungsRecorder meldungen({Antwort::Ja});
    EXPECT_FALSE(LoescheLiga(1, true));
    // A single box, and it is the error: the refusal comes before the question, so the prepared
    // answer is not used.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Fehler);
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Regionalliga")));
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(inhalt(dir), QStringList{QStringLiteral("Spieler.001")});
    // The indices of the leagues that use the files of the given one, without the league itself.
    EXPECT_EQ(VerknuepfteLigen(1), std::vector<int>{3});
    // Without the files the league may go; the linked league keeps its link.
    ASSERT_TRUE(LoescheLiga(1, false));
    // The Regionalliga has moved up from 3 to 2, and its link still names 001, whose files were
    // left in place.
    EXPECT_EQ(LigaListe[2].StammExt.str(), "001");
}

TEST_F(LigaLoeschen, OnlyTheChosenOfTwoLeaguesWithOneNameGoes) {
    schreibeIndex({ligaSatz({.name = "Liga", .ext = "001", .datenPfad = "Z:\\A\\"}),
                   ligaSatz({.name = "Andere", .ext = "002", .datenPfad = "Z:\\B\\"}),
                   ligaSatz({.name = "Liga", .ext = "003", .datenPfad = "Z:\\C\\"})});
    MeldungsRecorder meldungen({Antwort::Ja});
    // The last league has the same name as the first. A deletion by name would hit the wrong one
    // or both.
    ASSERT_TRUE(LoescheLiga(3, false));
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_EQ(AnzahlLigen, 2);
    EXPECT_EQ(LigaListe[1].LigaExt.str(), "001");
    EXPECT_EQ(LigaListe[2].LigaExt.str(), "002");
}

TEST_F(LigaLoeschen, InvalidStoredExtensionDeletesNoFile) {
    // As a file pattern "*" would match any name. The extension therefore has to be checked before
    // files are looked for.
    schreibeIndex({ligaSatz({.name = "Kaputt", .ext = "*", .datenPfad = "Z:\\K\\"})});
    const QString dir = dateien(QStringLiteral("K"), {QStringLiteral("a.001"), QStringLiteral("b.*")});
    const QByteArray vorher = index();
    MeldungsRecorder meldungen({Antwort::Ja});
    EXPECT_FALSE(LoescheLiga(1, true));
    EXPECT_EQ(meldungen.meldungen()[0].art, Art::Fehler);
    // The index entry stays too, so that the league does not vanish while its files are left
    // behind.
    EXPECT_EQ(index(), vorher);
    EXPECT_EQ(inhalt(dir).size(), 2);
}

// The season is set beside name and extension, which marks it as open. Deleting is refused even
// without the files, because the open season still refers to its entry in the index.
TEST_F(LigaLoeschen, LeagueOfTheOpenSeasonIsRefused) {
    LigaControl.LigaName = "2. Bundesliga";
    LigaControl.LigaExt = "002";
    LigaControl.Saison = "2000/01";
    const QByteArray vorher = index();
    MeldungsRecorder meldungen({Antwort::Ja});
    EXPECT_FALSE(LoescheLiga(2, false));
    // The refusal itself; the question is not asked.
    EXPECT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(index(), vorher);
}

// Outside the program directory the empty parents are left alone, as they may belong to something
// else.
TEST_F(LigaLoeschen, DirectoryOutsideTheProgramDirectoryIsRemovedAlone) {
    const QString aussen = tmp.path() + QStringLiteral("/aussen/leer/daten");
    QDir().mkpath(aussen);
    // The result is the number of directories removed: here the given one and no parent.
    EXPECT_EQ(EntferneDatenverzeichnis(aussen + u'/'), 1);
    EXPECT_FALSE(QFileInfo::exists(aussen));
    EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/aussen/leer")).isDir());
}

// Three limits for the removal: it does not climb over a link, does not remove a link and does not
// reach the program directory or what lies above it.
TEST_F(LigaLoeschen, RemovalNeverLeavesTheTreeThroughALink) {
    const QString ziel = tmp.path() + QStringLiteral("/ziel");
    QDir().mkpath(ziel + QStringLiteral("/sub"));
    // LINK lies inside the program directory but points to a directory beside it, so a path
    // through it looks as if it were inside.
    ASSERT_TRUE(QFile::link(ziel, BasisPfad + QStringLiteral("LINK")));
    // Through the link: the directory itself only; the link and its target stay.
    EXPECT_EQ(EntferneDatenverzeichnis(BasisPfad + QStringLiteral("LINK/sub/")), 1);
    EXPECT_TRUE(QFileInfo(BasisPfad + QStringLiteral("LINK")).isSymLink());
    EXPECT_TRUE(QFileInfo(ziel).isDir());
    // The link itself is never removed.
    EXPECT_EQ(EntferneDatenverzeichnis(BasisPfad + QStringLiteral("LINK")), 0);
    EXPECT_TRUE(QFileInfo(BasisPfad + QStringLiteral("LINK")).isSymLink());
    // Neither the program directory nor a directory holding it is removed.
    QDir leer(tmp.path() + QStringLiteral("/leer"));
    // A program directory without any content, inside a directory that holds nothing else: being
    // empty is not what protects either of them.
    leer.mkpath(QStringLiteral("Fedrano2"));
    SetzeBasisPfad(leer.filePath(QStringLiteral("Fedrano2")));
    EXPECT_EQ(EntferneDatenverzeichnis(BasisPfad), 0);
    EXPECT_EQ(EntferneDatenverzeichnis(leer.path()), 0);
    EXPECT_TRUE(QFileInfo(BasisPfad).isDir());
    // Put back to the directory of the fixture, which the following lines work in.
    SetzeBasisPfad(tmp.path() + QStringLiteral("/Fedrano"));
    // The program directory is where the climb ends.
    QDir().mkpath(BasisPfad + QStringLiteral("A/B"));
    // B and then A are removed, which makes two, and the climb ends at the program directory.
    EXPECT_EQ(EntferneDatenverzeichnis(BasisPfad + QStringLiteral("A/B")), 2);
    EXPECT_TRUE(QFileInfo(BasisPfad).isDir());
}

}  // namespace

namespace {

// ---- an extension change reaches every file that names the league ----

// The league extension "451" as a stored text: its length byte and its digits.
const QByteArray Alt("\x03" "451", 4);
// As long as the old extension, so replacing one by the other moves no offset. The length byte in
// front keeps the digits from being matched elsewhere by chance, and the literal is split so that
// the escape does not take in the digits.
const QByteArray Neu("\x03" "453", 4);

// Two leagues with files of their own in directories of their own: the Verbandsliga (452) plays
// relegation matches against the Oberliga (451), whose completed seasons end with a decider of
// its own. Beside the generated files, the Verbandsliga's newest season has a European
// participation of an Oberliga club and one of its own, the relegation file a coach record of
// both leagues' coaches, and the Oberliga a picture of one of its players kept by the user.
class Erweiterungswechsel : public ::testing::Test {
protected:
    // The order matters: the leagues are generated first, then the additional references are
    // written, and the snapshot is taken last, so that it contains them.
    void SetUp() override {
        // The fixed seeds are meant to give the same leagues in each run, so that a failure can be
        // repeated.
        ober = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 41, .ligaName = "Oberliga",
                                              .ligaExt = "451", .entscheidungsspiel = true});
        verbands = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 42, .ligaName = "Verbandsliga",
                                                  .ligaExt = "452", .relegationGegen = "451"});
        // With a shared directory, a file of the other league could be changed without being
        // reached across directories, which is what these tests are about.
        ASSERT_NE(ober.datenPfad, verbands.datenPfad);
        saison = verbands.saisons.back();
        ASSERT_FALSE(verbands.saisonInhalte.back().relegation.empty());

        // Two participations of 10 bytes, one naming 451 and one 452. The second one must come out
        // of the change unaltered.
        schreibeDateiBytes(datei(verbands, 'U'),
                           ByteBuilder(10).u16(0, 3).pstr(2, 3, "451").u8(6, 1).u8(7, 2).bytes() +
                               ByteBuilder(10).u16(0, 5).pstr(2, 3, "452").u8(6, 1).u8(7, 1).bytes());
        // A coach record at the end of the relegation file, chained to its first match.
        const QString r = datei(verbands, 'R');
        QByteArray relegation = leseDateiBytes(r);
        // The number of the record about to be appended, as records count from 0: a file of 162
        // bytes holds the records 0 to 2, so the new one is 3.
        const auto nummer = static_cast<std::uint16_t>(relegation.size() / 54);
        relegation += ByteBuilder(54)
                          .ch(0, 'I')
                          .u16(2, 7)
                          .u16(4, 8)
                          .u16(6, 3)
                          .u16(8, 3)
                          .pstr(10, 3, "452")
                          .pstr(14, 3, "451")
                          .bytes();
        // Starts behind the first record. The first P record found gets the number in its bytes 52
        // and 53, low byte first: 3 is stored as 03 00, and 258 would be 02 01.
        for (qsizetype s = 54; s < relegation.size(); s += 54) {
            if (relegation.at(s) != 'P') continue;
            relegation[s + 52] = static_cast<char>(nummer & 0xFF);
            relegation[s + 53] = static_cast<char>(nummer >> 8);
            break;
        }
        schreibeDateiBytes(r, relegation);
        // Affected twice: its name ends in the old extension, so it is renamed, and the record
        // inside names the extension, so it is rewritten.
        schreibeDateiBytes(ober.datenPfad + QStringLiteral("ZusatzInfo.451"),
                           ByteBuilder(50).ch(0, 'S').u16(2, 4).pstr(4, 3, "451").pstr(8, 20, "KEEPER").bytes());
        vorher = DateienUnter(tmp.path());
        ASSERT_TRUE(LadeLigaDat());
    }

    // A file of the league's newest season.
    static QString datei(const TestLiga::Daten& liga, char art) {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(liga.saisons.back(), art, liga.ligaExt));
    }

    // Looked up by name, because the extension is what changes. Counts from 1 like the list, with
    // 0 for a league that is not there.
    int oberIndex() const {
        for (std::size_t i = 1; i <= LigenInListe(); ++i)
            if (LigaListe[i].LigaName.str() == ober.ligaName) return static_cast<int>(i);
        return 0;
    }

    // The one change these tests are about, the Oberliga from 451 to 453. Its input is built from
    // the loaded index, so LadeLigaDat must have run after files were put back.
    bool aendere(QString& fokus) {
        LigaAendernEingabe e = aenderungVon(oberIndex());
        e.erweiterungSichtbar = true;
        e.ext = QStringLiteral("453");
        e.verknuepfung = 0;
        return SpeichereLigaAenderung(e, fokus, [](bool) {});
    }

    // The files after the change: the Oberliga's under the new extension, and in every file each
    // stored "451" is "453".
    std::map<QString, QByteArray> erwartet() const {
        // Derived from the snapshot instead of from what the save reports, so a file that was
        // forgotten shows as a difference. Extensions that are not 451 do not match and stay.
        std::map<QString, QByteArray> nachher;
        for (const auto& [pfad, bytes] : vorher) {
            QString neuerPfad = pfad;
            if (pfad.endsWith(QStringLiteral(".451"))) neuerPfad.replace(pfad.size() - 3, 3, QStringLiteral("453"));
            nachher[neuerPfad] = QByteArray(bytes).replace(Alt, Neu);
        }
        // The index is taken from LigaDatInhalt() and not from the replacement above, so this
        // function has to be called after the change and not before.
        nachher[tmp.path() + QStringLiteral("/LIGA.DAT")] = LigaDatInhalt();
        return nachher;
    }

    // Removes the directory with its files when the test object is destroyed.
    QTemporaryDir tmp;
    TestLiga::Daten ober;
    TestLiga::Daten verbands;
    std::string saison;
    std::map<QString, QByteArray> vorher;
};

TEST_F(Erweiterungswechsel, EveryFileNamingTheOldExtensionNamesTheNewOne) {
    MeldungsRecorder meldungen;
    QString fokus;
    ASSERT_TRUE(aendere(fokus)) << meldungen.letzterText().toStdString();
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Die Änderung wurde durchgeführt.")});
    const std::map<QString, QByteArray> nachher = DateienUnter(tmp.path());
    // Compares names and contents at once, so a file too many or too few fails as well.
    EXPECT_TRUE(nachher == erwartet());
    // What changed: both leagues' season records and relegation files, the Oberliga's detail
    // files, the participation and the picture reference.
    std::set<QString> geaendert;
    // The comparison above would also hold if the test data contained no references. So the files
    // whose bytes differ from before are collected here, with the new name translated back to the
    // old one to find the earlier content.
    for (const auto& [pfad, bytes] : nachher) {
        QString alterPfad = pfad;
        if (pfad.endsWith(QStringLiteral(".453"))) alterPfad.replace(pfad.size() - 3, 3, QStringLiteral("451"));
        if (vorher.count(alterPfad) && vorher.at(alterPfad) != bytes) geaendert.insert(QFileInfo(pfad).fileName());
    }
    // Season records and detail files of the Oberliga are looked for under the new extension,
    // since they were renamed as well as rewritten.
    for (const std::string& s : ober.saisons) {
        for (const char art : {'C', 'D'})
            EXPECT_TRUE(geaendert.count(QString::fromStdString(Saisondateiname(s, art, "453")))) << s << art;
    }
    // The Verbandsliga keeps 452 in its file names; just the content of its files refers to the
    // other league.
    for (const std::string& s : verbands.saisons)
        EXPECT_TRUE(geaendert.count(QString::fromStdString(Saisondateiname(s, 'C', "452")))) << s;
    EXPECT_TRUE(geaendert.count(QString::fromStdString(Saisondateiname(saison, 'R', "452"))));
    EXPECT_TRUE(geaendert.count(QString::fromStdString(Saisondateiname(saison, 'U', "452"))));
    EXPECT_TRUE(geaendert.count(QStringLiteral("ZusatzInfo.453")));

    // The relegation pairings find their league again: the Verbandsliga's against the Oberliga,
    // and the Oberliga's decider.
    for (const TestLiga::Daten* liga : {&verbands, &ober}) {
        SCOPED_TRACE(liga->ligaName);
        // Goes through the normal opening of a season, so the rewritten files have to be readable
        // and not merely equal in bytes.
        ASSERT_TRUE(OeffneSaison(liga->ligaName, saison));
        std::vector<TRelegationInfo> paarungen = RelegationsPaarungen();
        ASSERT_FALSE(paarungen.empty());
        // Has to run before geprueft() is asked, as it carries out the check of the pairings.
        PruefePaarungen(paarungen);
        for (const TRelegationInfo& p : paarungen) {
            // In both leagues this entry names the Oberliga: for the Verbandsliga it is the
            // opponent's league, for the decider it is the league itself.
            EXPECT_EQ(p.LigaExtensionen[2], "453") << p.EigenerPlatz;
            EXPECT_EQ(LigaNameVonExt(p.LigaExtensionen[2]), ober.ligaName);
            EXPECT_TRUE(p.geprueft()) << Paarungsfehler(p).toStdString();
        }
    }
}

// A write failing at any step leaves every file as it was (renamed back, rewritten back) and
// the league index in memory too, and says the change was not made.
TEST_F(Erweiterungswechsel, AFailedWriteAtAnyStepLeavesEverythingAsItWas) {
    // A copy of the list, because the save works on LigaListe itself and has to restore it after a
    // failure.
    const std::vector<TLiga> ligenVorher = LigaListe;
    bool gespeichert = false;
    QString text;
    int notizBlieb = 0;
    const int schritte = JederSchrittScheitert(
        [&] {
            // Before each run the files are put back and the index is loaded again, so that no run
            // builds on the result of the last one.
            StelleDateienWiederHer(tmp.path(), vorher);
            ASSERT_TRUE(LadeLigaDat());
        },
        [&] {
            MeldungsRecorder meldungen;
            QString fokus;
            gespeichert = aendere(fokus);
            text = meldungen.letzterText();
        },
        [&](const Schreiblauf& lauf) {
            // The run without a failure. It shows that the change works here at all, without which
            // the failures would prove little.
            if (lauf.schritt == 0) {
                EXPECT_TRUE(gespeichert);
                EXPECT_TRUE(DateienUnter(tmp.path()) == erwartet());
                return;
            }
            // A step failed and the change was made nevertheless. Removing the note is the one
            // step where this is allowed.
            if (gespeichert) {
                // The note of the change could not be removed: the next opening of the index does.
                notizBlieb = lauf.schritt;
                EXPECT_TRUE(QFile::exists(tmp.path() + u'/' + ErweiterungswechselNotiz));
                const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
                EXPECT_TRUE(vollendung.fertig);
                EXPECT_EQ(vollendung.text, QString());
                // Finishing may not alter anything but the note: the files were complete already.
                EXPECT_TRUE(DateienUnter(tmp.path()) == erwartet());
                return;
            }
            EXPECT_TRUE(text.contains(QStringLiteral("nicht durchgeführt"))) << text.toStdString();
            EXPECT_TRUE(DateienUnter(tmp.path()) == vorher) << text.toStdString();
            EXPECT_EQ(LigaListe.size(), ligenVorher.size());
            // Compares the records byte by byte, so a changed link or extension shows even if the
            // number of leagues is right.
            EXPECT_EQ(std::memcmp(LigaListe.data(), ligenVorher.data(), ligenVorher.size() * sizeof(TLiga)), 0);
        },
        1000);
    // Guards against a run in which hardly a write was counted, which would let the test pass
    // without having tried much.
    EXPECT_GT(schritte, 20);
    EXPECT_EQ(notizBlieb, schritte) << "only the last step, the note's removal, may fail with the change made";
}

// A change ended after any of its steps (the program killed there, or a disk that keeps failing so
// that nothing is put back) is found when the index is opened next and finished, with a word to
// the user: every file is then as the change leaves it (as before it, when it ended before its
// note was written), and the Oberliga's season opens with its files under the new extension.
TEST_F(Erweiterungswechsel, AChangeEndedAfterAnyStepIsFinishedWhenTheIndexIsOpenedNext) {
    bool gespeichert = false;
    QString text;
    int unveraendert = 0;
    int vollendet = 0;
    // Works like the run with single failures, but nothing after the chosen step gets through, so
    // the save cannot undo what it began.
    const int schritte = NachJedemSchrittBeendet(
        [&] {
            StelleDateienWiederHer(tmp.path(), vorher);
            ASSERT_TRUE(LadeLigaDat());
        },
        [&] {
            MeldungsRecorder meldungen;
            QString fokus;
            gespeichert = aendere(fokus);
            text = meldungen.letzterText();
        },
        [&](int, const Schreiblauf& lauf) {
            // The save may report success just when no step was cut off or when the success
            // message was shown, so the result and the text have to agree.
            EXPECT_EQ(gespeichert, lauf.schritt == 0 || text == QStringLiteral("Die Änderung wurde durchgeführt."))
                << text.toStdString();
            // The program starts again.
            ClearLigaControl();
            // Comes before the index is loaded, because finishing the change may write the index;
            // the list must be read from the finished one.
            const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
            ASSERT_TRUE(LadeLigaDat());
            EXPECT_TRUE(vollendung.fertig) << vollendung.text.toStdString();
            EXPECT_FALSE(QFile::exists(tmp.path() + u'/' + ErweiterungswechselNotiz));
            // Ended before the note was complete: nothing had been changed yet, so there is
            // nothing to finish and nothing to tell.
            if (DateienUnter(tmp.path()) == vorher) {
                ++unveraendert;
                EXPECT_FALSE(gespeichert);
                EXPECT_EQ(vollendung.text, QString());
                return;
            }
            EXPECT_TRUE(DateienUnter(tmp.path()) == erwartet()) << vollendung.text.toStdString();
            // The save had reported a failure, but the change was finished afterwards. The user
            // has to be told, since the last message said the change was not made.
            if (!gespeichert) {
                ++vollendet;
                EXPECT_EQ(vollendung.text,
                          QStringLiteral("Die Änderung der Datei Erweiterung der Oberliga von 451 auf 453 war nicht "
                                         "abgeschlossen, als Fedrano beendet wurde.\rSie wurde jetzt zu Ende geführt."));
                EXPECT_TRUE(text.contains(QStringLiteral("nicht durchgeführt"))) << text.toStdString();
            }
            ASSERT_TRUE(OeffneSaison(ober.ligaName, saison));
            EXPECT_EQ(LigaControl.LigaExt.str(), "453");
            EXPECT_GT(SaisonDaten.AnzahlSpieltage, 0);
            EXPECT_NE(Spieltage[1].Paarungen[1].Spielnummer, 0) << "the matchdays were read";
            // Closed again, so that the next run does not start with an open season whose files
            // are being replaced.
            SchliesseSaison();
        },
        1000);
    EXPECT_GT(schritte, 20);
    EXPECT_EQ(unveraendert, 3) << "the note is written in three steps";
    // Most of the work lies behind the note, so many runs must have needed finishing; a small
    // number would mean that the changes were undone or not reached.
    EXPECT_GT(vollendet, 20);
}

// A note of a change left half done whose index was written again since (the change failed on a
// failing disk and the program went on): when files of the new extension are left, the user is
// told to make the change again, which brings all the league's files under it; when none are
// left, the note goes without a word. A damaged note goes with a word.
TEST_F(Erweiterungswechsel, ANoteWhoseIndexWasWrittenAgainSinceTellsHowToFinishTheChange) {
    const QString notiz = tmp.path() + u'/' + ErweiterungswechselNotiz;
    // Finds the Verbandsliga by name in the loaded list, with 0 when it is missing.
    const auto verbandsIndex = [this] {
        for (std::size_t i = 1; i <= LigenInListe(); ++i)
            if (LigaListe[i].LigaName.str() == verbands.ligaName) return i;
        return std::size_t{0};
    };
    // After 3 steps just the note is complete and no file has been renamed. After 5 steps there
    // are files under the new extension already, which decides what the user is told later.
    for (const int schritte : {3, 5}) {
        SCOPED_TRACE(schritte);
        StelleDateienWiederHer(tmp.path(), vorher);
        ASSERT_TRUE(LadeLigaDat());
        {
            MeldungsRecorder meldungen;
            // The first steps succeed and from the next one on each write fails: with 3 that is
            // the fourth, with 5 the sixth. Renaming back fails too, which leaves the change half
            // done. The failure ends with this block, so the writes below work again.
            Schreibstoerung ende(schritte + 1, EIO, Schreibstoerung::Dauer::Fortan);
            QString fokus;
            EXPECT_FALSE(aendere(fokus));
            // With files renamed and not renamed back, the user is told the change will be finished.
            EXPECT_EQ(meldungen.letzterText().contains(QStringLiteral("beim nächsten Start")), schritte == 5)
                << meldungen.letzterText().toStdString();
        }
        ASSERT_TRUE(QFile::exists(notiz));
        // The program went on and wrote the index.
        LigaListe[verbandsIndex()].LigaName.set("Landesliga");
        ASSERT_TRUE(SpeichereLigaDat());

        const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
        // No file has the new extension, so the note has no purpose any more. It is removed
        // silently and counts as finished.
        if (schritte == 3) {
            EXPECT_TRUE(vollendung.fertig);
            EXPECT_EQ(vollendung.text, QString());
            EXPECT_FALSE(QFile::exists(notiz));
            continue;
        }
        // Files are spread over both extensions and the note does not fit the index, so the
        // program leaves the decision to the user and says which change to repeat.
        EXPECT_FALSE(vollendung.fertig);
        EXPECT_TRUE(vollendung.text.contains(QStringLiteral("Datei Erweiterung der Liga erneut von 451 auf 453")))
            << vollendung.text.toStdString();
        // Both the old and the new extension count as being in change, as files may exist under
        // either. An extension that is not part of the change is not affected.
        EXPECT_TRUE(ErweiterungswechselOffen(QStringLiteral("451")));
        EXPECT_TRUE(ErweiterungswechselOffen(QStringLiteral("453")));
        EXPECT_FALSE(ErweiterungswechselOffen(QStringLiteral("452")));
        // Made again, the change brings every file of the Oberliga under the new extension.
        ASSERT_TRUE(LadeLigaDat());
        MeldungsRecorder meldungen;
        QString fokus;
        // The repeated change has to cope with files that already have the new extension and must
        // not take them for a conflict.
        ASSERT_TRUE(aendere(fokus)) << meldungen.letzterText().toStdString();
        EXPECT_TRUE(DateienMitErweiterung(ober.datenPfad, QStringLiteral("451")).isEmpty());
        EXPECT_FALSE(QFile::exists(notiz));
        // With the note gone there is nothing to finish, so a further start says nothing.
        EXPECT_EQ(VollendeErweiterungswechsel().text, QString());
    }

    // Content that cannot be read as a note. It is removed so that it does not come up at each
    // start, but with a message, since a change may have been lost with it.
    schreibeDateiBytes(notiz, QByteArray("kein Wechsel"));
    const Erweiterungsvollendung beschaedigt = VollendeErweiterungswechsel();
    EXPECT_TRUE(beschaedigt.text.contains(QStringLiteral("ist beschädigt und wurde entfernt")))
        << beschaedigt.text.toStdString();
    EXPECT_FALSE(QFile::exists(notiz));
}

}  // namespace

/*
 * Checks how the data of a club travel from its record into form fields, through the check of the
 * input and back into the club list, and then how the windows use this. The first tests need no
 * files: they work on a list of three clubs made by hand. The later ones open a generated league,
 * drive the windows through their widgets and partly read the club file again. These depend on the
 * global Mannschaften and LigaControl, which opening the season fills.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Befehlsfenster.h"
#include "clubs/MaNameAenderungForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "clubs/Vereinsdaten.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle);

namespace {

using Feld = VereinsdatenFeld;

// The record is zeroed before the given fields are set, so the others hold no chance values.
TMannschaft verein(std::uint16_t nr, const char* name, const char* wappen, const char* altesWappen,
                   const char* abSaison) {
    TMannschaft m;
    nullen(m);
    m.VereinsNummer = nr;
    m.Name = name;
    m.Wappen = wappen;
    m.AltesWappen = altesWappen;
    m.WappenAbSaison = abSaison;
    return m;
}

// The three clubs stand for the three states of the crest: "NONE" as the old crest, a real change
// with its season, and an old crest left empty. Records start at 1, and here the index equals the
// club number.
TMannschaftsListe liste() {
    TMannschaftsListe l;
    ClearMannschaftsListe(l);
    l[1] = verein(1, "Alpha", "NONE", "NONE", "");
    l[2] = verein(2, "Beta", "NEU", "ALT", "2001/02");
    l[3] = verein(3, "Gamma", "GAMMA", "", "");
    return l;
}

// In the record Wappen is the current crest and AltesWappen the one before. With two crests the
// first form field shows the old one: Beta with Wappen "NEU" and AltesWappen "ALT" gives wappen
// "ALT" and neuesWappen "NEU".
TEST(Vereinsdaten, FieldsShowTheCrestBeforeAndAfterAChange) {
    struct Fall {
        int satz;
        const char* wappen;
        const char* neues;
        const char* ab;
    };
    const Fall faelle[] = {
        {1, "", "", ""},                 // "NONE": one crest, shown empty
        {2, "ALT", "NEU", "2001/02"},    // two crests
        {3, "", "GAMMA", ""},            // an empty previous crest counts as a second crest
    };
    const TMannschaftsListe l = liste();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz);
        const VereinsdatenFelder felder = FelderAusVerein(l[f.satz]);
        EXPECT_EQ(felder.wappen, QString::fromUtf8(f.wappen));
        EXPECT_EQ(felder.neuesWappen, QString::fromUtf8(f.neues));
        EXPECT_EQ(felder.wappenAbSaison, QString::fromUtf8(f.ab));
    }
}

// The first fault found decides both the text and the field the user is sent to. A name is
// compared without regard to case: "beta" collides with club 2, while "ALPHA" passes for Alpha
// because it is the club's own name. New crest and season need each other: a season alone leads to
// Edit3, a crest alone to Edit4.
TEST(Vereinsdaten, ChecksInOrderWithTextAndField) {
    struct Fall {
        VereinsdatenFelder f;
        const char* text;
        Feld feld;
    };
    const QString bmp = QStringLiteral("Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.");
    // The five values are old name, new name, crest, new crest and the season from which the new
    // crest counts. Both "a.bmp" and "N.BMP" are refused, so the extension is found in either
    // case.
    const Fall faelle[] = {
        {{"", "X", "", "", ""}, "Bitte wählen Sie den alten Mannschaftsnamen aus.", Feld::ComboBox1},
        {{"Alpha", "", "", "", ""}, "Bitte den neuen Mannschaftsnamen eingeben.", Feld::Edit1},
        {{"Alpha", "beta", "", "", ""}, "Der Name beta gehört schon zu einer anderen Mannschaft.", Feld::Edit1},
        {{"Alpha", "Alpha", "a.bmp", "", ""}, "Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.", Feld::Edit2},
        {{"Alpha", "Alpha", "..", "", ""}, "Der Name des Vereinswappens darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.", Feld::Edit2},
        {{"Alpha", "ALPHA", "a", "", ""}, "", Feld::ComboBox1},
        {{"Alpha", "Alpha", "", "", "2001/02"}, "Bitte ein neues Vereinswappen eingeben.", Feld::Edit3},
        {{"Alpha", "Alpha", "", "N.BMP", "2001/02"}, "Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.", Feld::Edit3},
        {{"Alpha", "Alpha", "", "N", ""}, "Bitte geben Sie einen Saison ein.", Feld::Edit4},
        {{"Alpha", "Alpha", "", "N", "01/02"}, "Fehlerhafte Saison eingabe.", Feld::Edit4},
        {{"Alpha", "Alpha", "", "N", "2001"}, "", Feld::ComboBox1},
    };
    const TMannschaftsListe l = liste();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const VereinsdatenPruefung p = PruefeVereinsdaten(f.f, l);
        EXPECT_EQ(p.ok, QString::fromUtf8(f.text).isEmpty());
        // An empty text stands for accepted input. The field named in such a row is a filler and
        // is not compared.
        if (!p.ok) {
            EXPECT_EQ(p.text, QString::fromUtf8(f.text));
            EXPECT_EQ(p.feld, f.feld);
        }
    }
}

// Saving reverses the display: with a new crest, it becomes Wappen and the first field moves to
// AltesWappen. Without one, the first field is the current crest and AltesWappen becomes "NONE".
TEST(Vereinsdaten, SavingStoresNameAndCrests) {
    struct Fall {
        VereinsdatenFelder f;
        const char* wappen;
        const char* altes;
        const char* ab;
    };
    // Crests are stored in capitals and an empty one as "NONE": "alpha" becomes "ALPHA". Beta with
    // its new crest removed falls back to "ALT" and loses the season too.
    const Fall faelle[] = {
        {{"Alpha", "Alpha", "", "", ""}, "NONE", "NONE", ""},
        {{"Alpha", "Alpha", "alpha", "", ""}, "ALPHA", "NONE", ""},
        {{"Beta", "Beta", "ALT", "NEU", "2001/02"}, "NEU", "ALT", "2001/02"},
        {{"Beta", "Beta", "ALT", "", ""}, "ALT", "NONE", ""},
        {{"Alpha", "Alpha", "", "neu", "2003"}, "NEU", "NONE", "2003"},
    };
    for (const Fall& f : faelle) {
        // A fresh list for each row, since saving changes it.
        TMannschaftsListe l = liste();
        ASSERT_TRUE(UebernehmeVereinsdaten(f.f, l));
        // Knows just Alpha and Beta; a row for another club needs its index added here.
        const TMannschaft& m = l[f.f.alterName == QStringLiteral("Alpha") ? 1 : 2];
        EXPECT_EQ(m.Wappen.str(), f.wappen);
        EXPECT_EQ(m.AltesWappen.str(), f.altes);
        EXPECT_EQ(m.WappenAbSaison.str(), f.ab);
    }
    TMannschaftsListe l = liste();
    // An old name that no club carries is reported by false.
    EXPECT_FALSE(UebernehmeVereinsdaten({"Unbekannt", "X", "", "", ""}, l));
}

class VereinsdatenForm : public ::testing::Test {
protected:
    void SetUp() override {
        // Four clubs, to match the four names the sorting test hands out.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 9});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        RegistriereBefehlsfenster(befehle);
    }
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    BefehlsRegister befehle;
};

TEST_F(VereinsdatenForm, TheMenuWindowSavesAndStaysOpenForTheNextClub) {
    MeldungsRecorder meldungen;
    ModalHelfer<TMannschaftdatenAendern> helfer([&](TMannschaftdatenAendern* w) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        box->setCurrentIndex(box->findText(liga.vereinsNamen[0]));
        // Stands for the user's choice, which setCurrentIndex alone does not signal; the window
        // answers by loading the club into the fields.
        emit box->activated(box->currentIndex());
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        EXPECT_EQ(name->text(), liga.vereinsNamen[0]);
        // The blanks around the name must be gone after saving, and "umb" must arrive in capitals.
        name->setText(QStringLiteral(" Umbenannt 1900 "));
        w->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("umb"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("SpeichernButton")), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        // Saved and ready for the next club: nothing chosen, fields empty, and the list carries
        // the new name in place of the old one.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_NE(box->findText(QStringLiteral("Umbenannt 1900")), -1);
        EXPECT_EQ(box->findText(liga.vereinsNamen[0]), -1);
        EXPECT_TRUE(name->text().isEmpty());
        // Saving leaves this window open, so without reject the call of oeffne would not return.
        w->reject();
    });
    befehle.oeffne(Befehl::VereinsdatenAendern, nullptr);
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Die geänderten Daten wurden gespeichert.")});
    TMannschaftsListe gelesen;
    ClearMannschaftsListe(gelesen);
    LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), gelesen);
    // The index comes from the list in memory and the record from the file just read, so both must
    // hold the club at the same place.
    const TMannschaft& m = gelesen[VereinsIndex(liga.vereine[0])];
    EXPECT_EQ(m.Name.str(), "Umbenannt 1900");
    EXPECT_EQ(m.Wappen.str(), "UMB");
    EXPECT_EQ(m.AltesWappen.str(), "NONE");
}

TEST_F(VereinsdatenForm, APresetClubIsFixedAndTheWindowClosesAfterSaving) {
    MeldungsRecorder meldungen;
    TMannschaftdatenAendern w;
    // The preset has to be in place before exec shows the window.
    w.VorgabeVerein = liga.vereinsNamen[1];
    ModalHelfer<TMannschaftdatenAendern> helfer([&](TMannschaftdatenAendern* f) {
        auto* box = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), liga.vereinsNamen[1]);
        QTest::keyClick(f->findChild<QLineEdit*>(QStringLiteral("Edit1")), Qt::Key_Down);
        // A widget has the focus only in an active window. Where the platform does not activate
        // it, the focus cannot be judged and the check passes.
        EXPECT_TRUE(f->findChild<QLineEdit*>(QStringLiteral("Edit2"))->hasFocus() || !f->isActiveWindow());
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("SpeichernButton")), Qt::LeftButton);
    });
    // The helper does not close the window here; saving has to do it, with Accepted as the result.
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_EQ(meldungen.anzahl(), 1u);
}

// The sorted club lists of the club windows order names as a reader does: without regard to
// case, umlauts as their base letters.
TEST_F(VereinsdatenForm, TheClubListsSortUmlautsAsTheirBaseLetters) {
    // Order by character codes would give Aachen, Zell FC, pfalz 04, Ölberg SV, so this sequence
    // tells the two ways of sorting apart.
    const QStringList erwartet{QStringLiteral("Aachen"), QStringLiteral("Ölberg SV"), QStringLiteral("pfalz 04"),
                               QStringLiteral("Zell FC")};
    for (std::size_t i = 0; i < 4; ++i) {
        // Handed out backwards: the first club gets "Zell FC" and the fourth "Aachen". A window
        // that merely kept the order of the clubs would fail.
        Mannschaften[VereinsIndex(liga.vereine[i])].Name.setQ(erwartet[static_cast<qsizetype>(3 - i)]);
    }
    ASSERT_TRUE(SpeichereMannschaften());
    // Functions instead of finished windows, so that one window at a time exists. None is shown,
    // so the constructor has to fill the list.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> fenster{
        {"Vereinsdaten", [] { return std::make_unique<TMannschaftdatenAendern>(); }},
        {"Namensänderung", [] { return std::make_unique<TMaNameAenderung>(); }},
        {"Löschen", [] { return std::make_unique<TMannschaftLigaLoeschen>(); }},
        {"Zurückziehen", [] { return std::make_unique<TSaisonMannschaftZurueckziehen>(); }},
        {"Ergebnis Chronik", [] { return std::make_unique<TMannschaftErgebnisChronik>(); }},
        {"Saison Überblick", [] { return std::make_unique<TMannschaftSaisonUeberblick>(); }},
    };
    for (const auto& [name, erzeuge] : fenster) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> w = erzeuge();
        const auto* liste = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_NE(liste, nullptr);
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i) namen << liste->itemText(i);
        // Comparing the whole list also rules out empty or double entries.
        EXPECT_EQ(namen, erwartet);
    }
}

}  // namespace

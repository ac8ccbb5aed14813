// The bonus-points list and editor and the team status dialog on a generated open season:
// records added, changed and deleted with the B file checked byte by byte, and the status
// letters written by "&OK" while withdrawn slots keep theirs.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

#include "core/TBonuspunkteClass.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/SaisonBonuspunkteAddForm.h"
#include "seasonextras/SaisonBonuspunkteForm.h"
#include "seasonextras/SaisonMannschaftStatusForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/SaisonTestliga.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/Wappenwechsel.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

class BonusStatusFormTest : public SaisonTestliga {
protected:
    // Sends one key event per character, so the field's key handling takes part as it does for a
    // user; setText would bypass it. The old text is cleared first, since keyClicks would type
    // into what is already there.
    static void tippe(const QWidget& w, const char* feld, const QString& text) {
        auto* edit = finde<QLineEdit>(w, feld);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Lays out one record: matchday in byte 0, match, home and guest numbers as 16-bit values from
    // bytes 2, 4 and 6, and the two scores in bytes 8 and 9. The scores are signed and cast to
    // their byte, so -3 is expected as 0xFD.
    static QByteArray bonus(std::uint8_t spieltag, const TSpielpaarung& s, std::int8_t a, std::int8_t b) {
        return ByteBuilder(10)
            .u8(0, spieltag)
            .u16(2, s.Spielnummer)
            .u16(4, s.HeimVerein)
            .u16(6, s.GastVerein)
            .u8(8, static_cast<std::uint8_t>(a))
            .u8(9, static_cast<std::uint8_t>(b))
            .bytes();
    }
};

TEST_F(BonusStatusFormTest, BonusPointsAreAddedChangedAndDeletedThroughTheList) {
    // Pairings count from 1 and combo box entries from 0: Paarungen[2] is the entry chosen below
    // with setCurrentIndex(1), and Paarungen[1] the one with index 0.
    const TSpielpaarung s4 = Spieltage[4].Paarungen[2];
    const TSpielpaarung s2 = Spieltage[2].Paarungen[1];
    MeldungsRecorder meldungen({Antwort::Ja});
    TSaisonBonuspunkte liste;
    liste.show();
    QApplication::processEvents();
    auto* grid = finde<TMyStringGrid>(liste, "MyStringGrid1");
    EXPECT_TRUE(grid->isVisible()) << "an empty list shows its header";
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_FALSE(finde<QPushButton>(liste, "AendernButton")->isEnabled());

    // Has to exist before the click on the button: the editor opens inside that click, and this
    // lambda works in it before the click returns. treffer() then proves that the editor really
    // came up.
    ModalHelfer<TSaisonBonuspunkteAdd> hinzufuegen([&](TSaisonBonuspunkteAdd* e) {
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Saison Bonuspunkte hinzufügen"));
        tippe(*e, "Edit1", "4");
        auto* paarung = finde<QComboBox>(*e, "ComboBox1");
        EXPECT_TRUE(paarung->isEnabled());
        EXPECT_FALSE(finde<QPushButton>(*e, "SpeichernButton")->isEnabled());
        paarung->setCurrentIndex(1);
        EXPECT_EQ(finde<QLabel>(*e, "LabelMannschaft1")->text(), VereinsName(s4.HeimVerein));
        // Edit3 is still empty at the first save, so that save is refused. The x typed here must
        // not reach the record, which is expected with -3.
        tippe(*e, "Edit2", "-3x");
        klicke(*e, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie ein Punktzahl ein."));
        EXPECT_EQ(e->focusWidget(), finde<QLineEdit>(*e, "Edit2"));
        tippe(*e, "Edit3", "0");
        klicke(*e, "SpeichernButton");
        EXPECT_TRUE(e->isVisible()) << "add mode stays open";
        EXPECT_TRUE(finde<QLineEdit>(*e, "Edit1")->text().isEmpty());
        tippe(*e, "Edit1", "2");
        finde<QComboBox>(*e, "ComboBox1")->setCurrentIndex(0);
        tippe(*e, "Edit2", "12");
        tippe(*e, "Edit3", "5-");
        klicke(*e, "SpeichernButton");
        // Saving leaves the editor open in add mode, so it has to be closed here for the click
        // that opened it to return.
        e->reject();
    });
    klicke(liste, "HinzufuegenButton");
    ASSERT_EQ(hinzufuegen.treffer(), 1);
    // Records lie in the file by match number, not in the order they were entered, in which
    // matchday 4 came first. The generated schedule decides which match has the lower number, so
    // both orders are allowed for.
    EXPECT_EQ(saisonDatei('B').toHex(), (s2.Spielnummer < s4.Spielnummer ? bonus(2, s2, 12, 5) + bonus(4, s4, -3, 0)
                                                                         : bonus(4, s4, -3, 0) + bonus(2, s2, 12, 5))
                                            .toHex());
    QApplication::processEvents();
    ASSERT_EQ(grid->RowCount(), 3);
    // The header is row 0, so the two records are in rows 1 and 2, and the one that is not in
    // zeile4 is in row 3 - zeile4.
    const int zeile4 = s2.Spielnummer < s4.Spielnummer ? 2 : 1;
    EXPECT_EQ(grid->Cells(0, zeile4), QStringLiteral("   4."));
    EXPECT_EQ(grid->Cells(2, zeile4), QStringLiteral("    -3"));
    EXPECT_EQ(grid->Cells(4, zeile4), QStringLiteral("     0"));
    EXPECT_EQ(grid->Cells(2, 3 - zeile4), QStringLiteral("    12"));

    klicke(liste, "AendernButton");  // no row selected: nothing happens
    grid->SetRow(zeile4);
    ModalHelfer<TSaisonBonuspunkteAdd> aendern([&](TSaisonBonuspunkteAdd* e) {
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Saison Bonuspunkte ändern"));
        EXPECT_EQ(finde<QComboBox>(*e, "ComboBox1")->currentIndex(), 1);
        EXPECT_EQ(finde<QLineEdit>(*e, "Edit2")->text(), QStringLiteral("-3"));
        tippe(*e, "Edit3", "2");
        klicke(*e, "SpeichernButton");
    });
    klicke(liste, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    const QByteArray geaendert = saisonDatei('B');
    // Grid row r shows the record at byte (r - 1) * 10. With zeile4 = 2 the changed record starts
    // at byte 10 and the untouched one at (2 - 2) * 10 = 0; with zeile4 = 1 it is the other way
    // round.
    EXPECT_EQ(geaendert.mid((zeile4 - 1) * 10, 10).toHex(), bonus(4, s4, -3, 2).toHex());
    EXPECT_EQ(geaendert.mid((2 - zeile4) * 10, 10).toHex(), bonus(2, s2, 12, 5).toHex());

    QApplication::processEvents();
    grid->SetRow(zeile4);
    klicke(liste, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), "Sollen die Bonuspunkte für den ausgewählten Rekord \r" + VereinsName(s4.HeimVerein) +
                                           " - " + VereinsName(s4.GastVerein) + "\rwirklich gelöscht werden ?");
    EXPECT_EQ(saisonDatei('B').toHex(), bonus(2, s2, 12, 5).toHex());
    liste.close();
}

TEST_F(BonusStatusFormTest, OkWritesTheStatusLettersAndWithdrawnSlotsKeepTheirs) {
    // Slot 6 lies outside the five counted clubs and carries R, the withdrawn club; slot 2 starts
    // as relegated, which the dialog has to show in ComboBoxAbsteiger1.
    SaisonDaten.AnzahlVereine = 5;
    SaisonDaten.VereinsStatus[6] = 'R';
    SaisonDaten.VereinsStatus[2] = 'A';
    const auto name = [](int slot) { return VereinsName(SaisonDaten.VereinsNummern[slot]); };
    MeldungsRecorder meldungen;
    TSaisonMannschaftStatus w;
    w.show();
    QApplication::processEvents();
    auto* meister = finde<QComboBox>(w, "ComboBoxMeister");
    auto* pokal = finde<QComboBox>(w, "ComboBoxPokalsieger");
    auto* auf = finde<QComboBox>(w, "ComboBoxAufsteiger1");
    auto* ab = finde<QComboBox>(w, "ComboBoxAbsteiger1");
    EXPECT_EQ(meister->count(), 6) << "the entry of no club and the five clubs of the season";
    EXPECT_EQ(meister->itemText(0), QStringLiteral("   "));
    EXPECT_EQ(meister->findText(name(6)), -1) << "the withdrawn club is not offered";
    EXPECT_EQ(ab->currentText(), name(2));

    // Club 1 takes both titles, and club 3 is promoted and relegated at once, which the first OK
    // refuses.
    meister->setCurrentIndex(meister->findText(name(1)));
    pokal->setCurrentIndex(pokal->findText(name(1)));
    auf->setCurrentIndex(auf->findText(name(3)));
    ab->setCurrentIndex(ab->findText(name(3)));
    klicke(w, "OkButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Auf- und Absteiger können nicht identisch sein."));
    EXPECT_TRUE(w.isVisible());

    ab->setCurrentIndex(ab->findText(name(4)));
    klicke(w, "OkButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Mannschaftstatus für die Saison 2001/02 wurde gespeichert."));
    EXPECT_FALSE(w.isVisible());
    // Slots 1 to 7 start at byte 65: Z for club 1 with both titles, blank for club 2, whose A is
    // gone since club 4 is relegated instead, N for the promoted club 3, A for club 4, blank for
    // 5, and R still in slot 6.
    EXPECT_EQ(saisonDatei('C').mid(65, 7), QByteArray("Z NA R "));
}

TEST_F(BonusStatusFormTest, OkIntoAVanishedDirectorySaysSoAndKeepsTheSeason) {
    const TSaisonDaten vorher = SaisonDaten;
    MeldungsRecorder meldungen;
    TSaisonMannschaftStatus w;
    w.show();
    QApplication::processEvents();
    auto* meister = finde<QComboBox>(w, "ComboBoxMeister");
    meister->setCurrentIndex(1);
    // Removed only after the dialog is up and a champion chosen, so that it is the save that meets
    // the missing directory.
    ASSERT_TRUE(QDir(liga.datenPfad).removeRecursively());
    klicke(w, "OkButton");
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Das Verzeichnis ist nicht vorhanden.")))
        << meldungen.letzterText().toStdString();
    EXPECT_TRUE(w.isVisible()) << "the dialog stays open";
    EXPECT_EQ(std::memcmp(&SaisonDaten, &vorher, sizeof vorher), 0) << "the season in memory is as it was";
}

// A club that took a new crest shows the crest of the open season beside each list it is chosen
// in: the new one from the season it was taken with on, the one before it in earlier seasons.
TEST_F(BonusStatusFormTest, AChosenClubShowsItsCrestOfTheOpenSeason) {
    const std::string offen = LigaControl.Saison.str();
    // The first case is the boundary: a crest taken with the open season itself already counts as
    // the new one. The other two lie far before and far after any generated season.
    const struct {
        std::string abSaison;
        wappenwechsel::Wappen wappen;
    } faelle[] = {
        {offen, wappenwechsel::Wappen::Neu},
        {"1900/01", wappenwechsel::Wappen::Neu},
        {"2099/00", wappenwechsel::Wappen::Alt},
    };
    const int slot = 2;
    const std::uint16_t verein = SaisonDaten.VereinsNummern[slot];
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abSaison);
        wappenwechsel::Gib(verein, f.abSaison);
        // The stored N puts the club into the first promotion list when the dialog opens, so the
        // crest is checked once without any choice being made.
        SaisonDaten.VereinsStatus[slot] = 'N';
        TSaisonMannschaftStatus w;
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(wappenwechsel::Welches(finde<QLabel>(w, "WappenImageAufsteiger1")->pixmap()), f.wappen) << "the stored letter";

        auto* meister = finde<QComboBox>(w, "ComboBoxMeister");
        const int index = meister->findText(VereinsName(verein));
        ASSERT_GE(index, 0);
        meister->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test sends it itself.
        emit meister->activated(index);
        EXPECT_EQ(wappenwechsel::Welches(finde<QLabel>(w, "WappenImageMeister")->pixmap()), f.wappen) << "the club chosen";
        EXPECT_EQ(LigaControl.Saison.str(), offen);
    }
}

// The sorted club lists of the season windows order names as a reader does: without regard to
// case, umlauts as their base letters.
TEST_F(BonusStatusFormTest, TheClubListsSortUmlautsAsTheirBaseLetters) {
    // Plain comparison of character codes would put pfalz, Ölberg and Übach behind Zell, so these
    // names tell the two ways of sorting apart.
    const QStringList namen{QStringLiteral("Zell FC"), QStringLiteral("Ölberg SV"), QStringLiteral("pfalz 04"),
                            QStringLiteral("Aachen"), QStringLiteral("Bad Ems"), QStringLiteral("Übach 09")};
    for (int i = 0; i < 6; ++i) Mannschaften[VereinsIndex(verein(i))].Name.setQ(namen[i]);
    const QStringList erwartet{QStringLiteral("Aachen"), QStringLiteral("Bad Ems"), QStringLiteral("Ölberg SV"),
                               QStringLiteral("pfalz 04"), QStringLiteral("Übach 09"), QStringLiteral("Zell FC")};
    // Reads the entries from index ab on. A list that was not found gives no entries, so the
    // comparison fails without a null access.
    const auto eintraege = [](const QComboBox* liste, int ab) {
        QStringList texte;
        for (int i = ab; liste && i < liste->count(); ++i) texte << liste->itemText(i);
        return texte;
    };
    {
        TSaisonMannschaftStatus w;
        // Starts at 1 because entry 0 is the blank one for no club; the other two lists are read
        // from 0.
        EXPECT_EQ(eintraege(finde<QComboBox>(w, "ComboBoxMeister"), 1), erwartet);
    }
    {
        TSaisonVerwarnungenVereinDetail w;
        EXPECT_EQ(eintraege(finde<QComboBox>(w, "ComboBox1"), 0), erwartet);
    }
    {
        TInternationaleWettbewerbeAdd w;
        EXPECT_EQ(eintraege(finde<QComboBox>(w, "ComboBox1"), 0), erwartet);
    }
}

}  // namespace

// The player database windows offscreen with real widgets: the menu commands open them; the
// change window searches, changes and shows the changed line; the deletion window refuses a
// squad player and deletes a player of no squad; the global search finds a player, changes him
// through the change window in one-player mode and shows the changed hit.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpielerTestliga.h"
#include "core/SpielerDatei.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerDatenbankLoeschenForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

// Finds a widget at any depth by its type and object name. A missing one is reported by name, but
// null is still returned, so the caller's next access must not be expected to work.
template <class T>
T* kind(const QWidget& w, const char* name) {
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

class SpielerDatenbankFenster : public SpielerTestliga {
protected:
    // The command register is global to the process. It is copied before the player windows are
    // added, and TearDown puts the copy back, so that later tests do not find these commands
    // registered.
    void SetUp() override {
        SpielerTestliga::SetUp();
        vorher_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereSpielerFenster(Befehlsregister());
    }
    void TearDown() override {
        Befehlsregister() = *vorher_;
        SpielerTestliga::TearDown();
    }
    // Reads the player file on each call, so expectations see what was stored and not what a
    // window shows. The player must exist, because the optional is not checked.
    std::string nachname(std::uint16_t nr) const { return LeseSpieler(nr)->Nachname.str(); }

private:
    std::unique_ptr<BefehlsRegister> vorher_;
};

// Opening a command blocks until its modal window closes. Each helper therefore has to be in place
// beforehand and closes its window with reject() from within.
TEST_F(SpielerDatenbankFenster, MenuCommandsOpenTheirWindows) {
    MeldungsRecorder meldungen;
    int geoeffnet = 0;
    ModalHelfer<TSpielerDatenbankAendern> aendern([&](TSpielerDatenbankAendern* w) {
        ++geoeffnet;
        w->reject();
    });
    ModalHelfer<TSpielerDatenbankLoeschen> loeschen([&](TSpielerDatenbankLoeschen* w) {
        ++geoeffnet;
        w->reject();
    });
    ModalHelfer<TSpielerGlobaleSuche> suche([&](TSpielerGlobaleSuche* w) {
        ++geoeffnet;
        w->reject();
    });
    for (const Befehl b : {Befehl::SpielerdatenAendern, Befehl::SpielerLoeschen, Befehl::SpielerGlobaleSuche}) {
        EXPECT_TRUE(Befehlsregister().hat(b));
        // The result has a value although the window was rejected: it tells that the command was
        // carried out, not how the dialog ended.
        EXPECT_TRUE(Befehlsregister().oeffne(b, nullptr).has_value());
    }
    EXPECT_EQ(geoeffnet, 3);
}

TEST_F(SpielerDatenbankFenster, ChangeSearchesChangesAndReselects) {
    MeldungsRecorder meldungen;
    TSpielerDatenbankAendern w;
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(kind<QLabel>(w, "Label1")->text(), QStringLiteral("In der Spieler Datenbank befinden sich 64 Spieler."));
    auto* edit1 = kind<QLineEdit>(w, "Edit1");
    auto* liste = kind<QListWidget>(w, "ListBox1");
    auto* edit2 = kind<QLineEdit>(w, "Edit2");
    EXPECT_FALSE(edit2->isEnabled());
    const QString name = QString::fromStdString(nachname(1));
    // Typing key by key runs the search after each letter, as a user would cause it; the row is
    // chosen by the search itself.
    QTest::keyClicks(edit1, name);
    ASSERT_GT(liste->count(), 0);
    ASSERT_GE(liste->currentRow(), 0);
    EXPECT_TRUE(liste->currentItem()->text().startsWith(name));
    QTest::mouseClick(kind<QPushButton>(w, "AendernButton"), Qt::LeftButton);
    ASSERT_TRUE(edit2->isEnabled());
    EXPECT_FALSE(edit1->isEnabled());
    // The row is translated to its slot by adding 1. The number has to be noted before the save,
    // because the hit need not be player 1 if several names begin alike, and the name is about to
    // change.
    const std::uint16_t nummer = SaisonSpieler[static_cast<std::size_t>(liste->currentRow()) + 1].SpielerNummer;
    edit2->setText(QStringLiteral("Zylinski"));
    QTest::mouseClick(kind<QPushButton>(w, "SpeichernButton"), Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Änderung der Spielerdaten wurde durchgeführt."));
    EXPECT_EQ(nachname(nummer), "Zylinski");
    // After the save the window is back in search mode: the entry fields are locked, the search is
    // open again and the changed player is the current line under his new name.
    EXPECT_FALSE(edit2->isEnabled());
    EXPECT_TRUE(edit1->isEnabled());
    ASSERT_GE(liste->currentRow(), 0);
    EXPECT_TRUE(liste->currentItem()->text().startsWith(QStringLiteral("Zylinski")));
}

TEST_F(SpielerDatenbankFenster, DeleteRefusesASquadPlayerAndDeletesAPlayerOfNoSquad) {
    QByteArray datei = leseDateiBytes(spielerDatei());
    // The fixture has 64 players, so a record added at the end stands in the place of number 65.
    // He is only added to the player file and so belongs to no squad.
    datei += spielerSatz(65, {.nachname = "Xaver", .vorname = "Franz"});
    schreibeDateiBytes(spielerDatei(), datei);
    const QString name = QString::fromStdString(nachname(1));

    TSpielerDatenbankLoeschen w;
    w.show();
    auto* edit1 = kind<QLineEdit>(w, "Edit1");
    auto* liste = kind<QListWidget>(w, "ListBox1");
    auto* loeschen = kind<QPushButton>(w, "LoeschenButton");
    {
        // Each step has its own recorder, so messages and prepared answers of one step cannot
        // reach into the next.
        MeldungsRecorder meldungen;
        QTest::keyClicks(edit1, name);
        ASSERT_GT(liste->count(), 0);
        QTest::mouseClick(loeschen, Qt::LeftButton);
        // The search has found lines but, unlike the change window's, has chosen none, so the
        // button has nothing to act on.
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurde kein Spieler zum löschen ausgewählt."));
    }
    {
        MeldungsRecorder meldungen({meldung::Antwort::Ja});
        liste->setCurrentRow(0);
        const QString zeile = liste->item(0)->text();
        QTest::mouseClick(loeschen, Qt::LeftButton);
        // The first message is the question, answered with yes; the second is the refusal. The
        // squad is thus checked only after the user has confirmed.
        ASSERT_EQ(meldungen.anzahl(), 2u);
        EXPECT_EQ(meldungen.meldungen()[1].art, meldung::Art::Fehler);
        EXPECT_TRUE(meldungen.meldungen()[1].text.startsWith(QStringLiteral("Der Spieler ") + zeile +
                                                             QStringLiteral(" kann nicht gelöscht werden.")));
        // Row 0 belongs to slot 1. The status A shows that the record was left in use.
        EXPECT_EQ(spielerBytes(SaisonSpieler[1].SpielerNummer).at(0), 'A');
    }
    {
        MeldungsRecorder meldungen({meldung::Antwort::Ja});
        edit1->clear();
        QTest::keyClicks(edit1, QStringLiteral("Xav"));
        ASSERT_EQ(liste->count(), 1);
        liste->setCurrentRow(0);
        QTest::mouseClick(loeschen, Qt::LeftButton);
        // The messages carry the list line without the brackets that the change window's lines
        // have.
        EXPECT_EQ(meldungen.texte(),
                  (std::vector<QString>{QStringLiteral("Soll der ausgewählt Spieler Xaver, Franz\rwirklich aus der "
                                                       "Datenbank gelöscht werden ?"),
                                        QStringLiteral("Der Spieler Xaver, Franz wurde erfolgreich gelöscht.")}));
        EXPECT_EQ(liste->count(), 0);
        // A deleted record keeps its place and its number. All else is zeroed and the status
        // becomes D, so no other player's place in the file moves.
        ByteBuilder geloescht(256);
        geloescht.ch(0, 'D').u16(2, 65);
        EXPECT_EQ(spielerBytes(65), geloescht.bytes());
    }
}

// Tabbing from the search into the list shows no line chosen, and none is: the change and the
// deletion window say so instead of acting on the first line. The change window's search finds
// "Quaresma" by his artist name but selects no line, his surname not beginning with the text.
TEST_F(SpielerDatenbankFenster, TheFocusAloneChoosesNoLineToChangeOrDelete) {
    QByteArray datei = leseDateiBytes(spielerDatei());
    datei += spielerSatz(65, {.nachname = "Xaver", .vorname = "Franz"});
    datei += spielerSatz(66, {.nachname = "Xylander", .vorname = "Jose", .kuenstler = "Quaresma"});
    schreibeDateiBytes(spielerDatei(), datei);
    struct Fall {
        std::unique_ptr<QDialog> fenster;
        const char* knopf;
        QString text;
    };
    // The cases own their windows through unique_ptr and cannot be copied, which rules out a
    // braced list of them; they are moved in one by one.
    std::vector<Fall> faelle;
    faelle.push_back({std::make_unique<TSpielerDatenbankLoeschen>(), "LoeschenButton",
                      QStringLiteral("Es wurde kein Spieler zum löschen ausgewählt.")});
    faelle.push_back({std::make_unique<TSpielerDatenbankAendern>(), "AendernButton",
                      QStringLiteral("Es wurde kein Spieler zur Änderung auswählen.")});
    // The same two windows serve both searches, so the edit field is cleared before each one.
    for (const QString& suchtext : {QStringLiteral("X"), QStringLiteral("Q")}) {
        for (Fall& f : faelle) {
            SCOPED_TRACE((f.fenster->objectName() + QStringLiteral(" ") + suchtext).toStdString());
            QDialog& w = *f.fenster;
            w.show();
            // Qt gives the keyboard focus only within the active window. Without this the Tab key
            // below would not bring the focus to the list.
            QApplication::setActiveWindow(&w);
            QApplication::processEvents();
            auto* edit1 = kind<QLineEdit>(w, "Edit1");
            auto* liste = kind<QListWidget>(w, "ListBox1");
            edit1->setFocus();
            edit1->clear();
            QTest::keyClicks(edit1, suchtext);
            ASSERT_GT(liste->count(), 0);
            // For "X" the change window chooses a line itself, as both surnames begin with it. Its
            // case without a chosen line is the search for "Q".
            if (suchtext == QStringLiteral("X") && f.knopf == std::string("AendernButton")) continue;
            ASSERT_TRUE(liste->selectedItems().isEmpty());
            // A Qt item view that receives the focus makes its first item current without
            // selecting it. A window that went by the current row would now act on a player nobody
            // chose.
            QTest::keyClick(edit1, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), liste);
            EXPECT_TRUE(liste->selectedItems().isEmpty());
            // Yes is prepared so that a question asked by mistake would be confirmed and carried
            // out, which the texts and the status bytes below would show.
            MeldungsRecorder meldungen({meldung::Antwort::Ja});
            QTest::mouseClick(kind<QPushButton>(w, f.knopf), Qt::LeftButton);
            EXPECT_EQ(meldungen.texte(), std::vector<QString>{f.text});
            EXPECT_FALSE(kind<QLineEdit>(w, "Edit1")->text().isEmpty());
            EXPECT_EQ(spielerBytes(65).at(0), 'A');
            EXPECT_EQ(spielerBytes(66).at(0), 'A');
        }
    }
}

TEST_F(SpielerDatenbankFenster, GlobalSearchChangesAHitThroughTheChangeWindow) {
    MeldungsRecorder meldungen;
    const QString name = QString::fromStdString(nachname(2));
    TSpielerGlobaleSuche w;
    w.show();
    auto* suchen = kind<QPushButton>(w, "SuchenButton");
    EXPECT_FALSE(suchen->isEnabled());
    QTest::keyClicks(kind<QLineEdit>(w, "EditNachname"), name);
    ASSERT_TRUE(suchen->isEnabled());
    QTest::mouseClick(suchen, Qt::LeftButton);
    ASSERT_FALSE(w.Treffer().empty());
    auto* gitter = kind<TMyStringGrid>(w, "MyStringGrid1");
    EXPECT_TRUE(gitter->isVisible());
    EXPECT_EQ(gitter->Cells(0, 0), QStringLiteral("Liga"));
    // Row 0 of the grid is the heading, so hit i stands in row i + 1. Player 2 is looked up by
    // number because others may share his surname; -1 remains if he is not among the hits.
    int zeile = -1;
    for (std::size_t i = 0; i < w.Treffer().size(); ++i) {
        if (w.Treffer()[i].Spieler.SpielerNummer == 2) zeile = static_cast<int>(i) + 1;
    }
    ASSERT_GT(zeile, 0);
    gitter->SetRow(zeile);

    // In one-player mode the fields are open at once, without a search or a click on the change
    // button first.
    ModalHelfer<TSpielerDatenbankAendern> aendern([](TSpielerDatenbankAendern* d) {
        auto* edit2 = d->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        ASSERT_TRUE(edit2 && edit2->isEnabled());
        edit2->setText(QStringLiteral("Quandt"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("SpeichernButton")), Qt::LeftButton);
    });
    QTest::mouseClick(kind<QPushButton>(w, "AendernButton"), Qt::LeftButton);
    EXPECT_EQ(aendern.treffer(), 1);
    EXPECT_EQ(nachname(2), "Quandt");
    // The hit in memory and the grid row must both follow the file, as the window keeps its
    // results and does not search again.
    EXPECT_EQ(w.Treffer()[static_cast<std::size_t>(zeile) - 1].Spieler.Nachname.str(), "Quandt");
    EXPECT_TRUE(gitter->Cells(1, zeile).startsWith(QStringLiteral("Quandt")));
    // LigaControl is shared by all windows, so the season must still be 2001/02 after the search
    // and the change.
    EXPECT_EQ(LigaControl.Saison.str(), "2001/02");

    // A search without results leaves no action enabled.
    auto* edit = kind<QLineEdit>(w, "EditNachname");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Niemand"));
    QTest::mouseClick(suchen, Qt::LeftButton);
    EXPECT_TRUE(w.Treffer().empty());
    EXPECT_FALSE(kind<QPushButton>(w, "AendernButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "SpielerHistorieButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "UebernehmenButton")->isEnabled());
    EXPECT_TRUE(kind<QLabel>(w, "LabelInfoMsg")->isVisible());
}

TEST_F(SpielerDatenbankFenster, GlobalSearchHidesTheHitsBeforeWhenAPatternIsRefused) {
    MeldungsRecorder meldungen;
    TSpielerGlobaleSuche w;
    w.show();
    auto* edit = kind<QLineEdit>(w, "EditNachname");
    QTest::keyClicks(edit, QString::fromStdString(nachname(2)));
    QTest::mouseClick(kind<QPushButton>(w, "SuchenButton"), Qt::LeftButton);
    auto* gitter = kind<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(gitter->isVisible());
    ASSERT_TRUE(kind<QPushButton>(w, "AendernButton")->isEnabled());
    edit->selectAll();  // typed over: the field is never empty on the way
    // The asterisk is refused as a character, so this search ends before it has any results of its
    // own.
    QTest::keyClicks(edit, QStringLiteral("M*ller"));
    QTest::mouseClick(kind<QPushButton>(w, "SuchenButton"), Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
    // The grid was visible from the first search. If it stayed, the buttons would act on hits that
    // do not belong to the text now entered.
    EXPECT_FALSE(gitter->isVisible());
    EXPECT_FALSE(kind<QPushButton>(w, "AendernButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "SpielerHistorieButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "UebernehmenButton")->isEnabled());
}

}  // namespace

// The road of one request on to the next season's squad: after a complete season, the next
// season of the same clubs stands without a squad; the main window's command "&Aus der letzten
// Saison" opens the editor, the first club's players of the complete season are dragged into
// its squad and saved, and the new season's squad file read back holds them with the shirt
// numbers and in-club-since of their earlier entries. Every window is the real one, opened
// through the main window's commands and the registry.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "EndeZuEndeStrasse.h"
#include "Klicken.h"
#include "app/Befehlsfenster.h"
#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderLetzteSaisonForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SaisonOeffnenForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The cast matters where plain char is signed: a byte above 127 would otherwise become a negative
// int and spoil the value u16an puts together.
int u8an(const QByteArray& b, qsizetype o) { return static_cast<std::uint8_t>(b[o]); }
// Low byte first: the bytes 0x2C 0x01 give 44 | 1 << 8 = 300, the shift binding tighter than the
// or.
int u16an(const QByteArray& b, qsizetype o) { return u8an(b, o) | u8an(b, o + 1) << 8; }

// The squad file's entries of the club, keyed by player number.
std::map<int, QByteArray> eintraegeVon(const QString& datei, std::uint16_t verein) {
    std::map<int, QByteArray> e;
    const QByteArray bytes = leseDateiBytes(datei);
    // Entries are 70 bytes long. The bound leaves out an incomplete rest at the end, and an empty
    // file gives an empty map.
    for (qsizetype o = 0; o + 70 <= bytes.size(); o += 70) {
        // The club stands at offset 2 and the player at 4. Entries marked 'T' or 'V' in byte 0 are
        // passed over, and emplace keeps the first entry should a player occur twice.
        if (u16an(bytes, o + 2) == verein && bytes[o] != 'T' && bytes[o] != 'V') e.emplace(u16an(bytes, o + 4), bytes.mid(o, 70));
    }
    return e;
}

// Plays the drag as its two events sent straight to the target, so no real drag loop has to run.
// The result is true only if the target accepts both the enter and the drop.
bool lasseFallen(QWidget* ziel, const char* quelle) {
    QMimeData* daten = KaderZiehListen::ZiehDaten(QString::fromLatin1(quelle));
    QDragEnterEvent betreten(QPoint(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    QDropEvent fallen(QPointF(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
    const bool genommen = betreten.isAccepted() && fallen.isAccepted();
    // The events only point to the mime data and do not own it, so it is freed here, after both
    // have been delivered.
    delete daten;
    return genommen;
}

class EndeZuEndeKader : public strasse::Programm {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The fixed seed gives the same league in each run. Two seasons are needed: the front one
        // supplies the squad, the back one receives it.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .seed = 54, .details = false});
        // The second season of the same clubs has no squad yet.
        ASSERT_TRUE(QFile::remove(neuerKader()));
        Programm::SetUp();
    }
    QString kaderDatei(const std::string& saison) const {
        // The file name comes in Windows-1252 and is converted before it is joined to the path;
        // 'N' selects the squad file of the season.
        return liga.datenPfad + cp1252::zuQString(Saisondateiname(saison, 'N', liga.ligaExt));
    }
    QString neuerKader() const { return kaderDatei(liga.saisons.back()); }

    TestLiga::Daten liga;
};

TEST_F(EndeZuEndeKader, TheFirstClubsSquadIsTakenIntoTheNextSeason) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    const QString zweite = QString::fromStdString(liga.saisons.back());
    {
        // The helper has to exist before the command is triggered, since its function works the
        // dialog while trigger() is still running.
        ModalHelfer<TSaisonOeffnen> oeffnen([&](TSaisonOeffnen* w) {
            auto* ligen = finde<QListWidget>(*w, "ListBox1");
            ligen->setCurrentRow(0);
            // Setting the current row does not emit itemClicked, so the signal is sent by hand for
            // the window to react to the league.
            emit ligen->itemClicked(ligen->currentItem());
            auto* saisons = finde<QListWidget>(*w, "ListBox2");
            const QList<QListWidgetItem*> treffer = saisons->findItems(zweite, Qt::MatchContains);
            ASSERT_FALSE(treffer.isEmpty());
            saisons->setCurrentItem(treffer.first());
            klicke(*w, "OkButton");
        });
        haupt.aktion(Befehl::SaisonOeffnen)->trigger();
        // Without this count a dialog that did not open would go unnoticed, as the checks inside
        // the function would simply not run.
        ASSERT_EQ(oeffnen.treffer(), 1);
    }
    ASSERT_EQ(LigaControl.Saison.q(), zweite);

    const std::uint16_t verein = liga.vereine[0];
    const std::map<int, QByteArray> vorher = eintraegeVon(kaderDatei(liga.saisons.front()), verein);
    // An empty map would let the comparison loop at the end pass without comparing anything.
    ASSERT_FALSE(vorher.empty());
    ModalHelfer<TSpielerkaderLetzteSaison> editor([&](TSpielerkaderLetzteSaison* w) {
        auto* vereine = finde<QComboBox>(*w, "ComboBox1");
        vereine->setFocus();
        // The arrow key walks the list as a user would. The bound of count() + 1 steps ends the
        // loop when the name is missing, and the assertion after it then reports this.
        for (int i = 0; i <= vereine->count() && vereine->currentText() != liga.vereinsNamen[0]; ++i)
            QTest::keyClick(vereine, Qt::Key_Down);
        ASSERT_EQ(vereine->currentText(), liga.vereinsNamen[0]);
        auto* quelle = finde<QListWidget>(*w, "ListBox1");
        auto* kader = finde<QListWidget>(*w, "ListBox2");
        ASSERT_EQ(quelle->count(), static_cast<int>(vorher.size()));
        EXPECT_EQ(kader->count(), 0);
        for (int zeile = 0; zeile < quelle->count(); ++zeile) {
            // The row is scrolled into view first, because the click goes to a point in the
            // viewport and would miss a row outside it.
            quelle->scrollToItem(quelle->item(zeile));
            QTest::mouseClick(quelle->viewport(), Qt::LeftButton, {},
                              quelle->visualItemRect(quelle->item(zeile)).center());
            // The drop data is made from the list's name alone, so the row to be taken is the one
            // the click has just selected.
            EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
        }
        // The source list keeps its rows although the action is a move; that is why the index can
        // run through them and the counts must end equal.
        EXPECT_EQ(kader->count(), quelle->count());
        klicke(*w, "SpeichernButton");
        w->reject();
    });
    ASSERT_TRUE(haupt.aktion(Befehl::KaderLetzteSaison)->isEnabled());
    haupt.aktion(Befehl::KaderLetzteSaison)->trigger();
    ASSERT_EQ(editor.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Spielerkader für die Saison ") + zweite + QStringLiteral(" wurde gespeichert."));

    const std::map<int, QByteArray> neu = eintraegeVon(neuerKader(), verein);
    // Equal sizes together with the lookup of each earlier player below prove that both seasons
    // hold the same set of players.
    ASSERT_EQ(neu.size(), vorher.size());
    for (const auto& [spieler, alt] : vorher) {
        SCOPED_TRACE(spieler);
        ASSERT_EQ(neu.count(spieler), 1U);
        const QByteArray& e = neu.at(spieler);
        EXPECT_EQ(e[0], 'A');
        // Only an 'M' in byte 1 is carried over; another mark of the old season becomes a space.
        EXPECT_EQ(e[1], alt[1] == 'M' ? 'M' : ' ');
        EXPECT_EQ(e.mid(6, 8), alt.mid(6, 8)) << "in-club-since";
        EXPECT_EQ(u8an(e, 14), u8an(alt, 14)) << "shirt number";
        // Bytes 17 to 46 must be zero, so the old season's figures do not leak into the new one.
        EXPECT_EQ(e.mid(17, 30), QByteArray(30, '\0')) << "counters cleared";
    }
    EXPECT_EQ(LigaControl.Saison.q(), zweite);
}

}  // namespace

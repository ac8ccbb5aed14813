/*
 * Drives the window for rebuilding a league's statistics through its real widgets, found by object
 * name, on leagues generated in a temporary folder. One test opens it by its menu command, clicks
 * start and watches the progress label during the run, then checks the window's final state and
 * the season left open. The other builds the window for a league without match details and expects
 * the start to be refused. A season has to be opened before the window is created, since its texts
 * depend on the league.
 */
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "matchdetails/StatistikNeuBerechnenForm.h"
#include "shell/BefehlsRegister.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Notes, each time a label of the progress is painted, whether any button could be pressed.
class KnopfBeobachter : public QObject {
public:
    explicit KnopfBeobachter(QWidget* fenster) : fenster_(fenster) {}
    int bemalt = 0;
    int knopfFrei = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            ++bemalt;
            for (const char* name : {"StartButton", "HilfeButton", "ZurueckButton"}) {
                // Adds up to three per paint, so a total of zero means that all three buttons were
                // locked at every repaint.
                if (fenster_->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) ++knopfFrei;
            }
        }
        // The base class returns false, so the label still gets the event and paints itself.
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QWidget* fenster_;
};

TEST(StatistikNeuBerechnenForm, TheMenuCommandOpensTheWindowWhichRebuildsWithItsButtonsLocked) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 9});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    BefehlsRegister befehle;
    EXPECT_FALSE(befehle.hat(Befehl::StatistikenNeuBerechnen));
    RegistriereBefehlsfenster(befehle);
    EXPECT_TRUE(befehle.hat(Befehl::StatistikenNeuBerechnen));

    // The first season's file, while the last season is the open one: the run has to reach beyond
    // the open season.
    const QString sDatei = liga.datenPfad + QString::fromStdString(Saisondateiname(liga.saisons.front(), 'S', liga.ligaExt));
    ModalHelfer<TStatistikNeuBerechnen> helfer([&](TStatistikNeuBerechnen* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistiken neu berechnen"));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString::fromStdString(liga.ligaName));
        EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label2"))->text().startsWith(
            QStringLiteral("Die Neuberechnung der Schiedsrichter-, Trainer-, Torschützen- und\nSpieltagstatistik")));
        auto* start = w->findChild<QPushButton*>(QStringLiteral("StartButton"));
        ASSERT_TRUE(start->isEnabled());
        // A window not yet exposed gets no paint events, and the observer would count nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        auto* label4 = w->findChild<QLabel*>(QStringLiteral("Label4"));
        KnopfBeobachter beobachter(w);
        label4->installEventFilter(&beobachter);
        // The rebuild runs inside this call, so the filter has seen the whole run when it returns.
        QTest::mouseClick(start, Qt::LeftButton);
        label4->removeEventFilter(&beobachter);
        // Without repaints the check for unlocked buttons below would pass without having tested
        // anything.
        EXPECT_GT(beobachter.bemalt, 3);
        EXPECT_EQ(beobachter.knopfFrei, 0);
        EXPECT_EQ(label4->text(), QStringLiteral("Bereinigung der Liga ist beendet."));
        EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Label3"))->isVisible());
        for (const char* name : {"StartButton", "HilfeButton", "ZurueckButton"})
            EXPECT_TRUE(w->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_FALSE(leseDateiBytes(sDatei).isEmpty());
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ZurueckButton")), Qt::LeftButton);
    });
    befehle.oeffne(Befehl::StatistikenNeuBerechnen, nullptr);
    // The run works through both seasons and must return to the one opened at the start.
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
}

TEST(StatistikNeuBerechnenForm, ALeagueWithoutDetailsCannotStart) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // Never shown: constructing the window is enough to set the text and lock the button.
    TStatistikNeuBerechnen w;
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Für die ausgewählte Liga, wurde keine Saison mit einer Detail Index Datei gefunden. Es kann "
                             "keine Neuberechnung durchgeführt werden."));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("StartButton"))->isEnabled());
}

}  // namespace

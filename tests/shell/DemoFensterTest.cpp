// Every view of the window check (FensterPruefung.h) opened on the demo leagues of
// scripts/demo-league.sh: each list it shows has rows, each chart a series, and no view says that
// it found nothing. The views are opened on the newest and the last completed season of the
// Oberliga and on the last completed season of the Verbandsliga (the one with relegation
// matches); a list counts as filled when one of these seasons fills it. Editors and input dialogs
// are left out: their lists hold what the user enters. The demo is written once, for the whole run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoVerzeichnis.h"
#include "FensterPruefung.h"
#include "core/SaisonOeffnen.h"
#include "platform/MyStringGrid.h"
#include "support/MeldungsRecorder.h"

namespace {

using fensterpruefung::Fenster;

// The views among the windows: those without a default button, and these, whose default button
// opens a detail of the list or searches it. The other windows are editors and input dialogs,
// whose lists hold what the user enters or chooses.
bool istAnsicht(const Fenster& f) {
    static const std::set<std::string> mitKnopf{
        "TMannschaftErgebnisChronik",   "TMannschaftSpielerChronik", "TRelegationsspiele",
        "TSchiedsrichterGepfiffeneSpieleVerein", "TSpieltagTabelleDetail", "TTrainerDatenbank",
        "TTrainerLaengsteAmtszeit",     "TTrainerSaison",            "TTrainerSaisonEntlassungen",
        "TVereinsTrainerChronik",       "TVereinsTrainerChronik_Vorgabe"};
    return f.standardKnopf == nullptr || mitKnopf.count(f.name) > 0;
}

// The lists the demo leaves empty on purpose, with the reason.
struct GewolltLeer {
    const char* fenster;
    const char* liste;
    const char* grund;
};
const std::vector<GewolltLeer> GewolltLeereListen{
    {"TSchiedsrichterLoeschen", "ListBox1", "a name search: the list shows the hits of the letters typed"},
    {"TSchiedsrichterSelect", "ListBox1", "a name search: the list shows the hits of the letters typed"},
};

// What a window shows: its lists by name, filled or not, and the texts that say it found nothing.
struct Befund {
    std::map<std::string, bool> listen;
    std::vector<std::string> nichtsGefunden;
};

bool zeigtText(const TMyStringGrid& g) {
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        for (int c = g.FixedCols(); c < g.ColCount(); ++c)
            if (!g.Cells(c, r).trimmed().isEmpty()) return true;
    return false;
}

std::string listenName(const QWidget& w, const char* art) {
    return w.objectName().isEmpty() ? std::string(art) : w.objectName().toStdString();
}

Befund sieheNach(const QWidget& fenster) {
    Befund b;
    const auto merke = [&b](const std::string& name, bool gefuellt) { b.listen[name] = b.listen[name] || gefuellt; };
    // A grid of fixed rows only is the head of a list, not a list.
    for (const TMyStringGrid* g : fenster.findChildren<TMyStringGrid*>())
        if (g->isVisible() && g->RowCount() > g->FixedRows()) merke(listenName(*g, "grid"), zeigtText(*g));
    for (const QListWidget* l : fenster.findChildren<QListWidget*>())
        if (l->isVisible()) merke(listenName(*l, "list"), l->count() > 0);
    for (const QTreeWidget* t : fenster.findChildren<QTreeWidget*>())
        if (t->isVisible()) merke(listenName(*t, "tree"), t->topLevelItemCount() > 0);
    for (const QTableWidget* t : fenster.findChildren<QTableWidget*>())
        if (t->isVisible() && !qobject_cast<const TMyStringGrid*>(t)) merke(listenName(*t, "table"), t->rowCount() > 0);
    for (const QChartView* v : fenster.findChildren<QChartView*>())
        if (v->isVisible()) merke(listenName(*v, "chart"), v->chart() && !v->chart()->series().isEmpty());
    for (const QLabel* l : fenster.findChildren<QLabel*>())
        if (l->isVisible() && l->text().contains(QStringLiteral("konnten keine")))
            b.nichtsGefunden.push_back(l->text().toStdString());
    return b;
}

TEST(DemoFenster, EveryWindowShowsContentOnTheDemoLeagues) {
    const DemoVerzeichnis demo;
    std::map<std::string, Befund> befunde;
    for (const auto& [liga, saison] : demo.GeoeffneteSaisons()) {
        for (const Fenster& zeile : fensterpruefung::AlleFenster()) {
            if (!zeile.liga || !istAnsicht(zeile)) continue;
            // Each window on the season as just opened (the main window closes it when it goes).
            ASSERT_TRUE(OeffneSaison(liga, saison)) << liga << " " << saison;
            const MeldungsRecorder meldungen;
            std::unique_ptr<QWidget> w;
            try {
                w = zeile.erzeuge();
            } catch (const std::exception& e) {
                ADD_FAILURE() << zeile.name << " on " << liga << " " << saison << ": " << e.what();
                continue;
            }
            // Opened as the window check opens it: a view fills when it is shown and activated.
            w->show();
            QApplication::setActiveWindow(w.get());
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents();
            const Befund b = sieheNach(*w);
            Befund& gesamt = befunde[zeile.name];
            for (const auto& [name, gefuellt] : b.listen) gesamt.listen[name] = gesamt.listen[name] || gefuellt;
            for (const std::string& text : b.nichtsGefunden)
                gesamt.nichtsGefunden.push_back(liga + " " + saison + ": " + text);
            for (const QString& text : meldungen.texte())
                gesamt.nichtsGefunden.push_back(liga + " " + saison + ": message \"" + text.toStdString() + "\"");
            w->close();
        }
        SchliesseSaison();
    }
    for (const auto& [fenster, b] : befunde) {
        for (const auto& [liste, gefuellt] : b.listen) {
            const auto gewollt = std::find_if(GewolltLeereListen.begin(), GewolltLeereListen.end(),
                                              [&](const GewolltLeer& g) { return fenster == g.fenster && liste == g.liste; });
            if (gewollt != GewolltLeereListen.end()) {
                EXPECT_FALSE(gefuellt) << fenster << " " << liste << " is filled now, although it was left empty ("
                                       << gewollt->grund << "): take it off the list";
            } else {
                EXPECT_TRUE(gefuellt) << fenster << ": list " << liste << " is empty on the demo";
            }
        }
        for (const std::string& text : b.nichtsGefunden) ADD_FAILURE() << fenster << " " << text;
    }
}

}  // namespace

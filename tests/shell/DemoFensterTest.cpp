// Every view of the window check (FensterPruefung.h) opened on the demo leagues of
// scripts/demo-league.sh: each list it shows has rows, each chart a series, and no view says that
// it found nothing. The views are opened on the newest and the last completed season of the
// Oberliga and on the last completed season of the Verbandsliga (the one with relegation
// matches); a list counts as filled when one of these seasons fills it. Editors and input dialogs
// are left out: their lists hold what the user enters. Every view, many of which look into other
// seasons and leagues, leaves the open season in memory as it found it. The demo is written once,
// for the whole run.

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
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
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

// The open season as the views find it in memory: the context and the depth of its stack, the
// season record, clubs, matchdays, rulings and fixture extras as texts of their fields, and the
// squad entries in any order (a squad view sorts them).
struct OffeneSaison {
    std::string kontext;
    std::string saison;
    std::string vereine;
    std::string spieltage;
    std::multiset<std::string> kader;
    std::string urteile;
    std::string zusatz;
    bool operator==(const OffeneSaison&) const = default;
};

template <typename T>
std::string bytes(const T& satz) {
    return std::string(reinterpret_cast<const char*>(&satz), sizeof(T));
}

OffeneSaison offeneSaison() {
    OffeneSaison o;
    const TLigaControl& l = LigaControl;
    o.kontext = l.LigaName.str() + "|" + l.LigaExt.str() + "|" + l.Saison.str() + "|" + l.DatenPfad.toStdString() +
                "|" + l.StammPfad.toStdString() + "|" + l.StammExt.str() + "|" +
                std::to_string(l.LetzterSpielplanSpieltag) + "|" + std::to_string(l.IstRundenliga) + "|" +
                std::to_string(LigaControlTiefe());
    const TSaisonDaten& d = SaisonDaten;
    o.saison = d.LigaExt.str() + "|" + d.Saison.str() + "|" + d.Punktesystem.str() + "|" +
               std::to_string(d.AnzahlVereine) + "|" + std::to_string(d.AnzahlSpieltage) + "|" +
               std::to_string(d.AktuellerSpieltag) + "|" + std::to_string(d.SpieleProSpieltag);
    for (int i = 1; i <= 2; ++i) o.saison += "|" + d.Relegation[i].AndereLigaExt.str();
    for (int i = 1; i <= 24; ++i) o.saison += "|" + std::string(1, d.VereinsStatus[i]) + std::to_string(d.VereinsNummern[i]);
    for (const TMannschaft& m : Mannschaften) o.vereine += std::to_string(m.VereinsNummer) + m.Name.str() + "|";
    for (const TSpieltag& t : Spieltage) {
        o.spieltage += std::to_string(t.Spieltagnummer) + t.Datum.str();
        for (const TSpielpaarung& p : t.Paarungen) {
            o.spieltage += "|" + std::to_string(p.Spielnummer) + "," + std::to_string(p.HeimVerein) + "," +
                           std::to_string(p.GastVerein) + "," + std::to_string(p.HeimTore) + "," +
                           std::to_string(p.GastTore) + "," + p.Datum.str() + "," + std::to_string(p.Spielstatus);
        }
        o.spieltage += "\n";
    }
    for (const TKaderEintrag& k : Kader) o.kader.insert(bytes(k));
    for (int i = 1; i <= Sportgericht.Anzahl(); ++i) o.urteile += bytes(Sportgericht.Eintrag(static_cast<std::uint16_t>(i)));
    for (int i = 1; i <= SpielplanZusatz.Anzahl(); ++i)
        o.zusatz += bytes(SpielplanZusatz.EintragAnStelle(static_cast<std::uint16_t>(i)));
    return o;
}

// What of the open season a view changed; empty when nothing.
std::string geaendert(const OffeneSaison& vorher, const OffeneSaison& nachher) {
    std::string teile;
    const auto pruefe = [&teile](bool gleich, const char* teil) {
        if (!gleich) teile += std::string(teile.empty() ? "" : ", ") + teil;
    };
    pruefe(vorher.kontext == nachher.kontext, "context");
    pruefe(vorher.saison == nachher.saison, "season record");
    pruefe(vorher.vereine == nachher.vereine, "clubs");
    pruefe(vorher.spieltage == nachher.spieltage, "matchdays");
    pruefe(vorher.kader == nachher.kader, "squad");
    pruefe(vorher.urteile == nachher.urteile, "rulings");
    pruefe(vorher.zusatz == nachher.zusatz, "fixture extras");
    return teile;
}

// Windows that may leave the open season otherwise: the main window closes it when it goes, and
// a view opened only from a window that holds the context for it leaves the giving back to that
// window.
const std::set<std::string> OffeneSaisonNichtZurueck{"TLigaHaupt", "TSchiedsrichterZusatzInfo"};

TEST(DemoFenster, EveryWindowShowsContentOnTheDemoLeagues) {
    const DemoVerzeichnis demo;
    std::map<std::string, Befund> befunde;
    for (const auto& [liga, saison] : demo.GeoeffneteSaisons()) {
        for (const Fenster& zeile : fensterpruefung::AlleFenster()) {
            if (!zeile.liga || !istAnsicht(zeile)) continue;
            // Each window on the season as just opened (the main window closes it when it goes).
            ASSERT_TRUE(OeffneSaison(liga, saison)) << liga << " " << saison;
            const OffeneSaison vorher = offeneSaison();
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
            w.reset();
            QApplication::processEvents();
            const std::string anders = geaendert(vorher, offeneSaison());
            if (!anders.empty() && OffeneSaisonNichtZurueck.count(zeile.name) == 0) {
                ADD_FAILURE() << zeile.name << " on " << liga << " " << saison << " left the open season changed: "
                              << anders;
            }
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

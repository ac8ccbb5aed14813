// The rows of the window check (FensterPruefungTest.cpp) for the season statistics, in alphabetical
// order of their classes.

#include "FensterPruefung.h"

#include <memory>

#include "core/LigaBackup.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Hilfe.h"
#include "seasonstats/SaisonElfmeterListeForm.h"
#include "seasonstats/SaisonElfmeterheldenForm.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"
#include "seasonstats/SaisonKartenMannschaftForm.h"
#include "seasonstats/SaisonKartenSpielerForm.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonStatistikGrafikForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerMannschaftForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"

namespace fensterpruefung {

// Lists the statistics windows, all of them modal, without a default button, with a page of the
// help and with a league that must be open. Most are simply constructed; the others get from their
// factory the matchday, club, list or kind of chart they are to show. Those values come from
// SaisonDaten where they depend on the season, so they are read when the test calls the factory,
// after it has opened the league, and not when the table is built. The setters are called before
// the test shows the window.
std::vector<Fenster> FensterSeasonstats() {
    return {
        {"TSaisonElfmeterhelden",
         [] {
             auto w = std::make_unique<TSaisonElfmeterhelden>();
             // The constructor takes no matchday, so it is set here from the open season, before
             // the first show.
             w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
             // The lambda yields a pointer to the derived class, which converts to the QWidget
             // pointer the test holds.
             return w;
         },
         nullptr, true, true, 6190},
        {"TSaisonElfmeterschuetzenVerein", [] { return std::make_unique<TSaisonElfmeterschuetzenVerein>(); }, nullptr,
         true, true, 6220},
        {"TSaisonElfmeterUeberblick", [] { return std::make_unique<TSaisonElfmeterUeberblick>(); }, nullptr, true, true, 6200},
        {"TSaisonGehalteneElfmeterUeberblick", [] { return std::make_unique<TSaisonGehalteneElfmeterUeberblick>(); },
         nullptr, true, true, 10100},
        {"TSaisonKartenMannschaftUeberblick", [] { return std::make_unique<TSaisonKartenMannschaftUeberblick>(); },
         nullptr, true, true, 6250},
        {"TSaisonKartenSpieler",
         [] {
             auto w = std::make_unique<TSaisonKartenSpieler>();
             // Same order as for TSaisonElfmeterhelden: construct, set the current matchday, and
             // leave showing to the test.
             w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
             return w;
         },
         nullptr, true, true, 6260},
        {"TSaisonKartenUeberblick", [] { return std::make_unique<TSaisonKartenUeberblick>(); }, nullptr, true, true, 6270},
        {"TSaisonStatistikGrafik",
         [] {
             // The first club's list, computed as its spectators view computes it.
             static SaisonZuschauerMannschaft liste;
             // Element 1 is the first club. The number is kept in a variable because the
             // calculation and the caption must speak of the same club.
             const std::uint16_t verein = SaisonDaten.VereinsNummern[1];
             {
                 // The braces limit the guard to the calculation; it is released before the chart
                 // window is constructed.
                 const KontextWache wache;
                 // The list is static and thus the same object at 9 and at 12 point, so it is
                 // computed again on each call for the league open at that time.
                 liste.Berechne(verein);
             }
             // The window is given the list itself, which outlives the lambda because it is
             // static; a local one would be gone before the window is shown.
             return std::make_unique<TSaisonStatistikGrafik>(liste, VereinsName(verein));
         },
         nullptr, true, true, hilfe::SaisonStatistikGrafik},
        {"TSaisonToreMinutenTaktMannschaft", [] { return std::make_unique<TSaisonToreMinutenTaktMannschaft>(); }, nullptr,
         true, true, 6290},
        {"TSaisonToreUeberblick", [] { return std::make_unique<TSaisonToreUeberblick>(); }, nullptr, true, true, 6300},
        {"TSaisonVerschosseneElfmeter", [] { return std::make_unique<TSaisonVerschosseneElfmeter>(); }, nullptr, true,
         true, 6230},
        {"TSaisonVerwandelteElfmeter", [] { return std::make_unique<TSaisonVerwandelteElfmeter>(); }, nullptr, true,
         true, 6240},
        {"TSaisonZuschauerMannschaft",
         [] {
             auto w = std::make_unique<TSaisonZuschauerMannschaft>();
             // The club is set before showing, again the first one of the season, as in the chart
             // row above.
             w->SetzeVerein(SaisonDaten.VereinsNummern[1]);
             return w;
         },
         nullptr, true, true, 6340},
        {"TSaisonZuschauerTabelle", [] { return std::make_unique<TSaisonZuschauerTabelle>(); }, nullptr, true, true, 6330},
        {"TSaisonZuschauerUeberblick", [] { return std::make_unique<TSaisonZuschauerUeberblick>(); }, nullptr, true, true,
         6320},
        {"TSpieltagStatistikGrafik",
         [] {
             auto w = std::make_unique<TSpieltagStatistikGrafik>();
             // The kind of chart is chosen before the test looks at axes and button, so the goals
             // chart is the one checked at both font sizes.
             w->SetzeGrafikArt(StatistikGrafikArt::Tore);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpieltagStatistikGrafik},
    };
}

}  // namespace fensterpruefung

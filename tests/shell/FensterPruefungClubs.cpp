// The rows of the window check (FensterPruefungTest.cpp) for the club windows, in alphabetical order
// of their classes.

#include "FensterPruefung.h"

#include <memory>

#include "clubs/GlobaleMannschaftsSucheForm.h"
#include "clubs/LigaSaisongrafikForm.h"
#include "clubs/MaNameAenderungForm.h"
#include "clubs/MannschaftErfolgsstatistikForm.h"
#include "clubs/MannschaftErfolgsueberblickForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "core/LigaBackup.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"

namespace fensterpruefung {

// Every row sets liga, because its factory needs an open league. The test parameters are made from
// this list before any league is open, so league data such as SaisonDaten may be read only inside
// the factories, which a test calls after opening one.
std::vector<Fenster> FensterClubs() {
    return {
        {"TLigaSaisongrafik",
         [] {
             // The league history of the first club, as its season overview hands it over.
             static TSaisonUeberblick ueberblick;
             // The static object keeps the rows alive after the factory returns. It also outlives
             // each call, and the frame test calls the factory three times in a run, so every call
             // starts again from an empty value.
             ueberblick = TSaisonUeberblick{};
             {
                 // The guard covers both loading calls and is ended by hand once they have
                 // returned; should one of them throw, beende() is skipped and only the destructor
                 // runs. The block keeps sorting and building the window outside it.
                 KontextWache wache;
                 ueberblick.NeuerVerein(SaisonDaten.VereinsNummern[1], VereinsName(SaisonDaten.VereinsNummern[1]));
                 ueberblick.LadeSaisonsDerLiga();
                 wache.beende();
             }
             SortiereSaisons(ueberblick.Zeilen, false);
             auto w = std::make_unique<TLigaSaisongrafik>(ueberblick.Zeilen);
             // The name comes from the overview just filled, so title and rows belong to the same
             // club.
             w->SetzeVereinsName(ueberblick.VereinsEintrag);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, -1},
        {"TMannschaftErfolgsstatistik", [] { return std::make_unique<TMannschaftErfolgsstatistik>(); }, nullptr, true,
         true, 8010},
        {"TMannschaftErfolgsueberblick", [] { return std::make_unique<TMannschaftErfolgsueberblick>(); }, nullptr, true,
         true, 8020},
        {"TMannschaftSaisonUeberblick",
         [] {
             auto w = std::make_unique<TMannschaftSaisonUeberblick>();
             // The club is set by name and before the caller shows the window. Index 1 is the
             // first club.
             w->SetzeVorgabeVerein(VereinsName(SaisonDaten.VereinsNummern[1]));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 8080},
        {"TGlobaleMannschaftsSuche", [] { return std::make_unique<TGlobaleMannschaftsSuche>(); }, "SuchenButton", true, true,
         8040},
        {"TMannschaftErgebnisChronik",
         [] {
             auto w = std::make_unique<TMannschaftErgebnisChronik>();
             // This window takes two clubs, by number, so the season needs at least two: indices 1
             // and 2.
             w->SetzeVereine(SaisonDaten.VereinsNummern[1], SaisonDaten.VereinsNummern[2]);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SuchenButton", true, true, 8030},
        {"TMaNameAenderung", [] { return std::make_unique<TMaNameAenderung>(); }, "OkButton", true, true, 8060},
        {"TSaisonMannschaftZurueckziehen", [] { return std::make_unique<TSaisonMannschaftZurueckziehen>(); }, "OkButton", true, true, 8090},
        {"TMannschaftdatenAendern", [] { return std::make_unique<TMannschaftdatenAendern>(); }, "SpeichernButton", true, true, 8000},
        {"TMannschaftLigaLoeschen", [] { return std::make_unique<TMannschaftLigaLoeschen>(); }, "LoeschenButton", true, true, 8050},
    };
}

}  // namespace fensterpruefung

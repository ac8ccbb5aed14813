// The rows of the window check (FensterPruefungTest.cpp) for the season extras: competitions,
// champions, relegation, bonus points, rulings and club cautions, in alphabetical order of their
// classes.

#include "FensterPruefung.h"

#include <memory>
#include <string>

#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TNationaleChampionClass.h"
#include "platform/Hilfe.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/InternationaleWettbewerbeForm.h"
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"
#include "seasonextras/LandesChampionAddForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "seasonextras/SaisonBonuspunkteAddForm.h"
#include "seasonextras/SaisonBonuspunkteForm.h"
#include "seasonextras/SaisonMannschaftStatusForm.h"
#include "seasonextras/SaisonSportgerichtAddForm.h"
#include "seasonextras/SaisonSportgerichtForm.h"
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
#include "seasonextras/SelectDrucken5Form.h"

namespace fensterpruefung {

// Builds a table in which each row pairs a window's name with a factory and the expectations the
// parameterised test holds against it. The factories run later than the table is built: the test
// opens the demo league first, then calls the factory, shows the window and runs its checks, once
// at 9 and once at 12 point. Code that reads LigaControl or Mannschaften therefore has to stay
// inside the lambdas. TSelectDrucken5 is the one row here that runs without a league, and
// TSaisonSportgericht the one that demands all columns.
std::vector<Fenster> FensterSeasonextras() {
    return {
        {"TInternationaleWettbewerbe", [] { return std::make_unique<TInternationaleWettbewerbe>(); }, nullptr, true, true,
         2160},
        {"TInternationaleWettbewerbeAdd", [] { return std::make_unique<TInternationaleWettbewerbeAdd>(); },
         "SpeichernButton", true, true, 2170},
        {"TInternationaleWettbewerbeVerein", [] { return std::make_unique<TInternationaleWettbewerbeVerein>(); }, nullptr,
         true, true, 6145},
        {"TLandesChampion",
         [] {
             // Twelve cup winners: more than the list shows at a minimum, and no "none found" box.
             TNationaleChampion store(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
             // Both ends count, so 1991 to 2002 gives the twelve entries. They are stored before
             // the window is created, and the window is not handed the store, which ends with this
             // lambda.
             for (int jahr = 1991; jahr <= 2002; ++jahr) {
                 // A fresh empty entry for each year, so that no field carries over from the round
                 // before.
                 TChampionEintrag t = TNationaleChampion::LeererEintrag();
                 t.Satzart = 'S';
                 t.Titelart = TNationaleChampion::Pokalsieger;
                 t.VonHand = 1;
                 t.Jahr = std::to_string(jahr);
                 // The remainder runs from 0 to 4, so the index stays within 1 to 5 and never
                 // takes element 0: 1991 gives 2, 1994 gives 5, 1995 gives 1. Five clubs share the
                 // twelve titles.
                 t.Verein = Mannschaften[1 + jahr % 5].VereinsNummer;
                 store.Hinzufuegen(t);
             }
             auto w = std::make_unique<TLandesChampion>();
             w->Titelart = QStringLiteral("Pokalsieger");
             // Names the base type because the lambda's return type is deduced; the test receives
             // the window as a QWidget.
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 6180},
        {"TLandesChampionAdd",
         [] {
             // Static because the dialog is given the object itself: a local store would be
             // destroyed when the lambda returns, before the test shows the window.
             static std::unique_ptr<TNationaleChampion> store;
             // Replaced on every call, since the second font size runs with a newly opened league.
             // The former store goes only now, when the window of the earlier run is already gone.
             store = std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
             return std::unique_ptr<QWidget>(std::make_unique<TLandesChampionAdd>(*store, QStringLiteral("Meister")));
         },
         "SpeichernButton", true, true, 6170},
        {"TRelegationsspiele", [] { return std::make_unique<TRelegationsspiele>(); }, "SpeichernButton", true, true, 2040},
        {"TSaisonBonuspunkte", [] { return std::make_unique<TSaisonBonuspunkte>(); }, nullptr, true, true, 2180},
        {"TSaisonBonuspunkteAdd", [] { return std::make_unique<TSaisonBonuspunkteAdd>(); }, "SpeichernButton", true, true,
         2190},
        {"TSaisonMannschaftStatus", [] { return std::make_unique<TSaisonMannschaftStatus>(); }, "OkButton", true, true,
         2010},
        {"TSaisonSportgericht", [] { return std::make_unique<TSaisonSportgericht>(); }, nullptr, true, true, 2110, true},
        {"TSaisonSportgerichtAdd", [] { return std::make_unique<TSaisonSportgerichtAdd>(); }, "SpeichernButton", true, true,
         2120},
        {"TSaisonVerwarnungenVerein", [] { return std::make_unique<TSaisonVerwarnungenVerein>(); }, nullptr, true, true,
         2200},
        {"TSaisonVerwarnungenVereinAdd", [] { return std::make_unique<TSaisonVerwarnungenVereinAdd>(); }, "SpeichernButton",
         true, true, 2210},
        {"TSaisonVerwarnungenVereinDetail", [] { return std::make_unique<TSaisonVerwarnungenVereinDetail>(); }, nullptr,
         true, true, 2220},
        {"TSelectDrucken5", [] { return std::make_unique<TSelectDrucken5>(QStringLiteral("Meister"), 2); }, "OkButton", true,
         false, hilfe::AusgabeDrucken5},
    };
}

}  // namespace fensterpruefung

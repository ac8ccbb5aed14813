// The rows of the window check (FensterPruefungTest.cpp) for the referee windows, in alphabetical
// order of their classes.

#include "FensterPruefung.h"

#include <memory>
#include <vector>

#include "core/SchiedsrichterDatei.h"
#include "core/TSaisonDaten.h"
#include "platform/Hilfe.h"
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterLoeschenForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterPlatzverweiseForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterSaisonInfoForm.h"
#include "referees/SchiedsrichterSelectForm.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "referees/SchiedsrichterZusatzInfoForm.h"

namespace fensterpruefung {

// Rows with a bare class name mostly open the window without further data; the longer factories
// first load a referee or the season's appearances. They do so when the row is opened, so the
// referee file and the season have to be available by then. Referees are addressed from 1
// throughout.
std::vector<Fenster> FensterReferees() {
    return {
        {"TGlobaleSchiedsrichterSuche", [] { return std::make_unique<TGlobaleSchiedsrichterSuche>(); }, "SuchenButton",
         true, true, 3050},
        {"TSchiedsrichterAendern", [] { return std::make_unique<TSchiedsrichterAendern>(); }, "SpeichernButton", true,
         true, 3000},
        {"TSchiedsrichterAendernEinSchiedsrichter",
         [] {
             // Opened on the first referee of the file, as the referee list opens it.
             std::vector<TSchiedsrichter> liste(2);
             // The query wants a variable for the number of hits; it is not looked at afterwards,
             // as just the first referee is needed.
             std::uint16_t anzahl = 0;
             SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, liste);
             auto w = std::make_unique<TSchiedsrichterAendern>();
             // Element 1 is the first referee, and the list was created with two elements so that
             // this index exists. The row before opens the same class without a referee.
             w->SetzeSchiedsrichterDaten(liste[1]);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 3000},
        {"TSchiedsrichterAndereLiga", [] { return std::make_unique<TSchiedsrichterAndereLiga>(); }, nullptr, true, true,
         3010},
        {"TSchiedsrichterDatenbank", [] { return std::make_unique<TSchiedsrichterDatenbank>(); }, nullptr, true, true,
         3020, true},
        {"TSchiedsrichterErweitern", [] { return std::make_unique<TSchiedsrichterErweitern>(); }, nullptr, true, true,
         hilfe::SchiedsrichterErweitern},
        {"TSchiedsrichterGepfiffeneSpieleVerein", [] { return std::make_unique<TSchiedsrichterGepfiffeneSpieleVerein>(); },
         "AnzeigenButton", true, true, 3040},
        {"TSchiedsrichterLoeschen", [] { return std::make_unique<TSchiedsrichterLoeschen>(); }, nullptr, true, true, 3070},
        {"TSchiedsrichterNeu", [] { return std::make_unique<TSchiedsrichterNeu>(); }, "SpeichernButton", true, true, 3080},
        {"TSchiedsrichterSelect", [] { return std::make_unique<TSchiedsrichterSelect>(); }, nullptr, true, true,
         hilfe::SchiedsrichterAuswahl},
        {"TSchiedsrichterInformation",
         [] {
             auto w = std::make_unique<TSchiedsrichterInformation>();
             // This window gets the number alone, while the sending-off window in the next row is
             // given a header that has already been loaded.
             w->SetzeSchiedsrichterNummer(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 3060},
        {"TSchiedsrichterPlatzverweise",
         [] {
             SchiedsrichterInformation karte;
             // The header exists only after loading, so this has to come before Kopf() is passed
             // on.
             karte.LadeSchiedsrichter(1);
             auto w = std::make_unique<TSchiedsrichterPlatzverweise>();
             w->SetzeSchiedsrichterDaten(karte.Kopf());
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 3090},
        {"TSchiedsrichterSaisonEinsaetze",
         [] {
             auto w = std::make_unique<TSchiedsrichterSaisonEinsaetze>();
             // Read when the window is made, so the appearances run up to the matchday that is
             // current then.
             w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 3100},
        {"TSchiedsrichterSaisonInfo",
         [] {
             // The first official of the season appearances, with their match list.
             static SchiedsrichterSaisonEinsaetze einsaetze;
             // einsaetze is static because its match list is handed to a window that outlives this
             // lambda. On a repeated call the same object is used again, so matchday, evaluation
             // and sorting are run anew each time.
             einsaetze.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
             einsaetze.ErmittleEinsaetze();
             // Entry 1 is the first official of the list only once it is sorted; without this step
             // a different one could be shown.
             einsaetze.SortiereEinsaetze();
             SchiedsrichterInformation karte;
             // The appearance entry supplies the referee's number, and the header is loaded by it.
             // An empty evaluation would leave no entry 1, so the season needs at least one match
             // with a referee.
             karte.LadeSchiedsrichter(einsaetze.HoleEintrag(1).Nummer);
             auto w = std::make_unique<TSchiedsrichterSaisonInfo>();
             // Uses index 1 like HoleEintrag above. With different indices the season row and the
             // header would belong to two referees.
             w->SetzeSaisonZeile(einsaetze.SaisonZeile(1));
             w->SetzeSchiedsrichter(karte.Kopf());
             // The second value tells the window where its match list comes from, here the season
             // appearances.
             w->SetzeEinsaetze(einsaetze.Einsatzliste(), SaisonInfoBesitzer::SaisonEinsaetze);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 3110},
        {"TSchiedsrichterVereinEinsatz", [] { return std::make_unique<TSchiedsrichterVereinEinsatz>(); }, nullptr, true,
         true, 3030},
        {"TSchiedsrichterZusatzInfo",
         [] {
             // The first referee with the season rows and matches of his information.
             static SchiedsrichterInformation info;
             // info is static for the same reason as einsaetze above: rows and matches are passed
             // on from it. Loading again on a later call sets the referee anew.
             info.LadeSchiedsrichter(1);
             info.StarteScan();
             while (!info.ScanFertig()) info.ScanSchritt();
             return std::unique_ptr<QWidget>(std::make_unique<TSchiedsrichterZusatzInfo>(
                 nullptr, info.Kopf(), info.ErsteZeileMitSpielen(), info.Saisonzeilen(), info.Einsatzliste()));
         },
         nullptr, true, true, 3120},
    };
}

}  // namespace fensterpruefung

// The rows of the window check (FensterPruefungTest.cpp) for the coach windows, in alphabetical order
// of their classes.

#include "FensterPruefung.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "coaches/TrainerAndereLigaForm.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerErfolgeNeuForm.h"
#include "coaches/TrainerErfolgsstatistikForm.h"
#include "coaches/TrainerGegenVereinForm.h"
#include "coaches/TrainerGlobaleSucheForm.h"
#include "coaches/TrainerHistorieForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerLaengsteAmtszeitForm.h"
#include "coaches/TrainerLoeschenForm.h"
#include "coaches/TrainerNationalUeberblickForm.h"
#include "coaches/TrainerNeuForm.h"
#include "coaches/TrainerSaisonEntlassungenForm.h"
#include "coaches/TrainerSaisonForm.h"
#include "coaches/TrainerSelectForm.h"
#include "coaches/TrainerStationDetailForm.h"
#include "coaches/TrainerdatenAendernForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "core/TMannschaft.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "platform/Hilfe.h"

namespace fensterpruefung {

// As with the clubs, every factory needs an open league and must not run while the list is built.
// A class that is opened in two ways has a second row with the suffix _Vorgabe: the name becomes
// part of the test's name, as in TTrainerdatenAendern_Vorgabe_9pt, so it must be unique and hold
// only letters, digits and underscores.
std::vector<Fenster> FensterCoaches() {
    return {
        {"TTrainerAndereLiga", [] { return std::make_unique<TTrainerAndereLiga>(); }, nullptr, true, true,
         TTrainerAndereLiga::HilfeKontext},
        {"TTrainerdatenAendern", [] { return std::make_unique<TTrainerdatenAendern>(); }, "AendernButton", true, true,
         7000},
        {"TTrainerdatenAendern_Vorgabe",
         [] {
             // The first coach of the league, as the coach database list hands him over; with a
             // success, so that both lists show.
             std::vector<TTrainer> t(1);
             // Only t needs an element beforehand, since its slot 0 carries the search key into
             // the query. The query's results are read from index 1 of t and s.
             std::vector<TTrainerStationen> s;
             std::vector<TTrainerErfolge> e;
             t[0].TrainerNummer = 1;
             std::uint16_t anzahl = 0;
             TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
             // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a factory
             // that returns a window cannot do.
             EXPECT_EQ(anzahl, 1);
             TTrainerErfolge erfolge{};
             erfolge.Datensatzart = 'E';
             // From here on anzahl is no count: the query gives back through it the number the new
             // success record takes. The records found before are still needed, so t[1] and s[1]
             // must survive this second call.
             TrainerAbfrage(QString(), "NextRecordNr", anzahl, t, s, e);
             erfolge.Satznummer = anzahl;
             erfolge.TrainerNummer = 1;
             erfolge.Erfolge[1].Jahr = "1997";
             erfolge.Erfolge[1].VereinsNummer = Mannschaften[1].VereinsNummer;
             // Sets eight flags of the one success. The others stay 0 from the initialisation with
             // {}, for example Titel[3] and Titel[5].
             for (const int titel : {0, 1, 2, 4, 6, 8, 14, 15}) erfolge.Erfolge[1].Titel[titel] = 1;
             // Links the coach's stations to the success record by its number. This must happen
             // before the write, which takes s[1] as it stands here.
             s[1].ErfolgeSatz = erfolge.Satznummer;
             // Writes coach, stations and success together, and does so before the window is
             // built, so that the success is stored by the time the window reads its lists.
             SchreibeTrainer("Update", 0, t[1], s[1], erfolge);
             auto w = std::make_unique<TTrainerdatenAendern>();
             // Hands over the coach found by the search, the record at index 1; t[0] held only the
             // key.
             w->SetzeVorgabe(t[1]);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "AendernButton", true, true, 7000},
        {"TTrainerDatenbank", [] { return std::make_unique<TTrainerDatenbank>(); }, "TrainerInfoButton", true, true,
         TTrainerDatenbank::HilfeKontext},
        {"TTrainerdatenErweitern", [] { return std::make_unique<TTrainerdatenErweitern>(); }, nullptr, true, true,
         hilfe::TrainerErweitern},
        {"TTrainerErfolgeNeu",
         [] {
             // Starting from {} leaves every title but the one set below at 0. The success exists
             // only in memory: unlike the row TTrainerdatenAendern_Vorgabe, this one writes
             // nothing to the coach file.
             TTrainerErfolg erfolg{};
             erfolg.Jahr = "1997";
             erfolg.VereinsNummer = Mannschaften[1].VereinsNummer;
             erfolg.Titel[0] = 1;
             auto w = std::make_unique<TTrainerErfolgeNeu>();
             // Mode, name and success are all set before the caller shows the window, so it opens
             // as for changing an existing success.
             w->SetzeModus(QStringLiteral("Aendern"));
             w->SetzeTrainerName(QStringLiteral("Ottmar Hitzfeld"));
             w->SetzeErfolg(erfolg);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true, 7130},
        {"TTrainerErfolgsstatistik", [] { return std::make_unique<TTrainerErfolgsstatistik>(); }, nullptr, true, true,
         TTrainerErfolgsstatistik::HilfeKontext},
        {"TTrainerGegenVerein", [] { return std::make_unique<TTrainerGegenVerein>(); }, nullptr, true, true,
         TTrainerGegenVerein::HilfeKontext},
        {"TTrainerGlobaleSuche", [] { return std::make_unique<TTrainerGlobaleSuche>(); }, "SuchenButton", true, true,
         TTrainerGlobaleSuche::HilfeKontext},
        {"TTrainerHistorie",
         [] {
             // The first coach of the league's coach file.
             std::uint16_t anzahl = 0;
             // One element each to begin with; the query fills them with the league's coaches,
             // which are read from index 1, so slot 0 is no coach.
             std::vector<TTrainer> trainer(1);
             std::vector<TTrainerStationen> stationen(1);
             std::vector<TTrainerErfolge> erfolge(1);
             TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
             auto w = std::make_unique<TTrainerHistorie>();
             // With no coach in the file anzahl stays 0 and trainer[1] need not exist. The window
             // then keeps the coach it was constructed with.
             if (anzahl > 0) w->Trainer = trainer[1];
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, TTrainerHistorie::HilfeKontext, true},
        {"TTrainerInformation",
         [] {
             // The first coach of the league, with his station at the first club.
             auto w = std::make_unique<TTrainerInformation>();
             // Only the number is handed over here, whereas TTrainerHistorie gets the whole
             // record.
             w->SetzeTrainerNummer(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, TTrainerInformation::HilfeKontext},
        {"TTrainerLaengsteAmtszeit", [] { return std::make_unique<TTrainerLaengsteAmtszeit>(); }, "TrainerInfoButton",
         true, true, TTrainerLaengsteAmtszeit::HilfeKontext},
        {"TTrainerLoeschen", [] { return std::make_unique<TTrainerLoeschen>(); }, "LoeschenButton", true, true,
         TTrainerLoeschen::HilfeKontext},
        {"TTrainerNationalUeberblick", [] { return std::make_unique<TTrainerNationalUeberblick>(); }, nullptr, true, true,
         TTrainerNationalUeberblick::HilfeKontext},
        {"TTrainerNeu", [] { return std::make_unique<TTrainerNeu>(); }, "SpeichernButton", true, true, 7100},
        {"TTrainerSaison", [] { return std::make_unique<TTrainerSaison>(); }, "TrainerInfoButton", true, true,
         TTrainerSaison::HilfeKontext},
        {"TTrainerSaisonEntlassungen", [] { return std::make_unique<TTrainerSaisonEntlassungen>(); },
         "TrainerInfoButton", true, true, TTrainerSaisonEntlassungen::HilfeKontext},
        {"TTrainerSelect", [] { return std::make_unique<TTrainerSelect>(); }, "TrainerInfoButton", true, true,
         hilfe::TrainerSelect},
        {"TTrainerStationDetail",
         [] {
             TTrainerStation station{};
             // The beginning has six digits and the end four, so one station brings both lengths
             // of date into the window.
             station.Beginn = "199507";
             station.Ende = "2004";
             station.VereinsNummer = Mannschaften[1].VereinsNummer;
             station.Trainerfunktion = 1;
             station.Trainerabgang = 4;
             auto w = std::make_unique<TTrainerStationDetail>();
             // The same steps as for TTrainerErfolgeNeu: the station is built in memory, and
             // everything is set before the window is shown.
             w->SetzeModus(QStringLiteral("Aendern"));
             w->SetzeTrainerName(QStringLiteral("Ottmar Hitzfeld"));
             w->SetzeStation(station);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true, 7140},
        {"TVereinsTrainerChronik", [] { return std::make_unique<TVereinsTrainerChronik>(); }, "TrainerInfoButton", true,
         true, TVereinsTrainerChronik::HilfeKontext},
        {"TVereinsTrainerChronik_Vorgabe",
         [] {
             // As the coach views open it: preset with the first club of the league.
             auto w = std::make_unique<TVereinsTrainerChronik>();
             // The preset is a plain field, so it has to be filled before the caller shows the
             // window. The row above opens the same class with the field untouched, which checks
             // both ways of opening it.
             w->VorgabeVerein = Mannschaften[1].VereinsNummer;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "TrainerInfoButton", true, true, TVereinsTrainerChronik::HilfeKontext},
    };
}

}  // namespace fensterpruefung

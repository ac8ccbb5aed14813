/*
 * Binds the coach windows to the command register in two ways. A plain `fenster<T>(Befehl::X)`
 * call ties a window type to a command and passes no parameters. A `fenster<T>` call on a member
 * of the register ties the type to a service whose lambda receives the window and the caller's
 * parameters, and copies them into the window. Three windows are bound both ways, so they must
 * also work without a preset.
 */
#include "coaches/Fensterregistrierung.h"

#include "coaches/TrainerAndereLigaForm.h"
#include "coaches/TrainerDatenbankForm.h"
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
#include "coaches/TrainerdatenAendernForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "shell/BefehlsRegister.h"

// A window offered both as a command and as a service needs both lines; they are separate
// registrations, and changing one leaves the other as it is.
void RegistriereTrainerFenster(BefehlsRegister& befehle) {
    befehle.fenster<TTrainerNeu>(Befehl::TrainerNeu);
    befehle.fenster<TTrainerdatenAendern>(Befehl::TrainerdatenAendern);
    // The one service here with a second lambda: it builds the answer for the caller from the
    // window's `Gespeichert()`. Its int argument is ignored, so the answer rests on the window's
    // own state alone.
    befehle.TrainerdatenAendern.fenster<TTrainerdatenAendern>(
        [](TTrainerdatenAendern& w, const TrainerAufruf& a) { w.SetzeVorgabe(a.Trainer); },
        [](TTrainerdatenAendern& w, int) { return TrainerdatenAendernAntwort{w.Gespeichert()}; });
    // The service takes no parameters, hence the empty lambda: nothing is preset in the window.
    befehle.TrainerErweitern.fenster<TTrainerdatenErweitern>([](TTrainerdatenErweitern&, const OhneParameter&) {});
    befehle.TrainerHistorie.fenster<TTrainerHistorie>(
        [](TTrainerHistorie& w, const TrainerAufruf& a) { w.SetzeAufruf(a); });
    // The command and the service of this name lead to different windows: the command carries no
    // coach number and is bound to TTrainerSelect, while the service below brings the number and
    // goes straight to TTrainerInformation.
    befehle.fenster<TTrainerSelect>(Befehl::TrainerInformation);
    befehle.TrainerInformation.fenster<TTrainerInformation>(
        [](TTrainerInformation& w, const TrainerInformationAufruf& a) { w.SetzeTrainerNummer(a.TrainerNummer); });
    befehle.fenster<TTrainerDatenbank>(Befehl::TrainerDatenbank);
    // Both fields of the call are handed on together, the nationality and the flag for coaches
    // without one.
    befehle.TrainerDatenbank.fenster<TTrainerDatenbank>(
        [](TTrainerDatenbank& w, const TrainerDatenbankAufruf& a) { w.FilterNationalitaet(a.Nationalitaet, a.OhneNationalitaet); });
    befehle.fenster<TTrainerSaison>(Befehl::TrainerSaison);
    befehle.fenster<TTrainerSaisonEntlassungen>(Befehl::TrainerSaisonEntlassungen);
    befehle.fenster<TTrainerAndereLiga>(Befehl::TrainerAndereLiga);
    befehle.fenster<TTrainerGlobaleSuche>(Befehl::TrainerGlobaleSuche);
    befehle.fenster<TTrainerLoeschen>(Befehl::TrainerLoeschen);
    befehle.fenster<TTrainerLaengsteAmtszeit>(Befehl::TrainerLaengsteAmtszeit);
    befehle.fenster<TTrainerErfolgsstatistik>(Befehl::TrainerErfolgsstatistik);
    befehle.fenster<TTrainerNationalUeberblick>(Befehl::TrainerNationalUeberblick);
    befehle.fenster<TTrainerGegenVerein>(Befehl::TrainerGegenVerein);
    befehle.fenster<TVereinsTrainerChronik>(Befehl::VereinsTrainerChronik);
    // The club number goes directly into a public field of the window, not through a setter as in
    // the other services.
    befehle.VereinsTrainerChronik.fenster<TVereinsTrainerChronik>(
        [](TVereinsTrainerChronik& w, const VereinsTrainerChronikAufruf& a) { w.VorgabeVerein = a.VereinsNummer; });
}

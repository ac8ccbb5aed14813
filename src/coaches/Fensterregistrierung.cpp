#include "coaches/Fensterregistrierung.h"

#include "coaches/TrainerHistorieForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereTrainerFenster(BefehlsRegister& befehle) {
    befehle.TrainerHistorie.fenster<TTrainerHistorie>(
        [](TTrainerHistorie& w, const TrainerAufruf& a) { w.SetzeAufruf(a); });
}

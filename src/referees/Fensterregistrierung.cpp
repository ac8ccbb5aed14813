#include "referees/Fensterregistrierung.h"

#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSchiedsrichterFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSchiedsrichterAendern>(Befehl::SchiedsrichterAendern);
    befehle.fenster<TSchiedsrichterDatenbank>(Befehl::SchiedsrichterDatenbank);
    befehle.fenster<TSchiedsrichterNeu>(Befehl::SchiedsrichterNeu);
}

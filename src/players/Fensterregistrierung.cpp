#include "players/Fensterregistrierung.h"

#include "players/SpielerNeuForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSpielerFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSpielerNeu>(Befehl::SpielerNeu, [](TSpielerNeu& w) { w.SetzeModus(1); });
}

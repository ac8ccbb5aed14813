#include "players/Fensterregistrierung.h"

#include "players/SpielerHistorieForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSpielerFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSpielerNeu>(Befehl::SpielerNeu, [](TSpielerNeu& w) { w.SetzeModus(1); });
    befehle.SpielerHistorie.fenster<TSpielerHistorie>(
        [](TSpielerHistorie& w, const SpielerAufruf& a) { w.SetzeAufruf(a); });
    befehle.SpielerSaisonInfo.fenster<TSpielerSaisonInfoAnzeigen>(
        [](TSpielerSaisonInfoAnzeigen& w, const SpielerAufruf& a) { w.SetzeAufruf(a); });
}

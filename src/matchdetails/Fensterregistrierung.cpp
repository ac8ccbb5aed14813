/*
 * Binds three windows to the command registry: the recalculation opens by a plain command, while
 * the match view and the detail editor receive their call through SetzeAufruf, and the editor also
 * hands back its Antwort.
 */
#include "matchdetails/Fensterregistrierung.h"

#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "matchdetails/StatistikNeuBerechnenForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSpielDetailFenster(BefehlsRegister& befehle) {
    befehle.fenster<TStatistikNeuBerechnen>(Befehl::StatistikenNeuBerechnen);

    befehle.SpielAnsicht.fenster<TSpieltagTabelleDetail>(
        [](TSpieltagTabelleDetail& w, const SpielAnsichtAufruf& a) { w.SetzeAufruf(a); });
    befehle.SpielDetailEditor.fenster<TSpielpaarungDetail>(
        [](TSpielpaarungDetail& w, const SpielDetailAufruf& a) { w.SetzeAufruf(a); },
        [](TSpielpaarungDetail& w, int) { return w.Antwort(); });
}

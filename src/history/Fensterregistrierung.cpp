/*
 * Binds the commands of the league history to the window classes that answer them, in a single
 * function that runs through the given BefehlsRegister. Most commands have a window class of their
 * own and need no more than the pairing. Where two commands share one class, the class is
 * registered once per mode, and a callback puts the mode into the window. The mode therefore
 * follows from the command alone, and command and mode have to be changed together.
 */
#include "history/Fensterregistrierung.h"

#include "history/LigaHistorieForm.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaHoechstenSiegeVereinForm.h"
#include "history/LigaMeistenEigentoreForm.h"
#include "history/LigaMeistenElfmeterForm.h"
#include "history/LigaMeistenPlatzverweiseForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaSiegesserieVereinForm.h"
#include "history/LigaSiegesserienForm.h"
#include "history/LigaSpielerJungAltForm.h"
#include "history/LigaSportgerichtsurteileForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "history/VereinsHistorieForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereLigaHistorieFenster(BefehlsRegister& befehle) {
    // Two commands share this class: the Tore mode goes with Rekordtorjaeger, the other with
    // Rekordspieler. The callback captures modus by value, so it keeps its own mode and does not
    // depend on the loop variable, which ends with each pass.
    for (const std::uint8_t modus : {RekordModus::Spiele, RekordModus::Tore}) {
        befehle.fenster<TLigaRecordSpielerTore>(modus == RekordModus::Tore ? Befehl::Rekordtorjaeger : Befehl::Rekordspieler,
                                                [modus](TLigaRecordSpielerTore& w) {
                                                    w.SetzeModus(modus);
                                                    // The caption depends on the mode as well, so it is
                                                    // set here along with it; the callbacks of the other
                                                    // two shared classes set the mode alone.
                                                    w.SetzeTitel(LigaRecordSpielerTore::Fenstertitel(modus));
                                                });
    }
    befehle.fenster<TLigaMeistenEigentore>(Befehl::MeistenEigentore);
    befehle.fenster<TLigaMeistenPlatzverweise>(Befehl::MeistenPlatzverweise);
    // Mode 1 stands for the converted penalties and mode 2 for the missed ones; the choice of
    // command below relies on these numbers.
    for (const std::uint8_t modus : {std::uint8_t{1}, std::uint8_t{2}}) {
        befehle.fenster<TLigaMeistenElfmeter>(
            modus == 1 ? Befehl::MeistenVerwandelteElfmeter : Befehl::MeistenVerschosseneElfmeter,
            [modus](TLigaMeistenElfmeter& w) { w.SetzeModus(modus); });
    }
    // As above, one class for two commands: Aelteste goes with AeltesteSpieler, Juengste with
    // JuengsteSpieler.
    for (const std::uint8_t modus : {JungAltModus::Juengste, JungAltModus::Aelteste}) {
        befehle.fenster<TLigaSpielerJungAlt>(
            modus == JungAltModus::Aelteste ? Befehl::AeltesteSpieler : Befehl::JuengsteSpieler,
            [modus](TLigaSpielerJungAlt& w) { w.SetzeModus(modus); });
    }
    befehle.fenster<TLigaTorschuetzenkoenige>(Befehl::LigaTorschuetzenkoenige);
    befehle.fenster<TLigaZuschauerHistory>(Befehl::LigaZuschauerHistorie);
    befehle.fenster<TLigaElfmeterHistory>(Befehl::LigaElfmeterHistorie);
    befehle.fenster<TLigaKartenHistory>(Befehl::LigaKartenHistorie);
    befehle.fenster<TLigaToreHistory>(Befehl::LigaToreHistorie);
    befehle.fenster<TLigaMeistenSaisonTore>(Befehl::LigaMeistenSaisonTore);
    befehle.fenster<TLigaZuschauerHistoryVerein>(Befehl::LigaZuschauerHistorieVerein);
    befehle.fenster<TLigaElfmeterHistoryVerein>(Befehl::LigaElfmeterHistorieVerein);
    befehle.fenster<TLigaToreHistoryVerein>(Befehl::LigaToreHistorieVerein);
    befehle.fenster<TLigaKartenHistoryVerein>(Befehl::LigaKartenHistorieVerein);
    befehle.fenster<TLigaSiegesserien>(Befehl::LigaSiegesserien);
    befehle.fenster<TLigaSiegesserieVerein>(Befehl::LigaSiegesserienVerein);
    befehle.fenster<TLigaHoechstenSiege>(Befehl::LigaHoechsteSiege);
    befehle.fenster<TLigaHoechstenSiegeVerein>(Befehl::LigaHoechsteSiegeVerein);
    befehle.fenster<TLigaSportsgerichtsurteile>(Befehl::LigaSportgerichtsurteile);
}

#include "core/KaderStatistik.h"

#include <algorithm>
#include <bitset>
#include <memory>

#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"

using namespace statistik;

namespace {

bool belegt(const TKaderEintrag& k) { return k.KaderStatus != ' ' && k.KaderStatus != '\0'; }

void zaehle(std::uint8_t& zaehler, Richtung richtung) { zaehler = gezaehlt(zaehler, richtung); }

// Line-ups: one game for each line-up record of the club that names the player.
void aufstellungen(TKaderZaehler& z, std::uint16_t verein, std::uint16_t spieler, Richtung richtung) {
    for (const TDetailDatensatz& satz : Aufstellungen) {
        const TAufstellungDaten& a = satz.Aufstellung;
        if (satz.Detailart != 'A' || a.VereinsNummer != verein) continue;
        if (std::find(a.SpielerNummern.begin(), a.SpielerNummern.end(), spieler) != a.SpielerNummern.end()) {
            zaehle(z.Spiele, richtung);
        }
    }
}

// Substitutions: per record the first substitution of the club in which the player went off,
// and the first in which he came on (which is also a game).
void auswechslungen(TKaderZaehler& z, std::uint16_t verein, std::uint16_t spieler, Richtung richtung) {
    for (const TDetailDatensatz& satz : Auswechslungen) {
        if (satz.Detailart != 'U') continue;
        const TAuswechslungDaten& w = satz.Auswechslung;
        bool raus = false;
        bool rein = false;
        for (int k = 1; k <= auswechslungenProSpiel(); ++k) {
            if (w.VereinsNummern[k] != verein) continue;
            if (!raus && w.SpielerRaus[k] == spieler) {
                raus = true;
                zaehle(z.Ausgewechselt, richtung);
            }
            if (!rein && w.SpielerRein[k] == spieler) {
                rein = true;
                zaehle(z.Eingewechselt, richtung);
                zaehle(z.Spiele, richtung);
            }
        }
    }
}

void tore(TKaderZaehler& z, std::uint16_t verein, std::uint16_t spieler, Richtung richtung) {
    fuerJedesEreignis(TorSatz, [&](const TSpielEreignis& e) {
        if (e.VereinsNummer != verein || e.SpielerNummer != spieler) return;
        if (e.Art < Eigentor) zaehle(z.Tore, richtung);
        if (e.Art == 3 || e.Art == 4 || e.Art == 7) zaehle(z.Elfmetertore, richtung);
        if (e.Art == Eigentor) zaehle(z.Eigentore, richtung);
    });
}

void karten(TKaderZaehler& z, std::uint16_t verein, std::uint16_t spieler, Richtung richtung) {
    fuerJedesEreignis(VerwarnungsSatz, [&](const TSpielEreignis& e) {
        if (e.VereinsNummer != verein || e.SpielerNummer != spieler) return;
        if (e.Art == 1) zaehle(z.RoteKarten, richtung);
        if (e.Art == 2) zaehle(z.GelbRoteKarten, richtung);
        if (e.Art == 3) zaehle(z.GelbeKarten, richtung);
    });
}

void verschosseneElfmeter(TKaderZaehler& z, std::uint16_t verein, std::uint16_t spieler, Richtung richtung) {
    const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
    for (std::size_t k = 1; k <= e.Schuetzen.groesse; ++k) {
        if (e.Schuetzen[k] == spieler && e.VereinsNummern[k] == verein) zaehle(z.VerschosseneElfmeter, richtung);
    }
}

// The players named anywhere in the loaded match's line-ups, substitutions, goal and caution
// events and missed penalties (of either club): only they can have a count changed.
class GenannteSpieler {
public:
    GenannteSpieler() {
        for (const TDetailDatensatz& satz : Aufstellungen) {
            if (satz.Detailart != 'A') continue;
            for (const std::uint16_t s : satz.Aufstellung.SpielerNummern) setze(s);
        }
        for (const TDetailDatensatz& satz : Auswechslungen) {
            if (satz.Detailart != 'U') continue;
            for (int k = 1; k <= auswechslungenProSpiel(); ++k) {
                setze(satz.Auswechslung.SpielerRaus[k]);
                setze(satz.Auswechslung.SpielerRein[k]);
            }
        }
        for (const char art : {TorSatz, VerwarnungsSatz}) {
            fuerJedesEreignis(art, [this](const TSpielEreignis& e) { setze(e.SpielerNummer); });
        }
        for (const std::uint16_t s : VerschosseneElfmeter.Elfmeter.Schuetzen) setze(s);
    }
    bool genannt(std::uint16_t spieler) const { return bits_[spieler]; }

private:
    void setze(std::uint16_t spieler) { bits_[spieler] = true; }
    std::bitset<65536> bits_;
};

}  // namespace

void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein,
                                std::uint16_t gastVerein) {
    const int n = static_cast<int>(std::count_if(Kader.begin(), Kader.end(), belegt));
    SortiereKaderNachVerein(1, n);
    if (gruppe != 1 && gruppe != 2) return;
    const Richtung richtung = plusOderMinus(modus);
    if (richtung == Richtung::Keine) return;

    const auto genannte = std::make_unique<GenannteSpieler>();
    for (const std::uint16_t verein : {heimVerein, gastVerein}) {
        if (verein == 0) continue;
        for (int i = 1; i <= n; ++i) {
            TKaderEintrag& eintrag = Kader[i];
            const std::uint16_t spieler = eintrag.SpielerNummer;
            if (eintrag.VereinsNummer != verein || spieler == 0 || !genannte->genannt(spieler)) continue;
            TKaderZaehler z = gruppe == 1 ? eintrag.LigaZaehler : eintrag.RelegationsZaehler;
            aufstellungen(z, verein, spieler, richtung);
            auswechslungen(z, verein, spieler, richtung);
            tore(z, verein, spieler, richtung);
            karten(z, verein, spieler, richtung);
            verschosseneElfmeter(z, verein, spieler, richtung);
            (gruppe == 1 ? eintrag.LigaZaehler : eintrag.RelegationsZaehler) = z;
        }
    }
}

#include "core/KaderStatistik.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"

using namespace statistik;

namespace {

bool belegt(const TKaderEintrag& k) { return k.KaderStatus != ' ' && k.KaderStatus != '\0'; }

// What the loaded match adds to (or takes from) the counters of one player at one club, each
// field a number of steps of one.
struct Aenderung {
    std::uint16_t spieler = 0;
    int spiele = 0;
    int ausgewechselt = 0;
    int eingewechselt = 0;
    int tore = 0;
    int eigentore = 0;
    int elfmetertore = 0;
    int verschossen = 0;
    int gelb = 0;
    int gelbRot = 0;
    int rot = 0;
};

// The changes of the loaded match for the players of club `verein`, found in one walk over the
// detail groups: a line-up record gives one game to each player it names; a substitution record
// counts a player once going off and once coming on (which is also a game), however often he is
// named in it; every goal and caution event and every missed penalty counts.
class Aenderungen {
public:
    explicit Aenderungen(std::uint16_t verein) {
        liste_.reserve(40);
        for (const TDetailDatensatz& satz : Aufstellungen) {
            const TAufstellungDaten& a = satz.Aufstellung;
            if (satz.Detailart != 'A' || a.VereinsNummer != verein) continue;
            for (auto s = a.SpielerNummern.begin(); s != a.SpielerNummern.end(); ++s) {
                if (*s != 0 && std::find(a.SpielerNummern.begin(), s, *s) == s) ++von(*s).spiele;
            }
        }
        const int proSpiel = auswechslungenProSpiel();
        for (const TDetailDatensatz& satz : Auswechslungen) {
            if (satz.Detailart != 'U') continue;
            const TAuswechslungDaten& w = satz.Auswechslung;
            for (int k = 1; k <= proSpiel; ++k) {
                if (w.VereinsNummern[k] != verein) continue;
                if (w.SpielerRaus[k] != 0 && !frueher(w, k, w.SpielerRaus[k], true))
                    ++von(w.SpielerRaus[k]).ausgewechselt;
                if (w.SpielerRein[k] != 0 && !frueher(w, k, w.SpielerRein[k], false)) {
                    Aenderung& a = von(w.SpielerRein[k]);
                    ++a.eingewechselt;
                    ++a.spiele;
                }
            }
        }
        fuerJedesEreignis(TorSatz, [&](const TSpielEreignis& e) {
            if (e.VereinsNummer != verein) return;
            Aenderung& a = von(e.SpielerNummer);
            if (e.Art < Eigentor) ++a.tore;
            if (e.Art == 3 || e.Art == 4 || e.Art == 7) ++a.elfmetertore;
            if (e.Art == Eigentor) ++a.eigentore;
        });
        fuerJedesEreignis(VerwarnungsSatz, [&](const TSpielEreignis& e) {
            if (e.VereinsNummer != verein) return;
            Aenderung& a = von(e.SpielerNummer);
            if (e.Art == 1) ++a.rot;
            if (e.Art == 2) ++a.gelbRot;
            if (e.Art == 3) ++a.gelb;
        });
        const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
        for (std::size_t k = 1; k <= e.Schuetzen.groesse; ++k) {
            if (e.Schuetzen[k] != 0 && e.VereinsNummern[k] == verein) ++von(e.Schuetzen[k]).verschossen;
        }
    }

    // The player's changes; nothing when the match names him nowhere for the club.
    const Aenderung* fuer(std::uint16_t spieler) const {
        const auto a = std::find_if(liste_.begin(), liste_.end(),
                                    [spieler](const Aenderung& x) { return x.spieler == spieler; });
        return a == liste_.end() ? nullptr : &*a;
    }

    bool leer() const { return liste_.empty(); }
    const std::vector<Aenderung>& alle() const { return liste_; }

private:
    Aenderung& von(std::uint16_t spieler) {
        for (Aenderung& a : liste_) {
            if (a.spieler == spieler) return a;
        }
        return liste_.emplace_back(Aenderung{.spieler = spieler});
    }

    // Whether the player was named for the club in an earlier substitution of the record, going
    // off (`raus`) or coming on.
    static bool frueher(const TAuswechslungDaten& w, int bis, std::uint16_t spieler, bool raus) {
        for (int k = 1; k < bis; ++k) {
            if (w.VereinsNummern[k] == w.VereinsNummern[bis] && (raus ? w.SpielerRaus[k] : w.SpielerRein[k]) == spieler)
                return true;
        }
        return false;
    }

    std::vector<Aenderung> liste_;
};

struct VereinKleiner {
    bool operator()(const TKaderEintrag& k, std::uint16_t verein) const { return k.VereinsNummer < verein; }
    bool operator()(std::uint16_t verein, const TKaderEintrag& k) const { return verein < k.VereinsNummer; }
};

template <typename T>
void zaehle(T& zaehler, Richtung richtung, int schritte) {
    if (schritte != 0) zaehler = gezaehlt(zaehler, richtung, schritte);
}

// The counters after the changes: a counter moved step by step by one stops at 0 and at its
// largest value, which moving it by all steps at once gives as well.
void bucheAenderung(TKaderZaehler& z, const Aenderung& a, Richtung richtung) {
    zaehle(z.Spiele, richtung, a.spiele);
    zaehle(z.Ausgewechselt, richtung, a.ausgewechselt);
    zaehle(z.Eingewechselt, richtung, a.eingewechselt);
    zaehle(z.Tore, richtung, a.tore);
    zaehle(z.Elfmetertore, richtung, a.elfmetertore);
    zaehle(z.Eigentore, richtung, a.eigentore);
    zaehle(z.RoteKarten, richtung, a.rot);
    zaehle(z.GelbRoteKarten, richtung, a.gelbRot);
    zaehle(z.GelbeKarten, richtung, a.gelb);
    zaehle(z.VerschosseneElfmeter, richtung, a.verschossen);
}

// The direction in which an update of counter group `gruppe` with mode text `modus` moves the
// counters; none for another group or another mode text, which change no counter.
Richtung gebuchteRichtung(std::string_view modus, int gruppe) {
    if (gruppe != 1 && gruppe != 2) return Richtung::Keine;
    return plusOderMinus(modus);
}

// Sorts the used entries of Kader by club; returns how many there are.
int sortiereBelegte() {
    const int n = static_cast<int>(std::count_if(Kader.begin(), Kader.end(), belegt));
    SortiereKaderNachVerein(1, n);
    return n;
}

}  // namespace

void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein,
                                std::uint16_t gastVerein) {
    const int n = sortiereBelegte();
    const Richtung richtung = gebuchteRichtung(modus, gruppe);
    if (richtung == Richtung::Keine) return;

    for (const std::uint16_t verein : {heimVerein, gastVerein}) {
        if (verein == 0) continue;
        const Aenderungen aenderungen(verein);
        if (aenderungen.leer()) continue;
        // The used entries are sorted by club now: the club's entries lie together.
        const auto [von, bis] = std::equal_range(Kader.begin(), Kader.begin() + n, verein, VereinKleiner{});
        for (TKaderEintrag* eintrag = von; eintrag != bis; ++eintrag) {
            if (eintrag->SpielerNummer == 0) continue;
            const Aenderung* a = aenderungen.fuer(eintrag->SpielerNummer);
            if (a == nullptr) continue;
            bucheAenderung(gruppe == 1 ? eintrag->LigaZaehler : eintrag->RelegationsZaehler, *a, richtung);
        }
    }
}

std::size_t KaderStatistikFolge::slot(std::uint16_t spieler) const {
    const std::size_t maske = erster_.size() - 1;
    std::size_t i = (std::size_t{spieler} * 40503u) & maske;
    while (erster_[i] != 0 && plaetze_[erster_[i] - 1u].spieler != spieler) i = (i + 1) & maske;
    return i;
}

void KaderStatistikFolge::aktualisiere(std::string_view modus, int gruppe, std::uint16_t heimVerein,
                                       std::uint16_t gastVerein) {
    if (!bereit_) {
        const int n = sortiereBelegte();
        for (int i = 0; i < n; ++i) {
            const TKaderEintrag& k = Kader.begin()[i];
            if (k.SpielerNummer != 0) plaetze_.push_back({k.SpielerNummer, k.VereinsNummer, i});
        }
        std::sort(plaetze_.begin(), plaetze_.end(), [](const Platz& x, const Platz& y) {
            return std::tie(x.spieler, x.verein, x.stelle) < std::tie(y.spieler, y.verein, y.stelle);
        });
        std::size_t groesse = 16;
        while (groesse < 4 * plaetze_.size()) groesse *= 2;
        erster_.assign(groesse, 0);
        for (std::size_t i = 0; i < plaetze_.size(); ++i) {
            if (i > 0 && plaetze_[i - 1].spieler == plaetze_[i].spieler) continue;
            erster_[slot(plaetze_[i].spieler)] = static_cast<std::uint16_t>(i + 1);
        }
        bereit_ = true;
    }
    const Richtung richtung = gebuchteRichtung(modus, gruppe);
    if (richtung == Richtung::Keine) return;

    for (const std::uint16_t verein : {heimVerein, gastVerein}) {
        if (verein == 0) continue;
        const Aenderungen aenderungen(verein);
        for (const Aenderung& a : aenderungen.alle()) {
            const std::uint16_t erster = erster_[slot(a.spieler)];
            if (erster == 0) continue;
            for (std::size_t i = erster - 1u; i < plaetze_.size() && plaetze_[i].spieler == a.spieler; ++i) {
                if (plaetze_[i].verein != verein) continue;
                TKaderEintrag& eintrag = Kader.begin()[plaetze_[i].stelle];
                bucheAenderung(gruppe == 1 ? eintrag.LigaZaehler : eintrag.RelegationsZaehler, a, richtung);
            }
        }
    }
}

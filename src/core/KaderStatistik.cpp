#include "core/KaderStatistik.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/DetailSeiten.h"
#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"

using namespace statistik;

namespace {

bool belegt(const TKaderEintrag& k) { return k.KaderStatus != ' ' && k.KaderStatus != '\0'; }

// A counter a match moves for one player at one club.
enum class Feld : std::uint8_t {
    Spiele,
    Ausgewechselt,
    Eingewechselt,
    Tore,
    Eigentore,
    Elfmetertore,
    Verschossen,
    Gelb,
    GelbRot,
    Rot,
    Anzahl
};

// What the loaded match adds to (or takes from) the counters of one player at one club: the
// steps of one on each counter, by Feld.
struct Aenderung {
    std::uint16_t spieler;
    std::array<int, static_cast<std::size_t>(Feld::Anzahl)> schritte;
};

// The most players the detail groups can name for one club: every place of the line-ups, both
// players of every substitution, every goal and caution event and every missed penalty.
constexpr std::size_t MeisteSpieler =
    decltype(Aufstellungen)::groesse * decltype(TAufstellungDaten::SpielerNummern)::groesse +
    decltype(Auswechslungen)::groesse * decltype(TAuswechslungDaten::SpielerRaus)::groesse * 2 +
    decltype(Ereignisse)::groesse * decltype(TEreignisDaten::Eintrag)::groesse +
    decltype(TElfmeterDaten::Schuetzen)::groesse;

std::uint8_t& zaehlerVon(TKaderZaehler& z, Feld feld) {
    switch (feld) {
        case Feld::Spiele: return z.Spiele;
        case Feld::Ausgewechselt: return z.Ausgewechselt;
        case Feld::Eingewechselt: return z.Eingewechselt;
        case Feld::Tore: return z.Tore;
        case Feld::Eigentore: return z.Eigentore;
        case Feld::Elfmetertore: return z.Elfmetertore;
        case Feld::Verschossen: return z.VerschosseneElfmeter;
        case Feld::Gelb: return z.GelbeKarten;
        case Feld::GelbRot: return z.GelbRoteKarten;
        case Feld::Rot: return z.RoteKarten;
        case Feld::Anzahl: break;
    }
    return z.Spiele;
}

// Whether the player was named for the club in an earlier substitution of the record, going
// off (`raus`) or coming on.
bool frueher(const TAuswechslungDaten& w, int bis, std::uint16_t spieler, bool raus) {
    for (int k = 1; k < bis; ++k) {
        if (w.VereinsNummern[k] == w.VereinsNummern[bis] && (raus ? w.SpielerRaus[k] : w.SpielerRein[k]) == spieler)
            return true;
    }
    return false;
}

// The steps of one by which the loaded match moves the counters of the players of the home and
// the away club (sides 0 and 1) whose `zaehlt` is set, found in one walk over the detail groups:
// `schritt(seite, spieler, feld)` for each. A line-up record gives one game to each player it
// names; a substitution record counts a player once going off and once coming on (which is also
// a game), however often he is named in it; every goal and caution event and every missed
// penalty counts. A detail goes to the side whose club number it carries; where both sides carry
// one number (clubs of two leagues), to the side DetailSeiten finds for it alone (to the counted
// side when it finds none).
template <typename Schritt>
void fuerJedenSchritt(const std::array<std::uint16_t, 2>& vereine, const std::array<bool, 2>& zaehlt, Schritt schritt) {
    const bool eineNummer = vereine[0] != 0 && vereine[0] == vereine[1];
    const std::optional<DetailSeiten> seiten =
        eineNummer ? std::optional<DetailSeiten>(std::in_place) : std::nullopt;
    // Calls `f` with each counted side whose club is `verein`; with one number on both sides, with
    // the detail's side `detailSeite` alone (1 home, 2 away; 0 when not known).
    const auto fuerSeiten = [&vereine, &zaehlt, eineNummer](std::uint16_t verein, int detailSeite, auto f) {
        for (std::size_t seite = 0; seite < 2; ++seite) {
            if (verein == 0 || vereine[seite] != verein || !zaehlt[seite]) continue;
            if (eineNummer && detailSeite != 0 && static_cast<int>(seite) + 1 != detailSeite) continue;
            f(seite);
        }
    };
    for (int i = 1; i <= static_cast<int>(Aufstellungen.groesse); ++i) {
        const TDetailDatensatz& satz = Aufstellungen[i];
        const TAufstellungDaten& a = satz.Aufstellung;
        if (satz.Detailart != 'A') continue;
        fuerSeiten(a.VereinsNummer, seiten ? seiten->Aufstellung(i) : 0, [&a, &schritt](std::size_t seite) {
            for (auto s = a.SpielerNummern.begin(); s != a.SpielerNummern.end(); ++s) {
                if (*s != 0 && std::find(a.SpielerNummern.begin(), s, *s) == s) schritt(seite, *s, Feld::Spiele);
            }
        });
    }
    const int proSpiel = auswechslungenProSpiel();
    for (int i = 1; i <= static_cast<int>(Auswechslungen.groesse); ++i) {
        const TDetailDatensatz& satz = Auswechslungen[i];
        if (satz.Detailart != 'U') continue;
        const TAuswechslungDaten& w = satz.Auswechslung;
        for (int k = 1; k <= proSpiel; ++k) {
            fuerSeiten(w.VereinsNummern[k], seiten ? seiten->Wechsel(i) : 0, [&w, k, &schritt](std::size_t seite) {
                const std::uint16_t raus = w.SpielerRaus[k];
                const std::uint16_t rein = w.SpielerRein[k];
                if (raus != 0 && !frueher(w, k, raus, true)) schritt(seite, raus, Feld::Ausgewechselt);
                if (rein != 0 && !frueher(w, k, rein, false)) {
                    schritt(seite, rein, Feld::Eingewechselt);
                    schritt(seite, rein, Feld::Spiele);
                }
            });
        }
    }
    // The goals, then the cautions.
    for (const char art : {TorSatz, VerwarnungsSatz}) {
        for (int r = 1; r <= static_cast<int>(Ereignisse.groesse); ++r) {
            if (Ereignisse[r].Detailart != art) continue;
            for (int k = 1; k <= 5; ++k) {
                const TSpielEreignis& e = Ereignisse[r].Ereignis.Eintrag[k];
                if (e.SpielerNummer == 0) continue;
                fuerSeiten(e.VereinsNummer, seiten ? seiten->Ereignis(r, k) : 0, [&e, art, &schritt](std::size_t seite) {
                    if (art == TorSatz) {
                        if (e.Art < Eigentor) schritt(seite, e.SpielerNummer, Feld::Tore);
                        if (e.Art == 3 || e.Art == 4 || e.Art == 7) schritt(seite, e.SpielerNummer, Feld::Elfmetertore);
                        if (e.Art == Eigentor) schritt(seite, e.SpielerNummer, Feld::Eigentore);
                    } else {
                        if (e.Art == 1) schritt(seite, e.SpielerNummer, Feld::Rot);
                        if (e.Art == 2) schritt(seite, e.SpielerNummer, Feld::GelbRot);
                        if (e.Art == 3) schritt(seite, e.SpielerNummer, Feld::Gelb);
                    }
                });
            }
        }
    }
    const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
    for (std::size_t k = 1; k <= e.Schuetzen.groesse; ++k) {
        if (e.Schuetzen[k] == 0) continue;
        fuerSeiten(e.VereinsNummern[k], seiten ? seiten->Fehlelfmeter(static_cast<int>(k)) : 0,
                   [&e, k, &schritt](std::size_t seite) { schritt(seite, e.Schuetzen[k], Feld::Verschossen); });
    }
}

// The changes of the loaded match for the players of the home and the away club, the steps of
// fuerJedenSchritt added up per player; each side's players are listed in the order in which the
// walk first names them.
class Aenderungen {
public:
    Aenderungen(std::uint16_t heimVerein, std::uint16_t gastVerein, const std::array<bool, 2>& zaehlt)
        : vereine_{heimVerein, gastVerein} {
        fuerJedenSchritt(vereine_, zaehlt, [this](std::size_t seite, std::uint16_t spieler, Feld feld) {
            ++von(seite, spieler).schritte[static_cast<std::size_t>(feld)];
        });
    }

    // The changes of the side's players.
    std::span<const Aenderung> alle(std::size_t seite) const {
        return std::span<const Aenderung>(listen_[seite]).first(anzahl_[seite]);
    }

    // The player's changes on the side; nothing when the match names him nowhere for its club.
    const Aenderung* fuer(std::size_t seite, std::uint16_t spieler) const {
        const std::size_t i = stelle(seite, spieler);
        return i < anzahl_[seite] ? &listen_[seite][i] : nullptr;
    }

private:
    // The slot of the player in the side's table: the one that names him, else the free one
    // where he would go.
    std::size_t slot(std::size_t seite, std::uint16_t spieler) const {
        const std::array<std::uint8_t, Tabellengroesse>& tabelle = tabelle_[seite];
        std::size_t i = (std::size_t{spieler} * 40503u >> 8) & (Tabellengroesse - 1);
        while (tabelle[i] != 0 && nummern_[seite][tabelle[i] - 1u] != spieler) i = (i + 1) & (Tabellengroesse - 1);
        return i;
    }

    // The player's place in the side's list; the number listed when he is not in it.
    std::size_t stelle(std::size_t seite, std::uint16_t spieler) const {
        const std::uint8_t platz = tabelle_[seite][slot(seite, spieler)];
        return platz == 0 ? anzahl_[seite] : platz - 1u;
    }

    Aenderung& von(std::size_t seite, std::uint16_t spieler) {
        const std::size_t s = slot(seite, spieler);
        std::uint8_t& platz = tabelle_[seite][s];
        if (platz != 0) return listen_[seite][platz - 1u];
        const std::size_t i = anzahl_[seite]++;
        platz = static_cast<std::uint8_t>(i + 1);
        nummern_[seite][i] = spieler;
        Aenderung& neu = listen_[seite][i];
        neu = Aenderung{};
        neu.spieler = spieler;
        return neu;
    }

    std::array<std::uint16_t, 2> vereine_;
    std::array<std::size_t, 2> anzahl_{};
    // Left unset beyond anzahl_: no record is set up before the walk names its player.
    std::array<std::array<Aenderung, MeisteSpieler>, 2> listen_;
    // The players of listen_ alone.
    std::array<std::array<std::uint16_t, MeisteSpieler>, 2> nummern_;
    // Each side's players spread over a table by their numbers: 1 + a player's place in the
    // lists, 0 for a free slot; a taken slot passes the search on to the next. At most half full.
    static constexpr std::size_t Tabellengroesse = 256;
    static_assert(2 * MeisteSpieler <= Tabellengroesse);
    std::array<std::array<std::uint8_t, Tabellengroesse>, 2> tabelle_{};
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
    for (std::size_t feld = 0; feld < a.schritte.size(); ++feld) {
        zaehle(zaehlerVon(z, static_cast<Feld>(feld)), richtung, a.schritte[feld]);
    }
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
    AktualisiereKaderStatistik(modus, gruppe, heimVerein, gastVerein, {heimVerein != 0, gastVerein != 0});
}

void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein, std::uint16_t gastVerein,
                                const std::array<bool, 2>& zaehlt) {
    const int n = sortiereBelegte();
    const Richtung richtung = gebuchteRichtung(modus, gruppe);
    if (richtung == Richtung::Keine) return;

    const Aenderungen aenderungen(heimVerein, gastVerein, zaehlt);
    for (std::size_t seite = 0; seite < 2; ++seite) {
        const std::uint16_t verein = seite == 0 ? heimVerein : gastVerein;
        if (verein == 0 || !zaehlt[seite] || aenderungen.alle(seite).empty()) continue;
        // The used entries are sorted by club now: the club's entries lie together.
        const auto [von, bis] = std::equal_range(Kader.begin(), Kader.begin() + n, verein, VereinKleiner{});
        for (TKaderEintrag* eintrag = von; eintrag != bis; ++eintrag) {
            if (eintrag->SpielerNummer == 0) continue;
            const Aenderung* a = aenderungen.fuer(seite, eintrag->SpielerNummer);
            if (a == nullptr) continue;
            bucheAenderung(gruppe == 1 ? eintrag->LigaZaehler : eintrag->RelegationsZaehler, *a, richtung);
        }
    }
}

void KaderStatistikFolge::aktualisiere(std::string_view modus, int gruppe, std::uint16_t heimVerein,
                                       std::uint16_t gastVerein) {
    if (!bereit_) {
        const int n = sortiereBelegte();
        std::uint16_t groesste = 0;
        for (int i = 0; i < n; ++i) {
            const TKaderEintrag& k = Kader.begin()[i];
            if (k.SpielerNummer == 0) continue;
            plaetze_.push_back({k.SpielerNummer, k.VereinsNummer, i});
            groesste = std::max(groesste, k.SpielerNummer);
        }
        std::sort(plaetze_.begin(), plaetze_.end(), [](const Platz& x, const Platz& y) {
            return std::tie(x.spieler, x.verein, x.stelle) < std::tie(y.spieler, y.verein, y.stelle);
        });
        erster_.assign(std::size_t{groesste} + 1, 0);
        for (std::size_t i = plaetze_.size(); i-- > 0;) {
            erster_[plaetze_[i].spieler] = static_cast<std::uint32_t>(i + 1);
        }
        bereit_ = true;
    }
    const Richtung richtung = gebuchteRichtung(modus, gruppe);
    if (richtung == Richtung::Keine) return;

    // Each step straight onto the player's entries at the club: moved step by step, a counter
    // ends where the steps added up would move it.
    const std::array<std::uint16_t, 2> vereine{heimVerein, gastVerein};
    fuerJedenSchritt(vereine, {heimVerein != 0, gastVerein != 0}, [&](std::size_t seite, std::uint16_t spieler, Feld feld) {
        if (spieler >= erster_.size() || erster_[spieler] == 0) return;
        for (std::size_t i = erster_[spieler] - 1u; i < plaetze_.size() && plaetze_[i].spieler == spieler; ++i) {
            const Platz& p = plaetze_[i];
            if (p.verein != vereine[seite]) continue;
            TKaderEintrag& eintrag = Kader.begin()[p.stelle];
            std::uint8_t& zaehler = zaehlerVon(gruppe == 1 ? eintrag.LigaZaehler : eintrag.RelegationsZaehler, feld);
            zaehler = gezaehlt(zaehler, richtung);
        }
    });
}

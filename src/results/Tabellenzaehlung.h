#pragma once
// How the table engine (TSpieltagTabelleNeu) counts, for the engine's own units: the season's
// settings it counts by, a match of a matchday as the tables count it (the rulings applied),
// the rows of a table found by club number, and the matches of matchdays added into the rows
// (Tabellenrechner), from Spieltage or from the matchdays taken once for all kinds of a season
// (TSpieltagsbild).

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TTabellenSaetze.h"
#include "results/TabellenQuellen.h"
#include "shell/dienste/ErgebnisDienste.h"

namespace tabellenzaehlung {

inline constexpr int MaxSpiele = 12;

inline int spieleProSpieltag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, MaxSpiele); }

inline bool gueltigerSpieltag(int spieltag) { return decltype(Spieltage)::gueltig(spieltag); }

inline bool torquotientGilt() { return SaisonDaten.Torquotient == 1; }

// The rows of rows 1 to n by club number, in a small hash table so that a matchday finds its
// rows without walking the table: the first row of each club number is kept, and whether any
// club number has more than one row.
class Zeilenfinder {
public:
    Zeilenfinder(std::span<TTabellenZeile> zeilen, int n) : zeilen_(zeilen) {
        std::size_t groesse = klein_.size();
        while (groesse < 2 * static_cast<std::size_t>(n)) groesse *= 2;
        if (groesse > klein_.size()) gross_.resize(groesse);
        plaetze_ = gross_.empty() ? std::span<Platz>(klein_) : std::span<Platz>(gross_);
        maske_ = groesse - 1;
        for (int i = 1; i <= n; ++i) {
            const std::uint16_t verein = zeilen_[static_cast<std::size_t>(i)].VereinsNummer;
            if (verein == 0) continue;
            std::size_t p = verein & maske_;
            while (plaetze_[p].verein != 0 && plaetze_[p].verein != verein) p = (p + 1) & maske_;
            if (plaetze_[p].verein == 0) {
                plaetze_[p] = {verein, static_cast<std::uint16_t>(i)};
            } else {
                eindeutig_ = false;
            }
        }
    }
    // The same lookups in other rows that hold the same club numbers in the same places.
    void binde(std::span<TTabellenZeile> zeilen) { zeilen_ = zeilen; }
    // True when no club number has two rows.
    bool eindeutig() const { return eindeutig_; }
    // The first row of the club; none for club 0 and a club without a row.
    TTabellenZeile* zeile(std::uint16_t verein) {
        const std::uint16_t nummer = zeilennummer(verein);
        return nummer == 0 ? nullptr : &zeilen_[nummer];
    }
    // The number of that row; 0 (the unused row) for none.
    std::uint16_t zeilennummer(std::uint16_t verein) const {
        if (verein == 0) return 0;
        for (std::size_t p = verein & maske_;; p = (p + 1) & maske_) {
            if (plaetze_[p].verein == verein) return plaetze_[p].zeile;
            if (plaetze_[p].verein == 0) return 0;
        }
    }
    // The row of a number zeilennummer gave.
    TTabellenZeile* zeileNummer(std::uint16_t nummer) { return nummer == 0 ? nullptr : &zeilen_[nummer]; }

private:
    struct Platz {
        std::uint16_t verein;
        std::uint16_t zeile;
    };
    std::span<TTabellenZeile> zeilen_;
    std::array<Platz, 64> klein_{};
    std::vector<Platz> gross_;
    std::span<Platz> plaetze_;
    std::size_t maske_;
    bool eindeutig_ = true;
};

// The goal value the season sorts by, from the row's totals.
inline void torwertNeu(TTabellenZeile& z, bool quotient) {
    if (quotient) {
        z.Torquotient = (z.Tore == 0 || z.Gegentore == 0) ? 0.0 : static_cast<double>(z.Tore) / z.Gegentore;
    } else {
        z.Tordifferenz = z.Tore - z.Gegentore;
    }
}
inline void torwertNeu(TTabellenZeile& z) { torwertNeu(z, torquotientGilt()); }

// Without branches: the outcome varies from match to match.
[[gnu::always_inline]] inline void zaehleSpiel(TTabellenZeile& z, int eigene, int andere, int sieg, int unentschieden) {
    const int gewonnen = eigene > andere;
    const int remis = eigene == andere;
    const int verloren = eigene < andere;
    ++z.Spiele;
    z.Tore += eigene;
    z.Gegentore += andere;
    z.Siege += gewonnen;
    z.Unentschieden += remis;
    z.Niederlagen += verloren;
    z.Punkte += gewonnen * sieg + remis * unentschieden;
    z.Minuspunkte += verloren * sieg + remis * unentschieden;
}

inline void zaehleGewertetenSieg(TTabellenZeile* sieger, TTabellenZeile* verlierer, int sieg) {
    if (sieger) {
        ++sieger->Spiele;
        ++sieger->Siege;
        sieger->Punkte += sieg;
    }
    if (verlierer) {
        ++verlierer->Spiele;
        ++verlierer->Niederlagen;
        verlierer->Minuspunkte += sieg;
    }
}

inline void zaehleNullPunkte(TTabellenZeile* z, int eigene, int andere) {
    if (!z) return;
    ++z->Spiele;
    ++z->Niederlagen;
    z->Tore += eigene;
    z->Gegentore += andere;
    torwertNeu(*z);
}

// An empty slot of a matchday: no clubs, no goals scored (-1).
inline const TTabellenSpiel& leeresSpiel() {
    static const TTabellenSpiel leer = [] {
        TTabellenSpiel s{};
        s.ErzielteHeimTore = -1;
        s.ErzielteGastTore = -1;
        return s;
    }();
    return leer;
}

// A played match without a date of its own takes its matchday's date.
inline void datumVomSpieltag(TSpielpaarung& p, const TSpieltag& tag) {
    if (p.Spielstatus == 1 && p.Datum.empty()) p.Datum = tag.Datum.sv();
}

// A match of matchday `spieltag` as the tables count it: the fixture with the first ruling about
// it applied, or annulled when a ruling annuls the matches of either club. No date, no kick-off.
inline void gewertetesSpiel(TTabellenSpiel& s, int spieltag, const TSpielpaarung& p, const TabellenQuellen& quellen) {
    s = leeresSpiel();
    s.Spieltag = static_cast<std::uint8_t>(spieltag);
    s.SpielNummer = p.Spielnummer;
    s.HeimVerein = p.HeimVerein;
    s.GastVerein = p.GastVerein;
    s.HeimTore = p.HeimTore;
    s.GastTore = p.GastTore;
    s.Spielstatus = p.Spielstatus;
    if (const TUrteil* u = quellen.UrteilZumSpiel(s.SpielNummer)) {
        s.ErzielteHeimTore = s.HeimTore;
        s.ErzielteGastTore = s.GastTore;
        s.Urteilsart = u->Urteilsart;
        if (u->Urteilsart == Urteilsart::Punktwertung) {
            s.Wertung[0] = u->Wertung.zeichen[0];
            s.Wertung[1] = u->Wertung.zeichen[1];
        } else {
            s.HeimTore = u->Tore1;
            s.GastTore = u->Tore2;
        }
    } else if (!quellen.KeineAnnulierung() &&
               (quellen.SpieleAnnuliert(s.HeimVerein) || quellen.SpieleAnnuliert(s.GastVerein))) {
        s.Spielstatus = 2;
    }
}

inline TTabellenSpiel gewertetesSpiel(int spieltag, const TSpielpaarung& p, const TabellenQuellen& quellen) {
    TTabellenSpiel s;
    gewertetesSpiel(s, spieltag, p, quellen);
    return s;
}

}  // namespace tabellenzaehlung

// Each matchday of the season in memory as the tables count it, taken from Spieltage once for the
// table kinds that share it: the matches played on the pitch without a ruling about them (their
// clubs' row numbers and goals), and the places of the others, which are counted as their rulings
// have them.
struct TSpieltagsbild {
    struct Platzspiel {
        std::uint16_t heim;  // row numbers, 0 for a club without a row
        std::uint16_t gast;
        std::uint8_t heimTore;
        std::uint8_t gastTore;
    };
    struct Tag {
        bool gemacht = false;
        std::uint8_t anzahlAufDemPlatz = 0;
        std::uint8_t anzahlGewertet = 0;
        std::array<Platzspiel, tabellenzaehlung::MaxSpiele> aufDemPlatz;
        std::array<std::uint8_t, tabellenzaehlung::MaxSpiele> gewertet;  // places 1 to 12 of the matchday

        std::span<const Platzspiel> platzspiele() const { return {aufDemPlatz.data(), anzahlAufDemPlatz}; }
        std::span<const std::uint8_t> gewerteteSpiele() const { return {gewertet.data(), anzahlGewertet}; }
    };
    std::array<Tag, decltype(Spieltage)::groesse + 1> tage;
};

namespace tabellenzaehlung {

// Adds the matches of matchdays into the rows of a table, the rows looked up once for all of
// them. Every count is a sum and every goal value follows from the goal totals when they change,
// so a table does not depend on the order in which a matchday's matches are added.
class Tabellenrechner {
public:
    Tabellenrechner(std::span<TTabellenZeile> zeilen, int vereine, int sieg, int unentschieden, Tabellenart art,
                    TabellenQuellen& quellen, TSpieltagsbild* bild = nullptr)
        : bild_(bild),
          zeilen_(zeilen),
          n_(std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1)),
          sieg_(sieg),
          unentschieden_(unentschieden),
          art_(art),
          quellen_(quellen),
          finder_(zeilen, n_),
          quotient_(torquotientGilt()) {}

    Tabellenrechner(const Tabellenrechner&) = delete;
    Tabellenrechner& operator=(const Tabellenrechner&) = delete;

    // Counts into other rows of as many rows, which hold the same club numbers in the same places.
    void binde(std::span<TTabellenZeile> zeilen) {
        zeilen_ = zeilen;
        finder_.binde(zeilen);
    }

    // The loaded matches 1 to SpieleProSpieltag of matchday `spieltag`, then the matchday's
    // rulings and bonus points.
    void zaehle(int spieltag, const TSpieltagsSpiele& spiele) {
        for (int k = 1; k <= spieleProSpieltag(); ++k) zaehleBegegnung(spiele[k]);
        schliesseSpieltagAb(spieltag);
    }

    // The same for the matches as they lie in Spieltage, which take the matchday's date where
    // loading the matchday gives it to them.
    void zaehleAusSpieltagen(int spieltag) {
        if (bild_ && gueltigerSpieltag(spieltag)) {
            const TSpieltagsbild::Tag& tag = bildDes(spieltag);
            for (const TSpieltagsbild::Platzspiel& s : tag.platzspiele()) {
                zaehleAufDemPlatz(finder_.zeileNummer(s.heim), finder_.zeileNummer(s.gast), s.heimTore, s.gastTore);
            }
            for (const std::uint8_t k : tag.gewerteteSpiele()) {
                zaehleBegegnung(gewertetesSpiel(spieltag, Spieltage[spieltag].Paarungen[k], quellen_));
            }
        } else if (gueltigerSpieltag(spieltag)) {
            TSpieltag& tag = Spieltage[spieltag];
            const int spiele = spieleProSpieltag();
            for (int k = 1; k <= spiele; ++k) {
                TSpielpaarung& p = tag.Paarungen[k];
                datumVomSpieltag(p, tag);
                if (ohneUrteil(p)) {
                    // What gewertetesSpiel gives for it: the fixture unchanged, counted when played.
                    if (p.Spielstatus == 1) zaehleAufDemPlatz(p.HeimVerein, p.GastVerein, p.HeimTore, p.GastTore);
                } else {
                    zaehleBegegnung(gewertetesSpiel(spieltag, p, quellen_));
                }
            }
        }
        schliesseSpieltagAb(spieltag);
    }

private:
    // The matchday in the picture, taken from Spieltage (as the loop above takes it) the first time.
    const TSpieltagsbild::Tag& bildDes(int spieltag) {
        TSpieltagsbild::Tag& bild = bild_->tage[static_cast<std::size_t>(spieltag)];
        if (bild.gemacht) return bild;
        TSpieltag& tag = Spieltage[spieltag];
        const int spiele = spieleProSpieltag();
        for (int k = 1; k <= spiele; ++k) {
            TSpielpaarung& p = tag.Paarungen[k];
            datumVomSpieltag(p, tag);
            if (!ohneUrteil(p)) {
                bild.gewertet[bild.anzahlGewertet++] = static_cast<std::uint8_t>(k);
            } else if (p.Spielstatus == 1) {
                bild.aufDemPlatz[bild.anzahlAufDemPlatz++] = {finder_.zeilennummer(p.HeimVerein),
                                                              finder_.zeilennummer(p.GastVerein), p.HeimTore,
                                                              p.GastTore};
            }
        }
        bild.gemacht = true;
        return bild;
    }

    void zaehleBegegnung(const TTabellenSpiel& s) {
        TTabellenZeile* heim = finder_.zeile(s.HeimVerein);
        TTabellenZeile* gast = finder_.zeile(s.GastVerein);
        const bool standard = art_ == Tabellenart::Standard;
        const bool aufDemPlatz = (s.Spielstatus == 1 && s.Urteilsart != Urteilsart::Punktwertung &&
                                  s.Urteilsart != Urteilsart::NullPunkte) ||
                                 (s.Spielstatus == 0 && s.Urteilsart == Urteilsart::Ergebniswertung);
        if (aufDemPlatz) {
            zaehleAufDemPlatz(heim, gast, s.HeimTore, s.GastTore);
        } else if (standard && s.Urteilsart == Urteilsart::Punktwertung) {
            if (s.Wertung[0] == 'X') zaehleGewertetenSieg(heim, gast, sieg_);
            if (s.Wertung[1] == 'X') zaehleGewertetenSieg(gast, heim, sieg_);
        } else if (standard && s.Urteilsart == Urteilsart::NullPunkte) {
            zaehleNullPunkte(heim, s.HeimTore, s.GastTore);
            zaehleNullPunkte(gast, s.GastTore, s.HeimTore);
        }
    }

    // No ruling is about the match and none annuls the matches of its clubs.
    bool ohneUrteil(const TSpielpaarung& p) const {
        return !quellen_.HatUrteil(p.Spielnummer) &&
               (quellen_.KeineAnnulierung() ||
                (!quellen_.SpieleAnnuliert(p.HeimVerein) && !quellen_.SpieleAnnuliert(p.GastVerein)));
    }

    void zaehleAufDemPlatz(std::uint16_t heimVerein, std::uint16_t gastVerein, int heimTore, int gastTore) {
        zaehleAufDemPlatz(finder_.zeile(heimVerein), finder_.zeile(gastVerein), heimTore, gastTore);
    }
    void zaehleAufDemPlatz(TTabellenZeile* heim, TTabellenZeile* gast, int heimTore, int gastTore) {
        if (heim && art_ != Tabellenart::Auswaerts) zaehleSpiel(*heim, heimTore, gastTore, sieg_, unentschieden_);
        if (gast && art_ != Tabellenart::Heim) zaehleSpiel(*gast, gastTore, heimTore, sieg_, unentschieden_);
        if (heim) torwertNeu(*heim, quotient_);
        if (gast) torwertNeu(*gast, quotient_);
    }

    // In the standard table the deductions and corrections of the matchday; in every kind its
    // bonus points; with 3 points for a win the minus points end at 0.
    void schliesseSpieltagAb(int spieltag) {
        if (art_ == Tabellenart::Standard) {
            for (const TUrteil* u : quellen_.UrteileAmSpieltag(spieltag)) {
                TTabellenZeile* z = finder_.zeile(u->Verein1);
                if (!z) continue;
                if (u->Urteilsart == Urteilsart::Punktabzug) {
                    z->Punkte -= u->Punktabzug;
                    if (sieg_ == 2) z->Minuspunkte += u->Punktabzug;
                } else if (u->Urteilsart == Urteilsart::Torabzug) {
                    z->Tore -= u->Torabzug;
                    torwertNeu(*z);
                } else if (u->Urteilsart == Urteilsart::Tabellenkorrektur) {
                    z->Tore += u->Tore1;
                    z->Gegentore += u->Tore2;
                    torwertNeu(*z);
                }
            }
        }

        for (const TBonuspunkteEintrag& b : quellen_.BonuspunkteAmSpieltag(spieltag)) {
            if (finder_.eindeutig()) {
                if (TTabellenZeile* z = finder_.zeile(b.HeimVerein)) vergibBonus(*z, b.BonusHeim);
                if (TTabellenZeile* z = finder_.zeile(b.GastVerein)) vergibBonus(*z, b.BonusGast);
                continue;
            }
            // A club with two rows gets the points in each.
            for (int i = 1; i <= n_; ++i) {
                TTabellenZeile& z = zeilen_[static_cast<std::size_t>(i)];
                if (z.VereinsNummer == 0) continue;
                if (z.VereinsNummer == b.HeimVerein) vergibBonus(z, b.BonusHeim);
                if (z.VereinsNummer == b.GastVerein) vergibBonus(z, b.BonusGast);
            }
        }

        if (sieg_ == 3) {
            for (int i = 1; i <= n_; ++i) zeilen_[static_cast<std::size_t>(i)].Minuspunkte = 0;
        }
    }

    static void vergibBonus(TTabellenZeile& z, int bonus) {
        z.Punkte += bonus;
        z.Minuspunkte -= bonus;
    }

    TSpieltagsbild* bild_;
    std::span<TTabellenZeile> zeilen_;
    int n_;
    int sieg_;
    int unentschieden_;
    Tabellenart art_;
    TabellenQuellen& quellen_;
    Zeilenfinder finder_;
    bool quotient_;  // the season's goal setting, read once
};

}  // namespace tabellenzaehlung

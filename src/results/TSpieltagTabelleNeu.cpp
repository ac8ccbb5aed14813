#include "results/TSpieltagTabelleNeu.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Auswahlsortierung.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int MaxSpiele = 12;

int spieleProSpieltag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, MaxSpiele); }

bool gueltigerSpieltag(int spieltag) { return decltype(Spieltage)::gueltig(spieltag); }

bool torquotientGilt() { return SaisonDaten.Torquotient == 1; }

// A text of up to eight bytes as one number, the sort key of a match while a matchday is
// loaded: texts compare as their bytes do, a shorter text before a longer one it begins.
struct Sortwert {
    std::uint64_t bytes;
    std::uint8_t laenge;

    auto operator<=>(const Sortwert&) const = default;

    char zeichen(std::size_t i) const { return static_cast<char>((bytes >> (56 - 8 * i)) & 0xFF); }
    // Bytes `von` to `von + anzahl` of a text, as far as it reaches, appended.
    void haenge(std::string_view text, std::size_t von, std::size_t anzahl) {
        for (std::size_t i = von; i < std::min(text.size(), von + anzahl) && laenge < 8; ++i) {
            bytes |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (56 - 8 * laenge);
            ++laenge;
        }
    }
};

Sortwert sortwert(std::string_view text) {
    return {achtBytesAlsZahl(text), static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 8))};
}

// The dates of a matchday are rearranged as the date routines rearrange them, part by part:
// "TTMMJJJJ" to "JJJJMMTT" and back.
Sortwert sortierschluessel(std::string_view datumTTMMJJJJ) {
    if (datumTTMMJJJJ.size() == 8) {
        // The parts moved within one number: "TTMMJJJJ" has TT highest, "JJJJMMTT" JJJJ.
        const std::uint64_t d = achtBytesAlsZahl(datumTTMMJJJJ);
        return {(d << 32) | ((d >> 16) & 0xFFFF0000) | (d >> 48), 8};
    }
    Sortwert w{0, 0};
    w.haenge(datumTTMMJJJJ, 4, 4);
    w.haenge(datumTTMMJJJJ, 2, 2);
    w.haenge(datumTTMMJJJJ, 0, 2);
    return w;
}

void setzeDatumAusSchluessel(PString<10>& datum, const Sortwert& schluessel) {
    char text[8];
    for (std::size_t i = 0; i < schluessel.laenge; ++i) text[i] = schluessel.zeichen(i);
    const std::string_view jjjjmmtt(text, schluessel.laenge);
    Sortwert w{0, 0};
    w.haenge(jjjjmmtt, 6, 2);
    w.haenge(jjjjmmtt, 4, 2);
    w.haenge(jjjjmmtt, 0, 4);
    char ergebnis[8];
    for (std::size_t i = 0; i < w.laenge; ++i) ergebnis[i] = w.zeichen(i);
    datum.set(std::string_view(ergebnis, w.laenge));
}

// The place of a match in its matchday: the date key, then the kick-off, in two numbers that
// compare as the keys do one after the other: the date's bytes, then its length, the kick-off's
// bytes (five at most) and its length.
struct Reihung {
    std::uint64_t hoch;
    std::uint64_t tief;

    auto operator<=>(const Reihung&) const = default;
};

Reihung reihung(const Sortwert& datum, const Sortwert& anstoss) {
    return {datum.bytes,
            std::uint64_t{datum.laenge} << 60 | anstoss.bytes >> 4 | std::uint64_t{anstoss.laenge} << 16};
}

constexpr std::string_view SchluesselSpielfrei = "9999998";
constexpr std::string_view SchluesselAnnuliert = "9999997";
constexpr std::string_view SchluesselLeer = "9999999";
constexpr std::string_view SchluesselOhneDatum = "9999900";

// The calendar day of a date "TT.MM.JJJJ"; none for any other text.
std::optional<std::chrono::sys_days> kalendertag(std::string_view d) {
    if (d.size() != 10 || d[2] != '.' || d[5] != '.') return std::nullopt;
    auto zahl = [&](std::size_t von, std::size_t laenge) -> std::optional<int> {
        int wert = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (d[i] < '0' || d[i] > '9') return std::nullopt;
            wert = wert * 10 + (d[i] - '0');
        }
        return wert;
    };
    const auto tag = zahl(0, 2);
    const auto monat = zahl(3, 2);
    const auto jahr = zahl(6, 4);
    if (!tag || !monat || !jahr) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{*jahr}, std::chrono::month{static_cast<unsigned>(*monat)},
                                          std::chrono::day{static_cast<unsigned>(*tag)}};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd};
}

// The calendar day of a match or matchday date: "TTMMJJJJ", or "TT.MM.JJJJ" as it stands.
std::optional<std::chrono::sys_days> kalendertagVon(std::string_view datum) {
    if (datum.size() == 10) return kalendertag(datum);
    if (datum.size() != 8) return std::nullopt;
    const std::array<char, 10> gepunktet{datum[0], datum[1], '.',      datum[2], datum[3],
                                         '.',      datum[4], datum[5], datum[6], datum[7]};
    return kalendertag(std::string_view(gepunktet.data(), gepunktet.size()));
}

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
void torwertNeu(TTabellenZeile& z, bool quotient) {
    if (quotient) {
        z.Torquotient = (z.Tore == 0 || z.Gegentore == 0) ? 0.0 : static_cast<double>(z.Tore) / z.Gegentore;
    } else {
        z.Tordifferenz = z.Tore - z.Gegentore;
    }
}
void torwertNeu(TTabellenZeile& z) { torwertNeu(z, torquotientGilt()); }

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

void zaehleGewertetenSieg(TTabellenZeile* sieger, TTabellenZeile* verlierer, int sieg) {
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

void zaehleNullPunkte(TTabellenZeile* z, int eigene, int andere) {
    if (!z) return;
    ++z->Spiele;
    ++z->Niederlagen;
    z->Tore += eigene;
    z->Gegentore += andere;
    torwertNeu(*z);
}

// An empty slot of a matchday: no clubs, no goals scored (-1).
const TTabellenSpiel& leeresSpiel() {
    static const TTabellenSpiel leer = [] {
        TTabellenSpiel s{};
        s.ErzielteHeimTore = -1;
        s.ErzielteGastTore = -1;
        return s;
    }();
    return leer;
}

// A played match without a date of its own takes its matchday's date.
void datumVomSpieltag(TSpielpaarung& p, const TSpieltag& tag) {
    if (p.Spielstatus == 1 && p.Datum.empty()) p.Datum = tag.Datum.sv();
}

// A match of matchday `spieltag` as the tables count it: the fixture with the first ruling about
// it applied, or annulled when a ruling annuls the matches of either club. No date, no kick-off.
void gewertetesSpiel(TTabellenSpiel& s, int spieltag, const TSpielpaarung& p, const TabellenQuellen& quellen) {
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

TTabellenSpiel gewertetesSpiel(int spieltag, const TSpielpaarung& p, const TabellenQuellen& quellen) {
    TTabellenSpiel s;
    gewertetesSpiel(s, spieltag, p, quellen);
    return s;
}

}  // namespace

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
        std::array<Platzspiel, MaxSpiele> aufDemPlatz;
        std::array<std::uint8_t, MaxSpiele> gewertet;  // places 1 to 12 of the matchday

        std::span<const Platzspiel> platzspiele() const { return {aufDemPlatz.data(), anzahlAufDemPlatz}; }
        std::span<const std::uint8_t> gewerteteSpiele() const { return {gewertet.data(), anzahlGewertet}; }
    };
    std::array<Tag, decltype(Spieltage)::groesse + 1> tage;
};

std::shared_ptr<TSpieltagsbild> NeuesSpieltagsbild() { return std::make_shared<TSpieltagsbild>(); }

namespace {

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

// What a row is ranked by, side by side with the other rows while they are sorted.
struct Rangwert {
    std::int32_t punkte;
    std::int32_t minuspunkte;
    bool zurueckgezogen;
    bool ohneGegentore;
    double torquotient;
    int tordifferenz;
    int tore;
    std::string_view name;
    // Points, withdrawal, minus points and goal difference in one number (a higher number ranks
    // higher), for a quick first sort under the goal-difference setting.
    std::uint64_t schluessel;
};

// A value as an unsigned field of `bits` bits that orders as the value does; values outside
// the field's range do not fit.
constexpr int FeldBits = 21;
constexpr std::int64_t FeldGrenze = std::int64_t{1} << (FeldBits - 1);
bool passt(std::int64_t wert) { return wert >= -FeldGrenze && wert < FeldGrenze; }
std::uint64_t feld(std::int64_t wert) { return static_cast<std::uint64_t>(wert + FeldGrenze); }

// Filled field by field in place: the rows are ranked where they lie.
void setzeRangwert(Rangwert& w, const TTabellenZeile& z) {
    w.punkte = z.Punkte;
    w.minuspunkte = z.Minuspunkte;
    w.zurueckgezogen = z.Zurueckgezogen != 0;
    w.ohneGegentore = z.Gegentore == 0;
    w.torquotient = z.Torquotient;
    w.tordifferenz = z.Tordifferenz;
    w.tore = z.Tore;
    w.name = z.Name.sv();
    // A withdrawn club ranks by its points alone.
    const bool zaehlt = !w.zurueckgezogen;
    w.schluessel = feld(w.punkte) << (2 * FeldBits + 1) | std::uint64_t{zaehlt} << (2 * FeldBits);
    if (zaehlt) w.schluessel |= feld(-std::int64_t{w.minuspunkte}) << FeldBits | feld(w.tordifferenz);
}

bool schluesselPasst(const Rangwert& w) {
    return passt(w.punkte) && passt(-std::int64_t{w.minuspunkte}) && passt(w.tordifferenz);
}

// True when `kandidat` ranks strictly above `bester`.
bool rangiertHoeher(const Rangwert& kandidat, const Rangwert& bester, bool quotient) {
    if (kandidat.punkte != bester.punkte) return kandidat.punkte > bester.punkte;
    if (bester.zurueckgezogen || kandidat.zurueckgezogen) return bester.zurueckgezogen && !kandidat.zurueckgezogen;
    if (kandidat.minuspunkte != bester.minuspunkte) return kandidat.minuspunkte < bester.minuspunkte;
    const auto mehrToreOderName = [&] {
        if (kandidat.tore != bester.tore) return kandidat.tore > bester.tore;
        return kandidat.name < bester.name;
    };
    if (quotient) {
        if (kandidat.ohneGegentore != bester.ohneGegentore) return kandidat.ohneGegentore;
        if (!kandidat.ohneGegentore && kandidat.torquotient != bester.torquotient) {
            return kandidat.torquotient > bester.torquotient;
        }
        return mehrToreOderName();
    }
    if (kandidat.tordifferenz != bester.tordifferenz) return kandidat.tordifferenz > bester.tordifferenz;
    return mehrToreOderName();
}

// The quick comparison: the packed number, then goals for, then the name.
bool rangiertHoeherNachSchluessel(const Rangwert& kandidat, const Rangwert& bester) {
    if (kandidat.schluessel != bester.schluessel) return kandidat.schluessel > bester.schluessel;
    if (kandidat.tore != bester.tore) return kandidat.tore > bester.tore;
    return kandidat.name < bester.name;
}

// Insertion sort of the row numbers in `reihe` by the values they point to.
template <typename Hoeher>
void einfuegend(std::span<const Rangwert> werte, std::span<std::uint16_t> reihe, Hoeher hoeher) {
    for (std::size_t i = 1; i < reihe.size(); ++i) {
        const std::uint16_t nr = reihe[i];
        const Rangwert& wert = werte[nr];
        std::size_t j = i;
        for (; j > 0 && hoeher(wert, werte[reihe[j - 1]]); --j) reihe[j] = reihe[j - 1];
        reihe[j] = nr;
    }
}

// True when `reihe` names each of the rows 0 to `anzahl` - 1 once.
bool istReihenfolge(std::span<const std::uint16_t> reihe, std::size_t anzahl) {
    if (reihe.size() != anzahl) return false;
    std::uint64_t klein = 0;
    std::vector<bool> gross(anzahl > 64 ? anzahl : 0);
    for (const std::uint16_t r : reihe) {
        if (r >= anzahl) return false;
        if (anzahl > 64) {
            if (gross[r]) return false;
            gross[r] = true;
        } else {
            const std::uint64_t bit = std::uint64_t{1} << r;
            if (klein & bit) return false;
            klein |= bit;
        }
    }
    return true;
}

// The order of the rows (indexes into `werte`, given in `reihe` in any order, the closer to the
// sorted one the better) as the selection sort of the table leaves the rows in their order
// before the sort: for each place the first row that ranks strictly highest among the rest is
// swapped into it. When every row ranks strictly above the next, that order is the only sorted
// order, whatever sort found it from whatever start; so an insertion sort, which needs few
// comparisons on a table sorted the matchday before, goes first, and only when two rows tie
// (neither ranks above the other) does the selection sort decide where the tied rows go, from
// the rows' own order.
void ordne(std::span<const Rangwert> werte, std::span<std::uint16_t> reihe, bool quotient) {
    const auto exakt = [quotient](const Rangwert& a, const Rangwert& b) { return rangiertHoeher(a, b, quotient); };
    bool streng = true;
    if (!quotient && std::all_of(werte.begin(), werte.end(), schluesselPasst)) {
        // The quick comparison agrees with the table's own except for two withdrawn clubs with
        // equal points and two rows equal in everything down to the name: those tie.
        einfuegend(werte, reihe, rangiertHoeherNachSchluessel);
        for (std::size_t i = 1; i < reihe.size() && streng; ++i) {
            const Rangwert& a = werte[reihe[i - 1]];
            const Rangwert& b = werte[reihe[i]];
            streng = !(a.zurueckgezogen && b.zurueckgezogen && a.punkte == b.punkte) &&
                     !(a.schluessel == b.schluessel && a.tore == b.tore && a.name == b.name);
        }
    } else {
        einfuegend(werte, reihe, exakt);
        for (std::size_t i = 1; i < reihe.size() && streng; ++i) streng = exakt(werte[reihe[i - 1]], werte[reihe[i]]);
    }
    if (streng) return;
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = static_cast<std::uint16_t>(i);
    auswahlSortiere(reihe, [&](std::uint16_t a, std::uint16_t b) { return exakt(werte[a], werte[b]); });
}

// The quick comparison in one number per row for a table of up to 32 rows whose counts are
// small: points, withdrawal, minus points, goal difference (the last two 0 for a withdrawn
// club, as in Rangwert::schluessel) and goals for, each in a field of KurzBits bits, then the
// row's number (0 for row 1) in the lowest bits. A higher number ranks higher; rows whose
// numbers differ only in the row's number go by name.
constexpr int KurzBits = 12;
constexpr int ZeilenBits = 5;
constexpr std::size_t KurzZeilen = std::size_t{1} << ZeilenBits;
constexpr std::int64_t KurzGrenze = std::int64_t{1} << (KurzBits - 1);

std::uint64_t kurzFeld(std::int64_t wert) { return static_cast<std::uint64_t>(wert + KurzGrenze); }

// a < b as texts compare (byte by byte, unsigned), the first bytes looked at before the rest:
// names mostly differ there.
bool nameVor(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a.front() != b.front()) {
        return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
    }
    return a < b;
}

// Numbers 0 to `anzahl` - 1 of `werte`, each distinct and below 2^62, highest first into
// `sortiert`: each goes to the place of the count of the higher ones, without a branch that
// depends on the values. The numbers beyond the rows (up to a multiple of 4) are 0 and rank
// below every row's number (the points field of a row is never 0).
//
// Compared in two halves of 32 bits, which every processor of the kind compares several at a time.
void ordneNachRangInHaelften(const std::array<std::uint64_t, KurzZeilen>& werte, std::size_t anzahl,
                             std::array<std::uint64_t, KurzZeilen>& sortiert) {
    std::array<std::uint32_t, KurzZeilen> hoch{};
    std::array<std::uint32_t, KurzZeilen> tief{};
    for (std::size_t p = 0; p < anzahl; ++p) {
        hoch[p] = static_cast<std::uint32_t>(werte[p] >> 32);
        tief[p] = static_cast<std::uint32_t>(werte[p]);
    }
    const std::size_t gerundet = (anzahl + 3) & ~std::size_t{3};
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::uint32_t h = hoch[i];
        const std::uint32_t t = tief[i];
        std::uint32_t hoeher = 0;
        for (std::size_t j = 0; j < gerundet; ++j) {
            hoeher += static_cast<std::uint32_t>((hoch[j] > h) | ((hoch[j] == h) & (tief[j] > t)));
        }
        sortiert[hoeher] = werte[i];
    }
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define FEDRANO_BREITER_RANG 1
// The same four whole numbers at a time, on processors that compare 64 bits in vector registers:
// `Bloecke` blocks of four hold all numbers (those beyond `anzahl` 0), kept in registers while
// every number is compared with them.
using Vier = std::int64_t __attribute__((vector_size(32)));

template <std::size_t Bloecke>
__attribute__((target("avx2"))) void ordneNachRangInBloecken(const std::array<std::uint64_t, KurzZeilen>& werte,
                                                             std::size_t anzahl,
                                                             std::array<std::uint64_t, KurzZeilen>& sortiert) {
    // The blocks before the last are full; the last holds the rest.
    Vier bloecke[Bloecke];
#pragma GCC unroll 8
    for (std::size_t b = 0; b + 1 < Bloecke; ++b) std::memcpy(&bloecke[b], werte.data() + 4 * b, sizeof(Vier));
    bloecke[Bloecke - 1] = Vier{0, 0, 0, 0};
    for (std::size_t p = 4 * (Bloecke - 1); p < anzahl; ++p) {
        bloecke[Bloecke - 1][p % 4] = static_cast<std::int64_t>(werte[p]);
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::int64_t w = static_cast<std::int64_t>(werte[i]);
        const Vier wert = {w, w, w, w};
        Vier hoeher = {0, 0, 0, 0};
        // A true comparison is -1 in its lane.
#pragma GCC unroll 8
        for (std::size_t b = 0; b < Bloecke; ++b) hoeher -= bloecke[b] > wert;
        sortiert[static_cast<std::size_t>(hoeher[0] + hoeher[1] + hoeher[2] + hoeher[3])] = werte[i];
    }
}

__attribute__((target("avx2"))) void ordneNachRangBreit(const std::array<std::uint64_t, KurzZeilen>& werte,
                                                        std::size_t anzahl,
                                                        std::array<std::uint64_t, KurzZeilen>& sortiert) {
    static_assert(KurzZeilen == 32, "eight blocks of four at most");
    switch ((anzahl + 3) / 4) {
        case 0: return;
        case 1: return ordneNachRangInBloecken<1>(werte, anzahl, sortiert);
        case 2: return ordneNachRangInBloecken<2>(werte, anzahl, sortiert);
        case 3: return ordneNachRangInBloecken<3>(werte, anzahl, sortiert);
        case 4: return ordneNachRangInBloecken<4>(werte, anzahl, sortiert);
        case 5: return ordneNachRangInBloecken<5>(werte, anzahl, sortiert);
        case 6: return ordneNachRangInBloecken<6>(werte, anzahl, sortiert);
        case 7: return ordneNachRangInBloecken<7>(werte, anzahl, sortiert);
        default: return ordneNachRangInBloecken<8>(werte, anzahl, sortiert);
    }
}
#endif

void ordneNachRang(const std::array<std::uint64_t, KurzZeilen>& werte, std::size_t anzahl,
                   std::array<std::uint64_t, KurzZeilen>& sortiert) {
#ifdef FEDRANO_BREITER_RANG
    static const bool breit = __builtin_cpu_supports("avx2");
    if (breit) {
        ordneNachRangBreit(werte, anzahl, sortiert);
        return;
    }
#endif
    ordneNachRangInHaelften(werte, anzahl, sortiert);
}

// The order of rows 1 to reihe.size() by the quick comparison (as ordne finds it when every row
// ranks strictly above the next) into `reihe`: true. False when a value does not fit its field or
// two neighbours tie; `reihe` is then left as it came.
bool ordneKurz(std::span<const TTabellenZeile> zeilen, std::span<std::uint16_t> reihe) {
    const std::size_t anzahl = reihe.size();
    if (anzahl > KurzZeilen) return false;
    std::array<std::uint64_t, KurzZeilen> werte;
    // Each value moved up by KurzGrenze fits its field when no bit above the field is set: the
    // values of all rows are collected in one number and checked once after the loop (every
    // row's values fit in by far the most tables). A withdrawn club's minus points and goal
    // difference are not part of its number.
    std::uint64_t ueberlauf = 0;
    bool einZurueckgezogener = false;
    for (std::size_t p = 0; p < anzahl; ++p) {
        const TTabellenZeile& z = zeilen[p + 1];
        const bool zaehlt = z.Zurueckgezogen == 0;
        einZurueckgezogener |= !zaehlt;
        const std::uint64_t punkte = kurzFeld(z.Punkte);
        const std::uint64_t tore = kurzFeld(z.Tore);
        const std::uint64_t nurWennZaehlt = std::uint64_t{0} - std::uint64_t{zaehlt};
        const std::uint64_t minus = kurzFeld(-std::int64_t{z.Minuspunkte}) & nurWennZaehlt;
        const std::uint64_t differenz = kurzFeld(z.Tordifferenz) & nurWennZaehlt;
        ueberlauf |= punkte | tore | minus | differenz;
        werte[p] = punkte << (4 * KurzBits + 1) | std::uint64_t{zaehlt} << (4 * KurzBits) | minus << (3 * KurzBits) |
                   differenz << (2 * KurzBits) | tore << ZeilenBits | p;
    }
    if ((ueberlauf >> KurzBits) != 0) return false;
    // Highest first: each number goes to the place of the count of the higher ones.
    std::array<std::uint64_t, KurzZeilen> schluessel;
    ordneNachRang(werte, anzahl, schluessel);
    // Neighbours equal in every count are rare once a few matchdays are played; only then do
    // names decide.
    bool gleicheZaehler = false;
    for (std::size_t i = 1; i < anzahl; ++i) {
        gleicheZaehler |= (schluessel[i] >> ZeilenBits) == (schluessel[i - 1] >> ZeilenBits);
    }
    constexpr std::uint64_t ZeilenMaske = KurzZeilen - 1;
    const auto name = [&](std::size_t p) { return zeilen[(schluessel[p] & ZeilenMaske) + 1].Name.sv(); };
    if (gleicheZaehler) {
        for (std::size_t i = 1; i < anzahl; ++i) {
            if ((schluessel[i] >> ZeilenBits) != (schluessel[i - 1] >> ZeilenBits)) continue;
            // Equal in every count: the name decides. The row moves up past those it goes before,
            // which move down one place each.
            const std::uint64_t wert = schluessel[i];
            const std::string_view wertName = zeilen[(wert & ZeilenMaske) + 1].Name.sv();
            std::size_t j = i;
            for (; j > 0 && (wert >> ZeilenBits) == (schluessel[j - 1] >> ZeilenBits) &&
                   nameVor(wertName, name(j - 1));
                 --j) {
                schluessel[j] = schluessel[j - 1];
            }
            schluessel[j] = wert;
        }
        // Rows equal in every count and in the name tie.
        for (std::size_t i = 1; i < anzahl; ++i) {
            if ((schluessel[i - 1] >> ZeilenBits) == (schluessel[i] >> ZeilenBits) && name(i - 1) == name(i)) {
                return false;
            }
        }
    }
    if (einZurueckgezogener) {
        // Two withdrawn clubs of equal points (equal in the fields above the withdrawal mark,
        // which is clear) tie.
        constexpr int ZurueckBit = 4 * KurzBits;
        for (std::size_t i = 1; i < anzahl; ++i) {
            const std::uint64_t a = schluessel[i - 1];
            const std::uint64_t b = schluessel[i];
            if ((a >> ZurueckBit) == (b >> ZurueckBit) && ((a >> ZurueckBit) & 1) == 0) return false;
        }
    }
    for (std::size_t p = 0; p < anzahl; ++p) reihe[p] = static_cast<std::uint16_t>(schluessel[p] & ZeilenMaske);
    return true;
}

// The order of a table's rows: a season's table fits it on the stack; a longer one (all clubs of
// a league) gets it from the heap.
class Sortierpuffer {
public:
    Sortierpuffer(const Sortierpuffer&) = delete;
    Sortierpuffer& operator=(const Sortierpuffer&) = delete;
    explicit Sortierpuffer(std::size_t anzahl) {
        if (anzahl > Puffer) grosseReihe_.resize(anzahl);
        reihe = std::span<std::uint16_t>(anzahl > Puffer ? grosseReihe_.data() : kleineReihe_.data(), anzahl);
    }
    std::span<std::uint16_t> reihe;

private:
    static constexpr std::size_t Puffer = KurzZeilen;
    std::array<std::uint16_t, Puffer> kleineReihe_;
    std::vector<std::uint16_t> grosseReihe_;
};

// The sorted order of rows 1 to puffer.reihe.size() of `zeilen` into `puffer.reihe` (for each
// place the row that goes there, row 1 as 0), starting from the order `vermutung` guesses when
// it is an order of the rows.
void ordneZeilen(std::span<const TTabellenZeile> zeilen, Sortierpuffer& puffer,
                 std::span<const std::uint16_t> vermutung) {
    const std::span<std::uint16_t> reihe = puffer.reihe;
    const std::size_t anzahl = reihe.size();
    const bool quotient = torquotientGilt();
    // The quick sort needs no guess; the full one starts from it, or from the rows as they lie.
    if (quotient || !ordneKurz(zeilen, reihe)) {
        if (istReihenfolge(vermutung, anzahl)) {
            std::copy(vermutung.begin(), vermutung.end(), reihe.begin());
        } else {
            for (std::size_t i = 0; i < anzahl; ++i) reihe[i] = static_cast<std::uint16_t>(i);
        }
        // What the rows are ranked by, on the stack for a season's table.
        std::array<Rangwert, KurzZeilen> kleineWerte;
        std::vector<Rangwert> grosseWerte(anzahl > kleineWerte.size() ? anzahl : 0);
        const std::span<Rangwert> werte = anzahl > kleineWerte.size()
                                              ? std::span<Rangwert>(grosseWerte)
                                              : std::span<Rangwert>(kleineWerte.data(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) setzeRangwert(werte[i], zeilen[i + 1]);
        ordne(werte, reihe, quotient);
    }
}

// Rows 2 to `anzahl` get EigenerRang 0 when they equal the row above in points, minus points,
// goals for and goals against, else 1.
void setzeEigeneRaenge(std::span<TTabellenZeile> zeilen, std::size_t anzahl) {
    for (std::size_t k = 2; k <= anzahl; ++k) {
        const TTabellenZeile& z = zeilen[k];
        const TTabellenZeile& v = zeilen[k - 1];
        // Compared without short cuts: the outcome varies from row to row.
        const bool gleich = (z.Punkte == v.Punkte) & (z.Minuspunkte == v.Minuspunkte) & (z.Tore == v.Tore) &
                            (z.Gegentore == v.Gegentore);
        zeilen[k].EigenerRang = gleich ? 0 : 1;
    }
}

std::size_t sortierteZeilen(int vereine, std::size_t groesse) {
    return static_cast<std::size_t>(std::clamp<int>(vereine, 0, groesse == 0 ? 0 : static_cast<int>(groesse) - 1));
}

// Sorts rows 1 to `vereine`; with `reihenfolge`, starting from the order it guesses and leaving
// the order found in it.
void sortiere(int vereine, std::span<TTabellenZeile> zeilen, std::vector<std::uint16_t>* reihenfolge) {
    const std::size_t anzahl = sortierteZeilen(vereine, zeilen.size());
    Sortierpuffer puffer(anzahl);
    const std::span<const std::uint16_t> vermutung =
        reihenfolge ? std::span<const std::uint16_t>(*reihenfolge) : std::span<const std::uint16_t>();
    ordneZeilen(zeilen, puffer, vermutung);
    const std::span<const std::uint16_t> reihe = puffer.reihe;
    if (reihenfolge) reihenfolge->assign(reihe.begin(), reihe.end());
    // Only the rows from the first to the last place whose row moves change places (the rows
    // before and after stay, so the rows of that stretch fill it): those are copied aside, then
    // each put to its place.
    std::size_t von = 0;
    while (von < anzahl && reihe[von] == von) ++von;
    std::size_t bis = anzahl;
    while (bis > von && reihe[bis - 1] == bis - 1) --bis;
    const std::size_t bewegt = bis - von;
    std::array<TTabellenZeile, KurzZeilen> kleineKopie;
    std::vector<TTabellenZeile> grosseKopie;
    std::span<TTabellenZeile> kopie(kleineKopie.data(), std::min(bewegt, kleineKopie.size()));
    if (bewegt > kleineKopie.size()) {
        grosseKopie.resize(bewegt);
        kopie = grosseKopie;
    }
    std::copy_n(zeilen.begin() + static_cast<std::ptrdiff_t>(von + 1), bewegt, kopie.begin());
    for (std::size_t p = von; p < bis; ++p) zeilen[p + 1] = kopie[reihe[p] - von];
    setzeEigeneRaenge(zeilen, anzahl);
}

}  // namespace

namespace {

// The room of the calling thread's tables gone (see Tabellenraum in the header).
class Raum {
public:
    Raum() = default;
    Raum(const Raum&) = delete;
    Raum& operator=(const Raum&) = delete;
    // Tables kept until the program ends (the histories of the open season) end after the room.
    ~Raum() { vorbei() = true; }

    // The room of the calling thread; none once it has ended.
    static Raum* desFadens() {
        if (vorbei()) return nullptr;
        thread_local Raum raum;
        return &raum;
    }

    std::vector<TTabellenZeile> nimm() {
        if (frei_.empty()) return {};
        std::vector<TTabellenZeile> v = std::move(frei_.back());
        frei_.pop_back();
        return v;
    }
    void gib(std::vector<TTabellenZeile>&& v) {
        if (v.capacity() == 0 || frei_.size() >= Hoechstens) return;
        v.clear();
        frei_.push_back(std::move(v));
    }

private:
    static bool& vorbei() {
        thread_local bool ende = false;
        return ende;
    }

    static constexpr std::size_t Hoechstens = 512;
    std::vector<std::vector<TTabellenZeile>> frei_;
};

}  // namespace

std::vector<TTabellenZeile> Tabellenraum::Nimm() {
    Raum* raum = Raum::desFadens();
    return raum ? raum->nimm() : std::vector<TTabellenZeile>();
}

std::vector<TTabellenZeile> Tabellenraum::Kopie(std::span<const TTabellenZeile> zeilen) {
    std::vector<TTabellenZeile> v = Nimm();
    v.assign(zeilen.begin(), zeilen.end());
    return v;
}

void Tabellenraum::Gib(std::vector<TTabellenZeile>&& zeilen) {
    if (Raum* raum = Raum::desFadens()) raum->gib(std::move(zeilen));
}

TTabellenStand::~TTabellenStand() {
    Tabellenraum::Gib(std::move(Tabelle));
    Tabellenraum::Gib(std::move(Vortabelle));
}

QString TabellenartText(Tabellenart art) {
    switch (art) {
        case Tabellenart::Standard: return QStringLiteral("Standardtabelle");
        case Tabellenart::Heim: return QStringLiteral("Heimtabelle");
        case Tabellenart::Auswaerts: return QStringLiteral("Auswärtstabelle");
        case Tabellenart::Vorrunde: return QStringLiteral("Vorrundentabelle");
        case Tabellenart::Rueckrunde: return QStringLiteral("Rückrundentabelle");
    }
    return {};
}

std::optional<Tabellenart> TabellenartAusText(const QString& text) {
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        if (text == TabellenartText(art)) return art;
    }
    return std::nullopt;
}

TPunkteregel PunkteregelDerSaison() {
    const auto ziffer = [](char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; };
    return {ziffer(SaisonDaten.Punktesystem.at1(1)), ziffer(SaisonDaten.Punktesystem.at1(2))};
}

int TSpieltagTabelleNeu::LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele) {
    TabellenQuellen quellen;
    return LadeSpieltag(spieltag, spiele, quellen);
}

int TSpieltagTabelleNeu::LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele, TabellenQuellen& quellen) {
    const int anzahlSpiele = gueltigerSpieltag(spieltag) ? spieleProSpieltag() : 0;

    // The keys of the matches as they lie; the matches are made in their places once sorted.
    static const Sortwert ohneDatum = sortwert(SchluesselOhneDatum);
    static const Sortwert spielfrei = sortwert(SchluesselSpielfrei);
    static const Sortwert annuliert = sortwert(SchluesselAnnuliert);
    static const Sortwert leerePaarung = sortwert(SchluesselLeer);
    std::array<Reihung, MaxSpiele + 1> werte;
    std::array<Sortwert, MaxSpiele + 1> datumsschluessel;
    std::array<PString<5>, MaxSpiele + 1> anstoesse;
    std::array<int, MaxSpiele + 1> herkunft;
    TSpieltag* tag = anzahlSpiele > 0 ? &Spieltage[spieltag] : nullptr;
    for (int k = 1; k <= anzahlSpiele; ++k) {
        TSpielpaarung& p = tag->Paarungen[k];
        datumVomSpieltag(p, *tag);
        // Annulled fixtures have no kick-off.
        Sortwert anstoss{0, 0};
        if (p.Spielstatus != 2) {
            const PString<5>& zeit = quellen.Anstoss(p.Spielnummer);
            anstoesse[k] = zeit;
            anstoss = sortwert(zeit.sv());
        }

        // The key is that of the fixture as it stands, before a ruling annuls it.
        Sortwert& key = datumsschluessel[k];
        key = sortierschluessel(p.Datum.sv());
        if (p.Spielstatus == 0 && p.HeimVerein != 0 && p.GastVerein == 0) key = spielfrei;
        if (p.Spielstatus == 2) key = annuliert;
        if (p.HeimVerein == 0 && p.GastVerein == 0) key = leerePaarung;
        werte[k] = reihung(key, anstoss);
        herkunft[k] = k;
    }

    // Selection sort on the keys and kick-offs.
    for (int i = 1; i <= anzahlSpiele; ++i) {
        int beste = i;
        for (int j = i + 1; j <= anzahlSpiele; ++j) {
            if (werte[j] < werte[beste]) beste = j;
        }
        std::swap(werte[i], werte[beste]);
        std::swap(herkunft[i], herkunft[beste]);
    }

    int anzahl = 0;
    for (int k = 1; k <= anzahlSpiele; ++k) {
        TTabellenSpiel& s = spiele[k];
        const int i = herkunft[k];
        const TSpielpaarung& p = tag->Paarungen[i];
        gewertetesSpiel(s, spieltag, p, quellen);
        if (p.Spielstatus != 2) s.Anstoss = anstoesse[i];
        // The date comes back from the key; an eight-character date comes back as it was.
        const Sortwert& key = datumsschluessel[i];
        if (key > ohneDatum) {
            s.Datum.clear();
        } else if (p.Datum.size() == 8) {
            s.Datum.set(p.Datum.sv());
        } else {
            setzeDatumAusSchluessel(s.Datum, key);
        }
        if (s.HeimVerein != 0) ++anzahl;
    }
    for (int k = anzahlSpiele + 1; k <= MaxSpiele; ++k) spiele[k] = leeresSpiel();
    return anzahl;
}

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen) {
    TabellenQuellen quellen;
    BerechneTabelle(spieltag, vereine, punkteSieg, punkteUnentschieden, art, spiele, zeilen, quellen);
}

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen) {
    Tabellenrechner(zeilen, vereine, punkteSieg, punkteUnentschieden, art, quellen).zaehle(spieltag, spiele);
}

void TSpieltagTabelleNeu::AddiereSpieltage(int von, int bis, int vereine, TPunkteregel punkte, Tabellenart art,
                                           std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen) {
    Tabellenrechner rechner(zeilen, vereine, punkte.Sieg, punkte.Unentschieden, art, quellen);
    for (int m = von; m <= bis; ++m) rechner.zaehleAusSpieltagen(m);
}

struct TSpieltagsAddierer::Rechner {
    Tabellenrechner rechner;
};

TSpieltagsAddierer::TSpieltagsAddierer(std::span<TTabellenZeile> zeilen, int vereine, TPunkteregel punkte,
                                       Tabellenart art, TabellenQuellen& quellen, TSpieltagsbild* bild)
    : rechner_(new Rechner{Tabellenrechner(zeilen, vereine, punkte.Sieg, punkte.Unentschieden, art, quellen, bild)}),
      groesse_(zeilen.size()) {}

TSpieltagsAddierer::~TSpieltagsAddierer() = default;

void TSpieltagsAddierer::Addiere(int von, int bis, std::span<TTabellenZeile> zeilen) {
    if (zeilen.size() != groesse_) throw std::invalid_argument("rows of another size");
    rechner_->rechner.binde(zeilen);
    for (int m = von; m <= bis; ++m) rechner_->rechner.zaehleAusSpieltagen(m);
}

void TSpieltagTabelleNeu::SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen) {
    sortiere(vereine, zeilen, nullptr);
}

void TSpieltagTabelleNeu::SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen,
                                          std::vector<std::uint16_t>& reihenfolge) {
    sortiere(vereine, zeilen, &reihenfolge);
}

void TSpieltagTabelleNeu::SortiereInTabelle(int vereine, std::span<const TTabellenZeile> zeilen,
                                            std::span<const std::uint16_t> vermutung,
                                            std::span<std::uint16_t> reihenfolge,
                                            std::vector<TTabellenZeile>& tabelle) {
    const std::size_t anzahl = sortierteZeilen(vereine, zeilen.size());
    if (reihenfolge.size() != anzahl) throw std::invalid_argument("an order of another size");
    Sortierpuffer puffer(anzahl);
    ordneZeilen(zeilen, puffer, vermutung);
    std::copy(puffer.reihe.begin(), puffer.reihe.end(), reihenfolge.begin());
    // Row 0, the sorted rows in their places, then the rows after them as they lie: each written once.
    tabelle.clear();
    tabelle.reserve(zeilen.size());
    if (!zeilen.empty()) tabelle.push_back(zeilen[0]);
    for (std::size_t p = 0; p < anzahl; ++p) tabelle.push_back(zeilen[puffer.reihe[p] + std::size_t{1}]);
    tabelle.insert(tabelle.end(), zeilen.begin() + static_cast<std::ptrdiff_t>(tabelle.size()), zeilen.end());
    setzeEigeneRaenge(tabelle, anzahl);
}

QString TSpieltagTabelleNeu::ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge) {
    std::string wertung;
    if (spiel.Wertung[0] != '\0') wertung += spiel.Wertung[0];
    wertung += ':';
    if (spiel.Wertung[1] != '\0') wertung += spiel.Wertung[1];
    const bool punktwertung = spiel.Urteilsart == Urteilsart::Punktwertung;
    std::string text;
    if (spiel.Spielstatus == 1) {
        std::string platz;
        if (spiel.Urteilsart != 0) {
            platz += '(';
            platz += std::to_string(spiel.ErzielteHeimTore);
            platz += ':';
            platz += std::to_string(spiel.ErzielteGastTore);
            platz += ") ";
        }
        std::string gewertet = wertung;
        if (!punktwertung) {
            gewertet = std::to_string(spiel.HeimTore);
            gewertet += ':';
            gewertet += std::to_string(spiel.GastTore);
        }
        if (reihenfolge == 1) {
            text = platz;
            text += gewertet;
        } else {
            text = gewertet;
            text += ' ';
            text += platz;
        }
    } else if (spiel.Spielstatus == 2) {
        text = "annulliert";
    } else if (punktwertung) {
        text = wertung;
    } else if (spiel.GastVerein != 0) {
        if (IstVerlegt(spiel)) {
            text = "verlegt";
        } else if (spiel.Spieltag < SaisonDaten.AktuellerSpieltag) {
            text = "ausgef.";
        }
    }
    if (text.size() > 10) text.resize(10);
    return cp1252::zuQString(text);
}

bool TSpieltagTabelleNeu::IstVerlegt(const TTabellenSpiel& spiel) {
    if (spiel.Spieltag >= SaisonDaten.AnzahlSpieltage || !gueltigerSpieltag(spiel.Spieltag)) return false;
    const auto spielTag = kalendertagVon(spiel.Datum.sv());
    const auto spieltagsTag = kalendertagVon(Spieltage[spiel.Spieltag].Datum.sv());
    if (!spielTag || !spieltagsTag) return false;
    return *spielTag - *spieltagsTag > std::chrono::days{3};
}

QString TSpieltagTabelleNeu::SpielTextVonVerein(int spieltag, std::uint16_t verein) {
    TSpieltagsSpiele spiele;
    LadeSpieltag(spieltag, spiele);
    if (verein == 0) return {};
    for (int k = 1; k <= MaxSpiele; ++k) {
        const TTabellenSpiel& s = spiele[k];
        if (s.Spielstatus == 1 && (s.HeimVerein == verein || s.GastVerein == verein)) return s.Datum.q();
    }
    return {};
}

int TSpieltagTabelleNeu::EndeDerHinrunde() {
    const int vereine = SaisonDaten.AnzahlVereine;
    return vereine % 2 == 1 ? vereine : vereine - 1;
}

TTabellenBereich TSpieltagTabelleNeu::Bereich(Tabellenart art, int gewaehlterSpieltag) {
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    const int letzter = SaisonDaten.AnzahlSpieltage;
    const int hinrunde = EndeDerHinrunde();
    switch (art) {
        case Tabellenart::Standard: return {1, gewaehlterSpieltag, letzter};
        case Tabellenart::Heim:
        case Tabellenart::Auswaerts: return {1, aktuell, letzter};
        case Tabellenart::Vorrunde: {
            const int bis = std::min(aktuell, hinrunde);
            return {1, bis, bis};
        }
        case Tabellenart::Rueckrunde: return {hinrunde + 1, aktuell, letzter};
    }
    return {1, gewaehlterSpieltag, letzter};
}

std::vector<TTabellenSpiel> TSpieltagTabelleNeu::VorgezogeneSpieleErmitteln(int von, int bis,
                                                                          TabellenQuellen& quellen) {
    std::vector<TTabellenSpiel> liste;
    TSpieltagsSpiele spiele;
    for (int m = std::max(von, 1); m <= std::min<int>(bis, decltype(Spieltage)::groesse); ++m) {
        LadeSpieltag(m, spiele, quellen);
        for (int k = 1; k <= MaxSpiele; ++k) {
            if (spiele[k].Spielstatus == 1) liste.push_back(spiele[k]);
        }
    }
    return liste;
}

std::vector<TTabellenZeile> TSpieltagTabelleNeu::Ausgangstabelle(TPunkteregel punkte, TabellenQuellen& quellen) {
    std::vector<TTabellenZeile> tabelle;
    tabelle.reserve(decltype(SaisonDaten.VereinsNummern)::groesse + 1);
    tabelle.push_back(TTabellenZeile{});
    for (const std::uint16_t verein : SaisonDaten.VereinsNummern) {
        if (verein == 0) continue;
        TTabellenZeile z{};
        z.EigenerRang = 1;
        z.VereinsNummer = verein;
        // The stored bytes of the club's name, which VereinsName would give back the same way
        // (Windows-1252 text read into a QString and back keeps every byte).
        if (const int index = VereinsIndex(verein)) z.Name.set(Mannschaften[index].Name.sv());
        z.Zurueckgezogen = IstVereinZurueckgezogen(verein).Zurueckgezogen ? 1 : 0;
        tabelle.push_back(z);
    }
    const int n = static_cast<int>(tabelle.size()) - 1;

    // Start values go to the row of their club, whatever the order of the start table.
    if (const std::optional<TStartwerte>& start = quellen.Startwerte()) {
        Zeilenfinder finder(tabelle, n);
        for (int i = 1; i <= std::min<int>(n, StarttabellenZeilen); ++i) {
            const TStarttabellenEintrag& e = (*start)[i];
            TTabellenZeile* z = finder.zeile(e.VereinsNummer);
            if (!z) continue;
            z->Spiele = e.Spiele;
            z->Siege = e.Siege;
            z->Unentschieden = e.Unentschieden;
            z->Niederlagen = e.Niederlagen;
            z->Tore = e.Tore;
            z->Gegentore = e.Gegentore;
            z->Punkte = e.Siege * punkte.Sieg + e.Unentschieden * punkte.Unentschieden;
            z->Minuspunkte = e.Unentschieden * punkte.Unentschieden + e.Niederlagen * punkte.Sieg;
            torwertNeu(*z);
        }
    }
    return tabelle;
}

std::vector<int> TSpieltagTabelleNeu::Erweiterung(const TTabellenBereich& bereich) {
    std::vector<int> spieltage;
    if (bereich.LetzterSpieltag != SaisonDaten.AktuellerSpieltag) return spieltage;
    for (int m = std::max(bereich.LetzterSpieltag + 1, 1); m <= std::min<int>(bereich.Erweiterungsende, 46); ++m) {
        bool gespielt = false;
        for (int k = 1; k <= spieleProSpieltag(); ++k) gespielt |= Spieltage[m].Paarungen[k].Spielstatus == 1;
        if (gespielt) spieltage.push_back(m);
    }
    return spieltage;
}

void TSpieltagTabelleNeu::SetzeSpieldaten() {
    for (TSpieltag& tag : Spieltage) {
        for (int k = 1; k <= spieleProSpieltag(); ++k) datumVomSpieltag(tag.Paarungen[k], tag);
    }
}

TTabellenStand TSpieltagTabelleNeu::BaueTabelle(Tabellenart art, int gewaehlterSpieltag, TabellenQuellen& quellen) {
    TTabellenStand stand{};
    stand.Art = art;
    stand.Bereich = Bereich(art, gewaehlterSpieltag);
    stand.Punkte = PunkteregelDerSaison();
    const int sieg = stand.Punkte.Sieg;
    const int unentschieden = stand.Punkte.Unentschieden;

    std::vector<TTabellenZeile>& tabelle = stand.Tabelle;
    tabelle = Ausgangstabelle(stand.Punkte, quellen);
    stand.Vereine = static_cast<int>(tabelle.size()) - 1;
    const int n = stand.Vereine;

    TSpieltagsSpiele& spiele = stand.Spiele;
    const TTabellenBereich& b = stand.Bereich;
    Tabellenrechner rechner(tabelle, n, sieg, unentschieden, art, quellen);
    for (const int m : Erweiterung(b)) rechner.zaehleAusSpieltagen(m);

    // Only the last matchday of the range is loaded in order, for its matches are shown.
    stand.Vortabelle = tabelle;
    spiele = TSpieltagsSpiele{};
    stand.AnzahlSpiele = 0;
    if (b.ErsterSpieltag <= b.LetzterSpieltag) {
        for (int m = b.ErsterSpieltag; m < b.LetzterSpieltag; ++m) rechner.zaehleAusSpieltagen(m);
        stand.Vortabelle = tabelle;
        stand.AnzahlSpiele = LadeSpieltag(b.LetzterSpieltag, spiele, quellen);
        rechner.zaehle(b.LetzterSpieltag, spiele);
    }
    SortiereTabelle(n, stand.Vortabelle);
    SortiereTabelle(n, tabelle);
    return stand;
}

void TSpieltagTabelleNeu::SetzeWappenNamen(std::span<TTabellenZeile> zeilen, int vereine) {
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    // Copies: the lookup makes the league current for a moment, which changes LigaControl.
    const std::string saison = SaisonDaten.Saison.str();
    const std::string liga = LigaControl.LigaName.str();
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = zeilen[static_cast<std::size_t>(i)];
        z.WappenName.setQ(WappenDatei(saison, z.VereinsNummer, liga));
    }
}

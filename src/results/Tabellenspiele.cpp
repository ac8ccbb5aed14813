#include "results/TSpieltagTabelleNeu.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "results/Tabellenzaehlung.h"

namespace {

using tabellenzaehlung::datumVomSpieltag;
using tabellenzaehlung::gewertetesSpiel;
using tabellenzaehlung::gueltigerSpieltag;
using tabellenzaehlung::leeresSpiel;
using tabellenzaehlung::MaxSpiele;
using tabellenzaehlung::spieleProSpieltag;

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

}  // namespace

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

namespace {

// The result text; `offen` gives the text of an open match with an away club and without a
// point ruling: "verlegt", "ausgef." or nothing.
template <class Offen>
QString ergebnisText(const TTabellenSpiel& spiel, int reihenfolge, Offen offen) {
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
        text = offen();
    }
    if (text.size() > 10) text.resize(10);
    return cp1252::zuQString(text);
}

const char* offenerText(bool verlegt, const TTabellenSpiel& spiel, int aktuellerSpieltag) {
    if (verlegt) return "verlegt";
    return spiel.Spieltag < aktuellerSpieltag ? "ausgef." : "";
}

bool verlegt(const TTabellenSpiel& spiel, int anzahlSpieltage, std::string_view spieltagsDatum) {
    if (spiel.Spieltag >= anzahlSpieltage) return false;
    const auto spielTag = kalendertagVon(spiel.Datum.sv());
    const auto spieltagsTag = kalendertagVon(spieltagsDatum);
    if (!spielTag || !spieltagsTag) return false;
    return *spielTag - *spieltagsTag > std::chrono::days{3};
}

}  // namespace

QString TSpieltagTabelleNeu::ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge) {
    return ergebnisText(spiel, reihenfolge,
                        [&spiel] { return offenerText(IstVerlegt(spiel), spiel, SaisonDaten.AktuellerSpieltag); });
}

QString TSpieltagTabelleNeu::ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge,
                                          const TSaisonStandDesSpiels& stand) {
    return ergebnisText(spiel, reihenfolge,
                        [&] { return offenerText(IstVerlegt(spiel, stand), spiel, stand.AktuellerSpieltag); });
}

bool TSpieltagTabelleNeu::IstVerlegt(const TTabellenSpiel& spiel) {
    if (!gueltigerSpieltag(spiel.Spieltag)) return false;
    return verlegt(spiel, SaisonDaten.AnzahlSpieltage, Spieltage[spiel.Spieltag].Datum.sv());
}

bool TSpieltagTabelleNeu::IstVerlegt(const TTabellenSpiel& spiel, const TSaisonStandDesSpiels& stand) {
    return verlegt(spiel, stand.AnzahlSpieltage, stand.SpieltagsDatum);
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

void TSpieltagTabelleNeu::SetzeSpieldaten() {
    for (TSpieltag& tag : Spieltage) {
        for (int k = 1; k <= spieleProSpieltag(); ++k) datumVomSpieltag(tag.Paarungen[k], tag);
    }
}

#include "core/SpielerSaisonBilanz.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GemerkteDaten.h"
#include "core/SaisonSpielIndex.h"
#include "core/SpielDetailDatei.h"
#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"

using namespace statistik;

namespace {

// A match walked for the listed clubs: its date ("JJJJMMTT"), number and the clubs (places in
// the list) for which it is the first match on its matchday, at [von, bis) of the clubs of
// TVereinsSpiele.
struct TVereinsSpiel {
    QString datum;
    std::uint16_t spielnummer;
    std::uint32_t von;
    std::uint32_t bis;
};

struct TVereinsSpiele {
    std::vector<TVereinsSpiel> spiele;
    std::vector<std::size_t> vereine;

    std::span<const std::size_t> vereineVon(const TVereinsSpiel& s) const {
        return std::span<const std::size_t>(vereine).subspan(s.von, s.bis - s.von);
    }
};

// The matches of the listed clubs of the season in date order: on each matchday the first match
// of each club, dated by the match, or by its matchday when the match has no date of its own.
// Taken club by club and sorted stably, each club's matches come in the order its own list,
// sorted stably by date, gives them.
TVereinsSpiele spieleDerVereine(std::span<const TVereinsKartenbilanz> vereine) {
    TVereinsSpiele ergebnis;
    std::vector<TVereinsSpiel>& spiele = ergebnis.spiele;
    const int spieltage = std::min<int>(SaisonDaten.AnzahlSpieltage, static_cast<int>(Spieltage.groesse));
    const int proSpieltag = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    spiele.reserve(static_cast<std::size_t>(std::max(spieltage, 0) * std::max(proSpieltag, 0)));
    ergebnis.vereine.reserve(spiele.capacity() * 2);
    // The pairing of each listed club on the matchday, 0 for none.
    std::vector<int> paarungDes(vereine.size(), 0);
    GemerkteDaten sortiert(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"));
    // The converted dates by the stored bytes they came from (the match's date and its
    // matchday's), each once it gave a date.
    std::map<std::pair<std::string_view, std::string_view>, QString> umgewandelt;
    for (int tag = 1; tag <= spieltage; ++tag) {
        const TSpieltag& spieltag = Spieltage[tag];
        for (std::size_t i = 0; i < vereine.size(); ++i) {
            paarungDes[i] = 0;
            const std::uint16_t verein = vereine[i].verein;
            if (verein == 0) continue;
            for (int k = 1; k <= proSpieltag; ++k) {
                const TSpielpaarung& p = spieltag.Paarungen[k];
                if (p.HeimVerein != verein && p.GastVerein != verein) continue;
                paarungDes[i] = k;
                break;
            }
        }
        for (int k = 1; k <= proSpieltag; ++k) {
            const auto von = static_cast<std::uint32_t>(ergebnis.vereine.size());
            for (std::size_t i = 0; i < vereine.size(); ++i) {
                if (paarungDes[i] == k) ergebnis.vereine.push_back(i);
            }
            const auto bis = static_cast<std::uint32_t>(ergebnis.vereine.size());
            if (von == bis) continue;
            const TSpielpaarung& p = spieltag.Paarungen[k];
            const std::pair<std::string_view, std::string_view> bytes{p.Datum.sv(), spieltag.Datum.sv()};
            if (const auto bekannt = umgewandelt.find(bytes); bekannt != umgewandelt.end()) {
                spiele.push_back({bekannt->second, p.Spielnummer, von, bis});
                continue;
            }
            QString datum = p.Datum.q().trimmed();
            if (datum.isEmpty()) datum = spieltag.Datum.q().trimmed();
            QString datumSortiert = sortiert.umgewandelt(datum);
            // A date that gives none is reported by the conversion, once for each club, as when
            // every club's matches are taken on their own.
            for (std::uint32_t n = 1; n < bis - von && datumSortiert.trimmed().isEmpty(); ++n) {
                sortiert.umgewandelt(datum);
            }
            if (!datumSortiert.trimmed().isEmpty()) umgewandelt.emplace(bytes, datumSortiert);
            spiele.push_back({std::move(datumSortiert), p.Spielnummer, von, bis});
        }
    }
    std::stable_sort(spiele.begin(), spiele.end(),
                     [](const TVereinsSpiel& a, const TVereinsSpiel& b) { return a.datum < b.datum; });
    return ergebnis;
}

// The squad entries whose cards count for the listed players of other clubs: those of a player
// with another status than "A", by player number and, for one player, in squad order.
struct Fremdeintrag {
    std::uint16_t spieler;
    std::uint16_t verein;
    const TKaderEintrag* eintrag;
};

std::vector<Fremdeintrag> fremdeintraege() {
    std::vector<Fremdeintrag> liste;
    for (const TKaderEintrag& k : Kader) {
        if (k.KaderStatus != 'A' && k.SpielerNummer != 0) liste.push_back({k.SpielerNummer, k.VereinsNummer, &k});
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Fremdeintrag& x, const Fremdeintrag& y) { return x.spieler < y.spieler; });
    return liste;
}

// The listed players of the club start from the cards their entries at other clubs hold.
void startwerte(std::span<TSpielerKartenbilanz> spieler, std::uint16_t verein, std::span<const Fremdeintrag> fremde) {
    for (TSpielerKartenbilanz& b : spieler) {
        b.GelbeKarten = 0;
        b.RoteKarten = 0;
        b.GelbRoteKarten = 0;
        b.Zeitstrafen = 0;
        if (b.SpielerNummer == 0) continue;
        auto it = std::lower_bound(fremde.begin(), fremde.end(), b.SpielerNummer,
                                   [](const Fremdeintrag& f, std::uint16_t nummer) { return f.spieler < nummer; });
        for (; it != fremde.end() && it->spieler == b.SpielerNummer; ++it) {
            if (it->verein == verein) continue;
            const TKaderZaehler& z = it->eintrag->LigaZaehler;
            b.GelbeKarten = gezaehlt(b.GelbeKarten, Richtung::Plus, z.GelbeKarten);
            b.GelbRoteKarten = gezaehlt(b.GelbRoteKarten, Richtung::Plus, z.GelbRoteKarten);
            b.RoteKarten = gezaehlt(b.RoteKarten, Richtung::Plus, z.RoteKarten);
        }
    }
}

// Raises the listed player's count of the card kind; returns the new count, or nothing for a
// player who is not listed or a card kind that is not counted.
std::optional<std::uint16_t> zaehleKarte(std::span<TSpielerKartenbilanz> spieler, const TSpielEreignis& e) {
    std::optional<std::uint16_t> stand;
    for (TSpielerKartenbilanz& b : spieler) {
        if (b.SpielerNummer != e.SpielerNummer) continue;
        switch (e.Art) {
            case 1: stand = b.RoteKarten = gezaehlt(b.RoteKarten, Richtung::Plus); break;
            case 2: stand = b.GelbRoteKarten = gezaehlt(b.GelbRoteKarten, Richtung::Plus); break;
            case 3: stand = b.GelbeKarten = gezaehlt(b.GelbeKarten, Richtung::Plus); break;
            case 4: stand = b.Zeitstrafen = gezaehlt(b.Zeitstrafen, Richtung::Plus); break;
            default: break;
        }
    }
    return stand;
}

// Loads the details of the match into the cleared detail groups, through `spiele` when given,
// else from the files; false when it has none.
bool ladeSpiel(std::uint16_t spielnummer, int& position, DetailAnzahlen& anzahlen, DetailSatznummern& nummern,
               SaisonSpiele* spiele = nullptr) {
    ClearSpielDetails();
    anzahlen.fill(0);
    nummern.fill(0);
    position = 0;
    if (spielnummer == 0) return false;
    if (spiele != nullptr) {
        if (!spiele->suche(spielnummer, position)) return false;
        spiele->ladeDetails(anzahlen, nummern);
        return true;
    }
    if (!SucheSpielIndex(spielnummer, position)) return false;
    LadeSpielDetails(anzahlen, nummern);
    return true;
}

// Raises the counts of the listed clubs of a match (places `liste` in `vereine`), club by club,
// over the match's caution events as `jedesEreignis` walks them, and gives each event of a
// listed club's player his new count; whether a running count changed.
template <typename JedesEreignis>
bool nummeriere(std::span<const TVereinsKartenbilanz> vereine, std::span<const std::size_t> liste,
                JedesEreignis jedesEreignis) {
    bool geaendert = false;
    for (const std::size_t i : liste) {
        const TVereinsKartenbilanz& v = vereine[i];
        jedesEreignis([&](TSpielEreignis& e) {
            if (e.VereinsNummer != v.verein) return;
            const std::optional<std::uint16_t> stand = zaehleKarte(v.spieler, e);
            if (!stand) return;
            const auto laufend = static_cast<std::uint8_t>(std::min<std::uint16_t>(*stand, 255));
            if (e.LaufendeZahl == laufend) return;
            e.LaufendeZahl = laufend;
            geaendert = true;
        });
    }
    return geaendert;
}

}  // namespace

void SpielerSaisonBilanzen(std::span<const TVereinsKartenbilanz> vereine, bool schreiben, const QString& datum,
                           SaisonSpiele* spiele, GemerkteVerwarnungen* gemerkt) {
    const std::vector<Fremdeintrag> fremde = fremdeintraege();
    for (const TVereinsKartenbilanz& v : vereine) startwerte(v.spieler, v.verein, fremde);
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    int position = 0;
    const TVereinsSpiele gang = spieleDerVereine(vereine);
    // Only running counts change: the chain is written back record for record as loaded.
    const auto speichere = [&] {
        anzahlen[8] = static_cast<std::uint8_t>(anzahlen[9]);
        SpeichereSpielDetails(anzahlen, nummern);
        SchreibeSpielIndex(position);
    };
    std::vector<TSpielEreignis> neu;
    for (const TVereinsSpiel& spiel : gang.spiele) {
        if (!(spiel.datum < datum)) break;
        const std::span<const std::size_t> vereineDesSpiels = gang.vereineVon(spiel);
        if (gemerkt != nullptr && gemerkt->hat(spiel.spielnummer)) {
            // Renumbered on a copy of the events taken; the match is loaded only to be written.
            const std::span<TSpielEreignis> bekannt = gemerkt->von(spiel.spielnummer);
            neu.assign(bekannt.begin(), bekannt.end());
            const bool geaendert = nummeriere(vereine, vereineDesSpiels, [&neu](const auto& f) {
                for (TSpielEreignis& e : neu) f(e);
            });
            if (!schreiben || !geaendert || !ladeSpiel(spiel.spielnummer, position, anzahlen, nummern, spiele)) continue;
            std::size_t k = 0;
            fuerJedesEreignis(VerwarnungsSatz, [&neu, &k](TSpielEreignis& e) {
                if (k < neu.size()) e.LaufendeZahl = neu[k].LaufendeZahl;
                ++k;
            });
            speichere();
            std::copy(neu.begin(), neu.end(), bekannt.begin());
            continue;
        }
        if (!ladeSpiel(spiel.spielnummer, position, anzahlen, nummern, spiele)) continue;
        const bool geaendert = nummeriere(vereine, vereineDesSpiels,
                                          [](const auto& f) { fuerJedesEreignis(VerwarnungsSatz, f); });
        if (schreiben && geaendert) speichere();
    }
}

void GemerkteVerwarnungen::merke(std::uint16_t spielnummer) {
    if (spielnummer >= bereiche_.size()) bereiche_.resize(std::size_t{spielnummer} + 1);
    Bereich& b = bereiche_[spielnummer];
    if (b.gemerkt) return;
    b = {static_cast<std::uint32_t>(ereignisse_.size()), 0, true};
    fuerJedesEreignis(VerwarnungsSatz, [this](const TSpielEreignis& e) { ereignisse_.push_back(e); });
    b.anzahl = static_cast<std::uint32_t>(ereignisse_.size() - b.anfang);
}

std::span<TSpielEreignis> GemerkteVerwarnungen::von(std::uint16_t spielnummer) {
    if (!hat(spielnummer)) return {};
    const Bereich& b = bereiche_[spielnummer];
    return std::span<TSpielEreignis>(ereignisse_).subspan(b.anfang, b.anzahl);
}

void SpielerSaisonBilanz(std::span<TSpielerKartenbilanz> spieler, bool schreiben, const QString& datum,
                         std::uint16_t spielnummer, std::uint16_t verein) {
    const std::array<TVereinsKartenbilanz, 1> verein1{{{verein, spieler}}};
    SpielerSaisonBilanzen(verein1, schreiben, datum);
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    int position = 0;
    if (!ladeSpiel(spielnummer, position, anzahlen, nummern)) {
        ClearSpielIndex();
        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = spielnummer;
    }
}

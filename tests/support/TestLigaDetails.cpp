/*
 * Fills the detail records of each played match of a season and stores them one match at a time.
 * The season loop hands every match with status 1 to a per-match step, which draws both line-ups,
 * derives substitutions, goals, cards and referees from them, adds the coaches, and then writes
 * details and index. All matches pass through the same shared records, so these are cleared before
 * each match. Since the draws come from running random streams, a draw added, dropped or moved
 * changes everything drawn after it in that stream.
 */
#include "support/TestLigaGenerator.h"

namespace testliga {

Seite Generator::aufstellung(std::uint16_t verein, int tag) {
    return aufstellungAus(verein, kaderImSpiel(verein, tag), zufall_);
}

// Expects the two goalkeepers at the front of kader and field players behind them, at least 13,
// because ten start and bench places 2 to 4 are used for substitutions. The stream is a parameter,
// so a caller can draw a line-up without disturbing another stream.
Seite Generator::aufstellungAus(std::uint16_t verein, std::vector<std::uint16_t> kader, Zufall& zufall) {
    Seite seite;
    seite.verein = verein;
    const std::size_t torwart = static_cast<std::size_t>(zufall.zahl(0, 1));
    seite.startelf.push_back(kader[torwart]);
    std::vector<std::uint16_t> feld(kader.begin() + 2, kader.end());
    // Shuffles from the back: each place swaps with a random place at or before it. The bounds of
    // zahl are inclusive, hence i - 1.
    for (std::size_t i = feld.size(); i > 1; --i) {
        std::swap(feld[i - 1], feld[static_cast<std::size_t>(zufall.zahl(0, static_cast<int>(i) - 1))]);
    }
    seite.startelf.insert(seite.startelf.end(), feld.begin(), feld.begin() + 10);
    // The other keeper takes bench place 1, the remaining field players follow. With a squad of
    // 18, one keeper and ten of the 16 field players start, and the bench holds the keeper and six
    // field players.
    seite.bank.push_back(kader[1 - torwart]);
    seite.bank.insert(seite.bank.end(), feld.begin() + 10, feld.end());
    std::vector<int> minuten{zufall.zahl(46, 89), zufall.zahl(46, 89), zufall.zahl(46, 89)};
    // Sorting here makes the substitution order the order of minutes, on which the bench numbers
    // given in fuelleWechsel rely.
    std::sort(minuten.begin(), minuten.end());
    // Positions that may go off, counted from 1. Position 1, the keeper, is left out, so he plays
    // to the end; a chosen position is erased below so that nobody goes off twice.
    std::vector<int> raus{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int w = 0; w < 3; ++w) {
        const std::size_t r = static_cast<std::size_t>(zufall.zahl(0, static_cast<int>(raus.size()) - 1));
        // w + 2 skips the substitute keeper on bench place 1, so the three who come on are field
        // players.
        seite.wechsel.push_back({raus[r], w + 2, minuten[static_cast<std::size_t>(w)]});
        raus.erase(raus.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return seite;
}

void Generator::fuelleAufstellung(TDetailDatensatz& satz, const Seite& seite, bool gast) {
    satz.Detailart = 'A';
    TAufstellungDaten& a = satz.Aufstellung;
    a.Kennzeichen = ' ';
    a.VereinsNummer = seite.verein;
    for (int i = 1; i <= 11; ++i) {
        a.SpielerNummern[i] = seite.startelf[static_cast<std::size_t>(i - 1)];
        a.SpielerZeichen[i] = ' ';
        // The tag base separates the sides: home positions are 1 to 11, away positions 101 to 111.
        a.Positionen[i] = static_cast<std::uint8_t>(tagBasis(gast) + i);
    }
}

void Generator::fuelleWechsel(TDetailDatensatz& satz, const Seite& seite, bool gast) {
    satz.Detailart = 'U';
    TAuswechslungDaten& u = satz.Auswechslung;
    for (std::size_t w = 0; w < seite.wechsel.size(); ++w) {
        const Seite::Wechsel& x = seite.wechsel[w];
        const long long i = static_cast<long long>(w) + 1;
        u.VereinsNummern[i] = seite.verein;
        // positionRaus and bankNummer count from 1, the vectors from 0.
        u.SpielerRaus[i] = seite.startelf[static_cast<std::size_t>(x.positionRaus - 1)];
        u.PositionenRaus[i] = static_cast<std::uint16_t>(tagBasis(gast) + x.positionRaus);
        u.SpielerRein[i] = seite.bank[static_cast<std::size_t>(x.bankNummer - 1)];
        // The substitutions are in order of the minute: bench places 51, 52, ... (151, ...).
        u.Banknummern[i] = static_cast<std::uint16_t>(tagBasis(gast) + 50 + i);
        u.Minuten[i] = static_cast<std::uint8_t>(x.minute);
    }
}

// Draws a minute for every goal of the result, sorts them and counts the score up, so the last
// entry carries the final result. A 2:1 with home goals in minutes 70 and 12 and an away goal in
// 40 gives 1:0, 1:1, 2:1.
std::vector<Generator::Ereignis> Generator::tore(const TSpielpaarung& p, const Seite& heim, const Seite& gast,
                                                Zufall& zufall) {
    static constexpr std::array<int, 6> artGewichte{30, 35, 18, 7, 5, 5};
    static constexpr std::array<std::uint8_t, 6> arten{1, 2, 6, 3, 5, 14};
    std::vector<std::pair<int, bool>> treffer;  // minute, for the home side
    for (int i = 0; i < p.HeimTore; ++i) treffer.emplace_back(zufall.zahl(1, 90), true);
    for (int i = 0; i < p.GastTore; ++i) treffer.emplace_back(zufall.zahl(1, 90), false);
    // The stable sort keeps home goals before away goals of the same minute.
    std::stable_sort(treffer.begin(), treffer.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Ereignis> ereignisse;
    std::uint8_t standHeim = 0;
    std::uint8_t standGast = 0;
    for (const auto& [minute, fuerHeim] : treffer) {
        (fuerHeim ? standHeim : standGast)++;
        const bool eigentor = zufall.zahl(1, 100) <= 4;
        // An own goal raises the score of the side it counts for, but club and player come from
        // the other side: for a home goal, true != true selects gast.
        const Seite& schuetze = (fuerHeim != eigentor) ? heim : gast;
        TSpielEreignis e{};
        e.VereinsNummer = schuetze.verein;
        e.HeimTore = standHeim;
        e.GastTore = standGast;
        e.SpielerNummer = zufall.eines(schuetze.feldspielerBei(minute));
        e.Art = eigentor ? 99 : arten[static_cast<std::size_t>(zufall.gewichtet(artGewichte))];
        e.Minute = static_cast<std::uint8_t>(minute);
        e.Kennzeichen = 1;
        ereignisse.push_back({e, 'T'});
    }
    return ereignisse;
}

// Draws none to five cards, the count being the index into the weights. The counter map belongs to
// the caller and must live as long as the running numbers are to continue.
std::vector<Generator::Ereignis> Generator::karten(
    const Seite& heim, const Seite& gast, Zufall& zufall,
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler) {
    static constexpr std::array<int, 6> anzahlGewichte{15, 25, 25, 18, 10, 7};
    static constexpr std::array<int, 3> artGewichte{85, 8, 7};
    static constexpr std::array<std::uint8_t, 3> arten{3, 2, 1};
    std::vector<Ereignis> ereignisse;
    const int anzahl = zufall.gewichtet(anzahlGewichte);
    std::vector<int> minuten;
    for (int i = 0; i < anzahl; ++i) minuten.push_back(zufall.zahl(1, 90));
    std::sort(minuten.begin(), minuten.end());
    for (const int minute : minuten) {
        const Seite& seite = zufall.zahl(0, 1) == 0 ? heim : gast;
        TSpielEreignis e{};
        e.VereinsNummer = seite.verein;
        e.SpielerNummer = zufall.eines(seite.feldspielerBei(minute));
        e.Art = arten[static_cast<std::size_t>(zufall.gewichtet(artGewichte))];
        e.Minute = static_cast<std::uint8_t>(minute);
        // A new pair of player and kind starts at 0, so his first card of a kind gets number 1.
        // The count stops at 255 instead of wrapping to 0.
        std::uint8_t& zaehler = kartenZaehler[{e.SpielerNummer, e.Art}];
        if (zaehler < 255) ++zaehler;
        e.LaufendeZahl = zaehler;
        ereignisse.push_back({e, 'V'});
    }
    return ereignisse;
}

// Must run after fuelleSpiel, which clears the penalty record. In five of six draws it returns at
// once and the record stays cleared.
void Generator::fehlelfmeter(const Seite& heim, const Seite& gast) {
    if (elfmeter_.zahl(1, 6) != 1) return;
    const bool heimSchiesst = elfmeter_.zahl(0, 1) == 0;
    const Seite& schuetze = heimSchiesst ? heim : gast;
    const Seite& gegner = heimSchiesst ? gast : heim;
    const int minute = elfmeter_.zahl(1, 90);
    VerschosseneElfmeter.Detailart = 'E';
    TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
    e.VereinsNummern[1] = schuetze.verein;
    e.Schuetzen[1] = elfmeter_.eines(schuetze.feldspielerBei(minute));
    e.Minuten[1] = static_cast<std::uint8_t>(minute);
    // The keeper of the line-up plays the whole match.
    if (elfmeter_.zahl(0, 1) == 0) e.Torhueter[1] = gegner.startelf.front();
}

// Packs the events into records of five, each holding a single kind. Seven goals and two cards
// take three records: five goals, two goals, two cards. Events of one kind must stand together, as
// every change of kind begins a new record.
void Generator::fuelleEreignisse(const std::vector<Ereignis>& ereignisse) {
    long long satz = 0;
    // Starting as if a record were full makes the first event open record 1; an empty list opens
    // none.
    int imSatz = 5;
    char art = ' ';
    for (const Ereignis& e : ereignisse) {
        if (imSatz == 5 || e.art != art) {
            ++satz;
            imSatz = 0;
            art = e.art;
            Ereignisse[satz].Detailart = art;
        }
        Ereignisse[satz].Ereignis.Eintrag[++imSatz] = e.daten;
    }
}

// Works on the season currently held in SaisonDaten and Spieltage. Card counts restart here and
// grow in matchday order, so seasons must not be interleaved.
void Generator::schreibeDetails(const std::string& saison) {
    kartenZaehler_.clear();
    for (int tag = 1; tag <= SaisonDaten.AnzahlSpieltage; ++tag) {
        for (int j = 1; j <= SaisonDaten.SpieleProSpieltag; ++j) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
            // Open and annulled matches get no details.
            if (p.Spielstatus != 1) continue;
            schreibeSpielDetails(p, tag);
        }
    }
    for (TestLiga::Spiel& s : daten_.spiele) {
        // The map is keyed by match number alone, hence the season check and the clearing
        // afterwards. The call of at throws if a match marked as played received no details.
        if (s.saison == saison && s.gespielt) s.zuschauer = zuschauer_.at(s.spielnummer);
    }
    zuschauer_.clear();
}

// Fills everything except coaches, penalties and the index, which the caller sets afterwards
// because the clearing here would wipe coaches and penalties.
void Generator::fuelleSpiel(const TSpielpaarung& p, const Seite& heim, const Seite& gast, Zufall& zufall,
                            std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler) const {
    for (TDetailDatensatz& d : Aufstellungen) nullen(d);
    for (TDetailDatensatz& d : Auswechslungen) nullen(d);
    for (TDetailDatensatz& d : Ereignisse) nullen(d);
    for (TDetailDatensatz& d : BemerkungsZeilen) nullen(d);
    nullen(VerschosseneElfmeter);
    nullen(SpielSchiedsrichter);
    nullen(SpielTrainer);
    fuelleAufstellung(Aufstellungen[1], heim, false);
    fuelleAufstellung(Aufstellungen[2], gast, true);
    fuelleWechsel(Auswechslungen[1], heim, false);
    fuelleWechsel(Auswechslungen[2], gast, true);
    std::vector<Ereignis> ereignisse = tore(p, heim, gast, zufall);
    const std::vector<Ereignis> verwarnungen = karten(heim, gast, zufall, kartenZaehler);
    // Goals go before cards as whole blocks, not merged by minute, which keeps each kind together
    // for fuelleEreignisse.
    ereignisse.insert(ereignisse.end(), verwarnungen.begin(), verwarnungen.end());
    fuelleEreignisse(ereignisse);

    std::vector<int> schiris;
    // Draws again on a repeat until four different referees are found; with fewer than four in the
    // league the loop would never end.
    while (schiris.size() < 4) {
        const int s = zufall.zahl(1, daten_.schiedsrichter);
        if (std::find(schiris.begin(), schiris.end(), s) == schiris.end()) schiris.push_back(s);
    }
    SpielSchiedsrichter.Detailart = 'S';
    SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = static_cast<std::uint16_t>(schiris[0]);
    SpielSchiedsrichter.Schiedsrichter.Assistent1 = static_cast<std::uint16_t>(schiris[1]);
    SpielSchiedsrichter.Schiedsrichter.Assistent2 = static_cast<std::uint16_t>(schiris[2]);
    SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = static_cast<std::uint16_t>(schiris[3]);
}

void Generator::schreibeSpielDetails(const TSpielpaarung& p, int tag) {
    nullen(SpielIndex);
    // Two separate statements fix the order of the draws: home side first.
    const Seite heim = aufstellung(p.HeimVerein, tag);
    const Seite gast = aufstellung(p.GastVerein, tag);
    fuelleSpiel(p, heim, gast, zufall_, kartenZaehler_);
    // The missed penalty draws from a stream of its own: the other draws keep their order.
    if (o_.fehlelfmeter) fehlelfmeter(heim, gast);

    SpielTrainer.Detailart = 'I';
    TTrainerDaten& t = SpielTrainer.Trainer;
    if (o_.trainerKarrieren) {
        t.HeimTrainer = benenneTrainer(p, true);
        t.GastTrainer = benenneTrainer(p, false);
    } else {
        t.HeimTrainer = daten_.trainerDesVereins[p.HeimVerein];
        t.GastTrainer = daten_.trainerDesVereins[p.GastVerein];
    }
    t.HeimVerein = p.HeimVerein;
    t.GastVerein = p.GastVerein;
    t.HeimLigaExt = o_.ligaExt;
    t.GastLigaExt = o_.ligaExt;

    SpielIndex.IndexStatus = 'A';
    SpielIndex.Spielnummer = p.Spielnummer;
    // Gives 5000 to 60999, never 0, which stands for a match without details.
    SpielIndex.Zuschauer = zufall_.zahl(5, 60) * 1000 + zufall_.zahl(0, 999);
    zuschauer_[p.Spielnummer] = SpielIndex.Zuschauer;

    DetailAnzahlen anzahlen{};
    // The counts taken from the filled records are needed for storing, so all records must be
    // complete by now. The index record goes last.
    ZaehleSpielDetails(anzahlen);
    DetailSatznummern satznummern{};
    SpeichereSpielDetails(anzahlen, satznummern);
    int position = 0;
    SchreibeSpielIndex(position);
}

}  // namespace testliga

/*
 * Holds one loaded match in global records and clears, copies out and copies back its detail
 * groups. Seven file-local routines do the clearing on whatever group they are given, so the
 * globals and a caller's TSpielDetailGruppen are treated alike. Each of them blanks Detailart and
 * sets NaechsterSatz to 0, which leaves a record without a kind and without a successor in the
 * chain. SpielIndex is cleared on its own and is not part of the copies.
 */
#include "core/TSpielDetails.h"

#include <algorithm>

// Starts with status byte 0, not with the blank that ClearSpielIndex sets.
TSpielIndex SpielIndex{};
Arr1<TDetailDatensatz, 2> Aufstellungen{};
Arr1<TDetailDatensatz, 2> Auswechslungen{};
Arr1<TDetailDatensatz, 15> Ereignisse{};
Arr1<TDetailDatensatz, 53> BemerkungsZeilen{};
TDetailDatensatz VerschosseneElfmeter{};
TDetailDatensatz SpielSchiedsrichter{};
TDetailDatensatz SpielTrainer{};

namespace {

// Maps a place tag to its side, bench tags included: 54 gives 1 and 151 gives 2, while 0, 55 to
// 100 and anything above 154 give 0.
int seiteDesPlatzes(int tag) {
    if (tag >= 1 && tag <= 54) return 1;
    if (tag >= 101 && tag <= 154) return 2;
    return 0;
}

}  // namespace

// The first player with a pitch position decides. Bench tags do not count here, unlike for
// substitutions: positions 0, 52, 107 skip the first two and give 2.
int SeiteDerPositionen(const TAufstellungDaten& aufstellung) {
    for (const std::uint8_t position : aufstellung.Positionen) {
        if (position >= 1 && position <= 50) return 1;
        if (position >= 101 && position <= 150) return 2;
    }
    return 0;
}

int SeiteDerPositionen(const TAuswechslungDaten& wechsel) {
    for (std::size_t k = 1; k <= wechsel.SpielerRaus.groesse; ++k) {
        // An entry without a player is skipped before its tag is looked at, so a leftover tag
        // cannot decide the side.
        if (wechsel.SpielerRaus[k] == 0) continue;
        // Only the low byte is compared: 0x0167 becomes 0x67, which is 103, the away side. A tag
        // that belongs to no side moves on to the next entry.
        if (const int seite = seiteDesPlatzes(wechsel.PositionenRaus[k] & 0xFF)) return seite;
    }
    return 0;
}

void ClearSpielIndex() {
    SpielIndex.IndexStatus = ' ';
    SpielIndex.Spielnummer = 0;
    SpielIndex.Zuschauer = 0;
    SpielIndex.Reserviert8 = 0;
    SpielIndex.ErsterDetailsatz = 0;
}

namespace {

void leereAufstellungen(Arr1<TDetailDatensatz, 2>& gruppe) {
    for (TDetailDatensatz& d : gruppe) {
        d.Detailart = ' ';
        TAufstellungDaten& a = d.Aufstellung;
        a.Kennzeichen = ' ';
        a.VereinsNummer = 0;
        std::fill(a.SpielerNummern.begin(), a.SpielerNummern.end(), 0);
        std::fill(a.SpielerZeichen.begin(), a.SpielerZeichen.end(), ' ');
        std::fill(a.Positionen.begin(), a.Positionen.end(), 0);
        d.NaechsterSatz = 0;
    }
}

void leereAuswechslungen(Arr1<TDetailDatensatz, 2>& gruppe) {
    for (TDetailDatensatz& d : gruppe) {
        d.Detailart = ' ';
        TAuswechslungDaten& w = d.Auswechslung;
        // These five lists share one type, so one loop over pointers clears them; Minuten holds
        // bytes and needs its own fill.
        for (auto* liste : {&w.VereinsNummern, &w.SpielerRaus, &w.PositionenRaus, &w.SpielerRein, &w.Banknummern}) {
            std::fill(liste->begin(), liste->end(), 0);
        }
        std::fill(w.Minuten.begin(), w.Minuten.end(), 0);
        d.NaechsterSatz = 0;
    }
}

void leereEreignisse(Arr1<TDetailDatensatz, 15>& gruppe) {
    for (TDetailDatensatz& d : gruppe) {
        d.Detailart = ' ';
        // Player number 0 marks all five events as empty.
        nullen(d.Ereignis.Eintrag);
        d.NaechsterSatz = 0;
    }
}

void leereBemerkungsZeilen(Arr1<TDetailDatensatz, 53>& gruppe) {
    for (TDetailDatensatz& d : gruppe) {
        d.Detailart = ' ';
        d.Bemerkung.Text.clear();
        d.NaechsterSatz = 0;
    }
}

void leereVerschosseneElfmeter(TDetailDatensatz& d) {
    d.Detailart = ' ';
    TElfmeterDaten& e = d.Elfmeter;
    nullen(e.VereinsNummern);
    nullen(e.Schuetzen);
    nullen(e.Minuten);
    nullen(e.Torhueter);
    d.NaechsterSatz = 0;
}

void leereSpielSchiedsrichter(TDetailDatensatz& d) {
    d.Detailart = ' ';
    d.Schiedsrichter.Schiedsrichter = 0;
    d.Schiedsrichter.Assistent1 = 0;
    d.Schiedsrichter.Assistent2 = 0;
    d.Schiedsrichter.VierterOffizieller = 0;
    d.NaechsterSatz = 0;
}

void leereSpielTrainer(TDetailDatensatz& d) {
    d.Detailart = ' ';
    d.Trainer.HeimTrainer = 0;
    d.Trainer.GastTrainer = 0;
    d.Trainer.HeimVerein = 0;
    d.Trainer.GastVerein = 0;
    d.Trainer.HeimLigaExt.clear();
    d.Trainer.GastLigaExt.clear();
    d.NaechsterSatz = 0;
}

}  // namespace

void ClearSpielDetails() {
    ClearAufstellungen();
    ClearAuswechslungen();
    ClearEreignisse();
    ClearBemerkungsZeilen();
    ClearVerschosseneElfmeter();
    ClearSpielSchiedsrichter();
    ClearSpielTrainer();
}

void ClearSpielDetails(TSpielDetailGruppen& details) {
    leereAufstellungen(details.Aufstellungen);
    leereAuswechslungen(details.Auswechslungen);
    leereEreignisse(details.Ereignisse);
    leereBemerkungsZeilen(details.BemerkungsZeilen);
    leereVerschosseneElfmeter(details.VerschosseneElfmeter);
    leereSpielSchiedsrichter(details.SpielSchiedsrichter);
    leereSpielTrainer(details.SpielTrainer);
}

void ClearAufstellungen() { leereAufstellungen(Aufstellungen); }
void ClearAuswechslungen() { leereAuswechslungen(Auswechslungen); }
void ClearEreignisse() { leereEreignisse(Ereignisse); }
void ClearBemerkungsZeilen() { leereBemerkungsZeilen(BemerkungsZeilen); }
void ClearVerschosseneElfmeter() { leereVerschosseneElfmeter(VerschosseneElfmeter); }
void ClearSpielSchiedsrichter() { leereSpielSchiedsrichter(SpielSchiedsrichter); }
void ClearSpielTrainer() { leereSpielTrainer(SpielTrainer); }

void ClearWortListe(std::span<std::uint16_t> liste) { std::fill(liste.begin(), liste.end(), 0); }

void ClearWortListe2(std::span<std::uint16_t> liste) { ClearWortListe(liste); }

TSpielDetailGruppen GeladeneSpielDetails() {
    // The initialisers follow the member order of TSpielDetailGruppen. Line-ups and substitutions
    // have the same type, as do the last three records, so a swapped pair would compile and put
    // data in the wrong group.
    return {Aufstellungen,        Auswechslungen,      Ereignisse,  BemerkungsZeilen,
            VerschosseneElfmeter, SpielSchiedsrichter, SpielTrainer};
}

// Overwrites whole groups, blank records included. SpielIndex keeps its values, so a caller
// switching matches has to set it separately.
void SetzeSpielDetails(const TSpielDetailGruppen& details) {
    Aufstellungen = details.Aufstellungen;
    Auswechslungen = details.Auswechslungen;
    Ereignisse = details.Ereignisse;
    BemerkungsZeilen = details.BemerkungsZeilen;
    VerschosseneElfmeter = details.VerschosseneElfmeter;
    SpielSchiedsrichter = details.SpielSchiedsrichter;
    SpielTrainer = details.SpielTrainer;
}

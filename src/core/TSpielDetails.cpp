#include "core/TSpielDetails.h"

#include <algorithm>

TSpielIndex SpielIndex{};
Arr1<TDetailDatensatz, 2> Aufstellungen{};
Arr1<TDetailDatensatz, 2> Auswechslungen{};
Arr1<TDetailDatensatz, 15> Ereignisse{};
Arr1<TDetailDatensatz, 53> BemerkungsZeilen{};
TDetailDatensatz VerschosseneElfmeter{};
TDetailDatensatz SpielSchiedsrichter{};
TDetailDatensatz SpielTrainer{};

void ClearSpielIndex() {
    SpielIndex.IndexStatus = ' ';
    SpielIndex.Spielnummer = 0;
    SpielIndex.Zuschauer = 0;
    SpielIndex.Reserviert8 = 0;
    SpielIndex.ErsterDetailsatz = 0;
}

void ClearSpielDetails() {
    ClearAufstellungen();
    ClearAuswechslungen();
    ClearEreignisse();
    ClearBemerkungsZeilen();
    ClearVerschosseneElfmeter();
    ClearSpielSchiedsrichter();
    ClearSpielTrainer();
}

void ClearAufstellungen() {
    for (TDetailDatensatz& d : Aufstellungen) {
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

void ClearAuswechslungen() {
    for (TDetailDatensatz& d : Auswechslungen) {
        d.Detailart = ' ';
        TAuswechslungDaten& w = d.Auswechslung;
        for (auto* liste : {&w.VereinsNummern, &w.SpielerRaus, &w.PositionenRaus, &w.SpielerRein, &w.Banknummern}) {
            std::fill(liste->begin(), liste->end(), 0);
        }
        std::fill(w.Minuten.begin(), w.Minuten.end(), 0);
        d.NaechsterSatz = 0;
    }
}

void ClearEreignisse() {
    for (TDetailDatensatz& d : Ereignisse) {
        d.Detailart = ' ';
        nullen(d.Ereignis.Eintrag);
        d.NaechsterSatz = 0;
    }
}

void ClearBemerkungsZeilen() {
    for (TDetailDatensatz& d : BemerkungsZeilen) {
        d.Detailart = ' ';
        d.Bemerkung.Text.clear();
        d.NaechsterSatz = 0;
    }
}

void ClearVerschosseneElfmeter() {
    TDetailDatensatz& d = VerschosseneElfmeter;
    d.Detailart = ' ';
    TElfmeterDaten& e = d.Elfmeter;
    nullen(e.VereinsNummern);
    nullen(e.Schuetzen);
    nullen(e.Minuten);
    nullen(e.Torhueter);
    d.NaechsterSatz = 0;
}

void ClearSpielSchiedsrichter() {
    TDetailDatensatz& d = SpielSchiedsrichter;
    d.Detailart = ' ';
    d.Schiedsrichter.Schiedsrichter = 0;
    d.Schiedsrichter.Assistent1 = 0;
    d.Schiedsrichter.Assistent2 = 0;
    d.Schiedsrichter.VierterOffizieller = 0;
    d.NaechsterSatz = 0;
}

void ClearSpielTrainer() {
    TDetailDatensatz& d = SpielTrainer;
    d.Detailart = ' ';
    d.Trainer.HeimTrainer = 0;
    d.Trainer.GastTrainer = 0;
    d.Trainer.HeimVerein = 0;
    d.Trainer.GastVerein = 0;
    d.Trainer.HeimLigaExt.clear();
    d.Trainer.GastLigaExt.clear();
    d.NaechsterSatz = 0;
}

void ClearWortListe(std::span<std::uint16_t> liste) { std::fill(liste.begin(), liste.end(), 0); }

void ClearWortListe2(std::span<std::uint16_t> liste) { ClearWortListe(liste); }

TSpielDetailGruppen GeladeneSpielDetails() {
    return {Aufstellungen,        Auswechslungen,      Ereignisse,  BemerkungsZeilen,
            VerschosseneElfmeter, SpielSchiedsrichter, SpielTrainer};
}

void SetzeSpielDetails(const TSpielDetailGruppen& details) {
    Aufstellungen = details.Aufstellungen;
    Auswechslungen = details.Auswechslungen;
    Ereignisse = details.Ereignisse;
    BemerkungsZeilen = details.BemerkungsZeilen;
    VerschosseneElfmeter = details.VerschosseneElfmeter;
    SpielSchiedsrichter = details.SpielSchiedsrichter;
    SpielTrainer = details.SpielTrainer;
}

/*
 * Turns a matchday record into counts and sums them field by field; a record is converted first,
 * so both kinds of sum run through one operator.
 */
#include "results/TStatistikWerte.h"

TStatistikWerte TStatistikWerte::Aus(const TSpieltagStatistik& satz) {
    // Initialisers must follow the struct's field order; with goals at 0, adding a record leaves a
    // total of 3 goals at 3.
    return {.Zuschauer = satz.Zuschauer,
            .Tore = 0,
            .Elfmetertore = satz.Elfmetertore,
            .Eigentore = satz.Eigentore,
            .Freistosstore = satz.Freistosstore,
            .Kopfballtore = satz.Kopfballtore,
            .VerschosseneElfmeter = satz.VerschosseneElfmeter,
            .GelbeKarten = satz.GelbeKarten,
            .GelbRoteKarten = satz.GelbRoteKarten,
            .RoteKarten = satz.RoteKarten};
}

void TStatistikWerte::Addiere(const TSpieltagStatistik& satz) { *this += Aus(satz); }

TStatistikWerte& TStatistikWerte::operator+=(const TStatistikWerte& w) {
    // A new field needs its own line here, or sums leave it out.
    Zuschauer += w.Zuschauer;
    Tore += w.Tore;
    Elfmetertore += w.Elfmetertore;
    Eigentore += w.Eigentore;
    Freistosstore += w.Freistosstore;
    Kopfballtore += w.Kopfballtore;
    VerschosseneElfmeter += w.VerschosseneElfmeter;
    GelbeKarten += w.GelbeKarten;
    GelbRoteKarten += w.GelbRoteKarten;
    RoteKarten += w.RoteKarten;
    return *this;
}

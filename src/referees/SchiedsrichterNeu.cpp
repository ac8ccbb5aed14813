/*
 * Carries the input of the new-referee window into the referee file. The caller trims the input
 * with Getrimmt, has PruefeNeuenSchiedsrichter accept it and then saves it. Saving does not check
 * again: it looks for a record number, builds the record around it and hands it to the file
 * routine as element 1 of a list, with element 0 left cleared.
 */
#include "referees/SchiedsrichterNeu.h"

#include <vector>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "players/Datumsknopf.h"
#include "referees/SchiedsrichterEingabe.h"

TSchiedsrichterNeuEingabe Getrimmt(TSchiedsrichterNeuEingabe e) {
    for (QString* feld : {&e.Name, &e.Vorname, &e.Wohnort, &e.Verband, &e.Verein, &e.Bild}) *feld = feld->trimmed();
    return e;
}

std::optional<TSchiriNeuEinwand> PruefeNeuenSchiedsrichter(const TSchiedsrichterNeuEingabe& e) {
    if (e.Funktion < 0 || e.Funktion > 2) {
        return TSchiriNeuEinwand{QStringLiteral("Bitte wählen Sie die Schiedsrichter Funktion aus."),
                                 SchiriNeuFeld::Funktion};
    }
    if (!IstNichtLeer(e.Name)) {
        return TSchiriNeuEinwand{QStringLiteral("Bitte geben Sie einen Namen ein."), SchiriNeuFeld::Name};
    }
    if (const std::optional<QString> einwand = schiri::BildnameEinwand(e.Bild)) {
        return TSchiriNeuEinwand{*einwand, SchiriNeuFeld::Bild};
    }
    return std::nullopt;
}

TSchiriSatzPlatz FreierSchiedsrichterSatz() {
    std::vector<TSchiedsrichter> liste(1);
    ClearSchiedsrichterListe(liste);
    std::uint16_t geloescht = 0;
    SchiedsrichterAbfrage(QString(), "DeleteRecord", geloescht, liste);
    // The query leaves 0 when no deleted record exists; any other number is reused before the file
    // grows.
    if (geloescht != 0) return {geloescht, true};
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
    // The cast wraps at 16 bits: an empty file gives 0 + 1 = 1, but 65535 records give 65536,
    // stored as 0. SpeichereNeuenSchiedsrichter takes that 0 as a full file.
    return {static_cast<std::uint16_t>(anzahl + 1), false};
}

TSchiedsrichter NeuerSchiedsrichterSatz(const TSchiedsrichterNeuEingabe& e, std::uint16_t nummer) {
    std::vector<TSchiedsrichter> satz(1);
    ClearSchiedsrichterListe(satz);
    TSchiedsrichter& s = satz[0];
    static constexpr char funktionen[] = {'S', 'L', 'B'};
    s.Satznummer = nummer;
    s.SchiedsrichterStatus = e.Status == 1 ? 'I' : 'A';
    // The combo index picks the stored letter, so 1 becomes 'L'; an index outside 0 to 2 leaves a
    // zero byte.
    s.SchiedsrichterFunktion = e.Funktion >= 0 && e.Funktion <= 2 ? funktionen[e.Funktion] : '\0';
    s.SchiedsrichterNummer = nummer;
    s.DoktorTitel = e.Doktor ? 1 : 0;
    s.Name.setQ(e.Name);
    s.Vorname.setQ(e.Vorname);
    s.Geburtsdatum.setQ(DatumAusKnopf(e.Geburtsdatum, QStringLiteral("TTMMJJJJ")));
    s.Wohnort.setQ(e.Wohnort);
    s.Verband.setQ(e.Verband);
    s.Verein.setQ(e.Verein);
    // A missing picture is stored as the word NONE, not as an empty string.
    s.Bild.setQ(e.Bild.isEmpty() ? QStringLiteral("NONE") : e.Bild);
    s.Bemerkung.setQ(e.Bemerkung);
    return s;
}

std::uint16_t SpeichereNeuenSchiedsrichter(const TSchiedsrichterNeuEingabe& eingabe) {
    // Checked first, so a missing directory raises the error before the search for a number
    // touches the file.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    const TSchiriSatzPlatz platz = FreierSchiedsrichterSatz();
    if (platz.Nummer == 0) {
        throw IoFehler(LigaControl.StammPfad, QStringLiteral("Die Schiedsrichterdatei hat keinen Platz für einen weiteren "
                                                             "Schiedsrichter. Es wurde nichts geschrieben."));
    }
    std::vector<TSchiedsrichter> liste(2);
    ClearSchiedsrichterListe(liste);
    liste[1] = NeuerSchiedsrichterSatz(eingabe, platz.Nummer);
    SchreibeSchiedsrichter(platz.Wiederverwendet ? "Update" : "Neu", liste);
    return platz.Nummer;
}

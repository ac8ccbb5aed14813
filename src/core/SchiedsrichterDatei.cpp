#include "core/SchiedsrichterDatei.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/PersonenDatei.h"
#include "core/PersonenDateiPruefung.h"
#include "core/TLigaControl.h"
#include "core/ZusammenSchreiben.h"

namespace {

constexpr std::string_view kPraefix = "Schiedsrichter";

enum class Abfrage {
    Anzahl,
    AlleSchiri,
    AktiveSchiri,
    AnzAktiveSchiri,
    HauptSchiri,
    AnzHauptSchiri,
    SearchName,
    SearchNoEinsatz,
    SearchNummer,
    DeleteRecord,
};

Abfrage abfrageVon(std::string_view befehl) {
    struct Wort {
        std::string_view text;
        Abfrage abfrage;
    };
    static constexpr Wort kWoerter[] = {
        {"Anzahl", Abfrage::Anzahl},
        {"AlleSchiri", Abfrage::AlleSchiri},
        {"AktiveSchiri", Abfrage::AktiveSchiri},
        {"AnzAktiveSchiri", Abfrage::AnzAktiveSchiri},
        {"HauptSchiri", Abfrage::HauptSchiri},
        {"AnzHauptSchiri", Abfrage::AnzHauptSchiri},
        {"SearchName", Abfrage::SearchName},
        {"SearchNoEinsatz", Abfrage::SearchNoEinsatz},
        {"SearchNummer", Abfrage::SearchNummer},
        {"DeleteRecord", Abfrage::DeleteRecord},
    };
    for (const Wort& w : kWoerter) {
        if (w.text == befehl) return w.abfrage;
    }
    throw std::invalid_argument("unknown referee query: " + std::string(befehl));
}

bool istHauptSchiri(const TSchiedsrichter& s) {
    return s.SchiedsrichterFunktion == 'S' || s.SchiedsrichterFunktion == 'B';
}

bool nameBeginntMit(const TSchiedsrichter& s, std::string_view text) {
    return personendatei::gross(s.Name.sv()).starts_with(text) ||
           personendatei::gross(s.NeuerName.sv()).starts_with(text);
}

// Whether a scanning query takes the record.
bool trifft(Abfrage abfrage, const TSchiedsrichter& s, std::string_view text) {
    switch (abfrage) {
        case Abfrage::AlleSchiri:
            return s.SchiedsrichterStatus != 'D' && s.Hauptsatz == 0;
        case Abfrage::AktiveSchiri:
        case Abfrage::AnzAktiveSchiri:
            return s.SchiedsrichterStatus == 'A';
        case Abfrage::HauptSchiri:
        case Abfrage::AnzHauptSchiri:
            return istHauptSchiri(s);
        case Abfrage::SearchName:
            return nameBeginntMit(s, text);
        case Abfrage::SearchNoEinsatz:
            return nameBeginntMit(s, text) && s.EinsaetzeSchiedsrichter == 0 && s.EinsaetzeAssistent == 0;
        default:
            return false;
    }
}

// The record number a record carries: its place + 1.
std::optional<qint64> satzNummerVon(const char* satz) {
    std::uint16_t nummer = 0;
    std::memcpy(&nummer, satz + offsetof(TSchiedsrichter, Satznummer), sizeof(nummer));
    return nummer;
}

using personendatei::Schadenspruefung;

// The referee's chain from its head record along Folgesatz. Every record is visited at most
// once: a damaged chain that runs back into itself ends where it closes, and so does one that
// leads past the end of the file or reaches a record carrying another number than the one that
// led there. Each of these is damage, and so is a continuation that is free or of another referee.
void leseKette(RecordDatei& datei, std::uint16_t nummer, std::uint16_t& anzahl, std::vector<TSchiedsrichter>& liste,
               Schadenspruefung& pruefung) {
    const qint64 saetze = datei.anzahl();
    std::vector<bool> besucht(static_cast<std::size_t>(saetze), false);
    qint64 nr = static_cast<qint64>(nummer) - 1;
    if (nr < 0 || nr >= saetze) return;
    for (bool kopf = true;; kopf = false) {
        besucht[static_cast<std::size_t>(nr)] = true;
        TSchiedsrichter satz;
        datei.lese(nr, satz);
        pruefung.satz(nr, &satz);
        const bool fremd = !kopf && (satz.SchiedsrichterStatus == 'D' || satz.SchiedsrichterNummer != nummer);
        if (satz.Satznummer != nr + 1 || fremd) pruefung.schaden();
        if (satz.Satznummer != nr + 1) return;
        if (!personendatei::legeAb(liste, anzahl, satz) || satz.Folgesatz == 0) return;
        nr = static_cast<qint64>(satz.Folgesatz) - 1;
        if (nr >= saetze || besucht[static_cast<std::size_t>(nr)]) {
            pruefung.schaden();
            return;
        }
    }
}

// SchiedsrichterAbfrage on the opened file; every record read passes through `pruefung`.
void durchsucheSchiedsrichter(RecordDatei& datei, const QString& suchtext, Abfrage abfrage, std::uint16_t& anzahl,
                              std::vector<TSchiedsrichter>& liste, Schadenspruefung& pruefung) {
    const qint64 saetze = datei.anzahl();
    switch (abfrage) {
        case Abfrage::Anzahl:
            anzahl = static_cast<std::uint16_t>(std::min<qint64>(saetze, personendatei::maxAnzahl));
            return;
        case Abfrage::SearchNummer:
            leseKette(datei, liste.empty() ? 0 : liste[0].SchiedsrichterNummer, anzahl, liste, pruefung);
            return;
        default:
            break;
    }

    const std::string text = cp1252::vonQString(suchtext);
    const bool nurZaehlen = abfrage == Abfrage::AnzAktiveSchiri || abfrage == Abfrage::AnzHauptSchiri;
    for (qint64 nr = 0; nr < saetze; ++nr) {
        TSchiedsrichter satz;
        datei.lese(nr, satz);
        pruefung.satz(nr, &satz);
        if (abfrage == Abfrage::DeleteRecord) {
            // A deleted record is offered for reuse only when its stored number is its own
            // position: a damaged number would send the new referee over another record.
            if (satz.SchiedsrichterStatus == 'D' && satz.Satznummer != 0 && satz.Satznummer == nr + 1) {
                anzahl = satz.Satznummer;
                return;
            }
            continue;
        }
        if (!trifft(abfrage, satz, text)) continue;
        if (nurZaehlen) {
            if (anzahl == personendatei::maxAnzahl) return;
            ++anzahl;
        } else if (!personendatei::legeAb(liste, anzahl, satz)) {
            return;
        }
    }
}

}  // namespace

void SchiedsrichterAbfrage(const QString& suchtext, std::string_view befehl, std::uint16_t& anzahl,
                           std::vector<TSchiedsrichter>& liste) {
    const Abfrage abfrage = abfrageVon(befehl);
    anzahl = 0;
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumLesen(kPraefix, sizeof(TSchiedsrichter));
    if (!datei) return;
    Schadenspruefung pruefung(personendatei::Dateiart::Schiedsrichter, *datei);
    durchsucheSchiedsrichter(*datei, suchtext, abfrage, anzahl, liste, pruefung);
    pruefung.melde();
}

void SchreibeSchiedsrichter(std::string_view befehl, std::span<const TSchiedsrichter> liste) {
    const bool neu = befehl == "Neu";
    if (!neu && befehl != "Update") {
        throw std::invalid_argument("unknown referee write: " + std::string(befehl));
    }
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumSchreiben(kPraefix, sizeof(TSchiedsrichter));
    if (!datei) return;
    const std::span<const TSchiedsrichter> saetze = liste.empty() ? liste : liste.subspan(1);
    std::vector<Satzauftrag> auftraege;
    if (neu) {
        for (const TSchiedsrichter& satz : saetze) {
            auftraege.push_back({datei->anzahl() + static_cast<qint64>(auftraege.size()), &satz});
        }
    } else {
        // Every place is checked before the first record is written.
        personendatei::SatzStellen stellen(*datei, sizeof(TSchiedsrichter), satzNummerVon);
        for (const TSchiedsrichter& satz : saetze) {
            if (satz.Satznummer != 0) stellen.pruefe(satz.Satznummer - 1, satz.Satznummer);
        }
        for (const TSchiedsrichter& satz : saetze) {
            if (satz.Satznummer != 0) auftraege.push_back({satz.Satznummer - 1, &satz});
        }
    }
    // One write: when it fails, every record is as it was.
    schreibeZusammen(*datei, sizeof(TSchiedsrichter), auftraege);
}

std::map<std::uint16_t, TSchiedsrichter> LeseSchiedsrichterNachNummern(std::span<const std::uint16_t> nummern) {
    std::map<std::uint16_t, TSchiedsrichter> gefunden;
    if (nummern.empty()) return gefunden;
    // Opened as spelled straight away (one open, no look at the directory first); a missing file
    // or one that is no regular file reads nothing, as before.
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(
        LigaControl.StammPfad, Stammdateiname(kPraefix, LigaControl.StammExt.sv()), sizeof(TSchiedsrichter));
    if (!datei || !datei->vorhanden()) return gefunden;
    Schadenspruefung pruefung(personendatei::Dateiart::Schiedsrichter, *datei);
    for (const std::uint16_t nummer : nummern) {
        TSchiedsrichter satz;
        if (nummer == 0 || gefunden.contains(nummer) || !datei->lese(nummer - 1, satz)) continue;
        pruefung.satz(nummer - 1, &satz);
        if (satz.Satznummer == nummer) gefunden.emplace(nummer, satz);
    }
    pruefung.melde();
    return gefunden;
}

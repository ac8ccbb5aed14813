/*
 * Opens a league's coach file and turns its records into two lists that are reused from league to
 * league. A failed opening is kept as an exception instead of being thrown. Reading goes piece by
 * piece through the caller's buffer, and the type byte of each record decides whether it becomes a
 * short coach entry or is split into its occupied station slots. The reader takes over the opened
 * file and releases it.
 */
#include "coaches/AmtszeitTrainerdateien.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "coaches/Listenplatz.h"
#include "core/Dateinamen.h"
#include "core/PersonenDatei.h"
#include "core/Pfade.h"
#include "core/TrainerDatei.h"
#include "core/ZPfad.h"

namespace amtszeit {

namespace {

// Records read at a time: the piece of the file in memory is used again, and a coach file of
// up to 512 records (600 KB) is read with one call.
constexpr qint64 Stueck = 512;

// Slot k (0-based) of a stations record.
constexpr std::size_t stationsVersatz(std::size_t k) {
    return offsetof(TTrainerStationen, Stationen) + k * sizeof(TTrainerStation);
}

}  // namespace

QString datenPfad(const TLiga& liga) { return VonZPfad(liga.DatenPfad.q()); }

std::optional<QString> trainerdateiIn(const TLiga& liga, const QString& verzeichnis) {
    return dateiImVerzeichnis(verzeichnis, Stammdateiname("Trainer", liga.LigaExt.sv()));
}

GeoeffneteTrainerdatei oeffneFallsDatei(const QString& pfad) {
    GeoeffneteTrainerdatei g;
    try {
        g.datei = std::make_unique<RecordDatei>(pfad, sizeof(TTrainer), RecordDatei::Modus::LesenFallsDa);
        // A null datei without a fehler means that no regular file is there, which
        // leseTrainerdatei takes as no records.
        if (!g.datei->vorhanden()) g.datei.reset();
    } catch (...) {
        g.fehler = std::current_exception();
    }
    return g;
}

bool ersteMitExt(std::size_t l) {
    const std::string_view ext = LigaListe[l].LigaExt.sv();
    // Entry 0 of LigaListe is not compared.
    for (std::size_t k = 1; k < l; ++k) {
        if (LigaListe[k].LigaExt.sv() == ext) return false;
    }
    return true;
}

void leseTrainerdatei(Trainerdatei& d, Satzpuffer& puffer, const std::unique_ptr<RecordDatei> datei) {
    d.trainer.clear();
    d.stationen.clear();
    if (!datei) return;
    const qint64 saetze = datei->anzahl();
    if (saetze <= 0) return;
    // Room for every record being a coach's, made once.
    platzFuer(d.trainer, static_cast<std::size_t>(std::min<qint64>(saetze, personendatei::maxAnzahl)));
    // A file of 1300 records needs room for 512 and is read as 512, 512 and 276.
    TTrainer* const stueck = puffer.fuer(static_cast<std::size_t>(std::min(Stueck, saetze)));
    std::size_t stationssaetze = 0;
    bool geordnet = true;
    bool voll = false;
    for (qint64 anfang = 0; anfang < saetze && !voll; anfang += Stueck) {
        const qint64 n = datei->leseSaetze(anfang, stueck, std::min(Stueck, saetze - anfang));
        for (qint64 i = 0; i < n && !voll; ++i) {
            const TTrainer& satz = stueck[i];
            if (satz.Datensatzart == 'T') {
                if (d.trainer.size() == personendatei::maxAnzahl) {
                    voll = true;
                } else {
                    d.trainer.push_back(TrainerKurz(satz));
                }
            } else if (satz.Datensatzart == 'S' && stationssaetze < personendatei::maxAnzahl) {
                // Records count here, not slots; past the limit further stations records are
                // skipped while coach records are still taken.
                ++stationssaetze;
                const auto* bytes = reinterpret_cast<const char*>(&satz);
                std::uint16_t nummer = 0;
                // The buffer holds TTrainer, so the fields of a stations record are copied out by
                // byte offset, which asks nothing of type or alignment.
                std::memcpy(&nummer, bytes + offsetof(TTrainerStationen, TrainerNummer), sizeof nummer);
                // Compared with the last slot kept: numbers 3, 7, 5 clear geordnet at the 5.
                if (!d.stationen.empty() && nummer < d.stationen.back().nummer) geordnet = false;
                for (std::size_t k = 0; k < decltype(TTrainerStationen::Stationen)::groesse; ++k) {
                    const char* slot = bytes + stationsVersatz(k);
                    std::uint16_t verein = 0;
                    std::memcpy(&verein, slot + offsetof(TTrainerStation, VereinsNummer), sizeof verein);
                    if (verein == 0) continue;
                    Stationsplatz& p = d.stationen.emplace_back();
                    p.nummer = nummer;
                    std::memcpy(&p.station, slot, sizeof p.station);
                }
            }
        }
    }
    if (!geordnet) {
        // Stable, so a number's slots stay in file and slot order; a search with NachNummer needs
        // the list ordered by number.
        std::stable_sort(d.stationen.begin(), d.stationen.end(),
                         [](const Stationsplatz& a, const Stationsplatz& b) { return a.nummer < b.nummer; });
    }
}

}  // namespace amtszeit

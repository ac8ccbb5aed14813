#include "core/SpielDetailDatei.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "core/BeschaedigteDatei.h"
#include "core/Dateipuffer.h"
#include "core/OffeneSaisonDatei.h"
#include "core/SatzPosition.h"

namespace {

// A detail group in memory and the place of its count among the detail counts.
struct Gruppe {
    std::span<TDetailDatensatz> elemente;
    std::size_t zaehler;
};

// The groups in the fixed order of a chain.
std::array<Gruppe, 7> gruppen() {
    return {{{std::span<TDetailDatensatz>(Aufstellungen.elemente), 0},
             {std::span<TDetailDatensatz>(Auswechslungen.elemente), 1},
             {std::span<TDetailDatensatz>(Ereignisse.elemente), 2},
             {std::span<TDetailDatensatz>(BemerkungsZeilen.elemente), 3},
             {std::span<TDetailDatensatz>(&VerschosseneElfmeter, 1), 4},
             {std::span<TDetailDatensatz>(&SpielSchiedsrichter, 1), 5},
             {std::span<TDetailDatensatz>(&SpielTrainer, 1), 7}}};
}

std::size_t summeDerGruppen(const DetailAnzahlen& anzahlen) {
    std::size_t summe = 0;
    for (const Gruppe& g : gruppen()) summe += anzahlen[g.zaehler];
    return summe;
}

bool istDatei(const std::optional<QString>& pfad) { return pfad && QFileInfo(*pfad).isFile(); }

QString pruefeAnzahlenText(const DetailAnzahlen& anzahlen, std::size_t listenlaenge) {
    static const char* const namen[] = {"Aufstellungen", "Auswechslungen", "Tore und Verwarnungen", "Bemerkungen",
                                        "verschossene Elfmeter", "Schiedsrichter", "", "Trainer"};
    for (const Gruppe& g : gruppen()) {
        if (anzahlen[g.zaehler] > g.elemente.size()) {
            return QStringLiteral("%1 Datensätze für %2, Platz ist für %3.")
                .arg(anzahlen[g.zaehler])
                .arg(QString::fromUtf8(namen[g.zaehler]))
                .arg(g.elemente.size());
        }
    }
    const std::size_t grenze = std::min(listenlaenge, MaxDetailSaetze);
    const std::size_t n = anzahlen[8];
    if (n > summeDerGruppen(anzahlen)) {
        return QStringLiteral("%1 Datensätze sollen geschrieben werden, die Detailgruppen halten nur %2.")
            .arg(n)
            .arg(summeDerGruppen(anzahlen));
    }
    if (n > grenze) {
        return QStringLiteral("Die Spieldetails umfassen %1 Datensätze, ein Spiel kann höchstens %2 speichern.")
            .arg(n)
            .arg(grenze);
    }
    return {};
}

}  // namespace

namespace detailkette {

TDetailDatensatz freierSatz() {
    TDetailDatensatz satz;
    nullen(satz);
    satz.Detailart = 'D';
    satz.Bemerkung.Text.set(std::string(50, ' '));
    satz.NaechsterSatz = 0;
    return satz;
}

namespace {

// The group (its index among gruppen()) that takes a record of each kind; -1 for a kind no
// group takes. A table, since the kinds of a chain change from record to record.
constexpr std::array<std::int8_t, 256> GruppeDerArt = [] {
    std::array<std::int8_t, 256> tabelle{};
    tabelle.fill(-1);
    const auto setze = [&tabelle](char art, std::int8_t gruppe) { tabelle[static_cast<unsigned char>(art)] = gruppe; };
    setze('A', 0);
    setze('U', 1);
    setze('T', 2);
    setze('V', 2);
    setze('B', 3);
    setze('X', 3);
    setze('Y', 3);
    setze('E', 4);
    setze('S', 5);
    setze('I', 6);
    return tabelle;
}();

// How many records each group of gruppen() holds.
constexpr std::array<std::size_t, 7> Gruppengroessen = {
    decltype(Aufstellungen)::groesse, decltype(Auswechslungen)::groesse, decltype(Ereignisse)::groesse,
    decltype(BemerkungsZeilen)::groesse, 1, 1, 1};

// Tells the user that the chain of `spiel` in the file at `pfad` is damaged at record `nr`:
// it leads there behind the end of the file (`hinterEnde`) or back into itself.
void meldeSchaden(const QString& pfad, Spiel spiel, std::uint16_t nr, bool hinterEnde) {
    const QString wessen = spiel.relegation ? QStringLiteral("des Relegationsspiels %1").arg(spiel.nummer)
                                            : QStringLiteral("des Spiels %1").arg(spiel.nummer);
    const QString wo = hinterEnde ? QStringLiteral("verweisen auf den Satz %1 hinter dem Dateiende").arg(nr)
                                  : QStringLiteral("führen beim Satz %1 im Kreis").arg(nr);
    MeldeBeschaedigteDatei(
        pfad, spiel.relegation ? QStringLiteral("Relegationsdatei") : QStringLiteral("Detaildatei"),
        QStringLiteral("Die Spieldetails %1 %2; es wird nur gelesen, was davor steht.\rSpeichern Sie die Details "
                       "dieses Spiels in der Detaileingabe erneut, dann ist die Datei wieder in Ordnung.")
            .arg(wessen, wo));
}

// Follows the chain from record `erster`, each record found by `lies(nummer)` (nullptr: the
// file ends before it), and hands every record a group takes to `nimm(gruppe, platz, satz)`
// with the group's index among gruppen() and the record's place in it; `zaehler` counts the
// records per group. The record numbers followed go to `nummern` from entry 0; the entries
// behind them are left as they are. A link behind the end of the file or back into the chain
// ends it, and the damage is reported. See lade.
template <typename Leser, typename Nimm>
void folgeKette(Leser lies, const QString& pfad, std::uint16_t erster, Spiel spiel, std::span<std::uint16_t> nummern,
                std::array<std::size_t, 7>& zaehler, Nimm nimm) {
    zaehler.fill(0);
    // The numbers followed so far by their last eight bits: only a number whose bit is set
    // already needs to be looked for among them.
    std::array<std::uint64_t, 4> gefolgt{};
    std::size_t i = 0;
    std::uint16_t r = erster;
    while (r != 0 && i < nummern.size()) {
        std::uint64_t& wort = gefolgt[(r >> 6) & 3u];
        const std::uint64_t bit = std::uint64_t{1} << (r & 63u);
        if ((wort & bit) != 0 && std::find(nummern.begin(), nummern.begin() + static_cast<std::ptrdiff_t>(i), r) !=
                                     nummern.begin() + static_cast<std::ptrdiff_t>(i)) {
            meldeSchaden(pfad, spiel, r, false);
            break;
        }
        wort |= bit;
        const TDetailDatensatz* satz = lies(r);
        if (!satz) {
            meldeSchaden(pfad, spiel, r, true);
            break;
        }
        nummern[i++] = r;
        const int gruppe = GruppeDerArt[static_cast<unsigned char>(satz->Detailart)];
        if (gruppe < 0) break;
        const auto g = static_cast<std::size_t>(gruppe);
        if (zaehler[g] >= Gruppengroessen[g]) break;
        nimm(g, zaehler[g]++, *satz);
        r = satz->NaechsterSatz;
    }
}

// Follows the chain as folgeKette into the detail groups; see lade.
template <typename Leser>
void ladeKette(Leser lies, const QString& pfad, std::uint16_t erster, Spiel spiel, DetailAnzahlen& anzahlen,
               std::span<std::uint16_t> nummern) {
    const std::array<Gruppe, 7> g = gruppen();
    std::array<std::size_t, 7> zaehler{};
    std::fill(nummern.begin(), nummern.end(), 0);
    folgeKette(lies, pfad, erster, spiel, nummern, zaehler,
               [&g](std::size_t gruppe, std::size_t platz, const TDetailDatensatz& satz) {
                   g[gruppe].elemente[platz] = satz;
               });
    std::size_t summe = 0;
    for (std::size_t k = 0; k < g.size(); ++k) {
        anzahlen[g[k].zaehler] = static_cast<std::uint8_t>(zaehler[k]);
        summe += zaehler[k];
    }
    anzahlen[9] = static_cast<std::uint8_t>(summe);
}

}  // namespace

void lade(RecordDatei& datei, std::uint16_t erster, Spiel spiel, DetailAnzahlen& anzahlen,
          std::span<std::uint16_t> nummern) {
    TDetailDatensatz gelesen;
    ladeKette([&datei, &gelesen](std::uint16_t r) { return datei.lese(r, gelesen) ? &gelesen : nullptr; },
              datei.pfad(), erster, spiel, anzahlen, nummern);
}

void lade(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, Spiel spiel,
          DetailAnzahlen& anzahlen, std::span<std::uint16_t> nummern) {
    ladeKette([saetze](std::uint16_t r) { return r < saetze.size() ? &saetze[r] : nullptr; }, pfad, erster, spiel,
              anzahlen, nummern);
}

void folge(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, Spiel spiel,
           std::vector<const TDetailDatensatz*>& kette) {
    kette.clear();
    // Only the numbers followed so far are looked at: no need to clear the list first.
    DetailSatznummern nummern;
    std::array<std::size_t, 7> zaehler{};
    folgeKette([saetze](std::uint16_t r) { return r < saetze.size() ? &saetze[r] : nullptr; }, pfad, erster, spiel,
               nummern, zaehler,
               [&kette](std::size_t, std::size_t, const TDetailDatensatz& satz) { kette.push_back(&satz); });
}

void pruefeAnzahlen(const QString& pfad, const DetailAnzahlen& anzahlen, std::size_t listenlaenge) {
    const QString grund = pruefeAnzahlenText(anzahlen, listenlaenge);
    if (!grund.isEmpty()) throw IoFehler(pfad, grund + QStringLiteral(" Es wurde nichts gespeichert."));
}

void pruefeNummern(const QString& pfad, std::span<const std::uint16_t> nummern, qint64 saetze) {
    for (std::size_t k = 0; k < nummern.size(); ++k) {
        const std::uint16_t nr = nummern[k];
        if (nr == 0) continue;
        if (nr >= saetze) {
            throw IoFehler(pfad, QStringLiteral("Die Satznummer %1 liegt hinter dem Dateiende (%2 Sätze)."
                                                " Es wurde nichts gespeichert.")
                                     .arg(nr)
                                     .arg(saetze));
        }
        if (std::find(nummern.begin(), nummern.begin() + static_cast<std::ptrdiff_t>(k), nr) !=
            nummern.begin() + static_cast<std::ptrdiff_t>(k)) {
            throw IoFehler(pfad, QStringLiteral("Die Satznummer %1 ist doppelt vergeben. Es wurde nichts gespeichert.")
                                     .arg(nr));
        }
    }
}

void vergebeNummern(const QString& pfad, std::span<std::uint16_t> nummern, qint64& naechste) {
    for (std::uint16_t& nr : nummern) {
        if (nr != 0) continue;
        if (naechste > 0xFFFF) {
            throw IoFehler(pfad, QStringLiteral("Die Datei ist voll (höchstens 65535 Sätze)."
                                                " Es wurde nichts gespeichert."));
        }
        nr = static_cast<std::uint16_t>(naechste++);
    }
}

namespace {

constexpr qint64 Satzgroesse = sizeof(TDetailDatensatz);

// The first `nummern.size()` records of the detail groups in their fixed order, each linked to
// the next number of `nummern` (the last to none).
std::vector<TDetailDatensatz> kettenSaetze(const DetailAnzahlen& anzahlen, std::span<const std::uint16_t> nummern) {
    std::vector<TDetailDatensatz> kette;
    kette.reserve(nummern.size());
    for (const Gruppe& g : gruppen()) {
        const std::size_t n = std::min<std::size_t>(anzahlen[g.zaehler], g.elemente.size());
        for (std::size_t k = 0; k < n && kette.size() < nummern.size(); ++k) kette.push_back(g.elemente[k]);
    }
    for (std::size_t j = 0; j < kette.size(); ++j) kette[j].NaechsterSatz = j + 1 < kette.size() ? nummern[j + 1] : 0;
    return kette;
}

bool gleich(const TDetailDatensatz& a, const TDetailDatensatz& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void schreibeKette(Schreibfolge& folge, RecordDatei& datei, const DetailAnzahlen& anzahlen,
                   std::span<const std::uint16_t> alt, std::span<const std::uint16_t> neu,
                   std::span<const std::uint16_t> frei, qint64 ende, const Aufhaenger* aufhaenger) {
    const std::vector<TDetailDatensatz> satz = kettenSaetze(anzahlen, neu);
    const std::size_t n = satz.size();
    std::size_t m = 0;
    while (m < alt.size() && alt[m] != 0) ++m;
    const std::size_t gemeinsam = std::min(n, m);

    // The records of the old chain whose bytes change where the new chain takes them over.
    std::vector<std::size_t> geaendert;
    TDetailDatensatz jetzt;
    for (std::size_t k = 0; k < gemeinsam; ++k) {
        if (!datei.lese(neu[k], jetzt) || !gleich(jetzt, satz[k])) geaendert.push_back(k);
    }
    // 1. Records new to the chain.
    for (std::size_t k = gemeinsam; k < n; ++k) folge.setze(datei, Satzgroesse, neu[k], &satz[k]);

    const auto haenge = [&folge, aufhaenger](std::uint16_t erster) {
        QByteArray bytes = aufhaenger->satz;
        std::memcpy(bytes.data() + aufhaenger->feld, &erster, sizeof erster);
        folge.setze(aufhaenger->datei, aufhaenger->satzgroesse, aufhaenger->nr, bytes.constData());
    };
    bool kopien = false;
    if (geaendert.empty()) {
        if (aufhaenger != nullptr && n > 0) haenge(neu[0]);
    } else {
        // The hook changes the match in one write when it changes itself (its other fields).
        bool ueberAufhaenger = false;
        if (aufhaenger != nullptr) {
            QByteArray vorher(static_cast<qsizetype>(aufhaenger->satzgroesse), '\0');
            QByteArray nachher = aufhaenger->satz;
            std::memcpy(nachher.data() + aufhaenger->feld, &neu[0], sizeof neu[0]);
            ueberAufhaenger = !aufhaenger->datei.lese(aufhaenger->nr, static_cast<void*>(vorher.data())) ||
                              vorher != nachher;
        }
        const std::size_t erster = geaendert.front();
        const std::size_t letzter = geaendert.back();
        // 2. Copies of the records from `von` to the last changed one, from record `ende` on.
        const std::size_t von = ueberAufhaenger ? 0 : erster + 1;
        if (von <= letzter) {
            kopien = true;
            if (ende + static_cast<qint64>(letzter - von) > 0xFFFF) {
                throw IoFehler(datei.pfad(), QStringLiteral("Die Datei ist voll (höchstens 65535 Sätze)."
                                                            " Es wurde nichts gespeichert."));
            }
            for (std::size_t k = von; k <= letzter; ++k) {
                TDetailDatensatz kopie = satz[k];
                kopie.NaechsterSatz = k < letzter ? static_cast<std::uint16_t>(ende + static_cast<qint64>(k - von) + 1)
                                                  : (letzter + 1 < n ? neu[letzter + 1] : 0);
                folge.setze(datei, Satzgroesse, ende + static_cast<qint64>(k - von), &kopie);
            }
        }
        const auto kopieVon = static_cast<std::uint16_t>(ende);
        if (ueberAufhaenger) {
            // 3. to 5. through the hook.
            haenge(kopieVon);
            for (const std::size_t k : geaendert) folge.setze(datei, Satzgroesse, neu[k], &satz[k]);
            haenge(neu[0]);
        } else {
            // 3. The first changed record leads to the copies of those behind it.
            if (kopien) {
                TDetailDatensatz umweg = satz[erster];
                umweg.NaechsterSatz = kopieVon;
                folge.setze(datei, Satzgroesse, neu[erster], &umweg);
            }
            // 4. and 5.
            for (const std::size_t k : geaendert) {
                if (k != erster) folge.setze(datei, Satzgroesse, neu[k], &satz[k]);
            }
            folge.setze(datei, Satzgroesse, neu[erster], &satz[erster]);
            if (aufhaenger != nullptr) haenge(neu[0]);
        }
    }
    // 6.
    static const TDetailDatensatz freier = freierSatz();
    for (const std::uint16_t nr : frei) folge.setze(datei, Satzgroesse, nr, &freier);
    if (kopien) folge.kuerze(datei, Satzgroesse, ende);
}

void legeSatzNullAn(Schreibfolge& folge, RecordDatei& datei) {
    static const TDetailDatensatz leer = [] {
        TDetailDatensatz satz;
        nullen(satz);
        return satz;
    }();
    if (datei.anzahl() == 0) folge.setze(datei, Satzgroesse, 0, &leer);
}

}  // namespace detailkette

bool SucheSpielIndex(std::uint16_t spielnummer, int& position) {
    return SaisonSpielIndex().suche(spielnummer, position);
}

void SchreibeSpielIndex(int& position) {
    const std::optional<QString> pfad = OffeneSaisonDatei('I');
    if (!pfad) return;
    RecordDatei datei(*pfad, sizeof(TSpielIndex), RecordDatei::Modus::LesenSchreiben);
    position = static_cast<int>(schreibeAnPosition(datei, position, SpielIndex));
}

void LadeSpielDetails(DetailAnzahlen& anzahlen, DetailSatznummern& satznummern) {
    std::optional<RecordDatei> datei;
    if (SpielIndex.ErsterDetailsatz != 0) datei = LeseOffeneSaisonDatei('D', sizeof(TDetailDatensatz));
    LadeSpielDetailsAus(datei ? &*datei : nullptr, anzahlen, satznummern);
}

void LadeSpielDetailsAus(RecordDatei* datei, DetailAnzahlen& anzahlen, DetailSatznummern& satznummern) {
    anzahlen[9] = 0;
    satznummern.fill(0);
    const std::uint16_t erster = SpielIndex.ErsterDetailsatz;
    if (erster == 0 || datei == nullptr || !datei->vorhanden()) return;
    detailkette::lade(*datei, erster, {SpielIndex.Spielnummer, false}, anzahlen, satznummern);
}

bool DetailAnzahlenZulaessig(const DetailAnzahlen& anzahlen) {
    return pruefeAnzahlenText(anzahlen, MaxDetailSaetze).isEmpty();
}

namespace {

// The numbers of a match's chain save in the detail file, checked before anything is written.
struct Kettenplan {
    std::size_t n = 0;                // records of the new chain
    DetailSatznummern liste{};        // the new chain's numbers in entries 0 to n - 1
    std::vector<std::uint16_t> alt;   // the old chain's numbers
    std::vector<std::uint16_t> frei;  // the old records to be freed
    qint64 ende = 0;                  // the first number behind the records written
};

// Plans the save of the first [8] records of the detail groups over the chain `satznummern` in
// the detail file `datei`; throws IoFehler when the counts or numbers do not fit.
Kettenplan planeKette(RecordDatei& datei, const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern) {
    detailkette::pruefeAnzahlen(datei.pfad(), anzahlen, MaxDetailSaetze);
    Kettenplan plan;
    plan.n = anzahlen[8];
    const std::size_t m = std::min<std::size_t>(anzahlen[9], MaxDetailSaetze - 1);
    const qint64 saetze = datei.anzahl();
    plan.liste = satznummern;
    detailkette::pruefeNummern(datei.pfad(), std::span<const std::uint16_t>(plan.liste).first(std::max(plan.n, m + 1)),
                               saetze);
    for (std::size_t k = 0; k < satznummern.size() && satznummern[k] != 0; ++k) plan.alt.push_back(satznummern[k]);
    plan.ende = std::max<qint64>(saetze, 1);
    detailkette::vergebeNummern(datei.pfad(), std::span<std::uint16_t>(plan.liste).first(plan.n), plan.ende);
    for (std::size_t k = plan.n; k <= m && plan.n > 0; ++k) {
        if (plan.liste[k] != 0 && plan.liste[k] < saetze) plan.frei.push_back(plan.liste[k]);
    }
    return plan;
}

void schreibePlan(Schreibfolge& folge, RecordDatei& datei, const DetailAnzahlen& anzahlen, const Kettenplan& plan,
                  const detailkette::Aufhaenger* aufhaenger) {
    detailkette::legeSatzNullAn(folge, datei);
    detailkette::schreibeKette(folge, datei, anzahlen, plan.alt, std::span<const std::uint16_t>(plan.liste).first(plan.n),
                               plan.frei, plan.ende, aufhaenger);
}

}  // namespace

void SpeichereSpielDetails(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern) {
    const std::optional<QString> pfad = OffeneSaisonDatei('D');
    if (!pfad) return;
    detailkette::pruefeAnzahlen(*pfad, anzahlen, MaxDetailSaetze);
    RecordDatei datei(*pfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenSchreiben);
    const Kettenplan plan = planeKette(datei, anzahlen, satznummern);
    if (plan.n == 0) {
        SpielIndex.ErsterDetailsatz = 0;
        return;
    }
    Schreibfolge folge;
    schreibePlan(folge, datei, anzahlen, plan, nullptr);
    folge.schreibe();
    SpielIndex.ErsterDetailsatz = plan.liste[0];
}

void SpeichereSpielMitIndex(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern, int& position) {
    const std::optional<QString> detailPfad = OffeneSaisonDatei('D');
    const std::optional<QString> indexPfad = OffeneSaisonDatei('I');
    if (!detailPfad || !indexPfad) return;
    detailkette::pruefeAnzahlen(*detailPfad, anzahlen, MaxDetailSaetze);
    RecordDatei details(*detailPfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenSchreiben);
    const Kettenplan plan = planeKette(details, anzahlen, satznummern);
    RecordDatei index(*indexPfad, sizeof(TSpielIndex), RecordDatei::Modus::LesenSchreiben);
    const qint64 indexNr = satzNummerZurPosition(index, position, index.anzahl());

    TSpielIndex neu = SpielIndex;
    neu.ErsterDetailsatz = plan.n == 0 ? 0 : plan.liste[0];
    Schreibfolge folge;
    if (plan.n == 0) {
        folge.setze(index, sizeof(TSpielIndex), indexNr, &neu);
    } else {
        const detailkette::Aufhaenger aufhaenger{
            index, sizeof(TSpielIndex), indexNr, QByteArray(reinterpret_cast<const char*>(&neu), sizeof(TSpielIndex)),
            static_cast<qsizetype>(offsetof(TSpielIndex, ErsterDetailsatz))};
        schreibePlan(folge, details, anzahlen, plan, &aufhaenger);
    }
    folge.schreibe();
    SpielIndex = neu;
    position = static_cast<int>(indexNr);
}

void LoescheSpielDetails(int position, DetailSatznummern& satznummern) {
    const std::optional<QString> indexPfad = OffeneSaisonDatei('I');
    if (indexPfad) {
        // The index record must exist (or be the next one) before anything is freed.
        const qint64 indexSaetze =
            istDatei(indexPfad) ? RecordDatei(*indexPfad, sizeof(TSpielIndex), RecordDatei::Modus::Lesen).anzahl() : 0;
        if (position < 1 || position > indexSaetze + 1) {
            throw IoFehler(*indexPfad, QStringLiteral("Ungültige Satzposition %1").arg(position));
        }
    }
    // The index record lets go of the chain first, so that no match is left linked to freed records.
    std::optional<RecordDatei> index;
    std::optional<RecordDatei> details;
    Schreibfolge folge;
    if (indexPfad) {
        index.emplace(*indexPfad, sizeof(TSpielIndex), RecordDatei::Modus::LesenSchreiben);
        SpielIndex.IndexStatus = 'D';
        SpielIndex.Spielnummer = 0;
        SpielIndex.Zuschauer = 0;
        SpielIndex.ErsterDetailsatz = 0;
        folge.setze(*index, sizeof(TSpielIndex), satzNummerZurPosition(*index, position, index->anzahl()), &SpielIndex);
    }
    const std::optional<QString> detailPfad = OffeneSaisonDatei('D');
    const bool mitDetails = istDatei(detailPfad);
    if (mitDetails) {
        details.emplace(*detailPfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenSchreiben);
        static const TDetailDatensatz frei = detailkette::freierSatz();
        for (const std::uint16_t nr : satznummern) {
            if (nr != 0 && nr < details->anzahl()) folge.setze(*details, sizeof(TDetailDatensatz), nr, &frei);
        }
    }
    folge.schreibe();
    if (mitDetails) satznummern.fill(0);
}

SaisonSpiele::SaisonSpiele() {
    const std::optional<QString> pfad = OffeneSaisonDatei('D');
    if (pfad && Dateipuffer::gehalten(*pfad) != nullptr) {
        details_.emplace(*pfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenFallsDa);
    }
}

void SaisonSpiele::ladeDetails(DetailAnzahlen& anzahlen, DetailSatznummern& satznummern) {
    if (details_) {
        LadeSpielDetailsAus(&*details_, anzahlen, satznummern);
    } else {
        LadeSpielDetails(anzahlen, satznummern);
    }
}

#include "core/SpielDetailDatei.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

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

// Follows the chain from record `erster`, each record found by `lies(nummer)` (nullptr: the
// file ends before it), and hands every record a group takes to `nimm(gruppe, platz, satz)`
// with the group's index among gruppen() and the record's place in it; `zaehler` counts the
// records per group. The record numbers followed go to `nummern` from entry 0; the entries
// behind them are left as they are. See lade.
template <typename Leser, typename Nimm>
void folgeKette(Leser lies, const QString& pfad, std::uint16_t erster, std::span<std::uint16_t> nummern,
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
            break;  // the chain runs back into itself
        }
        wort |= bit;
        const TDetailDatensatz* satz = lies(r);
        if (!satz) throw IoFehler(pfad, QStringLiteral("Der Detailsatz %1 liegt hinter dem Dateiende").arg(r));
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
void ladeKette(Leser lies, const QString& pfad, std::uint16_t erster, DetailAnzahlen& anzahlen,
               std::span<std::uint16_t> nummern) {
    const std::array<Gruppe, 7> g = gruppen();
    std::array<std::size_t, 7> zaehler{};
    std::fill(nummern.begin(), nummern.end(), 0);
    folgeKette(lies, pfad, erster, nummern, zaehler,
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

void lade(RecordDatei& datei, std::uint16_t erster, DetailAnzahlen& anzahlen, std::span<std::uint16_t> nummern) {
    TDetailDatensatz gelesen;
    ladeKette([&datei, &gelesen](std::uint16_t r) { return datei.lese(r, gelesen) ? &gelesen : nullptr; },
              datei.pfad(), erster, anzahlen, nummern);
}

void lade(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, DetailAnzahlen& anzahlen,
          std::span<std::uint16_t> nummern) {
    ladeKette([saetze](std::uint16_t r) { return r < saetze.size() ? &saetze[r] : nullptr; }, pfad, erster,
              anzahlen, nummern);
}

void folge(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster,
           std::vector<const TDetailDatensatz*>& kette) {
    kette.clear();
    // Only the numbers followed so far are looked at: no need to clear the list first.
    DetailSatznummern nummern;
    std::array<std::size_t, 7> zaehler{};
    folgeKette([saetze](std::uint16_t r) { return r < saetze.size() ? &saetze[r] : nullptr; }, pfad, erster,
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

void Satzfolge::schreibe() { schreibeZusammen(datei_, sizeof(TDetailDatensatz), auftraege_); }

void verkette(Satzfolge& folge, const DetailAnzahlen& anzahlen, std::span<const std::uint16_t> nummern) {
    std::vector<TDetailDatensatz*> kette;
    for (const Gruppe& g : gruppen()) {
        const std::size_t n = std::min<std::size_t>(anzahlen[g.zaehler], g.elemente.size());
        for (std::size_t k = 0; k < n; ++k) kette.push_back(&g.elemente[k]);
    }
    const std::size_t n = std::min(kette.size(), nummern.size());
    for (std::size_t j = 0; j < n; ++j) kette[j]->NaechsterSatz = j + 1 < n ? nummern[j + 1] : 0;
    for (std::size_t j = 0; j < n; ++j) folge.setze(nummern[j], kette[j]);
}

void gibFrei(Satzfolge& folge, std::span<const std::uint16_t> nummern, std::size_t von, std::size_t bis) {
    static const TDetailDatensatz frei = freierSatz();
    for (std::size_t k = von; k <= bis && k < nummern.size(); ++k) {
        if (nummern[k] != 0 && nummern[k] < folge.saetze()) folge.setze(nummern[k], &frei);
    }
}

void legeSatzNullAn(Satzfolge& folge) {
    static const TDetailDatensatz leer = [] {
        TDetailDatensatz satz;
        nullen(satz);
        return satz;
    }();
    if (folge.saetze() == 0) folge.setze(0, &leer);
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
    detailkette::lade(*datei, erster, anzahlen, satznummern);
}

bool DetailAnzahlenZulaessig(const DetailAnzahlen& anzahlen) {
    return pruefeAnzahlenText(anzahlen, MaxDetailSaetze).isEmpty();
}

void SpeichereSpielDetails(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern) {
    const std::optional<QString> pfad = OffeneSaisonDatei('D');
    if (!pfad) return;
    detailkette::pruefeAnzahlen(*pfad, anzahlen, MaxDetailSaetze);
    const std::size_t n = anzahlen[8];
    const std::size_t m = std::min<std::size_t>(anzahlen[9], MaxDetailSaetze - 1);

    RecordDatei datei(*pfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenSchreiben);
    const qint64 saetze = datei.anzahl();
    DetailSatznummern liste = satznummern;
    detailkette::pruefeNummern(*pfad, std::span<const std::uint16_t>(liste).first(std::max(n, m + 1)), saetze);
    if (n == 0) {
        SpielIndex.ErsterDetailsatz = 0;
        return;
    }
    qint64 naechste = std::max<qint64>(saetze, 1);
    detailkette::vergebeNummern(*pfad, std::span<std::uint16_t>(liste).first(n), naechste);

    detailkette::Satzfolge folge(datei);
    detailkette::legeSatzNullAn(folge);
    detailkette::verkette(folge, anzahlen, std::span<const std::uint16_t>(liste).first(n));
    if (n <= m) detailkette::gibFrei(folge, liste, n, m);
    folge.schreibe();
    SpielIndex.ErsterDetailsatz = liste[0];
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
    const std::optional<QString> detailPfad = OffeneSaisonDatei('D');
    if (istDatei(detailPfad)) {
        RecordDatei datei(*detailPfad, sizeof(TDetailDatensatz), RecordDatei::Modus::LesenSchreiben);
        detailkette::Satzfolge folge(datei);
        detailkette::gibFrei(folge, satznummern, 0, satznummern.size() - 1);
        folge.schreibe();
        satznummern.fill(0);
    }
    if (!indexPfad) return;
    RecordDatei index(*indexPfad, sizeof(TSpielIndex), RecordDatei::Modus::LesenSchreiben);
    SpielIndex.IndexStatus = 'D';
    SpielIndex.Spielnummer = 0;
    SpielIndex.Zuschauer = 0;
    SpielIndex.ErsterDetailsatz = 0;
    schreibeAnPosition(index, position, SpielIndex);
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

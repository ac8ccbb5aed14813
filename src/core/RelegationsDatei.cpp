/*
 * Scans the records from number 1 up for main and free records, and writes changed main records
 * and chains back. Every entry point opens the file afresh, so nothing is kept here between calls:
 * the record numbers a query puts into the caller's lists are what a later save or deletion works
 * from. A save checks counts and numbers first, then gives new entries their numbers, and collects
 * its writes in a Schreibfolge that runs as the last step.
 */
#include "core/RelegationsDatei.h"

#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/OffeneSaisonDatei.h"
#include "core/RecordDatei.h"
#include "core/SpielDetailDatei.h"

namespace {

// Main, detail and free records are all written with this one size, so it must match the
// structures of both kinds.
constexpr qint64 SatzGroesse = 54;

bool istDatei(const std::optional<QString>& pfad) { return pfad && QFileInfo(*pfad).isFile(); }

// Record numbers are words: records beyond 65535 cannot be addressed.
qint64 adressierbar(const RecordDatei& datei) { return std::min<qint64>(datei.anzahl(), 0x10000); }

// Reads any record in the layout of a main record. The scans below test Satzart first and use the
// other fields only after it proved to be 'P'.
TRelegationsHauptsatz leseSatz(RecordDatei& datei, qint64 nr) {
    TRelegationsHauptsatz satz;
    datei.lese(nr, satz);
    return satz;
}

void anzahlHauptsaetze(RecordDatei& datei, DetailAnzahlen& anzahlen) {
    std::size_t n = 0;
    for (qint64 nr = 1; nr < adressierbar(datei); ++nr) {
        if (leseSatz(datei, nr).Satzart == 'P') ++n;
    }
    // The count is one byte: 300 main records are given as 255, where a plain cast would wrap to
    // 44.
    anzahlen[6] = static_cast<std::uint8_t>(std::min<std::size_t>(n, 0xFF));
}

void hauptsaetzeLesen(RecordDatei& datei, DetailAnzahlen& anzahlen, std::span<TRelegationsHauptsatz> hauptsaetze,
                      std::span<std::uint16_t> positionen) {
    std::fill(positionen.begin(), positionen.end(), 0);
    const std::size_t platz = std::min(hauptsaetze.size(), positionen.size());
    std::size_t k = 0;
    // Element 0 stays unused, so a list of 3 takes two records, at 1 and 2. Elements of
    // `hauptsaetze` beyond the count keep their old content; only `positionen` is cleared.
    for (qint64 nr = 1; nr < adressierbar(datei) && k + 1 < platz; ++nr) {
        const TRelegationsHauptsatz satz = leseSatz(datei, nr);
        if (satz.Satzart != 'P') continue;
        ++k;
        hauptsaetze[k] = satz;
        positionen[k] = static_cast<std::uint16_t>(nr);
    }
    anzahlen[6] = static_cast<std::uint8_t>(std::min<std::size_t>(k, 0xFF));
}

void detaildatenLesen(RecordDatei& datei, std::uint16_t spielnummer, DetailAnzahlen& anzahlen,
                      std::span<TRelegationsHauptsatz> hauptsaetze, std::span<std::uint16_t> satznummern,
                      std::span<std::uint16_t> positionen) {
    ClearZehnBytes(anzahlen);
    for (qint64 nr = 1; nr < adressierbar(datei); ++nr) {
        const TRelegationsHauptsatz satz = leseSatz(datei, nr);
        // The first match in file order wins, because the loop returns after it; later main
        // records with the same match number are not looked at.
        if (satz.Satzart != 'P' || satz.Spielnummer != spielnummer) continue;
        if (hauptsaetze.size() > 1) hauptsaetze[1] = satz;
        if (positionen.size() > 1) positionen[1] = static_cast<std::uint16_t>(nr);
        anzahlen[6] = 1;
        // 0 means the match has no chain, as record 0 is never used. Count [6] is already 1 then,
        // and `satznummern` stays untouched.
        if (satz.ErsterDetailsatz != 0) {
            detailkette::lade(datei, satz.ErsterDetailsatz, {spielnummer, true}, anzahlen, satznummern);
        }
        return;
    }
    if (hauptsaetze.size() > 1) hauptsaetze[1] = hauptsaetze[0];
}

// Free records go to the empty entries of `satznummern` whose index is their ordinal among
// the free records of the file. A free record the list names already (a chain that ends in it)
// is not listed twice.
void freieSaetzeVormerken(RecordDatei& datei, std::span<std::uint16_t> satznummern) {
    // `j` advances for each free record, placed or not. With the list 12, 0, 0 and free records 5,
    // 7, 9, record 5 meets the taken entry 0 and is passed over, 7 goes to entry 1 and 9 to entry
    // 2.
    std::size_t j = 0;
    for (qint64 nr = 1; nr < adressierbar(datei) && j < satznummern.size(); ++nr) {
        if (leseSatz(datei, nr).Satzart != 'D') continue;
        const bool genannt = std::find(satznummern.begin(), satznummern.end(), nr) != satznummern.end();
        if (satznummern[j] == 0 && !genannt) satznummern[j] = static_cast<std::uint16_t>(nr);
        ++j;
    }
}

}  // namespace

void RelegationsAbfrage(std::string_view kommando, std::uint16_t spielnummer, DetailAnzahlen& anzahlen,
                        std::span<TRelegationsHauptsatz> hauptsaetze, std::span<std::uint16_t> satznummern,
                        std::span<std::uint16_t> positionen) {
    std::optional<RecordDatei> offen = LeseOffeneSaisonDatei('R', SatzGroesse);
    // Without the file no command runs, so even counts and lists that a command would clear keep
    // what they held. An unknown command changes nothing either.
    if (!offen || !offen->vorhanden()) return;
    RecordDatei& datei = *offen;
    if (kommando == "AnzahlHauptRecord") {
        anzahlHauptsaetze(datei, anzahlen);
    } else if (kommando == "HauptRecord") {
        hauptsaetzeLesen(datei, anzahlen, hauptsaetze, positionen);
    } else if (kommando == "Detaildaten") {
        detaildatenLesen(datei, spielnummer, anzahlen, hauptsaetze, satznummern, positionen);
    } else if (kommando == "DeleteRecords") {
        freieSaetzeVormerken(datei, satznummern);
    }
}

std::vector<TRelegationsHauptsatz> RelegationsHauptsaetzeLesen() {
    std::vector<TRelegationsHauptsatz> saetze;
    std::optional<RecordDatei> gelesen = LeseOffeneSaisonDatei('R', SatzGroesse);
    if (!gelesen) return saetze;
    RecordDatei& datei = *gelesen;
    // The limit of 255 applies to the main records found, not to the records scanned.
    for (qint64 nr = 1; nr < adressierbar(datei) && saetze.size() < 0xFF; ++nr) {
        const TRelegationsHauptsatz satz = leseSatz(datei, nr);
        if (satz.Satzart == 'P') saetze.push_back(satz);
    }
    return saetze;
}

void SpeichereRelegationsDaten(const DetailAnzahlen& anzahlen, std::span<const TRelegationsHauptsatz> hauptsaetze,
                               std::span<const std::uint16_t> satznummern, std::span<const std::uint16_t> positionen) {
    const std::optional<QString> pfad = OffeneSaisonDatei('R');
    if (!pfad) return;
    const std::size_t n = anzahlen[8];
    const std::size_t k = anzahlen[6];
    const std::size_t listenlaenge = std::min(satznummern.size(), MaxDetailSaetze);
    const std::size_t hauptplatz = std::min(hauptsaetze.size(), positionen.size());
    // Element 0 counts towards the list length but holds no record, so 3 main records need lists
    // of at least 4 elements. With k = 0 the lists may be empty.
    if (k > 0 && k >= hauptplatz) {
        throw IoFehler(*pfad, QStringLiteral("%1 Hauptsätze sollen geschrieben werden, die Liste hält nur %2."
                                             " Es wurde nichts gespeichert.")
                                  .arg(k)
                                  .arg(hauptplatz == 0 ? 0 : hauptplatz - 1));
    }
    detailkette::pruefeAnzahlen(*pfad, anzahlen, listenlaenge);
    // A chain is reached only through main record 1, so details without one could never be found
    // again.
    if (n > 0 && k == 0) {
        throw IoFehler(*pfad, QStringLiteral("Spieldetails ohne Hauptsatz. Es wurde nichts gespeichert."));
    }
    // `m` is the last index of the old entries, held inside the list: with 20 entries a count of
    // 25 becomes 19.
    const std::size_t m = listenlaenge == 0 ? 0 : std::min<std::size_t>(anzahlen[9], listenlaenge - 1);

    std::vector<TRelegationsHauptsatz> haupt(hauptsaetze.begin(), hauptsaetze.end());
    const std::span<const std::uint16_t> kette = satznummern.first(listenlaenge);
    std::vector<std::uint16_t> nummern(kette.begin(), kette.end());
    std::vector<std::uint16_t> plaetze(positionen.begin(), positionen.end());
    // The old chain: the numbers as loaded, before free records fill the empty entries.
    std::vector<std::uint16_t> alt;
    // Stops at the first 0, so 7, 9, 0, 4 gives the old chain 7, 9. This has to run before
    // freieSaetzeVormerken, which would make free records look like part of that chain.
    for (std::size_t i = 0; i < nummern.size() && nummern[i] != 0; ++i) alt.push_back(nummern[i]);

    RecordDatei datei(*pfad, SatzGroesse, RecordDatei::Modus::LesenSchreiben);
    if (n > 0) freieSaetzeVormerken(datei, nummern);
    const qint64 saetze = datei.anzahl();

    // Every record number in use, main records and chain together, must lie in the file and
    // appear once.
    std::vector<std::uint16_t> belegt;
    if (k > 0) belegt.assign(plaetze.begin() + 1, plaetze.begin() + static_cast<std::ptrdiff_t>(k + 1));
    // Covers both the entries to be written and the old ones to be freed: n = 3 and m = 5 checks
    // entries 0 to 5. Without details no chain entry is checked.
    const std::size_t kettenEintraege = n > 0 ? std::min(std::max(n, m + 1), nummern.size()) : 0;
    belegt.insert(belegt.end(), nummern.begin(), nummern.begin() + static_cast<std::ptrdiff_t>(kettenEintraege));
    detailkette::pruefeNummern(*pfad, belegt, saetze);

    if (k == 0 && n == 0) return;
    // New records start at the end of the file, but at 1 in an empty one, which keeps record 0 out
    // of use. Main records and chain share this counter, so they cannot be given the same new
    // number.
    qint64 naechste = std::max<qint64>(saetze, 1);
    detailkette::vergebeNummern(*pfad, std::span<std::uint16_t>(plaetze).subspan(1, k), naechste);
    detailkette::vergebeNummern(*pfad, std::span<std::uint16_t>(nummern).first(n), naechste);
    // The chain just written is the one the match's main record points to.
    if (n > 0) haupt[1].ErsterDetailsatz = nummern[0];

    Schreibfolge folge;
    detailkette::legeSatzNullAn(folge, datei);
    // The main record of the match with details hooks its chain in, after the chain is written.
    const std::size_t erster = n > 0 ? 2 : 1;
    for (std::size_t i = erster; i <= k; ++i) folge.setze(datei, SatzGroesse, plaetze[i], &haupt[i]);
    if (n > 0) {
        std::vector<std::uint16_t> frei;
        // Old entries the shorter chain no longer needs: n = 3 and m = 5 frees entries 3 to 5.
        // Empty entries and numbers past the old end of the file are skipped, and if m is below n
        // nothing is freed.
        for (std::size_t i = n; i <= m && i < nummern.size(); ++i) {
            if (nummern[i] != 0 && nummern[i] < saetze) frei.push_back(nummern[i]);
        }
        // Holds a byte copy of main record 1, so its ErsterDetailsatz must already be the new one
        // here. The offset tells where in those bytes the link sits.
        const detailkette::Aufhaenger aufhaenger{
            datei, SatzGroesse, plaetze[1],
            QByteArray(reinterpret_cast<const char*>(&haupt[1]), sizeof(TRelegationsHauptsatz)),
            static_cast<qsizetype>(offsetof(TRelegationsHauptsatz, ErsterDetailsatz))};
        detailkette::schreibeKette(folge, datei, anzahlen, alt, std::span<const std::uint16_t>(nummern).first(n), frei,
                                   naechste, &aufhaenger);
    }
    folge.schreibe();
}

void LoescheRelegationsDatensaetze(std::span<std::uint16_t> satznummern) {
    const std::optional<QString> pfad = OffeneSaisonDatei('R');
    if (!istDatei(pfad)) return;
    RecordDatei datei(*pfad, SatzGroesse, RecordDatei::Modus::LesenSchreiben);
    if (satznummern.empty()) return;
    static const TDetailDatensatz frei = detailkette::freierSatz();
    Schreibfolge folge;
    for (const std::uint16_t nr : satznummern) {
        // Numbers that are 0 or beyond the file are not written, yet their entries are cleared
        // below like the others.
        if (nr != 0 && nr < datei.anzahl()) folge.setze(datei, SatzGroesse, nr, &frei);
    }
    folge.schreibe();
    // Cleared only after the write, so an exception from it leaves the caller's numbers in place.
    std::fill(satznummern.begin(), satznummern.end(), 0);
}

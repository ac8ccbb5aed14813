/*
 * Reads and writes one file of 1200-byte records whose first byte tells the kind: T coach, S
 * stations, E successes, D free. A coach record links by record number to its stations record, and
 * that one to its successes record; link 0 means none. Writes turn a command word into a list of
 * records, check the places and hand all of it over together. Queries turn a command word into an
 * enum, scan the file or follow the links, and pass what they read through a Schadenspruefung,
 * whose melde is called when the reading is done.
 */
#include "core/TrainerDatei.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/PersonenDatei.h"
#include "core/PersonenDateiPruefung.h"
#include "core/ZusammenSchreiben.h"

namespace {

constexpr std::string_view kPraefix = "Trainer";
constexpr qint64 kSatzgroesse = 1200;

using Rohsatz = std::array<char, kSatzgroesse>;

// The size of T is checked at compile time, the kind of the record is not: callers look at the
// first byte before they choose T.
template <typename T>
T als(const Rohsatz& roh) {
    static_assert(sizeof(T) == kSatzgroesse);
    T satz;
    ausBytes(satz, roh.data());
    return satz;
}

// Puts `satz` into element `i`, enlarging the list when it is too short.
template <typename T>
void setzeElement(std::vector<T>& liste, std::size_t i, const T& satz) {
    // Storing element 1 in an empty list creates element 0 as well. An element 0 that is already
    // there, such as the search record of sucheTrainerNr, stays as it is.
    if (liste.size() <= i) liste.resize(i + 1);
    liste[i] = satz;
}

// Counts one more hit; false at the count's limit.
bool zaehle(std::uint16_t& anzahl) {
    // Tested before the increment, so the count stops at maxAnzahl and false means that this hit
    // was not counted.
    if (anzahl == personendatei::maxAnzahl) return false;
    ++anzahl;
    return true;
}

// Capped while still 64 bits wide; a bare cast to 16 bits would turn 70000 into 4464.
std::uint16_t begrenzt(qint64 n) { return static_cast<std::uint16_t>(std::min<qint64>(n, personendatei::maxAnzahl)); }

// The comparison is exact, including case. An unknown word throws std::invalid_argument, and the
// callers look the word up before they open the file, so a misspelt command does not touch it.
template <typename Wort>
Wort wortVon(std::string_view befehl, std::initializer_list<std::pair<std::string_view, Wort>> woerter,
             const char* wer) {
    for (const auto& [text, wort] : woerter) {
        if (text == befehl) return wort;
    }
    throw std::invalid_argument(std::string("unknown coach ") + wer + ": " + std::string(befehl));
}

// ---- SchreibeTrainer ----

enum class Schreiben { Neu, Update, UpdateTrainerStation, DeleteRecord };

// The record number a record carries, its place; a free record carries none.
std::optional<qint64> satzNummerVon(const char* satz) {
    if (satz[0] == 'D') return std::nullopt;
    std::uint16_t nummer = 0;
    // The offset is taken from TTrainer for whatever kind of record this is, so stations and
    // successes records must keep their Satznummer at the same offset. The bytes are copied
    // because a raw buffer promises no alignment for a 16-bit read.
    std::memcpy(&nummer, satz + offsetof(TTrainer, Satznummer), sizeof(nummer));
    return nummer;
}

// One record of a save: its place (its Satznummer) and its bytes.
struct Auftrag {
    std::uint16_t satznummer;
    // Points to the caller's record, which must stay alive and unchanged until schreibeGeprueft
    // has returned.
    const void* satz;
};

// The place comes from the record's own Satznummer, so a caller has to set that before it saves.
// The argument must not be a temporary, because its address is kept.
template <typename T>
Auftrag auftrag(const T& satz) {
    static_assert(sizeof(T) == kSatzgroesse);
    return {satz.Satznummer, &satz};
}

// Writes the records of one save once every place has been checked, so a refused place leaves
// the file as it was, and then frees the records at `frei` (each within the file or right after
// its end); all of it as one write: after a failure every record is as before. New records go
// only to free places or the end of the file.
void schreibeGeprueft(RecordDatei& datei, const std::vector<Auftrag>& auftraege, personendatei::SatzStellen::Ziel ziel,
                      std::span<const std::uint16_t> frei = {}) {
    std::vector<Satzauftrag> zusammen;
    // With no records to write, as in GibTrainerSaetzeFrei, no SatzStellen is built and ziel has
    // no effect.
    if (!auftraege.empty()) {
        personendatei::SatzStellen stellen(datei, kSatzgroesse, satzNummerVon);
        for (const Auftrag& a : auftraege) stellen.pruefe(a.satznummer, a.satznummer, ziel);
        for (const Auftrag& a : auftraege) zusammen.push_back({a.satznummer, a.satz});
    }
    // Static because the write list keeps its address until schreibeZusammen runs; one image
    // serves all the places to be freed.
    static const TTrainerFreierSatz freierSatz = FreierTrainerSatz();
    for (const std::uint16_t nr : frei) {
        // Still ahead of the write: the loop only collects, and the file is changed by
        // schreibeZusammen alone.
        personendatei::pruefeStelle(datei, nr);
        zusammen.push_back({nr, &freierSatz});
    }
    schreibeZusammen(datei, kSatzgroesse, zusammen);
}

// The stations record and, when it names the successes record given, that one too.
void stationenUndErfolge(std::vector<Auftrag>& auftraege, const TTrainerStationen& s, const TTrainerErfolge& e) {
    auftraege.push_back(auftrag(s));
    // The successes record is taken only if the link names exactly this one. With a link to 12 and
    // a record numbered 15, only the stations are written, so a record that does not belong to the
    // chain stays out of the file.
    if (s.ErfolgeSatz != 0 && s.ErfolgeSatz == e.Satznummer) auftraege.push_back(auftrag(e));
}

using personendatei::Schadenspruefung;

// ---- TrainerAbfrage ----

enum class Abfrage {
    Anzahl,
    SearchNameAnzahl,
    SearchAnzahlTrainer,
    SearchAnzahlErfolge,
    AlleTrainer,
    AlleTrainerErfolge,
    SearchName,
    SearchNameByLen,
    SearchNoEinsatz,
    TrainerNationalitaet,
    SearchTrainerNr,
    SearchDeleteRecord,
};

Abfrage abfrageVon(std::string_view befehl) {
    // Anzahl and NextRecordNr share one query because places count from 0: a file of 40 records
    // holds places 0 to 39, so its count is also the place of the next record at the end.
    return wortVon<Abfrage>(befehl,
                            {
                                {"Anzahl", Abfrage::Anzahl},
                                {"NextRecordNr", Abfrage::Anzahl},
                                {"SearchNameAnzahl", Abfrage::SearchNameAnzahl},
                                {"SearchAnzahlTrainer", Abfrage::SearchAnzahlTrainer},
                                {"SearchAnzahlErfolge", Abfrage::SearchAnzahlErfolge},
                                {"AlleTrainer", Abfrage::AlleTrainer},
                                {"AlleTrainerErfolge", Abfrage::AlleTrainerErfolge},
                                {"SearchName", Abfrage::SearchName},
                                {"SearchNameByLen", Abfrage::SearchNameByLen},
                                {"SearchNoEinsatz", Abfrage::SearchNoEinsatz},
                                {"TrainerNationalitaet", Abfrage::TrainerNationalitaet},
                                {"SearchTrainerNr", Abfrage::SearchTrainerNr},
                                {"SearchDeleteRecord", Abfrage::SearchDeleteRecord},
                            },
                            "query");
}

// Whether a scanning query takes the coach record `t` into the coach list (or counts it).
bool trifftTrainer(Abfrage abfrage, const TTrainer& t, std::string_view text, std::string_view textGross) {
    // Names are folded with gross on both sides, while the nationality is compared as stored. An
    // empty search text is a prefix of every name, so SearchNameByLen then takes all coaches, and
    // SearchNoEinsatz all those with Spiele 0.
    switch (abfrage) {
        case Abfrage::SearchNameAnzahl:
        case Abfrage::SearchName:
            return personendatei::gross(t.Nachname.sv()) == textGross;
        case Abfrage::SearchNameByLen:
            return personendatei::gross(t.Nachname.sv()).starts_with(textGross);
        case Abfrage::SearchNoEinsatz:
            return personendatei::gross(t.Nachname.sv()).starts_with(textGross) && t.Spiele == 0;
        case Abfrage::TrainerNationalitaet:
            return t.Nationalitaet.sv() == text;
        case Abfrage::SearchAnzahlTrainer:
        case Abfrage::AlleTrainer:
            return true;
        // Queries for successes or free records, such as AlleTrainerErfolge and
        // SearchDeleteRecord, take no coach.
        default:
            return false;
    }
}

// A record read at `nr` that carries another number than its place is not the one a link
// names.
bool traegtNummer(const Rohsatz& roh, qint64 nr) { return satzNummerVon(roh.data()) == nr; }

// Notes as damage a link to `nr` whose record, `roh`, is not the one of kind `art` of coach
// `trainerNummer`.
void pruefeVerweis(const Rohsatz& roh, qint64 nr, char art, std::uint16_t trainerNummer, Schadenspruefung& pruefung) {
    // This only notes the damage and does not stop anything; the callers test kind and number
    // themselves before they use the record.
    if (!personendatei::TrainerVerweisTrifft(roh.data(), nr, art, trainerNummer)) pruefung.schaden();
}

// The coach's chain from his stations record: a stations record goes to stationen[1] and leads
// on to its successes record, which goes to erfolge[1] and ends the walk; any other kind ends
// it too. Every record is visited at most once, so a damaged chain that loops ends. A link that
// does not lead to the coach's record of the kind expected is damage.
void leseTrainerKette(RecordDatei& datei, qint64 trainerSatz, const TTrainer& t,
                      std::vector<TTrainerStationen>& stationen, std::vector<TTrainerErfolge>& erfolge,
                      Schadenspruefung& pruefung) {
    const qint64 saetze = datei.anzahl();
    std::vector<bool> besucht(static_cast<std::size_t>(saetze), false);
    // The coach's own place counts as visited from the start, so a link back to it is treated as a
    // loop.
    besucht[static_cast<std::size_t>(trainerSatz)] = true;
    qint64 nr = t.StationenSatz;
    char erwartet = 'S';
    while (nr != 0) {
        // The range test has to come first, since it keeps the index into besucht within the
        // vector. In a file of 100 records a link to 100 is already outside.
        if (nr >= saetze || besucht[static_cast<std::size_t>(nr)]) {
            pruefung.schaden();
            return;
        }
        besucht[static_cast<std::size_t>(nr)] = true;
        Rohsatz roh;
        datei.lese(nr, roh);
        pruefeVerweis(roh, nr, erwartet, t.TrainerNummer, pruefung);
        // Its own fields are checked too: a text longer than its field is damage here as well.
        pruefung.satz(nr, roh.data());
        // A record that carries another number is not taken over, and its own link is not
        // followed. The checks above come first so that its damage is still noted.
        if (!traegtNummer(roh, nr)) return;
        if (roh[0] == 'S') {
            const auto s = als<TTrainerStationen>(roh);
            setzeElement(stationen, 1, s);
            nr = s.ErfolgeSatz;
            // The kind expected changes together with the link, so that the next pass checks for a
            // successes record.
            erwartet = 'E';
        } else {
            if (roh[0] == 'E') setzeElement(erfolge, 1, als<TTrainerErfolge>(roh));
            return;
        }
    }
}

void sucheTrainerNr(RecordDatei& datei, std::uint16_t& anzahl, std::vector<TTrainer>& trainer,
                    std::vector<TTrainerStationen>& stationen, std::vector<TTrainerErfolge>& erfolge,
                    Schadenspruefung& pruefung) {
    // Element 0 of the list is the input: it carries the number to look for, and 0 stands in when
    // the list is empty. The result goes to element 1, so the input survives the search.
    const std::uint16_t nummer = trainer.empty() ? 0 : trainer[0].TrainerNummer;
    const qint64 saetze = datei.anzahl();
    for (qint64 nr = 0; nr < saetze; ++nr) {
        Rohsatz roh;
        datei.lese(nr, roh);
        pruefung.satz(nr, roh.data());
        if (roh[0] != 'T') continue;
        const auto t = als<TTrainer>(roh);
        if (t.TrainerNummer != nummer) continue;
        setzeElement(trainer, 1, t);
        // The first coach with the number ends the search, and later records are not read unless
        // the chain leads to them. Without a hit the count stays at the 0 set by TrainerAbfrage.
        anzahl = 1;
        leseTrainerKette(datei, nr, t, stationen, erfolge, pruefung);
        return;
    }
}

// The stations record a coach record names, when there is one of kind "S".
std::optional<TTrainerStationen> stationenVon(RecordDatei& datei, const TTrainer& t, Schadenspruefung& pruefung) {
    if (t.StationenSatz == 0) return std::nullopt;
    // Noted as damage and answered with nothing, because a read at this place would lie outside
    // the file.
    if (t.StationenSatz >= datei.anzahl()) {
        pruefung.schaden();
        return std::nullopt;
    }
    Rohsatz roh;
    datei.lese(t.StationenSatz, roh);
    pruefeVerweis(roh, t.StationenSatz, 'S', t.TrainerNummer, pruefung);
    // Both kind and number must fit: a link to 7 that leads to a stations record numbered 9 gives
    // no stations.
    if (roh[0] != 'S' || !traegtNummer(roh, t.StationenSatz)) return std::nullopt;
    return als<TTrainerStationen>(roh);
}

// ---- TrainerKurzAbfrage ----

enum class Kurz {
    AnzahlTrainer,
    AlleTrainer,
    AlleTrainerMannschaft,
    AlleTrainerStationen,
    SearchNameByLen,
    SearchTrainerNr,
};

Kurz kurzVon(std::string_view befehl) {
    return wortVon<Kurz>(befehl,
                         {
                             {"AnzahlTrainer", Kurz::AnzahlTrainer},
                             {"AlleTrainer", Kurz::AlleTrainer},
                             {"AlleTrainerMannschaft", Kurz::AlleTrainerMannschaft},
                             {"AlleTrainerStationen", Kurz::AlleTrainerStationen},
                             {"SearchNameByLen", Kurz::SearchNameByLen},
                             {"SearchTrainerNr", Kurz::SearchTrainerNr},
                         },
                         "compact query");
}

// Leaves TrainerNummer alone. TrainerKurz sets it separately, and SearchTrainerNr fills entries
// that were found by that very number.
void uebernimmTexte(TTrainerKurz& k, const TTrainer& t) {
    k.Nachname = t.Nachname;
    k.Vorname = t.Vorname;
    k.Spitzname = t.Spitzname;
    k.Geburtsdatum = t.Geburtsdatum;
    k.Bild = t.Bild;
    k.Nationalitaet = t.Nationalitaet;
}


// A station does not bring the coach's number along, so it is passed in from the enclosing record;
// in a list with stations of many coaches it is what ties an entry to its coach.
TTrainerStationKurz stationKurz(std::uint16_t trainerNummer, const TTrainerStation& st) {
    TTrainerStationKurz k;
    k.TrainerNummer = trainerNummer;
    k.Beginn = st.Beginn;
    k.Ende = st.Ende;
    k.VereinsNummer = st.VereinsNummer;
    k.Trainerfunktion = st.Trainerfunktion;
    k.Trainerabgang = st.Trainerabgang;
    return k;
}

// A missing filter entry reads as 0. That selects nothing, because sammleStationen stops at a
// station with club 0 before it compares.
std::uint16_t filterVerein(std::span<const std::uint16_t> filter, std::size_t i) {
    return i < filter.size() ? filter[i] : 0;
}

// The stations of one stations record in order up to the first one without a club; false when
// the list is full.
bool sammleStationen(Kurz abfrage, const TTrainerStationen& s, std::span<const std::uint16_t> filter,
                     std::uint16_t& anzahl, std::vector<TTrainerStationKurz>& stationen) {
    for (const TTrainerStation& st : s.Stationen) {
        if (st.VereinsNummer == 0) return true;
        // AlleTrainerStationen takes each station reached; otherwise the club must equal filter
        // entry 1 or 2. Entry 0 of the filter is not read, so a filter holding one club needs two
        // elements.
        const bool nimm = abfrage == Kurz::AlleTrainerStationen || st.VereinsNummer == filterVerein(filter, 1) ||
                          st.VereinsNummer == filterVerein(filter, 2);
        if (nimm && !personendatei::legeAb(stationen, anzahl, stationKurz(s.TrainerNummer, st))) return false;
    }
    return true;
}

}  // namespace

TTrainerKurz TrainerKurz(const TTrainer& t) {
    TTrainerKurz k;
    k.TrainerNummer = t.TrainerNummer;
    uebernimmTexte(k, t);
    return k;
}

// The command word decides which of the records are written. Their places come from the records
// themselves; the parameter satznummer matters for DeleteRecord only. If no file can be had from
// oeffneZumSchreiben, the call ends without writing.
void SchreibeTrainer(std::string_view befehl, std::uint16_t satznummer, const TTrainer& trainer,
                     const TTrainerStationen& stationen, const TTrainerErfolge& erfolge) {
    const Schreiben art = wortVon<Schreiben>(befehl,
                                             {
                                                 {"Neu", Schreiben::Neu},
                                                 {"Update", Schreiben::Update},
                                                 {"UpdateTrainerStation", Schreiben::UpdateTrainerStation},
                                                 {"DeleteRecord", Schreiben::DeleteRecord},
                                             },
                                             "write");
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumSchreiben(kPraefix, kSatzgroesse);
    if (!datei) return;
    std::vector<Auftrag> auftraege;
    switch (art) {
        case Schreiben::Neu:
            auftraege.push_back(auftrag(trainer));
            stationenUndErfolge(auftraege, stationen, erfolge);
            break;
        case Schreiben::Update:
            // A coach number of 0 makes the update do nothing, and the same holds for the stations
            // below.
            if (trainer.TrainerNummer == 0) return;
            auftraege.push_back(auftrag(trainer));
            // Stations and successes are written only along the chain: with StationenSatz 0 the
            // coach record goes out alone, whatever the other two arguments hold.
            if (trainer.StationenSatz != 0) stationenUndErfolge(auftraege, stationen, erfolge);
            break;
        case Schreiben::UpdateTrainerStation:
            if (stationen.TrainerNummer == 0) return;
            // The stations record goes alone here; a successes record passed in is ignored.
            auftraege.push_back(auftrag(stationen));
            break;
        case Schreiben::DeleteRecord: {
            const TTrainerFreierSatz frei = FreierTrainerSatz();
            personendatei::schreibeAnStelle(*datei, satznummer, &frei);
            // Returns directly because there is no list to check: the one free record has been
            // written at satznummer.
            return;
        }
    }
    using Ziel = personendatei::SatzStellen::Ziel;
    // Neu must land on free places, so that it cannot overwrite another record. The updates
    // replace records that are already in the file and pass GleicheNummer instead.
    schreibeGeprueft(*datei, auftraege, art == Schreiben::Neu ? Ziel::Frei : Ziel::GleicheNummer);
}

// Does the work of Update and frees one record in the same write, so a failure cannot leave the
// coach saved and the old record still in place, or the reverse. With coach number 0 neither part
// happens.
void SchreibeTrainerUndGibFrei(const TTrainer& trainer, const TTrainerStationen& stationen,
                               const TTrainerErfolge& erfolge, std::uint16_t freizugeben) {
    if (trainer.TrainerNummer == 0) return;
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumSchreiben(kPraefix, kSatzgroesse);
    if (!datei) return;
    std::vector<Auftrag> auftraege{auftrag(trainer)};
    if (trainer.StationenSatz != 0) stationenUndErfolge(auftraege, stationen, erfolge);
    schreibeGeprueft(*datei, auftraege, personendatei::SatzStellen::Ziel::GleicheNummer,
                     std::span<const std::uint16_t>(&freizugeben, 1));
}

void GibTrainerSaetzeFrei(std::span<const std::uint16_t> satznummern) {
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumSchreiben(kPraefix, kSatzgroesse);
    if (!datei) return;
    // The empty list means that only the freeing part of schreibeGeprueft runs.
    schreibeGeprueft(*datei, {}, personendatei::SatzStellen::Ziel::Frei, satznummern);
}

namespace {

// TrainerAbfrage on the opened file; every record read passes through `pruefung`.
void durchsucheTrainer(RecordDatei& datei, const QString& suchtext, Abfrage abfrage, std::uint16_t& anzahl,
                       std::vector<TTrainer>& trainer, std::vector<TTrainerStationen>& stationen,
                       std::vector<TTrainerErfolge>& erfolge, Schadenspruefung& pruefung) {
    const qint64 saetze = datei.anzahl();
    switch (abfrage) {
        case Abfrage::Anzahl:
            // Counts all records of the file, free ones included, without reading them.
            anzahl = begrenzt(saetze);
            return;
        case Abfrage::SearchTrainerNr:
            sucheTrainerNr(datei, anzahl, trainer, stationen, erfolge, pruefung);
            return;
        default:
            break;
    }

    const std::string text = cp1252::vonQString(suchtext);
    const std::string textGross = personendatei::gross(text);
    const bool nurZaehlen = abfrage == Abfrage::SearchNameAnzahl || abfrage == Abfrage::SearchAnzahlTrainer ||
                            abfrage == Abfrage::SearchAnzahlErfolge;
    // The stations need a count of their own, since anzahl belongs to the coaches that are
    // reported to the caller.
    std::uint16_t anzahlStationen = 0;
    if (abfrage == Abfrage::AlleTrainer) {
        // Reserved for the whole file at once, so the lists need not move their records again and
        // again while they grow.
        trainer.reserve(static_cast<std::size_t>(saetze) + 1);
        stationen.reserve(static_cast<std::size_t>(saetze) + 1);
    }
    // The scan reads the file in large pieces.
    constexpr qint64 Stueck = 512;
    std::vector<Rohsatz> stueck;
    for (qint64 nr = 0; nr < saetze; ++nr) {
        // Refills the buffer at places 0, 512, 1024 and so on. With 1100 records the third piece
        // holds the remaining 76. The reference roh points into this buffer and is good only until
        // the next refill.
        if (nr % Stueck == 0) {
            stueck.resize(static_cast<std::size_t>(std::min(Stueck, saetze - nr)));
            datei.leseSaetze(nr, std::span<Rohsatz>(stueck));
        }
        const Rohsatz& roh = stueck[static_cast<std::size_t>(nr % Stueck)];
        // Runs ahead of the selection, so records the query does not want are checked too, up to
        // the point where the scan ends.
        pruefung.satz(nr, roh.data());
        switch (roh[0]) {
            case 'T': {
                const auto t = als<TTrainer>(roh);
                // Leaves the switch only; the scan goes on with the next record.
                if (!trifftTrainer(abfrage, t, text, textGross)) break;
                if (nurZaehlen) {
                    if (!zaehle(anzahl)) return;
                    break;
                }
                // A full list ends the whole scan, since further coaches could not be stored.
                if (!personendatei::legeAb(trainer, anzahl, t)) return;
                if (abfrage == Abfrage::TrainerNationalitaet) {
                    // The stations are fetched through the link, out of file order. A coach
                    // without a usable stations record adds none, so the two lists can differ in
                    // length and must be matched by TrainerNummer, not by index.
                    if (const auto s = stationenVon(datei, t, pruefung)) {
                        personendatei::legeAb(stationen, anzahlStationen, *s);
                    }
                }
                break;
            }
            case 'S':
                if (abfrage == Abfrage::AlleTrainer) {
                    // The result is not looked at: a full stations list does not stop the scan,
                    // and coaches are still collected.
                    personendatei::legeAb(stationen, anzahlStationen, als<TTrainerStationen>(roh));
                }
                break;
            case 'E':
                if (abfrage == Abfrage::SearchAnzahlErfolge && !zaehle(anzahl)) return;
                if (abfrage == Abfrage::AlleTrainerErfolge &&
                    !personendatei::legeAb(erfolge, anzahl, als<TTrainerErfolge>(roh))) {
                    return;
                }
                break;
            case 'D':
                // Here anzahl returns a place, not a count: that of the first free record. Place 0
                // is skipped, because a link of 0 means no record. If the place is above
                // maxAnzahl, the answer stays 0.
                if (abfrage == Abfrage::SearchDeleteRecord && nr != 0) {
                    if (nr <= personendatei::maxAnzahl) anzahl = static_cast<std::uint16_t>(nr);
                    return;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace

void TrainerAbfrage(const QString& suchtext, std::string_view befehl, std::uint16_t& anzahl,
                    std::vector<TTrainer>& trainer, std::vector<TTrainerStationen>& stationen,
                    std::vector<TTrainerErfolge>& erfolge) {
    // Looked up before anzahl is reset, so an unknown command leaves the caller's values
    // untouched. The lists are not emptied here, as element 0 of trainer may carry the number to
    // search for.
    const Abfrage abfrage = abfrageVon(befehl);
    anzahl = 0;
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumLesen(kPraefix, kSatzgroesse);
    if (!datei) return;
    Schadenspruefung pruefung(personendatei::Dateiart::Trainer, *datei);
    durchsucheTrainer(*datei, suchtext, abfrage, anzahl, trainer, stationen, erfolge, pruefung);
    // The search sits in a function of its own so that each of its early returns still leads to
    // this call.
    pruefung.melde();
}

// Loads the whole file in one read as TTrainer records, though stations, successes and free
// records lie among them; users of the result must look at the kind before they read a record's
// fields.
TTrainerDateiSaetze LeseTrainerDatei() {
    TTrainerDateiSaetze inhalt;
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumLesen(kPraefix, kSatzgroesse);
    if (!datei) return inhalt;
    const qint64 saetze = datei->anzahl();
    if (saetze <= 0) {
        // A file without records is reported too, although there is nothing to check record by
        // record.
        Schadenspruefung(personendatei::Dateiart::Trainer, *datei).melde();
        return inhalt;
    }
    // The memory is left uninitialised because the read fills it. Only the first anzahl_ elements
    // hold data, and that is the number leseSaetze returns, not the number asked for; the check
    // below keeps to it.
    inhalt.saetze_ = std::make_unique_for_overwrite<TTrainer[]>(static_cast<std::size_t>(saetze));
    inhalt.anzahl_ = static_cast<std::size_t>(datei->leseSaetze(0, inhalt.saetze_.get(), saetze));
    Schadenspruefung pruefung(personendatei::Dateiart::Trainer, *datei);
    for (std::size_t i = 0; i < inhalt.anzahl_; ++i) pruefung.satz(static_cast<qint64>(i), &inhalt.saetze_[i]);
    pruefung.melde();
    return inhalt;
}

void DurchlaufeTrainerDatei(const std::function<void(const TTrainer&)>& trainer,
                            const std::function<void(const TTrainerStationen&)>& stationen) {
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumLesen(kPraefix, kSatzgroesse);
    if (!datei) return;
    const qint64 saetze = datei->anzahl();
    Schadenspruefung pruefung(personendatei::Dateiart::Trainer, *datei);
    constexpr qint64 Stueck = 256;
    // One buffer is reused for all pieces and is no larger than the file needs: 30 records get a
    // buffer of 30, 1000 records one of 256.
    const auto stueck = std::make_unique_for_overwrite<Rohsatz[]>(static_cast<std::size_t>(std::min(Stueck, saetze)));
    for (qint64 anfang = 0; anfang < saetze; anfang += Stueck) {
        const qint64 n = std::min(Stueck, saetze - anfang);
        datei->leseSaetze(anfang, stueck.get(), n);
        for (qint64 i = 0; i < n; ++i) {
            const Rohsatz& roh = stueck[static_cast<std::size_t>(i)];
            pruefung.satz(anfang + i, roh.data());
            // An empty function means that this kind is not wanted. The record handed over is a
            // temporary, so a callback that needs it later must copy it. Callbacks run in file
            // order while the file is open, before the damage is reported.
            if (roh[0] == 'T' && trainer) trainer(als<TTrainer>(roh));
            if (roh[0] == 'S' && stationen) stationen(als<TTrainerStationen>(roh));
        }
    }
    pruefung.melde();
}

namespace {

// TrainerKurzAbfrage on the opened file; every record read passes through `pruefung`.
std::uint16_t durchsucheKurz(RecordDatei& datei, Kurz abfrage, std::span<const std::uint16_t> filter,
                             std::vector<TTrainerKurz>& trainer, std::vector<TTrainerStationKurz>& stationen,
                             Schadenspruefung& pruefung) {
    std::uint16_t anzahl = 0;
    const qint64 saetze = datei.anzahl();
    // The search name comes from element 0 of the list and is taken before the scan starts adding
    // coaches. With an empty list it is empty, and every coach matches.
    const std::string suchname =
        personendatei::gross(abfrage == Kurz::SearchNameByLen && !trainer.empty() ? trainer[0].Nachname.sv() : "");

    for (qint64 nr = 0; nr < saetze; ++nr) {
        Rohsatz roh;
        datei.lese(nr, roh);
        pruefung.satz(nr, roh.data());
        if (roh[0] == 'S') {
            if ((abfrage == Kurz::AlleTrainerMannschaft || abfrage == Kurz::AlleTrainerStationen) &&
                !sammleStationen(abfrage, als<TTrainerStationen>(roh), filter, anzahl, stationen)) {
                // Leaves the loop, not a switch: the stations list is full and the scan is over.
                break;
            }
            continue;
        }
        if (roh[0] != 'T') continue;
        const auto t = als<TTrainer>(roh);
        switch (abfrage) {
            case Kurz::AnzahlTrainer:
                if (!zaehle(anzahl)) return anzahl;
                break;
            case Kurz::AlleTrainer:
                if (!personendatei::legeAb(trainer, anzahl, TrainerKurz(t))) return anzahl;
                break;
            case Kurz::SearchNameByLen:
                if (personendatei::gross(t.Nachname.sv()).starts_with(suchname) &&
                    !personendatei::legeAb(trainer, anzahl, TrainerKurz(t))) {
                    return anzahl;
                }
                break;
            case Kurz::SearchTrainerNr: {
                // Element 0 is not searched, and the min keeps the start within an empty list. The
                // caller fills in the numbers from element 1 on; the texts are added to the first
                // entry with the number of this coach record.
                const auto it = std::find_if(trainer.begin() + std::min<std::ptrdiff_t>(1, std::ssize(trainer)),
                                             trainer.end(),
                                             [&](const TTrainerKurz& k) { return k.TrainerNummer == t.TrainerNummer; });
                if (it == trainer.end()) break;
                uebernimmTexte(*it, t);
                // Counts coach records that found their entry, so a result below the number of
                // entries asked for shows that some were not filled.
                if (!zaehle(anzahl)) return anzahl;
                break;
            }
            // The two station queries have done their work on the S records above and take nothing
            // from a coach.
            default:
                break;
        }
    }
    return anzahl;
}

}  // namespace

std::uint16_t TrainerKurzAbfrage(std::string_view befehl, std::span<const std::uint16_t> filter,
                                 std::vector<TTrainerKurz>& trainer, std::vector<TTrainerStationKurz>& stationen) {
    const Kurz abfrage = kurzVon(befehl);
    const std::unique_ptr<RecordDatei> datei = personendatei::oeffneZumLesen(kPraefix, kSatzgroesse);
    if (!datei) return 0;
    Schadenspruefung pruefung(personendatei::Dateiart::Trainer, *datei);
    const std::uint16_t anzahl = durchsucheKurz(*datei, abfrage, filter, trainer, stationen, pruefung);
    // Reached after a full list as well, since durchsucheKurz returns its count instead of leaving
    // this function.
    pruefung.melde();
    return anzahl;
}

/*
 * Reads, searches and writes the player records, a file of fixed-length records in which a
 * player's number is his place counted from 1, so number n lies at index n - 1. SucheSpieler puts
 * its hits into the shared list SaisonSpieler from element 1 on, and LadeSaisonSpieler later reads
 * the players of that list again by the numbers left in it. SchreibeSpieler takes its record from
 * the shared SpielerPuffer and passes updates on to SchreibeSpielerUpdates. The other readers
 * return storage of their own and leave both buffers alone. A record that is read goes through the
 * Schadenspruefung as stored, before blank texts in it are emptied.
 */
#include "core/SpielerDatei.h"

#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/Dateinamen.h"
#include "core/Dateipuffer.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/PersonenDatei.h"
#include "core/PersonenDateiPruefung.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/ZusammenSchreiben.h"

namespace {

using personendatei::gross;
using personendatei::Schadenspruefung;

Schadenspruefung spielerPruefung(const RecordDatei& datei) {
    return Schadenspruefung(personendatei::Dateiart::Spieler, datei);
}

// Looked up anew on each call. Without a path the searches and reads by number find nothing, the
// writes end silently and LadeSaisonSpieler leaves its list as it is.
std::optional<QString> spielerDatei() { return personendatei::stammDatei("Spieler"); }

// Cuts every byte up to and including the space from both ends, so zero bytes and control
// characters count as blank too. The cast to unsigned char keeps bytes from 0x80 on, such as
// accented letters, from comparing as negative and being cut off.
std::string_view getrimmt(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

bool leer(std::string_view text) { return getrimmt(text).empty(); }

// The letters a to z of `zeichen` upper-cased, as the name searches compare.
char grossZeichen(char zeichen) { return zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen; }

// `feld` upper-cased equals `name` (given upper-cased).
bool grossGleich(std::string_view feld, std::string_view name) {
    // Only `feld` is folded, so a `name` holding a small letter a to z never matches. Bytes
    // outside a to z must be equal as stored.
    if (feld.size() != name.size()) return false;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        if (grossZeichen(feld[i]) != name[i]) return false;
    }
    return true;
}

bool beginntMit(std::string_view feld, std::string_view name) {
    // An empty `name` is the beginning of every field, so callers that don't want every record
    // have to test for it first.
    return feld.size() >= name.size() && grossGleich(feld.substr(0, name.size()), name);
}

// The first n characters of surname, later surname or artist name equal the name.
bool namensanfang(const TSpieler& s, std::string_view name) {
    return beginntMit(s.Nachname.sv(), name) || beginntMit(s.NeuerName.sv(), name) ||
           beginntMit(s.Kuenstlername.sv(), name);
}

char ersterGrossbuchstabe(std::string_view text) { return text.empty() ? '\0' : grossZeichen(text.front()); }

// Decides by `modus` whether a record is a hit. `name` and `vorname` must come upper-cased,
// because only the record's side is folded. An unknown mode hits nothing.
bool istTreffer(const TSpieler& s, std::string_view name, std::string_view vorname, std::string_view datum,
                char modus) {
    switch (modus) {
        case 'N': {
            if (!grossGleich(s.Nachname.sv(), name)) return false;
            // A search without first name accepts any; otherwise the whole name or just the same
            // initial will do: searching "KARL" also finds "Klaus".
            const bool vornamePasst = vorname.empty() || grossGleich(s.Vorname.sv(), vorname) ||
                                      (!s.Vorname.empty() && ersterGrossbuchstabe(s.Vorname.sv()) == vorname.front());
            const bool datumPasst = leer(datum) || s.Geburtsdatum.empty() || s.Geburtsdatum.sv() == datum;
            // A record without first name is a hit on the surname alone, even when its birth date
            // differs from the one searched.
            return (vornamePasst && datumPasst) || s.Vorname.empty();
        }
        case 'G':
            // The blank tests keep an empty name from matching every record and a blank date from
            // matching records without one. Either criterion alone is enough.
            return (!leer(name) && namensanfang(s, name)) || (!leer(datum) && s.Geburtsdatum.sv() == datum);
        case 'S':
            return namensanfang(s, name);
        case 'D':
            return s.KarriereSpiele == 0 && namensanfang(s, name);
        case 'H':
            // When both first names are empty, both sides give '\0' and count as equal, so the
            // initial does not rule the record out.
            return grossGleich(s.Nachname.sv(), name) && s.Geburtsdatum.sv() == datum &&
                   ersterGrossbuchstabe(s.Vorname.sv()) == (vorname.empty() ? '\0' : vorname.front());
        case 'I':
            return grossGleich(s.Vorname.sv(), vorname) && getrimmt(s.Geburtsdatum.sv()) == getrimmt(datum) &&
                   (grossGleich(s.Nachname.sv(), name) || grossGleich(s.NeuerName.sv(), name));
        default:
            return false;
    }
}

// Mode "T": the first buffered player (elements 1 to 749, up to the first without a surname)
// with the record's name, first name and birth date takes the record.
bool ersetzeGepuffertenSpieler(const TSpieler& s) {
    const std::string name = gross(s.Nachname.sv());
    const std::string vorname = gross(s.Vorname.sv());
    for (std::size_t i = 1; i < MaxSaisonSpieler && !SaisonSpieler[i].Nachname.empty(); ++i) {
        TSpieler& e = SaisonSpieler[i];
        if (gross(e.Nachname.sv()) == name && gross(e.Vorname.sv()) == vorname &&
            e.Geburtsdatum.sv() == s.Geburtsdatum.sv()) {
            // The whole record is replaced, its number included, while its position in the list
            // stays, so the order of the buffered players is kept.
            e = s;
            return true;
        }
    }
    return false;
}

// Caps at 65535 instead of wrapping: a count of 65536 would otherwise come out as 0.
std::uint16_t alsWort(qint64 n) { return static_cast<std::uint16_t>(std::min<qint64>(n, 0xFFFF)); }

// The player number a record carries: the number of its place.
std::optional<qint64> spielerNummerVon(const char* satz) {
    std::uint16_t nummer = 0;
    // Copied bytewise because `satz` points at raw record bytes, which need not be aligned for a
    // 16-bit read.
    std::memcpy(&nummer, satz + offsetof(TSpieler, SpielerNummer), sizeof(nummer));
    return nummer;
}

}  // namespace

// Changes only the record in memory. Texts made of blanks become empty, so that later tests with
// empty() recognise them, as mode "N" does for birth date and first name.
void leereBlankeTexte(TSpieler& s) {
    if (leer(s.Geburtsdatum.sv())) s.Geburtsdatum.clear();
    if (leer(s.Vorname.sv())) s.Vorname.clear();
}

// `anzahl` depends on the mode: "A" gives the number of records in the file, "X" the number of a
// deleted record to reuse (0 for none), "T" how many records replaced a buffered player. The other
// modes give the number of hits, which stand in SaisonSpieler[1] to SaisonSpieler[anzahl];
// elements behind them keep what they held. A missing file gives 0.
void SucheSpieler(std::string_view name, std::string_view vorname, std::string_view geburtsdatum, char modus,
                  std::uint16_t& anzahl) {
    anzahl = 0;
    const std::optional<QString> pfad = spielerDatei();
    if (!pfad) return;

    RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::LesenFallsDa);
    if (!datei.vorhanden()) return;
    Schadenspruefung pruefung = spielerPruefung(datei);
    const qint64 saetze = datei.anzahl();
    if (modus == 'A') {
        anzahl = alsWort(saetze);
        pruefung.melde();
        return;
    }
    // Modes "X" and "T" add nothing to the list, so its size does not end their run and they go
    // through the whole file.
    const bool fuelltListe = modus != 'X' && modus != 'T';
    // Blank birth dates and first names count as empty. The name searches by beginning ("G", "S",
    // "D") look at neither blank field, so only their hits need it.
    const bool vorherLeeren = modus != 'G' && modus != 'S' && modus != 'D' && modus != 'X';
    // The records are read a block at a time, into a buffer the reads fill.
    const auto blockGroesse = static_cast<std::size_t>(std::min<qint64>(saetze, 1024));
    const auto block = std::make_unique_for_overwrite<TSpieler[]>(blockGroesse);
    qint64 imBlock = 0;
    qint64 blockAnfang = 0;
    for (qint64 nr = 0; nr < saetze; ++nr) {
        // The next block starts where the last one really ended, so a read returning fewer records
        // than asked for skips none. A read returning nothing ends the search.
        if (nr >= blockAnfang + imBlock) {
            blockAnfang = nr;
            const qint64 rest = std::min<qint64>(saetze - nr, static_cast<qint64>(blockGroesse));
            imBlock = datei.leseSaetze(nr, std::span<TSpieler>(block.get(), static_cast<std::size_t>(rest)));
            if (imBlock <= 0) break;
        }
        TSpieler& satz = block[static_cast<std::size_t>(nr - blockAnfang)];
        // Has to come before the blank texts are emptied, so that the check sees the record as it
        // is in the file.
        pruefung.satz(nr, satz);
        if (vorherLeeren) leereBlankeTexte(satz);
        if (modus == 'T') {
            if (ersetzeGepuffertenSpieler(satz)) ++anzahl;
        } else if (modus == 'X') {
            // The number of a player is the position of his record; a deleted record carrying
            // another number is not offered for reuse, since an update could not go there.
            if (satz.SpielerStatus == 'D' && satz.SpielerNummer == nr + 1) anzahl = alsWort(nr + 1);
        } else if (istTreffer(satz, name, vorname, geburtsdatum, modus)) {
            if (!vorherLeeren) leereBlankeTexte(satz);
            ++anzahl;
            SaisonSpieler[anzahl] = satz;
        }
        // Stops as soon as element MaxSaisonSpieler is filled, which keeps the next hit from being
        // written past the list's end.
        if (fuelltListe && anzahl >= MaxSaisonSpieler) break;
    }
    pruefung.melde();
}

namespace {

// Only a record with a surname or of status "D" is written.
bool wirdGeschrieben(const TSpieler& s) { return !leer(s.Nachname.sv()) || s.SpielerStatus == 'D'; }

}  // namespace

// "Neu" appends SpielerPuffer at the end of the file, "Update" writes it over the record at its
// number; any other command does nothing. The number is not assigned here: with 1200 records the
// new one lands at place 1201, and the buffer must already carry 1201, or the reads that compare
// number and place will pass over it.
void SchreibeSpieler(std::string_view kommando) {
    const bool neu = kommando == "Neu";
    if (!neu && kommando != "Update") return;
    if (!neu) {
        SchreibeSpielerUpdates(std::span<const TSpieler>(&SpielerPuffer, 1));
        return;
    }
    if (!wirdGeschrieben(SpielerPuffer)) return;
    const std::optional<QString> pfad = spielerDatei();
    if (!pfad) return;
    RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::LesenSchreiben);
    datei.schreibe(datei.anzahl(), SpielerPuffer);
}

// Works in two passes: every record to be written is checked first, then all go out together. A
// number 0 anywhere in `spieler` therefore throws before the first byte is written. Records with
// neither surname nor status "D" are skipped in both passes, and if none remains the file isn't
// even opened.
void SchreibeSpielerUpdates(std::span<const TSpieler> spieler) {
    if (std::none_of(spieler.begin(), spieler.end(), wirdGeschrieben)) return;
    const std::optional<QString> pfad = spielerDatei();
    if (!pfad) return;

    RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::LesenSchreiben);
    personendatei::SatzStellen stellen(datei, sizeof(TSpieler), spielerNummerVon);
    for (const TSpieler& s : spieler) {
        if (!wirdGeschrieben(s)) continue;
        const qint64 nummer = s.SpielerNummer;
        if (nummer == 0) throw IoFehler(datei.pfad(), QStringLiteral("Ungültige Spielernummer 0"));
        stellen.pruefe(nummer - 1, nummer);
    }
    // One write: when it fails, every record is as it was.
    std::vector<Satzauftrag> auftraege;
    for (const TSpieler& s : spieler) {
        // The order holds a pointer into the caller's records, not a copy, so `spieler` must stay
        // unchanged until schreibeZusammen returns.
        if (wirdGeschrieben(s)) auftraege.push_back({s.SpielerNummer - 1, &s});
    }
    schreibeZusammen(datei, sizeof(TSpieler), auftraege);
}

// Refreshes the list from the file, using the numbers in SaisonSpieler up to the first 0. Only
// players of status "A" come back, in the same order and without gaps: from 7, 12 and 30 with 12
// deleted, 7 ends in element 1 and 30 in element 2. If the file is missing, the list ends up
// empty.
void LadeSaisonSpieler() {
    if (SaisonSpieler[1].SpielerNummer == 0) return;
    const std::optional<QString> pfad = spielerDatei();
    if (!pfad) return;

    // Read into a separate buffer because SaisonSpieler still supplies the numbers; an exception
    // while reading also leaves the list untouched.
    std::vector<TSpieler> gelesen(MaxSaisonSpieler + 1);
    // Zeroed records do not have status "A", so elements that are never read drop out when the
    // list is filled again.
    for (TSpieler& s : gelesen) nullen(s);
    if (QFileInfo(*pfad).isFile()) {
        RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::Lesen);
        Schadenspruefung pruefung = spielerPruefung(datei);
        const qint64 saetze = datei.anzahl();
        for (std::size_t i = 1; i <= MaxSaisonSpieler; ++i) {
            const qint64 nummer = SaisonSpieler[i].SpielerNummer;
            if (nummer == 0) break;
            const bool gelesenDort = nummer - 1 < saetze && datei.lese(nummer - 1, gelesen[i]);
            if (gelesenDort) pruefung.satz(nummer - 1, gelesen[i]);
            // A record found at the player's place but carrying another number is not his.
            if (gelesenDort && gelesen[i].SpielerNummer == nummer) {
                leereBlankeTexte(gelesen[i]);
            } else {
                nullen(gelesen[i]);
            }
        }
        pruefung.melde();
    }
    ClearSaisonSpieler();
    std::size_t ziel = 0;
    for (std::size_t i = 1; i <= MaxSaisonSpieler; ++i) {
        if (gelesen[i].SpielerStatus == 'A') SaisonSpieler[++ziel] = gelesen[i];
    }
}

// Returns nothing for number 0, a missing file, a number beyond the last record or a record whose
// status is not "A".
std::optional<TSpieler> LeseSpieler(std::uint16_t nummer) {
    const std::optional<QString> pfad = spielerDatei();
    if (nummer == 0 || !pfad || !QFileInfo(*pfad).isFile()) return std::nullopt;
    RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::Lesen);
    Schadenspruefung pruefung = spielerPruefung(datei);
    TSpieler spieler;
    const bool gelesen = nummer <= datei.anzahl() && datei.lese(nummer - 1, spieler);
    if (gelesen) pruefung.satz(nummer - 1, spieler);
    pruefung.melde();
    if (!gelesen || spieler.SpielerStatus != 'A') return std::nullopt;
    leereBlankeTexte(spieler);
    return spieler;
}

// Reads the wanted players in ascending order of number, in as few pieces as the gaps allow, into
// one block of records. A table from number to place in that block makes each look-up direct.
// Duplicates and 0 are dropped, and numbers without an active record of their own are simply
// absent from the result.
SpielerNachNummern LeseSpielerSaetzeNachNummern(std::span<const std::uint16_t> nummern) {
    SpielerNachNummern gefunden;
    std::vector<std::uint16_t> gesucht(nummern.begin(), nummern.end());
    // The sorting carries what follows: std::unique removes only neighbouring duplicates, the gaps
    // between neighbours must not be negative, and the loop over the pieces stops at the first one
    // beyond the file's end.
    std::sort(gesucht.begin(), gesucht.end());
    gesucht.erase(std::unique(gesucht.begin(), gesucht.end()), gesucht.end());
    gesucht.erase(std::remove(gesucht.begin(), gesucht.end(), std::uint16_t{0}), gesucht.end());
    const std::optional<QString> pfad = spielerDatei();
    if (gesucht.empty() || !pfad || !QFileInfo(*pfad).isFile()) return gefunden;

    RecordDatei datei(*pfad, sizeof(TSpieler), RecordDatei::Modus::Lesen);
    Schadenspruefung pruefung = spielerPruefung(datei);
    const qint64 saetze = datei.anzahl();
    // Wanted places at most this many records apart are read in one piece with those between.
    constexpr std::size_t Luecke = 16;
    struct Stueck {
        std::size_t anfang, ende;  // in `gesucht`
        qint64 erster, letzter;    // places in the file
    };
    std::vector<Stueck> stuecke;
    std::size_t gesamt = 0;
    // Example: 5, 9 and 40 give two pieces, since 9 - 5 = 4 is within Luecke and 40 - 9 = 31 is
    // not. They cover places 4 to 8 and 39 to 39, so `gesamt` is 6.
    for (std::size_t anfang = 0; anfang < gesucht.size();) {
        std::size_t ende = anfang + 1;
        while (ende < gesucht.size() && static_cast<std::size_t>(gesucht[ende] - gesucht[ende - 1]) <= Luecke) ++ende;
        const qint64 erster = gesucht[anfang] - 1;
        if (erster >= saetze) break;
        // A piece may begin inside the file and end beyond it; it is cut at the last record, and
        // the loop over its numbers stops there as well.
        const qint64 letzter = std::min<qint64>(gesucht[ende - 1] - 1, saetze - 1);
        stuecke.push_back({anfang, ende, erster, letzter});
        gesamt += static_cast<std::size_t>(letzter - erster + 1);
        anfang = ende;
    }
    if (stuecke.empty()) {
        pruefung.melde();
        return gefunden;
    }
    gefunden.saetze_ = std::make_unique_for_overwrite<TSpieler[]>(gesamt);
    gefunden.erste_ = gesucht.front();
    // One entry for each number from the first wanted to the last of the last piece, 0 meaning not
    // found. The entries are therefore stored as place + 1: with 5, 9 and 40 the table has 36
    // entries, and number 9, at place 4 of the block, gets 5 in entry 4.
    gefunden.stelle_.assign(static_cast<std::size_t>(gesucht[stuecke.back().ende - 1] - gesucht.front()) + 1, 0);
    gefunden.nummern_.reserve(gesucht.size());
    std::size_t platz = 0;
    for (const Stueck& st : stuecke) {
        const auto laenge = static_cast<std::size_t>(st.letzter - st.erster + 1);
        datei.leseSaetze(st.erster, std::span<TSpieler>(gefunden.saetze_.get() + platz, laenge));
        for (std::size_t i = st.anfang; i < st.ende && gesucht[i] - 1 <= st.letzter; ++i) {
            const std::size_t stelle = platz + static_cast<std::size_t>(gesucht[i] - 1 - st.erster);
            TSpieler& s = gefunden.saetze_[stelle];
            pruefung.satz(gesucht[i] - 1, s);
            // A rejected record stays in the block, but without a table entry it cannot be reached
            // by its number.
            if (s.SpielerNummer != gesucht[i] || s.SpielerStatus != 'A') continue;
            leereBlankeTexte(s);
            gefunden.stelle_[gesucht[i] - gefunden.erste_] = static_cast<std::uint32_t>(stelle + 1);
            gefunden.nummern_.push_back(gesucht[i]);
        }
        platz += laenge;
    }
    pruefung.melde();
    return gefunden;
}

SpielerNachNummern::operator std::map<std::uint16_t, TSpieler>() const {
    std::map<std::uint16_t, TSpieler> kopie;
    // nummern_ was filled in ascending order, so the end is always the right hint. Each number in
    // it also has a table entry, which is why the result of finde is dereferenced without a test.
    for (const std::uint16_t nummer : nummern_) kopie.emplace_hint(kopie.end(), nummer, *finde(nummer));
    return kopie;
}

std::map<std::uint16_t, TSpieler> LeseSpielerNachNummern(std::span<const std::uint16_t> nummern) {
    // The map comes from the conversion operator above, which copies the records; the block they
    // were read into is freed on return.
    return LeseSpielerSaetzeNachNummern(nummern);
}

// The same records as LeseSpielerDateiWieGespeichert gives, but with blank texts emptied in those
// that gilt() accepts; the others stay as stored.
SpielerDateiGanz LeseSpielerDateiGanz() {
    SpielerDateiGanz ganz = LeseSpielerDateiWieGespeichert();
    for (std::size_t i = 0; i < ganz.Anzahl; ++i) {
        if (ganz.gilt(i)) leereBlankeTexte(ganz.Saetze[i]);
    }
    return ganz;
}

namespace {

// The player file, to be read whole, in the linked leagues' directory: opened by its name as
// spelled where it lies so (what the look-up would find), with no look at the directory;
// otherwise as RecordDatei::lesenIn finds it. A file a Dateipuffer holds is read from there.
std::optional<RecordDatei> oeffneSpielerDateiGanz() {
    const QString& verzeichnis = LigaControl.StammPfad;
    const QString name = Stammdateiname("Spieler", LigaControl.StammExt.sv());
    if (!verzeichnis.isEmpty() && pfad::istEinfacherName(name) && !Dateipuffer::gehalten(verzeichnis, name)) {
        RecordDatei datei(pfad::verbindeName(verzeichnis, name), sizeof(TSpieler), RecordDatei::Modus::LesenFallsDa);
        if (datei.vorhanden()) return datei;
    }
    return RecordDatei::lesenIn(verzeichnis, name, sizeof(TSpieler));
}

}  // namespace

// Leaves blank texts untouched, so callers see the file's own bytes. Entry i belongs to number i +
// 1, and deleted records keep their place. Without a file the result has Anzahl 0.
SpielerDateiGanz LeseSpielerDateiWieGespeichert() {
    SpielerDateiGanz ganz;
    std::optional<RecordDatei> gefunden = oeffneSpielerDateiGanz();
    if (!gefunden || !gefunden->vorhanden()) return ganz;
    RecordDatei& datei = *gefunden;
    // Numbers are 16 bits: places beyond the last number carry none.
    const qint64 saetze = std::min<qint64>(datei.anzahl(), 0xFFFF);
    ganz.Saetze = std::make_unique_for_overwrite<TSpieler[]>(static_cast<std::size_t>(saetze));
    datei.leseSaetze(0, ganz.Saetze.get(), saetze);
    ganz.Anzahl = static_cast<std::uint16_t>(saetze);
    Schadenspruefung pruefung = spielerPruefung(datei);
    for (qint64 nr = 0; nr < saetze; ++nr) pruefung.satz(nr, ganz.Saetze[static_cast<std::size_t>(nr)]);
    pruefung.melde();
    return ganz;
}

// Calls `spieler` in ascending order of number for the records gilt() accepts. The returned count
// includes the places passed over, so it can exceed the number of calls. The record handed over
// lives only until this function returns; a callback that needs it longer must copy it.
std::uint16_t DurchlaufeSpielerDatei(const std::function<void(std::uint16_t, const TSpieler&)>& spieler) {
    const SpielerDateiGanz ganz = LeseSpielerDateiGanz();
    for (std::size_t i = 0; i < ganz.Anzahl; ++i) {
        if (ganz.gilt(i)) spieler(static_cast<std::uint16_t>(i + 1), ganz.Saetze[i]);
    }
    return ganz.Anzahl;
}

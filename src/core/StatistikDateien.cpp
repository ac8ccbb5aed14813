/*
 * Finds, reads and writes the records of the matchday statistics, scorer and start-table files.
 * Searches hand out 1-based positions, while the record layer counts from 0, so each crossing
 * between the two adds or takes 1, and position 0 is left to mean "not found" or "append". The
 * matchday functions pass their record through the global SpieltagStatistik, which a search
 * overwrites even when it finds nothing. Where a function exists twice, one form opens the file of
 * the open season and hands it to the other, which works on a file already open.
 */
#include "core/StatistikDateien.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/OffeneSaisonDatei.h"
#include "core/RecordDatei.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SatzPosition.h"
#include "core/Saisondatei.h"
#include "core/ZusammenSchreiben.h"

namespace {

// Positions are words: records beyond the 65535th cannot be addressed.
qint64 adressierbar(const RecordDatei& datei) { return std::min<qint64>(datei.anzahl(), 0xFFFF); }

// Adds the record's goals to the element of its player among elements 1 to `anzahl`, or
// appends it as a new element while the list has room.
void summiere(const TTorschuetzenEintrag& satz, std::uint16_t& anzahl, std::span<TTorschuetzenEintrag> liste) {
    if (liste.empty()) return;
    // Keeps the search within the list even if the caller's count is larger than the list.
    const std::size_t bekannt = std::min<std::size_t>(anzahl, liste.size() - 1);
    for (std::size_t i = 1; i <= bekannt; ++i) {
        if (liste[i].SpielerNummer == satz.SpielerNummer) {
            liste[i].Tore = static_cast<std::uint8_t>(liste[i].Tore + satz.Tore);
            return;
        }
    }
    // Element 0 is never filled, so a list of 51 elements takes 50 players; when it is full, a
    // further player is left out and `anzahl` stays as it is. A new element is a copy of the whole
    // record, so its matchday, match and club are those of the player's first record.
    if (static_cast<std::size_t>(anzahl) + 1 < liste.size()) liste[++anzahl] = satz;
}

}  // namespace

void SucheSpieltagStatistik(const QString& verzeichnis, std::uint8_t spieltag, std::uint16_t& position) {
    // Set before the file is looked for, so that a missing file also reports "not found".
    position = 0;
    std::optional<RecordDatei> datei = LeseOffeneSaisonDatei('S', sizeof(TSpieltagStatistik), verzeichnis);
    if (datei) SucheSpieltagStatistik(*datei, spieltag, position);
}

void SucheSpieltagStatistik(RecordDatei& datei, std::uint8_t spieltag, std::uint16_t& position) {
    position = 0;
    if (!datei.vorhanden()) return;
    // Read in blocks of records; SpieltagStatistik is left holding the record found, else the
    // last one read.
    std::array<TSpieltagStatistik, 64> block;
    const qint64 saetze = adressierbar(datei);
    for (qint64 erster = 0; erster < saetze;) {
        // The last block is shorter: with 100 records the second read asks for 36.
        const auto stueck = static_cast<std::size_t>(std::min<qint64>(saetze - erster, block.size()));
        const qint64 gelesen = datei.leseSaetze(erster, std::span(block).first(stueck));
        // A read that yields nothing ends the search as "not found"; without this the loop would
        // never advance.
        if (gelesen <= 0) return;
        // Only the records really read are looked at, as the rest of the block may hold older or
        // unset content.
        for (qint64 i = 0; i < gelesen; ++i) {
            if (block[static_cast<std::size_t>(i)].Spieltag != spieltag) continue;
            SpieltagStatistik = block[static_cast<std::size_t>(i)];
            // With a block starting at record 64 and a hit at i = 5 the position is 70. The cast
            // loses nothing, since at most 65535 records are searched.
            position = static_cast<std::uint16_t>(erster + i + 1);
            return;
        }
        // Keeps the promise that the last record read is left behind, which callers must expect
        // when `position` is 0.
        SpieltagStatistik = block[static_cast<std::size_t>(gelesen - 1)];
        // Moves on by what was read, not by what was asked for, so a short read skips no record.
        erster += gelesen;
    }
}

std::vector<TSpieltagStatistik> LeseSpieltagStatistiken(const QString& verzeichnis) {
    std::vector<TSpieltagStatistik> saetze;
    std::optional<RecordDatei> datei = LeseOffeneSaisonDatei('S', sizeof(TSpieltagStatistik), verzeichnis);
    if (!datei || !datei->vorhanden()) return saetze;
    saetze.resize(static_cast<std::size_t>(adressierbar(*datei)));
    // Element nr belongs to position nr + 1.
    for (std::size_t nr = 0; nr < saetze.size(); ++nr) datei->lese(static_cast<qint64>(nr), saetze[nr]);
    return saetze;
}

void SchreibeSpieltagStatistik(std::uint16_t position) {
    std::optional<RecordDatei> datei = OffeneSaisonDateiZumSchreiben('S', sizeof(TSpieltagStatistik));
    // When the file cannot be opened, nothing is written and the caller is not told.
    if (datei) SchreibeSpieltagStatistik(*datei, position);
}

void SchreibeSpieltagStatistik(RecordDatei& datei, std::uint16_t position) {
    schreibeAnPosition(datei, position, SpieltagStatistik);
}

void TorschuetzenAbfrage(char modus, std::uint8_t spieltag, std::uint16_t spielnummer, std::uint16_t& anzahl,
                         std::span<TTorschuetzenEintrag> liste, std::span<std::uint16_t> positionen) {
    // An unknown mode leaves before the file is opened, with all lists as they were.
    if (modus != 'S' && modus != 'T' && modus != 'G') return;
    std::optional<RecordDatei> datei = LeseOffeneSaisonDatei('X', sizeof(TTorschuetzenEintrag));
    if (!datei || !datei->vorhanden()) return;
    const qint64 saetze = adressierbar(*datei);
    const std::size_t platz = std::min(liste.size(), positionen.size());
    std::size_t gelistet = 0;
    TTorschuetzenEintrag satz;
    for (qint64 nr = 0; nr < saetze; ++nr) {
        datei->lese(nr, satz);
        if (modus == 'S') {
            // Ends up holding the last record of the file, whichever match that belongs to, so
            // callers must read results from element 1 on.
            if (!liste.empty()) liste[0] = satz;
            // The shorter of the two lists sets the limit, so that a record and its position
            // always go in together; further records of the match are passed over.
            if (satz.Spielnummer == spielnummer && gelistet + 1 < platz) {
                ++gelistet;
                liste[gelistet] = satz;
                positionen[gelistet] = static_cast<std::uint16_t>(nr + 1);
            }
        } else if (modus == 'T' ? satz.EintragStatus == 'A' && satz.Spieltag <= spieltag : satz.Spieltag == spieltag) {
            // Mode 'T' needs its test of the status: a record emptied on deletion has matchday 0
            // and would pass the "up to" comparison. Mode 'G' compares for equality, so such a
            // record only matches when matchday 0 is asked for.
            summiere(satz, anzahl, liste);
        }
    }
}

void SchreibeTorschuetzen(std::span<const std::uint16_t> positionen, std::span<const TTorschuetzenEintrag> liste) {
    std::optional<RecordDatei> datei = OffeneSaisonDateiZumSchreiben('X', sizeof(TTorschuetzenEintrag));
    if (datei) SchreibeTorschuetzen(*datei, positionen, liste);
}

void SchreibeTorschuetzen(RecordDatei& datei, std::span<const std::uint16_t> positionen,
                          std::span<const TTorschuetzenEintrag> liste) {
    // The records of the match as one: after a failed write the file is as it was.
    const std::size_t ende = std::min(liste.size(), positionen.size());
    // Counted along here because nothing is written until the end, so the file's own count would
    // give every new record the same number. Two new scorers in a file of 20 records get the
    // numbers 20 and 21.
    qint64 anzahl = datei.anzahl();
    std::vector<Satzauftrag> auftraege;
    for (std::size_t i = 1; i < ende; ++i) {
        // Places never filled carry neither status and must not reach the file.
        if (liste[i].EintragStatus != 'A' && liste[i].EintragStatus != 'D') continue;
        const qint64 nr = satzNummerZurPosition(datei, positionen[i], anzahl);
        if (nr == anzahl) ++anzahl;
        // The job points into `liste`, which therefore has to stay unchanged until the joint write
        // below.
        auftraege.push_back({nr, &liste[i]});
    }
    schreibeZusammen(datei, sizeof(TTorschuetzenEintrag), auftraege);
}

bool LadeStarttabelle(std::string_view saison, std::string_view ext, const QString& verzeichnis) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::Starttabelle, "LadeStarttabelle", saison, ext, verzeichnis);
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(
        verzeichnis, cp1252::zuQString(Saisondateiname(saison, 'Z', ext)), sizeof(TStarttabellenEintrag));
    // An absent or empty file returns before any row is touched, so the caller must look at the
    // result before using Starttabelle.
    if (!datei || !datei->vorhanden() || datei->anzahl() == 0) return false;
    for (std::size_t i = 1; i <= StarttabellenZeilen; ++i) {
        // Rows count from 1, records from 0. A row the file lacks is cleared, or it would still
        // show what an earlier load put there.
        if (!datei->lese(static_cast<qint64>(i - 1), Starttabelle[i])) nullen(Starttabelle[i]);
    }
    return true;
}

#pragma once
// The record players (most career games) and the record scorers (most career goals) of the
// league family, from the career totals every player record carries (kept up to date by the
// match-detail upkeep): a row for each player whose total is above 0, ranked by it, equal
// totals by the stored surname (byte order; a later name shown does not count), active players
// marked. No season file is read but the season list that names the newest squad season. The
// logic of the window TLigaRecordSpielerTore: rows, cell texts, the text file and the page
// count; it is also the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PersonenDateiDurchlauf.h"
#include "core/TSpieler.h"
#include "history/AllzeitListe.h"

// The lists of the record window and its printout (the printout also prints the own-goal list).
namespace RekordModus {
inline constexpr std::uint8_t Spiele = 1;
inline constexpr std::uint8_t Tore = 2;
inline constexpr std::uint8_t Eigentore = 3;
}  // namespace RekordModus

// One player of the list: his record as the player file holds it, kept by the list that
// computed the row (valid while the list keeps its rows), and the active mark. The empty row
// refers to an empty record.
struct TRekordSpielerZeile {
    const TSpieler* Satz = &LeererSpielerSatz();
    std::uint8_t Aktiv = 0;

    // The player as ListenSpieler gives him: no artist name; a blank first name or birth date
    // emptied, as the player file's readers give them.
    TListenSpieler Spieler() const;
    std::uint16_t KarriereSpiele() const { return Satz->KarriereSpiele; }
    std::uint16_t KarriereTore() const { return Satz->KarriereTore; }
    std::uint16_t LetzterVerein() const { return Satz->LetzterVerein; }

    // A record with every byte 0.
    static const TSpieler& LeererSpielerSatz();
};

class LigaRecordSpielerTore : public AllzeitListe<TRekordSpielerZeile, 43> {
public:
    // RekordModus::Spiele or RekordModus::Tore.
    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    std::uint8_t Modus() const { return modus_; }

    // The window caption the main window gives each list, the caption of the output dialog and
    // the list's title in the text file and the printout.
    static QString Fenstertitel(std::uint8_t modus);
    static QString Ausgabetitel(std::uint8_t modus);
    static QString Listentitel(std::uint8_t modus);
    // The caption of the value column.
    static QString Wertspalte(std::uint8_t modus);

    // Computes the rows afresh: the newest squad season of the league family of LigaControl,
    // then every record of its player file, read once, whole (LeseSpielerDateiWieGespeichert); a record of
    // status "A" at its own number whose key is above 0 becomes a row. Reads no season file.
    // A missing player file gives no row; IoFehler of an unreadable file reaches the caller.
    // The list keeps the records its rows refer to until it computes again.
    void BerechneStatistik();

    // The key of a row in the list's mode.
    std::uint16_t Schluessel(const TRekordSpielerZeile& zeile) const;
    // The name shown: a later name always applies.
    static QString Name(const TRekordSpielerZeile& zeile);
    // The grid cells of row k (1 to Zeilenanzahl()): rank, name, key, last club and the cell of
    // the active mark.
    QStringList Zellen(int k) const;

    // Fills AusgabeZeilen with the text file (85 characters a line, 49 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;

private:
    std::uint8_t modus_ = RekordModus::Spiele;
    SpielerDateiGanz datei_;  // the records the rows refer to
};

#pragma once
// The players with the most sendings-off in the league family: the yellow-red and red counters
// of the squad entries of every season with a squad file added up per player (every entry
// counts, whatever its status, so both clubs of a season's transfer), with the seasons of his
// first and his latest sending-off; ranked by sendings-off, then red cards, then the stored
// surname (byte order); players still playing marked. The logic of the window
// TLigaMeistenPlatzverweise: rows, cell texts, the text file, the page count and what its
// buttons hand over; it is also the source its printout reads.

#include <QString>
#include <QStringList>

#include "history/AllzeitListe.h"
#include "shell/dienste/SpielerDienste.h"

class LigaMeistenPlatzverweise : public AllzeitListe<TPlatzverweisZeile, 43> {
public:
    static QString Fenstertitel() { return QStringLiteral("Die meisten Platzverweise"); }
    static QString Ausgabetitel() { return QStringLiteral("Die meisten Platzverweise ausgeben"); }
    static QString WarteText() {
        return QStringLiteral("Die Spieler mit den Platzverweisen werden ermittelt. Bitte warten ...");
    }
    static QString LeerText() { return QStringLiteral("Es sind keine Spieler mit Platzverweise\rvorhanden !"); }
    static QString Listentitel() { return QStringLiteral("Spieler mit den meisten Platzverweisen"); }

    // Computes the rows afresh (SammleKader): the yellow-red and red cards of the squad entries,
    // ranked.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    // The name shown: surname, and ", " with the first name when one is recorded.
    static QString Name(const TPlatzverweisZeile& zeile);
    // The grid cells of row k: rank, name, sendings-off, red, yellow-red, last club and the cell
    // of the active mark.
    QStringList Zellen(int k) const;
    // What "&Platzverweise" hands to the window of the player's sendings-off.
    static SpielerPlatzverweiseAufruf PlatzverweiseAufruf(const TPlatzverweisZeile& zeile);

    // Fills AusgabeZeilen with the text file (80 characters a line, 49 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;
};

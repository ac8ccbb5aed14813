#pragma once
// The players with the most own goals in the league family: the own-goal counters of the squad
// entries of every season with a squad file added up per player (every entry counts, whatever
// its status, so both clubs of a season's transfer), with the seasons of his first and his
// latest own goal; ranked by own goals, equal ones by the stored surname (byte order); players
// still playing marked. The logic of the window TLigaMeistenEigentore: rows, cell texts, the
// text file, the page count and what its buttons hand over; it is also the source its printout
// (the record list's printout in its own-goal mode) reads.

#include <QString>
#include <QStringList>

#include "history/AllzeitListe.h"
#include "shell/dienste/SpielerDienste.h"

class LigaMeistenEigentore : public AllzeitListe<TEigentorZeile, 43> {
public:
    static QString Fenstertitel() { return QStringLiteral("Die meisten Eigentore"); }
    static QString Ausgabetitel() { return QStringLiteral("Die meisten Eigentoren ausgeben"); }
    static QString WarteText() { return QStringLiteral("Die Spieler mit den Eigentore werden ermittelt. Bitte warten ..."); }
    static QString LeerText() { return QStringLiteral("Es sind keine Spieler mit Eigentore\rvorhanden !"); }

    // Computes the rows afresh (SammleKader): the own goals of the squad entries, ranked.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    // The name shown: a later name always applies.
    static QString Name(const TEigentorZeile& zeile);
    // The grid cells of row k: rank, name, own goals, last club and the cell of the active mark.
    QStringList Zellen(int k) const;
    // What "&Eigentore" hands to the window of the player's own goals.
    static SpielerEigentoreAufruf EigentoreAufruf(const TEigentorZeile& zeile);

    // Fills AusgabeZeilen with the text file (85 characters a line, 49 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;
};

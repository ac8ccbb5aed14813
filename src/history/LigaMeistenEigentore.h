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
#include <vector>

#include "history/AllzeitSpieler.h"
#include "seasonstats/StatistikQuelle.h"
#include "shell/dienste/SpielerDienste.h"

class LigaMeistenEigentore : public StatistikQuelle<TEigentorZeile> {
public:
    // Rows on a printed page; the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = 43;

    static QString Fenstertitel() { return QStringLiteral("Die meisten Eigentore"); }
    static QString Ausgabetitel() { return QStringLiteral("Die meisten Eigentoren ausgeben"); }
    static QString WarteText() { return QStringLiteral("Die Spieler mit den Eigentore werden ermittelt. Bitte warten ..."); }
    static QString LeerText() { return QStringLiteral("Es sind keine Spieler mit Eigentore\rvorhanden !"); }

    // Computes the rows afresh. The league context is pushed for the computation and popped at
    // its end (the open season is loaded again): the squad files ("*N.") of the league family of
    // LigaControl are read one after the other (the rounds of the split season 1991/92 left
    // out), with the progress per season; the players' records are fetched by number. IoFehler
    // of an unreadable file reaches the caller, the context popped.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    const std::vector<TEigentorZeile>& Zeilen() const { return zeilen_; }
    bool AktivGelistet() const;

    // The header of the window: the league whose player file the family uses (of LigaControl).
    static QString KopfLiga();
    // The header as the last computation found it.
    QString Ueberschrift() const { return ueberschrift_; }
    // The name shown: a later name always applies.
    static QString Name(const TEigentorZeile& zeile);
    // The grid cells of row k: rank, name, own goals, last club and the cell of the active mark.
    QStringList Zellen(int k) const;
    // What "&Eigentore" hands to the window of the player's own goals.
    static SpielerEigentoreAufruf EigentoreAufruf(const TEigentorZeile& zeile);

    int Seitenanzahl() const;
    // Fills AusgabeZeilen with the text file (85 characters a line, 49 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;

    // The printout's source: the current league's name and the rows in their order.
    QString Kopfzeile() const override { return kopf_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TEigentorZeile& HoleZeile(int k) const override;

private:
    std::vector<TEigentorZeile> zeilen_;
    QString ueberschrift_;
    QString kopf_;
};

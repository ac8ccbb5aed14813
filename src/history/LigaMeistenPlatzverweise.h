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
#include <vector>

#include "history/AllzeitSpieler.h"
#include "seasonstats/StatistikQuelle.h"
#include "shell/dienste/SpielerDienste.h"

class LigaMeistenPlatzverweise : public StatistikQuelle<TPlatzverweisZeile> {
public:
    // Rows on a printed page; the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = 43;

    static QString Fenstertitel() { return QStringLiteral("Die meisten Platzverweise"); }
    static QString Ausgabetitel() { return QStringLiteral("Die meisten Platzverweise ausgeben"); }
    static QString WarteText() {
        return QStringLiteral("Die Spieler mit den Platzverweise werden ermittelt. Bitte warten ...");
    }
    static QString LeerText() { return QStringLiteral("Es sind keine Spieler mit Platzverweise\rvorhanden !"); }
    static QString Listentitel() { return QStringLiteral("Spieler mit den meisten Platzverweisen"); }

    // Computes the rows afresh. The league context is pushed for the computation and popped at
    // its end (the open season is loaded again): the squad files ("*N.") of the league family of
    // LigaControl are read one after the other (the rounds of the split season 1991/92 left
    // out), with the progress per season; the players' records are fetched by number. IoFehler
    // of an unreadable file reaches the caller, the context popped.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    const std::vector<TPlatzverweisZeile>& Zeilen() const { return zeilen_; }
    bool AktivGelistet() const;

    // The header of the window: the league whose player file the family uses (of LigaControl).
    static QString KopfLiga();
    // The header as the last computation found it.
    QString Ueberschrift() const { return ueberschrift_; }
    // The name shown: surname, and ", " with the first name when one is recorded.
    static QString Name(const TPlatzverweisZeile& zeile);
    // The grid cells of row k: rank, name, sendings-off, red, yellow-red, last club and the cell
    // of the active mark.
    QStringList Zellen(int k) const;
    // What "&Platzverweise" hands to the window of the player's sendings-off.
    static SpielerPlatzverweiseAufruf PlatzverweiseAufruf(const TPlatzverweisZeile& zeile);

    int Seitenanzahl() const;
    // Fills AusgabeZeilen with the text file (80 characters a line, 49 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;

    // The printout's source: the current league's name and the rows in their order.
    QString Kopfzeile() const override { return kopf_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TPlatzverweisZeile& HoleZeile(int k) const override;

private:
    std::vector<TPlatzverweisZeile> zeilen_;
    QString ueberschrift_;
    QString kopf_;
};

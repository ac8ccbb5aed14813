#pragma once
// The printout of the record players and record scorers (TLigaRecordSpielerToreReport), which
// also prints the list of the most own goals, A4 portrait: on every page the league, the list's
// title and the column captions ("Nr.  Spielername", the value, "Letzter Verein"); one line per
// row with its rank, name, value (games, goals or own goals), last club and, for a player who
// still plays, a white ball; at the foot the ball with "Spieler ist noch aktiv." on the pages
// that list such a player, a rule and "Seite n". A page holds 43 rows.

#include "history/AllzeitSpieler.h"
#include "history/LigaRecordSpielerTore.h"

namespace report {
class Report;
}

// The record players (RekordModus::Spiele) or record scorers (RekordModus::Tore) of `quelle`.
// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the
// source while the report is laid out, so it must outlive the report.
void BaueLigaRecordSpielerToreReport(report::Report& bericht, const StatistikQuelle<TRekordSpielerZeile>& quelle,
                                     std::uint8_t modus);
// The list of the most own goals (RekordModus::Eigentore).
void BaueLigaRecordSpielerToreReport(report::Report& bericht, const StatistikQuelle<TEigentorZeile>& quelle);

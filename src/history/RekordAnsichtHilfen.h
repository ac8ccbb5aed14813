#pragma once
// Pieces the match-record windows share: the two choices of the streak windows, the club list
// with its crest, and opening a listed match in its own season and league.

#include <QString>
#include <cstdint>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;
class RadioGruppe;

// "Siegesserie" / "Niederlagenserie" (RadioGroup1), item 0 chosen.
RadioGruppe* SerienArtGruppe(QWidget* eltern);
// "Saison übergreifend" / "Innerhalb einer Saison" (RadioGroup2), item 0 chosen.
RadioGruppe* SerienTeilungGruppe(QWidget* eltern);
// The two choices of a streak window side by side.
QHBoxLayout* SerienWahl(RadioGruppe* art, RadioGruppe* teilung);

// Fills the list with the current clubs (with their former names), sorted, none chosen.
void FuelleVereinsliste(QComboBox* liste);
// The club of the list's text (the name before a bracket); 0 when none.
std::uint16_t GewaehlterVerein(const QString& text);
// Shows the club's crest of the current season in `wappen`, or hides it.
void ZeigeWappenDerAuswahl(QLabel* wappen, std::uint16_t verein);

// Opens the read-only match view on the match; an input or output error is shown.
void OeffneGelistetesSpiel(QWidget* besitzer, const QString& ligaExt, const QString& saison, std::uint16_t spieltag,
                           std::uint16_t spielNummer);

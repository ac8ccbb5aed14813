#pragma once
// Pieces the match-record windows share: the two choices of the streak windows and their club
// list.

#include <QString>

#include "seasonstats/VereinsAnsicht.h"

class QHBoxLayout;
class QWidget;
class RadioGruppe;

// "Siegesserie" / "Niederlagenserie" (RadioGroup1), item 0 chosen.
RadioGruppe* SerienArtGruppe(QWidget* eltern);
// "Saison übergreifend" / "Innerhalb einer Saison" (RadioGroup2), item 0 chosen.
RadioGruppe* SerienTeilungGruppe(QWidget* eltern);
// The two choices of a streak window side by side.
QHBoxLayout* SerienWahl(RadioGruppe* art, RadioGruppe* teilung);

// The club list of a club's window: the current clubs with their former names, and how its
// texts name their club (the name before a bracket); `keinVerein` for an empty choice.
VereinsWahl RekordVereinsWahl(const QString& keinVerein);

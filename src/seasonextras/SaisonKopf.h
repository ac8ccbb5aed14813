#pragma once
// The top line of the season-extras dialogs: league name, " Saison " and the season, with the
// league's flag unless the league has none.

#include <QHBoxLayout>

class QWidget;

// A row with the line (object name "LigaLabel") and the flag ("FlaggenImage").
QHBoxLayout* SaisonKopfzeile(QWidget* eltern);

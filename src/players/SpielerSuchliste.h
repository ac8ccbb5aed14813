#pragma once
// The list of a window that finds stored players by the beginning of their name (the change and
// the deletion of stored players): the search's hits shown as SaisonSpieler holds them, and the
// history of a listed player.

#include <QString>
#include <functional>
#include <optional>

#include "core/TSpieler.h"
#include "players/SpielerNamenSuche.h"

class QListWidget;
class QWidget;

// The search text changed to `text`: the search's step, and the list filled anew when the step
// read the hits again or emptied them. None after a file error, which is shown; the next text
// then reads again.
std::optional<SpielerNamenSuche::Schritt> ZeigeSpielerSuche(SpielerNamenSuche& suche, const QString& text,
                                                            QListWidget* liste,
                                                            const std::function<QString(const TSpieler&)>& zeile);
// The list filled with the search's hits as SaisonSpieler holds them, one `zeile` each.
void FuelleSpielerListe(QListWidget* liste, const SpielerNamenSuche& suche,
                        const std::function<QString(const TSpieler&)>& zeile);

// The history of the player over `eltern` (a file error is shown); SaisonSpieler is as before
// afterwards. The player is taken by value: callers hand in an element of SaisonSpieler, which
// the history reloads.
void ZeigeSpielerHistorie(QWidget* eltern, TSpieler spieler);

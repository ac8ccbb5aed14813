#pragma once
// The list of a referee window that follows the type-ahead search of its search field (the
// deletion, the picker, the change and the take-over from another league).

#include <QStringList>
#include <functional>

#include "referees/SchiedsrichterNamenssuche.h"

class QListWidget;

// The search text changed to `text`: the search's step (a file error is shown; the list is then
// shown empty), the list filled anew with `zeilen` (the search's own lines when none are given)
// when the step loaded again, and the line it names selected.
SchiedsrichterNamenssuche::Schritt ZeigeSchiedsrichterSuche(SchiedsrichterNamenssuche& suche, const QString& text,
                                                            QListWidget* liste,
                                                            const std::function<QStringList()>& zeilen = {});

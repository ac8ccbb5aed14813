#pragma once
// The list of a coach window that follows the type-ahead search of its search field (the
// deletion and the take-over from another league).

#include <QListWidget>
#include <QString>
#include <functional>

#include "coaches/TrainerNamensuche.h"
#include "core/IoFehler.h"
#include "platform/Meldungen.h"

// The search text changed to `text`: the search's step (a file error is shown and the list is
// then empty), the list filled anew by `fuelle` when the step read it again, and the entry it
// names selected.
template <typename Eintrag>
TNamensucheSchritt ZeigeTrainerSuche(TrainerNamensuche<Eintrag>& suche, const QString& text, QListWidget* liste,
                                     const std::function<void()>& fuelle) {
    TNamensucheSchritt schritt;
    try {
        schritt = suche.Suche(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche.Liste().clear();
        schritt.gelesen = true;
    }
    if (schritt.gelesen) fuelle();
    if (schritt.auswahl >= 0) liste->setCurrentRow(schritt.auswahl);
    return schritt;
}

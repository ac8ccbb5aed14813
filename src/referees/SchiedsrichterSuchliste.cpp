/*
 * Carries one search step over to the list widget, refilling it and moving the selection only as
 * the step demands.
 */
#include "referees/SchiedsrichterSuchliste.h"

#include <QListWidget>

#include "core/IoFehler.h"
#include "platform/Meldungen.h"

SchiedsrichterNamenssuche::Schritt ZeigeSchiedsrichterSuche(SchiedsrichterNamenssuche& suche, const QString& text,
                                                            QListWidget* liste,
                                                            const std::function<QStringList()>& zeilen) {
    SchiedsrichterNamenssuche::Schritt schritt;
    try {
        schritt = suche.TextGeaendert(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // The failed call assigned nothing, so this flag is set by hand to force the refill that
        // removes the outdated lines.
        schritt.neuGeladen = true;
    }
    if (schritt.neuGeladen) {
        liste->clear();
        liste->addItems(zeilen ? zeilen() : suche.Zeilen());
    }
    // Has to follow the refill, since clear() also drops the current row.
    if (schritt.auswahl) liste->setCurrentRow(*schritt.auswahl);
    return schritt;
}

#pragma once
// The referee tool window "Schiedsrichter": four picture buttons for entering a referee, taking
// referees over from another league, changing a referee and searching all leagues. Each opens
// its window over the tool window, which stays open for the next one until the user closes it.
// Opened by the referee list and the remarks dialog of the match-detail editor, which read
// their referee lists again after it closed; it sits over the opener's button that has the
// focus (the one that opened it), its bottom edge on the button's top, else at the default
// place.

#include "shell/Werkzeugfenster.h"

class QToolButton;

class TSchiedsrichterErweitern : public TWerkzeugfenster {
    Q_OBJECT

public:
    explicit TSchiedsrichterErweitern(QWidget* eltern = nullptr);

private:
    void FormActivate() override;
    void NeuerSchiriButtonClick();
    void AndereLigaButtonClick();
    void SchiriAendernButtonClick();
    void GlobaleSchiriSucheButton1Click();

    QToolButton* neuerSchiri_;
};

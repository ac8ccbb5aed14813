#pragma once
// The window "Schiedsrichter löschen": lists the referees of the current league's referee file
// without appearances by the beginning of their name and deletes the chosen one after asking.

#include "referees/SchiedsrichterNamenssuche.h"
#include "shell/NamenssucheFenster.h"

class QPushButton;

class TSchiedsrichterLoeschen : public TNamenssucheFenster {
    Q_OBJECT

public:
    explicit TSchiedsrichterLoeschen(QWidget* eltern = nullptr);

private:
    void Edit1Change(const QString& text);
    void LoeschenButtonClick();

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::OhneEinsatz};
    QString suchtext_;  // the last search text, for the reload after a deletion
    QPushButton* loeschen_;
};

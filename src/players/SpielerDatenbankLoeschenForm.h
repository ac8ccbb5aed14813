#pragma once
// The window "Spieler aus Datenbank löschen": lists the players of the league's player database
// without career games whose surname, later name or artist name begins with the search text, and
// deletes the chosen one unless a squad of the league family still holds him. The open season's
// squad is as it was when the window closes.

#include "players/SpielerNamenSuche.h"
#include "shell/NamenssucheFenster.h"

class QPushButton;

class TSpielerDatenbankLoeschen : public TNamenssucheFenster {
    Q_OBJECT

public:
    explicit TSpielerDatenbankLoeschen(QWidget* eltern = nullptr);

private:
    void Edit1Change();
    void LoeschenButtonClick();
    void SpielerHistorieButtonClick();

    SpielerNamenSuche suche_{'D'};
    QPushButton* loeschen_;
    QPushButton* historie_;
};

#pragma once
// The referee picker "Schiedsrichter Auswahl": the user finds a referee of the current
// league's referee file by the beginning of his name while typing and opens his information
// card; the picker stays open with its list for the next one.

#include "referees/SchiedsrichterNamenssuche.h"
#include "shell/NamenssucheFenster.h"

class QPushButton;

class TSchiedsrichterSelect : public TNamenssucheFenster {
    Q_OBJECT

public:
    explicit TSchiedsrichterSelect(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Edit1Change(const QString& text);
    void SchiriInfoButtonClick();

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::Name};
    QPushButton* info_;
};

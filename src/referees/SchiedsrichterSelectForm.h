#pragma once
// The referee picker "Schiedsrichter Auswahl": the user finds a referee of the current
// league's referee file by the beginning of his name while typing and opens his information
// card; the picker stays open with its list for the next one.

#include <QDialog>

#include "referees/SchiedsrichterNamenssuche.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class TSchiedsrichterSelect : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterSelect(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Edit1Change(const QString& text);
    void FuelleListe();
    void SchiriInfoButtonClick();

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::Name};
    QLineEdit* suchFeld_;
    QListWidget* liste_;
    QPushButton* info_;
};

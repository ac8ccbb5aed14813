#pragma once
// The window "Schiedsrichter löschen": lists the referees of the current league's referee file
// without appearances by the beginning of their name and deletes the chosen one after asking.

#include <QDialog>

#include "referees/SchiedsrichterNamenssuche.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class TSchiedsrichterLoeschen : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterLoeschen(QWidget* eltern = nullptr);

private:
    void Edit1Change(const QString& text);
    void FuelleListe();
    void LoeschenButtonClick();

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::OhneEinsatz};
    QString suchtext_;  // the last search text, for the reload after a deletion
    QLineEdit* suchFeld_;
    QListWidget* liste_;
    QPushButton* loeschen_;
};

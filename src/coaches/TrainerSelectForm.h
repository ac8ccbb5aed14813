#pragma once
// The window "Trainer Auswahl": the user types the beginning of a coach's surname, picks him
// from the coaches of the current league's coach file whose surname begins so, and opens his
// information page ("&Trainer Inform." or a double click). It changes nothing.

#include <QDialog>
#include <QString>

#include "coaches/TrainerNamensuche.h"
#include "core/TTrainer.h"

class Ansichtskopf;
class QLineEdit;
class QListWidget;
class QPushButton;

class TTrainerSelect : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerSelect(QWidget* eltern = nullptr);

    // The coaches listed, in the order shown.
    const std::vector<TTrainer>& Liste() const { return suche_.Liste(); }

private:
    void Edit1Change(const QString& text);
    void ZeigeListe();
    void TrainerInfoButtonClick();

    TrainerNamensuche<TTrainer> suche_;
    Ansichtskopf* kopf_;
    QLineEdit* edit_;
    QListWidget* liste_;
    QPushButton* info_;
};

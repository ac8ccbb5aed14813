#pragma once
// The dialog "Trainer Erfolge hinzufügen": one success entry of a coach, its year, club and
// titles. The coach data change creates it, sets the mode ("Aendern" to change the entry set,
// empty for a new one), the coach's name and the entry, shows it modally and takes `Erfolg()`
// back after OK. It writes no file.

#include <QDialog>
#include <QString>
#include <array>

#include "coaches/TrainerErfolgeNeu.h"
#include "core/TTrainer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TTrainerErfolgeNeu : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerErfolgeNeu(QWidget* eltern = nullptr);

    void SetzeModus(const QString& modus) { modus_ = modus; }
    void SetzeTrainerName(const QString& name) { trainerName_ = name.left(45); }
    void SetzeErfolg(const TTrainerErfolg& erfolg) { erfolg_ = erfolg; }
    const TTrainerErfolg& Erfolg() const { return erfolg_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void CheckBoxAuslandClick();
    void OkButtonClick();
    TErfolgEingaben Eingaben();

    QString modus_;
    QString trainerName_;
    TTrainerErfolg erfolg_{};
    bool aktiviert_ = false;

    QLineEdit* jahr_;
    QComboBox* verein_;
    QCheckBox* ausland_;
    std::array<QCheckBox*, AnzahlErfolgsBoxen> boxen_{};
};

#pragma once
// The window "Trainer Information": one coach of the current league's coach file with his
// birth date, nationality and flag, picture and remark, his stations and his national and
// international successes, one title a line. It opens the coach's history ("His&torie") and
// prints or writes the page ("&Drucken"). The caller sets the coach's number before showing it.

#include <QDialog>
#include <cstdint>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerInformation.h"

class Ansichtskopf;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMyStringGrid;

class TTrainerInformation : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerInformation(QWidget* eltern = nullptr);

    void SetzeTrainerNummer(std::uint16_t nummer) { info_.SetzeTrainerNummer(nummer); }
    const TrainerInformation& Information() const { return info_; }

    static constexpr int HilfeKontext = 7070;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ZeigeNationalitaet();
    static void Fuelle(TMyStringGrid* grid, const std::vector<QStringList>& zeilen);
    void HistorieButtonClick();
    void DruckenButtonClick();

    TrainerInformation info_;
    bool aktiviert_ = false;

    Ansichtskopf* kopf_;
    TrainerPerson person_;
    QPlainTextEdit* bemerkung_;
    TMyStringGrid* stationen_;
    TMyStringGrid* national_;
    TMyStringGrid* international_;
    QPushButton* historie_;
    QPushButton* drucken_;
};

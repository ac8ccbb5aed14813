#pragma once
// The coach dialog of the match-detail editor ("Trainer " and the club): the editor's coach
// candidates of the club and its league; OK hands the choice back into the working copy.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "matchdetails/Detailpuffer.h"
#include "platform/ErstesZeigen.h"

class QComboBox;

class TSpielpaarungTrainer : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpielpaarungTrainer(TDetailpuffer& puffer, QWidget* eltern = nullptr);

    std::uint16_t VereinsNummer = 0;
    std::string LigaExt;

private:
    void FormActivate();
    void OkButtonClick();

    TDetailpuffer& puffer_;
    std::vector<TTrainerKandidat> liste_;
    QComboBox* auswahl_;
};

#pragma once
// The window "Trainer Historie": the career of one coach across every league of the index, an
// overview of the leagues whose coach files record him (matches, won, drawn, lost) above one
// row per season of each of his stations (club, period, function, the station's record,
// season, league, titles). It computes once, when it is first shown, and prints or writes
// what it shows ("&Drucken").

#include <QDialog>
#include <memory>
#include <vector>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerHistorie.h"
#include "core/TTrainer.h"
#include "platform/ErstesZeigen.h"
#include "shell/dienste/TrainerDienste.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TTrainerHistorie : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TTrainerHistorie(QWidget* eltern = nullptr);
    ~TTrainerHistorie() override;

    // The coach whose history is shown; set by the opener before the window is shown.
    TTrainer Trainer{};
    void SetzeAufruf(const TrainerAufruf& aufruf) { Trainer = aufruf.Trainer; }

    // The history as computed when the window was first shown (for its tests).
    const TrainerHistorie* Historie() const { return historie_.get(); }

    // The help page of the window.
    static constexpr int HilfeKontext = 7060;

private:
    void FormActivate();
    void ZeigeNationalitaet();
    void RichteGridsEin();
    void ZeigeLigen();
    void ZeigeHistorie();
    void DruckenButtonClick();

    std::unique_ptr<TrainerHistorie> historie_;
    std::vector<QStringList> ligenZellen_;
    std::vector<QStringList> historieZellen_;

    Ansichtskopf* kopf_;
    TrainerPerson person_;
    TMyStringGrid* ligenGrid_;
    QGroupBox* information_;
    QGroupBox* gruppe_;
    TMyStringGrid* kopfGrid_;
    TMyStringGrid* historieGrid_;
    QLabel* keineHistorie_;
    QPushButton* drucken_;
};

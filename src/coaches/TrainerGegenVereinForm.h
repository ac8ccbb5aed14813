#pragma once
// The window "Persönliche Trainer Statistik gegen einen Verein": a coach and a club chosen from
// the open league's lists, "Anzeigen" lists every match of the club in which the coach was in
// charge of the opponent (TrainerGegenVerein), with his won, drawn and lost matches. From the
// chosen row "Spiel &Info" opens the match view in the row's own league and season; "Trainer
// &Inform." and "His&torie" open the coach's information page and career; "&Drucken" prints the
// list or writes it as a text file.

#include <QDialog>
#include <QPixmap>
#include <array>

#include "coaches/TrainerGegenVerein.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TMyStringGrid;

class TTrainerGegenVerein : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerGegenVerein(QWidget* eltern = nullptr);
    ~TTrainerGegenVerein() override;

    // Row k for the printout; the empty row outside 1..rows.
    TGegenVereinSpiel HoleZeile(int k) const { return statistik_.HoleZeile(k); }
    TGegenVereinSummen HoleSummen() const { return statistik_.HoleSummen(); }
    const TrainerGegenVerein& Statistik() const { return statistik_; }
    int GewaehlteZeile() const { return zeile_; }

    static constexpr int HilfeKontext = 7110;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Leeren();
    void ListBoxTrainerClick();
    void ListBoxVereinClick();
    // Another coach or club chosen: the statistics shown are not theirs; out of sight, with the
    // buttons that act on them, until "Anzeigen".
    void VerwerfeErgebnis();
    void AnzeigenButtonClick();
    void ZeigeTrainer();
    void FuelleTabelle();
    void SpielInfoButtonClick();
    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();
    void DruckenButtonClick();

    TrainerGegenVerein statistik_;
    bool aktiviert_ = false;
    bool trainerGewaehlt_ = false;
    bool vereinGewaehlt_ = false;
    int zeile_ = 0;
    std::array<QPixmap, 3> haende_;  // won, drawn, lost

    Ansichtskopf* kopf_;
    QListWidget* trainerListe_;
    QListWidget* vereinsListe_;
    QPushButton* anzeigen_;
    QLabel* name_;
    QLabel* nationalitaet_;
    QLabel* flagge_;
    QLabel* bild_;
    QLabel* spieleText_;
    QLabel* strich_;
    std::array<QLabel*, 3> kopfHaende_{};
    std::array<QLabel*, 4> summen_{};  // matches, won, drawn, lost
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* leer_;
    QPushButton* spielInfo_;
    QPushButton* trainerInfo_;
    QPushButton* historie_;
    QPushButton* drucken_;
};

#pragma once
// The window "Trainer Erfolgsstatistik": the coaches with success records ranked by their titles
// (TrainerErfolgsstatistik) in fourteen orders, the trophy pictures of the league over the title
// columns, the picture of the selected coach. "Trainer &Informat." (or a double click) opens the
// coach's information page, "&Drucken" prints the ranking or writes it as a text file.

#include <QDialog>

#include "coaches/TrainerErfolgsstatistik.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TTrainerErfolgsstatistik : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerErfolgsstatistik(QWidget* eltern = nullptr);
    ~TTrainerErfolgsstatistik() override;

    // Row k for the printout; the empty row outside 1..rows.
    TTrainerErfolgsZeile HoleZeile(int k) const { return statistik_.HoleZeile(k); }
    const TrainerErfolgsstatistik& Statistik() const { return statistik_; }
    int GewaehlteZeile() const { return zeile_; }

    static constexpr int HilfeKontext = 7040;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void RadioGroup1Click(int index);
    void FuelleTabelle();
    void ZeigeTrainerbild();
    void TrainerInfoButtonClick();
    void DruckenButtonClick();

    TrainerErfolgsstatistik statistik_;
    bool aktiviert_ = false;
    int zeile_ = 0;

    Ansichtskopf* kopf_;
    RadioGruppe* sortierung_;
    TMyStringGrid* gruppen_;
    TMyStringGrid* grid_;
    QLabel* leer_;
    QLabel* hinweis_;
    QLabel* bild_;
    QPushButton* info_;
    QPushButton* drucken_;
};

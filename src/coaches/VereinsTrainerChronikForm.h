#pragma once
// The window "Vereins Trainer Chronik": every coach of one club across the leagues of its kind
// and the seasons on disk, per term ("Überblick") or per season ("Detail"). The club is chosen
// from the current league's clubs, or preset by the opener (the list is then disabled). From a
// row it opens the coach's information page and his history; "&Drucken" prints or writes the
// entries in the current mode.

#include <QDialog>
#include <cstdint>

#include "coaches/VereinsTrainerChronik.h"

class Ansichtskopf;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TVereinsTrainerChronik : public QDialog {
    Q_OBJECT

public:
    explicit TVereinsTrainerChronik(QWidget* eltern = nullptr);
    ~TVereinsTrainerChronik() override;

    // The club preset by the opener (0: none); set before the window is shown.
    std::uint16_t VorgabeVerein = 0;

    const VereinsTrainerChronik& Chronik() const { return chronik_; }
    // The selected entry, 1-based; 0 without entries.
    int GewaehlteZeile() const { return zeile_; }
    // How often the files were read for a club and shown (the mode switch reads none).
    int Ermittlungen() const { return ermittlungen_; }

    static constexpr int HilfeKontext = 7150;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void RadioGroup1Click();
    void FuelleTabelle();
    void WaehleZeile(int zeile);
    void ZeigeTrainerbild();
    void ZeigeWappen();
    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();
    void DruckenButtonClick();

    VereinsTrainerChronik chronik_;
    bool aktiviert_ = false;
    int zeile_ = 0;
    int ermittlungen_ = 0;

    Ansichtskopf* kopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    RadioGruppe* modus_;
    QLabel* bild_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* keine_;
    QPushButton* info_;
    QPushButton* historie_;
    QPushButton* drucken_;
};

#pragma once
// The window "Vereins Trainer Chronik": every coach of one club across the leagues of its kind
// and the seasons on disk, per term ("Überblick") or per season ("Detail"). The club is chosen
// from the current league's clubs, or preset by the opener (the list is then disabled). From a
// row it opens the coach's information page and his history; "&Drucken" prints or writes the
// entries in the current mode.

#include <cstdint>

#include "coaches/TrainerListenFenster.h"
#include "coaches/VereinsTrainerChronik.h"

class QComboBox;
class RadioGruppe;

class TVereinsTrainerChronik : public TrainerLigenFenster<TTrainerChronikZeile> {
    Q_OBJECT

public:
    explicit TVereinsTrainerChronik(QWidget* eltern = nullptr);

    // The club preset by the opener (0: none); set before the window is shown.
    std::uint16_t VorgabeVerein = 0;

    const VereinsTrainerChronik& Chronik() const { return chronik_; }
    // How often the files were read for a club and shown (the mode switch reads none).
    int Ermittlungen() const { return ermittlungen_; }

    static constexpr int HilfeKontext = 7150;

protected:
    int Anzahl() const override { return static_cast<int>(chronik_.Eintraege().size()); }
    TTrainerChronikZeile HoleZeile(int r) const override { return chronik_.HoleZeile(r); }
    void DruckenButtonClick() override;

private:
    void ZeigeVereine();
    void FormActivate();
    void ComboBox1Click();
    void RadioGroup1Click();
    void FuelleTabelle();
    void ZeigeWappen();

    VereinsTrainerChronik chronik_;
    int ermittlungen_ = 0;

    QComboBox* vereine_;
    QLabel* wappen_;
    RadioGruppe* modus_;
    QLabel* keine_;
};

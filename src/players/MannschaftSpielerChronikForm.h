#pragma once
// The window "Vereins Spieler Chronik anzeigen": every player who ever played for one club of the
// open league, in its league family and in all leagues of its kind, filtered and sorted five
// ways. From a row it opens the player's record change (the row is refreshed afterwards) and his
// history; "&Drucken" prints or writes the rows shown.

#include <QDialog>

#include "players/SpielerChronik.h"

class Ansichtskopf;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TMannschaftSpielerChronik : public QDialog {
    Q_OBJECT

public:
    explicit TMannschaftSpielerChronik(QWidget* eltern = nullptr);
    ~TMannschaftSpielerChronik() override;

    const SpielerChronik& Chronik() const { return chronik_; }
    // The selected row of the view, 1-based; 0 without rows.
    int GewaehlteZeile() const { return zeile_; }

    static constexpr int HilfeKontext = 8100;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void RadioGroup1Click();
    void RadioGroupSortClick();
    void FuelleTabelle();
    void WaehleZeile(int zeile);
    void ZeigeSpielerbild();
    void ZeigeWappen();
    void AendernButtonClick();
    void SpielerHistorieButtonClick();
    void DruckenButtonClick();
    void SchalteBedienung(bool an);

    SpielerChronik chronik_;
    bool aktiviert_ = false;
    int zeile_ = 0;

    Ansichtskopf* kopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    RadioGruppe* filter_;
    RadioGruppe* sortierung_;
    QGroupBox* gruppe_;
    TMyStringGrid* kopfGrid_;
    TMyStringGrid* grid_;
    QLabel* info_;
    QLabel* bild_;
    QPushButton* aendern_;
    QPushButton* historie_;
    QPushButton* drucken_;
    QPushButton* zurueck_;
};

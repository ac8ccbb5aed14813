#pragma once
// The window "Schiedsrichter Einsätze pro Verein": for a club of the open league, how many of
// its matches each referee officiated as main referee in every league of the same kind. The
// scan runs one league family per step from the event loop; the choices stay disabled
// meanwhile. Rows of the open league's referee file or of all, three orders, printout and text
// file; a row opens the club's matches under that referee.

#include <QDialog>

#include "core/AnsichtsKontext.h"
#include "referees/SchiedsrichterScanLauf.h"
#include "referees/SchiedsrichterVereinEinsatz.h"

class Ansichtskopf;
class QComboBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSchiedsrichterVereinEinsatz : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterVereinEinsatz(QWidget* eltern = nullptr);
    ~TSchiedsrichterVereinEinsatz() override;

    const SchiedsrichterVereinEinsatz& Einsaetze() const { return einsaetze_; }
    bool ScanLaeuft() const { return lauf_.Laeuft(); }
    int GewaehlteZeile() const { return gewaehlteZeile_; }
    bool AlleLigen() const;
    VereinEinsatzSortierung Sortierung() const;

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void BeendeScan();
    void RadioGroup1Click();
    void RadioGroupSortClick();
    void FuelleTabelle();
    void MyStringGrid1SelectCell(int zeile);
    void DetailButtonClick();
    void DruckenButtonClick();

    AnsichtsKontext kontext_;
    SchiedsrichterVereinEinsatz einsaetze_;
    schiri::ScanLauf lauf_;
    bool aktiviert_ = false;
    int gewaehlteZeile_ = 0;

    Ansichtskopf* kopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    QLabel* bild_;
    RadioGruppe* umfang_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QLabel* info_;
    QPushButton* detail_;
    QPushButton* drucken_;
};

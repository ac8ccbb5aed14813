#pragma once
// The window "Platzverweise eines Schiedsrichter": the red and yellow-red cards shown in the
// matches one referee refereed, scanned over the seasons of the league family within his years
// one season-list entry at a time from the event loop once the window shows (rows appear season
// by season; closing the window stops the scan). Four sorts, the match view of a row, printout
// and text file. The window keeps the league context saved while it is open.

#include <QDialog>

#include "core/AnsichtsKontext.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterPlatzverweise.h"
#include "referees/SchiedsrichterScanLauf.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSchiedsrichterPlatzverweise : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterPlatzverweise(QWidget* eltern = nullptr);
    ~TSchiedsrichterPlatzverweise() override;

    // The referee's record; set before the window is shown.
    void SetzeSchiedsrichterDaten(const TSchiedsrichter& s) { info_.SetzeSchiedsrichter(s); }

    const SchiedsrichterPlatzverweise& Info() const { return info_; }
    bool ScanLaeuft() const { return lauf_.Laeuft(); }
    int GewaehlteZeile() const { return gewaehlteZeile_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void InitTabelle();
    void ScanSchritt();
    void BeendeScan();
    void FuelleTabelle(int abZeile);
    PlatzverweisSortierung Sortierung() const;
    void RadioGroupSort1Click();
    void MyStringGrid1SelectCell(int zeile);
    void SpielInfoButtonClick();
    void DruckenButtonClick();
    void TextDateiAusgabe(const QString& dateiname);

    AnsichtsKontext kontext_;
    SchiedsrichterPlatzverweise info_;
    schiri::ScanLauf lauf_;
    bool aktiviert_ = false;
    int gewaehlteZeile_ = 0;

    Ansichtskopf* kopf_;
    schiri::Personenkarte karte_;
    QLabel* gelbRot_;
    QLabel* rot_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QPushButton* spielInfo_;
    QPushButton* drucken_;
    QPushButton* hilfe_;
    QPushButton* zurueck_;
};

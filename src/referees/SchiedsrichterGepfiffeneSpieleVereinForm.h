#pragma once
// The window "Schiedsrichter gepfiffene Spiele eines Vereins": every match of a club of the
// open league in which a referee was the main referee, with its cards and penalties, over all
// leagues of the same kind within the referee's years. Club and referee come from the lists or
// from an opener (then the matches show at once; a referee of another referee file is added to
// the list, which is then locked). The scan runs one league per step from the event loop.

#include <QDialog>
#include <vector>

#include "core/AnsichtsKontext.h"
#include "referees/SchiedsrichterGepfiffeneSpiele.h"
#include "referees/SchiedsrichterScanLauf.h"

class Ansichtskopf;
class QLabel;
class QListWidget;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSchiedsrichterGepfiffeneSpieleVerein : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterGepfiffeneSpieleVerein(QWidget* eltern = nullptr);
    ~TSchiedsrichterGepfiffeneSpieleVerein() override;

    // Presets of an opener, before the window shows.
    void SetzeGewaehlterVerein(const QString& name) { spiele_.SetzeVerein(name); }
    void SetzeSchiedsrichterDaten(const TSchiedsrichter& s) { spiele_.SetzeSchiedsrichter(s); }

    const SchiedsrichterGepfiffeneSpiele& Spiele() const { return spiele_; }
    bool ScanLaeuft() const { return lauf_.Laeuft(); }
    int GewaehlteZeile() const { return gewaehlteZeile_; }
    bool AlleLigen() const;
    bool AlleSaisons() const;
    bool SchiedsrichterGesperrt() const { return schiriGesperrt_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ListBoxMannschaftClick();
    void ListBoxSchiriClick();
    void PasseWahlAn();
    // Another club or referee chosen: the matches on screen are no longer the choice's.
    void VerwirfErgebnis();
    void AnzeigenButtonClick();
    void BeendeScan();
    void RadioGroup1Click();
    void FuelleTabelle();
    void MyStringGrid1SelectCell(int zeile);
    void SpielInfoButtonClick();
    void DruckenButtonClick();

    AnsichtsKontext kontext_;
    SchiedsrichterGepfiffeneSpiele spiele_;
    schiri::ScanLauf lauf_;
    std::vector<TSchiedsrichter> schiris_;  // the entries of the referee list, in list order
    bool aktiviert_ = false;
    bool angezeigt_ = false;  // the collected matches are those of the club and referee chosen
    bool vereinGewaehlt_ = false;
    bool schiriGewaehlt_ = false;
    bool schiriGesperrt_ = false;  // a preset referee of another referee file
    int gewaehlteZeile_ = 0;

    Ansichtskopf* kopf_;
    QListWidget* schiriListe_;
    QLabel* bild_;
    QListWidget* vereine_;
    QLabel* wappen_;
    RadioGruppe* umfang_;
    RadioGruppe* saisons_;
    TMyStringGrid* grid_;
    QLabel* info_;
    QPushButton* anzeigen_;
    QPushButton* spielInfo_;
    QPushButton* drucken_;
};

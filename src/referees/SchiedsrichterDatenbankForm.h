#pragma once
// The window "Schiedsrichter Datenbank": the referees of the current league's referee file with
// their career counters in the referee or the assistant view, filtered by status and sorted in
// one of six orders; from here a referee's information, his change, the referee tool window and
// the printout or text file of the list. The list is loaded when the window is first shown.

#include <QDialog>
#include <array>

#include "referees/SchiedsrichterDatenbank.h"

class Ansichtskopf;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class RadioGruppe;
class TMyStringGrid;

class TSchiedsrichterDatenbank : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterDatenbank(QWidget* eltern = nullptr);

    const SchiedsrichterDatenbank& Liste() const { return liste_; }
    // The selected row of the grid (from 1); 0 while the list is empty.
    int AktuelleZeile() const { return zeile_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void InitTabelle();
    void LadeSymbole();
    void LadeListe();
    void RadioGroupClick();
    void RadioButtonSortClick();
    void FuelleTabelle();
    void WaehleZeile(int zeile);
    void MyStringGrid1SelectCell(int zeile);
    void ZeigeSchiriBild();
    void SchiriInfoButtonClick();
    void AendernButtonClick();
    void NeuerSchiriButtonClick();
    void DruckenButtonClick();
    void TextDateiAusgabe(const QString& dateiname);
    // Reads the list again and shows it with the current choices; `zeile` selected again when
    // the grid has it.
    void LadeNeuUndWaehle(int zeile);
    SchiriAnsicht Ansicht() const;
    SchiriStatusFilter Status() const;
    SchiriSortierung Sortierung() const;
    void SetzeSortierung(SchiriSortierung sortierung);

    SchiedsrichterDatenbank liste_;
    int zeile_ = 0;
    bool aktiviert_ = false;
    bool waehlt_ = false;  // the program sets the choices: no handler runs

    Ansichtskopf* kopf_;
    TMyStringGrid* grid_;
    QLabel* infoMsg_;
    QLabel* bild_;
    QButtonGroup* sortierung_;
    std::array<QRadioButton*, 6> sortKnoepfe_{};
    RadioGruppe* ansicht_;
    RadioGruppe* status_;
    QPushButton* info_;
    QPushButton* aendern_;
    QPushButton* neu_;
    QPushButton* drucken_;
};

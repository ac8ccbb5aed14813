#pragma once
// The window both nationality overviews share (the players of a season or of the league, the
// coaches): the league at the top, "Sortiert nach ..." and the grid of nations with their flags
// (NationenRaster), and the buttons "&Detail" (also a double click on a row), "&Drucken", the help
// and "&Zurück". The rows are read once, when the window is first shown, and listed by country
// name; the choice sorts them again. The view reads, sorts and prints its rows and opens the
// detail of the selected nation.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "players/NationenZeilen.h"
#include "shell/Ansichtskopf.h"

class QGroupBox;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class NationenUeberblickFenster : public QDialog {
    Q_OBJECT

public:
    ~NationenUeberblickFenster() override;

    // Row k for the printout; the empty row outside 1..rows.
    TNationenZeile HoleZeile(int k) const { return Zeilen().HoleZeile(k); }

protected:
    struct Aufbau {
        QString objektName;
        QString titel;
        Ansichtskopf::Text kopfText = Ansichtskopf::Text::Liga;
        QString anzahlText;  // the count choice: its caption and object name
        QString anzahlName;
        int hilfeKontext = 0;
        QString hilfeText;  // the help button's caption; empty: no button, F1 alone
        bool fokusNachFuellen = false;  // whether the grid takes the focus once it is filled
    };
    NationenUeberblickFenster(QWidget* eltern, const Aufbau& aufbau);

    // The view's rows, read (may show the error box; the window caption may follow the rows),
    // sorted (0 by country name, 1 by count) and shown.
    virtual const NationenZeilen& Zeilen() const = 0;
    virtual void Lies() = 0;
    virtual void Sortiere(int art) = 0;
    virtual QStringList Zellen(int k) const = 0;
    virtual QString GruppenTitel() const = 0;
    // Whether "&Detail" opens anything while there are rows.
    virtual bool DetailMoeglich() const = 0;
    virtual void DetailButtonClick() = 0;
    virtual void DruckenButtonClick() = 0;

    Ansichtskopf* kopf() const { return kopf_; }
    // The selected row, 1-based.
    int AusgewaehlteZeile() const { return ausgewaehlteZeile_; }

    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void RadioGroup1Click(int index);
    void FuelleTabelle();

    bool fokusNachFuellen_;
    bool aktiviert_ = false;
    int ausgewaehlteZeile_ = 1;

    Ansichtskopf* kopf_;
    RadioGruppe* sortierung_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QPushButton* detail_;
    QPushButton* drucken_;
};

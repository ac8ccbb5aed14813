#pragma once
// The duplicate dialog "Spielerauswahl" ("Trainerauswahl" for coaches): the explanation of its
// mode, the name line, the records found (nothing preselected) and the buttons of the mode.
// Callers create it, set the mode and what the mode needs, load the list, show it modally and
// read `Ergebnis`; closing it without a decision gives the decision 4 (cancel).
//
//     TVerifyEingabe dialog(this);
//     dialog.SetzeModus(1);
//     dialog.SetzeNamenText(verein);
//     dialog.LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
//     dialog.exec();
//     switch (dialog.Ergebnis()) { ... }

#include <QDialog>

#include "players/VerifyEingabe.h"

class QLabel;
class QListWidget;
class QVBoxLayout;

class TVerifyEingabe : public QDialog, public TVerifyEingabeLogik {
    Q_OBJECT

public:
    explicit TVerifyEingabe(QWidget* eltern = nullptr);

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void OrdneSchaltflaechen();
    void ListeButtonClick();
    void EingabeButtonClick();
    void UebernehmeButtonClick();

    QLabel* text_;
    QLabel* name_;
    QListWidget* liste_;
    QVBoxLayout* layout_;
    bool aktiviert_ = false;
};

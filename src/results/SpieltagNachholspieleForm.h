#pragma once
// The postponed-matches window "Nachholspiele" of the open season (or of the season another
// window has loaded): the overdue matches in a grid, one at a time taken into the entry below
// to enter the catch-up date, the result and the details; printing the list or writing it as a
// text file.

#include <QDate>
#include <QDialog>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "results/Nachholspiele.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RadioGruppe;
class QToolButton;
class TMyStringGrid;
class TorFeld;
class VereinsPanel;

class TSpieltagNacholspieleNeu : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpieltagNacholspieleNeu(QWidget* eltern = nullptr);

    // The day the 3-day rule is measured from; today unless set before showing.
    QDate Heute = QDate::currentDate();

    const std::vector<TNachholspiel>& Liste() const { return liste_; }

private:
    void FormActivate();
    void ListeAufbauen();
    void Sortieren();
    void ListeAnzeigen();
    void EingabeClick();
    void ZeigeEintrag();
    void DatumClick();
    void UhrzeitClick();
    void DetailsClick();
    void SpeichernClick();
    void AbbrechenClick();
    void SportgerichtClick();
    void DruckenClick();
    void SetzeEingabeAktiv(bool aktiv);

    std::vector<TNachholspiel> liste_;
    TNachholspiel eintrag_;

    Ansichtskopf* ligaKopf_;
    TMyStringGrid* grid_;
    QPushButton* eingabe_;
    QLabel* leer_;
    QGroupBox* eingabeGruppe_;
    QRadioButton* datum_;
    QRadioButton* uhrzeit_;
    VereinsPanel* heim_;
    VereinsPanel* gast_;
    TorFeld* heimTore_;
    TorFeld* gastTore_;
    QLabel* trenner_;
    QToolButton* details_;
    QPushButton* speichern_;
    QPushButton* abbrechen_;
    RadioGruppe* sortierung_;
    QPushButton* sportgericht_;
    QPushButton* drucken_;
};

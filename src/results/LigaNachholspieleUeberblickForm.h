#pragma once
// The window "Überblick der Nachholspiele": the open matches of the season of the open
// season's name in every league, sorted by league or date; from a row the postponed-matches
// window of that league's season; printing the list or writing it as a text file.

#include <QDialog>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "results/NachholspieleUeberblick.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class QRadioButton;
class RadioGruppe;
class TMyStringGrid;

class TLigaNachholspieleUeberblick : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TLigaNachholspieleUeberblick(QWidget* eltern = nullptr);

    const std::vector<TOffenesSpiel>& Liste() const { return liste_; }

private:
    void FormActivate();
    void Scannen();
    void Sortieren();
    void ListeAnzeigen();
    void EingabeClick();
    void DruckenClick();

    std::vector<TOffenesSpiel> liste_;

    Ansichtskopf* ligaKopf_;
    TMyStringGrid* grid_;
    QLabel* leer_;
    RadioGruppe* sortierung_;
    QPushButton* eingabe_;
    QPushButton* drucken_;
};

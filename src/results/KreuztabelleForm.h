#pragma once
// The cross-table window "Kreuztabelle" of the open season: the matrix of all results with the
// clubs' crests, the results decided by the sports court in red, the notes on withdrawn clubs;
// printing it (landscape) or writing it as a text file.

#include <QDialog>
#include <QPixmap>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "results/Kreuztabelle.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TKreuztabelle : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TKreuztabelle(QWidget* eltern = nullptr);

    // Row i of the matrix (for the printout).
    const TKreuztabellenZeile& HoleZeile(int i) const { return matrix_.HoleZeile(i); }
    const Kreuztabelle& Matrix() const { return matrix_; }

private:
    void FormActivate();
    void ZeigeMatrix();
    void DruckenClick();
    QStringList Hinweise() const;

    Kreuztabelle matrix_;
    std::vector<QPixmap> wappen_;  // per row, from 1
    QPixmap ball_;

    Ansichtskopf* ligaKopf_;
    QLabel* headline_;
    TMyStringGrid* grid_;
    QLabel* sportgericht_;
    QLabel* info2_;
    QLabel* info1_;
    QPushButton* drucken_;
    QPushButton* abbrechen_;
};

#pragma once
// The totals box of the league and club history windows ("GroupBox1" beside the grid): one
// label a total of the kind (penalties: all, converted, missed; cards: yellow, yellow-red and red
// with their pictures under "Gesamt ..."; goals: goals, penalty goals, own goals), hidden for the
// spectators. Also the card pictures in the caption cells of the cards grid.

#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "history/HistorieKennzahlen.h"

class QGridLayout;
class QLabel;
class TMyStringGrid;

class HistorieSummenBox : public QGroupBox {
    Q_OBJECT

public:
    // The box with the labels of `art`; empty and hidden for the spectators.
    HistorieSummenBox(HistorieArt art, QWidget* eltern);

    // The totals in the labels' order; a missing one leaves its label empty.
    void Setze(const QStringList& summen);
    // Every label back to "0".
    void Nullen();
    // The heading over the totals ("Gesamtstatistik nach … Jahren <league>"), wrapped within the
    // box's width, so that a long league name does not widen the window at the grid's cost.
    void SetzeUeberschrift(const QString& text);

private:
    void Ueberschrift();
    QLabel* Label(const QString& titel, const QString& name, const QString& bild = {}, const QString& hinweis = {},
                  const QString& bildName = {});

    QGridLayout* layout_;
    QLabel* ueberschrift_ = nullptr;
    std::vector<QLabel*> labels_;
};

// The cards grid: the yellow, yellow-red and red card pictures centred in the caption cells of
// columns 1 to 3, scaled down to the row's height.
void ZeigeKartenImKopf(TMyStringGrid& grid);

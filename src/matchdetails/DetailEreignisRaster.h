#pragma once
// The event grids of the match-detail editor: the goals and the cautions of the working copy,
// each in a grid under its title (crests, cards and red names drawn into the cells), shown
// while they hold a row, and the goal and caution dialogs that add an event of a player on the
// pitch or change or delete the event of a grid row.

#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/Detailpuffer.h"

class QColor;
class QLabel;
class QPainter;
class QRect;
class QWidget;
class TMyStringGrid;

class DetailEreignisRaster {
public:
    // Makes both titles and grids, hidden, as children of the editor `editor`, which is the
    // parent of the dialogs too; `bilder` holds the crests and cards the grids draw by name.
    // Both outlive the grids.
    DetailEreignisRaster(QWidget* editor, TDetailpuffer& puffer, const std::map<QString, QPixmap>& bilder);

    QLabel* ToreTitel() const { return toreTitel_; }
    TMyStringGrid* Tore() const { return tore_; }
    QLabel* VerwarnungenTitel() const { return verwarnungenTitel_; }
    TMyStringGrid* Verwarnungen() const { return verwarnungen_; }

    // The goals grid with `zeilen`, shown with its title while it has any; true when it shows.
    bool ZeigeTore(std::vector<TTorAnzeigeZeile> zeilen);
    // The cautions of the working copy in their grid, shown with its title while there are any.
    void ZeigeVerwarnungen();
    // Both grids and their titles hidden.
    void Verberge();

    // A new goal (else caution) of the player on the button `tag` through its dialog: true when
    // it was entered, the hints about other clubs' statistics of a caution shown.
    bool NeuesEreignis(int tag, bool tor);
    // Row `zeile` (from 1) of the goals (else cautions) grid changed or deleted through the
    // dialog: false, and no dialog, for a row outside the grid's events or not in use.
    bool BearbeiteZeile(bool tor, int zeile);

private:
    void zeichneZelle(TMyStringGrid* grid, int spalte, int zeile, QPainter& maler, const QRect& rect) const;
    void faerbeVerwarnung(int spalte, int zeile, QColor& farbe) const;

    QWidget* editor_;
    TDetailpuffer& puffer_;
    const std::map<QString, QPixmap>& bilder_;
    QLabel* toreTitel_;
    TMyStringGrid* tore_;
    QLabel* verwarnungenTitel_;
    TMyStringGrid* verwarnungen_;
    std::vector<TTorAnzeigeZeile> torZeilen_;
    std::vector<TVerwarnungAnzeigeZeile> verwarnungsZeilen_;
};

#pragma once
// The frame of the three windows that list one player's incidents match by match (own goals,
// sendings-off, penalties: SpielerEreignisScan): the league's name and flag, the group with the
// list, the wait text while the matches are looked for, "Spiel &Info" (also a double click on a
// row: the match in the match view of the service SpielAnsicht, with the row's league and season
// loaded) and "&Zurück". A one-shot timer starts the scan once the window is shown; the buttons
// stay disabled until it has ended, "Spiel &Info" also while the list is empty or no match view
// is registered.

#include <QDialog>
#include <QPixmap>
#include <map>

#include "players/SpielerEreignisScan.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class TMyStringGrid;

class TSpielerEreignisUeberblick : public QDialog {
    Q_OBJECT

public:
    const SpielerEreignisScan& Scan() const { return scan_; }
    // Whether the scan has run (once, from the timer).
    bool Ermittelt() const { return ermittelt_; }

    // The timer's work: the scan, then the list. Runs once; a later call does nothing.
    void Timer1Timer();
    void SpielInfoButtonClick();

protected:
    TSpielerEreignisUeberblick(QWidget* eltern, SpielerEreignisArt art, const QString& objektName, int hilfe,
                               int timerMs);

    // Takes over the player before the window is shown.
    void SetzeScan(const SpielerEreignisScan& scan);

    void showEvent(QShowEvent* ereignis) override;

private:
    void FuelleTabelle();
    void StringGrid1DrawCell(int spalte, int zeile, QPainter& maler, const QRect& zelle);
    QPixmap Bild(const QString& name);

    SpielerEreignisScan scan_;
    std::map<QString, QPixmap> bilder_;
    bool gestartet_ = false;
    bool ermittelt_ = false;

    Ansichtskopf* kopf_;
    QGroupBox* gruppe_;
    QLabel* info_;
    TMyStringGrid* grid_;
    QLabel* imageVerwElfm_ = nullptr;
    QLabel* imageVersElfm_ = nullptr;
    QLabel* labelVerwElfmeter_ = nullptr;
    QLabel* labelVersElfmeter_ = nullptr;
    QPushButton* spielInfo_;
    QPushButton* zurueck_;
    QTimer* timer_;
};

// A window of the frame opened for a player of the all-time list (`Aufruf`: the service's call).
template <typename Aufruf>
class SpielerEreignisFenster : public TSpielerEreignisUeberblick {
public:
    // The player of the row chosen in the all-time list; before the window is shown.
    void SetzeSpieler(const Aufruf& aufruf) { SetzeScan(SpielerEreignisScan::Von(aufruf)); }

protected:
    using TSpielerEreignisUeberblick::TSpielerEreignisUeberblick;
};

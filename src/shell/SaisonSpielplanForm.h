#pragma once
// The fixture-entry window of the open season, one matchday at a time: the clubs are dragged
// from the list onto the match rows, the matchday gets a date and single matches dates and
// extras of their own. The caption set before showing chooses the mode: "Spielplan anlegen"
// enters the next matchday without fixtures, "Spielplan ändern" the matchday chosen in the
// matchday chooser.

#include <QDialog>
#include <array>

#include "platform/ErstesZeigen.h"
#include "shell/SpielplanSeite.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class SpielplanSlot;
class SpielplanListe;

class TSaisonSpielplan : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonSpielplan(QWidget* eltern = nullptr);

    // A drop on slot `ziel` (1 to 24) from slot `quelle`, or from the list's selected club for
    // `quelle` 0.
    void PanelDragDrop(int ziel, int quelle);
    // A drop of slot `quelle` on the list.
    void ListBox1DragDrop(int quelle);

    const SpielplanSeite& Seite() const { return seite_; }
    bool AnlegeModus() const;

private:
    void FormActivate();
    void NeueSeiteZeigen();
    void ZeigeSeite();
    void RadioButtonDatumClick(int knopf);
    void RadioButtonZusatzClick(int zeile);
    // Stores the page; writes the matchday file when it changed. False when refused or when a
    // file could not be written.
    bool Speichern();
    void OkButtonClick();
    void NSpieltagButtonClick();
    int Hilfekontext() const;

    SpielplanSeite seite_;

    QLabel* label1_;
    QLabel* label2_;
    QLabel* flagge_;
    SpielplanListe* liste_;
    std::array<SpielplanSlot*, SpielplanSeite::Slots + 1> slots_{};
    QRadioButton* spieltagDatum_;
    std::array<QRadioButton*, SpielplanSeite::Zeilen + 1> datum_{};
    std::array<QLabel*, SpielplanSeite::Zeilen + 1> uhrzeit_{};
    std::array<QRadioButton*, SpielplanSeite::Zeilen + 1> zusatz_{};
    std::array<QLabel*, SpielplanSeite::Zeilen + 1> ok_{};
    QPushButton* okKnopf_;
    QPushButton* nSpieltag_;
};

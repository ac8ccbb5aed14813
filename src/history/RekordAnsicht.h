#pragma once
// The frame of the match-record windows (the highest wins and the streaks of wins or defeats, of
// the league or of one chosen club): the league of the family as their header ("LabelLiga"),
// the league context pushed while they are open, and "Spiel &Info" (also a double click on a
// row) for the listed match in its own season and league (the window service SpielAnsicht),
// enabled while rows show and the match view is registered. A club's window chooses the club in
// its list (`ComboBox1`, the current clubs with their former names) with its crest beside it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/RekordSaisons.h"
#include "seasonstats/TStatistikAnsicht.h"

class QComboBox;
class QLabel;
class QPushButton;

class TRekordAnsicht : public TStatistikAnsicht {
    Q_OBJECT

protected:
    TRekordAnsicht(Aufbau aufbau, QWidget* eltern);

    // The match of grid line `zeile`; none for a line without one.
    virtual std::optional<TGelistetesSpiel> SpielDerZeile(int zeile) const = 0;

    void showEvent(QShowEvent* ereignis) override;

    // Adds "Spiel &Info" to the button row (after the view's own controls in the tab order).
    void SpielInfoAnfuegen();
    // "Spiel &Info" disabled until rows show again.
    void SperreSpielInfo();
    // Shows the grid lines, or `leer` when there are none.
    void ZeigeSpiele(const std::vector<QStringList>& zellen, const QString& leer);
    // A club's window: its club list and crest; the list is filled when the window is first
    // shown, and choosing a club computes its rows (`keinVerein` when the list has no text).
    void WaehleVereinIn(QComboBox* vereine, QLabel* wappen, const QString& keinVerein);

    // The chosen club; 0 while none is.
    std::uint16_t verein_ = 0;

private:
    void SpielInfoButtonClick();
    void ComboBox1Click();

    QPushButton* spielInfo_ = nullptr;
    QComboBox* vereine_ = nullptr;
    QLabel* wappen_ = nullptr;
    QString keinVerein_;
};

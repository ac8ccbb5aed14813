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
#include "seasonstats/VereinsAnsicht.h"

class QPushButton;

class TRekordAnsicht : public TVereinsAnsicht {
    Q_OBJECT

protected:
    TRekordAnsicht(Aufbau aufbau, QWidget* eltern);

    // The match of grid line `zeile`; none for a line without one.
    virtual std::optional<TGelistetesSpiel> SpielDerZeile(int zeile) const = 0;

    // Adds "Spiel &Info" to the button row (after the view's own controls in the tab order).
    void SpielInfoAnfuegen();
    // "Spiel &Info" disabled until rows show again.
    void SperreSpielInfo();
    // Shows the grid lines, or `leer` when there are none.
    void ZeigeSpiele(const std::vector<QStringList>& zellen, const QString& leer);

private:
    void SpielInfoButtonClick();

    QPushButton* spielInfo_ = nullptr;
};

// A match-record window on its logic class, whose rows name their matches (Spiel(zeile)).
template <class Logik>
class TRekordAnsichtMit : public TStatistikAnsichtMit<Logik, TRekordAnsicht> {
protected:
    using TStatistikAnsichtMit<Logik, TRekordAnsicht>::TStatistikAnsichtMit;

    std::optional<TGelistetesSpiel> SpielDerZeile(int zeile) const override { return this->statistik_.Spiel(zeile); }
};

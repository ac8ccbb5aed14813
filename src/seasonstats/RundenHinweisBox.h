#pragma once
// The box "Information" ("GroupBox3" beside the grid) of the matchday overviews of a season:
// for the split season it holds the note that the rounds are listed with the group's
// matchdays; otherwise it is hidden.

#include <QGroupBox>

class QLabel;

class RundenHinweisBox : public QGroupBox {
    Q_OBJECT

public:
    // The box, hidden, in window `fenster`.
    explicit RundenHinweisBox(QWidget* fenster);

    // Shows `hinweis`; an empty one hides the box and leaves the general note in it.
    void Zeige(const QString& hinweis);

private:
    QLabel* text_;
};

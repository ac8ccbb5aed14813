#pragma once
// The dialog "Vereinszugehörigkeit der Spieler ermitteln": explains the recalculation of the
// clubs' in-club-since texts and the players' last clubs (VereinszugehoerigkeitBerechnung) and
// runs it on "&Start", showing the club in progress; the buttons are locked while it runs.

#include <QDialog>

class QLabel;
class QPushButton;

class TUpdateImVereinAb : public QDialog {
    Q_OBJECT

public:
    explicit TUpdateImVereinAb(QWidget* eltern = nullptr);

private:
    void StartButtonClick();
    void SetzeKnoepfe(bool frei);

    QLabel* label3_;
    QLabel* label4_;
    QPushButton* start_;
    QPushButton* hilfe_;
    QPushButton* zurueck_;
};

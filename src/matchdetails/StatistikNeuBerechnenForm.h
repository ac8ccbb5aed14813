#pragma once
// The window "Statistiken neu berechnen": explains what the rebuild of the league's statistics
// from the stored match details does and runs it, showing how far it has got.

#include <QDialog>

class QLabel;
class QPushButton;

class TStatistikNeuBerechnen : public QDialog {
    Q_OBJECT

public:
    explicit TStatistikNeuBerechnen(QWidget* eltern = nullptr);

private:
    void StartButtonClick();
    void zeigeSchritt(const QString& liga, const QString& schritt);
    void sperreKnoepfe(bool gesperrt);

    QLabel* label3_;
    QLabel* label4_;
    QPushButton* start_;
    QPushButton* hilfe_;
    QPushButton* zurueck_;
    bool startMoeglich_ = false;
};

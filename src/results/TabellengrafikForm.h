#pragma once
// The window "Tabellengrafik": the course of one club's table position through the season in
// memory, for one table kind, as a chart; in 1991/92 from a club's season overview continued
// with the club's promotion or relegation round. The caller sets the fields before showing it;
// the course is computed when the window is first shown. "&Drucken" prints the chart.

#include <QDialog>
#include <cstdint>

#include "platform/ErstesZeigen.h"
#include "results/Tabellengrafik.h"

class Ansichtskopf;
class GrafikAnsicht;
class Grafikrahmen;
class QLabel;
class QWidget;

class TTabellengrafik : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TTabellengrafik(QWidget* eltern = nullptr);

    std::uint16_t VereinsNummer = 0;
    QString VereinsNameVorgabe;
    Tabellenart TabellenArt = Tabellenart::Standard;
    QString RundenLigaName;
    bool MitRunde = false;  // opened from a club's season overview

    // Computes the course and fills the chart (done once, when the window is first shown).
    void Berechne();
    const TabellengrafikDaten& Daten() const { return daten_; }
    GrafikAnsicht* Grafik() const;

private:
    bool berechnet_ = false;
    TabellengrafikDaten daten_;
    Ansichtskopf* kopf_;
    Grafikrahmen* rahmen_;
    QLabel* legendeText1_;
    QLabel* legendeText2_;
};

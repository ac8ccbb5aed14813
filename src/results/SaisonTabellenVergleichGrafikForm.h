#pragma once
// The window "Saison Tabellen Vergleich Grafik": up to four curves of table positions in one
// chart, either one club over up to four seasons ("SaisonVergleich", computed inside the
// context its caller pushed) or up to four clubs of the open season ("MannschaftVergleich").
// The caller sets the fields; the curves are computed when the window is first shown.
// "&Drucken" prints the chart.

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

#include "core/TLigaSaisonListClass.h"
#include "platform/ErstesZeigen.h"
#include "results/TabellenVergleich.h"

class Ansichtskopf;
class GrafikAnsicht;
class Grafikrahmen;
class QLabel;

class TSaisonTabellenVergleichGrafik : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonTabellenVergleichGrafik(QWidget* eltern = nullptr);

    QString Modus = QStringLiteral("MannschaftVergleich");  // or "SaisonVergleich"
    std::uint16_t Anzahl = 0;
    std::array<std::uint16_t, MaxVergleichsKurven> Vereine{};  // season comparison: only the first
    QString RundenLigaName;
    // Season comparison: the chosen seasons in box order and the club box's text.
    std::vector<TLigaSaisonEintrag> Saisons;
    QString VereinsText;

    void Berechne();
    const TabellenVergleichDaten& Daten() const { return daten_; }
    GrafikAnsicht* Grafik() const;

private:
    bool saisonvergleich() const { return Modus == QStringLiteral("SaisonVergleich"); }
    void zeigeWappen();

    bool berechnet_ = false;
    TabellenVergleichDaten daten_;
    Ansichtskopf* kopf_;
    Grafikrahmen* rahmen_;
    std::array<QLabel*, MaxVergleichsKurven> wappen_{};
    std::array<QLabel*, MaxVergleichsKurven> wappenTexte_{};
    std::array<QLabel*, MaxVergleichsKurven> legendenBilder_{};
    std::array<QLabel*, MaxVergleichsKurven> legendenTexte_{};
};

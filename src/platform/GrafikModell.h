#pragma once
// What a statistics chart shows, as plain values: up to five series (area or bars), their
// points with labels, the title lines, the legend, the axis titles, the points per page and the
// background. The chart windows and the chart printout fill one; GrafikModellZeichnen.h draws
// it with Qt Charts.
//
//     GrafikModell m;
//     ModellReihe& tore = m.Reihe(2);
//     tore.Aktiv = true;
//     tore.Farbe = Qt::blue;
//     tore.Hinzu(QStringLiteral("1."), 4);
//     tore.Leer(QStringLiteral("2."));        // a slot with its label and no bar
//     m.PunkteProSeite = 34;
//
// A point stands at the index it has in its series; the category of an index takes the label of
// the first series that has a point there. A series stacked on another stands on that series'
// values of the same index.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class ModellReihenArt : std::uint8_t { Flaeche, Balken };

// The shape of a bar. Qt Charts draws every bar as a rectangle; the shape is kept for whoever
// reads the model.
enum class Balkenform : std::uint8_t { Rechteck, Pyramide, Kegel };

struct ModellPunkt {
    QString Beschriftung;
    std::optional<std::int64_t> Wert;  // none: an empty slot with its label
    QColor Farbe;                      // invalid: the series' colour
};

struct ModellReihe {
    bool Aktiv = false;
    ModellReihenArt Art = ModellReihenArt::Balken;
    Balkenform Form = Balkenform::Rechteck;
    QColor Farbe = Qt::blue;
    // How far above its point (in pixels) the value mark stands; a negative length puts it
    // that far into the bar.
    int Pfeillaenge = 0;
    int GestapeltAuf = 0;  // the series (1 to 5) it stands on; 0: on the axis
    QString Legende;
    std::vector<ModellPunkt> Punkte;

    void Hinzu(const QString& beschriftung, std::int64_t wert, const QColor& farbe = {});
    void Leer(const QString& beschriftung);
    // The colour point i is drawn in.
    QColor FarbeVon(std::size_t i) const;
};

struct GrafikModell {
    static constexpr int AnzahlReihen = 5;

    // Series k, 1 to 5.
    ModellReihe& Reihe(int k) { return reihen_.at(static_cast<std::size_t>(k - 1)); }
    const ModellReihe& Reihe(int k) const { return reihen_.at(static_cast<std::size_t>(k - 1)); }

    QStringList Titel;
    bool LegendeSichtbar = false;
    QString AchseLinks;
    QString AchseUnten;
    int PunkteProSeite = 0;  // 0: every point on one page
    QColor Hintergrund = QColor(192, 192, 192);

    // The number of categories: the most points of an active series.
    int Punktanzahl() const;
    // The pages of PunkteProSeite categories; at least 1.
    int Seiten() const;
    // The first category of page `seite` (from 1) and the number of categories on it.
    std::pair<int, int> SeitenBereich(int seite) const;
    // The label of every category.
    QStringList Beschriftungen() const;
    // The height of point i of series k: its value plus, for a stacked series, the height of the
    // series it stands on (a chain of at most five); 0 for an empty or missing point.
    std::int64_t Hoehe(int k, std::size_t i) const;
    // The highest point of the active series, stacks included; 0 when nothing is above zero.
    std::int64_t Maximum() const;
    // Every series inactive and emptied.
    void Leere();

private:
    std::array<ModellReihe, AnzahlReihen> reihen_{};
};

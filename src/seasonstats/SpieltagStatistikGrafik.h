#pragma once
// The matchday statistics chart of the open season: the logic of the window
// TSpieltagStatistikGrafik. One of eight statistics, one point per matchday up to the current
// matchday, then labelled empty slots up to the season's last matchday:
//
//     SpieltagStatistikGrafik g;
//     g.SetzeGrafikArt(StatistikGrafikArt::Tore);
//     g.Baue();                                   // reads the open season and its statistics file
//     chart(g.Modell());  printable = g.DruckenMoeglich();
//
// Kinds 1 to 8: spectators, goals, goals with penalty, own, free-kick or header goals, converted
// and missed penalties, cards. The goals are counted from the played matches with the rulings
// applied (a "Punktwertung" counts no goals); every other value comes from the first statistics
// record of the matchday (none: all 0). A matchday is labelled "n.", or n alone when the current
// matchday is above 43.
//
// The split season 1991/92 (a "BUNDESLIGA" group "NORD" or "SüD", or one of its rounds): every
// league of the family that has a scorer file of the season is loaded in turn, with its own
// rulings, under a pushed league context that gives the open season back at the end. A group
// league (or the last entry) is drawn; a promotion or relegation round before it is added into
// the round sums of round matchdays 1 to 10, which the last entry draws as the points "1A." to
// "10A" with a second title line. That path draws no empty slots and keeps printing enabled.

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/GrafikModell.h"
#include "shell/dienste/SaisonStatistikDienste.h"

// One drawn point, as the printout reads it.
struct TGrafikZeile {
    QString Beschriftung;  // at most 3 characters
    std::int32_t Wert1 = 0;
    std::int32_t Wert2 = 0;
    std::int32_t Wert3 = 0;
    QColor Farbe1;  // set by the spectators only

    bool operator==(const TGrafikZeile&) const = default;
};

class SpieltagStatistikGrafik {
public:
    // The kind 1 to 8; 0 (no kind) for any other number.
    void SetzeGrafikArt(int art);
    void SetzeGrafikArt(StatistikGrafikArt art);
    int GrafikArt() const { return art_; }

    // Builds the chart afresh from the open season (SaisonDaten) and LigaControl. An
    // unreadable file ends with its IoFehler; the open season is in memory again then.
    void Baue();

    const GrafikModell& Modell() const { return modell_; }
    // The window caption of the kind ("Spieltag Statistik Grafik" without one).
    QString Fenstertitel() const { return fenstertitel_; }
    QString Titelzeile1() const { return titel1_; }
    QString Titelzeile2() const { return titel2_; }
    bool Rundenmodus() const { return rundenmodus_; }
    // Rows 1 to the last one filled; row 0 is unused.
    const std::vector<TGrafikZeile>& GrafikZeilen() const { return zeilen_; }
    std::int64_t GroessterWert() const { return groessterWert_; }
    bool DruckenMoeglich() const { return drucken_; }
    // The current matchday and the number of matchdays of the open season when it was built
    // (the printout adds the empty slots from them).
    int AktuellerSpieltag() const { return aktuell_; }
    int AnzahlSpieltage() const { return anzahlSpieltage_; }

    // The label of matchday `spieltag` when the current matchday is `aktuell`.
    static QString Beschriftung(int spieltag, int aktuell);

    // Series colours (the platform's standard colours).
    static const QColor Rot, Blau, Orange, Gelb, Limone;

private:
    class Lauf;

    int art_ = 0;
    GrafikModell modell_;
    QString fenstertitel_ = QStringLiteral("Spieltag Statistik Grafik");
    QString titel1_;
    QString titel2_;
    bool rundenmodus_ = false;
    std::vector<TGrafikZeile> zeilen_;
    std::int64_t groessterWert_ = 0;
    bool drucken_ = true;
    int aktuell_ = 0;
    int anzahlSpieltage_ = 0;
};

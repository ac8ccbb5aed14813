#pragma once
// The spectators chart of one club: a red bar per home match (or per away match) of the club's
// list, labelled with its matchday ("25A" for a round's matchday 3), paged by the points of a
// page (16 with a round's match, else half the season's matchdays). The logic of the window
// TSaisonStatistikGrafik and what its printout reads.

#include <QString>

#include "platform/GrafikModell.h"
#include "seasonstats/StatistikGrafikReport.h"

class SaisonZuschauerMannschaft;

class SaisonStatistikGrafik {
public:
    static QString Heimbilanz() { return QStringLiteral("Heimbilanz"); }
    static QString Auswaertsbilanz() { return QStringLiteral("Auswaertsbilanz"); }

    // The club's list and the season's number of matchdays; chooses the home balance, or the
    // away balance when the club has away matches only, and draws.
    void Setze(const SaisonZuschauerMannschaft& liste, int anzahlSpieltage, const QString& verein);

    const QString& Bilanzart() const { return bilanzart_; }
    // The balance button is shown only when the club has home and away matches.
    bool BilanzKnopfSichtbar() const;
    // The caption of the balance button: the balance it switches to.
    QString BilanzKnopfText() const;
    // Switches between the home and the away balance and draws again.
    void WechsleBilanz();

    bool MitRunden() const { return mitRunden_; }
    int PunkteProSeite() const { return punkteProSeite_; }
    const TVereinsGrafikDaten& Daten() const { return daten_; }
    const GrafikModell& Modell() const { return modell_; }

private:
    void ZeigeBilanz();

    const SaisonZuschauerMannschaft* liste_ = nullptr;
    QString verein_;
    QString bilanzart_ = Heimbilanz();
    bool mitRunden_ = false;
    int anzahlSpieltage_ = 0;
    int punkteProSeite_ = 0;
    TVereinsGrafikDaten daten_;
    GrafikModell modell_;
};

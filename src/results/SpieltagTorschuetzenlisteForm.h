#pragma once
// The scorer window "Torschützenstatistik" (and its own-goal and penalty variants): the list of
// the open season up to a matchday with the players' names, clubs and pictures; the player's
// season information; printing the list or writing it as a text file. The list itself is
// computed by Torschuetzenliste, one moment after the window shows, so that the window with its
// wait label is painted first.

#include <QDialog>
#include <cstdint>

#include "platform/ErstesZeigen.h"
#include "results/Torschuetzenliste.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TSpieltagTorschuetzenliste : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpieltagTorschuetzenliste(QWidget* eltern = nullptr);

    // Set before showing.
    void SetzeModus(std::uint8_t modus) { liste_.SetzeModus(modus); }
    void SetzeSpieltag(std::uint8_t spieltag) { liste_.SetzeSpieltag(spieltag); }
    void SetzeAusTabelle() { liste_.SetzeAusTabelle(); }

    // The calculation and its entries, also without showing the window.
    void BerechneTorschuetzen() { liste_.BerechneTorschuetzen(); }
    int AnzahlTorschuetzen() const { return liste_.AnzahlTorschuetzen(); }
    TTorschuetzenEintrag HoleTorschuetze(int i) const { return liste_.HoleTorschuetze(i); }
    std::uint8_t SpieltagTore(std::uint16_t spieler) const { return liste_.SpieltagTore(spieler); }
    const Torschuetzenliste& Liste() const { return liste_; }

    // True once the calculation has run and the grid is filled.
    bool Berechnet() const { return berechnet_; }

private:
    void Aktivieren();
    void Berechnen();
    void ZeigeListe();
    void ZeigeSpielerbild();
    void SpielerInfoClick();
    void DruckenClick();
    int GewaehlteZeile() const;

    Torschuetzenliste liste_;
    bool berechnet_ = false;
    int maxZeilen_ = 19;

    QLabel* ligaLabel_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    QLabel* flagge_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* warten_;
    QLabel* hinweis_;
    QLabel* bildPanel_;
    QLabel* bild_;
    QPushButton* spielerInfo_;
    QPushButton* drucken_;
    QPushButton* hilfe_;
    QPushButton* zurueck_;
};

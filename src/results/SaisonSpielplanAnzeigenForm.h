#pragma once
// The window "Spielplan anzeigen": the fixtures and results of one matchday of the open season,
// stepping forward and backward or to a matchday picked in the main window's chooser; prints
// or exports a range of matchdays, two side by side.

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

class TSaisonSpielplanAnzeigen : public QDialog {
    Q_OBJECT

public:
    static constexpr int Zeilen = 12;

    explicit TSaisonSpielplanAnzeigen(QWidget* eltern = nullptr);

    // The matchday shown; the main window sets the one chosen in its chooser before showing.
    void SetzeSpieltag(std::uint8_t spieltag);
    int Spieltag() const { return spieltag_; }

private:
    void ZeigeSpieltag();
    void NaechsterSpieltagClick();
    void DruckenClick();

    int spieltag_ = 1;
    QLabel* ligaLabel_;
    QLabel* flagge_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    std::array<QLabel*, Zeilen> datum_{};
    std::array<QLabel*, Zeilen> uhrzeit_{};
    std::array<QLabel*, Zeilen> paar_{};
    std::array<QLabel*, Zeilen> annulliert_{};  // rows 3 to 12; none in rows 1 and 2
    QPushButton* vorwaerts_;
    QPushButton* rueckwaerts_;
};

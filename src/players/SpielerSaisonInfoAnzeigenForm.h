#pragma once
// The window "Spieler Information": a player's season at one club (SpielerSaisonInfo): his
// totals from the squad entry (and the relegation totals when he played relegation matches),
// his status, and one row per match he took part in. "Spiel &Info" (or a double click on a row)
// opens the match view of the row, "Spieler &Historie" his career, "&Drucken" prints the season
// or writes it as a text file. The window computes once, when it is first shown, on the season
// of the current league context; it pushes the context then and pops it when it closes. When the
// context is not the open season's league, it reads that league's clubs itself and gives the
// clubs in memory back when it closes.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

#include "core/AnsichtsKontext.h"
#include "core/TMannschaft.h"
#include "core/TSpieler.h"
#include "platform/ErstesZeigen.h"
#include "players/SpielerSaisonInfo.h"

class Ansichtskopf;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TMyStringGrid;
struct SpielerAufruf;

class TSpielerSaisonInfoAnzeigen : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpielerSaisonInfoAnzeigen(QWidget* eltern = nullptr);
    ~TSpielerSaisonInfoAnzeigen() override;

    // The player (SpielerPuffer takes him when the window is shown) and the club.
    void SetzeAufruf(const SpielerAufruf& aufruf);

    std::uint16_t VereinsNummer = 0;
    // 1: the window reads the clubs of the current league when it is shown and gives the clubs
    // in memory back when it closes; decided when it is shown.
    std::uint8_t MannschaftenLaden = 0;

    const SpielerSaisonInfo& Info() const { return *info_; }

    // Whether the window has computed what it shows (once, after it was first shown).
    bool Berechnet() const { return berechnet_; }

    void done(int ergebnis) override;

private:
    void FormActivate();
    void ZeigeSummen();
    void FuelleTabelle();
    void PasseLayoutAn();
    void StringGrid1SelectCell(int zeile);
    void SpielInfoButtonClick();
    void HistorieButtonClick();
    void DruckenButtonClick();
    void FormClose();
    bool SpielAnsichtMoeglich() const;

    TSpieler spieler_{};
    std::unique_ptr<SpielerSaisonInfo> info_;
    AnsichtsKontext kontext_;
    std::unique_ptr<TMannschaftsListe> mannschaften_;
    std::array<QPixmap, 3> karten_;
    int gewaehlteZeile_ = 1;
    bool berechnet_ = false;
    bool geschlossen_ = false;

    Ansichtskopf* kopf_;
    QGroupBox* spielerBox_;
    QLabel* bild_;
    std::array<QLabel*, 12> liga_{};
    std::array<QLabel*, 12> relegation_{};
    QWidget* relegationsBlock_;
    QLabel* status_;
    QLabel* bankHinweis_;
    QGroupBox* spieleBox_;
    TMyStringGrid* grid_;
    QLabel* msg_;
    QPushButton* spielInfo_;
    QPushButton* historie_;
    QPushButton* drucken_;
};

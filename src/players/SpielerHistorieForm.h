#pragma once
// The window "Anzeigen der Spielerhistorie": a player's career across the league families of
// the index (SpielerHistorie), with his picture, flags and nationalities, the sums per league
// family and one row per season and club; rows found in another league's player file stand in
// blue. "&Saison Info" (or a double click on a row) opens the player's season at that club,
// "&Drucken" prints the history or writes it as a text file. The window computes once, when it
// is first shown; while it is open SpielerHistorieAktiv is 1, and the league context and the
// season players are given back when it closes.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/AnsichtsKontext.h"
#include "core/TSpieler.h"
#include "platform/ErstesZeigen.h"
#include "players/SpielerHistorie.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class TMyStringGrid;
struct SpielerAufruf;

class TSpielerHistorie : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpielerHistorie(QWidget* eltern = nullptr);
    ~TSpielerHistorie() override;

    // The player; SpielerPuffer takes it when the window is shown.
    void SetzeAufruf(const SpielerAufruf& aufruf);

    const SpielerHistorie& Historie() const { return *historie_; }

    // Whether the window has computed what it shows (once, after it was first shown).
    bool Berechnet() const { return berechnet_; }

    void done(int ergebnis) override;

private:
    void FormActivate();
    void ZeigeKopf();
    void FuelleLigaTabelle();
    void FuelleSaisonTabelle();
    void MyStringGrid2SelectCell(int zeile);
    void SaisonInfoButtonClick();
    void DruckenButtonClick();
    void FormClose();

    TSpieler spieler_{};
    std::unique_ptr<SpielerHistorie> historie_;
    AnsichtsKontext kontext_;
    std::vector<TSpieler> saisonSpieler_;
    std::array<QPixmap, 3> karten_;
    QString ligaName_;
    int gewaehlteZeile_ = 1;
    bool berechnet_ = false;
    bool geschlossen_ = false;

    Ansichtskopf* kopf_;
    QLabel* bild_;
    std::array<QLabel*, 2> flaggen_{};
    QLabel* name_;
    QLabel* gebDatum_;
    QLabel* national_;
    TMyStringGrid* ligen_;
    QGroupBox* gruppe_;
    QLabel* infoText_;
    TMyStringGrid* saisons_;
    QPushButton* saisonInfo_;
    QPushButton* drucken_;
};

#pragma once
// The window "Spielerkader anzeigen": the squad of one club of the season in memory
// (SpielerkaderAnzeige) as a grid of fourteen columns with the club's totals, the average age of
// its active players, the share of foreign players and eight sort orders. "&Ändern" opens the
// player's data in the change mode of "Neue Spieler eingeben", "&Löschen" removes the squad
// entry of a player without games, "&Neuer Spieler" opens the squad tool window, "Spieler &Info"
// and "S. &Historie" (or a double click) the player's season and career, "&Drucken" prints the
// squad or writes it as a text file.
//
// Opened from the menu, the user chooses the club; opened through the window service for one
// club (SetzeAufruf), that club is shown at once and the list is locked; from the champions list
// nothing can be changed, removed or added.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

#include "players/SpielerkaderAnzeige.h"
#include "shell/KaderBesitzer.h"

class Ansichtskopf;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;
struct SpielerkaderAufruf;
enum class KaderOeffner : std::uint8_t;

class TSpielerkaderAnzeigen : public QDialog, public KaderBesitzer {
    Q_OBJECT

public:
    explicit TSpielerkaderAnzeigen(QWidget* eltern = nullptr);
    ~TSpielerkaderAnzeigen() override;

    // The club preset by another view and who that is.
    void SetzeAufruf(const SpielerkaderAufruf& aufruf);

    // Rebuilds the view for the club shown, from the squad in memory.
    void AktualisiereAnzeige();
    // After an editor of the squad tool window: the view is rebuilt.
    void LadeKaderNeu(bool geaendert) override;

    const SpielerkaderAnzeige& Kader() const { return kader_; }
    std::uint16_t VereinsNummer() const { return kader_.VereinsNummer(); }
    int AusgewaehlteZeile() const { return ausgewaehlteZeile_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void LeereAnzeige();
    void FuelleTabelle();
    void ZeigeSpielerBild();
    void StringGrid1SelectCell(int zeile);
    void RadioGroup1SortClick(int index);
    // The row's player, or none after the information "Bitte wählen Sie einen Spieler aus.".
    bool GewaehlterSpieler(TSpieler& spieler);
    void AendernButtonClick();
    void LoeschenButtonClick();
    void NeuerSpielerButtonClick();
    void SpielerInfoButtonClick();
    void SpielerHistorieButtonClick();
    void DruckenButtonClick();
    void SetzeKnoepfe(bool zeilen);

    SpielerkaderAnzeige kader_;
    std::uint16_t vorgabeVerein_ = 0;
    KaderOeffner oeffner_;
    bool vorgegeben_ = false;
    bool aktiviert_ = false;
    int ausgewaehlteZeile_ = 1;
    std::array<QPixmap, 3> karten_;

    Ansichtskopf* kopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    QLabel* info_;
    QGroupBox* summenBox_;
    QLabel* tore_;
    QLabel* eigentore_;
    QLabel* elfmetertore_;
    QLabel* verschossen_;
    std::array<QLabel*, 3> kartenBilder_{};
    std::array<QLabel*, 3> kartenZahlen_{};
    QLabel* alter_;
    QLabel* ausland_;
    QGroupBox* gridBox_;
    TMyStringGrid* grid_;
    QGroupBox* legende_;
    QLabel* spielerBild_;
    RadioGruppe* sortierung_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
    QPushButton* neuerSpieler_;
    QPushButton* spielerInfo_;
    QPushButton* historie_;
    QPushButton* drucken_;
};

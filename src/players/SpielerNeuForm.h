#pragma once
// The window "Neue Spieler eingeben": enters players into the squad of one club of the open
// season, one after the other (it stays open after each save, ready for the next player of the
// same club). In its change mode ("Ändern der Spielerdaten") it edits one squad player, his
// record and his squad entry, and closes after the save.
//
// Openers set, before showing it:
//  - the main menu: SetzeModus(1);
//  - the squad tool window: SetzeVereinsNummer(club), SetzeModus(1);
//  - the squad view's "Ändern": the chosen player's record in SpielerPuffer, then
//    SetzeVereinsNummer(club), SetzeAusgewaehlterSpieler(player number), SetzeModus(2).

#include <QDialog>
#include <cstdint>

#include "core/TSpieler.h"
#include "players/SpielerNeu.h"
#include "players/SpielerPersonFelder.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TSpielerNeu : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerNeu(QWidget* eltern = nullptr);

    // 1 enter new players (the first nationality preset to Germany), 2 change the player chosen
    // in the squad view; 0 (left unset) enters players without the preset.
    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    // The club preselected; 0: the user chooses.
    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    // Change mode: the number of the player chosen in the squad view.
    void SetzeAusgewaehlterSpieler(std::uint16_t spieler) { ausgewaehlterSpieler_ = spieler; }

    std::uint8_t Modus() const { return modus_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void ZeigeWappen();
    void SpeichernButtonClick();
    void SpeichereNeuenSpieler(const TSpielerEingaben& eingaben);
    void SpeichereGeaenderteDaten(const TSpielerEingaben& eingaben);
    void FuelleFelder(const TSpielerEingaben& eingaben);
    void LeereFuerNaechstenSpieler();
    TSpielerEingaben Eingaben();

    std::uint8_t modus_ = 0;
    std::uint16_t vereinsNummer_ = 0;
    std::uint16_t ausgewaehlterSpieler_ = 0;
    // Change mode: the record the opener handed over, and whether a reference store named its
    // picture when the window opened.
    TSpieler uebergeben_{};
    bool bildSeparat_ = false;
    bool aktiviert_ = false;

    QComboBox* verein_;
    QLabel* wappen_;
    QComboBox* status_;
    SpielerPersonFelder felder_;
    QComboBox* position_;
    QLineEdit* rueckennummer_;
    QLineEdit* imVereinSeit_;
};

#pragma once
// The tool window "Spielerkader erweitern": six picture buttons for the ways players get into a
// club's squad of the open season: a new player, the player database, the last season, another
// league, a transfer, the search in all leagues. Each opens its editor over the tool window with
// the club preset; after every editor, saved or cancelled, the window that opened the tool window
// reads the squad again (its owner's KaderBesitzer::LadeKaderNeu). Buttons whose editor has no
// window stay disabled. Arrow keys move between the buttons, Enter opens one.
//
// The squad view creates it itself with the button it sits over; the dialogs of the
// match-detail editor open it through the window service and read back whether the squad
// changed; it then sits over the opener's focused button.

#include <array>
#include <cstdint>
#include <functional>

#include "core/TKaderEintrag.h"
#include "shell/Werkzeugfenster.h"

class QToolButton;

class TSpielerkaderErweitern : public TWerkzeugfenster {
    Q_OBJECT

public:
    explicit TSpielerkaderErweitern(QWidget* eltern = nullptr);

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    // The button of the owner the window sits over; without one, the owner's focused button.
    void SetzeAnker(const QWidget* anker) { anker_ = anker; }

    std::uint16_t VereinsNummer() const { return vereinsNummer_; }
    // Whether an editor changed the squad in memory while the window was open.
    bool KaderGeaendert() const { return geaendert_; }

private:
    void FormActivate() override;
    void Platziere();
    void NeuerSpielerButtonClick();
    void SpielerDatenbankButtonClick();
    void SpielerSucheButtonClick();
    // Runs an editor and then has the owner read the squad again; notes whether the squad changed.
    void NachEditor(const std::function<void()>& editor);

    std::uint16_t vereinsNummer_ = 0;
    const QWidget* anker_ = nullptr;
    bool geaendert_ = false;
    std::array<QToolButton*, 6> knoepfe_{};
};

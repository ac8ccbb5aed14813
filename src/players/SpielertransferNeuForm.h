#pragma once
// The window "Spielertransfer": records that an active player of the open season leaves his
// club by transfer, on loan or because his contract ended, and where he goes: a club of the
// same league, of another league, or a league not kept in the program. The window works in a
// pushed league context from its creation to its closing and stays open after each transfer,
// reset for the next one.

#include <QDialog>
#include <memory>

#include "core/AnsichtsKontext.h"
#include "players/Spielertransfer.h"

class QComboBox;
class QLabel;
class RadioGruppe;

class TSpielertransferNeu : public QDialog {
    Q_OBJECT

public:
    explicit TSpielertransferNeu(QWidget* eltern = nullptr);
    ~TSpielertransferNeu() override;

    // The duplicate check of a player moving into another player database; the dialog
    // "Spielerauswahl" unless set.
    void SetzeDuplikatEntscheidung(SpielertransferLogik::DuplikatEntscheidung entscheide) {
        entscheide_ = std::move(entscheide);
    }

    void done(int ergebnis) override;

private:
    void ComboBoxLigaClick(QComboBox* liste);
    void ComboBoxAlterVereinClick();
    void ComboBoxNeuerVereinClick();
    void ComboBoxSpielerClick();
    void SpeichernButtonClick();
    void Zuruecksetzen();
    static void ZeigeWappen(QLabel* bild, const QString& datei);
    QWidget* Steuerelement(SpielertransferLogik::Feld feld) const;

    AnsichtsKontext kontext_;
    std::unique_ptr<SpielertransferLogik> logik_;
    SpielertransferLogik::DuplikatEntscheidung entscheide_;

    QComboBox* alteLiga_;
    QComboBox* alterVerein_;
    QComboBox* spieler_;
    QLabel* wappen1_;
    QComboBox* neueLiga_;
    QComboBox* neuerVerein_;
    QLabel* wappen2_;
    RadioGruppe* art_;
};

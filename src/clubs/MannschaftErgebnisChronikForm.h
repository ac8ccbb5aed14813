#pragma once
// The window "Vereins Ergebnis Chronik": two clubs of the open league, every league match
// between them over the seasons of the league (or of all leagues of the same kind), both
// balances, the home record of either club, the match view of a row, printout and text file.
// It keeps the league context saved while it is open and gives it back when it closes.

#include <QDialog>
#include <array>

#include "clubs/ErgebnisChronik.h"
#include "platform/ErstesZeigen.h"
#include "shell/KontextFenster.h"

class QComboBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TMannschaftErgebnisChronik : public KontextFenster<ErstesZeigen<QDialog>> {
    Q_OBJECT

public:
    explicit TMannschaftErgebnisChronik(QWidget* eltern = nullptr);
    ~TMannschaftErgebnisChronik() override;

    // Both clubs chosen and fixed when the window is shown; the search runs at once.
    void SetzeVereine(std::uint16_t heimVerein, std::uint16_t gastVerein);

    const TErgebnisChronik& Chronik() const { return chronik_; }

private:
    void FormActivate();
    void ComboBoxClick(int tag);
    void SuchenButtonClick();
    void HeimbilanzButtonClick(int tag);
    void RadioGroup1Click();
    void RadioGroup2SortClick();
    void StringGrid1SelectCell(int zeile);
    void SpielInfoButtonClick();
    void DruckenButtonClick();
    void ZeigeSpielpaarungen();
    void RichteGitterEin(bool heimbilanz);
    void SetzeAnzeigeZurueck();
    std::uint16_t vereinDerListe(int tag) const;
    bool AlleLigen() const;

    TErgebnisChronik chronik_;
    std::uint16_t vorgabe1_ = 0;
    std::uint16_t vorgabe2_ = 0;
    bool gesucht_ = false;
    int aktuelleZeile_ = 0;

    std::array<QComboBox*, 2> vereine_{};
    std::array<QLabel*, 2> wappen_{};
    std::array<std::array<QLabel*, 5>, 2> bilanz_{};
    std::array<QLabel*, 2> bilanzTitel_{};
    std::array<QPushButton*, 2> heimbilanz_{};
    RadioGruppe* umfang_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QLabel* sportgericht_;
    QLabel* info_;
    QPushButton* suchen_;
    QPushButton* spielInfo_;
    QPushButton* drucken_;
    QPushButton* reset_;
};

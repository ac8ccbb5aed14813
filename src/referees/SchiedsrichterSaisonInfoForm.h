#pragma once
// The window "Schiedsrichter Saison Information": a referee's matches of one season, handed over
// by the window that opens it (the referee's information or the season appearances of the match
// officials), with his card and the season's counts, five sorts, the match view of a row and the
// printout or text file. It keeps the league context saved while it is open.

#include <QDialog>
#include <vector>

#include "core/AnsichtsKontext.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterSaisonInfo.h"

class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSchiedsrichterSaisonInfo : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterSaisonInfo(QWidget* eltern = nullptr);
    ~TSchiedsrichterSaisonInfo() override;

    // Set before the window is shown: the season row, the referee's head record, and the opener's
    // match list (read when the window is first shown; it must live as long as this window).
    void SetzeSaisonZeile(const TSchiedsrichterSaisonZeile& zeile) { info_.SetzeSaisonZeile(zeile); }
    void SetzeSchiedsrichter(const TSchiedsrichter& schiedsrichter) { info_.SetzeSchiedsrichter(schiedsrichter); }
    void SetzeEinsaetze(const std::vector<TSchiedsrichterEinsatz>& liste, SaisonInfoBesitzer besitzer) {
        quelle_ = &liste;
        besitzer_ = besitzer;
    }

    const SchiedsrichterSaisonInfo& Info() const { return info_; }
    int AktuelleZeile() const { return zeile_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void InitTabelle();
    void RadioGroupSort1Click();
    void FuelleTabelle();
    void MyStringGrid1SelectCell(int zeile);
    void SpielInfoButtonClick();
    void DruckenButtonClick();
    void TextDateiAusgabe(const QString& dateiname);

    AnsichtsKontext kontext_;
    SchiedsrichterSaisonInfo info_;
    const std::vector<TSchiedsrichterEinsatz>* quelle_ = nullptr;
    SaisonInfoBesitzer besitzer_ = SaisonInfoBesitzer::Information;
    bool aktiviert_ = false;
    int zeile_ = 0;

    schiri::Personenkarte karte_;
    QLabel* titel_;
    QLabel* flagge_;
    schiri::Einsatzzahlen zahlen_{};
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QLabel* infoMsg_;
    QPushButton* spielInfo_;
    QPushButton* drucken_;
};

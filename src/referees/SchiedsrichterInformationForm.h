#pragma once
// The window "Schiedsrichter Information": one referee's card with his stored totals and, from
// the match details of every season of the league family within his years, a row per season
// with his appearances, cards and penalties. The seasons are scanned one season-list entry at a
// time from the event loop once the window shows: the rows appear as seasons complete, the wait
// text and cursor show meanwhile, and closing the window stops the scan. From here the season
// information of a row, the sendings-off and the printout or text file. The window keeps the
// league context saved while it is open and gives it back when it closes.

#include <QDialog>

#include "core/AnsichtsKontext.h"
#include "platform/ErstesZeigen.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterScanLauf.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TSchiedsrichterInformation : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSchiedsrichterInformation(QWidget* eltern = nullptr);
    ~TSchiedsrichterInformation() override;

    // The referee to show; set before the window is shown.
    void SetzeSchiedsrichterNummer(std::uint16_t nummer) { nummer_ = nummer; }

    const SchiedsrichterInformation& Info() const { return info_; }
    // Whether the season scan is still running.
    bool ScanLaeuft() const { return lauf_.Laeuft(); }
    // The season of the selected grid row, trimmed.
    const QString& GewaehlteSaison() const { return gewaehlteSaison_; }

    void done(int ergebnis) override;

private:
    void FormActivate();
    void FuelleKarte();
    void InitTabelle();
    void StarteScan();
    void BeendeScan();
    void ZeigeSaisonZeile(int zeile);
    void MyStringGrid1SelectCell(int zeile);
    void SaisonInfoButtonClick();
    void ZusatzInfoButtonClick();
    void PlatzverweiseButtonClick();
    void DruckenButtonClick();
    void TextDateiAusgabe(const QString& dateiname);

    AnsichtsKontext kontext_;
    SchiedsrichterInformation info_;
    schiri::ScanLauf lauf_;
    std::uint16_t nummer_ = 0;
    QString gewaehlteSaison_;

    Ansichtskopf* kopf_;
    schiri::Personenkarte karte_;
    QLabel* altTitel_;
    QLabel* alt_;
    QLabel* bemerkung_;
    schiri::Einsatzzahlen summen_{};
    TMyStringGrid* grid_;
    QLabel* warteText_;
    QPushButton* saisonInfo_;
    QPushButton* zusatzInfo_;
    QPushButton* platzverweise_;
    QPushButton* drucken_;
    QPushButton* hilfe_;
};

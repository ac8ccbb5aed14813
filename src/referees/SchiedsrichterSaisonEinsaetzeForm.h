#pragma once
// The window "Schiedsrichter Saison Einsätze": every match official of the open season up to a
// matchday with his matches as referee, assistant and fourth official and the cards and penalties
// of the matches he refereed; the picture of the selected official, his season information,
// printout and text file. It reads the open season and changes no context.

#include <QDialog>
#include <cstdint>

#include "referees/SchiedsrichterSaisonEinsaetze.h"

class QLabel;
class QPushButton;
class TMyStringGrid;

class TSchiedsrichterSaisonEinsaetze : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterSaisonEinsaetze(QWidget* eltern = nullptr);

    // The last matchday evaluated; set before the window is shown.
    void SetzeSpieltag(std::uint16_t spieltag) { info_.SetzeSpieltag(spieltag); }

    const SchiedsrichterSaisonEinsaetze& Info() const { return info_; }
    int GewaehlteZeile() const { return zeile_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void InitGrid();
    void ZeigeEinsaetze();
    void StringGrid1SelectCell(int zeile);
    void ZeigeSchiribild(const QString& bildname);
    void SaisonInfoButtonClick();
    void DruckenButtonClick();
    void SchreibeTextDatei(const QString& dateiname);

    SchiedsrichterSaisonEinsaetze info_;
    bool aktiviert_ = false;
    int zeile_ = 0;

    QLabel* liga_;
    QLabel* spieltag_;
    QLabel* flagge_;
    TMyStringGrid* grid_;
    QLabel* bild_;
    QLabel* infoMsg_;
    QPushButton* saisonInfo_;
    QPushButton* drucken_;
};

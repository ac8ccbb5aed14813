#pragma once
// The window TLigaHistoryGrafik: the bar chart of a league's or a club's history
// (LigaHistoryGrafik), 17 seasons to a page, from the rows of the history view that opens it.
// "&V. Seite" and "&N. Seite" page through the chart; "&Zu. Schnitt" / "&Zu. Gesamt" switch the
// spectator modes between totals and averages (hidden in the other modes); "&Drucken" chooses a
// range of seasons (TSelectDrucken4) and prints it, one page per chart page
// (TStatistikGrafikReport with the mode as its source). The chart is built on the first
// activation only; a double click on it switches its background between silver and white.
//
//     TLigaHistoryGrafik grafik(quelle, this);   // the view's rows, in its current order
//     grafik.SetzeModus(4);
//     grafik.SetzeLiga(LigaControl.LigaName.q());
//     grafik.SetzeSortierung(radioGroup->ItemIndex() + 1);
//     grafik.exec();

#include <QDialog>

#include "history/LigaHistoryGrafik.h"

class Grafikrahmen;
class QLabel;
class QPushButton;

class TLigaHistoryGrafik : public QDialog {
    Q_OBJECT

public:
    // `quelle` must outlive the window.
    explicit TLigaHistoryGrafik(const LigaHistoryGrafikQuelle& quelle, QWidget* eltern = nullptr);

    void SetzeModus(int modus) { grafik_.SetzeModus(modus); }
    void SetzeLiga(const QString& liga) { grafik_.SetzeLiga(liga); }
    void SetzeVerein(const QString& verein) { grafik_.SetzeVerein(verein); }
    void SetzeSortierung(int sortierung) { grafik_.SetzeSortierung(sortierung); }

    const LigaHistoryGrafik& Grafik() const { return grafik_; }
    // The chart page shown, from 1.
    int Seite() const { return seite_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ZeigeSeite();
    void NaechsteSeiteButtonClick();
    void VorigeSeiteButtonClick();
    void ZuschauerButtonClick();
    void DruckenButtonClick();

    const LigaHistoryGrafikQuelle& quelle_;
    LigaHistoryGrafik grafik_;
    QLabel* liga_;
    Grafikrahmen* rahmen_;
    QPushButton* vorige_;
    QPushButton* naechste_;
    QPushButton* zuschauer_;
    QPushButton* drucken_;
    int seite_ = 1;
    bool gebaut_ = false;
};

#pragma once
// The date picker "Datum einstellen": a date is put together by clicking a day, a month, a
// century and a year (or from the keyboard: Tab to a group, the arrow keys, Enter or Space). Callers set `VorgabeJahr`, optionally `SetzeDatum` and
// `SetzeUeberschrift`, show it modally and after OK read `HoleDatum`.

#include <QDialog>
#include <array>

#include "platform/MyDateLogik.h"

class QLabel;
class QListWidget;
class Tastenwahl;

class TMyDate : public QDialog, public TMyDateLogik {
    Q_OBJECT

public:
    explicit TMyDate(QWidget* eltern = nullptr);

    // The two lines above the day panels.
    void SetzeUeberschrift(const QString& zeile1, const QString& zeile2);

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Panel;

    void FormActivate();
    void ResetAnzeige();
    void ZeigeDatum();
    void PanelTagClick(int tag);
    void PanelMonatClick(int monat);
    void ListBox2Click();
    void OkButtonClick();
    void LoeschenButtenClick();
    static void Waehle(QListWidget* liste, const QString& eintrag);
    static QString Auswahl(const QListWidget* liste);

    QLabel* header1_;
    QLabel* header2_;
    std::array<Panel*, 31> tage_{};
    std::array<Panel*, 12> monate_{};
    Tastenwahl* tagWahl_;
    Tastenwahl* monatWahl_;
    QListWidget* jahrhundert_;
    QListWidget* jahr_;
    QLabel* datum_;
    // The list choices that belong to the date shown, to go back to after a refused choice.
    QString jahrhundertGewaehlt_;
    QString jahrGewaehlt_;
};

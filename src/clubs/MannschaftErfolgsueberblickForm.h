#pragma once
// The window "Vereins Erfolgsüberblick": the titles of one club, one column per title kind and
// one year per cell, printed or written as a text file. It pushes the league context when it is
// created (and may switch to the country's champion league when the league keeps no champions
// file) and pops it when it closes.

#include <QDialog>
#include <QPixmap>
#include <array>

#include "clubs/TitelGitter.h"
#include "clubs/Vereinserfolge.h"
#include "platform/ErstesZeigen.h"
#include "shell/KontextFenster.h"

class Ansichtskopf;
class QComboBox;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TMannschaftErfolgsueberblick : public KontextFenster<ErstesZeigen<QDialog>> {
    Q_OBJECT

public:
    explicit TMannschaftErfolgsueberblick(QWidget* eltern = nullptr);
    ~TMannschaftErfolgsueberblick() override;

    // The club the window chooses and fixes when it is shown.
    void SetzeVerein(const QString& name) { vorgabe_ = name; }

    const TErfolgsueberblick& Ueberblick() const { return ueberblick_; }

private:
    void SetzeTabellenkopf();
    void SetzeKopfBilder();
    void FormActivate();
    void ComboBox1Click();
    void ZeigeWappen(const TErfolgsVerein* verein);
    void ZeigeTitel();
    void DruckenButtonClick();

    TErfolgsQuellen quellen_;
    TErfolgsueberblick ueberblick_;
    Titelbilder kopfBilder_;
    QString vorgabe_;

    Ansichtskopf* ligaKopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    TMyStringGrid* kopf_;
    TMyStringGrid* grid_;
    QPushButton* drucken_;
};

#pragma once
// The window "Saison Überblick eines Vereins": the user chooses a club of the open league (or a
// caller fixes one) and sees its seasons in the current league and in every other league of
// the same kind, filtered, sorted, printed or written as a text file; "Saison Grafik" opens the
// table-position chart of the selected season. It pushes the league context when it is created
// and pops it when it closes, which gives the open season back.

#include <QDialog>
#include <vector>

#include "clubs/SaisonUeberblick.h"
#include "platform/ErstesZeigen.h"
#include "shell/KontextFenster.h"

class Ansichtskopf;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TMannschaftSaisonUeberblick : public KontextFenster<ErstesZeigen<QDialog>> {
    Q_OBJECT

public:
    explicit TMannschaftSaisonUeberblick(QWidget* eltern = nullptr);
    ~TMannschaftSaisonUeberblick() override;

    // A club name the window chooses and fixes when it is shown: the first club-list entry that
    // contains it.
    void SetzeVorgabeVerein(const QString& name) { vorgabeVerein_ = name; }

    const TSaisonUeberblick& Ueberblick() const { return ueberblick_; }
    const std::vector<TVereinsSaisonZeile>& GezeigteZeilen() const { return gezeigt_; }

private:
    void FormActivate();
    void ComboBox1Click();
    void RadioGroup2SortClick();
    void RadioGroup1Click();
    void ZeigeSaisonZeilen();
    void SaisonGrafikButtonClick();
    void LigaGrafikButtonClick();
    void DruckenButtonClick();
    bool AlleLigen() const;

    TSaisonUeberblick ueberblick_;
    std::vector<TVereinsSaisonZeile> gezeigt_;
    QString vorgabeVerein_;
    QString vereinsName_;
    bool markiert_ = false;

    Ansichtskopf* ligaKopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    RadioGruppe* filter_;
    RadioGruppe* sortierung_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QPushButton* saisonGrafik_;
    QPushButton* ligaGrafik_;
    QPushButton* drucken_;
};

#pragma once
// The chooser between two leagues of a season list. The caller sets `Modus` (1 statistics of
// a season, 2 clubs of a league) and the two entries, shows the chooser and reads `Ergebnis`:
// 0 nothing chosen, 1 the first entry, 2 the second. A choice confirmed with OK closes the
// chooser with the cancel result; only "&Abbruch" closes it with `Abbruch`, so callers tell a
// choice from an abort by that result.

#include <QDialog>

#include "core/TLigaSaisonListClass.h"

class QLabel;
class RadioGruppe;

class TSelectLiga : public QDialog {
    Q_OBJECT

public:
    // The modal result of "&Abbruch".
    static constexpr int Abbruch = 3;

    explicit TSelectLiga(QWidget* eltern = nullptr);

    int Modus = 0;
    TLigaSaisonEintrag Eintrag1;
    TLigaSaisonEintrag Eintrag2;
    int Ergebnis = 0;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OkButtonClick();

    QLabel* text_;
    RadioGruppe* ligen_;
};

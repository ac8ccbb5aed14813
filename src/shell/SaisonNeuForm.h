#pragma once
// The window "Neue Saison anlegen": creates a season of any league. "Mannschaften" checks the
// input, sets up the season in memory and opens the club choice; after its OK the season
// record is written and the window closes with OK. A season open when the window opens is put
// on the context stack and is the open season again when the window closes.

#include "shell/SaisonFormular.h"

class QComboBox;

class TSaisonNeu : public SaisonFormular {
    Q_OBJECT

public:
    explicit TSaisonNeu(QWidget* eltern = nullptr);

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void MannschaftButtonClick();

    QComboBox* liga_;
    bool gepusht_ = false;
    bool saisonVorbereitet_ = false;
};

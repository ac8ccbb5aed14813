#pragma once
// The window "Saison Ändern": changes the settings of the open season. It works on SaisonDaten
// itself; cancelling gives back the copy taken when it opened (also undoing a club choice);
// only OK writes the season record.

#include "shell/SaisonFormular.h"

class TSaisonAendern : public SaisonFormular {
    Q_OBJECT

public:
    explicit TSaisonAendern(QWidget* eltern = nullptr);

    void done(int ergebnis) override;

private:
    void FormActivate();
    void MannschaftsButtonClick();
    void OkayButtonClick();
    // Trims the fields and reads them.
    SaisonAendernEingabe eingabe();

    QLabel* titel_;
    RadioGruppe* tabelle_;
    char saisonendeModus_ = ' ';
};

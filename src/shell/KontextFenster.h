#pragma once
// A view that holds the league context while it is open (see AnsichtsKontext): the context,
// pushed when the view is created (`Sofort`) or when it starts to look elsewhere, is given
// back when the window closes, however it closes.
//
//     class TEwigeTabelle : public KontextFenster<QDialog> { ... };
//     TEwigeTabelle::TEwigeTabelle(QWidget* eltern) : KontextFenster(eltern, AnsichtsKontext::Sofort) {...}

#include <QDialog>

#include "core/AnsichtsKontext.h"

class QWidget;

template <class Basis>
class KontextFenster : public Basis {
public:
    KontextFenster(QWidget* eltern, AnsichtsKontext::Beginn beginn) : Basis(eltern), kontext_(beginn) {}

    void done(int ergebnis) override {
        kontext_.beende();
        QDialog::done(ergebnis);
    }

protected:
    AnsichtsKontext kontext_;
};

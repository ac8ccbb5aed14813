#pragma once
// The league context a view holds while it is open: pushed when the view is created or when it
// starts to look into other leagues and seasons, given back once when it closes. A closing view
// has nobody to hand an error to, so an IoFehler of the reload of the open season is shown as an
// error message there.
//
//     TEwigeTabelle::TEwigeTabelle(QWidget* eltern) : QDialog(eltern), kontext_(AnsichtsKontext::Sofort) {...}
//
//     void TEwigeTabelle::done(int ergebnis) {
//         kontext_.beende();
//         QDialog::done(ergebnis);
//     }

#include <optional>

#include "core/LigaBackup.h"

class AnsichtsKontext {
public:
    enum Beginn { Spaeter, Sofort };

    // `Sofort` pushes the context now; `Spaeter` waits for `beginne`.
    explicit AnsichtsKontext(Beginn beginn = Spaeter);

    // Pushes the context unless it is held already.
    void beginne();
    // Gives the open season back (once), as KontextWache::beende; its error is shown.
    void beende();
    bool aktiv() const { return wache_.has_value(); }

private:
    std::optional<KontextWache> wache_;
};

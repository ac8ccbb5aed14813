#include "players/PersonenBildWahl.h"

#include <QDialog>

#include "core/BildLookups.h"
#include "platform/Meldungen.h"
#include "shell/SelectBildForm.h"

std::optional<QString> WaehlePersonenBild(QWidget* eltern, const TPersonenBildWahl& wahl) {
    if (!BildVerzeichnisBereit(wahl.art, wahl.verzeichnis)) return std::nullopt;
    TSelectBild auswahl(eltern);
    auswahl.setWindowTitle(wahl.titel);
    auswahl.BildName = wahl.bildname;
    auswahl.Beschreibung = wahl.hinweis;
    auswahl.Verzeichnis = wahl.verzeichnis;
    if (auswahl.exec() != QDialog::Accepted) return std::nullopt;
    if (!auswahl.BildName.isEmpty() && !IstEinfacherDateiname(auswahl.BildName)) {
        meldung::fehler(BildnameUngueltigText());
        return std::nullopt;
    }
    const TGekuerzterBildname name = KuerzeBildname(auswahl.BildName, wahl.laengenText, wahl.maxLaenge);
    if (!name.meldung.isEmpty()) meldung::information(name.meldung);
    return name.name;
}

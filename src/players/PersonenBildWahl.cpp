/*
 * Leads the user from the picture directory through the chooser to a name that fits the editor's
 * field, and shows a preview of a named picture. An absent result means "leave everything as it
 * was", whereas an empty name is a real result.
 */
#include "players/PersonenBildWahl.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/BildLookups.h"
#include "core/Pfade.h"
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
    // Checked on the full name, before the cut, so that the test covers everything the chooser
    // returned.
    if (!auswahl.BildName.isEmpty() && !IstEinfacherDateiname(auswahl.BildName)) {
        meldung::fehler(BildnameUngueltigText());
        return std::nullopt;
    }
    const TGekuerzterBildname name = KuerzeBildname(auswahl.BildName, wahl.laengenText, wahl.maxLaenge);
    if (!name.meldung.isEmpty()) meldung::information(name.meldung);
    return name.name;
}

void WaehleBildFuer(QWidget* eltern, QLineEdit* feld, TPersonenBildWahl wahl) {
    feld->setText(feld->text().trimmed());
    wahl.bildname = feld->text();
    // The condition tests whether there is a result, not whether it has text: an empty name clears
    // the field, a cancelled choice leaves it.
    if (const std::optional<QString> name = WaehlePersonenBild(eltern, wahl)) feld->setText(*name);
}

void ZeigeBildVorschau(QLabel* vorschau, const QString& verzeichnis, const QString& bildname) {
    // Hidden first, so that every early return below, including the one for a file that cannot be
    // read as an image, leaves no old picture visible.
    vorschau->hide();
    const QString name = bildname.trimmed();
    if (verzeichnis.trimmed().isEmpty() || name.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(verzeichnis, name);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    vorschau->setPixmap(bild.scaled(vorschau->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    vorschau->show();
}

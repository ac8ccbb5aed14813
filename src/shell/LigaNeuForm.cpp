/*
 * Fills the shared league form with the presets for a new league and passes the input to
 * SpeichereNeueLiga, which checks, stores and reports. The window closes only on success;
 * otherwise the focus goes to the field the check named.
 */
#include "shell/LigaNeuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/LigaAuswahl.h"
#include "core/Programmpfade.h"

// The object names must match the focus names that PruefeNeueLiga returns, such as "ComboBox1" for
// a missing country and "ComboBox3" for a missing junior class.
TLigaNeu::TLigaNeu(QWidget* eltern)
    : LigaFormular(eltern,
                   {"ComboBox1",
                    "ComboBox2",
                    "ComboBox3",
                    {QStringLiteral("Bitte den Datenpfad für die neue Liga auswählen."),
                     QStringLiteral("Bitte den Datenpfad für die Spieler Bilder der neue Liga auswählen."),
                     QStringLiteral("Bitte den Datenpfad für die Schiedsrichter Bilder der neue Liga auswählen."),
                     QStringLiteral("Bitte den Datenpfad für die Trainer Bilder der neue Liga auswählen."),
                     QStringLiteral("Bitte den Datenpfad für die Bilder der Champions auswählen.")},
                    1020}) {
    setObjectName(QStringLiteral("LigaNeu"));
    setWindowTitle(QStringLiteral("Neue Liga"));

    auto* gruppe = LigaGruppe(QStringLiteral("Liga Informationen"),
                              {{"Name der neuen Liga", edit(1)},
                               {"Land", land_},
                               {"Mannschaft und Spielerdatei verknüpfen mit der ...", verknuepfung_}});
    // PruefeNeueLiga tests the name for blanks and duplicates but not for its length, so the limit
    // is kept here.
    edit(1)->setMaxLength(40);
    ordneAn(gruppe);

    // The preset is the program directory itself, which PruefeNeueLiga refuses: the user has to
    // name a directory of the league's own.
    edit(2)->setText(BasisPfad);
    edit(3)->setText(BasisPfad + QStringLiteral("Spielerbilder"));
    edit(4)->setText(BasisPfad + QStringLiteral("Schiribilder"));
    edit(5)->setText(BasisPfad + QStringLiteral("Trainerbilder"));
    edit(6)->setText(BasisPfad + QStringLiteral("Championbilder"));
    fuelleVerknuepfungen();
    verknuepfung_->setCurrentIndex(0);

    connect(land_, &QComboBox::currentIndexChanged, this, &TLigaNeu::ComboBox1Change);
    connect(speichern_, &QPushButton::clicked, this, &TLigaNeu::SpeichernButtonClick);
    edit(1)->setFocus();
}

void TLigaNeu::ComboBox1Change() { zeigeFlagge(LandFlaggenDatei(laender_.KuerzelVonName(land_->currentText()))); }

// Toggles the extension field. Hiding it also clears it, so a typed extension does not come back
// when the field is shown again; while hidden it is not checked.
void TLigaNeu::FlaggenImageDblClick() {
    if (erweiterung_->isHidden()) {
        erweiterung_->show();
    } else {
        edit(7)->clear();
        erweiterung_->hide();
    }
}

void TLigaNeu::SpeichernButtonClick() {
    LigaNeuEingabe eingabe;
    leseFelder(eingabe);
    QString fokus;
    const bool gespeichert = SpeichereNeueLiga(eingabe, fokus);
    // The check may have added a final separator to the path, so the field shows the form that was
    // checked, even after a refusal.
    edit(2)->setText(eingabe.datenPfad);
    if (gespeichert) {
        accept();
    } else {
        fokussiere(fokus);
    }
}

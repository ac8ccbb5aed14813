/*
 * Asks which champions list to print and where to, and leaves the answer in public members for the
 * caller. OkButtonClick settles the target first, through a file or printer dialog, and only then
 * works out the kind of list and accepts. The members are meaningful only after the dialog was
 * accepted.
 */
#include "seasonextras/SelectDrucken5Form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/AusgabeDialoge.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/RadioGruppe.h"
#include "seasonextras/Champions.h"
#include "shell/AusgabezielGruppe.h"

// A page count below 1 is raised to 1, so the printer dialog gets a range of at least page 1 to 1.
TSelectDrucken5::TSelectDrucken5(const QString& modus, int seiten, QWidget* eltern)
    : QDialog(eltern), modus_(modus), seiten_(std::max(seiten, 1)) {
    setObjectName(QStringLiteral("SelectDrucken5"));
    setWindowTitle(QStringLiteral("Drucken der Champions"));

    art_ = new RadioGruppe(QString(), this);
    art_->setObjectName(QStringLiteral("RadioGroup2"));
    art_->fuegeHinzu(modus, QStringLiteral("ArtModusRadio"));
    // In this mode the middle choice is missing, so "all three" sits at index 1 instead of 2;
    // OkButtonClick has to allow for that.
    if (modus != QStringLiteral("Supercupsieger")) {
        art_->fuegeHinzu(QStringLiteral("Meister und Pokalsieger"), QStringLiteral("ArtMeisterPokalRadio"));
    }
    art_->fuegeHinzu(QStringLiteral("Meister, Pokalsieger, Supercupsieger"), QStringLiteral("ArtAlleRadio"));
    art_->SetItemIndex(0);
    ziel_ = ErzeugeAusgabezielGruppe(this);
    ziel_->SetItemIndex(0);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectDrucken5::OkButtonClick);
    knoepfe->abbruch();
    knoepfe->hilfe(hilfe::AusgabeDrucken5);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(art_);
    layout->addWidget(ziel_);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectDrucken5::OkButtonClick() {
    if (ziel_->ItemIndex() == 1) {
        const QString datei = ausgabe::waehleTextDatei(this);
        // Cancelling the file or printer dialog returns without accept(), so this dialog stays
        // open and the user can choose again.
        if (datei.isEmpty()) return;
        Ausgabeziel = 2;
        Dateiname = datei;
    } else {
        const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {1, seiten_, 1, seiten_});
        if (!wahl.bestaetigt) return;
        Ausgabeziel = 1;
        // Without a page range both page numbers are passed as 0.
        Druckauftrag = {wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0};
    }
    const int wahl = art_->ItemIndex();
    if (wahl == 0) {
        Druckart = modus_ == QStringLiteral("Meister")          ? Druckart::Meister
                   : modus_ == QStringLiteral("Supercupsieger") ? Druckart::Supercupsieger
                                                                : Druckart::Pokalsieger;
    } else if (wahl == 1 && art_->anzahl() == 3) {
        Druckart = Druckart::MeisterUndPokal;
    } else {
        Druckart = Druckart::Alle;
    }
    accept();
}

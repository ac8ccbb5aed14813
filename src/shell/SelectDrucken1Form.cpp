/*
 * Asks for the output target and keeps the answer for the report that follows. OK either runs the
 * print dialog here and stores its answer in members, or goes on to WaehleTextDatei. Druckauftrag
 * packs those members, so it is worth reading only after OK with the printer.
 */
#include "shell/SelectDrucken1Form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <algorithm>

#include "platform/Hilfe.h"
#include "platform/AusgabeDialoge.h"
#include "platform/RadioGruppe.h"
#include "shell/AusgabezielGruppe.h"

TSelectDrucken1* SelectDrucken1 = nullptr;

TSelectDrucken1::TSelectDrucken1(QWidget* eltern) : Ausgabedialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken1"));
    ziel_ = ErzeugeAusgabezielGruppe(this);

    SetzeLayout({ziel_}, hilfe::AusgabeDrucken1, [this] { OkButtonClick(); });
    SelectDrucken1 = this;
}

TSelectDrucken1::~TSelectDrucken1() {
    // Clears the global only while it still points here; a dialog built later has taken it over
    // and keeps it.
    if (SelectDrucken1 == this) SelectDrucken1 = nullptr;
}

void TSelectDrucken1::SetzeSeitenanzahl(std::uint16_t seiten) { Seitenanzahl = seiten; }

report::DruckAuftrag TSelectDrucken1::Druckauftrag() const { return {Kopien, VonSeite, BisSeite}; }

void TSelectDrucken1::showEvent(QShowEvent* ereignis) {
    ziel_->SetItemIndex(0);
    QDialog::showEvent(ereignis);
}

void TSelectDrucken1::OkButtonClick() {
    if (ziel_->ItemIndex() == 0) {
        // A page count of 0 is raised to 1, so that the offered range never ends before it starts.
        const int seiten = std::max<int>(Seitenanzahl, 1);
        const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {1, seiten, 1, seiten});
        // Page numbers and copies are kept whole: a range from page 256 on is not "all pages".
        VonSeite = wahl.seitenbereich ? wahl.vonSeite : 0;
        BisSeite = wahl.seitenbereich ? wahl.bisSeite : 0;
        Kopien = wahl.kopien;
        // A cancelled print dialog leaves this one open with Ausgabeziel as it was.
        if (!wahl.bestaetigt) return;
        Ausgabeziel = 1;
        accept();
        return;
    }
    WaehleTextDatei();
}

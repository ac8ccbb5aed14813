/*
 * Asks for a range of matchdays and an output target. Each showing presets the whole range and the
 * printer. OK checks both edits, stores the range and only then opens the printer or file choice
 * of the base class, so the range is already in place when that choice completes.
 */
#include "shell/SelectDrucken2Form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/TLigaControl.h"
#include "platform/EnterWeiter.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "shell/AusgabezielGruppe.h"

TSelectDrucken2::TSelectDrucken2(QWidget* eltern) : Ausgabedialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken2"));
    setWindowTitle(QStringLiteral("Spielplan ausgeben"));

    auto* bereich = new QGroupBox(QStringLiteral("Ausgabe Spielplan "), this);
    bereich->setObjectName(QStringLiteral("BereichGruppe"));
    const auto feld = [this, bereich](const char* name) {
        auto* e = new QLineEdit(bereich);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(2);
        // The validator lets through nothing but digits, yet an empty edit, "0" and "00" also
        // pass; PruefeSpieltag catches those.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), e));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        return e;
    };
    von_ = feld("VonSpieltagEdit");
    bis_ = feld("BisSpieltagEdit");
    // Enter in a matchday edit moves on to the next control.
    new EnterWeiter(this, {von_, bis_});
    auto* bereichLayout = new QFormLayout(bereich);
    bereichLayout->addRow(QStringLiteral("ab Spieltag:"), von_);
    bereichLayout->addRow(QStringLiteral("bis Spieltag:"), bis_);

    ziel_ = ErzeugeAusgabezielGruppe(this);
    ziel_->setTitle(QStringLiteral("Ausgabe auf"));

    SetzeLayout({bereich, ziel_}, hilfe::AusgabeDrucken1, [this] { OkButtonClick(); });
}

void TSelectDrucken2::showEvent(QShowEvent* ereignis) {
    von_->setText(QStringLiteral("1"));
    // Read at each showing, so the preset follows the current value and not the one at
    // construction.
    bis_->setText(QString::number(LigaControl.LetzterSpielplanSpieltag));
    ziel_->SetItemIndex(0);
    QDialog::showEvent(ereignis);
}

// Writes `spieltag` before the test for zero, so the caller may use the value only when the result
// is true. "07" gives 7; "00" gives 0 and is refused.
bool TSelectDrucken2::PruefeSpieltag(QLineEdit* feld, int& spieltag) {
    const QString text = feld->text().trimmed();
    if (text.isEmpty()) {
        meldung::fehler(QStringLiteral("Bitte einen Spieltag eingeben."));
        feld->setFocus();
        return false;
    }
    spieltag = text.toInt();
    if (spieltag == 0) {
        meldung::fehler(QStringLiteral("Null ist kein gültiger Spieltag."));
        feld->setFocus();
        return false;
    }
    return true;
}

void TSelectDrucken2::OkButtonClick() {
    int von = 0;
    int bis = 0;
    // The || stops at the first bad edit, so one click brings up at most one error box, and the
    // members change only when both edits pass.
    if (!PruefeSpieltag(von_, von) || !PruefeSpieltag(bis_, bis)) return;
    VonSpieltag = von;
    BisSpieltag = bis;
    if (ziel_->ItemIndex() == 0) {
        WaehleDrucker();
    } else {
        WaehleTextDatei();
    }
}

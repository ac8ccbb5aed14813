/*
 * Asks for page orientation and output target. The presets are made once in the constructor, so a
 * dialog shown again keeps the last selection. OK stores the orientation first and then hands over
 * to the printer or file choice of the base class.
 */
#include "shell/SelectDrucken6Form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "platform/Hilfe.h"
#include "platform/RadioGruppe.h"
#include "shell/AusgabezielGruppe.h"
#include "shell/SeitenSymbol.h"

namespace {

QLabel* symbol(bool querformat, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setPixmap(SeitenSymbol(querformat));
    return l;
}

}  // namespace

TSelectDrucken6::TSelectDrucken6(QWidget* eltern) : Ausgabedialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken6"));
    setWindowTitle(QStringLiteral("Druckausgabe"));

    auto* format = new QGroupBox(this);
    // Both radio buttons have `format` as parent, which makes Qt treat them as exclusive without a
    // button group. Giving one another parent would let both be checked.
    hochformat_ = new QRadioButton(QStringLiteral("Hochformat"), format);
    hochformat_->setObjectName(QStringLiteral("HochformatRadio"));
    hochformat_->setChecked(true);
    querformat_ = new QRadioButton(QStringLiteral("Querformat"), format);
    querformat_->setObjectName(QStringLiteral("QuerformatRadio"));
    auto* formatLayout = new QGridLayout(format);
    formatLayout->addWidget(symbol(false, format), 0, 0, Qt::AlignCenter);
    formatLayout->addWidget(symbol(true, format), 0, 1, Qt::AlignCenter);
    formatLayout->addWidget(hochformat_, 1, 0);
    formatLayout->addWidget(querformat_, 1, 1);

    ziel_ = ErzeugeAusgabezielGruppe(this);
    ziel_->SetItemIndex(0);

    SetzeLayout({format, ziel_}, hilfe::AusgabeDrucken6, [this] { OkButtonClick(); });
}

void TSelectDrucken6::OkButtonClick() {
    // Set before the target is chosen, so it holds the current orientation by the time either
    // choice completes.
    Ausrichtung = querformat_->isChecked() ? 4 : 3;
    if (ziel_->ItemIndex() == 0) {
        WaehleDrucker();
    } else {
        WaehleTextDatei();
    }
}

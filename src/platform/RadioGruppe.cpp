/*
 * Wraps a button group so that each button's id is its position. Adding, choosing and reading
 * items all go through these ids, and changes come back as one signal.
 */
#include "platform/RadioGruppe.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGruppe::RadioGruppe(const QString& titel, QWidget* eltern) : QGroupBox(titel, eltern) {
    knoepfe_ = new QButtonGroup(this);
    new QVBoxLayout(this);
    // A change toggles two buttons, one off and one on; passing on only the latter gives one
    // signal per choice. Clearing the choice emits nothing.
    connect(knoepfe_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an) emit ItemIndexGeaendert(id);
    });
}

QRadioButton* RadioGruppe::fuegeHinzu(const QString& text, const QString& objektName) {
    auto* k = new QRadioButton(text, this);
    k->setObjectName(objektName);
    // The count is taken before the button joins, so ids run 0, 1, 2.
    knoepfe_->addButton(k, anzahl());
    layout()->addWidget(k);
    return k;
}

int RadioGruppe::anzahl() const { return int(knoepfe_->buttons().size()); }

QRadioButton* RadioGruppe::knopf(int index) const { return qobject_cast<QRadioButton*>(knoepfe_->button(index)); }

int RadioGruppe::ItemIndex() const { return knoepfe_->checkedId(); }

void RadioGruppe::SetItemIndex(int index) {
    if (QRadioButton* k = knopf(index)) {
        k->setChecked(true);
        return;
    }
    // An exclusive group does not let its last button go.
    knoepfe_->setExclusive(false);
    if (QAbstractButton* an = knoepfe_->checkedButton()) an->setChecked(false);
    knoepfe_->setExclusive(true);
}

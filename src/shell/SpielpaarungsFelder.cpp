/*
 * Couples a two-digit matchday field with a combo box of that day's pairings. `fuellePaarungen`
 * reads the field, fetches the pairings and keeps them in `paarungen_` in the order of the combo
 * box, so that `gewaehlt` can use the list index directly. Both must therefore be filled and
 * emptied together, as `fuellePaarungen` and `leere` do. The widgets belong to the parent widget
 * passed in, and so does this object.
 */
#include "shell/SpielpaarungsFelder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Schriftmass.h"

QLineEdit* ZweistelligesFeld(const QString& name, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setMaxLength(2);
    feld->setFixedWidth(schriftmass::zeichen(feld, 4));
    return feld;
}

SpielpaarungsFelder::SpielpaarungsFelder(QWidget* eltern, bool nurZiffern) : QObject(eltern) {
    spieltag_ = ZweistelligesFeld(QStringLiteral("Edit1"), eltern);
    if (nurZiffern) spieltag_->installEventFilter(this);
    liste_ = new QComboBox(eltern);
    liste_->setObjectName(QStringLiteral("ComboBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 64));
}

bool SpielpaarungsFelder::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == spieltag_ && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // As Tab: on to the next control that takes the focus (past a disabled list).
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(spieltag_, &tab);
            // Ends the Enter key here, so that it does not also reach the field or press a default
            // button of the surrounding dialog.
            return true;
        }
        const QString text = taste->text();
        if (text.size() != 1 || !text[0].isPrint()) return false;  // Backspace, cursor and function keys
        return !text[0].isDigit();
    }
    return QObject::eventFilter(objekt, ereignis);
}

// Text that is no number becomes 0, for which `SpielpaarungenDesSpieltags` returns an empty list.
int SpielpaarungsFelder::Spieltag() const { return GanzzahlAusText(spieltag_->text().trimmed()).value_or(0); }

bool SpielpaarungsFelder::fuellePaarungen() {
    // Clearing and refilling would otherwise report index changes while the list is half built.
    const QSignalBlocker sperre(liste_);
    liste_->clear();
    paarungen_ = SpielpaarungenDesSpieltags(Spieltag());
    for (const TPaarungsEintrag& p : paarungen_) liste_->addItem(p.Text);
    // A combo box selects the first item added to it when it was empty; this takes that selection
    // back.
    liste_->setCurrentIndex(-1);
    liste_->setEnabled(!paarungen_.empty());
    return !paarungen_.empty();
}

const TPaarungsEintrag* SpielpaarungsFelder::gewaehlt() const {
    const int index = liste_->currentIndex();
    if (index < 0 || index >= static_cast<int>(paarungen_.size())) return nullptr;
    // Points into `paarungen_`, so the result is valid only until the next `fuellePaarungen` or
    // `leere`.
    return &paarungen_[static_cast<std::size_t>(index)];
}

void SpielpaarungsFelder::waehle(std::uint16_t heim, std::uint16_t gast) {
    // Must be built exactly like `TPaarungsEintrag::Text`; when no entry matches, `findText` gives
    // -1 and nothing is chosen.
    const QString text = VereinsName(heim).left(30) + QStringLiteral(" - ") + VereinsName(gast).left(30);
    liste_->setCurrentIndex(liste_->findText(text, Qt::MatchExactly));
}

void SpielpaarungsFelder::leere() {
    {
        const QSignalBlocker sperre(spieltag_);
        spieltag_->clear();
    }
    {
        const QSignalBlocker sperre(liste_);
        liste_->clear();
    }
    paarungen_.clear();
    liste_->setEnabled(false);
}

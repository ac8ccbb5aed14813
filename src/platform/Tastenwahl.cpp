/*
 * Steers focus and choice for a group of widgets through one event filter. fuegeHinzu installs the
 * filter on each widget; eventFilter then turns arrow keys into focus moves by way of ziel and the
 * choosing keys into a call or a click. tabStopp_ is an index into eintraege_, and ordneTabStopp
 * sets it right again after a change of entries, focus or usability. The entries hold plain
 * pointers, so the widgets must live as long as the entries are used.
 */
#include "platform/Tastenwahl.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

Tastenwahl::Tastenwahl(QObject* eltern) : QObject(eltern) {}

void Tastenwahl::fuegeHinzu(QWidget* w, int zeile, int spalte, std::function<void()> waehlen) {
    eintraege_.push_back({w, zeile, spalte, std::move(waehlen)});
    w->installEventFilter(this);
    ordneTabStopp();
}

int Tastenwahl::index(const QObject* w) const {
    for (std::size_t i = 0; i < eintraege_.size(); ++i)
        if (eintraege_[i].w == w) return int(i);
    return -1;
}

// Tests isHidden and not isVisible: an entry in a window that is not shown yet still counts as
// usable.
bool Tastenwahl::benutzbar(int i) const {
    const QWidget* w = eintraege_[std::size_t(i)].w;
    return w->isEnabled() && !w->isHidden();
}

void Tastenwahl::setzeTabStopp(QWidget* w) {
    const int i = index(w);
    if (i >= 0) tabStopp_ = i;
    ordneTabStopp();
}

QWidget* Tastenwahl::tabStopp() const { return tabStopp_ < 0 ? nullptr : eintraege_[std::size_t(tabStopp_)].w; }

// Exactly one usable entry takes the focus with Tab; a Tab stop that became unusable passes
// it on to the first usable entry.
void Tastenwahl::ordneTabStopp() {
    // With entry 0 the Tab stop and now disabled, entry 1 hidden and entry 2 usable, the stop
    // moves to 2. When none is usable it stays -1 and Tab passes the whole group by.
    if (tabStopp_ < 0 || !benutzbar(tabStopp_)) {
        tabStopp_ = -1;
        for (int i = 0; i < int(eintraege_.size()) && tabStopp_ < 0; ++i)
            if (benutzbar(i)) tabStopp_ = i;
    }
    // ClickFocus leaves out Tab but still takes the mouse and setFocus, which the arrow keys need.
    for (int i = 0; i < int(eintraege_.size()); ++i)
        eintraege_[std::size_t(i)].w->setFocusPolicy(i == tabStopp_ ? Qt::StrongFocus : Qt::ClickFocus);
}

int Tastenwahl::ziel(int von, int taste) const {
    const int n = int(eintraege_.size());
    const Eintrag& start = eintraege_[std::size_t(von)];
    switch (taste) {
        case Qt::Key_Right:
            // Left and right follow the order in which entries were added, so Right at the end of
            // a row leads to the start of the next one.
            for (int i = von + 1; i < n; ++i)
                if (benutzbar(i)) return i;
            return von;
        case Qt::Key_Left:
            for (int i = von - 1; i >= 0; --i)
                if (benutzbar(i)) return i;
            return von;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            const int schritt = taste == Qt::Key_Down ? 1 : -1;
            int beste = von;
            for (int i = 0; i < n; ++i) {
                const Eintrag& e = eintraege_[std::size_t(i)];
                // Times `schritt` the row difference is a distance in the direction of the key:
                // for Up from row 2, row 0 gives (0-2)*-1 = 2 and stays in, row 3 gives -1 and
                // drops out.
                if (e.spalte != start.spalte || !benutzbar(i) || (e.zeile - start.zeile) * schritt <= 0) continue;
                // Takes the nearer row: with row 0 found first, row 1 gives (1-0)*-1 = -1 and
                // replaces it.
                if (beste == von || (e.zeile - eintraege_[std::size_t(beste)].zeile) * schritt < 0) beste = i;
            }
            return beste;
        }
        default:
            return von;
    }
}

bool Tastenwahl::eventFilter(QObject* objekt, QEvent* ereignis) {
    const int i = index(objekt);
    if (i < 0) return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
        case QEvent::FocusIn:
            // A focus gained by mouse moves the Tab stop too, so Tab later returns to the entry
            // used last.
            tabStopp_ = i;
            ordneTabStopp();
            eintraege_[std::size_t(i)].w->update();
            break;
        case QEvent::FocusOut:
            eintraege_[std::size_t(i)].w->update();
            break;
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            ordneTabStopp();
            break;
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            // The keypad modifier is let through so that the keypad's Enter and arrows work;
            // combinations with Shift, Ctrl or Alt go to the widget.
            if (taste->modifiers() & ~(Qt::KeypadModifier)) break;
            switch (taste->key()) {
                case Qt::Key_Left:
                case Qt::Key_Right:
                case Qt::Key_Up:
                case Qt::Key_Down:
                    // At the edge ziel returns `i` itself; the key is consumed all the same.
                    eintraege_[std::size_t(ziel(i, taste->key()))].w->setFocus(Qt::TabFocusReason);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space: {
                    const Eintrag& e = eintraege_[std::size_t(i)];
                    // A function given to fuegeHinzu goes before click(), even for a button.
                    if (e.waehlen)
                        e.waehlen();
                    else if (auto* knopf = qobject_cast<QAbstractButton*>(e.w))
                        knopf->click();
                    return true;
                }
                default:
                    break;
            }
            break;
        }
        case QEvent::KeyRelease:
            // The press was consumed above, so the button must not get the release alone.
            if (static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Space) return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void ZeichneFokusRahmen(QWidget* w, QPainter& p) {
    if (!w->hasFocus()) return;
    p.save();
    p.setPen(QPen(w->palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its line, so an inset of 1.5 covers 0.5 to 2.5 pixels from
    // the edge.
    p.drawRect(QRectF(w->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.restore();
}

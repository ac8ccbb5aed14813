#include "platform/FensterGroesse.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The largest frame the window system has drawn so far, side by side.
QMargins& groessterRahmen() {
    static QMargins rahmen;
    return rahmen;
}

bool mitRahmen(const QWidget* fenster) {
    if (fenster->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) return false;
    const Qt::WindowType art = fenster->windowType();
    return art == Qt::Window || art == Qt::Dialog || art == Qt::Tool || art == Qt::Sheet;
}

// The frame the window system drew for the window; none before it drew one. While a window
// manager is still resizing its frame it may report one with a side or a bottom edge wider than
// the title bar (seen: 1/20/140/1 and 1/20/14/69 for a frame of 1/24/1/1); such a frame is not
// drawn yet either.
QMargins gezeichneterRahmen(const QWidget* fenster) {
    const QWindow* w = fenster->windowHandle();
    if (!w || !w->handle()) return {};
    const QMargins m = w->frameMargins();
    if (std::max({m.left(), m.right(), m.bottom()}) > m.top()) return {};
    return m;
}

}  // namespace

QMargins Rahmen(const QWidget* fenster) {
    fenster = fenster->window();
    if (!mitRahmen(fenster)) return {};
    // The window system's own count, asked afresh: the widget learns of a frame drawn after the
    // window showed only when the window moves or changes its size next.
    if (const QMargins eigener = gezeichneterRahmen(fenster); !eigener.isNull()) {
        QMargins& groesster = groessterRahmen();
        groesster = QMargins(std::max(groesster.left(), eigener.left()), std::max(groesster.top(), eigener.top()),
                             std::max(groesster.right(), eigener.right()),
                             std::max(groesster.bottom(), eigener.bottom()));
        return eigener;
    }
    return groessterRahmen().isNull() ? RahmenVorbehalt : groessterRahmen();
}

bool RahmenGezeichnet(const QWidget* fenster) {
    fenster = fenster->window();
    return !mitRahmen(fenster) || !gezeichneterRahmen(fenster).isNull();
}

QSize GroessterInhalt(const QWidget* fenster) {
    QSize ganz = GroesstesFenster;
    if (const QScreen* bildschirm = fenster->screen()) ganz = ganz.boundedTo(bildschirm->availableGeometry().size());
    return ganz.shrunkBy(Rahmen(fenster));
}

void WachseMitInhalt(QWidget* fenster) {
    // Controls shown or hidden a moment ago count with their new state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = fenster->layout()) layout->activate();
    const QSize ziel = fenster->sizeHint().boundedTo(GroessterInhalt(fenster));
    fenster->resize(ziel.expandedTo(fenster->minimumSizeHint()));
}

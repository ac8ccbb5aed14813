#include "platform/Fensterplatz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/FensterGroesse.h"

namespace fensterplatz {

namespace {

// The windows placed here: dialogs and main windows on the screen, not pop-ups, tool tips or
// splashes.
bool istFenster(const QWidget* w) {
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen) ||
        (w->windowFlags() & Qt::X11BypassWindowManagerHint))
        return false;
    const Qt::WindowType art = w->windowType();
    return art == Qt::Window || art == Qt::Dialog;
}

// The contents of a window that cannot fit the room: the window keeps a size that fits and
// scrolls them. It asks for the room of its contents with both scroll bars beside them, so that
// the window that cannot give that room in one direction still gives it in the other.
class Rollflaeche : public QScrollArea {
public:
    explicit Rollflaeche(QWidget* eltern) : QScrollArea(eltern) {
        setObjectName(QStringLiteral("Rollflaeche"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // Tab goes from control to control; the area scrolls to the one that takes the focus.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        const QWidget* inhalt = widget();
        if (!inhalt) return QScrollArea::sizeHint();
        const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return inhalt->sizeHint().expandedTo(inhalt->minimumSizeHint()) + QSize(leiste, leiste);
    }
};

// Moves the window's layout with its controls into a scroll area that fills the window.
void RolleInhalt(QWidget* fenster) {
    QLayout* layout = fenster->layout();
    if (!layout) return;
    QWidget* fokus = fenster->focusWidget();
    auto* flaeche = new Rollflaeche(fenster);
    // Created inside the window, so that the controls keep their order for Tab.
    auto* inhalt = new QWidget(flaeche);
    inhalt->setObjectName(QStringLiteral("RollInhalt"));
    inhalt->setLayout(layout);
    flaeche->setWidget(inhalt);
    // What the layout set on the window (a fixed size) now holds for the contents.
    fenster->setMinimumSize(0, 0);
    fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* rahmen = new QVBoxLayout(fenster);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(flaeche);
    flaeche->show();
    if (fokus) fokus->setFocus();
}

const QEvent::Type Nachpassen = static_cast<QEvent::Type>(QEvent::registerEventType());

// The place of one window: a child of the window, watching it and the window system's window
// behind it.
class Platz : public QObject {
public:
    explicit Platz(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        setObjectName(QStringLiteral("Fensterplatz"));
        fenster->installEventFilter(this);
    }

    static Platz* von(QWidget* fenster) {
        return fenster->findChild<Platz*>(QStringLiteral("Fensterplatz"), Qt::FindDirectChildrenOnly);
    }
    static Platz* neu(QWidget* fenster) {
        Platz* p = von(fenster);
        return p ? p : new Platz(fenster);
    }

    void setzeRegel(Regel regel) {
        regel_ = std::move(regel);
        folgt_ = true;
        if (gezeigt_) passeAn();
    }

    // The window shows (its own show handling comes next): the window system's window behind it
    // is watched from now on, and it has the size and place the window has until the window
    // system reports them.
    void zeigtSich() {
        gewollt_ = fenster_->geometry();
        offen_ = true;
        nachgefragt_ = 0;
        QWindow* w = fenster_->windowHandle();
        if (w == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = w;
        if (w) w->installEventFilter(this);
    }

    // The user works in the window: it stays where it is from now on.
    void inBenutzung() { folgt_ = false; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt == handle_) return fensterSystem(e);
        if (objekt != fenster_) return false;
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            gewollt_ = fenster_->geometry();
            if (imNormalzustand() && !uebernimmt_) normal_ = gewollt_;
            if (e->spontaneous() || uebernimmt_ || !gezeigt_ || !fenster_->isVisible()) break;
            // Asked of the window system by the program (or here): on its way until reported.
            offen_ = true;
            nachgefragt_ = 0;
            if (amWerk_) break;
            if (e->type() == QEvent::Move) {
                // The program moved the window: its frame's corner stands there.
                const QPoint ecke = fenster_->pos();
                regel_ = [ecke](const QSize&) { return ecke; };
                folgt_ = true;
            }
            vormerken();
            break;
        case QEvent::WindowActivate:
            // Active once the window system has framed and shown it.
            if (gezeigt_) vormerken();
            break;
        case QEvent::WindowStateChange:
            if (!imNormalzustand()) {
                // Maximized, full screen or minimized: the window manager gives the size and
                // place now, and what it reported meanwhile is the window's.
                offen_ = false;
                nachgefragt_ = 0;
                uebernimmFensterSystem();
            } else if (!istNormal(static_cast<QWindowStateChangeEvent*>(e)->oldState())) {
                stelleWiederHer();
            }
            break;
        default:
            break;
        }
        return false;
    }

    bool event(QEvent* e) override {
        if (e->type() != Nachpassen) return QObject::event(e);
        vorgemerkt_ = false;
        passeAn();
        return true;
    }

private:
    // An event of the window system's window. Its reports of the window's size and place that
    // differ from what was asked of it while the request is on its way are passed over: the size
    // and place the window was created with, before it was laid out and placed, or a request it
    // passed over while it framed the window. It is asked again, a few times. A window that is
    // not in its normal state (maximized, say) takes every report: its size and place are the
    // window manager's; one passed over before the state changed is taken then.
    bool fensterSystem(QEvent* e) {
        switch (e->type()) {
        case QEvent::Show:
            erscheint();
            break;
        case QEvent::Expose:
            if (handle_->isExposed()) belichtet_ = true;
            vormerken();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!e->spontaneous()) break;
            if (!imNormalzustand()) {
                // The window manager's size and place of a maximized (full-screen, minimized)
                // window are the window's, whatever was asked before.
                offen_ = false;
                nachgefragt_ = 0;
            } else if (handle_->geometry() == gewollt_) {
                offen_ = false;
                nachgefragt_ = 0;
            } else if (offen_ && nachgefragt_ < 3) {
                vormerken();
                return true;
            } else {
                // The window manager or the user gave the window another size or place.
                offen_ = false;
            }
            if (gezeigt_ && Rahmen(fenster_) != rahmen_) vormerken();
            break;
        default:
            break;
        }
        return false;
    }

    static bool istNormal(Qt::WindowStates zustand) {
        return !(zustand & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    }
    bool imNormalzustand() const { return istNormal(fenster_->windowState()); }

    // Back from maximized (full screen, minimized): the window takes the size and place it had
    // before at once, and asks them of the window system. What the window manager reports on its
    // way back, the maximized size at the old place say, is passed over; placed at such a size
    // the window would stay as large as the screen.
    void stelleWiederHer() {
        if (!normal_.isValid() || !gezeigt_) return;
        amWerk_ = true;
        fenster_->setGeometry(normal_);
        amWerk_ = false;
        gewollt_ = normal_;
        offen_ = true;
        nachgefragt_ = 0;
        vormerken();
    }

    // The window takes the size and place the window system last reported for it, where it
    // passed a report over.
    void uebernimmFensterSystem() {
        if (!handle_) return;
        const QRect system = handle_->geometry();
        const QRect bisher = fenster_->geometry();
        if (system == bisher) return;
        uebernimmt_ = true;
        if (system.size() != bisher.size()) {
            QResizeEvent groesse(system.size(), bisher.size());
            QCoreApplication::sendEvent(handle_, &groesse);
        }
        if (system.topLeft() != bisher.topLeft()) {
            QMoveEvent ort(system.topLeft(), bisher.topLeft());
            QCoreApplication::sendEvent(handle_, &ort);
        }
        uebernimmt_ = false;
    }

    // Just before the window appears, after its own show handling has filled it.
    void erscheint() {
        if (gezeigt_) {
            passeAn();
            return;
        }
        gezeigt_ = true;
        // Controls filled and shown by the show handling count with their sizes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* l = fenster_->layout()) l->activate();
        if (!regel_ && fenster_->testAttribute(Qt::WA_Moved)) {
            const QPoint ecke = fenster_->pos();
            regel_ = [ecke](const QSize&) { return ecke; };
        }
        passeAn();
    }

    // Once the handler that resized the window is done, the window is placed at its new size.
    void vormerken() {
        if (vorgemerkt_) return;
        vorgemerkt_ = true;
        QCoreApplication::postEvent(this, new QEvent(Nachpassen));
    }

    QRect freieFlaeche() const {
        const QScreen* s = fenster_->screen() ? fenster_->screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect(QPoint(0, 0), GroesstesFenster);
    }

    // The frame's corner centred over the window this one opens over, else over the screen.
    QPoint mitte(const QSize& mitRahmen) const {
        QRect anker = freieFlaeche();
        const QWidget* eltern = fenster_->parentWidget() ? fenster_->parentWidget()->window() : nullptr;
        if (eltern && eltern->isVisible()) anker = eltern->geometry().marginsAdded(Rahmen(eltern));
        return anker.topLeft() +
               QPoint((anker.width() - mitRahmen.width()) / 2, (anker.height() - mitRahmen.height()) / 2);
    }

    void passeAn() {
        if (!gezeigt_ || amWerk_ || !fenster_->isVisible()) return;
        if (!imNormalzustand()) return;
        amWerk_ = true;
        const QMargins rahmen = Rahmen(fenster_);
        const QSize raum = GroessterInhalt(fenster_);
        QSize groesse = fenster_->size();
        if (!rahmen_.isNull() && rahmen != rahmen_) {
            // A window held to the room of the frame counted before (its contents wanted more)
            // takes the size they want within the room it has now, as if it had been laid out for
            // that room at once: first the whole room, so that nothing in it is squeezed, then
            // what its layout asks.
            const QSize vorher = raum.grownBy(rahmen).shrunkBy(rahmen_);
            const QSize wunsch = fenster_->sizeHint();
            const bool breit = groesse.width() == vorher.width() && wunsch.width() > vorher.width();
            const bool hoch = groesse.height() == vorher.height() && wunsch.height() > vorher.height();
            if (breit || hoch) {
                fenster_->resize(breit ? raum.width() : groesse.width(), hoch ? raum.height() : groesse.height());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                if (QLayout* l = fenster_->layout()) l->activate();
                const QSize neu = fenster_->sizeHint().expandedTo(fenster_->minimumSize());
                if (breit) groesse.setWidth(neu.width());
                if (hoch) groesse.setHeight(neu.height());
            }
        }
        rahmen_ = rahmen;
        // Contents that need more room than the frame as drawn leaves them scroll; a frame only
        // estimated does not count for that yet.
        const QSize platz = RahmenGezeichnet(fenster_) ? raum : raum.grownBy(rahmen);
        const QSize mindestens = fenster_->minimumSize();
        if (mindestens.width() > platz.width() || mindestens.height() > platz.height()) RolleInhalt(fenster_);
        groesse = groesse.boundedTo(raum);
        if (groesse != fenster_->size()) fenster_->resize(groesse);

        const QSize mitRahmen = fenster_->size().grownBy(rahmen);
        QPoint ecke = fenster_->geometry().topLeft() - QPoint(rahmen.left(), rahmen.top());
        if (folgt_) ecke = regel_ ? regel_(mitRahmen) : mitte(mitRahmen);
        const QRect frei = freieFlaeche();
        ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - mitRahmen.width())));
        ecke.setY(std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - mitRahmen.height())));
        // The window is moved by its contents' corner: the widget's own count of the frame may
        // lag behind the window system's.
        const QPoint innen = ecke + QPoint(rahmen.left(), rahmen.top());
        if (innen != fenster_->geometry().topLeft()) {
            fenster_->move(innen - (fenster_->geometry().topLeft() - fenster_->pos()));
        }
        // A request the window system passed over, with no report of it (it reported the
        // window as it had reported it before): asked again.
        if (offen_ && handle_ && handle_->isVisible() && handle_->geometry() != gewollt_ && nachgefragt_ < 3) {
            ++nachgefragt_;
            handle_->setGeometry(gewollt_);
        }
        amWerk_ = false;
    }

    QWidget* fenster_;
    QPointer<QWindow> handle_;
    Regel regel_;
    QMargins rahmen_;
    QRect gewollt_;            // the size and place asked for
    QRect normal_;             // the size and place in the normal state, kept while maximized
    bool gezeigt_ = false;     // placed at its first show
    bool folgt_ = true;        // stands where its rule puts it
    bool belichtet_ = false;   // on screen
    bool offen_ = false;       // a size or place asked of the window system, not reported yet
    int nachgefragt_ = 0;      // times the window system was asked again
    bool vorgemerkt_ = false;  // placing again waits for the event loop
    bool amWerk_ = false;
    bool uebernimmt_ = false;  // takes the window system's report passed over before
};

class Beobachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            if (objekt->isWidgetType()) {
                auto* w = static_cast<QWidget*>(objekt);
                if (istFenster(w)) Platz::neu(w)->zeigtSich();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (objekt->isWidgetType()) {
                if (Platz* p = Platz::von(static_cast<QWidget*>(objekt)->window())) p->inBenutzung();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void Einrichten() {
    static QPointer<Beobachter> beobachter;
    if (beobachter || !qApp) return;
    beobachter = new Beobachter(qApp);
    qApp->installEventFilter(beobachter);
}

void SetzeRegel(QWidget* fenster, Regel regel) { Platz::neu(fenster)->setzeRegel(std::move(regel)); }

}  // namespace fensterplatz

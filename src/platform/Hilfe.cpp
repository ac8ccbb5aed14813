#include "platform/Hilfe.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include "platform/HilfeFenster.h"

namespace hilfe {

namespace {

QPointer<HilfeFenster>& offenes() {
    static QPointer<HilfeFenster> f;
    return f;
}

}  // namespace

void zeige(int kontext) {
    QPointer<HilfeFenster>& f = offenes();
    if (!f) {
        f = new HilfeFenster;
        f->setAttribute(Qt::WA_DeleteOnClose);
    }
    f->zeigeKontext(kontext);
    // A modal dialog blocks every window but its own; as the dialog's transient window the help
    // stays usable while the dialog is open.
    f->winId();
    const QWidget* modal = QApplication::activeModalWidget();
    f->windowHandle()->setTransientParent(modal && modal != f ? modal->windowHandle() : nullptr);
    f->show();
    f->raise();
    f->activateWindow();
}

void schliesse() { delete offenes().data(); }

HilfeFenster* fenster() { return offenes(); }

}  // namespace hilfe

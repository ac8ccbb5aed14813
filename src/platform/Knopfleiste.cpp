/*
 * Builds a dialog's button row; all buttons are made by neuerKnopf, which sets the object name and
 * decides how the button reacts to Enter. Cancel and help are wired here, while OK and other
 * buttons do nothing until the caller connects them. The row also watches its dialog, so that its
 * width follows the caption.
 */
#include "platform/Knopfleiste.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>

#include "platform/Hilfe.h"
#include "platform/Schriftmass.h"

Knopfleiste::Knopfleiste(QDialog* dialog, Enter enter) : QDialogButtonBox(dialog), dialog_(dialog), enter_(enter) {
    setObjectName(QStringLiteral("Knopfleiste"));
    dialog->installEventFilter(this);
}

QPushButton* Knopfleiste::neuerKnopf(const QString& text, const QString& name, ButtonRole rolle, bool ok) {
    QPushButton* k = addButton(text, rolle);
    k->setObjectName(name);
    // Push buttons inside a dialog are auto-default from the start, so NurOk has to switch this
    // off for each button other than OK.
    if (ok)
        k->setDefault(true);
    else if (enter_ == Enter::NurOk)
        k->setAutoDefault(false);
    return k;
}

QPushButton* Knopfleiste::ok(const QString& text, const QString& name) {
    return neuerKnopf(text, name, AcceptRole, true);
}

QPushButton* Knopfleiste::abbruch(const QString& text, const QString& name) {
    QPushButton* k = neuerKnopf(text, name, RejectRole);
    connect(k, &QPushButton::clicked, dialog_, &QDialog::reject);
    return k;
}

QPushButton* Knopfleiste::hilfe(int kontext, const QString& text, const QString& name) {
    return hilfe([kontext] { return kontext; }, text, name);
}

QPushButton* Knopfleiste::hilfe(std::function<int()> kontext, const QString& text, const QString& name) {
    QPushButton* k = neuerKnopf(text, name, HelpRole);
    // The context function runs at each click, and the dialog as receiver ends the connection when
    // it is destroyed.
    connect(k, &QPushButton::clicked, dialog_, [kontext] { hilfe::zeige(kontext()); });
    hilfeTaste(dialog_, kontext);
    return k;
}

void Knopfleiste::hilfeTaste(QWidget* fenster, int kontext) {
    hilfeTaste(fenster, [kontext] { return kontext; });
}

// Call this once per window and not in addition to hilfe(), which calls it itself: with two F1
// shortcuts in one window Qt reports the key as ambiguous and activates neither.
void Knopfleiste::hilfeTaste(QWidget* fenster, std::function<int()> kontext) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    f1->setObjectName(QStringLiteral("HilfeTaste"));
    connect(f1, &QShortcut::activated, fenster, [kontext] { hilfe::zeige(kontext()); });
}

QPushButton* Knopfleiste::knopf(const QString& text, const QString& name, ButtonRole rolle) {
    return neuerKnopf(text, name, rolle);
}

QSize Knopfleiste::sizeHint() const {
    QSize s = QDialogButtonBox::sizeHint();
    // The wider need wins: buttons of 300 pixels under a caption needing 420 give 420.
    s.setWidth(std::max(s.width(), schriftmass::titelBreite(dialog_)));
    return s;
}

QSize Knopfleiste::minimumSizeHint() const {
    QSize s = QDialogButtonBox::minimumSizeHint();
    s.setWidth(std::max(s.width(), schriftmass::titelBreite(dialog_)));
    return s;
}

bool Knopfleiste::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A new caption or font changes what the size hints return; updateGeometry makes the layout
    // ask for them again. The event itself is passed on.
    if (objekt == dialog_ && (ereignis->type() == QEvent::WindowTitleChange || ereignis->type() == QEvent::FontChange))
        updateGeometry();
    return QDialogButtonBox::eventFilter(objekt, ereignis);
}

/*
 * Shows a message over the caller's window while long work runs in the same thread. The
 * constructor builds the label, `SetzeText` fills it, and `ZeigeSofort` forces it onto the screen
 * without an event loop of its own.
 */
#include "shell/NachrichtenBox1Form.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/Schriftmass.h"

TNachrichtenBox1::TNachrichtenBox1(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("NachrichtenBox1"));
    setWindowTitle(QStringLiteral("Fedrano Nachricht"));
    auto* gruppe = new QGroupBox(this);
    text_ = new QLabel(gruppe);
    text_->setObjectName(QStringLiteral("NachrichtLabel"));
    text_->setAlignment(Qt::AlignCenter);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(text_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    setMinimumSize(schriftmass::zeichen(this, 52), schriftmass::zeilen(this, 5));
}

// `replace` changes its string in place, so it works on a copy of the const argument.
void TNachrichtenBox1::SetzeText(const QString& text) { text_->setText(QString(text).replace(u'\r', u'\n')); }

void TNachrichtenBox1::ZeigeSofort() {
    show();
    // Clicks and keys stay queued, so the user cannot start anything in between.
    raise();
    // Let the window appear before the caller's long work blocks the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Paints synchronously, whereas `update` would only queue a paint event that the blocked event
    // loop could not deliver.
    repaint();
}

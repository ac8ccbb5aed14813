/*
 * Shows a wait state for the lifetime of one object, and handles paint events by hand because the
 * caller's work keeps the event loop from running.
 */
#include "shell/WarteAnzeige.h"

#include <QApplication>
#include <QCursor>

#include "shell/NachrichtenBox1Form.h"

WarteAnzeige::WarteAnzeige(QWidget* eltern, const QString& text) : text_(text) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (!text.isEmpty()) {
        box_ = std::make_unique<TNachrichtenBox1>(eltern);
        box_->SetzeText(text);
        box_->ZeigeSofort();
    } else {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

WarteAnzeige::~WarteAnzeige() {
    // The box goes first, while the wait cursor still stands. Override cursors form a stack, so
    // the next call takes off one entry, matching the constructor's one.
    box_.reset();
    QApplication::restoreOverrideCursor();
}

void WarteAnzeige::fortschritt(int eintrag, int anzahl) {
    if (box_) {
        // Built anew from the kept text_, so each count replaces the one before.
        box_->SetzeText(text_ + QStringLiteral("\r\r%1 von %2").arg(eintrag).arg(anzahl));
        box_->repaint();
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

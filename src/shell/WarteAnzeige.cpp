#include "shell/WarteAnzeige.h"

#include <QApplication>
#include <QCursor>

#include "shell/NachrichtenBox1Form.h"

WarteAnzeige::WarteAnzeige(QWidget* eltern, const QString& text) {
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
    box_.reset();
    QApplication::restoreOverrideCursor();
}

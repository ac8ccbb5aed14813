#pragma once
// A flat button of a keyboard chooser (Tastenwahl): it shows when it has the focus.

#include <QToolButton>

class WahlKnopf : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

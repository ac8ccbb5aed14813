#pragma once
// The application font at a point size while it lives.
//
//     const Schriftgroesse schrift(12);
//     Fenster w;      // built and shown at 12 point

#include <QApplication>
#include <QFont>

class Schriftgroesse {
public:
    explicit Schriftgroesse(int punkte) : vorher_(QApplication::font()) {
        QFont f = vorher_;
        f.setPointSize(punkte);
        QApplication::setFont(f);
    }
    ~Schriftgroesse() { QApplication::setFont(vorher_); }
    Schriftgroesse(const Schriftgroesse&) = delete;
    Schriftgroesse& operator=(const Schriftgroesse&) = delete;

private:
    QFont vorher_;
};

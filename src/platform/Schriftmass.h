#pragma once
// Sizes in units of a widget's font, so that windows grow with the font the user has set
// instead of being laid out for one screen resolution.

#include <QFont>

class QWidget;

namespace schriftmass {

// `n` average character widths of the widget's font, rounded up.
int zeichen(const QWidget* w, double n);
// `n` line spacings of the widget's font, rounded up.
int zeilen(const QWidget* w, double n);
// The width a window needs for its caption in a title bar: the caption in the window's font in
// bold, a tenth larger (the window manager's title font is its own), with room for the icon and
// the title bar's three buttons; at most the largest window's width.
int titelBreite(const QWidget* fenster);
// The widget's font in bold and `faktor` times as large: the title of a view (1.4) or the
// name above a smaller head (1.3).
//
//     name_->setFont(schriftmass::grossFett(name_, 1.4));
QFont grossFett(const QWidget* w, double faktor);

}  // namespace schriftmass

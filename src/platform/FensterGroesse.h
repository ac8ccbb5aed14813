#pragma once
// The size of a window whose contents were filled after it was shown.

#include <QSize>

class QWidget;

// The largest window the program lays out for: a screen of 1024 x 768.
inline constexpr QSize GroesstesFenster(1024, 768);

// Resizes the window to the size its filled contents want, within the largest window and the
// screen's available area (larger only where its layout needs it).
void WachseMitInhalt(QWidget* fenster);

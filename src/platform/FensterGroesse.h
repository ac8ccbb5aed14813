#pragma once
// The size of a window whose contents were filled after it was shown.

#include <QSize>

class QWidget;

// The largest window the program lays out for: a screen of 1024 x 768, the window's frame
// (title bar and borders) included.
inline constexpr QSize GroesstesFenster(1024, 768);

// The room for the window's contents (its size without the frame) in the largest window and in
// the screen's available area. The frame is the one the window system gives the window once it
// shows; before that the frame of the window it opens over, or of the active window.
QSize GroessterInhalt(const QWidget* fenster);

// Resizes the window to the size its filled contents want, within the largest window and the
// screen's available area (larger only where its layout needs it).
void WachseMitInhalt(QWidget* fenster);

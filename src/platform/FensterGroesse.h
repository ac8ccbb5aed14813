#pragma once
// The size of a window: the room the screen and the window system's frame leave it, and the size
// of a window whose contents were filled after it was shown.

#include <QMargins>
#include <QSize>

class QWidget;

// The largest window the program lays out for: a screen of 1024 x 768, the window's frame
// (title bar and borders) included.
inline constexpr QSize GroesstesFenster(1024, 768);

// What the window system's frame adds around a window's contents before it has drawn a frame for
// any window: a title bar of 35 pixels and borders of 5.
inline constexpr QMargins RahmenVorbehalt(5, 35, 5, 5);

// The frame (title bar and borders) the window system draws around the window: its own once the
// window system has framed it; before that (a window not shown yet, or shown a moment ago) the
// largest frame it gave any window so far, or `RahmenVorbehalt` before it gave any. A window
// without a frame (a splash, a pop-up) has none.
QMargins Rahmen(const QWidget* fenster);

// Whether `Rahmen` is the frame the window system drew for the window (or the window has none),
// not an estimate.
bool RahmenGezeichnet(const QWidget* fenster);

// The room for the window's contents (its size without the frame) in the largest window and in
// the screen's available area.
QSize GroessterInhalt(const QWidget* fenster);

// Resizes the window to the size its filled contents want, within the largest window and the
// screen's available area (larger only where its layout needs it).
void WachseMitInhalt(QWidget* fenster);

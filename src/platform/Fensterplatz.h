#pragma once
// Where the windows open. Every window of the program (a dialog, the main window, the help, a
// message box) is placed by one rule once it has its final size: its frame, title bar included
// (as the window system draws it, or as `Rahmen` estimates it until then), stands centred over
// the window it opens over, or over the screen when it opens over none, and wholly on the
// screen's free room. A window larger with its frame than that room and the largest window
// (FensterGroesse.h) gets the room; where its contents need more, they scroll inside it.
//
// The place follows the window while it opens: the window is sized and placed after its own show
// handling has filled it, before it appears; a window that grows afterwards (what it computes once
// on screen), and a window whose frame the window system draws otherwise than estimated, stand
// where the rule puts them at their new size. Once the user works in the window (a click, a key)
// or moves it, it stays where it is and only moves back onto the screen when it grows over an
// edge. A window that the program moved itself before showing it keeps that place for its frame's
// corner.
//
//     fensterplatz::Einrichten();   // once, when the QApplication is there (main, tests' main)
//
// A window with a place of its own (a tool window by the button that opened it) names its rule,
// the corner of its frame for its size with the frame, before it shows:
//
//     fensterplatz::SetzeRegel(this, [this](const QSize& mitRahmen) { return ...; });

#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace fensterplatz {

// The top-left corner of the window's frame for the size of the window with its frame.
using Regel = std::function<QPoint(const QSize& mitRahmen)>;

// Places every window of the application from now on.
void Einrichten();

// The window stands where `regel` puts it, kept on the screen.
void SetzeRegel(QWidget* fenster, Regel regel);

}  // namespace fensterplatz

#pragma once
// The program's fonts. Every window and every printout uses DejaVu Sans (Debian's
// fonts-dejavu-core); the heads that printouts set in a narrow face use DejaVu Sans Condensed
// (fonts-dejavu-extra). Both are asked for by their own names, so a font that the desktop puts
// in for a common name ("Arial" is Nimbus Sans once Ghostscript's fonts are installed) never
// takes their place and changes the size of a window or the rows of a printout.

#include <QFont>
#include <QString>

namespace schriften {

inline QString familie() { return QStringLiteral("DejaVu Sans"); }
inline QString schmaleFamilie() { return QStringLiteral("DejaVu Sans Condensed"); }

// Makes the program's family the application font, for every kind of widget, at the size the
// desktop gives its programs. Called once at start, before any window is made.
void SetzeProgrammschrift();

}  // namespace schriften

#pragma once
// The help of the program: the help file "fedrano.chm" beside the program (in the program
// directory), shown by the desktop's viewer for that kind of file. The viewer is a program of
// its own; Fedrano opens the file in it and leaves it to the user.

#include <QString>
#include <QUrl>
#include <functional>

namespace hilfe {

// The full path of the help file in the program directory `basisPfad`, found in any letter case.
QString datei(const QString& basisPfad);

// True when the help file exists; otherwise shows "Hilfe-Datei nicht gefunden\r" + its path.
bool pruefeDatei(const QString& basisPfad);

// Shows the help file for the topic `kontext` (0: the main window). The desktop's viewer opens
// the file at its own start page; a missing file gives the message of pruefeDatei.
void zeige(const QString& basisPfad, int kontext);

// How a file is handed to the desktop; the program uses QDesktopServices::openUrl, tests
// install their own. Returns the one it replaces.
using Oeffner = std::function<bool(const QUrl&)>;
Oeffner setzeOeffner(Oeffner oeffner);

}  // namespace hilfe

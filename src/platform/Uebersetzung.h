#pragma once
// Qt's own dialogs (print, page setup, files) and standard buttons speak German: the program
// loads Qt's German translation at start.

// Installs "qtbase_de" from Qt's translation directory into the application, once; false when
// the translation is not installed (Qt's dialogs then stay English).
bool LadeQtUebersetzung();

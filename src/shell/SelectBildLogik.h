#pragma once
// The file side of the picture chooser: which files of a directory are offered, which of
// them a stored picture name stands for, and the picture name a chosen file gives.

#include <QString>
#include <QStringList>

class TSelectBildLogik {
public:
    // The ".bmp" and ".jpg" files of the directory (any letter case), sorted by name without
    // regard to case; empty for a missing directory.
    static QStringList Bilddateien(const QString& verzeichnis);

    // The entry of `dateien` for the picture name: its ".jpg" file when the list holds one,
    // else its ".bmp" file (names compared without regard to case); -1 when neither is there.
    static int Vorauswahl(const QStringList& dateien, const QString& bildName);

    // The picture name of a chosen file: the name cut to 80 characters, without its last four
    // (the extension with its point).
    static QString BildName(const QString& dateiname);
};

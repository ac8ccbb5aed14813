#pragma once
// Several whole-file saves that happen together or not at all, as far as the user can tell.
// The caller first plans every file: its path, the temporary name of its save, its present
// bytes and its new bytes; nothing is written while planning. Ausfuehren then replaces the
// changed files one by one through ersetzeDatei, in the order planned (so the file that makes
// the change visible goes last). When a save fails, the files already replaced get their
// original bytes back, again through ersetzeDatei.
//
// What remains open: a process killed between two saves leaves some files new and the others
// old; each of them is whole, since every save is a rename of a complete file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Dateitransaktion {
public:
    // How one file is saved; ersetzeDatei unless a test puts another in (one that fails at
    // a chosen save, to see the roll-back).
    using Schreiber = std::function<void(const QString& ziel, const QString& tmpName, const QByteArray& inhalt)>;

    Dateitransaktion();
    explicit Dateitransaktion(Schreiber schreiber);

    // Plans the file at `pfad` (a found, full path) to hold `neu`; `alt` are its bytes now.
    // A file planned twice keeps its first `alt` and takes the later `neu`.
    void plane(const QString& pfad, const QString& tmpName, const QByteArray& alt, const QByteArray& neu);

    // The planned bytes of a file; nothing planned: a null array.
    QByteArray geplant(const QString& pfad) const;

    // The files whose new bytes differ from their old ones, in planned order.
    QStringList geaenderteDateien() const;

    struct Ergebnis {
        bool ok = true;
        QString fehlerDatei;                 // the save that failed
        QString grund;                       // the system's reason
        QStringList nichtZurueckgesetzt;     // files still changed after a failed roll-back
    };

    // Saves every changed file; on a failure rolls back and tells what happened.
    Ergebnis Ausfuehren();

    // The text of an error box for a failed transaction: what failed, that `aktion` was not
    // done, and the files still changed when the roll-back failed as well.
    static QString fehlertext(const Ergebnis& ergebnis, const QString& aktion);

private:
    struct Datei {
        QString pfad;
        QString tmpName;
        QByteArray alt;
        QByteArray neu;
    };
    Schreiber schreiber_;
    std::vector<Datei> dateien_;
};

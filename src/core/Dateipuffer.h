#pragma once
// Files held in memory while one run works through many of their records (the statistics
// rebuild of a season, say). While a Dateipuffer lives, the file layer reads and writes the files
// it holds in memory: records (RecordDatei), whole-file saves (ersetzeDatei), deletions
// (loescheDatei) and the look-up of a file in its directory (dateiImVerzeichnis). Speichern then
// writes every held file whose bytes changed, each as a whole, in one batch (Sammelspeicherung):
// all temporary files first, flushed to disk together, then one rename after the other; then
// the held files that no longer exist are deleted. A process killed at any moment leaves each
// file with its old or its new bytes, never cut.
//
//     Dateipuffer puffer;
//     puffer.halte(LigaControl.DatenPfad, {name}, tmpName);
//     ...                       // reads and writes of the file's records, in memory
//     puffer.speichern();       // the file written once
//
// A run through many files lays aside those it is done with (legeAb): their new bytes go to
// their temporary files at once, part of the batch that speichern completes, and leave memory.
// A file laid aside and looked up again comes back into memory as it was.
//
// Several may live at once (one inside the other); a file is held by one of them at most, the
// one that took it first. Not for use from several threads.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QHashFunctions>
#include <QStringView>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Sammelspeicherung.h"

// One held file.
struct GehalteneDatei {
    QString pfad;       // as found in its directory
    QString tmpName;    // the temporary file of its save, beside it
    QByteArray bytes;   // what it holds now
    bool vorhanden;     // whether it exists now
    QByteArray alt;     // what it held when it was taken, or last saved
    bool warVorhanden;  // whether it existed then
    bool abgelegt = false;  // laid aside: `bytes` and `alt` let go of (see legeAb)
};

class Dateipuffer {
public:
    Dateipuffer();
    // What was not saved is dropped: the files on disk stay as they were.
    ~Dateipuffer();
    Dateipuffer(const Dateipuffer&) = delete;
    Dateipuffer& operator=(const Dateipuffer&) = delete;

    // Holds the file named `namen[0]` in `verzeichnis`, found as dateiImVerzeichnis finds it;
    // the other names are further spellings by which callers name it there. Its bytes are read
    // now; `neu`: it is then held as missing, to be built afresh. Nothing when the directory does
    // not exist or a Dateipuffer holds the file already. Throws IoFehler when the file cannot be
    // read.
    void halte(const QString& verzeichnis, const QStringList& namen, const QString& tmpName, bool neu = false);

    // Writes every held file whose bytes or existence changed since it was taken or last saved
    // (see above), then counts the files as saved. Throws IoFehler: nothing is replaced when a
    // temporary file cannot be written; when a rename or a deletion fails, the files replaced
    // before it stay replaced.
    void speichern();

    // Whether the last speichern replaced or deleted a file on disk; after one that threw, whether
    // it left some of the files new.
    bool hatGeschrieben() const { return geschrieben_; }

    // How many files it holds, in the order taken.
    std::size_t anzahl() const { return dateien_.size(); }

    // Lays aside every file taken after the first `ab`: a changed one (as speichern tells) is
    // written to its temporary file now, and the bytes of all leave memory. A file laid aside
    // is read back (its temporary file taken back into memory) when it is looked up again; a
    // RecordDatei opened on it before must be closed first. Throws IoFehler; what was laid
    // aside is then dropped, and the Dateipuffer must not be saved. The same holds after a
    // failed speichern.
    void legeAb(std::size_t ab);

    // The held file at `pfad` (the path a look-up gave), or named `name` in `verzeichnis`;
    // nothing when no living Dateipuffer holds it.
    static GehalteneDatei* gehalten(const QString& pfad);
    static GehalteneDatei* gehalten(const QString& verzeichnis, const QString& name);

private:
    // Lays the new bytes of `datei` in the batch when they differ from those it held.
    void lege(const GehalteneDatei& datei);
    // `datei` (held here) with its bytes in memory.
    GehalteneDatei* zurueck(GehalteneDatei* datei);

    GehalteneDatei* findePfad(const QString& pfad) const;
    // The file held under the spelling verbindeName(verzeichnis, name).
    GehalteneDatei* findeName(const QString& verzeichnis, const QString& name) const;

    // Paths and names looked up as QString or QStringView alike.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(QStringView s) const noexcept { return qHash(s, 0); }
    };
    struct TextGleich {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };

    Sammelspeicherung stapel_;  // the new bytes of the files laid aside
    bool geschrieben_ = false;  // see hatGeschrieben
    std::vector<std::unique_ptr<GehalteneDatei>> dateien_;
    std::unordered_map<QString, GehalteneDatei*, TextHash, TextGleich> pfade_;  // by `pfad`
    // Each spelling joined to its directory, by the part after its last '/', in the order taken.
    std::unordered_map<QString, std::vector<std::pair<QString, GehalteneDatei*>>, TextHash, TextGleich> namen_;
};

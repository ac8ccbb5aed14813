#pragma once
// The file layer's access to files of fixed-size records. Every reader and writer of a data
// file goes through here: readers of a missing file get nothing, input/output errors throw
// IoFehler, whole-file saves replace the old file atomically. A file a Dateipuffer holds is
// read and written in memory (Dateipuffer.h).

#include <QByteArray>
#include <QFile>
#include <utility>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Bytes.h"
#include "core/IoFehler.h"

// The full path of `name` in `verzeichnis`, found without regard to case; nothing when the
// directory does not exist (the operation then does nothing, as when its directory cannot be
// made current).
std::optional<QString> dateiImVerzeichnis(const QString& verzeichnis, const QString& name);

struct GehalteneDatei;

class RecordDatei {
public:
    enum class Modus { Lesen, LesenFallsDa, LesenSchreiben };

    // The file `name` in `verzeichnis`, found as dateiImVerzeichnis finds it, opened as
    // LesenFallsDa opens a file; nothing when the directory does not exist. The name as
    // spelled is opened straight away, which is what the lookup would find whenever it exists;
    // only a name not there as spelled is looked up. So a file present as spelled costs a
    // plain open and read.
    static std::optional<RecordDatei> lesenIn(const QString& verzeichnis, const QString& name, qint64 satzgroesse);

    // The file `name` in `verzeichnis`, found as dateiImVerzeichnis finds it, opened as
    // LesenSchreiben opens a file; nothing when the directory does not exist. A held file is
    // taken from its Dateipuffer at once, without its path being looked up a second time.
    static std::optional<RecordDatei> schreibenIn(const QString& verzeichnis, const QString& name, qint64 satzgroesse);

    // Opens `pfad` (a full, already found path). Lesen needs an existing file; LesenFallsDa
    // opens nothing where no regular file lies (vorhanden() is false, no records);
    // LesenSchreiben creates a missing one. Throws IoFehler when it cannot.
    RecordDatei(const QString& pfad, qint64 satzgroesse, Modus modus);

    bool vorhanden() const { return vorhanden_; }

    // The number of complete records; a partial record at the end does not count.
    qint64 anzahl() const;
    // The file's size in bytes (of a file a Dateipuffer holds, what it holds).
    qint64 groesse() const;

    // Reads record `nr` (0-based) into `ziel`; false when the file holds no complete record there.
    bool lese(qint64 nr, void* ziel);
    template <typename T>
    bool lese(qint64 nr, T& ziel) {
        static_assert(std::is_trivially_copyable_v<T>);
        return lese(nr, static_cast<void*>(&ziel));
    }

    // Reads records from `erster` (0-based) on into the consecutive records `ziel`, as far as
    // the file holds complete ones; the number read.
    qint64 leseSaetze(qint64 erster, void* ziel, qint64 anzahl);
    template <typename T>
    qint64 leseSaetze(qint64 erster, std::span<T> ziel) {
        static_assert(std::is_trivially_copyable_v<T>);
        return leseSaetze(erster, static_cast<void*>(ziel.data()), static_cast<qint64>(ziel.size()));
    }

    // Writes record `nr` (0-based); nr == anzahl() appends.
    void schreibe(qint64 nr, const void* quelle);
    template <typename T>
    void schreibe(qint64 nr, const T& quelle) {
        static_assert(std::is_trivially_copyable_v<T>);
        schreibe(nr, static_cast<const void*>(&quelle));
    }

    // Cuts the file to `saetze` records.
    void kuerzen(qint64 saetze);

    const QString& pfad() const;

private:
    struct Vorgelesen;
    // Where a file lies: its directory (empty when `name` is the whole path) and its name.
    struct Ort {
        const QString& verzeichnis;
        const QString& name;
    };
    // The whole of a small file, read with one open, one status and as few reads as it takes,
    // unless it is larger than `hoechstens`; when `fehlenDarf`, nothing where no regular file
    // lies. The file is `lokal` (in the file system's bytes) in the directory opened as `fd`, or
    // the path `lokal` for AT_FDCWD; `ort` names it in messages. Throws IoFehler when the file
    // cannot be read.
    static Vorgelesen kleineDatei(int fd, const QByteArray& lokal, Ort ort, qint64 hoechstens, bool fehlenDarf);
    RecordDatei(const QString& verzeichnis, const QString& name, qint64 satzgroesse, Vorgelesen&& vorgelesen);
    // The held file, opened to be read or, `schreiben`, written (created when missing).
    RecordDatei(GehalteneDatei& gehalten, qint64 satzgroesse, bool schreiben);
    // Takes what was read of the file, or opens it to be read record by record.
    void uebernimm(Vorgelesen&& vorgelesen);

    [[noreturn]] void fehler() const;

    // Reads `laenge` bytes from byte `position` of the file opened to be written, through the
    // bytes read ahead (a run over the records one by one costs one read per piece).
    void leseVoraus(qint64 position, void* ziel, qint64 laenge);
    // Reads `laenge` bytes from byte `position` of the file opened to be read record by record.
    void leseAb(qint64 position, void* ziel, qint64 laenge) const;

    // A file descriptor of its own, closed with it.
    struct Deskriptor {
        int fd = -1;
        Deskriptor() = default;
        explicit Deskriptor(int f) : fd(f) {}
        Deskriptor(Deskriptor&& d) noexcept : fd(std::exchange(d.fd, -1)) {}
        Deskriptor& operator=(Deskriptor&& d) noexcept;
        Deskriptor(const Deskriptor&) = delete;
        Deskriptor& operator=(const Deskriptor&) = delete;
        ~Deskriptor();
    };

    // Files opened to be read up to this size are read whole when opened.
    static constexpr qint64 GanzLesenBis = 64 * 1024;
    // How much a read of a file opened to be written reads ahead.
    static constexpr qint64 VorausLesen = 64 * 1024;

    // The file's path, built from its directory and name when first asked for.
    QString verzeichnis_;
    QString name_;
    mutable QString pfad_;
    qint64 satzgroesse_;
    qint64 groesse_ = 0;  // the file's size in bytes, kept up to date by every write
    std::unique_ptr<QFile> datei_;  // the file opened to be written, or not there
    // Of the file opened to be written: the bytes from byte `vorausAb_` on, read ahead by the last
    // read and kept equal to the file by every write.
    QByteArray voraus_;
    qint64 vorausAb_ = 0;
    Deskriptor lesend_;             // the file opened to be read record by record, larger than read whole
    QByteArray inhalt_;  // the whole file, when read whole
    bool imSpeicher_ = false;
    bool vorhanden_ = true;
    GehalteneDatei* gehalten_ = nullptr;  // the held file, worked on in memory
    bool schreibbar_ = false;             // the held file may be written
};

// Every complete record of the file at `pfad`; an empty list when the file does not exist.
template <typename T>
std::vector<T> leseAlleSaetze(const QString& pfad) {
    std::vector<T> saetze;
    if (!QFile::exists(pfad)) return saetze;
    RecordDatei datei(pfad, sizeof(T), RecordDatei::Modus::Lesen);
    const qint64 n = datei.anzahl();
    saetze.resize(static_cast<std::size_t>(n));
    for (qint64 i = 0; i < n; ++i) datei.lese(i, saetze[static_cast<std::size_t>(i)]);
    return saetze;
}

// How lasting a whole-file save must be. `Dauerhaft`: once the save returns, the new contents
// survive a crash. `Unversehrt`, for contents computed from other files, which are simply
// computed again: a crash soon after may lose the new contents, but what the file held before
// comes back whole, never as an empty or broken file. Both write the new bytes to disk before
// they replace stored ones; `Unversehrt` does not wait for the disk when the file held nothing.
enum class Sicherung { Dauerhaft, Unversehrt };

// Whole-file save: writes `inhalt` to the temporary file `tmpName` beside `ziel`, flushes it to
// disk and renames it over `ziel` in one step; a lasting save then also flushes the directory.
// The new file keeps the old one's permissions;
// when `ziel` is a symbolic link, its target is replaced and the link stays. On any failure
// the old file stays as it was and IoFehler is thrown (a directory we may not write into is
// named as such); a leftover temporary file is removed first.
void ersetzeDatei(const QString& ziel, const QString& tmpName, const QByteArray& inhalt,
                  Sicherung sicherung = Sicherung::Dauerhaft);

// How many changes the file layer has made to files since the program started: each record
// written, file cut, whole-file save, batch of saves and deletion counts one. What was computed
// from files is still valid while the count has not moved (and nothing else changed the files).
std::uint64_t Dateiaenderungen();

// One file of a save of several files.
struct Ersetzung {
    QString ziel;     // the file, as ersetzeDatei takes it
    QString tmpName;  // its temporary file, beside it
    QByteArray inhalt;
};

// Whole-file saves of several files in one batch, as lasting as Sicherung::Unversehrt makes one:
// every temporary file is written, then those whose files hold bytes are flushed to disk, then
// each is renamed over its file in the order given. When a temporary file cannot be written
// nothing is replaced; when a rename fails, the files renamed before it stay new. Every
// temporary file not renamed is removed, and IoFehler thrown.
void ersetzeDateien(std::span<const Ersetzung> dateien);

// Appends the bytes of a record to a buffer of a whole-file save.
template <typename T>
void haengeAn(QByteArray& puffer, const T& satz) {
    static_assert(std::is_trivially_copyable_v<T>);
    puffer.append(reinterpret_cast<const char*>(&satz), sizeof(T));
}

// Deletes `pfad` when it exists; throws IoFehler when it cannot.
void loescheDatei(const QString& pfad);

// Renames the file `von` to `nach` (full paths in one directory), never over another file:
// throws IoFehler when `nach` exists or the rename fails.
void benenneDateiUm(const QString& von, const QString& nach);

// The whole file at `pfad`; nothing when no file is there. Throws IoFehler when it cannot be
// read.
std::optional<QByteArray> leseDateiGanz(const QString& pfad);

#include "core/Pfade.h"
#include "core/PfadStand.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pfad {
namespace {

// Names are hashed a great many times: with the standard library's hash of the UTF-16 text,
// which costs less than Qt's keyed hash of it.
struct TextHash {
    std::size_t operator()(const QString& s) const noexcept {
        return std::hash<std::u16string_view>{}(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                                                   static_cast<std::size_t>(s.size())));
    }
};

// Every change of a kept listing, and every listing read, takes the next number of the process.
std::uint64_t letzterStand = 0;

// How a kept listing is known to be current.
//
// Watched: the listing was read after a change watch (inotify) was set on the very directory
// it lists. The kernel queues an event for every name created, removed or renamed in the
// directory before the call that changed it returns, so applying the queued events before
// each use makes the listing exactly what the directory holds, however little time has
// passed since the last change; our own writes arrive the same way, so a save keeps the
// listing. Only file systems whose every change goes through this kernel are watched (a
// network share can be changed by another machine without an event).
//
// Stamped: elsewhere the listing counts while the directory's modification and status change
// times (to the nanosecond) are those it was read at, and is kept only when the directory was
// last changed at least two seconds before it was read: a change in the same tick of a coarse
// file system clock (two seconds on FAT) leaves the stamps as they were. Our own writes drop it.
struct Verzeichnisliste {
    timespec geaendert{};  // the directory's modification time when it was read
    timespec status{};     // its status change time (also set when a program resets the other)
    int beobachtung = -1;  // the change watch, if it is watched
    // The names as they are, with their kind as far as the directory told it (DT_UNKNOWN
    // otherwise), and by case-folded form every name of that form in code-unit order.
    std::unordered_map<QString, unsigned char, TextHash> namen;
    std::unordered_map<QString, QStringList, TextHash> gefaltet;
    // The number of the listing's last change, and the one at which its names were last found
    // to be of fixed kinds (no link, none unknown).
    std::uint64_t stand = ++letzterStand;
    std::uint64_t festeArtenBei = 0;

    void hinzu(const QString& name, unsigned char art) {
        stand = ++letzterStand;
        const auto [it, neu] = namen.try_emplace(name, art);
        if (!neu) {
            it->second = art;
            return;
        }
        QStringList& gleiche = gefaltet[name.toCaseFolded()];
        gleiche.insert(std::lower_bound(gleiche.begin(), gleiche.end(), name), name);
    }
    void weg(const QString& name) {
        if (namen.erase(name) == 0) return;
        stand = ++letzterStand;
        const auto it = gefaltet.find(name.toCaseFolded());
        if (it == gefaltet.end()) return;
        it->second.removeOne(name);
        if (it->second.isEmpty()) gefaltet.erase(it);
    }
    // The entry equal to `name` without regard to case: the exact spelling when it is there,
    // else the first in code-unit order; empty when there is none.
    QString gleicherName(const QString& name) const {
        if (namen.count(name) != 0) return name;
        const auto it = gefaltet.find(name.toCaseFolded());
        return it == gefaltet.end() ? QString() : it->second.front();
    }
};

using Kennung = std::pair<dev_t, ino_t>;

// A listing checked by its times alone is kept only when the directory was last changed at
// least this long before it was read.
constexpr std::int64_t SichererAbstandNs = 2'000'000'000;
// Beyond this many directories the kept listings start afresh.
constexpr std::size_t MaxListen = 64;

bool beobachten = true;

// What the running operation (Vorgang) has seen: the directories it looked up, and whether it
// has applied the queued change events since the last change of the file layer itself.
struct Vorgangsstand {
    struct Verzeichnis {
        std::optional<QString> gefunden;
        struct stat st;
        int fd = KeinFd;  // the directory opened on first use (Nicht: it could not be)
        bool gelesen = false;  // a file of it was opened in it
    };
    static constexpr int KeinFd = -1;
    static constexpr int Nicht = -2;
    int tiefe = 0;
    bool ereignisseAngewandt = false;
    std::unordered_map<QString, Verzeichnis, TextHash> verzeichnisse;
    // Per directory read by its listing, whether the last operation that did so opened no file
    // in it (only missing names asked): the next one then looks at it without opening it.
    std::unordered_map<QString, bool, TextHash> zuletztOhneDatei;

    void vergessen() {
        ereignisseAngewandt = false;
        if (zuletztOhneDatei.size() > MaxListen) zuletztOhneDatei.clear();
        for (const auto& [pfad, v] : verzeichnisse) {
            if (v.fd >= 0) ::close(v.fd);
            if (v.gefunden) zuletztOhneDatei.insert_or_assign(pfad, !v.gelesen);
        }
        verzeichnisse.clear();
    }
};

Vorgangsstand& vorgang() {
    static Vorgangsstand v;
    return v;
}

std::map<Kennung, Verzeichnisliste>& listen() {
    static std::map<Kennung, Verzeichnisliste> l;
    return l;
}

// The change-watch queue of the process; -1 where the system offers none.
int beobachter() {
    static const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return fd;
}

void vergiss(std::map<Kennung, Verzeichnisliste>::iterator it) {
    if (it->second.beobachtung >= 0) ::inotify_rm_watch(beobachter(), it->second.beobachtung);
    listen().erase(it);
}

void vergissAlle() {
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    while (!kept.empty()) vergiss(kept.begin());
}

// Applies every queued change event to the watched listings. A lost event (the queue ran
// over) drops them all; a directory that went away or moved drops its own.
void wendeEreignisseAn() {
    const int fd = beobachter();
    if (fd < 0) return;
    Vorgangsstand& v = vorgang();
    if (v.tiefe > 0) {
        if (v.ereignisseAngewandt) return;
        v.ereignisseAngewandt = true;
    }
    alignas(inotify_event) char puffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        for (ssize_t pos = 0; pos + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + pos);
            pos += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                vergissAlle();
                continue;
            }
            std::map<Kennung, Verzeichnisliste>& kept = listen();
            const auto it = std::find_if(kept.begin(), kept.end(),
                                         [e](const auto& l) { return l.second.beobachtung == e->wd; });
            if (it == kept.end()) continue;
            if (e->mask & IN_IGNORED) {
                it->second.beobachtung = -1;  // the watch is gone already
                kept.erase(it);
            } else if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                vergiss(it);
            } else if (e->len > 0) {
                const QString name = QFile::decodeName(e->name);
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                    it->second.hinzu(name, (e->mask & IN_ISDIR) ? DT_DIR : DT_UNKNOWN);
                } else if (e->mask & (IN_DELETE | IN_MOVED_FROM)) {
                    it->second.weg(name);
                }
            }
        }
    }
}

// Whether every change of a directory on the file system of `fd` passes through this kernel:
// local disk file systems and memory, not network shares or user-space file systems.
bool ohneFremdeAenderungen(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:      // ext2, ext3, ext4
        case 0x58465342:  // xfs
        case 0x9123683E:  // btrfs
        case 0x01021994:  // tmpfs
        case 0xF2F52010:  // f2fs
        case 0x4d44:      // FAT
        case 0x2011BAB0:  // exFAT
        case 0x5346544e:  // NTFS
        case 0x7366746e:  // NTFS (ntfs3)
        case 0x794c7630:  // overlay
            return true;
        default:
            return false;
    }
}

std::int64_t nanosekunden(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }
bool gleich(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Appends `text` in the bytes the file system takes: UTF-8, as QFile::encodeName gives them
// here; ASCII, the usual case, character by character.
void haengeKodiertAn(QByteArray& bytes, const QString& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        bytes += QFile::encodeName(text);
        return;
    }
    const qsizetype alt = bytes.size();
    bytes.resize(alt + text.size());
    std::transform(text.begin(), text.end(), bytes.begin() + alt, [](QChar c) { return static_cast<char>(c.unicode()); });
}

QByteArray kodiert(const QString& text) {
    QByteArray bytes;
    haengeKodiertAn(bytes, text);
    return bytes;
}

bool status(const QString& p, struct stat& st) { return ::stat(kodiert(p).constData(), &st) == 0; }
// The kind of the entry itself (a link is a link), as a directory entry tells it; DT_UNKNOWN
// when it cannot be looked at.
unsigned char eigeneArt(const QString& p) {
    struct stat st {};
    if (::lstat(kodiert(p).constData(), &st) != 0) return DT_UNKNOWN;
    if (S_ISREG(st.st_mode)) return DT_REG;
    if (S_ISDIR(st.st_mode)) return DT_DIR;
    if (S_ISLNK(st.st_mode)) return DT_LNK;
    return DT_UNKNOWN;
}

bool existiert(const QString& p) {
    struct stat st {};
    return status(p, st);
}

// Opens the directory with the status `st` to be read for `liste`, setting a change watch on
// it first where it can; none when it cannot be read or is no longer the one `st` describes.
DIR* oeffneVerzeichnis(const QString& verzeichnis, const struct stat& st, Verzeichnisliste& liste) {
    liste.geaendert = st.st_mtim;
    liste.status = st.st_ctim;
    DIR* d = ::opendir(QFile::encodeName(verzeichnis).constData());
    if (!d) return nullptr;
    struct stat offen {};
    const int fd = ::dirfd(d);
    if (::fstat(fd, &offen) != 0 || offen.st_dev != st.st_dev || offen.st_ino != st.st_ino) {
        ::closedir(d);
        return nullptr;
    }
    // The watch is set on the directory opened, through its descriptor, before a name is read:
    // a change from then on is in the listing, in the queue, or in both.
    if (beobachten && beobachter() >= 0 && ohneFremdeAenderungen(fd)) {
        const QByteArray offenerPfad = "/proc/self/fd/" + QByteArray::number(fd);
        liste.beobachtung =
            ::inotify_add_watch(beobachter(), offenerPfad.constData(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                    IN_ONLYDIR);
    }
    return d;
}

bool istPunkt(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// Reads the names of the open directory into `liste` and closes it.
void leseNamen(DIR* d, Verzeichnisliste& liste) {
    while (const dirent* e = ::readdir(d)) {
        if (!istPunkt(e->d_name)) liste.hinzu(QFile::decodeName(e->d_name), e->d_type);
    }
    ::closedir(d);
}

bool istAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool gleichOhneGrossKleinAscii(std::string_view a, std::string_view b) {
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return klein(x) == klein(y);
           });
}

// The entry of the open directory equal to `name` without regard to case, as a listing would
// give it (the exact spelling, else the first in code-unit order), found in one pass over its
// raw entries without building a listing; closes the directory. Two ASCII names are compared
// byte by byte, ASCII letters without regard to case, which is what case folding does to them;
// any other pair is compared case-folded, as in a listing (a name outside ASCII can fold to
// one inside it).
QString durchsuche(DIR* d, const QString& name) {
    const QByteArray gesucht = QFile::encodeName(name);
    const std::string_view gesuchtBytes(gesucht.constData(), static_cast<std::size_t>(gesucht.size()));
    const bool gesuchtAscii = istAscii(gesuchtBytes);
    const QString gefaltet = name.toCaseFolded();
    QString gefunden;
    while (const dirent* e = ::readdir(d)) {
        if (istPunkt(e->d_name)) continue;
        const std::string_view bytes(e->d_name);
        if (bytes == gesuchtBytes) {
            gefunden = name;
            break;
        }
        QString kandidat;
        if (gesuchtAscii && istAscii(bytes)) {
            if (!gleichOhneGrossKleinAscii(bytes, gesuchtBytes)) continue;
            kandidat = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
        } else {
            kandidat = QFile::decodeName(e->d_name);
            if (kandidat.toCaseFolded() != gefaltet) continue;
        }
        if (gefunden.isEmpty() || kandidat < gefunden) gefunden = kandidat;
    }
    ::closedir(d);
    return gefunden;
}

// Whether a listing of the directory with the status `st`, checked by its times alone, must
// not be kept: it changed less than two seconds ago.
bool zuJung(const struct stat& st) {
    timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    const std::int64_t letzteAenderung = std::max(nanosekunden(st.st_mtim), nanosekunden(st.st_ctim));
    return nanosekunden(jetzt) - letzteAenderung < SichererAbstandNs;
}

// The kept listing of the directory with the status `st` while it is current; none otherwise.
Verzeichnisliste* gueltigeListe(const struct stat& st) {
    wendeEreignisseAn();
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    const auto it = kept.find(Kennung{st.st_dev, st.st_ino});
    if (it == kept.end()) return nullptr;
    if (it->second.beobachtung >= 0) return &it->second;
    if (!gleich(it->second.geaendert, st.st_mtim) || !gleich(it->second.status, st.st_ctim)) return nullptr;
    return &it->second;
}

// Drops the kept listing of the directory with the status `st`, which is out of date.
void vergissListe(const struct stat& st) {
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    if (const auto alt = kept.find(Kennung{st.st_dev, st.st_ino}); alt != kept.end()) vergiss(alt);
}

Verzeichnisliste& behalte(const struct stat& st, Verzeichnisliste&& liste) {
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    if (kept.size() >= MaxListen) vergissAlle();
    return kept.insert_or_assign(Kennung{st.st_dev, st.st_ino}, std::move(liste)).first->second;
}

// The listing of the directory `verzeichnis` with the status `st` (a directory): the kept one
// while it is current, else read afresh and kept where it can be. `frisch` holds a listing
// that cannot be kept.
Verzeichnisliste* liste(const QString& verzeichnis, const struct stat& st, Verzeichnisliste& frisch) {
    if (Verzeichnisliste* l = gueltigeListe(st)) return l;
    vergissListe(st);
    // Read after the stamps were taken: a change in between makes them differ next time.
    Verzeichnisliste l;
    DIR* d = oeffneVerzeichnis(verzeichnis, st, l);
    if (!d) return &frisch;
    leseNamen(d, l);
    if (l.beobachtung < 0 && zuJung(st)) {
        frisch = std::move(l);
        return &frisch;
    }
    return &behalte(st, std::move(l));
}

// The entry of the directory `verzeichnis` (with its status `st`) equal to `name` without
// regard to case; empty when there is none. A directory whose listing cannot be kept is
// searched without building one.
QString ohneGrossKlein(const QString& verzeichnis, const struct stat& st, const QString& name) {
    if (!S_ISDIR(st.st_mode)) return {};
    if (const Verzeichnisliste* l = gueltigeListe(st)) return l->gleicherName(name);
    vergissListe(st);
    Verzeichnisliste l;
    DIR* d = oeffneVerzeichnis(verzeichnis, st, l);
    if (!d) return {};
    if (l.beobachtung < 0 && zuJung(st)) return durchsuche(d, name);
    leseNamen(d, l);
    return behalte(st, std::move(l)).gleicherName(name);
}

// The entry `name` (a bare name) of the directory `verzeichnis` with the status `st`: from
// the kept listing while it is current, else the exact spelling when it exists, else the
// entry equal without regard to case; `name` as given when there is none.
QString eintrag(const QString& verzeichnis, const struct stat& st, const QString& name) {
    if (const Verzeichnisliste* liste = gueltigeListe(st)) {
        const QString gefunden = liste->gleicherName(name);
        return verbindeName(verzeichnis, gefunden.isEmpty() ? name : gefunden);
    }
    const QString basis = mitTrenner(verzeichnis);
    if (existiert(basis + name)) return basis + name;
    const QString gefunden = ohneGrossKlein(verzeichnis, st, name);
    return basis + (gefunden.isEmpty() ? name : gefunden);
}

QString verbunden(bool absolut, const QStringList& teile, qsizetype anzahl) {
    QString p = absolut ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (i > 0) p += u'/';
        p += teile[i];
    }
    return p;
}

// Whether `pfad` is absolute and each of its components a plain name: no empty, "." or ".."
// component.
bool istSchlichterPfad(const QString& pfad) {
    return pfad.startsWith(u'/') && !pfad.contains(u"//") && !pfad.contains(u"/./") && !pfad.contains(u"/../") &&
           !pfad.endsWith(u"/.") && !pfad.endsWith(u"/..");
}

// finde for a path that does not exist as spelled.
QString findeAnders(const QString& pfad) {
    // Usually only the last component is spelt otherwise or missing: its directory is looked
    // at first, as the walk below would, without taking the path apart.
    if (istSchlichterPfad(pfad)) {
        const bool endtrenner = pfad.endsWith(u'/');
        const qsizetype ende = endtrenner ? pfad.size() - 1 : pfad.size();
        const qsizetype trenner = pfad.lastIndexOf(u'/', ende - 1);
        struct stat st {};
        if (trenner > 0 && status(pfad.left(trenner), st)) {
            const QString letzter = pfad.mid(trenner + 1, ende - trenner - 1);
            const QString gefunden = ohneGrossKlein(pfad.left(trenner + 1), st, letzter);
            if (gefunden.isEmpty()) return pfad;
            return pfad.left(trenner + 1) + gefunden + (endtrenner ? QStringLiteral("/") : QString());
        }
    }

    const bool absolut = pfad.startsWith(u'/');
    const QStringList teile = pfad.split(u'/', Qt::SkipEmptyParts);
    if (teile.isEmpty()) return pfad;
    // The leading components that exist as spelled, looked for from the end: usually only the
    // last one is spelled otherwise or missing.
    qsizetype bekannt = teile.size() - 1;
    struct stat st {};
    QString ergebnis;
    for (;; --bekannt) {
        ergebnis = verbunden(absolut, teile, bekannt);
        if (bekannt == 0 || status(ergebnis, st)) break;
    }
    if (bekannt > 0) ergebnis += u'/';

    bool gefunden = true;
    for (qsizetype i = bekannt; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        QString naechster = ergebnis + teil;
        if (gefunden && teil != u"." && teil != u".." && (i == bekannt || !existiert(naechster))) {
            const QString basis = ergebnis.isEmpty() ? QStringLiteral(".") : ergebnis;
            // The status of the part found as spelled is at hand.
            const bool basisDa = (i == bekannt && bekannt > 0) || status(basis, st);
            const QString eintrag = basisDa ? ohneGrossKlein(basis, st, teil) : QString();
            gefunden = !eintrag.isEmpty();
            if (gefunden) naechster = ergebnis + eintrag;
        }
        ergebnis = naechster + u'/';
    }
    if (!pfad.endsWith(u'/') && ergebnis.size() > 1) ergebnis.chop(1);
    return ergebnis;
}

std::optional<QString> verzeichnisOhneVorgang(const QString& pfad, struct stat& st) {
    if (!status(pfad, st)) {
        const QString gefunden = findeAnders(pfad);
        if (gefunden == pfad || !status(gefunden, st) || !S_ISDIR(st.st_mode)) return std::nullopt;
        return gefunden;
    }
    if (!S_ISDIR(st.st_mode)) return std::nullopt;
    return pfad;
}

// The directory matching `pfad` with its status; none when there is no directory of that name.
// Within an operation, each directory is looked at once.
std::optional<QString> verzeichnisMitStatus(const QString& pfad, struct stat& st) {
    if (pfad.isEmpty()) return std::nullopt;
    Vorgangsstand& v = vorgang();
    if (v.tiefe == 0) return verzeichnisOhneVorgang(pfad, st);
    if (const auto it = v.verzeichnisse.find(pfad); it != v.verzeichnisse.end()) {
        st = it->second.st;
        return it->second.gefunden;
    }
    std::optional<QString> gefunden = verzeichnisOhneVorgang(pfad, st);
    v.verzeichnisse.insert_or_assign(pfad, Vorgangsstand::Verzeichnis{gefunden, st});
    return gefunden;
}

// The directory `pfad` as the running operation found it, opened once for the operation; -1
// when it cannot be opened or is no longer the directory the operation looked at.
int geoeffnet(const QString& pfad) {
    const auto it = vorgang().verzeichnisse.find(pfad);
    if (it == vorgang().verzeichnisse.end() || !it->second.gefunden) return -1;
    Vorgangsstand::Verzeichnis& v = it->second;
    v.gelesen = true;
    if (v.fd == Vorgangsstand::KeinFd) {
        v.fd = Vorgangsstand::Nicht;
        const int fd = ::open(kodiert(*v.gefunden).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == v.st.st_dev && st.st_ino == v.st.st_ino) {
            v.fd = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    return v.fd >= 0 ? v.fd : -1;
}

// The directory `pfad` as the running operation finds it, with its status, for reading names in
// it. Looked at for the first time in the operation and there as spelled, it is opened first
// and its status taken from the open directory, one walk along the path for both; `neuGeoeffnet`
// tells that it was opened so. Otherwise as verzeichnisMitStatus; so also where the last
// operation that read names in it opened no file in it (it asked for missing names only): only
// its status is taken then, and it is opened when a file is read from it after all.
std::optional<QString> verzeichnisZumLesen(const QString& pfad, struct stat& st, bool& neuGeoeffnet) {
    neuGeoeffnet = false;
    Vorgangsstand& v = vorgang();
    if (pfad.isEmpty() || v.verzeichnisse.count(pfad) != 0) return verzeichnisMitStatus(pfad, st);
    if (const auto zuletzt = v.zuletztOhneDatei.find(pfad); zuletzt != v.zuletztOhneDatei.end() && zuletzt->second) {
        return verzeichnisMitStatus(pfad, st);
    }
    const int fd = ::open(kodiert(pfad).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return verzeichnisMitStatus(pfad, st);
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return verzeichnisMitStatus(pfad, st);
    }
    v.verzeichnisse.insert_or_assign(pfad, Vorgangsstand::Verzeichnis{pfad, st, fd});
    neuGeoeffnet = true;
    return pfad;
}

// Closes the directory `pfad` that verzeichnisZumLesen opened but that is not read from now: it
// is opened again, and checked to be the one looked at, when it is.
void schliesseUngenutzt(const QString& pfad) {
    const auto it = vorgang().verzeichnisse.find(pfad);
    if (it == vorgang().verzeichnisse.end() || it->second.fd < 0) return;
    ::close(it->second.fd);
    it->second.fd = Vorgangsstand::KeinFd;
}

}  // namespace

QString finde(const QString& pfad) {
    if (pfad.isEmpty() || existiert(pfad)) return pfad;
    return findeAnders(pfad);
}

std::optional<QString> verzeichnis(const QString& pfad) {
    struct stat st {};
    return verzeichnisMitStatus(pfad, st);
}

std::optional<QString> dateiIn(const QString& verzeichnis, const QString& name) {
    struct stat st {};
    const std::optional<QString> gefunden = verzeichnisMitStatus(verzeichnis, st);
    if (!gefunden) return std::nullopt;
    if (!istEinfacherName(name)) return finde(mitTrenner(*gefunden) + name);
    return eintrag(*gefunden, st, name);
}

Vorgang::Vorgang() { ++vorgang().tiefe; }

Vorgang::~Vorgang() {
    Vorgangsstand& v = vorgang();
    if (--v.tiefe == 0) v.vergessen();
}

std::optional<Eintrag> ausGepruefterListe(const QString& verzeichnis, const QString& name) {
    Vorgangsstand& v = vorgang();
    if (v.tiefe == 0 || !istEinfacherName(name)) return std::nullopt;
    struct stat st {};
    bool neuGeoeffnet = false;
    const std::optional<QString> gefunden = verzeichnisZumLesen(verzeichnis, st, neuGeoeffnet);
    if (!gefunden) return std::nullopt;
    const Verzeichnisliste* liste = gueltigeListe(st);
    if (!liste) {
        if (neuGeoeffnet) schliesseUngenutzt(verzeichnis);
        return std::nullopt;
    }
    const QString eintrag = liste->gleicherName(name);
    // The directory is opened for an entry that is there only: a missing one is not opened.
    const bool vorhanden = !eintrag.isEmpty();
    return Eintrag{*gefunden, vorhanden ? eintrag : name, vorhanden, vorhanden ? geoeffnet(verzeichnis) : -1};
}

QString Eintrag::pfad() const { return verbindeName(verzeichnis, name); }

void geaendert(const QString& datei) {
    vorgang().vergessen();
    struct stat st {};
    if (!status(QFileInfo(datei).absolutePath(), st)) return;
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    const auto it = kept.find(Kennung{st.st_dev, st.st_ino});
    if (it != kept.end() && it->second.beobachtung < 0) kept.erase(it);
}

bool beobachteVerzeichnisse(bool ja) {
    const bool vorher = beobachten;
    beobachten = ja;
    vergissAlle();
    return vorher;
}

QStringList dateienIn(const QString& verzeichnis, const std::function<bool(const QString&)>& auswahl) {
    QStringList namen;
    struct stat st {};
    const std::optional<QString> gefunden = verzeichnisMitStatus(verzeichnis, st);
    if (!gefunden) return namen;
    Verzeichnisliste frisch;
    Verzeichnisliste* l = liste(*gefunden, st, frisch);
    const QString basis = mitTrenner(*gefunden);
    for (auto& [name, art] : l->namen) {
        if (!auswahl(name)) continue;
        // A name the directory did not tell the kind of (one a change event brought) is looked
        // at once; the listing keeps its kind until the name changes again.
        if (art == DT_UNKNOWN) art = eigeneArt(basis + name);
        // The kind of a link is that of what it names now.
        bool datei = art == DT_REG;
        if (art == DT_LNK || art == DT_UNKNOWN) {
            struct stat ziel {};
            datei = status(basis + name, ziel) && S_ISREG(ziel.st_mode);
        }
        if (datei) namen << name;
    }
    return namen;
}

std::optional<std::uint64_t> listenStand(const QString& verzeichnis) {
    struct stat st {};
    const std::optional<QString> gefunden = verzeichnisMitStatus(verzeichnis, st);
    if (!gefunden) return std::nullopt;
    Verzeichnisliste frisch;
    Verzeichnisliste* l = liste(*gefunden, st, frisch);
    if (l == &frisch) return std::nullopt;
    if (l->festeArtenBei != l->stand) {
        const QString basis = mitTrenner(*gefunden);
        for (auto& [name, art] : l->namen) {
            if (art == DT_UNKNOWN) art = eigeneArt(basis + name);
            if (art == DT_UNKNOWN || art == DT_LNK) return std::nullopt;
        }
        l->festeArtenBei = l->stand;
    }
    return l->stand;
}

QString datei(const QString& verzeichnis, const QString& name) {
    struct stat st {};
    if (istEinfacherName(name) && !verzeichnis.isEmpty() && status(verzeichnis, st) && S_ISDIR(st.st_mode)) {
        return eintrag(verzeichnis, st, name);
    }
    return finde(mitTrenner(verzeichnis) + name);
}

QString verbindeName(const QString& verzeichnis, const QString& name) {
    if (verzeichnis.isEmpty()) return name;
    const bool trenner = verzeichnis.endsWith(u'/');
    QString p;
    p.reserve(verzeichnis.size() + (trenner ? 0 : 1) + name.size());
    p += verzeichnis;
    if (!trenner) p += u'/';
    p += name;
    return p;
}

QString mitTrenner(const QString& verzeichnis) {
    if (verzeichnis.isEmpty() || verzeichnis.endsWith(u'/')) return verzeichnis;
    return verzeichnis + u'/';
}

bool istEinfacherName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

QByteArray lokal(const QString& verzeichnis, const QString& name) {
    struct Gemerkt {
        QString verzeichnis;
        QByteArray bytes;  // with one trailing "/"
    };
    static std::array<Gemerkt, 4> gemerkt;
    static std::size_t naechster = 0;
    const auto it = std::find_if(gemerkt.begin(), gemerkt.end(), [&](const Gemerkt& g) {
        return !g.bytes.isEmpty() && g.verzeichnis == verzeichnis;
    });
    QByteArray bytes;
    if (it != gemerkt.end()) {
        bytes.reserve(it->bytes.size() + name.size());
        bytes += it->bytes;
    } else {
        haengeKodiertAn(bytes, mitTrenner(verzeichnis));
        gemerkt[naechster] = {verzeichnis, bytes};
        naechster = (naechster + 1) % gemerkt.size();
    }
    haengeKodiertAn(bytes, name);
    return bytes;
}

bool istVerzeichnis(const QString& p) { return verzeichnis(p).has_value(); }
bool istDatei(const QString& p) {
    struct stat st {};
    const QString gefunden = finde(p);
    return !gefunden.isEmpty() && status(gefunden, st) && S_ISREG(st.st_mode);
}

}  // namespace pfad

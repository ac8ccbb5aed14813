#include "core/Pfade.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace pfad {
namespace {

// A directory's names, as read at the time its change stamps say: as they are and keyed by
// their case-folded form.
struct Verzeichnisliste {
    timespec geaendert;  // the directory's modification time when it was read
    timespec status;     // its status change time (also set when a program resets the other)
    QSet<QString> namen;
    QHash<QString, QString> gefaltet;
};

using Kennung = std::pair<dev_t, ino_t>;

// A listing is kept only when the directory was last changed at least this long before it
// was read: a change in the same tick of a coarse file system clock (two seconds on FAT)
// leaves the stamps as they were.
constexpr std::int64_t SichererAbstandNs = 2'000'000'000;
// Beyond this many directories the kept listings start afresh.
constexpr std::size_t MaxListen = 64;

std::map<Kennung, Verzeichnisliste>& listen() {
    static std::map<Kennung, Verzeichnisliste> l;
    return l;
}

std::int64_t nanosekunden(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }
bool gleich(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool status(const QString& p, struct stat& st) { return ::stat(QFile::encodeName(p).constData(), &st) == 0; }
bool existiert(const QString& p) {
    struct stat st {};
    return status(p, st);
}
bool istEinfacherName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

// Reads the names of the directory; of names equal without regard to case the first in
// code-unit order is the one found, so the choice does not depend on the order the file
// system lists them.
void leseNamen(const QString& verzeichnis, Verzeichnisliste& liste) {
    DIR* d = ::opendir(QFile::encodeName(verzeichnis).constData());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (name == u"." || name == u"..") continue;
        liste.namen.insert(name);
        QString& gemerkt = liste.gefaltet[name.toCaseFolded()];
        if (gemerkt.isEmpty() || name < gemerkt) gemerkt = name;
    }
    ::closedir(d);
}

// The kept listing of the directory with the status `st` while its stamps are those it was
// read at; none otherwise.
const Verzeichnisliste* gueltigeListe(const struct stat& st) {
    const std::map<Kennung, Verzeichnisliste>& kept = listen();
    const auto it = kept.find(Kennung{st.st_dev, st.st_ino});
    if (it == kept.end() || !gleich(it->second.geaendert, st.st_mtim) || !gleich(it->second.status, st.st_ctim)) {
        return nullptr;
    }
    return &it->second;
}

// The entry of the directory `verzeichnis` (with its status `st`) equal to `name` without
// regard to case; empty when there is none. Reads and keeps the listing when the kept one is
// out of date.
QString ohneGrossKlein(const QString& verzeichnis, const struct stat& st, const QString& name) {
    if (!S_ISDIR(st.st_mode)) return {};
    if (const Verzeichnisliste* liste = gueltigeListe(st)) return liste->gefaltet.value(name.toCaseFolded());

    // Read after the stamps were taken: a change in between makes them differ next time.
    Verzeichnisliste liste{st.st_mtim, st.st_ctim, {}, {}};
    leseNamen(verzeichnis, liste);
    const QString gefunden = liste.gefaltet.value(name.toCaseFolded());
    std::map<Kennung, Verzeichnisliste>& kept = listen();
    const Kennung kennung{st.st_dev, st.st_ino};
    timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    const std::int64_t letzteAenderung = std::max(nanosekunden(st.st_mtim), nanosekunden(st.st_ctim));
    if (nanosekunden(jetzt) - letzteAenderung < SichererAbstandNs) {
        kept.erase(kennung);
        return gefunden;
    }
    if (kept.size() >= MaxListen && kept.find(kennung) == kept.end()) kept.clear();
    kept.insert_or_assign(kennung, std::move(liste));
    return gefunden;
}

// The entry `name` (a bare name) of the directory `verzeichnis` with the status `st`: from
// the kept listing while it is valid, else the exact spelling when it exists, else the entry
// equal without regard to case; `name` as given when there is none.
QString eintrag(const QString& verzeichnis, const struct stat& st, const QString& name) {
    const QString basis = mitTrenner(verzeichnis);
    if (const Verzeichnisliste* liste = gueltigeListe(st)) {
        if (liste->namen.contains(name)) return basis + name;
        const QString gefunden = liste->gefaltet.value(name.toCaseFolded());
        return basis + (gefunden.isEmpty() ? name : gefunden);
    }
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

// The directory matching `pfad` with its status; none when there is no directory of that name.
std::optional<QString> verzeichnisMitStatus(const QString& pfad, struct stat& st) {
    if (pfad.isEmpty()) return std::nullopt;
    if (!status(pfad, st)) {
        const QString gefunden = findeAnders(pfad);
        if (gefunden == pfad || !status(gefunden, st) || !S_ISDIR(st.st_mode)) return std::nullopt;
        return gefunden;
    }
    if (!S_ISDIR(st.st_mode)) return std::nullopt;
    return pfad;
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

void geaendert(const QString& datei) {
    struct stat st {};
    if (status(QFileInfo(datei).absolutePath(), st)) listen().erase(Kennung{st.st_dev, st.st_ino});
}

QString datei(const QString& verzeichnis, const QString& name) {
    struct stat st {};
    if (istEinfacherName(name) && !verzeichnis.isEmpty() && status(verzeichnis, st) && S_ISDIR(st.st_mode)) {
        return eintrag(verzeichnis, st, name);
    }
    return finde(mitTrenner(verzeichnis) + name);
}

QString mitTrenner(const QString& verzeichnis) {
    if (verzeichnis.isEmpty() || verzeichnis.endsWith(u'/')) return verzeichnis;
    return verzeichnis + u'/';
}

bool istVerzeichnis(const QString& p) { return verzeichnis(p).has_value(); }
bool istDatei(const QString& p) {
    struct stat st {};
    const QString gefunden = finde(p);
    return !gefunden.isEmpty() && status(gefunden, st) && S_ISREG(st.st_mode);
}

}  // namespace pfad

#include "core/RecordDatei.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/Dateipuffer.h"
#include "core/Pfade.h"
#include "core/Sammelspeicherung.h"
#include "core/Schreibstoerung.h"

std::optional<QString> dateiImVerzeichnis(const QString& verzeichnis, const QString& name) {
    if (const GehalteneDatei* gehalten = Dateipuffer::gehalten(verzeichnis, name)) return gehalten->pfad;
    return pfad::dateiIn(verzeichnis, name);
}

namespace {

const QString NurLesen = QStringLiteral("Die Datei ist nur zum Lesen geöffnet.");

std::uint64_t aenderungen = 0;

[[noreturn]] void systemFehler(const QString& pfad) {
    throw IoFehler(pfad, QString::fromLocal8Bit(std::strerror(errno)));
}

// Writes (or reads) `laenge` bytes at byte `position` of the file `fd`, whatever part each
// system call takes; false, with errno set, when it cannot.
bool schreibeOderLese(int fd, void* bytes, qint64 laenge, qint64 position, bool schreiben) {
    auto* b = static_cast<char*>(bytes);
    qint64 fertig = 0;
    while (fertig < laenge) {
        const auto rest = static_cast<std::size_t>(laenge - fertig);
        const auto stelle = static_cast<off_t>(position + fertig);
        const ssize_t n = schreiben ? ::pwrite(fd, b + fertig, rest, stelle) : ::pread(fd, b + fertig, rest, stelle);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        fertig += n;
    }
    return true;
}

}  // namespace

std::uint64_t Dateiaenderungen() { return aenderungen; }

struct RecordDatei::Vorgelesen {
    // Fehlt: no regular file (`ohneEintrag`: the open found no entry of that name); Gross: a
    // file larger than read whole, to be read record by record, still open as `fd` with the
    // size `groesse`.
    enum { Fehlt, Klein, Gross } art;
    QByteArray inhalt;
    bool ohneEintrag = false;
    int fd = -1;
    qint64 groesse = 0;

    Vorgelesen(decltype(art) a, QByteArray i, bool ohne = false) : art(a), inhalt(std::move(i)), ohneEintrag(ohne) {}
    static Vorgelesen offen(int fd, qint64 groesse) {
        Vorgelesen v(Gross, {});
        v.fd = fd;
        v.groesse = groesse;
        return v;
    }
    Vorgelesen(Vorgelesen&& v) noexcept
        : art(v.art), inhalt(std::move(v.inhalt)), ohneEintrag(v.ohneEintrag), fd(std::exchange(v.fd, -1)),
          groesse(v.groesse) {}
    Vorgelesen(const Vorgelesen&) = delete;
    Vorgelesen& operator=(const Vorgelesen&) = delete;
    Vorgelesen& operator=(Vorgelesen&&) = delete;
    ~Vorgelesen() {
        if (fd >= 0) ::close(fd);
    }
};

RecordDatei::Vorgelesen RecordDatei::kleineDatei(int verzeichnisFd, const QByteArray& lokal, Ort ort, qint64 hoechstens,
                                                 bool fehlenDarf) {
    using V = Vorgelesen;
    const auto pfad = [&ort] { return pfad::verbindeName(ort.verzeichnis, ort.name); };
    const int fd = ::openat(verzeichnisFd, lokal.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && fehlenDarf && (errno == ENOENT || errno == ENOTDIR)) return {V::Fehlt, {}, true};
    if (fd < 0) throw IoFehler(pfad(), QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    const auto abbruch = [&] {
        const int e = errno;
        ::close(fd);
        throw IoFehler(pfad(), QString::fromLocal8Bit(std::strerror(e)));
    };
    if (::fstat(fd, &st) != 0) abbruch();
    if (fehlenDarf && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {V::Fehlt, {}};
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw IoFehler(pfad(), QString::fromLocal8Bit(std::strerror(EISDIR)));
    }
    if (!S_ISREG(st.st_mode) || st.st_size > hoechstens) return V::offen(fd, st.st_size);
    QByteArray inhalt(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, static_cast<std::size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) abbruch();
        if (n == 0) break;  // shortened meanwhile: what is there counts
        gelesen += n;
    }
    ::close(fd);
    inhalt.truncate(gelesen);
    return {V::Klein, std::move(inhalt)};
}

void RecordDatei::uebernimm(Vorgelesen&& vorgelesen) {
    switch (vorgelesen.art) {
        case Vorgelesen::Fehlt:
            vorhanden_ = false;
            return;
        case Vorgelesen::Klein:
            inhalt_ = std::move(vorgelesen.inhalt);
            groesse_ = inhalt_.size();
            imSpeicher_ = true;
            return;
        case Vorgelesen::Gross:
            // Read on through the descriptor the look at the file opened.
            lesend_ = Deskriptor(std::exchange(vorgelesen.fd, -1));
            groesse_ = vorgelesen.groesse;
            return;
    }
}

RecordDatei::RecordDatei(const QString& verzeichnis, const QString& name, qint64 satzgroesse, Vorgelesen&& vorgelesen)
    : verzeichnis_(verzeichnis), name_(name), satzgroesse_(satzgroesse) {
    uebernimm(std::move(vorgelesen));
}

RecordDatei::RecordDatei(GehalteneDatei& gehalten, qint64 satzgroesse, bool schreiben)
    : pfad_(gehalten.pfad), satzgroesse_(satzgroesse), gehalten_(&gehalten), schreibbar_(schreiben) {
    if (schreiben) gehalten.vorhanden = true;
    vorhanden_ = gehalten.vorhanden;
}

RecordDatei::RecordDatei(const QString& pfad, qint64 satzgroesse, Modus modus)
    : pfad_(pfad), satzgroesse_(satzgroesse) {
    if (GehalteneDatei* gehalten = Dateipuffer::gehalten(pfad)) {
        if (modus == Modus::Lesen && !gehalten->vorhanden) {
            throw IoFehler(pfad, QString::fromLocal8Bit(std::strerror(ENOENT)));
        }
        *this = RecordDatei(*gehalten, satzgroesse, modus == Modus::LesenSchreiben);
        return;
    }
    // A small file to be read is taken in one read; its records are then copied from memory.
    if (modus != Modus::LesenSchreiben) {
        uebernimm(kleineDatei(AT_FDCWD, QFile::encodeName(pfad), Ort{QString(), pfad}, GanzLesenBis,
                              modus == Modus::LesenFallsDa));
        return;
    }
    datei_ = std::make_unique<QFile>(pfad);
    const bool neu = !datei_->exists();
    // Unbuffered: a write that fails leaves no bytes behind in the QFile to reach the disk later.
    if (!datei_->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) fehler();
    if (neu) {
        ++aenderungen;
        pfad::geaendert(pfad);
    }
    groesse_ = datei_->size();
}

std::optional<RecordDatei> RecordDatei::schreibenIn(const QString& verzeichnis, const QString& name,
                                                    qint64 satzgroesse) {
    if (GehalteneDatei* gehalten = Dateipuffer::gehalten(verzeichnis, name)) {
        return RecordDatei(*gehalten, satzgroesse, true);
    }
    const std::optional<QString> pfad = pfad::dateiIn(verzeichnis, name);
    if (!pfad) return std::nullopt;
    return RecordDatei(*pfad, satzgroesse, Modus::LesenSchreiben);
}

std::optional<RecordDatei> RecordDatei::lesenIn(const QString& verzeichnis, const QString& name, qint64 satzgroesse) {
    if (GehalteneDatei* gehalten = Dateipuffer::gehalten(verzeichnis, name)) {
        return RecordDatei(*gehalten, satzgroesse, false);
    }
    const bool einfach = !verzeichnis.isEmpty() && pfad::istEinfacherName(name);
    if (einfach) {
        if (const std::optional<pfad::Eintrag> bekannt = pfad::ausGepruefterListe(verzeichnis, name)) {
            const Ort ort{bekannt->verzeichnis, bekannt->name};
            if (!bekannt->vorhanden) {
                return RecordDatei(ort.verzeichnis, ort.name, satzgroesse, Vorgelesen{Vorgelesen::Fehlt, {}, true});
            }
            // Opened in the directory the operation opened, not along the whole path.
            if (bekannt->verzeichnisFd >= 0) {
                const QByteArray lokal = QFile::encodeName(ort.name);
                return RecordDatei(ort.verzeichnis, ort.name, satzgroesse,
                                   kleineDatei(bekannt->verzeichnisFd, lokal, ort, GanzLesenBis, true));
            }
            return RecordDatei(bekannt->pfad(), satzgroesse, Modus::LesenFallsDa);
        }
    }
    const QString wie = pfad::verbindeName(verzeichnis, name);
    if (einfach) {
        Vorgelesen v = kleineDatei(AT_FDCWD, pfad::lokal(verzeichnis, name), Ort{QString(), wie}, GanzLesenBis, true);
        if (!v.ohneEintrag) return RecordDatei(QString(), wie, satzgroesse, std::move(v));
    }
    // Not there as spelled: the directory or the name may be spelled otherwise.
    const std::optional<QString> gefunden = pfad::dateiIn(verzeichnis, name);
    if (!gefunden) return std::nullopt;
    if (einfach && *gefunden == wie) {
        return RecordDatei(QString(), wie, satzgroesse, Vorgelesen{Vorgelesen::Fehlt, {}, true});
    }
    return RecordDatei(*gefunden, satzgroesse, Modus::LesenFallsDa);
}

qint64 RecordDatei::anzahl() const { return groesse() / satzgroesse_; }

qint64 RecordDatei::groesse() const { return gehalten_ ? static_cast<qint64>(gehalten_->bytes.size()) : groesse_; }

const QString& RecordDatei::pfad() const {
    if (pfad_.isEmpty()) pfad_ = pfad::verbindeName(verzeichnis_, name_);
    return pfad_;
}

void RecordDatei::leseVoraus(qint64 position, void* ziel, qint64 laenge) {
    if (position < vorausAb_ || position + laenge > vorausAb_ + voraus_.size()) {
        const qint64 menge = std::max(laenge, std::min(VorausLesen, groesse_ - position));
        voraus_.resize(static_cast<qsizetype>(menge));
        vorausAb_ = position;
        if (!schreibeOderLese(datei_->handle(), voraus_.data(), menge, position, false)) {
            voraus_.clear();
            systemFehler(pfad());
        }
    }
    std::memcpy(ziel, voraus_.constData() + (position - vorausAb_), static_cast<std::size_t>(laenge));
}

RecordDatei::Deskriptor& RecordDatei::Deskriptor::operator=(Deskriptor&& d) noexcept {
    if (this != &d) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(d.fd, -1);
    }
    return *this;
}

RecordDatei::Deskriptor::~Deskriptor() {
    if (fd >= 0) ::close(fd);
}

void RecordDatei::leseAb(qint64 position, void* ziel, qint64 laenge) const {
    // A file shortened since it was opened no longer holds all the records it was opened with (EIO).
    if (!schreibeOderLese(lesend_.fd, ziel, laenge, position, false)) systemFehler(pfad());
}

bool RecordDatei::lese(qint64 nr, void* ziel) {
    if (nr < 0 || nr >= anzahl()) return false;
    if (imSpeicher_ || gehalten_) {
        const QByteArray& bytes = gehalten_ ? gehalten_->bytes : inhalt_;
        std::memcpy(ziel, bytes.constData() + nr * satzgroesse_, static_cast<std::size_t>(satzgroesse_));
        return true;
    }
    if (lesend_.fd >= 0) {
        leseAb(nr * satzgroesse_, ziel, satzgroesse_);
        return true;
    }
    leseVoraus(nr * satzgroesse_, ziel, satzgroesse_);
    return true;
}

qint64 RecordDatei::leseSaetze(qint64 erster, void* ziel, qint64 anzahl) {
    if (erster < 0 || anzahl <= 0) return 0;
    const qint64 n = std::min(anzahl, this->anzahl() - erster);
    if (n <= 0) return 0;
    if (imSpeicher_ || gehalten_) {
        const QByteArray& bytes = gehalten_ ? gehalten_->bytes : inhalt_;
        std::memcpy(ziel, bytes.constData() + erster * satzgroesse_, static_cast<std::size_t>(n * satzgroesse_));
        return n;
    }
    if (lesend_.fd >= 0) {
        leseAb(erster * satzgroesse_, ziel, n * satzgroesse_);
        return n;
    }
    if (!schreibeOderLese(datei_->handle(), ziel, n * satzgroesse_, erster * satzgroesse_, false)) systemFehler(pfad());
    return n;
}

void RecordDatei::schreibe(qint64 nr, const void* quelle) {
    if (nr < 0) throw IoFehler(pfad(), QStringLiteral("Ungültige Satznummer"));
    if (gehalten_) {
        if (!schreibbar_) throw IoFehler(pfad(), NurLesen);
        QByteArray& bytes = gehalten_->bytes;
        const qint64 ende = (nr + 1) * satzgroesse_;
        // Written beyond the end, the gap holds zero bytes, as a file written there would. Room
        // grows by half again, so that records appended one by one are not copied each time.
        if (bytes.size() < ende) {
            if (bytes.capacity() < ende) {
                bytes.reserve(static_cast<qsizetype>(std::max<qint64>(ende, bytes.size() + bytes.size() / 2)));
            }
            bytes.resize(static_cast<qsizetype>(ende), '\0');
        }
        std::memcpy(bytes.data() + nr * satzgroesse_, quelle, static_cast<std::size_t>(satzgroesse_));
        gehalten_->vorhanden = true;
        return;
    }
    if (!datei_) throw IoFehler(pfad(), NurLesen);
    ++aenderungen;
    const qint64 position = nr * satzgroesse_;
    const int fd = datei_->handle();
    // What the record's place holds now, to be put back when the write fails.
    const qint64 altLaenge = std::clamp<qint64>(groesse_ - position, 0, satzgroesse_);
    std::vector<char> alt(static_cast<std::size_t>(altLaenge));
    if (altLaenge > 0 && !schreibeOderLese(fd, alt.data(), altLaenge, position, false)) systemFehler(pfad());
    void* neu = const_cast<void*>(quelle);  // only read, by pwrite
    bool geschrieben = false;
    if (const int stoerung = Schreibstoerung::Pruefe()) {
        if (Schreibstoerung::SchreibtHalb()) schreibeOderLese(fd, neu, satzgroesse_ / 2, position, true);
        errno = stoerung;
    } else {
        geschrieben = schreibeOderLese(fd, neu, satzgroesse_, position, true);
    }
    if (!geschrieben) {
        const int e = errno;
        // The file as before: the old bytes back in their place, the file cut to its old size.
        if (altLaenge > 0) schreibeOderLese(fd, alt.data(), altLaenge, position, true);
        if (position + satzgroesse_ > groesse_) (void)::ftruncate(fd, static_cast<off_t>(groesse_));
        errno = e;
        systemFehler(pfad());
    }
    groesse_ = std::max(groesse_, position + satzgroesse_);
    // The bytes read ahead take what was written where they cover it.
    const qint64 von = std::max(position, vorausAb_);
    const qint64 bis = std::min(position + satzgroesse_, vorausAb_ + static_cast<qint64>(voraus_.size()));
    if (von < bis) {
        std::memcpy(voraus_.data() + (von - vorausAb_), static_cast<const char*>(quelle) + (von - position),
                    static_cast<std::size_t>(bis - von));
    }
}

void RecordDatei::kuerzen(qint64 saetze) {
    if (gehalten_) {
        if (!schreibbar_) throw IoFehler(pfad(), NurLesen);
        gehalten_->bytes.resize(static_cast<qsizetype>(saetze * satzgroesse_), '\0');
        return;
    }
    if (!datei_) throw IoFehler(pfad(), NurLesen);
    ++aenderungen;
    if (const int stoerung = Schreibstoerung::Pruefe()) {
        errno = stoerung;
        systemFehler(pfad());
    }
    if (!datei_->resize(saetze * satzgroesse_)) fehler();
    groesse_ = saetze * satzgroesse_;
    voraus_.clear();
}

void RecordDatei::fehler() const { throw IoFehler(pfad(), datei_ ? datei_->errorString() : QString()); }

namespace {

// The file a save replaces: the final target of a symbolic link (the link stays a link), else
// `ziel` itself. A link whose target does not exist yet gets that target created.
QString ersetzteDatei(const QString& ziel) {
    const QFileInfo info(ziel);
    if (!info.isSymLink()) return ziel;
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.symLinkTarget() : echt;
}

// An error creating the temporary file; a directory we may not write into says so plainly.
[[noreturn]] void anlegeFehler(const QString& ziel, const QString& verzeichnis) {
    const int e = errno;
    const QString grund = QString::fromLocal8Bit(std::strerror(e));
    if (e == EACCES || e == EPERM || e == EROFS) {
        throw IoFehler(ziel, QStringLiteral("In das Verzeichnis %1 darf nicht geschrieben werden (%2). "
                                            "Die Datei bleibt, wie sie war.")
                                 .arg(verzeichnis, grund));
    }
    throw IoFehler(ziel, grund);
}

void synchronisiereVerzeichnis(const QString& verzeichnis) {
    const int fd = ::open(QFile::encodeName(verzeichnis).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A temporary file written beside the file it is to replace, still open.
struct Temporaer {
    QString ziel;         // the file replaced (a link's target)
    QString verzeichnis;  // its directory
    QByteArray tmpBytes;  // the temporary file's path, in the file system's bytes
    int fd = -1;
    bool warten = false;  // flushed to disk before it replaces the file
};

// Removes the temporary file after a failure and throws the error `e` for the file saved: the
// user knows that one, not its temporary file.
[[noreturn]] void verwirf(Temporaer& t, int e) {
    if (t.fd >= 0) ::close(t.fd);
    t.fd = -1;
    ::unlink(t.tmpBytes.constData());
    errno = e;
    systemFehler(t.ziel);
}

// The temporary file of the save of `ziel` (as ersetzteDatei gives it) under `tmpName`, beside it.
QString temporaerPfad(const QString& ziel, const QString& tmpName) {
    return pfad::datei(QFileInfo(ziel).absolutePath(), tmpName);
}

// Writes `inhalt` to the temporary file `tmp` beside the file `ziel` (as ersetzteDatei gives it),
// with that file's permissions; the file stays open. A leftover temporary file is removed first.
Temporaer schreibeTemporaer(const QString& ziel, const QString& tmp, const QByteArray& inhalt, Sicherung sicherung) {
    Temporaer t;
    t.ziel = ziel;
    t.verzeichnis = QFileInfo(t.ziel).absolutePath();
    t.tmpBytes = QFile::encodeName(tmp);
    // Made afresh: a leftover of an earlier save, whatever it is, goes first.
    t.fd = ::open(t.tmpBytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd < 0 && errno == EEXIST) {
        loescheDatei(tmp);
        t.fd = ::open(t.tmpBytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (t.fd < 0) anlegeFehler(t.ziel, t.verzeichnis);
    // The new file keeps the permissions of the one it replaces.
    struct stat alt {};
    const bool gabEs = ::stat(QFile::encodeName(t.ziel).constData(), &alt) == 0;
    if (gabEs && ::fchmod(t.fd, alt.st_mode & 07777) != 0) verwirf(t, errno);
    if (const int stoerung = Schreibstoerung::Pruefe()) verwirf(t, stoerung);
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n =
            ::write(t.fd, inhalt.constData() + geschrieben, static_cast<std::size_t>(inhalt.size() - geschrieben));
        if (n < 0) {
            if (errno == EINTR) continue;
            verwirf(t, errno);
        }
        geschrieben += n;
    }
    // The new bytes reach the disk before they take the place of stored ones, so that a crash
    // cannot leave the name on an empty or broken file. Contents that may be lost have nothing
    // to protect when the file held nothing.
    t.warten = sicherung == Sicherung::Dauerhaft || (gabEs && alt.st_size > 0);
    // The disk starts taking the bytes now, while the batch goes on; the flush before the
    // rename then has less left to wait for. Only a start: the flush still decides.
    if (t.warten) ::sync_file_range(t.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return t;
}

// Flushes the temporary file to disk where it must be, and closes it.
void schliesse(Temporaer& t) {
    const int stoerung = Schreibstoerung::Pruefe();
    const bool synchron = stoerung == 0 && (!t.warten || ::fsync(t.fd) == 0);
    const int fsyncFehler = stoerung != 0 ? stoerung : errno;
    const bool geschlossen = ::close(t.fd) == 0;
    const int schliessFehler = errno;
    t.fd = -1;
    if (!synchron || !geschlossen) {
        verwirf(t, synchron ? schliessFehler : fsyncFehler);
    }
}

// A batch keeps at most this many temporary files open at once.
constexpr std::size_t HoechstensOffen = 64;
// From this many temporary files to be flushed on, a batch flushes them side by side, on up to
// this many threads: the disk then takes their bytes together instead of one file after the other.
constexpr std::size_t NebeneinanderAb = 4;
constexpr std::size_t Faeden = 8;

// Flushes every open temporary file of a batch that must reach the disk before it replaces its
// file, and closes them all. Throws IoFehler; the caller then removes the temporary files.
void schliesseOffene(std::vector<Temporaer>& temporaer) {
    std::vector<Temporaer*> warten;
    for (Temporaer& t : temporaer) {
        if (t.fd >= 0 && t.warten) warten.push_back(&t);
    }
    if (warten.size() >= NebeneinanderAb) {
        std::vector<int> fehler(warten.size(), 0);
        const std::size_t anzahl = std::min(Faeden, warten.size());
        const auto teil = [&warten, &fehler, anzahl](std::size_t f) {
            for (std::size_t i = f; i < warten.size(); i += anzahl) {
                if (::fsync(warten[i]->fd) != 0) fehler[i] = errno;
            }
        };
        std::size_t gestartet = 0;
        {
            std::vector<std::jthread> faeden;
            try {
                for (; gestartet < anzahl; ++gestartet) faeden.emplace_back(teil, gestartet);
            } catch (const std::system_error&) {
                // No further thread to be had: the rest is flushed here.
            }
        }
        for (std::size_t f = gestartet; f < anzahl; ++f) teil(f);
        for (std::size_t i = 0; i < warten.size(); ++i) {
            if (fehler[i] != 0) {
                errno = fehler[i];
                systemFehler(warten[i]->ziel);
            }
            warten[i]->warten = false;
        }
    }
    for (Temporaer& t : temporaer) {
        if (t.fd >= 0) schliesse(t);
    }
}

// The temporary file of the save of `ziel` in a batch: `tmpName` beside it, unless an earlier
// file of the batch took that one; then the first of "NAME~2.EXT", "NAME~3.EXT", ... still free.
// Taken into `vergeben`.
QString eindeutigerTemporaerPfad(const QString& ziel, const QString& tmpName, std::vector<QString>& vergeben) {
    const auto frei = [&vergeben](const QString& p) {
        return std::none_of(vergeben.begin(), vergeben.end(), [&p](const QString& v) { return v == p; });
    };
    QString tmp = temporaerPfad(ziel, tmpName);
    const qsizetype punkt = tmpName.lastIndexOf(u'.');
    for (int n = 2; !frei(tmp); ++n) {
        QString name = tmpName;
        name.insert(punkt < 0 ? name.size() : punkt, u'~' + QString::number(n));
        tmp = temporaerPfad(ziel, name);
    }
    vergeben.push_back(tmp);
    return tmp;
}

// Renames the closed temporary file over its file in one step.
void benenneUm(Temporaer& t) {
    if (const int stoerung = Schreibstoerung::Pruefe()) verwirf(t, stoerung);
    if (::rename(t.tmpBytes.constData(), QFile::encodeName(t.ziel).constData()) != 0) verwirf(t, errno);
}

}  // namespace

void ersetzeDatei(const QString& zielAngabe, const QString& tmpName, const QByteArray& inhalt, Sicherung sicherung) {
    if (GehalteneDatei* gehalten = Dateipuffer::gehalten(zielAngabe)) {
        gehalten->bytes = inhalt;
        gehalten->vorhanden = true;
        return;
    }
    ++aenderungen;
    const QString ziel = ersetzteDatei(zielAngabe);
    // Whatever happens, the directory's names may have changed.
    struct Gemeldet {
        const QString& datei;
        ~Gemeldet() { pfad::geaendert(datei); }
    } gemeldet{ziel};
    Temporaer t = schreibeTemporaer(ziel, temporaerPfad(ziel, tmpName), inhalt, sicherung);
    schliesse(t);
    benenneUm(t);
    // Until the directory reaches the disk, a crash finds the old file under the name, whole.
    if (sicherung == Sicherung::Dauerhaft) synchronisiereVerzeichnis(t.verzeichnis);
}

void ersetzeDateien(std::span<const Ersetzung> dateien) {
    if (dateien.empty()) return;
    Sammelspeicherung stapel;
    for (const Ersetzung& e : dateien) stapel.lege(e);
    stapel.vollende();
}

struct Sammelspeicherung::Stand {
    std::vector<Temporaer> temporaer;  // in the order laid
    std::vector<QString> vergeben;     // their temporary files
    std::size_t offen = 0;             // temporary files still open, each waiting for its flush
    std::size_t umbenannt = 0;         // those renamed over their files so far
    std::size_t ersetzt = 0;           // those the last vollende renamed

    // The directories of the files laid, told once each that their names may have changed.
    void meldeVerzeichnisse() const {
        std::vector<QStringView> verzeichnisse;
        for (const Temporaer& t : temporaer) {
            const QStringView verzeichnis = t.verzeichnis;
            if (std::find(verzeichnisse.begin(), verzeichnisse.end(), verzeichnis) != verzeichnisse.end()) continue;
            verzeichnisse.push_back(verzeichnis);
            pfad::geaendert(t.ziel);
        }
    }

    // Ends the batch: the temporary files not renamed go.
    void leere() {
        if (temporaer.empty()) return;
        ++aenderungen;
        for (std::size_t i = umbenannt; i < temporaer.size(); ++i) {
            if (temporaer[i].fd >= 0) ::close(temporaer[i].fd);
            ::unlink(temporaer[i].tmpBytes.constData());
        }
        meldeVerzeichnisse();
        temporaer.clear();
        vergeben.clear();
        offen = 0;
        umbenannt = 0;
    }
};

Sammelspeicherung::Sammelspeicherung() : stand_(std::make_unique<Stand>()) {}

Sammelspeicherung::~Sammelspeicherung() { stand_->leere(); }

void Sammelspeicherung::lege(const Ersetzung& datei) {
    Stand& s = *stand_;
    const QString ziel = ersetzteDatei(datei.ziel);
    try {
        const QString tmp = eindeutigerTemporaerPfad(ziel, datei.tmpName, s.vergeben);
        Temporaer& t = s.temporaer.emplace_back(schreibeTemporaer(ziel, tmp, datei.inhalt, Sicherung::Unversehrt));
        // One that need not reach the disk first is closed at once: the open ones are flushed
        // side by side in as few rounds as they allow.
        if (!t.warten) {
            schliesse(t);
        } else if (++s.offen == HoechstensOffen) {
            schliesseOffene(s.temporaer);
            s.offen = 0;
        }
    } catch (...) {
        pfad::geaendert(ziel);
        s.leere();
        throw;
    }
}

std::optional<QByteArray> Sammelspeicherung::nimmZurueck(const QString& ziel) {
    Stand& s = *stand_;
    const QString echt = ersetzteDatei(ziel);
    const auto it =
        std::find_if(s.temporaer.begin(), s.temporaer.end(), [&echt](const Temporaer& t) { return t.ziel == echt; });
    if (it == s.temporaer.end()) return std::nullopt;
    QFile datei(QFile::decodeName(it->tmpBytes));
    QByteArray bytes;
    if (datei.open(QIODevice::ReadOnly)) bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        const IoFehler fehler(it->ziel, datei.errorString());
        s.leere();
        throw fehler;
    }
    if (it->fd >= 0) {
        ::close(it->fd);
        --s.offen;
    }
    ::unlink(it->tmpBytes.constData());
    pfad::geaendert(it->ziel);
    s.vergeben.erase(s.vergeben.begin() + (it - s.temporaer.begin()));
    s.temporaer.erase(it);
    return bytes;
}

void Sammelspeicherung::vollende() {
    Stand& s = *stand_;
    s.ersetzt = 0;
    if (s.temporaer.empty()) return;
    try {
        // The disk has taken all new bytes before any of them replaces stored ones.
        schliesseOffene(s.temporaer);
        for (; s.umbenannt < s.temporaer.size(); ++s.umbenannt) benenneUm(s.temporaer[s.umbenannt]);
    } catch (...) {
        s.ersetzt = s.umbenannt;
        s.leere();
        throw;
    }
    s.ersetzt = s.umbenannt;
    s.leere();
}

std::size_t Sammelspeicherung::ersetzt() const { return stand_->ersetzt; }

void loescheDatei(const QString& pfad) {
    if (GehalteneDatei* gehalten = Dateipuffer::gehalten(pfad)) {
        gehalten->bytes.clear();
        gehalten->vorhanden = false;
        return;
    }
    if (!QFileInfo::exists(pfad)) return;
    ++aenderungen;
    if (const int stoerung = Schreibstoerung::Pruefe()) {
        errno = stoerung;
        systemFehler(pfad);
    }
    QFile datei(pfad);
    const bool entfernt = datei.remove();
    pfad::geaendert(pfad);
    if (!entfernt) throw IoFehler(pfad, datei.errorString());
}

void benenneDateiUm(const QString& von, const QString& nach) {
    if (QFileInfo::exists(nach) || QFileInfo(nach).isSymLink())
        throw IoFehler(nach, QStringLiteral("Die Datei ist bereits vorhanden."));
    ++aenderungen;
    if (const int stoerung = Schreibstoerung::Pruefe()) {
        errno = stoerung;
        systemFehler(von);
    }
    const int ergebnis = ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData());
    const int fehler = errno;
    pfad::geaendert(von);
    pfad::geaendert(nach);
    if (ergebnis != 0) {
        errno = fehler;
        systemFehler(von);
    }
}

std::optional<QByteArray> leseDateiGanz(const QString& pfad) {
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile()) return std::nullopt;
    if (!datei.open(QIODevice::ReadOnly)) throw IoFehler(pfad, datei.errorString());
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) throw IoFehler(pfad, datei.errorString());
    return inhalt;
}

#include "core/Dateipuffer.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"

namespace {

// The living ones, the first taken first.
std::vector<Dateipuffer*>& lebende() {
    static std::vector<Dateipuffer*> liste;
    return liste;
}

// Counts every change of what a look-up can find: a Dateipuffer coming or going (or leaving the
// living ones while it saves) and a file taken.
std::uint64_t& stand() {
    static std::uint64_t n = 0;
    return n;
}

// The last look-ups that found a held file, each asked with the texts `a` and `b`: a run asking
// for the same few files again and again (a season's statistics and scorers, match after match)
// finds them by comparing the texts instead of hashing and searching. Valid while stand() is
// `beiStand`.
struct Treffer {
    QString a;
    QString b;
    Dateipuffer* puffer = nullptr;
    GehalteneDatei* datei = nullptr;
    std::uint64_t beiStand = 0;
};

class LetzteTreffer {
public:
    // The same characters, compared as bytes.
    static bool gleich(const QString& x, const QString& y) {
        return x.size() == y.size() &&
               std::memcmp(x.constData(), y.constData(), static_cast<std::size_t>(x.size()) * sizeof(QChar)) == 0;
    }

    const Treffer* finde(const QString& a, const QString& b) const {
        for (const Treffer& t : treffer_) {
            if (t.datei != nullptr && t.beiStand == stand() && gleich(t.a, a) && gleich(t.b, b)) return &t;
        }
        return nullptr;
    }
    void merke(const QString& a, const QString& b, Dateipuffer* puffer, GehalteneDatei* datei) {
        treffer_[naechster_++ % treffer_.size()] = {a, b, puffer, datei, stand()};
    }

private:
    std::array<Treffer, 4> treffer_;
    std::size_t naechster_ = 0;
};

LetzteTreffer& nachPfad() {
    static LetzteTreffer t;
    return t;
}

LetzteTreffer& nachName() {
    static LetzteTreffer t;
    return t;
}

// The bytes of the regular file at `pfad`, read with one open; none when no regular file lies
// there. Throws IoFehler when it cannot be read.
std::optional<QByteArray> leseGanz(const QString& pfad) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    const auto fehler = [&pfad](int e) { return IoFehler(pfad, QString::fromLocal8Bit(std::strerror(e))); };
    if (fd < 0) throw fehler(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        throw fehler(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, static_cast<std::size_t>(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            throw fehler(e);
        }
        if (n == 0) break;  // shortened meanwhile: what is there counts
        gelesen += n;
    }
    ::close(fd);
    bytes.truncate(gelesen);
    return bytes;
}

// The part of a path or name after its last '/': that of verbindeName(verzeichnis, name) is the
// one of `name`.
QStringView letzterTeil(QStringView s) { return s.sliced(s.lastIndexOf(u'/') + 1); }

// Whether `pfad` is pfad::verbindeName(verzeichnis, name), told without building that path: the
// name first, where the files of one directory differ.
bool istVerbunden(const QString& pfad, const QString& verzeichnis, const QString& name) {
    if (verzeichnis.isEmpty()) return pfad == name;
    const bool trenner = verzeichnis.endsWith(u'/');
    if (pfad.size() != verzeichnis.size() + (trenner ? 0 : 1) + name.size()) return false;
    const QStringView p(pfad);
    if (p.last(name.size()) != QStringView(name)) return false;
    if (!trenner && p[verzeichnis.size()] != u'/') return false;
    return p.first(verzeichnis.size()) == QStringView(verzeichnis);
}

}  // namespace

Dateipuffer::Dateipuffer() {
    lebende().push_back(this);
    ++stand();
}

Dateipuffer::~Dateipuffer() {
    std::vector<Dateipuffer*>& liste = lebende();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    ++stand();
}

void Dateipuffer::halte(const QString& verzeichnis, const QStringList& namen, const QString& tmpName, bool neu) {
    if (namen.isEmpty()) return;
    const std::optional<QString> pfad = dateiImVerzeichnis(verzeichnis, namen.front());
    if (!pfad || gehalten(*pfad)) return;
    auto datei = std::make_unique<GehalteneDatei>();
    datei->pfad = *pfad;
    datei->tmpName = tmpName;
    const std::optional<QByteArray> bytes = leseGanz(*pfad);
    datei->warVorhanden = bytes.has_value();
    datei->alt = bytes.value_or(QByteArray());
    datei->vorhanden = datei->warVorhanden && !neu;
    if (datei->vorhanden) datei->bytes = datei->alt;
    for (const QString& name : namen) {
        const QString verbunden = pfad::verbindeName(verzeichnis, name);
        namen_[letzterTeil(verbunden).toString()].emplace_back(verbunden, datei.get());
    }
    pfade_.emplace(datei->pfad, datei.get());
    dateien_.push_back(std::move(datei));
    ++stand();
}

void Dateipuffer::lege(const GehalteneDatei& datei) {
    if (datei.vorhanden && (!datei.warVorhanden || datei.bytes != datei.alt)) {
        stapel_.lege({datei.pfad, datei.tmpName, datei.bytes});
    }
}

void Dateipuffer::legeAb(std::size_t ab) {
    for (std::size_t i = ab; i < dateien_.size(); ++i) {
        GehalteneDatei& d = *dateien_[i];
        if (d.abgelegt) continue;
        lege(d);
        d.bytes = QByteArray();
        d.alt = QByteArray();
        d.abgelegt = true;
    }
}

GehalteneDatei* Dateipuffer::zurueck(GehalteneDatei* datei) {
    if (!datei->abgelegt) return datei;
    // Its stored bytes are still those it held when it was taken.
    std::optional<QByteArray> gespeichert = leseGanz(datei->pfad);
    std::optional<QByteArray> gelegt = stapel_.nimmZurueck(datei->pfad);
    datei->warVorhanden = gespeichert.has_value();
    datei->alt = std::move(gespeichert).value_or(QByteArray());
    if (gelegt) {
        datei->bytes = std::move(*gelegt);
    } else if (datei->vorhanden) {
        datei->bytes = datei->alt;
    }
    datei->abgelegt = false;
    return datei;
}

void Dateipuffer::speichern() {
    // Written past the Dateipuffer, which would take the bytes back into memory.
    struct Abgemeldet {
        Dateipuffer* puffer;
        std::size_t stelle;
        explicit Abgemeldet(Dateipuffer* p) : puffer(p) {
            std::vector<Dateipuffer*>& liste = lebende();
            stelle = static_cast<std::size_t>(std::find(liste.begin(), liste.end(), p) - liste.begin());
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(stelle));
            ++stand();
        }
        ~Abgemeldet() {
            std::vector<Dateipuffer*>& liste = lebende();
            liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(std::min(stelle, liste.size())), puffer);
            ++stand();
        }
    } abgemeldet(this);
    geschrieben_ = false;
    std::vector<GehalteneDatei*> geloescht;
    for (const std::unique_ptr<GehalteneDatei>& d : dateien_) {
        if (!d->abgelegt) lege(*d);
        if (!d->vorhanden && d->warVorhanden) geloescht.push_back(d.get());
    }
    try {
        stapel_.vollende();
    } catch (const IoFehler&) {
        geschrieben_ = stapel_.ersetzt() > 0;
        throw;
    }
    geschrieben_ = stapel_.ersetzt() > 0;
    for (const std::unique_ptr<GehalteneDatei>& d : dateien_) {
        if (!d->vorhanden) continue;
        d->alt = d->bytes;
        d->warVorhanden = true;
    }
    for (GehalteneDatei* d : geloescht) {
        loescheDatei(d->pfad);
        geschrieben_ = true;
        d->alt.clear();
        d->warVorhanden = false;
    }
}

GehalteneDatei* Dateipuffer::findePfad(const QString& pfad) const {
    const auto it = pfade_.find(QStringView(pfad));
    return it == pfade_.end() ? nullptr : it->second;
}

GehalteneDatei* Dateipuffer::findeName(const QString& verzeichnis, const QString& name) const {
    const auto it = namen_.find(letzterTeil(name));
    if (it == namen_.end()) return nullptr;
    for (const auto& [n, d] : it->second) {
        if (istVerbunden(n, verzeichnis, name)) return d;
    }
    return nullptr;
}

GehalteneDatei* Dateipuffer::gehalten(const QString& pfad) {
    if (const Treffer* t = nachPfad().finde(pfad, QString())) return t->puffer->zurueck(t->datei);
    for (Dateipuffer* p : lebende()) {
        if (GehalteneDatei* d = p->findePfad(pfad)) {
            nachPfad().merke(pfad, QString(), p, d);
            return p->zurueck(d);
        }
    }
    return nullptr;
}

GehalteneDatei* Dateipuffer::gehalten(const QString& verzeichnis, const QString& name) {
    const std::vector<Dateipuffer*>& liste = lebende();
    if (liste.empty()) return nullptr;
    if (const Treffer* t = nachName().finde(verzeichnis, name)) return t->puffer->zurueck(t->datei);
    for (Dateipuffer* p : liste) {
        if (GehalteneDatei* d = p->findeName(verzeichnis, name)) {
            nachName().merke(verzeichnis, name, p, d);
            return p->zurueck(d);
        }
    }
    const QString wie = pfad::verbindeName(verzeichnis, name);
    if (GehalteneDatei* d = gehalten(wie)) return d;
    // Named otherwise than it was taken: found in its directory as the look-up finds it.
    const std::optional<QString> gefunden = pfad::dateiIn(verzeichnis, name);
    return gefunden ? gehalten(*gefunden) : nullptr;
}

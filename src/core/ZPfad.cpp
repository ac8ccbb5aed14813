#include "core/ZPfad.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"

namespace {

bool istLaufwerkspfad(const QString& p) {
    return p.size() >= 2 && p[1] == u':' && ((p[0] >= u'A' && p[0] <= u'Z') || (p[0] >= u'a' && p[0] <= u'z'));
}

// `rest` (with "/" separators) below the program directory, before any look at the disk;
// empty when it would leave it.
QString unterBasisPfad(const QString& rest) {
    if (BasisPfad.isEmpty() || rest.startsWith(u'/')) return {};
    const QStringList teile = rest.split(u'/', Qt::SkipEmptyParts);
    if (teile.contains(QStringLiteral(".."))) return {};
    return pfad::mitTrenner(BasisPfad + rest);
}

// The native path a stored one names as it is spelt, before any look at the disk; empty when
// it is refused.
QString nativerPfad(const QString& gespeichert) {
    QString p = gespeichert;
    p.replace(u'\\', u'/');
    if (istLaufwerkspfad(p)) {
        if (p[0] != u'Z' && p[0] != u'z') return {};
        QString rest = p.mid(2);
        if (rest.startsWith(u'/')) rest.remove(0, 1);
        return unterBasisPfad(rest);
    }
    if (p.startsWith(u'/')) return pfad::mitTrenner(p);
    return unterBasisPfad(p);
}

// nativerPfad, kept per stored text for the program directory it was built for: every opening
// of a season turns the same few stored paths into native ones. Only the text is kept; the
// disk is looked at anew each time.
QString gemerkterNativerPfad(const QString& gespeichert) {
    constexpr qsizetype MaxGemerkt = 64;
    static QString basis;
    static QHash<QString, QString> gemerkt;
    if (basis != BasisPfad) {
        gemerkt.clear();
        basis = BasisPfad;
    }
    auto it = gemerkt.constFind(gespeichert);
    if (it == gemerkt.constEnd()) {
        if (gemerkt.size() >= MaxGemerkt) gemerkt.clear();
        it = gemerkt.insert(gespeichert, nativerPfad(gespeichert));
    }
    return *it;
}

QString asciiGross(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

}  // namespace

QString VonZPfad(const QString& gespeichert) {
    // A NUL inside a stored path can only come from a damaged record: no such directory.
    if (gespeichert.isEmpty() || gespeichert.contains(QChar(u'\0'))) return {};
    const QString nativ = gemerkterNativerPfad(gespeichert);
    if (nativ.isEmpty()) return QString();
    // A directory is found as finde finds it; within an operation it is looked at once.
    if (std::optional<QString> verzeichnis = pfad::verzeichnis(nativ)) return *std::move(verzeichnis);
    return pfad::finde(nativ);
}

std::optional<QString> ZuZPfad(const QString& pfad) {
    if (pfad.isEmpty()) return QString();
    const bool mitEndtrenner = pfad.endsWith(u'/');
    QString gespeichert;
    if (istLaufwerkspfad(pfad)) {
        gespeichert = pfad;
        gespeichert.replace(u'/', u'\\');
    } else {
        const QString sauber = QDir::cleanPath(pfad);
        QString basis = BasisPfad;
        while (basis.size() > 1 && basis.endsWith(u'/')) basis.chop(1);
        if (basis == u"/") basis.clear();
        const bool darunter = !BasisPfad.isEmpty() && sauber.startsWith(basis, Qt::CaseInsensitive) &&
                              (sauber.size() == basis.size() || sauber[basis.size()] == u'/');
        if (darunter) {
            QString rest = sauber.mid(basis.size());
            if (rest.isEmpty()) {
                rest = QStringLiteral("/");
            } else if (mitEndtrenner) {
                rest += u'/';
            }
            rest.replace(u'/', u'\\');
            gespeichert = asciiGross(QStringLiteral("Z:") + rest);
        } else {
            gespeichert = pfad;
        }
    }
    if (gespeichert.size() > MaxGespeicherterPfad) return std::nullopt;
    if (cp1252::zuQString(cp1252::vonQString(gespeichert)) != gespeichert) return std::nullopt;
    return gespeichert;
}

bool LaufwerkGueltig(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    return pfad[0] == u'Z' || pfad[0] == u'z' || pfad[0] == u'/';
}

bool SaisonDateiVorhanden(const QString& verzeichnis, std::string_view saison, char art, std::string_view ext) {
    const auto datei =
        dateiImVerzeichnis(verzeichnis, cp1252::zuQString(Saisondateiname(saison, art, ext)));
    return datei && QFileInfo(*datei).isFile();
}

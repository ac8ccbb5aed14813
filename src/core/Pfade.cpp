#include "core/Pfade.h"

#include <QDir>
#include <QFileInfo>

namespace pfad {

QString finde(const QString& pfad) {
    if (pfad.isEmpty() || QFileInfo::exists(pfad)) return pfad;

    const bool absolut = pfad.startsWith(u'/');
    const QStringList teile = pfad.split(u'/', Qt::SkipEmptyParts);
    QString ergebnis = absolut ? QStringLiteral("/") : QString();
    bool gefunden = true;
    for (const QString& teil : teile) {
        const QString basis = ergebnis.isEmpty() ? QStringLiteral(".") : ergebnis;
        QString naechster = ergebnis + teil;
        if (gefunden && !QFileInfo::exists(naechster) && teil != u"." && teil != u"..") {
            const QStringList eintraege =
                QDir(basis).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            gefunden = false;
            for (const QString& eintrag : eintraege) {
                if (eintrag.compare(teil, Qt::CaseInsensitive) == 0) {
                    naechster = ergebnis + eintrag;
                    gefunden = true;
                    break;
                }
            }
        }
        ergebnis = naechster + u'/';
    }
    if (!pfad.endsWith(u'/') && ergebnis.size() > 1) ergebnis.chop(1);
    return ergebnis;
}

QString datei(const QString& verzeichnis, const QString& name) {
    return finde(mitTrenner(verzeichnis) + name);
}

QString mitTrenner(const QString& verzeichnis) {
    if (verzeichnis.isEmpty() || verzeichnis.endsWith(u'/')) return verzeichnis;
    return verzeichnis + u'/';
}

bool istVerzeichnis(const QString& p) { return QFileInfo(finde(p)).isDir(); }
bool istDatei(const QString& p) { return QFileInfo(finde(p)).isFile(); }

}  // namespace pfad

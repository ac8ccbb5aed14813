/*
 * Lists a directory's picture files, finds the row that a stored picture name stands for in that
 * list and cuts a chosen file name back to a picture name, all in static functions that keep no
 * state.
 */
#include "shell/SelectBildLogik.h"

#include <QDir>
#include <algorithm>

#include "core/Pfade.h"

namespace {

constexpr int kMaxDateiname = 80;
constexpr int kEndungMitPunkt = 4;

}  // namespace

QStringList TSelectBildLogik::Bilddateien(const QString& verzeichnis) {
    const QDir dir(pfad::finde(verzeichnis));
    // An empty name gives an empty list whatever path pfad::finde makes of it.
    if (verzeichnis.isEmpty() || !dir.exists()) return {};
    QStringList dateien;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ||
            name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            dateien << name;
    }
    std::sort(dateien.begin(), dateien.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return dateien;
}

int TSelectBildLogik::Vorauswahl(const QStringList& dateien, const QString& bildName) {
    if (bildName.isEmpty()) return -1;
    // The extension loop is the outer one, so ".jpg" wins over list order: "a" in {"a.bmp",
    // "a.jpg"} gives 1, not 0.
    for (const QString& endung : {QStringLiteral(".jpg"), QStringLiteral(".bmp")}) {
        const QString gesucht = bildName + endung;
        for (int i = 0; i < dateien.size(); ++i)
            if (dateien[i].compare(gesucht, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString TSelectBildLogik::BildName(const QString& dateiname) {
    QString name = dateiname.left(kMaxDateiname);
    // chop empties a string of four characters or fewer, so an empty file name gives an empty
    // picture name.
    name.chop(kEndungMitPunkt);
    return name;
}

/*
 * Warns the user about a damaged file once per state of it; the states already reported sit in a
 * set that lives as long as the process, until it is cleared.
 */
#include "core/BeschaedigteDatei.h"

#include <QDateTime>
#include <QFileInfo>
#include <set>
#include <tuple>

#include "platform/Meldungen.h"

namespace {

// A reported file: its path, size and time of its last change.
using Stand = std::tuple<QString, qint64, qint64>;

std::set<Stand>& gemeldet() {
    static std::set<Stand> dateien;
    return dateien;
}

}  // namespace

void MeldeBeschaedigteDatei(const QString& pfad, const QString& dateiart, const QString& naeheres) {
    const QFileInfo info(pfad);
    // The insertion is check and record in one: `.second` is false for a known triple, while a
    // changed size or time makes a new one.
    if (!gemeldet().emplace(pfad, info.size(), info.lastModified().toMSecsSinceEpoch()).second) return;
    QString text = QStringLiteral("Die %1 %2 ist beschädigt. Es wird nur verwendet, was sich aus ihr lesen lässt.")
                       .arg(dateiart, pfad);
    if (!naeheres.isEmpty()) text += QStringLiteral("\r") + naeheres;
    meldung::warnung(text);
}

void VergissBeschaedigteDateien() { gemeldet().clear(); }

#include "platform/Hilfe.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "core/Pfade.h"
#include "platform/Meldungen.h"

namespace hilfe {

namespace {

Oeffner& oeffner() {
    static Oeffner o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}

}  // namespace

QString datei(const QString& basisPfad) { return pfad::datei(basisPfad, QStringLiteral("fedrano.chm")); }

bool pruefeDatei(const QString& basisPfad) {
    const QString pfad = datei(basisPfad);
    if (QFileInfo(pfad).isFile()) return true;
    meldung::information(QStringLiteral("Hilfe-Datei nicht gefunden\r") + pfad);
    return false;
}

void zeige(const QString& basisPfad, [[maybe_unused]] int kontext) {
    if (!pruefeDatei(basisPfad)) return;
    oeffner()(QUrl::fromLocalFile(datei(basisPfad)));
}

Oeffner setzeOeffner(Oeffner neu) {
    Oeffner alt = std::move(oeffner());
    oeffner() = std::move(neu);
    return alt;
}

}  // namespace hilfe

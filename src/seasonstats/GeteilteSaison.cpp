/*
 * Gives the statistics views their rules for recognising split-season leagues and for numbering
 * and labelling the round matchdays.
 */
#include "seasonstats/GeteilteSaison.h"

#include "core/TextRoutinen.h"

bool IstGeteilteSaisonLiga(const QString& ligaName, bool istRundenliga) {
    // A round qualifies whatever its name is.
    if (istRundenliga) return true;
    const QString name = GrossAscii(ligaName);
    return name.contains(QStringLiteral("BUNDESLIGA")) &&
           (name.contains(QStringLiteral("NORD")) || name.contains(QStringLiteral(u"SüD")));
}

int RundenSpieltag(int m) { return 22 + m; }

QString RundenBeschriftung(int m) { return (QString::number(m) + QStringLiteral("A.")).left(3); }

#include "players/KaderEintraege.h"

#include "core/TKaderEintrag.h"

bool KaderEintragFrei(char status) { return status == 'D' || status == ' ' || status == '\0'; }

int BelegteKaderEintraege() {
    int letzter = 0;
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        if (!KaderEintragFrei(Kader[i].KaderStatus)) letzter = static_cast<int>(i);
    }
    return letzter;
}

QString PositionsWort(char position) {
    switch (position) {
        case 'T': return QStringLiteral("Tor");
        case 'A': return QStringLiteral("Abwehr");
        case 'M': return QStringLiteral("Mittelfeld");
        case 'S': return QStringLiteral("Sturm");
        default: return QString();
    }
}

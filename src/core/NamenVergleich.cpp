#include "core/NamenVergleich.h"

#include <algorithm>

QString NamenSortierschluessel(const QString& name) {
    // Plain ASCII has nothing to decompose: its key is its letters in lower case.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) return name.toLower();
    const QString zerlegt = name.normalized(QString::NormalizationForm_KD);
    QString schluessel;
    schluessel.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'ß') {
            schluessel += QStringLiteral("ss");
            continue;
        }
        schluessel += c.toCaseFolded();
    }
    return schluessel;
}

int VergleicheNamen(const QString& a, const QString& b) {
    return NamenSortierschluessel(a).compare(NamenSortierschluessel(b));
}

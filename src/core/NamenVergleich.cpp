#include "core/NamenVergleich.h"

QString NamenSortierschluessel(const QString& name) {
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

/*
 * Installs a translator owned by the application object, which must already exist; the static
 * pointer is set only on success, so a failed attempt can be repeated.
 */
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LadeQtUebersetzung() {
    static QTranslator* uebersetzung = nullptr;
    if (uebersetzung) return true;
    auto* neu = new QTranslator(QCoreApplication::instance());
    if (!neu->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(neu)) {
        delete neu;
        return false;
    }
    uebersetzung = neu;
    return true;
}

#include "platform/Symbolbilder.h"

QPixmap LadeBitmap(const QString& name) {
    if (name.isEmpty()) return {};
    return QPixmap(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png"));
}


/*
 * Builds the button row as children of the dialog. The returned layout has no parent yet, so the
 * caller must install it, and must connect OK, whose click does nothing here.
 */
#include "platform/OkAbbruch.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

OkAbbruch OkAbbruchKnoepfe(QDialog* dialog, const QString& abbruchText, const QString& abbruchName) {
    auto* ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* abbruch = new QPushButton(abbruchText, dialog);
    abbruch->setObjectName(abbruchName);
    QObject::connect(abbruch, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(ok);
    leiste->addWidget(abbruch);
    return {ok, abbruch, leiste};
}

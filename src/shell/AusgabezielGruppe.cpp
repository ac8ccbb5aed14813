#include "shell/AusgabezielGruppe.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

AusgabezielGruppe ErzeugeAusgabezielGruppe(QWidget* eltern) {
    auto* gruppe = new QGroupBox(eltern);
    gruppe->setObjectName(QStringLiteral("AusgabeRadioGroup"));
    auto* drucker = new QRadioButton(QStringLiteral("Drucker"), gruppe);
    drucker->setObjectName(QStringLiteral("DruckerRadio"));
    auto* datei = new QRadioButton(QStringLiteral("Datei"), gruppe);
    datei->setObjectName(QStringLiteral("DateiRadio"));
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(drucker);
    layout->addWidget(datei);
    return {gruppe, drucker, datei};
}

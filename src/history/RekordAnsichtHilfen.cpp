/*
 * Supplies the building blocks the streak and club windows have in common: two-way choices with
 * fixed object names, their layout and the club list.
 */
#include "history/RekordAnsichtHilfen.h"

#include <QHBoxLayout>

#include "core/VereinsLookups.h"
#include "platform/RadioGruppe.h"

namespace {

// The items are named after the group, so "RadioGroup1" holds "RadioGroup1Item0" and
// "RadioGroup1Item1".
RadioGruppe* Gruppe(QWidget* eltern, const QString& name, const QString& eins, const QString& zwei) {
    auto* gruppe = new RadioGruppe(QString(), eltern);
    gruppe->setObjectName(name);
    gruppe->fuegeHinzu(eins, name + QStringLiteral("Item0"));
    gruppe->fuegeHinzu(zwei, name + QStringLiteral("Item1"));
    gruppe->SetItemIndex(0);
    return gruppe;
}

}  // namespace

RadioGruppe* SerienArtGruppe(QWidget* eltern) {
    return Gruppe(eltern, QStringLiteral("RadioGroup1"), QStringLiteral("Siegesserie"),
                  QStringLiteral("Niederlagenserie"));
}

RadioGruppe* SerienTeilungGruppe(QWidget* eltern) {
    return Gruppe(eltern, QStringLiteral("RadioGroup2"), QStringLiteral("Saison übergreifend"),
                  QStringLiteral("Innerhalb einer Saison"));
}

QHBoxLayout* SerienWahl(RadioGruppe* art, RadioGruppe* teilung) {
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(art);
    wahl->addWidget(teilung);
    return wahl;
}

VereinsWahl RekordVereinsWahl(const QString& keinVerein) {
    // Both callbacks belong together: the list's texts carry former names after a bracket, so
    // `nummer` cuts the text there before it looks the club up.
    return {.vereine = [] { return AktuelleVereineMitNamenskette(); },
            .nummer = [](const QString& text) { return VereinsNummerVonName(NameVorKlammer(text)); },
            .keinVerein = keinVerein};
}

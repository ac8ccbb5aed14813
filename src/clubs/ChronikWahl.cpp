/*
 * Builds the two radio groups through one helper, which gives them the same start state; the
 * callers differ only in title, texts and object names.
 */
#include "clubs/ChronikWahl.h"

#include <QString>
#include <initializer_list>
#include <utility>

#include "platform/RadioGruppe.h"

namespace {

// Each pair is the visible text and the object name of a button. `eltern` becomes the Qt parent
// and so owns the group.
RadioGruppe* gruppe(QWidget* eltern, const QString& titel, const QString& name,
                    std::initializer_list<std::pair<QString, QString>> knoepfe) {
    auto* g = new RadioGruppe(titel, eltern);
    g->setObjectName(name);
    for (const auto& [text, knopf] : knoepfe) g->fuegeHinzu(text, knopf);
    // The index refers to buttons already added, so this has to follow the loop.
    g->SetItemIndex(0);
    g->setEnabled(false);
    return g;
}

}  // namespace

RadioGruppe* LigenWahl(QWidget* eltern, const QString& eigeneLiga, const QString& alleLigen) {
    return gruppe(eltern, QString(), QStringLiteral("RadioGroup1"),
                  {{eigeneLiga, QStringLiteral("EigeneLigaRadio")}, {alleLigen, QStringLiteral("AlleLigenRadio")}});
}

RadioGruppe* SaisonOrdnung(QWidget* eltern) {
    return gruppe(eltern, QStringLiteral("Sortieren nach ..."), QStringLiteral("RadioGroup2"),
                  {{QStringLiteral("Saison absteigend"), QStringLiteral("AbsteigendRadio")},
                   {QStringLiteral("Saison aufsteigend"), QStringLiteral("AufsteigendRadio")}});
}

#pragma once
// Checks on a laid-out report page: texts that print on one line must not run into each other.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <variant>

#include "platform/ReportDokument.h"

namespace reportpruefung {

// The horizontal extent a single-line text takes on the page, in the report's unit.
inline std::pair<double, double> textBereich(const report::TextEintrag& t, report::Einheit einheit) {
    // The font's metrics are those of a 96-dpi screen.
    const double breite = QFontMetricsF(t.schrift).horizontalAdvance(t.text) * report::einheitenProZoll(einheit) / 96.0;
    if (t.flags & Qt::AlignRight) return {t.rahmen.right() - breite, t.rahmen.right()};
    if (t.flags & Qt::AlignHCenter) return {t.rahmen.center().x() - breite / 2, t.rahmen.center().x() + breite / 2};
    return {t.rahmen.left(), t.rahmen.left() + breite};
}

// The pairs of texts ("a | b") of the page that start on the same line and overlap.
inline QStringList ueberlappendeTexte(const report::ReportSeite& seite, report::Einheit einheit) {
    std::vector<const report::TextEintrag*> texte;
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* t = std::get_if<report::TextEintrag>(&e); t && !(t->flags & Qt::TextWordWrap) && !t->text.trimmed().isEmpty())
            texte.push_back(t);
    QStringList paare;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            if (std::abs(texte[i]->rahmen.top() - texte[j]->rahmen.top()) > 1) continue;
            const auto [a1, a2] = textBereich(*texte[i], einheit);
            const auto [b1, b2] = textBereich(*texte[j], einheit);
            if (std::max(a1, b1) < std::min(a2, b2)) paare << texte[i]->text + QStringLiteral(" | ") + texte[j]->text;
        }
    }
    return paare;
}

}  // namespace reportpruefung

#pragma once
// Checks on a laid-out report page: texts that print on one line must not run into each other.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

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

// The text of the line of `zeilenText` (the first such text below the head `kopf`) that stands
// under the head: whose printed extent meets the head's. Where the page holds the head's text more
// than once, the first that has such a text under it counts. Empty when the head or the line is
// not on the page as a text of its own, or no text of the line stands under the head.
inline QString textUnterKopf(const report::ReportSeite& seite, report::Einheit einheit, const QString& kopf,
                             const QString& zeilenText) {
    std::vector<const report::TextEintrag*> texte;
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* t = std::get_if<report::TextEintrag>(&e); t && !t->text.trimmed().isEmpty()) texte.push_back(t);
    for (const report::TextEintrag* k : texte) {
        if (k->text != kopf) continue;
        const auto z = std::find_if(texte.begin(), texte.end(), [&](const report::TextEintrag* t) {
            return t->text == zeilenText && t->rahmen.top() > k->rahmen.top();
        });
        if (z == texte.end()) continue;
        const auto [k1, k2] = textBereich(*k, einheit);
        for (const report::TextEintrag* t : texte) {
            if (std::abs(t->rahmen.top() - (*z)->rahmen.top()) > 1) continue;
            const auto [t1, t2] = textBereich(*t, einheit);
            if (std::max(k1, t1) < std::min(k2, t2)) return t->text;
        }
    }
    return {};
}

}  // namespace reportpruefung

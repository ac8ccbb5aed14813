/*
 * Maps the numeric kinds of appearance and card to their pictures, collects these in the fixed
 * order of the counters and paints one into a table cell. An unknown kind yields a null pixmap,
 * which the painting skips.
 */
#include "referees/SchiedsrichterSymbole.h"

#include <QPainter>
#include <QRect>

#include "platform/Symbolbilder.h"

namespace schiri {

// The flag picks the corner handed to the loader for the transparency, so it has to suit the
// individual bitmap.
QPixmap Symbol(const QString& name, bool eckeOben) {
    return LadeBitmapTransparent(name, eckeOben ? TransparenzEcke::ObenLinks : TransparenzEcke::UntenLinks);
}

QPixmap EinsatzSymbol(int einsatzart) {
    switch (einsatzart) {
        case 1: return Symbol(QStringLiteral("SCHIRIPFEIFE"), false);
        case 2: return Symbol(QStringLiteral("SCHIRIFAHNE"), true);
        case 3: return Symbol(QStringLiteral("VIERTEROFFIZIELLER"), true);
        default: return {};
    }
}

QPixmap KartenSymbol(int kartenart) {
    switch (kartenart) {
        case 1: return Symbol(QStringLiteral("RKARTE"), true);
        case 2: return Symbol(QStringLiteral("GRKARTE"), true);
        case 3: return Symbol(QStringLiteral("GKARTE"), false);
        default: return {};
    }
}

QPixmap ElfmeterSymbol() { return Symbol(QStringLiteral("ELFMETER"), false); }

// Callers depend on the order: appearances 1 to 3, then yellow, yellow-red and red, then the
// penalty.
std::vector<QPixmap> ZaehlerSymbole() {
    return {EinsatzSymbol(1), EinsatzSymbol(2), EinsatzSymbol(3), KartenSymbol(3),
            KartenSymbol(2),  KartenSymbol(1),  ElfmeterSymbol()};
}

std::vector<QPixmap> KartenZaehlerSymbole() {
    return {KartenSymbol(3), KartenSymbol(2), KartenSymbol(1), ElfmeterSymbol()};
}

void ZeichneSymbol(QPainter& maler, const QRect& zelle, const QPixmap& symbol) {
    if (symbol.isNull()) return;
    QPixmap bild = symbol;
    // Only a picture that would break the one pixel margin is scaled. In a cell 30 wide and 20
    // high, a 32 by 32 picture shrinks to 18 by 18 and is drawn 6 from the left and 1 from the
    // top.
    if (bild.height() > zelle.height() - 2 || bild.width() > zelle.width() - 2) {
        bild = bild.scaled(zelle.size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    maler.drawPixmap(zelle.left() + (zelle.width() - bild.width()) / 2, zelle.top() + (zelle.height() - bild.height()) / 2,
                     bild);
}

}  // namespace schiri

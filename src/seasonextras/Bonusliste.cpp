/*
 * Turns typed bonus points into a signed byte and formats a stored entry as the five cells of a
 * list row, whose order matches the header texts.
 */
#include "seasonextras/Bonusliste.h"

#include <QRegularExpression>

#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

std::int8_t BonusWert(const QString& text) {
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9]+"));
    // Only the first two characters count, so the result stays within -9 to 99 and fits the signed
    // byte: "-12" gives -1, "5-" gives 5.
    const QRegularExpressionMatch treffer = zahl.match(text.left(2));
    if (!treffer.hasMatch()) return 0;
    return static_cast<std::int8_t>(treffer.captured().toInt());
}

QString BonusZelle(std::int8_t punkte) {
    // A negative number takes the short padding because its byte is large: -3 reads as 253. So 7,
    // 12 and -3 all fill six characters.
    const auto ohneVorzeichen = static_cast<std::uint8_t>(punkte);
    return QString(ohneVorzeichen <= 9 ? 5 : 4, QLatin1Char(' ')) + QString::number(punkte);
}

QStringList BonuslisteKopf() {
    return {QStringLiteral("Spt."), QStringLiteral("Verein"), QStringLiteral("Punkte"), QStringLiteral("Verein"),
            QStringLiteral("Punkte")};
}

QStringList BonusZeile(const TBonuspunkteEintrag& satz) {
    const QString spieltag = (satz.Spieltag >= 1 && satz.Spieltag <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) +
                             QString::number(satz.Spieltag) + QLatin1Char('.');
    return {spieltag, VereinsName(satz.HeimVerein), BonusZelle(satz.BonusHeim), VereinsName(satz.GastVerein),
            BonusZelle(satz.BonusGast)};
}

/*
 * Refuses the removal of a squad entry that counts at least one league or relegation game. The
 * league is tested first, so an entry with both gets the league text, and the relegation text only
 * when its league count is 0.
 */
#include "players/KaderLoeschVerbot.h"

QString KaderLoeschVerbot(const TKaderEintrag& eintrag) {
    if (eintrag.LigaZaehler.Spiele > 0) {
        return QStringLiteral(
            "Der Spieler ist in Detailangaben von Spielpaarungen\rvorhanden. Er kann erst gelöscht werden, wenn "
            "diese\rgeändert wurden.\r\rDer Spieler wird nicht gelöscht !");
    }
    if (eintrag.RelegationsZaehler.Spiele > 0) {
        return QStringLiteral(
            "Der Spieler ist in Detailangaben von Relegationsspielen\rvorhanden. Er kann erst gelöscht werden, wenn "
            "er aus\rder Aufstellung der Relegationsspielen gelöscht wurde.\r\rDer Spieler wird nicht gelöscht !");
    }
    return {};
}

/*
 * Turns the store's participations into display rows in one pass, asking TeilnahmeVereinsName for
 * each club, whose lookup depends on the league extension.
 */
#include "seasonextras/Wettbewerbsliste.h"

#include "core/Cp1252.h"
#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"

QString TeilnahmeVereinsName(const TWettbewerbsAnzeige& teilnahme) {
    if (teilnahme.VereinsLigaExt == LigaControl.LigaExt.q()) return VereinsName(teilnahme.Verein);
    const std::string liga = LigaNameVonExt(cp1252::vonQString(teilnahme.VereinsLigaExt));
    return liga.empty() ? QString() : VereinsNameInLiga(teilnahme.Verein, liga);
}

std::vector<QStringList> WettbewerbsZeilen(const TUEFA_Wettbewerb& store) {
    std::vector<QStringList> zeilen;
    QString vorher;
    for (int i = 1; i <= store.Anzahl(); ++i) {
        const TWettbewerbsAnzeige t = store.Eintrag(static_cast<std::uint8_t>(i));
        // Competitions A, A, B give the cells A, empty, B. The comparison reaches back one row
        // only, so a competition that returns after another one is printed again.
        zeilen.push_back({i == 1 || t.Wettbewerb != vorher ? t.Wettbewerb : QString(),
                          QString(8, u' ') + TeilnahmeVereinsName(t),
                          t.Gewonnen == 1 ? QString(6, u' ') + QStringLiteral("Sieger") : t.Runde});
        vorher = t.Wettbewerb;
    }
    return zeilen;
}

/*
 * Lays the shown terms out as fixed-width text pages. The page format and the head lines are set
 * first, then each term adds one line with its fields put in at fixed columns, and closing the
 * pages gives the line count that is returned.
 */
#include "coaches/TrainerLaengsteAmtszeitAusgabe.h"

#include "core/DatumRoutinen.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TextRoutinen.h"
#include "core/PersonenLookups.h"

int TrainerLaengsteAmtszeitExport(const std::vector<TAmtszeitEintrag>& gezeigt, int modus, const QString& ligaName) {
    TSeitenFormat f;
    f.Breite = 160;
    f.Schnittbreite = 132;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = 44;  // 37 terms on page lines 8 to 44
    f.RegelLaenge = 160;
    f.SeitenSpalte = 126;
    SeitenweiseAusgabe aus(f);

    aus.kopf(1).einfuegen(1, QStringLiteral("Die längsten Trainer Amtszeiten"));
    if (modus == 1) aus.kopf(2).einfuegen(1, QStringLiteral("Trainer mit Vereinen aus der ") + ligaName);
    aus.kopf(3).einfuegen(1, QString(160, u'_'));
    AusgabeZeile& koepfe = aus.kopf(6);
    koepfe.einfuegen(1, QStringLiteral("Nr. "));
    koepfe.einfuegen(5, QStringLiteral("Trainername"));
    koepfe.einfuegen(36, QStringLiteral("Nat."));
    koepfe.einfuegen(41, QStringLiteral("Verein"));
    koepfe.einfuegen(73, QStringLiteral("Tätigkeit"));
    koepfe.einfuegen(97, QStringLiteral("Zwischen"));
    koepfe.einfuegen(120, QStringLiteral("Zeitraum"));
    aus.kopf(7).einfuegen(1, QString(200, u'_'));

    int rang = 0;
    for (const TAmtszeitEintrag& e : gezeigt) {
        ++rang;
        AusgabeZeile& z = aus.neueZeile();
        // Ranks below 10 start one column further right so that the dots line up: "9." from column
        // 2 and "10." from column 1 both end in column 3.
        z.einfuegen(rang < 10 ? 2 : 1, QString::number(rang) + u'.');
        // 31 characters from column 5 end in column 35, just before the nationality.
        z.einfuegen(5, AmtszeitName(e).left(31));
        z.einfuegen(36, e.Nationalitaet);
        z.einfuegen(41, e.Verein);
        z.einfuegen(73, TrainerFunktionText(e.Funktion));
        z.einfuegen(90, ZeitraumText(e.Beginn, e.Ende));
        const QString dauer = AmtsdauerExportText(e.Dauer).left(25);
        z.einfuegen(ZentrierteSpalte(114, 20, static_cast<int>(dauer.size())), dauer);
    }
    return aus.abschliessen();
}

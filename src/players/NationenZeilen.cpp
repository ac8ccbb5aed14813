/*
 * Holds the nation rows of an overview and gives them out by 1-based number, sorts them in place
 * and writes them as paged text. Grid, printout and export number the rows by their current order,
 * so a sort changes which nation a given k means. The vector is filled by derived classes; row
 * access outside the range yields a default row instead of failing.
 */
#include "players/NationenZeilen.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Auswahlsortierung.h"
#include "core/NamenVergleich.h"
#include "core/TLaenderClass.h"
#include "core/TextRoutinen.h"

QString NationenAnteilText(double prozent) {
    // Four significant digits, at most two of them decimals; the decimals shown are always two.
    const int stellen = Stellenzahl(static_cast<std::int64_t>(std::abs(prozent)));
    // 12.5 has two digits before the separator and gets two decimals, "12.50". 100 has three, so
    // it is rounded to one decimal and the final zero is padded on: "100.00". For 1234 no decimals
    // remain, so the separator and both zeros are appended as text.
    const int dezimalen = std::clamp(4 - stellen, 0, 2);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(prozent, 'f', dezimalen);
    if (dezimalen == 0) text += locale.decimalPoint();
    return text + QString(2 - dezimalen, u'0');
}

QString NationenName(const QString& kuerzel) {
    // Without a loaded country table the name is empty.
    return Laender ? Laender->NameVonKuerzel(kuerzel).left(30) : QString();
}

TNationenZeile NationenZeilen::HoleZeile(int k) const {
    if (k < 1 || k > Zeilenanzahl()) return {};
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QStringList NationenZeilen::Spaltentitel() {
    return {QStringLiteral(" "), QStringLiteral("Nation"), QStringLiteral("Anzahl"), QStringLiteral("Prozent")};
}

void NationenZeilen::SortiereZeilen(bool nachAnzahl) {
    if (!nachAnzahl) {
        auswahlSortiere(zeilen_, [](const TNationenZeile& a, const TNationenZeile& b) {
            // 'A' sorts before 'X', which puts the row of unknown origin last whatever its name.
            if (a.Art != b.Art) return a.Art < b.Art;
            return VergleicheNamen(a.Name, b.Name) < 0;
        });
    } else {
        auswahlSortiere(zeilen_, [](const TNationenZeile& a, const TNationenZeile& b) {
            // Nations with equal counts are ordered by name. Art plays no part here, so the 'X'
            // row stands wherever its count puts it.
            if (a.Anzahl != b.Anzahl) return a.Anzahl > b.Anzahl;
            return VergleicheNamen(a.Name, b.Name) < 0;
        });
    }
}

int NationenZeilen::SchreibeExport(const TSeitenFormat& format, const QString& ligaText, const QString& titel,
                                   int regel) const {
    SeitenweiseAusgabe aus(format);
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).einfuegen(1, QString(regel, u'_'));
    AusgabeZeile& koepfe = aus.kopf(format.Kopfzeilen - 1);
    koepfe.einfuegen(15, QStringLiteral("Nation"));
    koepfe.einfuegen(43, QStringLiteral("Anzahl"));
    koepfe.einfuegen(52, QStringLiteral("Prozent"));
    aus.kopf(format.Kopfzeilen).einfuegen(11, QString(48, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TNationenZeile z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        // Starting one column further right for a single digit keeps the dots aligned: "9." and
        // "10." both have theirs in column 13.
        zeile.einfuegen(k < 10 ? 12 : 11, QString::number(k) + QStringLiteral("."));
        zeile.einfuegen(15, z.Name);
        zeile.rechtsbuendig(46, QString::number(z.Anzahl));
        zeile.rechtsbuendig(57, NationenAnteilText(z.Anteil) + QStringLiteral("%"));
    }
    return aus.abschliessen();
}

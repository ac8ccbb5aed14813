/*
 * Lays the chronicle out as fixed-width text pages and decides the page breaks by a line count of
 * its own, not by the page format. Texts come from the grid cells; nationality, counts and
 * duration come from the entry of the same index. While the last row has a second line, the count
 * trails the written lines by one, and both the page break and the closing line allow for that.
 */
#include "coaches/VereinsTrainerChronikAusgabe.h"

#include "core/SeitenweiseAusgabe.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Breite = 160;
// With the cut at 148, the achievements have 55 characters from column 94 in the overview and 34
// from column 115 in Detail.
constexpr int Schnitt = 148;
constexpr int SeitenSpalte = 142;
constexpr int KopfZeilen = 9;
constexpr int LetzteZaehlung = 43;  // a page is full once the count passes this

// Used by the overview only; Detail prints a 0 where its grid cell is filled.
QString zahlOhneNull(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

int VereinsTrainerChronikExport(const QString& vereinsText, VereinsTrainerChronik::Modus modus,
                                const std::vector<TTrainerChronikZeile>& eintraege,
                                const std::vector<QStringList>& zellen) {
    const bool detail = modus == VereinsTrainerChronik::Detail;
    TSeitenFormat f;
    f.Breite = Breite;
    f.Schnittbreite = Schnitt;
    f.Kopfzeilen = KopfZeilen;
    f.LetzteEintragszeile = 0;  // the rows are counted below
    f.RegelLaenge = Breite;
    f.SeitenSpalte = SeitenSpalte;
    SeitenweiseAusgabe aus(f);

    aus.kopf(1).einfuegen(1, detail ? QStringLiteral("Vereins Trainer Chronik Detail")
                                    : QStringLiteral("Vereins Trainer Chronik"));
    aus.kopf(3).einfuegen(1, QString(Breite, u'_'));
    const QString verein = vereinsText.left(40);
    aus.kopf(5).einfuegen(ZentrierteSpalte(1, 127, static_cast<int>(verein.size())), verein);
    AusgabeZeile& spalten = aus.kopf(8);
    spalten.einfuegen(1, QStringLiteral("Trainer"));
    spalten.einfuegen(32, QStringLiteral("Nat."));
    spalten.einfuegen(38, QStringLiteral("Zwischen"));
    if (detail) {
        spalten.einfuegen(49, QStringLiteral("Ge"));
        spalten.einfuegen(53, QStringLiteral("Un"));
        spalten.einfuegen(57, QStringLiteral("Ve"));
        spalten.einfuegen(61, QStringLiteral("Tätigkeit"));
        spalten.einfuegen(77, QStringLiteral("Saison"));
        spalten.einfuegen(85, QStringLiteral("Liga"));
        spalten.einfuegen(115, QStringLiteral("Erfolge"));
    } else {
        spalten.einfuegen(48, QStringLiteral("Tätigkeit"));
        spalten.einfuegen(68, QStringLiteral("Zeitraum"));
        spalten.einfuegen(82, QStringLiteral("Ge"));
        spalten.einfuegen(86, QStringLiteral("Un"));
        spalten.einfuegen(90, QStringLiteral("Ve"));
        spalten.einfuegen(94, QStringLiteral("Erfolge"));
    }
    aus.kopf(9).einfuegen(1, QString(Breite, u'_'));

    // A period with an end puts the end on the line below its row; the next row starts below it
    // and counts that line too.
    int zaehler = KopfZeilen;
    bool reserviert = false;
    for (std::size_t n = 0; n < zellen.size(); ++n) {
        const QStringList& c = zellen[n];
        const TTrainerChronikZeile e = n < eintraege.size() ? eintraege[n] : TTrainerChronikZeile{};
        // The second line of the previous row is counted only here. 35 one-line rows take the
        // count from 9 to 44 and fill a page; 18 two-line rows do so with 9 + 1 + 17 * 2 = 44.
        if (reserviert) ++zaehler;
        const int nummer = aus.neueZeilen(1);
        AusgabeZeile& zeile = aus.zeile(nummer);
        if (!c.value(0).isEmpty()) {
            zeile.einfuegen(1, c.value(0));
            zeile.einfuegen(32, e.Nationalitaet);
        }
        const QString zeitraum = c.value(2);
        reserviert = zeitraum.contains(u'-');
        if (reserviert) {
            const qsizetype strich = zeitraum.indexOf(u'-');
            zeile.einfuegen(37, zeitraum.left(strich));
        } else {
            zeile.einfuegen(37, zeitraum);
        }
        if (detail) {
            // The cell decides whether a count is printed, the entry supplies the number.
            if (!c.value(3).trimmed().isEmpty()) zeile.rechtsbuendig(50, QString::number(e.Siege));
            if (!c.value(4).trimmed().isEmpty()) zeile.rechtsbuendig(54, QString::number(e.Unentschieden));
            if (!c.value(5).trimmed().isEmpty()) zeile.rechtsbuendig(58, QString::number(e.Niederlagen));
            zeile.einfuegen(61, c.value(6));
            zeile.einfuegen(77, c.value(7));
            zeile.einfuegen(85, c.value(8));
            zeile.einfuegen(115, c.value(9));
        } else {
            zeile.einfuegen(48, c.value(3));
            const QString dauer = AmtsdauerExportText(e.Dauer);
            zeile.einfuegen(ZentrierteSpalte(64, 15, static_cast<int>(dauer.size())), dauer);
            zeile.rechtsbuendig(83, zahlOhneNull(e.Siege));
            zeile.rechtsbuendig(87, zahlOhneNull(e.Unentschieden));
            zeile.rechtsbuendig(91, zahlOhneNull(e.Niederlagen));
            zeile.einfuegen(94, c.value(8));
        }
        if (reserviert) {
            // With the dash at index 11, up to ten characters from index 13 on go to the second
            // line; the dash and the character after it are dropped.
            const qsizetype strich = zeitraum.indexOf(u'-');
            aus.zeile(aus.neueZeilen(1)).einfuegen(37, zeitraum.mid(strich + 2, 10));
        }
        if (++zaehler > LetzteZaehlung) {
            aus.seiteVoll();
            zaehler = KopfZeilen;
            // The uncounted second line belongs to the page just closed; carried over, it would
            // cost the new page a line.
            reserviert = false;
        }
    }
    if (zaehler > KopfZeilen) {
        // The last page closes 43 counted lines down, below what its last row wrote at the least.
        const int letzteZeile = aus.seitenzeile() - (reserviert ? 1 : 0);
        // 43 - zaehler is what the page still lacks: after three one-line rows the count is 12, so
        // 31 lines are added.
        return aus.abschliessen(letzteZeile + LetzteZaehlung - zaehler);
    }
    // Reached with no rows at all, or when the last row filled its page exactly, so there is
    // nothing to pad.
    return aus.abschliessen();
}

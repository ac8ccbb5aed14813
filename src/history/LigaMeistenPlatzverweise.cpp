/*
 * Adds up yellow-red and red cards per player, ranks the players at once and turns the rows into
 * grid cells and a text file. There is a single fixed order, so the rows are ready for use as soon
 * as BerechneStatistik returns. Row numbers start at 1 and are the ranks shown, without shared
 * places for equal players.
 */
#include "history/LigaMeistenPlatzverweise.h"

#include "core/AuswahlsortierungNachRang.h"
#include "core/VereinsLookups.h"

namespace {

// A red or yellow-red count in the grid: two blanks before one digit, a blank for none.
QString KartenZelle(int wert) { return wert == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(wert, {2, 0}); }

// A count in the text file: one blank before one digit.
QString ExportZahl(int wert) { return (wert < 10 ? QStringLiteral(" ") : QString()) + QString::number(wert); }

}  // namespace

void LigaMeistenPlatzverweise::BerechneStatistik(const Fortschritt& fortschritt) {
    // One card of either kind is enough for an entry to count; entries with neither are skipped,
    // so they neither create a row nor move the first and last sending-off season.
    SammleKader(
        fortschritt, &TPlatzverweisZeile::ErstePlatzverweisSaison, &TPlatzverweisZeile::LetztePlatzverweisSaison,
        [](const TKaderEintrag& k) { return k.LigaZaehler.GelbRoteKarten != 0 || k.LigaZaehler.RoteKarten != 0; },
        [](TPlatzverweisZeile& z, const TKaderEintrag& k) {
            z.GelbRot = Addiert(z.GelbRot, k.LigaZaehler.GelbRoteKarten);
            z.Rot = Addiert(z.Rot, k.LigaZaehler.RoteKarten);
            // Derived from the two sums after each entry, so it cannot drift from them: 2
            // yellow-red and 3 red make 5.
            z.Gesamt = Addiert(z.GelbRot, z.Rot);
        });
    // True means that `spaeter` moves ahead of `bisher`. With 5 sendings-off each, 3 red cards
    // rank above 2; only when those are level too does the surname decide, and full equality gives
    // false, which keeps the comparison strict.
    auswahlSortiereNachRang(zeilen_, [](const TPlatzverweisZeile& spaeter, const TPlatzverweisZeile& bisher) {
        if (spaeter.Gesamt != bisher.Gesamt) return spaeter.Gesamt > bisher.Gesamt;
        if (spaeter.Rot != bisher.Rot) return spaeter.Rot > bisher.Rot;
        return spaeter.Spieler.Nachname.sv() < bisher.Spieler.Nachname.sv();
    });
}

QString LigaMeistenPlatzverweise::Name(const TPlatzverweisZeile& zeile) { return NachnameVorname(zeile.Spieler); }

QStringList LigaMeistenPlatzverweise::Zellen(int k) const {
    const TPlatzverweisZeile& z = HoleZeile(k);
    // Red comes before yellow-red, the sequence in which the window paints the card pictures over
    // these columns.
    return {RangZelle(k),        Name(z),
            WertZelle(z.Gesamt), KartenZelle(z.Rot),
            KartenZelle(z.GelbRot), VereinsName(z.LetzterVerein),
            QStringLiteral(" ")};
}

SpielerPlatzverweiseAufruf LigaMeistenPlatzverweise::PlatzverweiseAufruf(const TPlatzverweisZeile& zeile) {
    SpielerPlatzverweiseAufruf a = AufrufVon<SpielerPlatzverweiseAufruf>(
        zeile, &TPlatzverweisZeile::ErstePlatzverweisSaison, &TPlatzverweisZeile::LetztePlatzverweisSaison);
    // The two kinds go along separately as well as in the total.
    a.GelbRot = zeile.GelbRot;
    a.Rot = zeile.Rot;
    a.Gesamt = zeile.Gesamt;
    return a;
}

int LigaMeistenPlatzverweise::SchreibeTextExport() const {
    AllzeitExport aus(80, 80, 74, 74);
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Die Spieler mit den meisten Platzverweisen"));
    aus.kopfRegel(3);
    aus.kopf(6).einfuegen(7, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(33, QStringLiteral("Gesamt"));
    aus.kopf(6).einfuegen(42, QStringLiteral("RK"));
    aus.kopf(6).einfuegen(46, QStringLiteral("GRK"));
    aus.kopf(6).einfuegen(51, QStringLiteral("Letzter Verein"));
    aus.kopfRegel(7);
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TPlatzverweisZeile& z = HoleZeile(k);
        const bool aktiv = z.Aktiv == 1;
        // The flag goes in with the request for the row, unlike in the penalty list's export,
        // which marks the page in a call of its own.
        AusgabeZeile& zeile = aus.zeile(aktiv);
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        const QString name = Name(z);
        // At most 28 characters in either case, 25 plus " **" or 28 letters, so the name ends at
        // column 34, just before the total.
        zeile.einfuegen(7, aktiv ? name.left(25) + QStringLiteral(" **") : name.left(28));
        // Padding to two places lines up the last digits: " 7" and "12" both end at column 36.
        zeile.einfuegen(35, ExportZahl(z.Gesamt));
        // A player without a red card gets " 0" here, whereas the grid leaves that cell blank.
        zeile.einfuegen(42, ExportZahl(z.Rot));
        zeile.einfuegen(46, ExportZahl(z.GelbRot));
        zeile.einfuegen(51, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}

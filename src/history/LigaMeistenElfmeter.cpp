/*
 * Adds up each player's converted and missed penalties over the squad entries, then offers the
 * rows to the window, the printout and the text file. The mode, set before computing, decides
 * which of the two counts is the subject: titles, rate and count column all depend on it.
 * BerechneStatistik builds the rows without ordering them, so Sortiere must follow before ranks
 * mean anything. Zellen and SchreibeTextExport then read the rows by rank from 1, and Sortiertext
 * names the order last applied.
 */
#include "history/LigaMeistenElfmeter.h"

#include <QLocale>

#include "core/AuswahlsortierungNachRang.h"
#include "core/NamenVergleich.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/VereinsLookups.h"

namespace {

// Surnames in the program's name order (VergleicheNamen): < 0, 0 or > 0.
int NamensVergleich(const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
    return VergleicheNamen(a.Spieler.Nachname.q(), b.Spieler.Nachname.q());
}

}  // namespace

QString LigaMeistenElfmeter::Fenstertitel() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Die meisten verwandelten Elfmeter")
                                       : QStringLiteral("Die meisten verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::Listentitel() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Spieler mit den meisten verwandelten Elfmeter")
                                       : QStringLiteral("Spieler mit den meisten verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::Elfmetertext() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Verwandelte Elfmeter")
                                       : QStringLiteral("Verschossene Elfmeter");
}

void LigaMeistenElfmeter::BerechneStatistik(const Fortschritt& fortschritt) {
    SammleKader(
        fortschritt, &TElfmeterSpielerZeile::ErsteElfmeterSaison, &TElfmeterSpielerZeile::LetzteElfmeterSaison,
        [](const TKaderEintrag& k) {
            // An entry with both counters at zero is passed over, so a player who never took a
            // penalty gets no row and the entry does not stretch his first and last penalty
            // season.
            return k.LigaZaehler.Elfmetertore != 0 || k.LigaZaehler.VerschosseneElfmeter != 0;
        },
        [](TElfmeterSpielerZeile& z, const TKaderEintrag& k) {
            z.Verwandelt = Addiert(z.Verwandelt, k.LigaZaehler.Elfmetertore);
            z.Verschossen = Addiert(z.Verschossen, k.LigaZaehler.VerschosseneElfmeter);
            // Recomputed from the two running sums rather than added to, so the total matches them
            // after every entry, for example 3 and 1 giving 4, then 5 and 1 giving 6.
            z.Gesamt = Addiert(z.Verwandelt, z.Verschossen);
        });
    // The rate needs the finished sums, so it comes after the collecting. It is also tied to the
    // mode of this moment: 9 converted and 3 missed give 75.0 in one mode and 25.0 in the other,
    // and a later SetzeModus does not recompute it. The zero test avoids 0/0, whose NaN would
    // upset the order by rate.
    for (TElfmeterSpielerZeile& z : zeilen_)
        z.Quote = z.Gesamt == 0 ? 0.0 : 100.0 * static_cast<double>(Anzahl(z)) / static_cast<double>(z.Gesamt);
}

void LigaMeistenElfmeter::Sortiere(Ordnung ordnung) {
    // Remembered because Sortiertext and Sortierung report the order the rows are really in.
    sortierung_ = ordnung;
    const bool verwandelt = modus_ == Modus::Verwandelt;
    // The comparison answers whether a belongs ahead of b. It must stay strict: two rows equal in
    // every key give false both ways round. Counts and rates run from high to low, names from A
    // on.
    auswahlSortiereNachRang(zeilen_, [ordnung, verwandelt](const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
        switch (ordnung) {
        case Ordnung::Name:
            if (const int v = NamensVergleich(a, b); v != 0) return v < 0;
            return a.Gesamt > b.Gesamt;
        case Ordnung::Gesamt:
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        case Ordnung::Elfmeter:
            if (verwandelt) {
                if (a.Verwandelt != b.Verwandelt) return a.Verwandelt > b.Verwandelt;
                if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
                // This tie compares the stored surnames directly, while the other orders go
                // through NamensVergleich, so players level on both counts can stand in a
                // different sequence here than in the list of missed penalties.
                return a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv();
            }
            if (a.Verschossen != b.Verschossen) return a.Verschossen > b.Verschossen;
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        case Ordnung::Quote:
            if (a.Quote != b.Quote) return a.Quote > b.Quote;
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        }
        // Each order returns inside the switch; this is reached only with a value outside the enum
        // and then treats the rows as equal.
        return false;
    });
}

QString LigaMeistenElfmeter::Sortiertext() const {
    switch (sortierung_) {
    case Ordnung::Name: return QStringLiteral("Sortiert nach Namen");
    case Ordnung::Gesamt: return QStringLiteral("Sortiert nach Elfmeter Gesamt");
    case Ordnung::Quote: return QStringLiteral("Sortiert nach Elfmeter Quote");
    // Leaves the switch because this order's text depends on the mode, which the return below
    // decides.
    case Ordnung::Elfmeter: break;
    }
    return modus_ == Modus::Verwandelt ? QStringLiteral("Sortiert nach verwandelten Elfmeter")
                                       : QStringLiteral("Sortiert nach verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::Name(const TElfmeterSpielerZeile& zeile) { return NachnameVorname(zeile.Spieler); }

std::uint16_t LigaMeistenElfmeter::Anzahl(const TElfmeterSpielerZeile& zeile) const {
    return modus_ == Modus::Verwandelt ? zeile.Verwandelt : zeile.Verschossen;
}

QString LigaMeistenElfmeter::QuoteText(double quote) { return QLocale().toString(quote, 'f', 1) + u'%'; }

QStringList LigaMeistenElfmeter::Zellen(int k, int extra) const {
    const TElfmeterSpielerZeile& z = HoleZeile(k);
    const QString quote = QuoteText(z.Quote);
    // Two blanks stand in for each missing digit: "7,5%" has 4 characters and gets 4 blanks,
    // "66,7%" has 5 and gets 2, "100,0%" gets none. This counts on one decimal and a one-character
    // decimal separator from QuoteText.
    const int vorQuote = quote.size() == 4 ? 4 : quote.size() == 5 ? 2 : 0;
    const int anzahl = Anzahl(z);
    // The order of the cells must match the columns set up in the window's InitTabelle. The count
    // uses the same two blanks per digit: 7 gets 10 blanks, 12 gets 8, and three digits still get
    // 8, each plus `extra`.
    return {RangZelle(k),
            Name(z),
            WertZelle(z.Gesamt, extra),
            QString((anzahl < 10 ? 10 : 8) + extra, u' ') + QString::number(anzahl),
            QString(vorQuote, u' ') + quote,
            VereinsName(z.LetzterVerein),
            QStringLiteral(" ")};
}

SpielerElfmeterAufruf LigaMeistenElfmeter::ElfmeterAufruf(const TElfmeterSpielerZeile& zeile) {
    SpielerElfmeterAufruf a = AufrufVon<SpielerElfmeterAufruf>(zeile, &TElfmeterSpielerZeile::ErsteElfmeterSaison,
                                                              &TElfmeterSpielerZeile::LetzteElfmeterSaison);
    // The total of both kinds is handed over in either mode; the mode itself is not passed on.
    a.Gesamt = zeile.Gesamt;
    return a;
}

int LigaMeistenElfmeter::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Schnittbreite = 82;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + ExportZeilenJeSeite;
    f.RegelLaenge = 74;
    f.SeitenEnde = 74;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{1, QString()}, {1, QString()}, {1, QString()}});
    // The legend of the asterisks belongs to the foot of marked pages only; the loop below marks a
    // page as soon as it holds an active player.
    aus.setzeMarkierteFusszeilen({{1, QString()}, {1, QStringLiteral("** Spieler ist noch aktiv")}});
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, Listentitel());
    aus.kopf(3).einfuegen(1, Sortiertext());
    aus.kopf(4).einfuegen(1, QString(74, u'_'));
    aus.kopf(6).einfuegen(32, QStringLiteral("Elfmeter"));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(7, QStringLiteral("Name"));
    titel.einfuegen(30, QStringLiteral("Gesamt"));
    titel.einfuegen(38, modus_ == Modus::Verwandelt ? QStringLiteral("Verw.") : QStringLiteral("Vers."));
    titel.einfuegen(45, QStringLiteral("Quote"));
    titel.einfuegen(52, QStringLiteral("Letzter Verein"));
    aus.kopf(8).einfuegen(1, QString(74, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TElfmeterSpielerZeile& z = HoleZeile(k);
        const bool aktiv = z.Aktiv == 1;
        // The row is requested before the page is marked, so that the mark goes to the page this
        // row stands on, even when the row is the first of a new one.
        AusgabeZeile& zeile = aus.neueZeile();
        if (aktiv) aus.markiereSeite();
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        const QString name = Name(z);
        // Either way the name takes at most 23 characters, columns 7 to 29: 20 letters plus " **",
        // or 23 letters. Cutting before the mark is added keeps a long name from pushing the
        // asterisks out or running into the total.
        zeile.einfuegen(7, aktiv ? name.left(20) + QStringLiteral(" **") : name.left(23));
        zeile.rechtsbuendig(33, QString::number(z.Gesamt));
        zeile.rechtsbuendig(40, QString::number(Anzahl(z)));
        zeile.rechtsbuendig(49, QuoteText(z.Quote));
        zeile.einfuegen(52, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}

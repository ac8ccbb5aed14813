/*
 * Turns one ruling into the nine texts of a table row, under a header row of the same width.
 * UrteilZellen starts with nine empty cells, fills in the ruling's text and matchday, and then a
 * switch on the kind of ruling fills only the cells that this kind uses. The small helpers shape
 * club names, pairings, matchdays and marks. Nothing is kept between calls.
 */
#include "seasonextras/Urteilsliste.h"

#include "core/Cp1252.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

namespace A = Urteilsart;

// Cutting at 30 characters keeps a pairing within 30 + 3 + 30 = 63 characters.
QString Name(std::uint16_t verein) { return VereinsName(verein).left(30); }

QString Paarung(const TUrteil& u) { return Name(u.Verein1) + QStringLiteral(" - ") + Name(u.Verein2); }

QString Spieltagstext(std::uint8_t spieltag, std::uint8_t anzahlSpieltage) {
    if (spieltag == 0 || spieltag > anzahlSpieltage) return QStringLiteral(" ");
    return NachStellenEingerueckt(spieltag, {6, 4}) + QLatin1Char('.');
}

// A zero byte means no mark; converted as it stands, it would put a NUL character into the cell
// text.
QString Marke(char c) { return c == 0 ? QString() : QString(cp1252::zuQChar(c)); }

}  // namespace

// The order of these texts fixes what the indices z[0] to z[8] in UrteilZellen mean, so both have
// to change together.
QStringList UrteilslisteKopf() {
    return {QStringLiteral("Urteil"),         QStringLiteral("Spieltag"),      QStringLiteral("Mannschaft / Spielpaarung"),
            QStringLiteral("gewertetes Ergebnis"), QStringLiteral("Punkt- wertung"), QStringLiteral("Punkt- abzug"),
            QStringLiteral("Tor- abzug"),     QStringLiteral("Straf- punkte"), QStringLiteral("Nä. Platz.")};
}

QStringList UrteilZellen(const TUrteil& u, std::uint8_t anzahlSpieltage) {
    QStringList z(UrteilslisteSpalten);
    // The range test relies on the known kinds being numbered without a break between these two
    // constants. A kind added after the last one has to move the upper bound, or its rows stay
    // empty.
    if (u.Urteilsart < A::Punktabzug || u.Urteilsart > A::AbstiegDirekterVergleich) return z;
    z[0] = TSportgericht::UrteilText(u.Urteilsart);
    z[1] = Spieltagstext(u.Spieltag, anzahlSpieltage);
    const QString verein = Name(u.Verein1);
    switch (u.Urteilsart) {
        case A::Punktabzug:
            z[2] = verein;
            z[5] = NachStellenEingerueckt(u.Punktabzug, {5, 3});
            break;
        case A::Ergebniswertung:
        case A::NullPunkte:
            z[2] = Paarung(u);
            // One blank less for two digits keeps the colon in the same place: 3 goals give 5 + 1
            // characters before it, 12 goals give 4 + 2.
            z[3] = QString(u.Tore1 < 10 ? 5 : 4, QLatin1Char(' ')) + QString::number(u.Tore1) + QStringLiteral(" : ") +
                   QString::number(u.Tore2);
            break;
        case A::Lizenzentzug:
        case A::Zwangsabstieg:
            if (u.Freiwillig == 1) {
                z[2] = QStringLiteral("Freiwillige Lizenzrückgabe von ") + verein;
            } else {
                z[2] = (u.Urteilsart == A::Lizenzentzug ? QStringLiteral("Lizenzentzug für ")
                                                        : QStringLiteral("Zwangsabstieg für ")) +
                       verein;
            }
            break;
        case A::Punktwertung:
            z[2] = Paarung(u);
            // The second mark is shown only when the first is set; without a first mark only the
            // blanks and the colon remain.
            z[4] = QStringLiteral("    ") + Marke(u.Wertung.zeichen[0]) + QStringLiteral(" : ") +
                   (u.Wertung.zeichen[0] == 0 ? QString() : Marke(u.Wertung.zeichen[1]));
            break;
        case A::NichtAufstieg:
            // The direct comparison takes precedence over the voluntary waiver. With neither flag
            // set the club cell stays empty, while the last cell is filled in any case.
            if (u.DirekterVergleich == 1) {
                z[2] = verein + QStringLiteral(" ist wegen direktem Vergleich nicht aufgestiegen.");
            } else if (u.Freiwillig == 1) {
                z[2] = verein + QStringLiteral(" verzichtete freiwillig auf den aufstiegen.");
            }
            z[8] = u.NaechsterAufgestiegen == 1 ? QStringLiteral("  Ja") : QStringLiteral("Nein");
            break;
        case A::Tabellenkorrektur:
            z[2] = verein;
            z[3] = QStringLiteral("     ") + QString::number(u.Tore1) + QStringLiteral(" : ") + QString::number(u.Tore2);
            // A deduction of 0 shows as a blank here, because a table correction may change goals
            // alone.
            z[5] = u.Punktabzug == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(u.Punktabzug, {5, 3});
            break;
        case A::Torabzug:
            z[2] = verein;
            z[6] = NachStellenEingerueckt(u.Torabzug, {4, 2});
            break;
        case A::FairPlayWertung:
            z[2] = verein;
            z[7] = NachStellenEingerueckt(u.Strafpunkte, {5, 3});
            break;
        case A::SpielAnnuliert:
            z[2] = verein;
            // A cancellation covers a span of matchdays, so the cell set from Spieltag above is
            // replaced: 3 to 5 gives " 3. - 5.", 7 to 7 gives the single matchday further
            // indented, and an end beyond the season gives one blank.
            if (u.VonSpieltag > anzahlSpieltage || u.BisSpieltag > anzahlSpieltage) {
                z[1] = QStringLiteral(" ");
            } else if (u.VonSpieltag == u.BisSpieltag) {
                z[1] = QStringLiteral("      ") + QString::number(u.VonSpieltag) + QLatin1Char('.');
            } else {
                z[1] = QLatin1Char(' ') + QString::number(u.VonSpieltag) + QStringLiteral(". - ") +
                       QString::number(u.BisSpieltag) + QLatin1Char('.');
            }
            break;
        case A::AbstiegDirekterVergleich:
            z[2] = verein + QStringLiteral(" ist wegen direktem Vergleich abgestiegen.");
            break;
        default:
            break;
    }
    return z;
}

/*
 * Lays the coach history out as text: a head with the coach, his leagues and the column titles,
 * then the grid rows in counted pages. The depth of the head follows from the number of leagues
 * and the row count starts from it, so the head lines and the row loop have to agree on l. Leagues
 * and coach come from the TrainerHistorie, the rows from the caller's cells, so the history has to
 * be computed before. The page count for the printout is separate and needs only two numbers.
 */
#include "coaches/TrainerHistorieAusgabe.h"

#include <algorithm>

#include "coaches/TrainerHistorie.h"
#include "core/DatumRoutinen.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLaenderClass.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Breite = 160;
constexpr int Schnitt = 145;
constexpr int Regel = 175;
constexpr int SeitenSpalte = 139;
constexpr int ZeilenJeSeite = 44;  // counted lines: a page closes when the count reaches a multiple
// The nine head lines named in Wiederholung count as used when a further page begins, which leaves
// it 35 rows.
constexpr int ZaehlerNachSeite = 9;

}  // namespace

int TrainerHistorieSeiten(int zeilen, int ligaEintraege) {
    // With 3 leagues a page takes 20 rows; from 22 leagues on it stays at 1, so the page size
    // never becomes zero or negative.
    const int jeSeite = std::max(1, 23 - ligaEintraege);
    return AnzahlSeiten(zeilen, jeSeite, jeSeite);
}

int TrainerHistorieExport(const TrainerHistorie& historie, const QString& ligaText,
                          const std::vector<QStringList>& zeilen) {
    std::vector<const TTrainerHistorienLiga*> ligen;
    for (const TTrainerHistorienLiga& l : historie.Ligen()) {
        // A linked league with a count of 0 is left out here but still counts for ligenGezeigt, so
        // the table can have its heading and rules without a row.
        if (l.Spiele != 0) ligen.push_back(&l);
    }
    const bool ligenGezeigt = !historie.GezeigteLigen().empty();
    // The line of the rule that closes the league table. With 3 leagues l is 14: rows on 11 to 13,
    // column titles on 17, their rule on 18. Without a table l is 6 and the titles stand on 9.
    const int l = ligenGezeigt ? 11 + static_cast<int>(ligen.size()) : 6;

    TSeitenFormat f;
    f.Breite = Breite;
    f.Schnittbreite = Schnitt;
    f.Kopfzeilen = l + 4;
    f.Wiederholung = {1, 2, 3, 4, 5, 6, 7, l + 3, l + 4};
    f.LetzteEintragszeile = 0;  // pages are full by the count of rows below
    f.RegelLaenge = Regel;
    f.SeitenSpalte = SeitenSpalte;
    f.NachVollerLetzterSeite = {l + 3, l + 4};
    SeitenweiseAusgabe aus(f);

    const TTrainer& t = historie.ZuletztGelesen();
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, QStringLiteral("Trainer Historie"));
    aus.kopf(3).einfuegen(1, QString(Regel, u'_'));
    const QString vorname = t.Vorname.q();
    const QString name = (vorname.trimmed().isEmpty() ? t.Nachname.q() : vorname + u' ' + t.Nachname.q()).left(35);
    aus.kopf(5).einfuegen(ZentrierteSpalte(1, Schnitt, static_cast<int>(name.size())), name);
    const QString geboren =
        DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), t.Geburtsdatum.q());
    aus.kopf(6).einfuegen(ZentrierteSpalte(1, Schnitt, static_cast<int>(geboren.size())), geboren);
    if (!t.Nationalitaet.q().trimmed().isEmpty()) {
        const QString land = Laender ? Laender->NameVonKuerzel(t.Nationalitaet.q()) : QString();
        const QString nation = (u'(' + land + u')').left(50);
        aus.kopf(7).einfuegen((Schnitt - static_cast<int>(nation.size())) / 2 + 1, nation);
    }

    if (ligenGezeigt) {
        AusgabeZeile& kopf = aus.kopf(9);
        kopf.einfuegen(41, QStringLiteral("Liga"));
        kopf.einfuegen(87, QStringLiteral("Einsätze"));
        kopf.einfuegen(97, QStringLiteral("Ge"));
        kopf.einfuegen(101, QStringLiteral("Un"));
        kopf.einfuegen(105, QStringLiteral("Ve"));
        aus.kopf(10).einfuegen(41, QString(66, u'_'));
        int z = 11;
        for (const TTrainerHistorienLiga* liga : ligen) {
            AusgabeZeile& zeile = aus.kopf(z++);
            zeile.einfuegen(41, liga->LigaName);
            zeile.rechtsbuendig(92, QString::number(liga->Spiele));
            zeile.rechtsbuendig(98, QString::number(liga->Siege));
            zeile.rechtsbuendig(102, QString::number(liga->Unentschieden));
            zeile.rechtsbuendig(106, QString::number(liga->Niederlagen));
        }
        aus.kopf(l).einfuegen(41, QString(66, u'_'));
    }
    AusgabeZeile& spalten = aus.kopf(l + 3);
    spalten.einfuegen(1, QStringLiteral("Verein"));
    spalten.einfuegen(31, QStringLiteral("Zwischen"));
    spalten.einfuegen(43, QStringLiteral("Tätigkeit"));
    spalten.einfuegen(60, QStringLiteral("Ge"));
    spalten.einfuegen(65, QStringLiteral("Un"));
    spalten.einfuegen(70, QStringLiteral("Ve"));
    spalten.einfuegen(74, QStringLiteral("Saison"));
    spalten.einfuegen(83, QStringLiteral("Liga"));
    spalten.einfuegen(113, QStringLiteral("Erfolge"));
    aus.kopf(l + 4).einfuegen(1, QString(Regel, u'_'));

    // A period over two lines puts its end on the line below its row, which the next row takes
    // unless that row begins a club or a period of its own.
    int zaehler = l + 4;
    int vorige = l + 4;
    // 0 means no line is kept for a period's end; it can never equal vorige + 1.
    int reserviert = 0;
    bool zweizeilig = false;
    for (const QStringList& c : zeilen) {
        const QString verein = c.value(0);
        const QString zeitraum = c.value(1);
        const bool eigeneZeile = !verein.trimmed().isEmpty() || !zeitraum.trimmed().isEmpty();
        const int zeile = (reserviert == vorige + 1 && !eigeneZeile) ? reserviert : aus.neueZeilen(1);
        AusgabeZeile& text = aus.zeile(zeile);
        if (!verein.trimmed().isEmpty()) text.einfuegen(1, verein);
        zweizeilig = zeitraum.contains(u'-');
        if (zweizeilig) {
            const qsizetype strich = zeitraum.indexOf(u'-');
            text.einfuegen(31, zeitraum.left(strich));
            reserviert = aus.neueZeilen(1);
            // For "01.07.1996 - 30.06.1998" the dash is at index 11, so the end starts at 13, past
            // the dash and the blank.
            aus.zeile(reserviert).einfuegen(31, zeitraum.mid(strich + 2, 10));
        } else {
            text.einfuegen(31, zeitraum);
        }
        // Fetched again by number, because neueZeilen may have added a line since text was taken.
        // Cell 6 is the empty grid column and is not written.
        AusgabeZeile& rest = aus.zeile(zeile);
        rest.einfuegen(43, c.value(2));
        rest.rechtsbuendig(61, c.value(3).trimmed());
        rest.rechtsbuendig(66, c.value(4).trimmed());
        rest.rechtsbuendig(71, c.value(5).trimmed());
        rest.einfuegen(74, c.value(7));
        rest.einfuegen(83, c.value(8));
        rest.einfuegen(113, c.value(9));
        vorige = zeile;
        if (++zaehler % ZeilenJeSeite == 0) {
            aus.seiteVoll();
            zaehler = ZaehlerNachSeite;
            // Without this the next row could land on a line of the page just closed.
            reserviert = 0;
        }
    }
    if (zaehler > ZaehlerNachSeite) {
        // The last page closes 43 counted lines down, below its last row at the least.
        const int letzteZeile = aus.seitenzeile() - (zweizeilig ? 1 : 0);
        return aus.abschliessen(letzteZeile + ZeilenJeSeite - 1 - zaehler);
    }
    return aus.abschliessen();
}

/*
 * Turns the loaded season into one row per matchday for a single club, sorts those rows and
 * renders them as grid texts or as one of two plain-text layouts. ErmittleMannschaftSpielplan
 * builds the rows from the table engine's matches and lets AktualisiereZusatzangaben add weekday,
 * venue, match number and kick-off. Both exports take pairing and result from SpielplanZellen, so
 * padding changed for the grid also moves text in the exports. Neither export sorts: call
 * SortiereSpielplan first and pass the same order in the heading data, or the printed sort line
 * will not fit the rows.
 */
#include "results/MannschaftSpielplan.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "results/TSpieltagTabelleNeu.h"

namespace {

QString KurzDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), datum);
}

// Puts the year first so that plain string comparison follows the calendar: 31082024 becomes
// 20240831 and sorts before 20240901, although 01092024 is the smaller string as stored.
QString SortierDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
}

// Sorting by falling rank lists wins, draws and losses in that order. Any other letter, including
// the blank of a row without a match, gets 0 and falls behind them.
std::uint8_t Rang(char ausgang) {
    switch (ausgang) {
        case 'S': return 3;
        case 'U': return 2;
        case 'N': return 1;
        default: return 0;
    }
}

// Searches within the text instead of comparing it, because the exports pass the cell text, which
// SpielplanZellen may already have padded with blanks.
bool IstVerlegtOderAusgefallen(const QString& ergebnis) {
    return ergebnis.contains(QStringLiteral("verlegt")) || ergebnis.contains(QStringLiteral("ausgef."));
}

// One row with a kick-off is enough to switch the whole portrait export to its wider layout.
bool HatAnstoss(const std::vector<TSpielInfo>& zeilen) {
    return std::any_of(zeilen.begin(), zeilen.end(), [](const TSpielInfo& z) { return IstNichtLeer(z.Anstoss); });
}

// The matchday and "." at column 3 for 1 to 9, else at 2; nothing for a row without a match.
void SetzeSpieltag(AusgabeZeile& zeile, const TSpielInfo& z) {
    if (z.Spieltag == 0) return;
    // The period lands in column 4 either way: "7." starts at column 3, "12." at column 2.
    zeile.einfuegen(z.Spieltag <= 9 ? 3 : 2, QString::number(z.Spieltag) + u'.');
}

// "TT.MM.JJ (Sa) 15:30" for the exports; empty without a date.
QString ExportDatum(const TSpielInfo& z, bool mitAnstoss) {
    if (!IstNichtLeer(z.Datum)) return {};
    QString text = KurzDatum(z.Datum) + QStringLiteral(" (") + z.Wochentag + u')';
    if (mitAnstoss) text += u' ' + z.Anstoss;
    return text;
}

}  // namespace

// The weekday comes before the early return because it depends on the date alone. A row with match
// number 0 keeps its other extras as they are.
void AktualisiereZusatzangaben(TSpielInfo& zeile) {
    zeile.Wochentag = WochentagKurz(zeile.Datum);
    if (zeile.SpielNummer == 0) return;
    const TSpielplanZusatzEintrag eintrag = SpielplanZusatz.Eintrag(zeile.SpielNummer);
    // An entry numbered 0 means there are no extras for this match. Both texts are then cleared,
    // so that a repeated call leaves no stale venue or number in the row.
    zeile.Spielort = eintrag.SpielNummer == 0 ? QString() : eintrag.Spielort.q();
    zeile.SpielNummerText = eintrag.SpielNummer == 0 ? QString() : eintrag.SpielNummerText.q();
    zeile.Anstoss = SpielplanZusatz.AnstossText(zeile.SpielNummer).left(5);
}

// Takes the first slot of each matchday in which the club plays at home or away. Club number 0
// skips the search, since it would otherwise match byes, whose away club is 0; the result is then
// a list of rows without a match.
TMannschaftSpielplan ErmittleMannschaftSpielplan(std::uint16_t verein) {
    TMannschaftSpielplan plan;
    const int letzter = std::min<int>(LigaControl.LetzterSpielplanSpieltag, 46);
    TabellenQuellen quellen;
    TSpieltagsSpiele spiele{};
    for (int md = 1; md <= letzter; ++md) {
        TSpieltagTabelleNeu::LadeSpieltag(md, spiele, quellen);
        // Created anew for each matchday so that nothing carries over from the previous one. If
        // the club is not found, the row is still added, with matchday 0 and a blank outcome.
        TSpielInfo zeile;
        for (int i = 1; i <= 12 && verein != 0; ++i) {
            const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
            if (s.HeimVerein != verein && s.GastVerein != verein) continue;
            zeile.Spieltag = static_cast<std::uint16_t>(md);
            zeile.SpielNummer = s.SpielNummer;
            zeile.HeimVerein = s.HeimVerein;
            zeile.GastVerein = s.GastVerein;
            zeile.Spielstatus = s.Spielstatus;
            zeile.Ergebnis = TSpieltagTabelleNeu::ErgebnisText(s, 1);
            zeile.Ausgang = SpielErgebnisBuchstabe(s, verein);
            zeile.AusgangRang = Rang(zeile.Ausgang);
            zeile.Datum = s.Datum.empty() ? Spieltage[md].Datum.q() : s.Datum.q();
            // The asterisk becomes part of the result text, and SpielplanZellen looks for it when
            // padding. MitUrteil records that at least one row carries it.
            if (s.Urteilsart != 0) {
                zeile.Ergebnis += u'*';
                plan.MitUrteil = true;
            }
            break;
        }
        // Needs the date and match number set above, so it has to follow the search.
        AktualisiereZusatzangaben(zeile);
        plan.Zeilen.push_back(zeile);
    }
    return plan;
}

// The outcome sort breaks ties by matchday: a win on matchday 9 precedes a draw on matchday 2,
// while two wins stay in matchday order. Rows without a match carry matchday 0 and therefore come
// first in the matchday sort.
void SortiereSpielplan(std::vector<TSpielInfo>& zeilen, SpielplanSortierung sortierung) {
    switch (sortierung) {
        case SpielplanSortierung::Spieltag:
            auswahlSortiere(zeilen, [](const TSpielInfo& a, const TSpielInfo& b) { return a.Spieltag < b.Spieltag; });
            break;
        case SpielplanSortierung::Datum:
            auswahlSortiere(zeilen, [](const TSpielInfo& a, const TSpielInfo& b) {
                return SortierDatum(a.Datum) < SortierDatum(b.Datum);
            });
            break;
        case SpielplanSortierung::Ausgang:
            auswahlSortiere(zeilen, [](const TSpielInfo& a, const TSpielInfo& b) {
                if (a.AusgangRang != b.AusgangRang) return a.AusgangRang > b.AusgangRang;
                return a.Spieltag < b.Spieltag;
            });
            break;
    }
}

QString SortierText(SpielplanSortierung sortierung) {
    switch (sortierung) {
        case SpielplanSortierung::Datum: return QStringLiteral("Sortiert nach Spieldatum");
        case SpielplanSortierung::Ausgang:
            return QStringLiteral("Sortiert nach gewonnen / unentschieden / verlorenen Spiele");
        // Matchday order has no text of its own, so the second heading line of both exports gets
        // an empty string.
        case SpielplanSortierung::Spieltag: break;
    }
    return {};
}

TSpielplanZellen SpielplanZellen(const TSpielInfo& z) {
    TSpielplanZellen c;
    if (z.Spieltag >= 1 && z.Spieltag <= 9) {
        c.Spieltag = QStringLiteral("  ") + QString::number(z.Spieltag) + u'.';
    } else if (z.Spieltag >= 10 && z.Spieltag <= 99) {
        c.Spieltag = QString::number(z.Spieltag) + u'.';
    } else {
        c.Spieltag = QStringLiteral(" ");
    }
    if (IstNichtLeer(z.Datum)) {
        // Di, Mi and Fr are followed by five blanks, other weekdays by four, so the kick-off is
        // the 20th character after "(Fr)" but the 19th after "(Sa)".
        const bool kurz = z.Wochentag == QStringLiteral("Di") || z.Wochentag == QStringLiteral("Mi") ||
                          z.Wochentag == QStringLiteral("Fr");
        c.Datum = KurzDatum(z.Datum) + QStringLiteral("  (") + z.Wochentag + u')' + QString(kurz ? 5 : 4, u' ') +
                  z.Anstoss;
    }
    c.Spielort = z.Spielort;
    if (!z.SpielNummerText.isEmpty()) {
        const QString nummer = QStringLiteral("Spielnummer: ") + z.SpielNummerText;
        // ZweiZeilen is set only when venue and number both exist, as only then does the text
        // contain a line break.
        if (!z.Spielort.isEmpty()) {
            c.Spielort = z.Spielort + u'\n' + nummer;
            c.ZweiZeilen = true;
        } else {
            c.Spielort = nummer;
        }
    }
    // An away club of 0 covers a bye as well as a matchday on which the club was not found; both
    // read the same.
    c.Paarung = z.GastVerein == 0 ? QStringLiteral("S p i e l f r e i")
                                  : VereinsName(z.HeimVerein) + QStringLiteral(" - ") + VereinsName(z.GastVerein);
    const qsizetype n = z.Ergebnis.size();
    int blanks = 0;
    // The asterisk test must come first: "2:1*" has four characters like "10:1" but needs the four
    // blanks of "2:1" for the digits to line up, while "10:1" gets two. Texts of five or more
    // characters get none, apart from the two status words.
    if (z.Ergebnis.contains(u'*')) {
        blanks = n == 4 ? 4 : 0;
    } else if (z.Ergebnis == QStringLiteral("ausgef.") || z.Ergebnis == QStringLiteral("verlegt")) {
        blanks = 1;
    } else if (n <= 3) {
        blanks = 4;
    } else if (n == 4) {
        blanks = 2;
    }
    c.Ergebnis = QString(blanks, u' ') + z.Ergebnis;
    return c;
}

QString SpielortTitel(const std::vector<TSpielInfo>& zeilen) {
    const bool nummer = std::any_of(zeilen.begin(), zeilen.end(),
                                    [](const TSpielInfo& z) { return !z.SpielNummerText.isEmpty(); });
    return nummer ? QStringLiteral("Spielort / Spielnummer") : QStringLiteral("Spielort");
}

int MaSpielplanHochformatExport(const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf) {
    const bool anstoss = HatAnstoss(zeilen);
    // Dates start at column 6. Without a kick-off their 13 characters end at column 18; "TT.MM.JJ
    // (Sa) 15:30" has 19 and ends at column 24, past column 21 where the pairings would begin.
    // Pairings and results therefore move right by 6, and the width grows by the same amount.
    const int w = anstoss ? 88 : 82;
    const int versatz = anstoss ? 6 : 0;
    const int letzteZeile = 12 + static_cast<int>(zeilen.size());
    const int hinweisZeile = letzteZeile + 3;
    AusgabeZeilen.vorbereiten(std::max(64, hinweisZeile), w);
    AusgabeZeilen[1].einfuegen(1, kopf.LigaText);
    AusgabeZeilen[2].einfuegen(1, SortierText(kopf.Sortierung));
    AusgabeZeilen[3].setze(QString(w, u'_'));
    const QString titel = (QStringLiteral("Spielplan für ") + kopf.Verein).left(45);
    AusgabeZeilen[7].einfuegen(ZentrierteSpalte(1, w - 2, static_cast<int>(titel.size())), titel);
    AusgabeZeilen[10].einfuegen(1, QStringLiteral("Spt."));
    if (anstoss) {
        AusgabeZeilen[10].einfuegen(9, QStringLiteral("Datum/Uhrzeit"));
    } else {
        AusgabeZeilen[10].einfuegen(6, QStringLiteral("Datum"));
    }
    AusgabeZeilen[10].einfuegen(21 + versatz, QStringLiteral("Spielpaarungen"));
    AusgabeZeilen[10].einfuegen(73 + versatz, QStringLiteral("Ergebnisse"));
    AusgabeZeilen[11].setze(QString(w, u'_'));
    int z = 13;
    for (const TSpielInfo& zeile : zeilen) {
        AusgabeZeile& l = AusgabeZeilen[z++];
        const TSpielplanZellen c = SpielplanZellen(zeile);
        SetzeSpieltag(l, zeile);
        l.einfuegen(6, ExportDatum(zeile, anstoss));
        l.einfuegen(21 + versatz, c.Paarung);
        l.einfuegen((IstVerlegtOderAusgefallen(c.Ergebnis) ? 74 : 73) + versatz, c.Ergebnis);
    }
    // At least 60 lines are reported however short the list is; 46 rows with the footnote give 61.
    int geschrieben = 60;
    if (kopf.UrteilHinweis) {
        AusgabeZeilen[hinweisZeile].einfuegen(2, UrteilHinweis);
        geschrieben = std::max(geschrieben, hinweisZeile);
    }
    geschrieben = std::max(geschrieben, letzteZeile);
    AusgabeZeilen.kuerzen(w);
    return geschrieben;
}

int MaSpielplanQuerformatExport(const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf) {
    SeitenweiseAusgabe aus({.Breite = 124,
                            .Kopfzeilen = 9,
                            .LetzteEintragszeile = 43,  // a page is closed once its rows pass page line 42
                            .RegelLaenge = 124,
                            .SeitenSpalte = 118,
                            .SchlussLetzteSeite = kopf.UrteilHinweis ? 41 : 40});
    // The flag in the heading data decides whether the footnote appears; the constant of the same
    // name holds its text. The same flag also selects the closing line of the last page above.
    if (kopf.UrteilHinweis) aus.setzeFusszeilen({{2, UrteilHinweis}});
    aus.kopf(1).einfuegen(1, kopf.LigaText);
    aus.kopf(2).einfuegen(1, SortierText(kopf.Sortierung));
    aus.kopf(3).setze(QString(124, u'_'));
    const QString titel = QStringLiteral("Spielplan für ") + kopf.Verein;
    aus.kopf(5).einfuegen(ZentrierteSpalte(1, 120, static_cast<int>(titel.size())), titel);
    aus.kopf(8).einfuegen(1, QStringLiteral("Spt."));
    aus.kopf(8).einfuegen(9, QStringLiteral("Datum/Uhrzeit"));
    aus.kopf(8).einfuegen(27, QStringLiteral("Spielort/Spielnummer"));
    aus.kopf(8).einfuegen(68, QStringLiteral("Spielpaarungen"));
    aus.kopf(8).einfuegen(115, QStringLiteral("Ergebnisse"));
    aus.kopf(9).setze(QString(124, u'_'));
    for (const TSpielInfo& zeile : zeilen) {
        const bool nummer = !zeile.SpielNummerText.isEmpty();
        // An entry with a match number asks for both of its lines at once, which is why erste + 1
        // below belongs to the same entry.
        const int erste = aus.neueZeilen(nummer ? 2 : 1);
        AusgabeZeile& l = aus.zeile(erste);
        const TSpielplanZellen c = SpielplanZellen(zeile);
        SetzeSpieltag(l, zeile);
        // With status 2 the kick-off and venue are left out, but the date stays, and so does the
        // match number on the second line.
        if (zeile.Spielstatus == 2) {
            l.einfuegen(6, ExportDatum(zeile, false));
        } else {
            l.einfuegen(6, ExportDatum(zeile, true));
            l.einfuegen(27, zeile.Spielort);
        }
        l.einfuegen(68, c.Paarung);
        // A result longer than the room behind its column (one with a ruling and the goals on the
        // pitch) ends in the last column.
        const int ergebnisSpalte = IstVerlegtOderAusgefallen(c.Ergebnis)
                                       ? 118
                                       : std::min(117, 124 + 1 - static_cast<int>(c.Ergebnis.size()));
        // A padded "2:1" has 7 characters, and 125 - 7 = 118, so the limit of 117 applies. A text
        // of 12 characters starts at 113 and ends exactly in column 124.
        l.einfuegen(ergebnisSpalte, c.Ergebnis);
        if (nummer) aus.zeile(erste + 1).einfuegen(27, QStringLiteral("SpielNummer: ") + zeile.SpielNummerText);
    }
    return aus.abschliessen();
}

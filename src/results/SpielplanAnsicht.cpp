/*
 * Turns the stored matches of a matchday into text for three outputs: the window's rows, a printed
 * half and the text export. All three fetch the matches through Lade, which yields an empty set
 * for a matchday outside 1 to 46. The printed half and the export also determine the most frequent
 * kick-off, show it beside the date and add a note in brackets to matches that differ from it.
 * Match slots count from 1, so slot 0 is not read here.
 */
#include "results/SpielplanAnsicht.h"

#include <algorithm>

#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "results/TSpieltagTabelleNeu.h"

namespace {

QString LangDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

QString KurzDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), datum);
}

bool GueltigerSpieltag(int spieltag) { return spieltag >= 1 && spieltag <= 46; }

// The matches of a matchday and their count; nothing for a matchday the season cannot hold.
int Lade(int spieltag, TSpieltagsSpiele& spiele) {
    // Cleared before the check, so that SpielplanHaelfte, which reads all 12 slots whatever the
    // count, finds no leftovers for an invalid matchday.
    spiele = TSpieltagsSpiele{};
    if (!GueltigerSpieltag(spieltag)) return 0;
    return TSpieltagTabelleNeu::LadeSpieltag(spieltag, spiele);
}

// " (" + date, the kick-off after `trenner` when there is one, ")" for a match that is not
// annulled and lies on another day or at another time than most of its matchday. A match
// without a date of its own lies on its matchday's date.
QString Abweichung(const TTabellenSpiel& s, const QString& spieltagsDatum, const QString& haeufigste,
                   const QString& trenner) {
    if (s.Spielstatus == 2) return {};
    const QString md = KurzDatum(spieltagsDatum);
    const QString sd = s.Datum.empty() ? md : KurzDatum(s.Datum.q());
    const QString anstoss = SpielplanZusatz.AnstossText(s.SpielNummer).left(5);
    // Both times are compared by their first five characters, so "15:30" equals "15:30 Uhr". A
    // match on the usual day at 18:00 still gets its date in the note, followed by the separator
    // and "18:00".
    if (sd == md && anstoss == haeufigste.left(5)) return {};
    QString text = QStringLiteral(" (") + sd;
    if (!anstoss.trimmed().isEmpty()) text += trenner + anstoss;
    return text + u')';
}

// The most frequent kick-off of the matchday ("15:30 Uhr"); empty when no match on the
// matchday's date has a kick-off (rather than a bare " Uhr").
QString HaeufigsterAnstoss(int spieltag, const TSpieltagsSpiele& spiele, int anzahl) {
    const QString zeit = HaeufigsteAnstosszeit(spieltag, spiele, anzahl);
    return zeit.trimmed() == QStringLiteral("Uhr") ? QString() : zeit;
}

}  // namespace

int LetzterAusgabeSpieltag() { return std::clamp<int>(SaisonDaten.AnzahlSpieltage, 0, 46); }

TSpielplanAnsichtSpieltag SpielplanAnsichtSpieltag(int spieltag) {
    TSpielplanAnsichtSpieltag tag;
    tag.Titel = QString::number(spieltag) + QStringLiteral(". Spieltag");
    // An invalid matchday still returns its title, with no date and no rows.
    if (!GueltigerSpieltag(spieltag)) return tag;
    const QString datum = Spieltage[spieltag].Datum.q();
    tag.Datum = LangDatum(datum);
    TSpieltagsSpiele spiele{};
    const int anzahl = Lade(spieltag, spiele);
    for (int i = 1; i <= std::min(anzahl, 12); ++i) {
        const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
        TSpielplanAnsichtZeile z;
        // The date is filled only when it differs from the matchday's, so an empty cell means the
        // usual day.
        if (!s.Datum.empty() && s.Datum.q() != datum) z.Datum = KurzDatum(s.Datum.q());
        z.Anstoss = s.Anstoss.q();
        const QString heim = VereinsName(s.HeimVerein).left(29);
        // A bye is a home club without an opponent. A slot that lacks the home club still takes
        // the pairing branch.
        if (s.HeimVerein == 0 || s.GastVerein != 0) {
            z.Paarung = heim + QStringLiteral(" - ") + VereinsName(s.GastVerein).left(29);
        } else {
            z.Paarung = QStringLiteral("Spielfrei  :  ") + heim;
            z.Spielfrei = true;
        }
        z.Annulliert = s.Spielstatus == 2;
        tag.Zeilen.push_back(z);
    }
    return tag;
}

TSpielplanHaelfte SpielplanHaelfte(int spieltag) {
    TSpielplanHaelfte h;
    // Set before the range check, so even an invalid matchday prints its title; a
    // default-constructed half is the one that prints blank.
    h.belegt = true;
    h.Titel = QString::number(spieltag) + QStringLiteral(". Spieltag");
    if (!GueltigerSpieltag(spieltag)) return h;
    TSpieltagsSpiele spiele{};
    const int anzahl = Lade(spieltag, spiele);
    const QString datum = Spieltage[spieltag].Datum.q();
    const QString haeufigste = HaeufigsterAnstoss(spieltag, spiele, anzahl);
    h.Datum = LangDatum(datum);
    // A date of 10 characters, the separator of 3 and "15:30 Uhr" with 9 make 22, which fits
    // within the 25.
    if (!haeufigste.isEmpty()) h.Datum = (h.Datum + QStringLiteral(" - ") + haeufigste).left(25);
    // Runs over all 12 slots rather than the loaded count, so that a line of the half always
    // matches the slot of the same number. A slot without a home club leaves pairing and result
    // empty.
    for (int i = 1; i <= 12; ++i) {
        const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
        TSpielplanHaelfte::Zeile& z = h.Zeilen[static_cast<std::size_t>(i - 1)];
        const QString heim = s.HeimVerein ? VereinsName(s.HeimVerein).left(26) : QString();
        const QString gast = s.GastVerein ? VereinsName(s.GastVerein).left(26) : QString();
        if (s.HeimVerein != 0 && s.GastVerein != 0) {
            // The note on a different day or time is added after the cut, so it is not shortened
            // here.
            z.Paarung = (heim + QStringLiteral(" - ") + gast).left(75) + Abweichung(s, datum, haeufigste, QStringLiteral(" - "));
        } else if (s.HeimVerein != 0) {
            z.Paarung = QStringLiteral("Spielfrei : ") + heim;
        }
        if (s.HeimVerein != 0) z.Ergebnis = TSpieltagTabelleNeu::ErgebnisText(s, 1);
        z.Annulliert = s.Spielstatus == 2;
    }
    return h;
}

int SpielplanReportZeilen(int von, int bis) {
    // Matchdays 3 to 7 are 5 and need 3 rows, the last with an empty right half. A range that
    // starts after the season's end gives 0.
    const int n = std::min(bis, LetzterAusgabeSpieltag()) - von + 1;
    return n <= 0 ? 0 : (n + 1) / 2;
}

double SpielplanBandHoehe(double bisher, double oben) {
    if (oben < 95) return oben + 50;
    if (oben < 185) return oben + 25;
    return bisher;
}

int SpielplanExport(const QString& ligaText, int von, int bis) {
    constexpr int MaxZeilen = 324;
    AusgabeZeilen.vorbereiten(MaxZeilen, 140);
    AusgabeZeilen[1].einfuegen(1, ligaText);
    const int proSpieltag = std::clamp<int>(SaisonDaten.SpieleProSpieltag, 0, 12);
    const int letzter = std::min(bis, LetzterAusgabeSpieltag());
    // l is the title line of the current pair of matchdays, and k counts the matchdays written. An
    // odd k goes to the left half at column 1, an even k to the right half at column 68.
    int l = 3;
    int k = 0;
    for (int m = std::max(von, 1); m <= letzter; ++m) {
        ++k;
        const int c = k % 2 == 1 ? 1 : 68;
        TSpieltagsSpiele spiele{};
        const int anzahl = Lade(m, spiele);
        const QString datum = Spieltage[m].Datum.q();
        const QString haeufigste = HaeufigsterAnstoss(m, spiele, anzahl);
        AusgabeZeilen[l].einfuegen(c, QString::number(m) + QStringLiteral(".Spieltag"));
        if (!haeufigste.isEmpty()) {
            // A date with a kick-off has 22 characters and a date alone 10, so the starts at c +
            // 42 and c + 54 both end at column c + 63, flush with the results below.
            AusgabeZeilen[l].einfuegen(c + 42, LangDatum(datum) + QStringLiteral(" - ") + haeufigste);
        } else {
            AusgabeZeilen[l].einfuegen(c + 54, LangDatum(datum));
        }
        for (int i = 1; i <= std::min(anzahl, proSpieltag) && l + i <= MaxZeilen; ++i) {
            const TTabellenSpiel& s = spiele[static_cast<std::size_t>(i)];
            const QString heim = VereinsName(s.HeimVerein).left(25);
            AusgabeZeile& zeile = AusgabeZeilen[l + i];
            if (s.HeimVerein != 0 && s.GastVerein != 0) {
                const QString gast = VereinsName(s.GastVerein).left(25);
                zeile.einfuegen(c, (heim + QStringLiteral(" - ") + gast + Abweichung(s, datum, haeufigste, QStringLiteral(" "))).left(60));
            } else {
                zeile.einfuegen(c, QStringLiteral("Spielfrei : ") + heim);
            }
            const QString ergebnis = TSpieltagTabelleNeu::ErgebnisText(s, 1);
            const bool wort = ergebnis == QStringLiteral("ausgef.") || ergebnis == QStringLiteral("verlegt");
            // Results end at column c + 63 too: "2:1" starts at c + 61 and the words of seven
            // letters at c + 57.
            zeile.einfuegen(wort ? c + 57 : c + 64 - static_cast<int>(ergebnis.size()), ergebnis);
        }
        // The line moves on only after the right half, since both halves share the same lines.
        if (k % 2 == 0) l += proSpieltag + 2;
    }
    if (k % 2 == 1) l += proSpieltag;
    // The right half ends at column 68 + 63 = 131.
    AusgabeZeilen.kuerzen(131);
    // After 23 full pairs of 12 matches l is 325, one more than the buffer holds.
    return std::min(l, MaxZeilen);
}

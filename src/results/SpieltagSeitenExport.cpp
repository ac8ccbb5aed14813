#include "results/SpieltagSeitenExport.h"

#include "core/DatumRoutinen.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "results/Torschuetzenliste.h"

namespace {

constexpr int Zeilen = 119;
constexpr int Breite = 80;
constexpr int ExportTorschuetzen = 30;

// With the defaults the rule covers columns 3 to 76.
void Strich(int zeile, int laenge = 74, int spalte = 3) {
    AusgabeZeilen[zeile].einfuegen(spalte, QString(laenge, u'_'));
}

// The text ends in `letzteSpalte` whatever its length: "12" with last column 44 starts in column
// 43.
void Rechts(int zeile, int letzteSpalte, const QString& text) {
    AusgabeZeilen[zeile].einfuegen(letzteSpalte + 1 - static_cast<int>(text.size()), text);
}

void Kopfzeilen(const TSpieltagSeitenDaten& s) {
    AusgabeZeilen[1].einfuegen(3, s.LigaText);
    AusgabeZeilen[2].einfuegen(3, s.BereichText);
    if (s.Art == Tabellenart::Standard) AusgabeZeilen[2].einfuegen(67, s.DatumText);
    Strich(3);
}

void Ergebnisse(const TSpieltagSeitenDaten& s) {
    const TSpieltagsSpiele& spiele = s.Tabelle.Stand.Spiele;
    const QString spieltagsDatum = Spieltage[s.Spieltag].Datum.q();
    for (int i = 1; i <= 12; ++i) {
        const TTabellenSpiel& sp = spiele[static_cast<std::size_t>(i)];
        if (sp.HeimVerein == 0) continue;
        AusgabeZeile& z = AusgabeZeilen[i + 5];
        const QString datum = sp.Datum.q().trimmed();
        // A match shows a date only when its own differs from the matchday's, which the heading
        // already gives.
        if (!datum.isEmpty() && datum != spieltagsDatum) {
            z.einfuegen(3, DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), datum));
        }
        if (sp.GastVerein == 0) {
            z.einfuegen(12, QStringLiteral("Spielfrei: ") + VereinsName(sp.HeimVerein).left(25));
        } else {
            z.einfuegen(12, VereinsName(sp.HeimVerein).left(25) + QStringLiteral(" - ") +
                                VereinsName(sp.GastVerein).left(25));
        }
        const QString ergebnis = TSpieltagTabelleNeu::ErgebnisText(sp, 2).left(12);
        const bool fest = ergebnis == QStringLiteral("ausgef.") || ergebnis == QStringLiteral("verlegt") ||
                          ergebnis == QStringLiteral("annulliert") || ergebnis.startsWith(QStringLiteral("X:0"));
        // Keeps the colon of a score in column 69: "2:1" starts in 68, "10:1" in 67. The fixed
        // texts start in 68 whatever home goals are stored.
        z.einfuegen(fest || sp.HeimTore < 10 ? 68 : 67, ergebnis);
    }
    if (s.Urteilshinweis) AusgabeZeilen[20].einfuegen(12, *s.Urteilshinweis);
}

void Tabelle(const TSpieltagSeitenDaten& s, int h) {
    AusgabeZeile& kopf = AusgabeZeilen[h];
    const bool quotient = SaisonDaten.Torquotient != 0;
    kopf.einfuegen(3, QStringLiteral("PL"));
    kopf.einfuegen(7, QStringLiteral("Mannschaften"));
    kopf.einfuegen(37, QStringLiteral("SP"));
    kopf.einfuegen(41, QStringLiteral("GE"));
    kopf.einfuegen(45, QStringLiteral("UN"));
    kopf.einfuegen(49, QStringLiteral("VE"));
    kopf.einfuegen(56, QStringLiteral("Tore"));
    kopf.einfuegen(64, quotient ? QStringLiteral("Quot") : QStringLiteral("Diff"));
    kopf.einfuegen(71, QStringLiteral("Punkte"));
    Strich(h + 1);

    const TTabellenStand& stand = s.Tabelle.Stand;
    const bool dreiPunkte = stand.Punkte.Sieg == 3;
    int zeile = h + 2;
    for (int i = 1; i <= stand.Vereine && i < static_cast<int>(stand.Tabelle.size()); ++i, ++zeile) {
        const TTabellenZeile& t = stand.Tabelle[static_cast<std::size_t>(i)];
        AusgabeZeile& z = AusgabeZeilen[zeile];
        // The full stop stays in column 5 for one-digit and two-digit positions.
        z.einfuegen(i >= 10 ? 3 : 4, QString::number(i) + u'.');
        z.einfuegen(7, t.Name.q().left(27) + u' ' + VereinStatusText(t.VereinsNummer));
        const auto zahl = [&z](int spalte, int wert) { z.einfuegen(wert < 10 ? spalte + 1 : spalte, QString::number(wert)); };
        zahl(37, t.Spiele);
        zahl(41, t.Siege);
        zahl(45, t.Unentschieden);
        zahl(49, t.Niederlagen);
        // One, two or three digits of goals start in 57, 56 or 55, so the colon stays in column
        // 58.
        z.einfuegen(t.Tore < 10 ? 57 : t.Tore < 100 ? 56 : 55,
                    QString::number(t.Tore) + u':' + QString::number(t.Gegentore));
        if (quotient) {
            // Without goals against there is no divisor, so a dash replaces the quotient.
            z.einfuegen(64, t.Gegentore == 0 ? QStringLiteral("  -") : QString::number(t.Torquotient, 'f', 3));
        } else {
            const int d = t.Tordifferenz;
            // Differences end in column 66: "7" starts there, "-7" and "12" in 65, "-12" in 64.
            z.einfuegen(d >= 0 && d <= 9 ? 66 : (d >= -9 && d <= 99) ? 65 : 64, QString::number(d));
        }
        if (dreiPunkte) {
            z.einfuegen(t.Punkte < 10 ? 74 : 73, QString::number(t.Punkte));
        } else {
            // The colon stays in column 73: "8:2" starts in 72, "18:4" in 71.
            z.einfuegen(t.Punkte < 10 ? 72 : 71, QString::number(t.Punkte) + u':' + QString::number(t.Minuspunkte));
        }
    }
    ++zeile;
    for (const QString& bemerkung : s.Tabelle.Bemerkungen.Zeilen) {
        if (zeile > 54) break;
        AusgabeZeilen[zeile++].einfuegen((Breite - static_cast<int>(bemerkung.size())) / 2, bemerkung);
    }
    if (s.LegendeSichtbar) {
        AusgabeZeilen[55].einfuegen(6, QStringLiteral("(M) = Meister,  (P) = Pokalsieger,  (A) = Absteiger,  (N) = Neuling "));
    }
    Strich(56);
    AusgabeZeilen[57].einfuegen(70, QStringLiteral("Seite 1"));
}

// `b` is the section's first line, and all positions are relative to it. The ten count rows fill b
// + 7 to b + 16, just above the rule at b + 17. Returns the line holding the page number.
int Statistik(const TSpieltagSeitenDaten& s, int b, const Torschuetzenliste& liste) {
    AusgabeZeilen[b + 4].einfuegen(6, QStringLiteral("Spieltag Statistik :"));
    AusgabeZeilen[b + 5].einfuegen(65, QStringLiteral("Gesamt"));
    Strich(b + 6, 37, 37);
    int zeile = b + 7;
    for (const TStatistikZeile& r : StatistikZeilen(s)) {
        AusgabeZeilen[zeile].einfuegen(6, r.Bezeichnung);
        Rechts(zeile, 44, r.Spieltag);
        Rechts(zeile, 73, u'(' + r.Gesamt + u')');
        ++zeile;
    }
    Strich(b + 17);
    AusgabeZeilen[b + 19].einfuegen(3, QStringLiteral("Torschützenstatistik :"));
    AusgabeZeilen[b + 21].einfuegen(3, QStringLiteral("Tore"));
    AusgabeZeilen[b + 21].einfuegen(15, QStringLiteral("Spielername"));
    AusgabeZeilen[b + 21].einfuegen(50, QStringLiteral("Mannschaft"));
    Strich(b + 22);
    int letzte = b + 22;
    int geschrieben = 0;
    for (int i = 1; i <= liste.AnzahlTorschuetzen() && geschrieben < ExportTorschuetzen; ++i) {
        const TTorschuetzenEintrag e = liste.HoleTorschuetze(i);
        // Entries without goals are skipped and do not use up one of the 30 places.
        if (e.Tore == 0) continue;
        letzte = b + 23 + geschrieben++;
        AusgabeZeile& z = AusgabeZeilen[letzte];
        Rechts(letzte, 5, QString::number(e.Tore));
        z.einfuegen(9, u'(' + QString::number(liste.SpieltagTore(e.SpielerNummer)) + u')');
        z.einfuegen(15, TorschuetzenName(liste, i));
        z.einfuegen(50, VereinsName(e.VereinsNummer));
    }
    if (letzte > 59) {
        Strich(115);
        AusgabeZeilen[116].einfuegen(70, QStringLiteral("Seite 2"));
        return 116;
    }
    Strich(56);
    AusgabeZeilen[57].einfuegen(70, QStringLiteral("Seite 1"));
    return 57;
}

}  // namespace

// `i` is the list position that callers also pass to HoleTorschuetze, not the player number that
// SpieltagTore takes.
QString TorschuetzenName(const Torschuetzenliste& liste, int i) {
    const TSpieler& sp = liste.Spieler(i);
    const QString vorname = sp.Vorname.q().trimmed();
    return sp.Nachname.q().trimmed() + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
}

int SpieltagSeitenExport(const TSpieltagSeitenDaten& s, SeitenInhalt inhalt, const Torschuetzenliste& torschuetzen) {
    AusgabeZeilen.vorbereiten(Zeilen, Breite);
    int letzte = 0;
    if (inhalt != SeitenInhalt::NurStatistik) {
        Kopfzeilen(s);
        int h = 5;
        if (s.Art == Tabellenart::Standard) {
            Ergebnisse(s);
            h = 23;
        }
        Tabelle(s, h);
        letzte = 57;
    }
    if (inhalt != SeitenInhalt::NurTabelle) {
        int b = 1;
        if (inhalt == SeitenInhalt::NurStatistik) {
            AusgabeZeilen[1].einfuegen(3, s.LigaText);
            if (s.Art == Tabellenart::Standard) {
                AusgabeZeilen[2].einfuegen(3, s.BereichText);
                AusgabeZeilen[2].einfuegen(67, s.DatumText);
            }
            Strich(3);
        } else {
            b = 59;
            for (int i = 1; i <= 3; ++i) AusgabeZeilen[58 + i] = AusgabeZeilen[i];
        }
        letzte = Statistik(s, b, torschuetzen);
    }
    AusgabeZeilen.kuerzen(Breite);
    return letzte;
}

/*
 * Lays out the printed forms of the matchday page as bands of a report::Report: the upright table
 * page, the statistics page and the wide page that joins results, statistics or preview, and
 * table. Fixed texts are set while the bands are built, whereas repeated rows get theirs from
 * vorDemDruck callbacks, which call ReportTabellenZeile, ReportErgebnisZeile or the scorer list
 * during printing. These callbacks keep references to the page data and the scorer list, so both
 * must outlive the printing and stay unchanged until then. Bands are added in the order in which
 * they follow each other on the page.
 */
#include "results/SpieltagSeitenReports.h"

#include <QImage>

#include "core/DatumRoutinen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "results/SpieltagSeitenExport.h"
#include "results/Tabellenfarben.h"
#include "results/Torschuetzenliste.h"

namespace {

constexpr int DruckTorschuetzen = 25;
// The text export spells out the same legend itself, so a new wording has to be made in both
// places.
const QString Legende = QStringLiteral("(M) = Meister,  (P) = Pokalsieger,  (A) = Absteiger,  (N) = Neuling ");

// Leading blanks line up the numbers; the callers count two blanks for each missing digit. A
// negative count gives an empty string.
QString Blanks(int n) { return QString(std::max(n, 0), u' '); }

// `i` is the 1-based table position, used directly as index into Farben. A position without an
// entry, or an entry that yields no valid colour, prints in black.
QColor Zeilenfarbe(const TSpieltagSeitenDaten& s, int i) {
    const auto& farben = s.Tabelle.Farben;
    if (i < 0 || i >= static_cast<int>(farben.size())) return Qt::black;
    const QColor c = FarbeVon(farben[static_cast<std::size_t>(i)]);
    return c.isValid() ? c : QColor(Qt::black);
}

QFont Fett(double punkte) { return report::schrift(punkte, true); }

// League, range and date at the top of the page.
void Kopf(report::Report& bericht, const TSpieltagSeitenDaten& s, const QString& bereich, const QString& datum,
          double hoehe) {
    report::Band& kopf = bericht.seitenkopf(hoehe);
    kopf.label(0, 0, s.LigaText).schrift = Fett(14);
    kopf.labelRechts(0, bericht.breite(), 10, datum).schrift = Fett(11);
    kopf.label(0, 80, bereich).schrift = Fett(11);
    // Measured from the lower edge, so a taller heading moves the rule down with it.
    kopf.strich(hoehe - 20, 3);
}

// One row band of results over the match slots.
void Ergebnisse(report::Report& bericht, const TSpieltagsSpiele& spiele, int anzahl, bool quer, double hoehe) {
    // The callback runs after this function has returned. It therefore refers to labels owned by
    // the band and to `spiele` inside the caller's page data, never to locals of this function.
    report::Band& band = bericht.zeilenband(hoehe, anzahl);
    report::Label& datum = band.label(0, 0);
    report::Label& paarung = band.label(180, 0);
    report::Label& ergebnis = band.label(quer ? 1000 : 1300, 0);
    band.vorDemDruck = [&spiele, quer, &datum, &paarung, &ergebnis](report::Band&, const report::DruckKontext& k) {
        // Slot 0 of the matches is unused, so row numbers map straight to slots 1 to 12; the clamp
        // keeps the index inside that range.
        const QStringList z = ReportErgebnisZeile(spiele[static_cast<std::size_t>(std::clamp(k.zeile, 1, 12))], quer);
        datum.text = z[0];
        paarung.text = z[1];
        ergebnis.text = z[2];
    };
}

}  // namespace

// Returns nine texts in the order of the nine row labels of both table reports: position, name,
// matches, wins, draws, losses, goals, quotient or difference, points. A column added here needs a
// label and an x position there. `i` is the 1-based position, and at() throws when it lies beyond
// the table.
QStringList ReportTabellenZeile(const TSpieltagSeitenDaten& s, int i, bool quer) {
    const TTabellenStand& stand = s.Tabelle.Stand;
    const TTabellenZeile& z = stand.Tabelle.at(static_cast<std::size_t>(i));
    const bool quotient = SaisonDaten.Torquotient != 0;
    QStringList t;
    // Only the wide page leaves a shared rank blank; the upright page numbers each row.
    t << ((quer && z.EigenerRang == 0) ? QString() : QString::number(i) + u'.');
    t << z.Name.q() + u' ' + VereinStatusText(z.VereinsNummer);
    t << QString::number(z.Spiele) << QString::number(z.Siege) << QString::number(z.Unentschieden)
      << QString::number(z.Niederlagen);
    // Pads to three digits before the colon: 7 goals get four blanks, 45 get two and 102 none.
    t << Blanks(z.Tore < 10 ? 4 : z.Tore < 100 ? 2 : 0) + QString::number(z.Tore) + u':' + QString::number(z.Gegentore);
    if (quotient) {
        // Without goals against there is no divisor, so a dash stands for the quotient.
        t << (z.Gegentore == 0 ? QStringLiteral("-    ") : QString::number(z.Torquotient, 'f', 3));
    } else {
        t << QString::number(z.Tordifferenz);
    }
    // A minus sign takes up room like a digit, so "-2" is padded like "12" and not like "2".
    const bool gross = z.Punkte >= 10 || z.Punkte < 0;
    if (stand.Punkte.Sieg == 3) {
        // On the upright page 7 points get six blanks and 38 get four; the wide page uses two
        // fewer in both cases.
        t << Blanks(quer ? (gross ? 2 : 4) : (gross ? 4 : 6)) + QString::number(z.Punkte);
    } else {
        t << Blanks(gross ? 1 : 3) + QString::number(z.Punkte) + u':' + QString::number(z.Minuspunkte);
    }
    return t;
}

// Returns date, pairing and result for one match slot. An unused slot still returns three texts,
// because the callers read z[0] to z[2] without checking the size.
QStringList ReportErgebnisZeile(const TTabellenSpiel& sp, bool quer) {
    if (sp.HeimVerein == 0) return {QString(), quer ? QStringLiteral(" ") : QString(), QString()};
    const QString eigen = sp.Datum.q().trimmed();
    // With an invalid matchday number there is nothing to compare with, so a date of the match's
    // own is then printed.
    const QString spieltagsDatum = decltype(Spieltage)::gueltig(sp.Spieltag) ? Spieltage[sp.Spieltag].Datum.q() : QString();
    const QString datum = !eigen.isEmpty() && eigen != spieltagsDatum
                              ? DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), eigen)
                              : QString();
    // A bye has a single club and no result, hence the empty third text.
    if (sp.GastVerein == 0) return {datum, QStringLiteral("Spielfrei  :  ") + VereinsName(sp.HeimVerein), QString()};
    const QString paarung = VereinsName(sp.HeimVerein).left(27) + QStringLiteral(" - ") + VereinsName(sp.GastVerein).left(27);
    // Ten characters are just enough for "annulliert", so the comparison below still matches after
    // the cut.
    const QString e = TSpieltagTabelleNeu::ErgebnisText(sp, 2).left(10);
    QString ergebnis;
    if (e == QStringLiteral("ausgef.")) {
        // The short form is written out in full here, unlike in the text export.
        ergebnis = Blanks(9) + QStringLiteral("ausgefallen");
    } else if (e == QStringLiteral("verlegt")) {
        ergebnis = Blanks(quer ? 7 : 8) + e;
    } else if (quer && e == QStringLiteral("annulliert")) {
        ergebnis = Blanks(9) + e;
    } else if (e.size() < 6) {
        // Plain scores have at most five characters, such as "10:10". On the upright page a
        // two-digit home score gets two blanks fewer, which keeps the colons roughly in line.
        ergebnis = Blanks(!quer && sp.HeimTore >= 10 ? 7 : 9) + e;
    } else {
        ergebnis = Blanks(11) + e;
    }
    return {datum, paarung, ergebnis};
}

QString ReportTabellenUeberschrift(const QString& land, const QString& saison) {
    // Compares the first four characters as text, which orders four-digit years correctly: "1968"
    // gives the quotient heading, "1969" the difference heading. The values below it depend on
    // SaisonDaten.Torquotient instead, so a change to one choice must be matched in the other.
    if (land == QStringLiteral("BRD") && saison.left(4) < QStringLiteral("1969")) {
        return QStringLiteral("Tore          Quote         Punkte   ");
    }
    return QStringLiteral("Tore             Diff.          Punkte");
}

// Only the standard table brings the matchday's date, the twelve result rows and the ruling hint;
// the other kinds show their matchday range and go straight to the table.
void BaueTabellenReport(report::Report& bericht, const TSpieltagSeitenDaten& s) {
    bericht.schrift = report::schrift(10);
    const bool standard = s.Art == Tabellenart::Standard;
    const int d = s.Spieltag;
    QString bereich;
    if (standard) {
        bereich = QString::number(d) + QStringLiteral(". Spieltag");
    } else if (s.Art == Tabellenart::Rueckrunde) {
        // The second-half table names its first matchday as well, since it does not start at
        // matchday 1 as "bis zum" would suggest.
        bereich = TabellenartText(s.Art) + QStringLiteral(" (von %1. bis %2. Spieltag)")
                                               .arg(s.Tabelle.Stand.Bereich.ErsterSpieltag)
                                               .arg(d);
    } else {
        bereich = TabellenartText(s.Art) + QStringLiteral(" (bis zum %1. Spieltag)").arg(d);
    }
    Kopf(bericht, s, bereich, standard ? s.DatumText : QString(), standard ? 200 : 250);

    if (standard) {
        Ergebnisse(bericht, s.Tabelle.Stand.Spiele, 12, false, 42);
        report::Band& hinweis = bericht.band(60);
        // A blank stands in when there is no ruling; the band keeps its height, so the table
        // starts at the same place either way.
        hinweis.label(180, 5, s.Urteilshinweis.value_or(QStringLiteral(" ")));
    }

    report::Band& spalten = bericht.band(80);
    spalten.label(0, 20, QStringLiteral("PL   Mannschaft")).schrift.setBold(true);
    spalten.label(900, 20, QStringLiteral("SP     GE     UN     VE")).schrift.setBold(true);
    spalten.label(1330, 20, ReportTabellenUeberschrift(LigaControl.LandKuerzel.q(), SaisonDaten.Saison.q()))
        .schrift.setBold(true);
    spalten.strich(75, 2);

    // Only the number of rows comes from TabellenZellen; the texts are made afresh by
    // ReportTabellenZeile, whose spacing suits the print.
    const int n = static_cast<int>(s.TabellenZellen.size());
    report::Band& zeile = bericht.zeilenband(48, n);
    zeile.kopfzeile = &spalten;
    std::array<report::Label*, 9> l{};
    const double x[] = {0, 80, 900, 1000, 1100, 1200, 1330, 1530, 1700};
    for (std::size_t c = 0; c < 9; ++c) l[c] = &zeile.label(x[c], 0);
    // The array of label pointers is local and therefore captured by value, while the labels
    // themselves belong to the band.
    zeile.vorDemDruck = [&s, l](report::Band&, const report::DruckKontext& k) {
        const QStringList t = ReportTabellenZeile(s, k.zeile, false);
        const QColor farbe = Zeilenfarbe(s, k.zeile);
        for (std::size_t c = 0; c < 9; ++c) {
            l[c]->text = t[static_cast<int>(c)];
            l[c]->farbe = farbe;
        }
    };

    report::Band& fuss = bericht.seitenfuss(260);
    const auto& bemerkungen = s.Tabelle.Bemerkungen.Zeilen;
    for (int r = 0; r < 3; ++r) {
        // Fills the three lines from the bottom up: remark 0 goes to y = 90, remark 1 to 45 and
        // remark 2 to 0. A single remark thus stands directly above the legend, and a fourth or
        // later one is not printed.
        const std::size_t nr = static_cast<std::size_t>(2 - r);
        fuss.label(0, r * 45.0, nr < bemerkungen.size() ? bemerkungen[nr] : QString());
    }
    fuss.label(0, 145, Legende);
    fuss.strich(195, 2);
    fuss.labelRechts(0, bericht.breite(), 210, QStringLiteral("Seite  1"));
}

void BaueStatistikReport(report::Report& bericht, const TSpieltagSeitenDaten& s, const Torschuetzenliste& liste,
                         bool zweiteSeite) {
    bericht.schrift = report::schrift(10);
    Kopf(bericht, s, QString::number(s.Spieltag) + QStringLiteral(". Spieltag"), s.DatumText, 200);

    const std::vector<TStatistikZeile> zeilen = StatistikZeilen(s);
    // The height follows the number of rows: ten rows give 640, with the last row starting at 540.
    report::Band& statistik = bericht.band(140 + 50.0 * static_cast<double>(zeilen.size()));
    statistik.label(0, 10, QStringLiteral("Spieltag Statistik :")).schrift = Fett(11);
    statistik.labelRechts(900, 1500, 10, QStringLiteral("Gesamt bis %1. Spieltag").arg(s.Spieltag)).schrift = Fett(10);
    double y = 90;
    for (const TStatistikZeile& z : zeilen) {
        statistik.label(0, y, z.Bezeichnung);
        statistik.labelRechts(600, 900, y, z.Spieltag);
        statistik.labelRechts(900, 1500, y, z.Gesamt);
        y += 50;
    }

    // The list positions are collected beforehand because the row band needs its row count when it
    // is created. Entries without goals are left out and do not count towards the limit.
    std::vector<int> eintraege;
    for (int i = 1; i <= liste.AnzahlTorschuetzen() && static_cast<int>(eintraege.size()) < DruckTorschuetzen; ++i) {
        if (liste.HoleTorschuetze(i).Tore > 0) eintraege.push_back(i);
    }
    report::Band& kopf = bericht.band(170);
    kopf.label(0, 20, QStringLiteral("Torschützenstatistik :")).schrift = Fett(11);
    kopf.label(0, 100, QStringLiteral("Tore")).schrift.setBold(true);
    kopf.label(300, 100, QStringLiteral("Spielername")).schrift.setBold(true);
    kopf.label(1100, 100, QStringLiteral("Mannschaft")).schrift.setBold(true);
    kopf.strich(160, 2);
    report::Band& zeile = bericht.zeilenband(45, static_cast<int>(eintraege.size()));
    zeile.kopfzeile = &kopf;
    report::Label& tore = zeile.labelRechts(0, 80, 0);
    report::Label& amTag = zeile.label(130, 0);
    report::Label& name = zeile.label(300, 0);
    report::Label& verein = zeile.label(1100, 0);
    // `eintraege` is a local vector and must be captured by value; `liste` is only referenced and
    // has to live until printing is done.
    zeile.vorDemDruck = [&liste, eintraege, &tore, &amTag, &name, &verein](report::Band&, const report::DruckKontext& k) {
        // Printed rows count from 1, the vector from 0.
        const int i = eintraege.at(static_cast<std::size_t>(k.zeile - 1));
        const TTorschuetzenEintrag e = liste.HoleTorschuetze(i);
        const int spieltag = liste.SpieltagTore(e.SpielerNummer);
        tore.text = QString::number(e.Tore);
        // No goal on this matchday leaves the field empty instead of showing "(0)".
        amTag.text = spieltag == 0 ? QString() : u'(' + QString::number(spieltag) + u')';
        name.text = TorschuetzenName(liste, i);
        verein.text = VereinsName(e.VereinsNummer);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 2);
    fuss.labelRechts(0, bericht.breite(), 25, zweiteSeite ? QStringLiteral("Seite 2") : QStringLiteral("Seite 1"));
}

// Height of the empty band between the table and its remarks for `r` clubs. The steps go in pairs
// of club counts: 18 clubs give index (18 - 3) / 2 = 7 and so 130, or 170 with one remark. Each
// pair takes 40 to 45 off the gap, although two more rows need 80. Club counts outside 3 to 22 get
// the minimum of 1 before the remark allowance.
double TabelleNeuAbstand(int r, int bemerkungen) {
    double h = 1;
    if (r >= 3 && r <= 22) {
        static constexpr double hoehen[] = {425, 385, 340, 300, 255, 215, 170, 130, 85, 45};
        h = hoehen[(r - 3) / 2];
    }
    if (bemerkungen == 1) h += 40;
    if (bemerkungen == 2) h += 20;
    return h;
}

// Room for the ruling hint below the results, shrinking as the matches above it increase. The
// fallback 26 applies to 11 and 12 matches, and also to 0 and 1. BaueTabelleNeuReport compares
// with exactly this value to choose the closer row spacing, so both places must change together.
double TabelleNeuHinweisHoehe(int spiele) {
    if (spiele == 2 || spiele == 3) return 200;
    if (spiele == 4 || spiele == 5) return 160;
    if (spiele == 6 || spiele == 7) return 125;
    if (spiele == 8 || spiele == 9) return 75;
    if (spiele == 10) return 50;
    return 26;
}

void BaueTabelleNeuReport(report::Report& bericht, const TSpieltagSeitenDaten& s, bool mitStatistik) {
    bericht.schrift = report::schrift(9);
    Kopf(bericht, s, s.BereichText, s.DatumText, 200);
    const int spiele = SaisonDaten.SpieleProSpieltag;
    const double hinweisHoehe = TabelleNeuHinweisHoehe(spiele);

    // The results with the ruling hint on the left and, beside them on the wide page, the
    // statistics or the preview, so that a table of up to 24 clubs fits below on the same page.
    const int plaetze = std::clamp(spiele, 0, 12);
    // Eleven or twelve matches take closer rows, but no closer than a line of the 9-point font.
    const double zeilenHoehe = hinweisHoehe == 26 ? 36 : 40;
    const std::vector<TStatistikZeile> zeilen = mitStatistik ? StatistikZeilen(s) : std::vector<TStatistikZeile>{};
    // The taller block sets the height of the band. Nine matches need 60 + 360 + 75 = 495 on the
    // left, against 480 for ten statistics rows on the right. With twelve matches the left needs
    // 518 but the preview 540, because its rows keep a spacing of 40.
    const double links = 60 + plaetze * zeilenHoehe + hinweisHoehe;
    const double rechts = mitStatistik ? 80 + 40.0 * static_cast<double>(zeilen.size()) : 60 + 40.0 * plaetze;
    report::Band& oben = bericht.band(std::max(links, rechts));
    oben.label(0, 10, QStringLiteral("Ergebnisse")).schrift = Fett(10);
    for (int k = 1; k <= plaetze; ++k) {
        const QStringList z = ReportErgebnisZeile(s.Tabelle.Stand.Spiele[static_cast<std::size_t>(k)], true);
        const double y = 60 + (k - 1) * zeilenHoehe;
        oben.label(0, y, z[0]);
        oben.label(180, y, z[1]);
        oben.label(1000, y, z[2]);
    }
    oben.label(180, 60 + plaetze * zeilenHoehe, s.Urteilshinweis.value_or(QStringLiteral(" ")));

    constexpr double x = 1500;  // the right block
    if (mitStatistik) {
        oben.label(x, 10, QStringLiteral("Spieltag Statistik")).schrift = Fett(10);
        oben.labelRechts(x + 600, x + 1100, 10, QStringLiteral("Gesamt bis %1. Spieltag").arg(s.Spieltag)).schrift =
            Fett(9);
        double y = 60;
        for (const TStatistikZeile& z : zeilen) {
            oben.label(x, y, z.Bezeichnung);
            oben.labelRechts(x + 400, x + 650, y, z.Spieltag);
            oben.labelRechts(x + 650, x + 1100, y, u'(' + z.Gesamt + u')');
            y += 40;
        }
    } else {
        oben.label(x, 10, s.VorschauTitel).schrift = Fett(10);
        for (int k = 1; k <= plaetze; ++k) {
            const TTabellenSpiel& sp = s.VorschauSpiele[static_cast<std::size_t>(k)];
            const QStringList z = ReportErgebnisZeile(sp, true);
            const bool zweiVereine = sp.HeimVerein != 0 && sp.GastVerein != 0;
            // The preview prints a date for each match between two clubs, falling back to the
            // matchday's when the match has none. ReportErgebnisZeile would leave that case empty,
            // so its date text z[0] is not used here.
            const QString eigen = sp.Datum.q().trimmed().isEmpty() && decltype(Spieltage)::gueltig(sp.Spieltag)
                                      ? Spieltage[sp.Spieltag].Datum.q()
                                      : sp.Datum.q();
            const double y = 60 + (k - 1) * 40.0;
            oben.label(x, y,
                       sp.Spielstatus == 2 || !zweiVereine
                           ? QStringLiteral(" ")
                           : DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), eigen));
            // The result z[2] is not printed in the preview, so an annulled match gets its mark
            // behind the pairing, and its date is blanked above.
            oben.label(x + 180, y, z[1] + (sp.Spielstatus == 2 ? QStringLiteral("   annulliert") : QString()));
        }
    }

    report::Band& tabelle = bericht.band(60);
    tabelle.label(0, 10, QStringLiteral("Tabelle")).schrift = Fett(10);
    const int n = static_cast<int>(s.TabellenZellen.size());
    const bool quotient = SaisonDaten.Torquotient != 0;
    report::Band& zeile = bericht.zeilenband(40, n);
    zeile.kopfzeile = &tabelle;
    std::array<report::Label*, 9> l{};
    const double spalten[] = {0, 80, 900, 1000, 1100, 1200, 1330, quotient ? 1535.0 : 1530.0, 1700};
    for (std::size_t c = 0; c < 9; ++c) l[c] = &zeile.label(spalten[c], 0);
    report::Bild& pfeil = zeile.bild(QRectF(1900, 2, 40, 36), report::BildModus::Proportional);
    // The callback writes into the same nine labels and one picture for each row, so the arrow has
    // to be set every time or the previous row's arrow would remain.
    zeile.vorDemDruck = [&s, l, &pfeil](report::Band&, const report::DruckKontext& k) {
        const QStringList t = ReportTabellenZeile(s, k.zeile, true);
        const QColor farbe = Zeilenfarbe(s, k.zeile);
        for (std::size_t c = 0; c < 9; ++c) {
            l[c]->text = t[static_cast<int>(c)];
            l[c]->farbe = farbe;
        }
        pfeil.bild = LadeBitmap(TrendBildName(s.Tabelle.Stand.Tabelle.at(static_cast<std::size_t>(k.zeile)).Pfeil)).toImage();
    };
    // The season can hold two club counts; the larger one sizes the gap.
    const int r = std::max<int>(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl);
    const auto& bemerkungen = s.Tabelle.Bemerkungen.Zeilen;
    bericht.band(TabelleNeuAbstand(r, static_cast<int>(bemerkungen.size())));
    report::Band& bemerkung = bericht.zeilenband(40, static_cast<int>(bemerkungen.size()));
    report::Label& text = bemerkung.label(0, 0);
    // `bemerkungen` refers to the vector inside `s`, so the reference stays valid after this
    // function returns, as long as the page data live.
    bemerkung.vorDemDruck = [&bemerkungen, &text](report::Band&, const report::DruckKontext& k) {
        text.text = bemerkungen.at(static_cast<std::size_t>(k.zeile - 1));
    };
    // The legend explains the status suffixes and is added only when a row carries one.
    if (s.LegendeSichtbar) bericht.seitenfuss(60).label(0, 10, Legende);
}

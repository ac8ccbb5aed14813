/*
 * Builds three printouts out of bands. Each function creates the labels of a row once and hangs a
 * function on the band that refills those same labels before each row is printed. Text, colour,
 * font or height set for one row therefore lasts until the next row sets it again, which is why
 * blanks are assigned explicitly. These functions run after the builder has returned, so they keep
 * references to the caller's rows, and local data is copied or shared.
 */
#include "results/SpielplanReports.h"

#include <QPageLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "core/DatumRoutinen.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "results/SpielplanAnsicht.h"

namespace {

const QColor Rot = Qt::red;

QColor Farbe(bool annulliert) { return annulliert ? Rot : QColor(Qt::black); }

// The result as the club printouts show it.
QString DruckErgebnis(const QString& ergebnis) {
    // Pads the short forms for the centred result column: "2:1" gets two spaces in front and the
    // two words one, while other texts of more than three characters stay as they are.
    if (ergebnis == QStringLiteral("ausgef.") || ergebnis == QStringLiteral("verlegt")) return u' ' + ergebnis;
    if (ergebnis.size() > 3) return ergebnis;
    return QStringLiteral("  ") + ergebnis;
}

}  // namespace

void BaueMaSpielplanReport(report::Report& bericht, const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf) {
    // The caller chooses portrait or landscape when making the report; the columns, the venue and
    // the footer below follow from it.
    const bool quer = bericht.ausrichtung() == QPageLayout::Landscape;
    const double b = bericht.breite();
    bericht.schrift = report::schrift(9);

    report::Band& kopfBand = bericht.seitenkopf(150);
    kopfBand.label(0, 0, kopf.LigaText).schrift = report::schmaleSchrift(14, true);
    const QString sortierung = SortierText(kopf.Sortierung);
    kopfBand.label(0, 30, sortierung.isEmpty() ? QString() : sortierung + u'.');
    kopfBand.strich(52, 2);
    kopfBand.labelZentriert(0, b, 64, QStringLiteral("Spielplan für ") + kopf.Verein).schrift =
        report::schrift(12, true);
    kopfBand.rahmen(QRectF(0, 100, b, 36), 2);
    const auto kopfText = [&kopfBand](double x, const QString& text) { kopfBand.label(x, 110, text).schrift.setBold(true); };
    // Column positions: matchday, date, kick-off, (venue,) pairing, result.
    const double datumX = 45;
    const double anstossL = 150, anstossR = 200;
    // In portrait ortX is only a placeholder, because the two labels placed by it are hidden
    // further down.
    const double ortX = quer ? 215 : 0;
    const double paarungX = quer ? 520 : 215;
    const double ergebnisL = b - 110, ergebnisR = b - 10;
    kopfText(8, QStringLiteral("Spt.          Datum / Uhrzeit"));
    if (quer) kopfText(ortX, QStringLiteral("Spielort"));
    kopfText(paarungX, QStringLiteral("Spielpaarung"));
    kopfText(ergebnisL + 20, QStringLiteral("Ergebnis"));

    report::Band& zeile = bericht.zeilenband(21, static_cast<int>(zeilen.size()));
    report::Label& spieltag = zeile.labelRechts(0, 35, 3);
    report::Label& datum = zeile.label(datumX, 3);
    report::Label& anstoss = zeile.labelZentriert(anstossL, anstossR, 3);
    report::Label& ort = zeile.label(QRectF(ortX, 3, paarungX - ortX - 10, 16), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& nummer = zeile.label(ortX, 20);
    report::Label& paarung = zeile.label(QRectF(paarungX, 3, ergebnisL - paarungX - 5, 16), QString(),
                                         Qt::AlignLeft | Qt::AlignTop);
    report::Label& ergebnis = zeile.labelZentriert(ergebnisL, ergebnisR, 3);
    ort.sichtbar = quer;
    nummer.sichtbar = quer;
    // The rows are captured by reference and the labels belong to the band, so both must outlive
    // the printing. k.zeile counts from 1.
    zeile.vorDemDruck = [&zeilen, quer, &spieltag, &datum, &anstoss, &ort, &nummer, &paarung, &ergebnis](
                            report::Band& band, const report::DruckKontext& k) {
        const TSpielInfo& z = zeilen.at(static_cast<std::size_t>(k.zeile - 1));
        const TSpielplanZellen c = SpielplanZellen(z);
        const bool annulliert = z.Spielstatus == 2;
        spieltag.text = z.Spieltag == 0 ? QString() : QString::number(z.Spieltag) + u'.';
        datum.text = z.Datum.trimmed().isEmpty()
                         ? QString()
                         : DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), z.Datum) +
                               QStringLiteral(" (") + z.Wochentag + u')';
        anstoss.text = annulliert ? QString() : z.Anstoss;
        paarung.text = c.Paarung;
        // An annulled match shows this word instead of its result, loses its kick-off and venue,
        // and has its remaining cells in red.
        ergebnis.text = annulliert ? QStringLiteral("annulliert") : DruckErgebnis(z.Ergebnis);
        for (report::Label* l : {&spieltag, &datum, &paarung, &ergebnis}) l->farbe = Farbe(annulliert);
        if (!quer) return;
        ort.text = annulliert ? QString() : z.Spielort;
        const bool mitNummer = !z.SpielNummerText.isEmpty();
        nummer.text = mitNummer ? QStringLiteral("Spielnummer : ") + z.SpielNummerText : QString();
        // The match number stands on a second line at 20, so a row with one needs 38 instead of
        // 21. Both cases set the height, because the band keeps the value of the row before.
        band.hoehe = mitNummer ? 38 : 21;
    };

    report::Band& fuss = bericht.seitenfuss(50);
    fuss.label(0, 5, kopf.UrteilHinweis ? UrteilHinweis : QString());
    if (quer) {
        fuss.seitenzahl(b - 80, 25);
    } else {
        fuss.strich(30, 2);
    }
}

void BaueSpielplanReport(report::Report& bericht, const QString& ligaText, int von, int bis) {
    // Two halves of 350 with a gap of 15 between them. Within a half the last 60 belong to the
    // result and the 290 before them to the pairing.
    constexpr double Haelften[2] = {0, 365};
    constexpr double HaelftenBreite = 350;
    constexpr double ErsteZeile = 25;
    constexpr double Abstand = 15;
    bericht.schrift = report::schrift(8);
    report::Band& kopf = bericht.seitenkopf(50);
    kopf.label(0, 0, ligaText).schrift = report::schrift(16, true);

    struct Haelfte {
        report::Label* titel;
        report::Label* datum;
        std::array<report::Label*, 12> paarung;
        std::array<report::Label*, 12> ergebnis;
    };
    report::Band& zeile = bericht.zeilenband(200, SpielplanReportZeilen(von, bis));
    // The label pointers are shared with the print function below, which still needs them after
    // this function has returned.
    auto haelften = std::make_shared<std::array<Haelfte, 2>>();
    for (int h = 0; h < 2; ++h) {
        Haelfte& x = (*haelften)[static_cast<std::size_t>(h)];
        const double links = Haelften[h];
        x.titel = &zeile.label(links, 0);
        x.titel->schrift.setBold(true);
        x.datum = &zeile.labelRechts(links, links + HaelftenBreite, 0);
        for (int i = 0; i < 12; ++i) {
            const double y = ErsteZeile + Abstand * i;
            x.paarung[static_cast<std::size_t>(i)] =
                &zeile.label(QRectF(links, y, HaelftenBreite - 60, Abstand), QString(), Qt::AlignLeft | Qt::AlignTop);
            x.ergebnis[static_cast<std::size_t>(i)] = &zeile.labelRechts(links + HaelftenBreite - 60, links + HaelftenBreite, y);
        }
    }
    // SpielplanBandHoehe can keep the height of the row before, so each print run has to start
    // again from 200 and not from the last height of an earlier run.
    bericht.vorDemDruck = [&zeile] { zeile.hoehe = 200; };
    const int letzter = std::min(bis, LetzterAusgabeSpieltag());
    const QFont schrift = bericht.schrift;
    const report::Einheit einheit = bericht.einheit();
    zeile.vorDemDruck = [haelften, von, letzter, schrift, einheit](report::Band& band, const report::DruckKontext& k) {
        double oben = -1;
        for (int h = 0; h < 2; ++h) {
            Haelfte& x = (*haelften)[static_cast<std::size_t>(h)];
            // With von = 5, row 2 holds matchday 7 on the left and 8 on the right. A matchday
            // after the last one yields an empty half, which blanks its labels.
            const int m = von + 2 * (k.zeile - 1) + h;
            const TSpielplanHaelfte daten = m <= letzter ? SpielplanHaelfte(m) : TSpielplanHaelfte{};
            x.titel->text = daten.belegt ? daten.Titel : QString();
            x.datum->text = daten.Datum;
            for (std::size_t i = 0; i < 12; ++i) {
                const TSpielplanHaelfte::Zeile& z = daten.Zeilen[i];
                x.paarung[i]->text = z.Paarung;
                // A pairing with long names and its kick-off keeps to its column in a smaller font.
                x.paarung[i]->schrift = schrift;
                report::passeEin(*x.paarung[i], einheit);
                x.ergebnis[i]->text = z.Ergebnis;
                x.paarung[i]->farbe = Farbe(z.Annulliert);
                x.ergebnis[i]->farbe = Farbe(z.Annulliert);
                // Only the left half decides the height. The loop runs downwards, so oben ends as
                // the top of the last filled line; the fifth line gives 25 + 15 * 4 = 85.
                if (h == 0 && !z.Paarung.isEmpty()) oben = ErsteZeile + Abstand * static_cast<double>(i);
            }
        }
        // oben is still -1 when the left half has no pairing, and the height then stays unchanged.
        if (oben >= 0) band.hoehe = SpielplanBandHoehe(band.hoehe, oben);
    };
}

void BaueRestprogrammReport(report::Report& bericht, const QString& ligaText, const TRestprogrammSlots& plaetze) {
    constexpr double Spalten[4] = {30, 290, 555, 815};
    constexpr double SpaltenBreite = 230;
    const double b = bericht.breite();
    bericht.schrift = report::schrift(9);

    // The number of rows a block of four slots needs, which is its longest list. A slot without a
    // club does not count, and a block without clubs gives 0.
    const auto laengste = [&plaetze](int erster) {
        qsizetype n = 0;
        for (int s = erster; s < erster + 4; ++s) {
            const TRestprogrammSlot& x = plaetze[static_cast<std::size_t>(s)];
            if (!x.Verein.isEmpty()) n = std::max(n, x.Liste.size());
        }
        return static_cast<int>(n);
    };
    const int zeilen1 = laengste(0);
    const int zeilen2 = laengste(4);
    // The rows of both blocks together decide whether the second block follows after a gap or
    // starts on a new page.
    const TFuellHoehe fuellung = RestprogrammFuellHoehe(zeilen1 + zeilen2);

    report::Band& kopf = bericht.seitenkopf(110);
    kopf.label(0, 0, ligaText).schrift = report::schrift(14, true);
    kopf.strich(35, 2);
    kopf.labelZentriert(0, b, 50, QStringLiteral("R e s t p r o g r a m m ")).schrift =
        report::schrift(14, true);
    kopf.vorDemDruck = [fuellung](report::Band& band, const report::DruckKontext& k) {
        // When the second block has a page break, the pages after the first get a header that is
        // 20 lower; otherwise the height stays 110.
        band.hoehe = fuellung.neueSeite && k.seite > 1 ? 90 : 110;
    };

    const auto vereinsBand = [&](int erster) -> report::Band& {
        report::Band& band = bericht.band(45);
        for (int s = 0; s < 4; ++s) {
            const TRestprogrammSlot& x = plaetze[static_cast<std::size_t>(erster + s)];
            report::Label& name = band.labelZentriert(Spalten[s], Spalten[s] + SpaltenBreite, 0, x.Verein);
            name.schrift.setUnderline(true);
            name.schrift.setBold(true);
            band.labelZentriert(Spalten[s], Spalten[s] + SpaltenBreite, 20, x.TabText);
        }
        return band;
    };
    const auto zeilenBand = [&](int erster, int zeilen, report::Band& vereine) {
        report::Band& band = bericht.zeilenband(18, zeilen);
        // Ties the band with the club names to these rows as their heading.
        band.kopfzeile = &vereine;
        std::array<report::Label*, 4> spalten{};
        for (int s = 0; s < 4; ++s) spalten[static_cast<std::size_t>(s)] = &band.label(Spalten[s], 1);
        // The array of label pointers is local and is copied, while plaetze is held by reference
        // and must live until printing ends.
        band.vorDemDruck = [&plaetze, erster, spalten](report::Band&, const report::DruckKontext& k) {
            for (int s = 0; s < 4; ++s) {
                const QStringList& liste = plaetze[static_cast<std::size_t>(erster + s)].Liste;
                // Lists shorter than the block's longest one leave their column blank in the
                // remaining rows.
                spalten[static_cast<std::size_t>(s)]->text = k.zeile <= liste.size() ? liste[k.zeile - 1] : QString();
            }
        };
    };
    // The bands are created in the order of these calls. The argument vereinsBand(0) is evaluated
    // before zeilenBand runs, so the names come before their rows, then the filler, then the
    // second block.
    zeilenBand(0, zeilen1, vereinsBand(0));
    report::Band& fueller = bericht.band(fuellung.hoehe.value_or(50));
    fueller.neueSeite = fuellung.neueSeite;
    zeilenBand(4, zeilen2, vereinsBand(4));

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.strich(5, 2);
    // The page number is known only while printing, so the text is formed then.
    fuss.labelRechts(0, b, 15).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite %1").arg(k.seite);
    };
}

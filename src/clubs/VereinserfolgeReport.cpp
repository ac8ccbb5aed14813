/*
 * Lays out the two printed title reports, the years of one club and the ranking of all clubs, on
 * the bands of a report::Report. Each builder first computes the left edge of every kind's column
 * in `x`, and frames, headings, pictures and row labels all use it, so they stay aligned. The row
 * band gets its number of rows while building, but its texts are set only in vorDemDruck, row by
 * row. The overview or the ranking rows passed in are held by reference there and must therefore
 * outlive the printing and stay unchanged until it ends.
 */
#include "clubs/VereinserfolgeReport.h"

#include <array>

#include "platform/Report.h"
#include "platform/Symbolbilder.h"

namespace {

// The picture of each kind, or the text standing in for a national picture without a name.
void kopfBilder(report::Band& kopf, const std::array<double, AnzahlTitelarten>& x, double y, double breite) {
    static const char* const ersatz[3] = {"Meister", "Pokal", "Super Cup"};
    const std::array<QString, AnzahlTitelarten> namen = PokalBildNamen();
    for (int a = 0; a < AnzahlTitelarten; ++a) {
        if (namen[a].isEmpty()) {
            // `ersatz` covers only the first three kinds; the test keeps the index inside it. The
            // other kinds, TitelLigapokal among them, leave their place empty without a picture.
            if (a < 3) {
                kopf.label(QRectF(x[a], y, breite, 100), QString::fromLatin1(ersatz[a]),
                           Qt::AlignHCenter | Qt::AlignTop);
            }
            continue;
        }
        kopf.bild(QRectF(x[a], y, breite, 100), report::BildModus::Proportional).bild = LadeBitmap(namen[a]).toImage();
    }
}

}  // namespace

void BaueErfolgsueberblickReport(report::Report& bericht, const TErfolgsueberblick& ueberblick, const QString& liga,
                                 const QString& verein) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    std::array<double, AnzahlTitelarten> x{};
    // Columns stand 180 apart and are 150 wide. The extra 40 from the Champions League on makes
    // room for the gap between the two frames: Ligapokal starts at 580, the Champions League at
    // 800.
    for (int a = 0; a < AnzahlTitelarten; ++a) x[a] = 40 + a * 180 + (a >= TitelChampionsLeague ? 40 : 0);
    constexpr double spalte = 150;

    report::Band& kopf = bericht.seitenkopf(420);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.strich(80, 5);
    kopf.labelZentriert(0, b, 110, QStringLiteral("Vereinserfolge ") + verein).schrift =
        report::schrift(12, true);
    // The frame reaches 20 beyond its columns on both sides: from 20 to 580 + 150 + 20 = 750. The
    // international one begins at 780, which leaves 30 between them.
    kopf.rahmen(QRectF(x[0] - 20, 200, x[TitelLigapokal] + spalte + 20 - (x[0] - 20), 210));
    kopf.labelZentriert(x[0], x[TitelLigapokal] + spalte, 210, QStringLiteral("Nationale Erfolge")).schrift.setBold(true);
    kopf.rahmen(QRectF(x[TitelChampionsLeague] - 20, 200, x[TitelWeltpokal] + spalte + 20 - (x[TitelChampionsLeague] - 20), 210));
    kopf.labelZentriert(x[TitelChampionsLeague], x[TitelWeltpokal] + spalte, 210, QStringLiteral("Internationale Erfolge"))
        .schrift.setBold(true);
    kopfBilder(kopf, x, 270, spalte);

    // The row count is fixed here from the longest year list, so SammleTitel must have run before
    // the report is built.
    report::Band& zeile = bericht.zeilenband(50, ueberblick.Zeilen());
    std::array<report::Label*, AnzahlTitelarten> jahre{};
    for (int a = 0; a < AnzahlTitelarten; ++a) jahre[a] = &zeile.labelZentriert(x[a], x[a] + spalte, 5);
    // The array of label pointers is captured by copy because it is a local of this function; the
    // labels belong to the band. k.zeile counts from 1, as HoleJahr expects, and a kind with fewer
    // years gets an empty text.
    zeile.vorDemDruck = [&ueberblick, jahre](report::Band&, const report::DruckKontext& k) {
        for (int a = 0; a < AnzahlTitelarten; ++a) jahre[a]->text = ueberblick.HoleJahr(static_cast<Titelart>(a), k.zeile);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    fuss.seitenzahl(0, 25);
}

void BaueErfolgsstatistikReport(report::Report& bericht, const std::vector<TVereinsTitel>& zeilen, const QString& liga,
                                const QString& ordnungText, bool frauenLiga) {
    bericht.schrift = report::schrift(10);
    // A women's league has no supercup, league cup and the last four international kinds: the
    // boxes move right and its two international kinds stand in the middle of their box.
    const double versatz = frauenLiga ? 30 * 2.54 : 0;
    std::array<double, AnzahlTitelarten> x{};
    // Columns 160 apart and 140 wide, to the right of the 950 wide box for club and total. Without
    // the shift, Ligapokal starts at 1480 and the Champions League at 1000 + 640 + 60 = 1700.
    for (int a = 0; a < AnzahlTitelarten; ++a) x[a] = versatz + 1000 + a * 160 + (a >= TitelChampionsLeague ? 60 : 0);
    if (frauenLiga) {
        x[TitelChampionsLeague] = x[TitelUEFASupercup];
        x[TitelEuropaLeague] = x[TitelEuropapokal];
    }
    constexpr double spalte = 140;

    // The page header carries the title lines and, below the rule, the column header.
    report::Band& kopf = bericht.seitenkopf(510);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.label(0, 80, QStringLiteral("Vereins Erfolgsstatistik")).schrift = report::schrift(12, true);
    kopf.label(0, 150, ordnungText);
    kopf.strich(230, 5);

    report::Band& spalten = kopf;
    // Top of the column header inside the page header. Its frames end at 250 + 10 + 240 = 500,
    // just within the band's 510; a larger frame needs a higher band.
    const double y0 = 250;
    spalten.rahmen(QRectF(versatz, y0 + 10, 950, 240));
    spalten.label(20, y0 + 180, QStringLiteral("Verein")).schrift.setBold(true);
    spalten.label(820, y0 + 180, QStringLiteral("Titel")).schrift.setBold(true);
    spalten.rahmen(QRectF(x[0] - 20, y0 + 10, x[TitelLigapokal] + spalte + 20 - (x[0] - 20), 240));
    spalten.labelZentriert(x[0], x[TitelLigapokal] + spalte, y0 + 20, QStringLiteral("Nationale Erfolge")).schrift.setBold(true);
    spalten.rahmen(QRectF(x[TitelChampionsLeague] - 20, y0 + 10,
                          x[TitelWeltpokal] + spalte + 20 - (x[TitelChampionsLeague] - 20), 240));
    spalten.labelZentriert(x[TitelChampionsLeague], x[TitelWeltpokal] + spalte, y0 + 20,
                           QStringLiteral("Internationale Erfolge"))
        .schrift.setBold(true);
    kopfBilder(spalten, x, y0 + 100, spalte);

    report::Band& zeile = bericht.zeilenband(50, static_cast<int>(zeilen.size()));
    report::Label& name = zeile.label(20, 5);
    report::Label& gesamt = zeile.labelZentriert(800, 900, 5);
    std::array<report::Label*, AnzahlTitelarten> anzahl{};
    for (int a = 0; a < AnzahlTitelarten; ++a) anzahl[a] = &zeile.labelZentriert(x[a], x[a] + spalte, 5);
    zeile.vorDemDruck = [&zeilen, &name, &gesamt, anzahl](report::Band&, const report::DruckKontext& k) {
        // Row numbers start at 1. A 0 would wrap to the largest value and, like a number beyond
        // the list, fail the size test below, so the empty row is shown instead of reading outside
        // the vector.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const TVereinsTitel leer;
        const TVereinsTitel& t = r < zeilen.size() ? zeilen[r] : leer;
        name.text = t.Name;
        gesamt.text = QString::number(t.Gesamt);
        for (int a = 0; a < AnzahlTitelarten; ++a) {
            // Zeros must stay empty texts: in a women's league the labels of the Champions League
            // and the UEFA Supercup have the same x, as have those of the Europa League and the
            // Europapokal, and a "0" of one would print over the other's count.
            anzahl[a]->text = t.Anzahl[a] != 0 ? QString::number(t.Anzahl[a]) : QString();
        }
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    fuss.seitenzahl(0, 25);
}

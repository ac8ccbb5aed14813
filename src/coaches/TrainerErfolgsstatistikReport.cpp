/*
 * Lays out the ranking as report bands: a title band and a column band at the head of each page,
 * one band repeated per coach, and a foot band. Positions of frames, trophies and counts all come
 * from one function for the left edge of a title column, so they stay aligned. The row band's
 * labels are created once and get new texts from the caller's row function before each printed
 * row.
 */
#include "coaches/TrainerErfolgsstatistikReport.h"

#include <QImage>

#include "core/BitmapNamen.h"
#include "core/TLigaControl.h"
#include "platform/Report.h"

namespace {

constexpr double ZeilenHoehe = 17;
constexpr double SpalteTitel = 300;
constexpr double Spaltenbreite = 44;
// The left edge of each title column: four national, six international, two national-team
// columns, the groups 16 units apart.
double spalteLinks(int titel) {
    // Meister starts at 300 + 60 = 360, Champions League at 360 + 4 * 44 + 16 = 552 and
    // Europameister at 360 + 10 * 44 + 32 = 832.
    const int gruppe = titel < ErfolgChampionsLeague ? 0 : (titel < ErfolgEuropameister ? 1 : 2);
    return SpalteTitel + 60 + titel * Spaltenbreite + gruppe * 16;
}

const char* const KopfTexte[] = {"Meister", "Pokal", "Super Cup"};

}  // namespace

void BaueTrainerErfolgsstatistikReport(report::Report& bericht, int zeilen, const QString& sortiertext,
                                       bool auslandHinweis, TrainerErfolgsZeilenGeber holeZeile) {
    // Has to come before the LadeBitmap calls below, which look the trophies up by these names.
    InitPokalBitmapNamen();
    bericht.schrift = report::schrift(8);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(64);
    kopf.label(0, 0, LigaControl.LigaName.q().trimmed()).schrift = report::schrift(14, true);
    kopf.label(0, 24, QStringLiteral("Trainer Erfolgsstatistik")).schrift = report::schrift(11, true);
    kopf.label(0, 42, sortiertext).schrift = report::schrift(9);
    kopf.strich(60, 3);

    report::Band& spalten = bericht.seitenkopf(62);
    const struct {
        const char* name;
        int von;
        int bis;
    } gruppen[] = {{"Nationale Erfolge", ErfolgMeister, ErfolgLigapokal},
                   {"Internationale Erfolge", ErfolgChampionsLeague, ErfolgWeltpokal},
                   {"Nationalteam", ErfolgEuropameister, ErfolgWeltmeister}};
    for (const auto& g : gruppen) {
        // Each frame begins 4 units before its first column and ends 4 before the next column
        // would start. The national frame runs from 356 to 532 and the international one begins at
        // 548, which leaves the gap of 16 between them.
        const double links = spalteLinks(g.von) - 4;
        const double rechts = spalteLinks(g.bis) + Spaltenbreite - 4;
        spalten.rahmen(QRectF(links, 2, rechts - links, 58));
        spalten.labelZentriert(links, rechts, 4, QString::fromUtf8(g.name)).schrift.setBold(true);
    }
    for (int t = 0; t < AnzahlTrainerTitel; ++t) {
        const QPixmap pokal = LadeBitmap(TrainerErfolgsstatistik::Pokalbild(t));
        if (!pokal.isNull()) {
            spalten.bild(QRectF(spalteLinks(t), 20, 32, 36)).bild = pokal.toImage();
        } else if (t < 3) {
            // KopfTexte has three entries, so the test t < 3 also guards the array. Later titles
            // without a picture get no heading.
            spalten.labelZentriert(spalteLinks(t) - 4, spalteLinks(t) + Spaltenbreite - 4, 34,
                                   QString::fromUtf8(KopfTexte[t]));
        }
    }
    spalten.label(4, 40, QStringLiteral("Trainername")).schrift.setBold(true);
    spalten.label(SpalteTitel, 40, QStringLiteral("Titel")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, zeilen);
    // The labels are kept by reference and filled later, which relies on the band leaving them in
    // place while more labels are added.
    report::Label& name = zeile.label(4, 1);
    // The total ends at 320 and the bracketed count starts at 324, so the totals line up whether
    // or not a bracket follows.
    report::Label& gesamt = zeile.labelRechts(SpalteTitel, SpalteTitel + 20, 1);
    report::Label& ausland = zeile.label(SpalteTitel + 24, 1);
    std::vector<report::Label*> titel;
    for (int t = 0; t < AnzahlTrainerTitel; ++t) {
        titel.push_back(&zeile.labelRechts(spalteLinks(t), spalteLinks(t) + 28, 1));
    }
    // The row function is moved into the callback because the parameter is gone once this function
    // returns, while the printing comes later. The captured label references point into the band,
    // not to locals.
    zeile.vorDemDruck = [holeZeile = std::move(holeZeile), &name, &gesamt, &ausland, titel](
                            report::Band&, const report::DruckKontext& k) {
        const TTrainerErfolgsZeile z = holeZeile(k.zeile);
        name.text = TrainerErfolgsstatistik::NamensText(z);
        gesamt.text = z.Gesamt == 0 ? QStringLiteral(" ") : QString::number(z.Gesamt);
        ausland.text = z.Ausland == 0 ? QString() : QStringLiteral("(") + QString::number(z.Ausland) + QStringLiteral(")");
        // The labels were added in title order, so index t means the same title in both arrays. A
        // zero prints as a blank to keep the titles won easy to spot.
        for (std::size_t t = 0; t < titel.size(); ++t) {
            titel[t]->text = z.Titel[t] == 0 ? QStringLiteral(" ") : QString::number(z.Titel[t]);
        }
    };

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.label(0, 2, auslandHinweis ? QStringLiteral("In Klammer die Anzahl im Ausland gewonnenen Titel.") : QString());
    fuss.strich(18, 2);
    fuss.seitenzahl(b - 80, 22);
}

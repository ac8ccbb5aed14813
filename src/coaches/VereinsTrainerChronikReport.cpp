/*
 * Builds the printed page by measuring first and placing afterwards. The base positions of the
 * mode are moved right as far as the widest period and function in the cells require, and only
 * then are the column heads and row labels placed, so both stand at the same positions. One row
 * band serves all entries: its labels are made once and a callback refills them before each row is
 * printed. That happens after this function has returned, which governs what the callback may
 * capture.
 */
#include "coaches/VereinsTrainerChronikReport.h"

#include <QImage>
#include <array>

#include "coaches/TrainerAnzeige.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 17;
// The room between a column's widest text and the next column.
constexpr double Abstand = 10;

// Where the columns of a mode stand: left edges of the texts, right edges of the counts.
struct Spalten {
    double Zeitraum;
    double Funktion;
    double Dauer;  // "Überblick" only
    std::array<double, 3> Bilanz;
    double Saison;  // "Detail" only: the season, the league after it
    double Liga;
    double Erfolge;
};
// A zero marks a column the mode does not print. In Detail the counts stand before the function,
// in the overview after the duration.
constexpr Spalten UeberblickSpalten{230, 360, 470, {610, 640, 670}, 0, 0, 690};
constexpr Spalten DetailSpalten{230, 480, 0, {410, 440, 470}, 590, 633, 824};

}  // namespace

void BaueVereinsTrainerChronikReport(report::Report& bericht, const QString& vereinsText,
                                     VereinsTrainerChronik::Modus modus,
                                     const std::vector<TTrainerChronikZeile>& eintraege,
                                     const std::vector<QStringList>& zellen) {
    const bool detail = modus == VereinsTrainerChronik::Detail;
    bericht.schrift = report::schrift(8);
    // The columns after the period move right where a period is wider than its column, those after
    // the function (overview) where a function is wider than its.
    Spalten s = detail ? DetailSpalten : UeberblickSpalten;
    QStringList zeitraeume;
    QStringList funktionen;
    for (const QStringList& c : zellen) {
        zeitraeume << c.value(2);
        funktionen << c.value(detail ? 6 : 3);
    }
    // Moves right only; narrower texts leave the base positions. With abFunktion false the
    // function column stays and only what follows it moves.
    const auto rueckeAb = [&s, detail](double um, bool abFunktion) {
        if (um <= 0) return;
        if (abFunktion) s.Funktion += um;
        s.Dauer += um;
        for (double& r : s.Bilanz) r += um;
        if (detail) {
            s.Saison += um;
            s.Liga += um;
        }
        s.Erfolge += um;
    };
    const double zeitraumEnde = s.Zeitraum + report::breitesterText(zeitraeume, bericht.schrift, bericht.einheit()) + Abstand;
    // The limit is the next column's left edge: 410 - 30 = 380 in Detail, as a count label is 30
    // wide, and 360 in the overview. A period 140 wide needs 230 + 140 + 10 = 380, so Detail stays
    // and the overview moves by 20.
    rueckeAb(zeitraumEnde - (detail ? s.Bilanz[0] - 30 : s.Funktion), true);
    // Works on the positions after the first move: with that move of 20, a function 110 wide needs
    // 380 + 110 + 10 = 500, which is 10 past the duration at 490.
    if (!detail)
        rueckeAb(s.Funktion + report::breitesterText(funktionen, bericht.schrift, bericht.einheit()) + Abstand - s.Dauer,
                 false);
    const double b = bericht.breite();

    report::Band& titel = bericht.seitenkopf(58);
    titel.label(0, 0, detail ? QStringLiteral("Vereins Trainer Chronik Detail") : QStringLiteral("Vereins Trainer Chronik"))
        .schrift = report::schrift(16, true);
    titel.strich(30, 2);
    titel.labelZentriert(0, b, 34, vereinsText).schrift = report::schrift(12, true);

    report::Band& koepfe =
        SpaltenkopfKasten(bericht, {{4, QStringLiteral("Nat. Trainer")},
                                    {s.Zeitraum, QStringLiteral("Zwischen")},
                                    {s.Funktion, QStringLiteral("Tätigkeit")},
                                    detail ? std::pair{s.Saison, QStringLiteral("Saison     Liga")}
                                           : std::pair{s.Dauer, QStringLiteral("        Zeitraum")}});
    for (std::size_t k = 0; k < 3; ++k) {
        // The picture ends at the right edge of its counts: 594 to 610 for the first one in an
        // unmoved overview.
        koepfe.bild(QRectF(s.Bilanz[k] - 16, 3, 16, 16)).bild = BilanzBild(BilanzDruckBilder[k]).toImage();
    }
    koepfe.label(s.Erfolge, 4, QStringLiteral("Erfolge")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, static_cast<int>(zellen.size()));
    report::Bild& flagge = zeile.bild(QRectF(4, 1, 21, 14), report::BildModus::Gestreckt);
    report::Label& name = zeile.label(30, 1);
    report::Label& zeitraum = zeile.label(s.Zeitraum, 1);
    report::Label& funktion = zeile.label(s.Funktion, 1);
    report::Label& dauer = zeile.label(s.Dauer, 1);
    std::array<report::Label*, 3> bilanz{};
    for (std::size_t k = 0; k < 3; ++k) bilanz[k] = &zeile.labelRechts(s.Bilanz[k] - 30, s.Bilanz[k], 1);
    report::Label& saison = zeile.label(s.Saison, 1);
    report::Label& liga = zeile.label(s.Liga, 1);
    report::Label& erfolge = zeile.label(s.Erfolge, 1);
    // The labels, eintraege and zellen live on outside this function and are captured by
    // reference; bilanz and detail are locals and must be copied.
    zeile.vorDemDruck = [&eintraege, &zellen, detail, &flagge, &name, &zeitraum, &funktion, &dauer, bilanz, &saison,
                         &liga, &erfolge](report::Band&, const report::DruckKontext& k) {
        // Printed rows count from 1. A row 0 would wrap to a huge index and get the empty cells,
        // like a row past the end.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const QStringList leer(10, QString());
        const QStringList& c = r < zellen.size() ? zellen[r] : leer;
        name.text = c.value(0).left(33);
        zeitraum.text = c.value(2);
        // A row without a name gets an empty image, which also removes the flag left from the row
        // before.
        flagge.bild = name.text.isEmpty() ? QImage() : (r < eintraege.size() ? TrainerDruckFlagge(eintraege[r].Nationalitaet) : QImage());
        if (detail) {
            for (std::size_t i = 0; i < 3; ++i) bilanz[i]->text = c.value(3 + static_cast<int>(i)).trimmed();
            funktion.text = c.value(6);
            saison.text = c.value(7);
            liga.text = c.value(8);
            erfolge.text = c.value(9);
            // The base position of this label is 0 in Detail, so text in it would print across the
            // flag and the name.
            dauer.text.clear();
        } else {
            funktion.text = c.value(3);
            dauer.text = c.value(4);
            for (std::size_t i = 0; i < 3; ++i) bilanz[i]->text = c.value(5 + static_cast<int>(i)).trimmed();
            erfolge.text = c.value(8);
            saison.text.clear();
            liga.text.clear();
        }
    };

    SeitenfussMitSeitenzahl(bericht);
}

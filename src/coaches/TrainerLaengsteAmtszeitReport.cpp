/*
 * Describes the printout as bands: a page head, the framed column heads, one row band repeated for
 * each term and the page foot. Nothing of a term is fixed while the report is built; the row
 * band's callback fills the same few labels anew before each row is printed.
 */
#include "coaches/TrainerLaengsteAmtszeitReport.h"

#include <QImage>

#include "coaches/TrainerAnzeige.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "platform/Report.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 17;
constexpr double SpalteName = 40;
constexpr double SpalteFlagge = 300;
constexpr double SpalteVerein = 330;
constexpr double SpalteFunktion = 540;
constexpr double SpalteZeitraum = 660;
constexpr double SpalteDauer = 820;

}  // namespace

void BaueTrainerLaengsteAmtszeitReport(report::Report& bericht, const std::vector<TAmtszeitEintrag>& gezeigt,
                                       int modus, const QString& ligaName) {
    bericht.schrift = report::schrift(8);

    // The band grows by 20 pixels, from 38 to 58, to make room for the league line, and the rule
    // below moves by the same 20, from 32 to 52, so it stays 6 pixels above the band's end.
    report::Band& titel = bericht.seitenkopf(modus == 1 ? 58 : 38);
    titel.label(0, 0, QStringLiteral("Die längste Trainer Amtszeiten")).schrift =
        report::schrift(16, true);
    if (modus == 1) {
        titel.label(0, 30, QStringLiteral("Trainer mit Vereinen aus der ") + ligaName).schrift =
            report::schrift(10);
    }
    titel.strich(modus == 1 ? 52 : 32, 3);

    SpaltenkopfKasten(bericht, {{4, QStringLiteral(" Nr.   Name")},
                                {SpalteFlagge, QStringLiteral("Nat.  Verein")},
                                {SpalteFunktion, QStringLiteral("Tätigkeit")},
                                {SpalteZeitraum, QStringLiteral("Zwischen")},
                                {SpalteDauer, QStringLiteral("Zeitraum")}});

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, static_cast<int>(gezeigt.size()));
    report::Label& rang = zeile.labelRechts(0, 30, 1);
    report::Label& name = zeile.label(SpalteName, 1);
    report::Bild& flagge = zeile.bild(QRectF(SpalteFlagge, 1, 21, 14), report::BildModus::Gestreckt);
    report::Label& verein = zeile.label(SpalteVerein, 1);
    report::Label& funktion = zeile.label(SpalteFunktion, 1);
    report::Label& zeitraum = zeile.label(SpalteZeitraum, 1);
    report::Label& dauer = zeile.label(SpalteDauer, 1);
    // Runs only while printing, after this function has returned. It may therefore capture the
    // labels of the band and the caller's list by reference, but no local object of this function.
    zeile.vorDemDruck = [&gezeigt, &rang, &name, &flagge, &verein, &funktion, &zeitraum, &dauer](
                            report::Band&, const report::DruckKontext& k) {
        // Print rows count from 1: row 1 reads gezeigt[0]. Row 0 would turn into a huge unsigned
        // index, so it fails the check below just like a row past the end and gives an empty term.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const TAmtszeitEintrag e = r < gezeigt.size() ? gezeigt[r] : TAmtszeitEintrag{};
        rang.text = QString::number(k.zeile) + u'.';
        name.text = AmtszeitName(e);
        flagge.bild = TrainerDruckFlagge(e.Nationalitaet);
        verein.text = e.Verein;
        funktion.text = TrainerFunktionText(e.Funktion);
        zeitraum.text = ZeitraumText(e.Beginn, e.Ende);
        dauer.text = AmtsdauerText(e.Dauer).left(30);
    };

    SeitenfussMitSeitenzahl(bericht);
}

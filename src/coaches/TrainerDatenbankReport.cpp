#include "coaches/TrainerDatenbankReport.h"

#include <QImage>

#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerDatenbank.h"
#include "platform/Report.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 19;

// Left edges of the columns; the running number ends at NummerRechts.
constexpr double NummerRechts = 30;
constexpr double SpalteName = 40;
constexpr double SpalteFlagge = 300;
constexpr double SpalteDatum = 334;
constexpr double SpalteVerein = 410;
constexpr double SpalteFunktion = 620;
constexpr double SpalteZeitraum = 745;
constexpr double SpalteBemerkung = 900;
// The heads of the narrow columns in the middle, in their larger font: a little apart from the
// columns below them, so that they do not run into each other.
constexpr double KopfNat = 290;
constexpr double KopfDatum = 330;
constexpr double KopfVerein = 432;

}  // namespace

void BaueTrainerDatenbankReport(report::Report& bericht, const TrainerDatenbank& liste, const QString& ligaName,
                                const QString& filterText) {
    bericht.schrift = report::schrift(8);
    const double b = bericht.breite();

    report::Band& kopf = LigaTitelKopf(bericht, 104, ligaName, QStringLiteral("Trainer Datenbank"));
    kopf.label(0, 52, filterText).schrift = report::schrift(10);
    kopf.strich(70, 2);
    kopf.rahmen(QRectF(0, 76, b, 24));
    const auto titel = [&kopf](double x, const QString& text) { kopf.label(x, 80, text).schrift = report::schrift(11, true); };
    // Each head over its own column, so that a wider font cannot push one into the next.
    titel(0, QStringLiteral(" Nr.   Name"));
    titel(KopfNat, QStringLiteral("Nat."));
    titel(KopfDatum, QStringLiteral("Geb.Datum"));
    titel(KopfVerein, QStringLiteral("Letzte Trainerstation"));
    titel(SpalteFunktion, QStringLiteral("Tätigkeit"));
    titel(SpalteZeitraum, QStringLiteral("Zwischen"));
    titel(SpalteBemerkung, QStringLiteral("Bemerkung"));

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, static_cast<int>(liste.Liste().size()));
    report::Label& nummer = zeile.labelRechts(0, NummerRechts, 2);
    report::Label& name = zeile.label(SpalteName, 2);
    report::Bild& flagge = zeile.bild(QRectF(SpalteFlagge, 2, 23, 15), report::BildModus::Gestreckt);
    report::Label& datum = zeile.label(SpalteDatum, 2);
    report::Label& verein = zeile.label(SpalteVerein, 2);
    report::Label& funktion = zeile.label(SpalteFunktion, 2);
    report::Label& zeitraum = zeile.label(SpalteZeitraum, 2);
    report::Label& bemerkung = zeile.label(SpalteBemerkung, 2);
    zeile.vorDemDruck = [&liste, &nummer, &name, &flagge, &datum, &verein, &funktion, &zeitraum, &bemerkung](
                            report::Band&, const report::DruckKontext& k) {
        const QStringList c = liste.Zellen(k.zeile);
        nummer.text = QString::number(k.zeile) + u'.';
        name.text = c.value(1);
        flagge.bild = TrainerDruckFlagge(liste.HoleZeile(k.zeile).Trainer.Nationalitaet.q());
        datum.text = c.value(3);
        verein.text = c.value(4);
        funktion.text = c.value(5);
        zeitraum.text = c.value(6);
        bemerkung.text = DatenbankDruckBemerkung(c.value(7));
    };

    SeitenfussMitSeitenzahl(bericht);
}

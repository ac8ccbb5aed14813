#include "coaches/TrainerLaengsteAmtszeitReport.h"

#include <QImage>

#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/Programmpfade.h"
#include "platform/Report.h"

namespace {

constexpr double ZeilenHoehe = 17;
constexpr double SpalteName = 40;
constexpr double SpalteFlagge = 300;
constexpr double SpalteVerein = 330;
constexpr double SpalteFunktion = 540;
constexpr double SpalteZeitraum = 660;
constexpr double SpalteDauer = 820;

QImage flaggeVon(const QString& kuerzel) {
    const QString code = kuerzel.trimmed();
    if (code.isEmpty() || !IstEinfacherDateiname(code)) return {};
    const QString datei = pfad::datei(FlaggenPfad, code + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    return QImage(datei);
}

}  // namespace

void BaueTrainerLaengsteAmtszeitReport(report::Report& bericht, const std::vector<TAmtszeitEintrag>& gezeigt,
                                       int modus, const QString& ligaName) {
    bericht.schrift = report::schrift(QStringLiteral("Arial"), 8);
    const double b = bericht.breite();

    report::Band& titel = bericht.seitenkopf(modus == 1 ? 58 : 38);
    titel.label(0, 0, QStringLiteral("Die längste Trainer Amtszeiten")).schrift =
        report::schrift(QStringLiteral("Arial"), 16, true);
    if (modus == 1) {
        titel.label(0, 30, QStringLiteral("Trainer mit Vereinen aus der ") + ligaName).schrift =
            report::schrift(QStringLiteral("Arial"), 10);
    }
    titel.strich(modus == 1 ? 52 : 32, 3);

    report::Band& koepfe = bericht.seitenkopf(26);
    koepfe.rahmen(QRectF(0, 0, b, 22));
    const auto fett = [&koepfe](double x, const QString& text) { koepfe.label(x, 4, text).schrift.setBold(true); };
    fett(4, QStringLiteral(" Nr.   Name"));
    fett(SpalteFlagge, QStringLiteral("Nat.  Verein"));
    fett(SpalteFunktion, QStringLiteral("Tätigkeit"));
    fett(SpalteZeitraum, QStringLiteral("Zwischen"));
    fett(SpalteDauer, QStringLiteral("Zeitraum"));

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, static_cast<int>(gezeigt.size()));
    report::Label& rang = zeile.labelRechts(0, 30, 1);
    report::Label& name = zeile.label(SpalteName, 1);
    report::Bild& flagge = zeile.bild(QRectF(SpalteFlagge, 1, 21, 14), report::BildModus::Gestreckt);
    report::Label& verein = zeile.label(SpalteVerein, 1);
    report::Label& funktion = zeile.label(SpalteFunktion, 1);
    report::Label& zeitraum = zeile.label(SpalteZeitraum, 1);
    report::Label& dauer = zeile.label(SpalteDauer, 1);
    zeile.vorDemDruck = [&gezeigt, &rang, &name, &flagge, &verein, &funktion, &zeitraum, &dauer](
                            report::Band&, const report::DruckKontext& k) {
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const TAmtszeitEintrag e = r < gezeigt.size() ? gezeigt[r] : TAmtszeitEintrag{};
        rang.text = QString::number(k.zeile) + u'.';
        name.text = AmtszeitName(e);
        flagge.bild = flaggeVon(e.Nationalitaet);
        verein.text = e.Verein;
        funktion.text = TrainerFunktionText(e.Funktion);
        zeitraum.text = ZeitraumText(e.Beginn, e.Ende);
        dauer.text = AmtsdauerText(e.Dauer).left(30);
    };

    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(6, 2);
    report::Label& seite = fuss.labelRechts(b - 200, b, 12);
    seite.textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}

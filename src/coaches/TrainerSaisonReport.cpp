#include "coaches/TrainerSaisonReport.h"

#include <memory>

#include "platform/Report.h"

namespace {

constexpr double ZeilenHoehe = 19;

QFont arial(double punkte, bool fett = false) { return report::schrift(QStringLiteral("Arial"), punkte, fett); }

void seitenKopf(report::Report& bericht, const QString& ligaName, const QString& titelText,
                const std::vector<std::pair<double, QString>>& titel) {
    const double b = bericht.breite();
    report::Band& kopf = bericht.seitenkopf(86);
    kopf.label(0, 0, ligaName).schrift = arial(16, true);
    kopf.label(0, 28, titelText).schrift = arial(14, true);
    kopf.strich(52, 2);
    kopf.rahmen(QRectF(0, 58, b, 24));
    for (const auto& [x, text] : titel) kopf.label(x, 62, text).schrift = arial(11, true);
}

}  // namespace

void BaueTrainerSaisonReport(report::Report& bericht, int zeilen, GridZeile zeile, const QString& ligaName,
                             const QString& saison) {
    constexpr double NummerRechts = 30;
    constexpr double SpalteName = 40;
    constexpr double SpalteVerein = 300;
    constexpr double SpalteFunktion = 520;
    constexpr double SpalteSpieltag = 667;
    constexpr double SpieltagRechts = 800;
    constexpr double SpalteBemerkung = 820;
    bericht.schrift = arial(8);
    const double b = bericht.breite();
    seitenKopf(bericht, ligaName, QStringLiteral("Alle Trainer der Saison ") + saison,
               {{0, QStringLiteral(" Nr.  Name ")},
                {SpalteVerein, QStringLiteral("Verein                                               Tätigkeit")},
                {SpalteSpieltag, QStringLiteral("Von/Bis Spieltag             Bemerkung")}});

    report::Band& band = bericht.zeilenband(ZeilenHoehe, zeilen);
    report::Label& nummer = band.labelRechts(0, NummerRechts, 2);
    report::Label& name = band.label(SpalteName, 2);
    report::Label& verein = band.label(SpalteVerein, 2);
    report::Label& funktion = band.label(SpalteFunktion, 2);
    report::Label& spieltage = band.labelRechts(SpalteSpieltag, SpieltagRechts, 2);
    report::Label& freitext = band.label(SpalteSpieltag, 2);
    report::Label& bemerkung = band.label(SpalteBemerkung, 2);
    band.vorDemDruck = [zeile = std::move(zeile), &nummer, &name, &verein, &funktion, &spieltage, &freitext,
                        &bemerkung](report::Band&, const report::DruckKontext& k) {
        const QStringList c = zeile(k.zeile);
        nummer.text = c.value(0).trimmed();
        name.text = c.value(1);
        verein.text = c.value(2);
        funktion.text = c.value(3);
        // A range right-aligned; any other text at the range's place, as it stands.
        const QString tage = c.value(4);
        const bool bereich = tage.contains(u'-');
        spieltage.text = bereich ? tage.trimmed() : QString();
        freitext.text = bereich ? QString() : tage;
        bemerkung.text = c.value(5);
    };

    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(6, 2);
    report::Label& seite = fuss.labelRechts(b - 200, b, 12);
    seite.textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}

void BaueTrainerSaisonEntlassungenReport(report::Report& bericht, int zeilen, GridZeile zeile,
                                         const QString& ligaName, const QString& saison) {
    constexpr double NummerRechts = 30;
    constexpr double SpalteName = 40;
    constexpr double SpalteVerein = 250;
    constexpr double SpieltagRechts = 530;
    constexpr double SpalteBemerkung = 545;
    bericht.schrift = arial(8);
    seitenKopf(bericht, ligaName, QStringLiteral("Trainer Entlassungen in der Saison ") + saison,
               {{0, QStringLiteral(" Nr.  Name ")},
                {SpalteVerein, QStringLiteral("Verein                                             Spieltag")},
                {SpalteBemerkung, QStringLiteral("Bemerkung   ")}});

    report::Band& band = bericht.zeilenband(ZeilenHoehe, zeilen);
    report::Label& nummer = band.labelRechts(0, NummerRechts, 2);
    report::Label& name = band.label(SpalteName, 2);
    report::Label& verein = band.label(SpalteVerein, 2);
    report::Label& spieltag = band.labelRechts(SpieltagRechts - 100, SpieltagRechts, 2);
    report::Label& bemerkung = band.label(SpalteBemerkung, 2);
    band.vorDemDruck = [zeile = std::move(zeile), &nummer, &name, &verein, &spieltag, &bemerkung](
                           report::Band&, const report::DruckKontext& k) {
        const QStringList c = zeile(k.zeile);
        nummer.text = c.value(0).trimmed();
        name.text = c.value(1);
        verein.text = c.value(2);
        spieltag.text = c.value(3).trimmed();
        bemerkung.text = c.value(4);
    };

    report::Band& fuss = bericht.seitenfuss(20);
    fuss.strich(6, 2);
}

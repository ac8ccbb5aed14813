/*
 * Lays out two printed lists, the postponed matches of one league and the overview across leagues,
 * as bands of a report. The builders only place labels and register callbacks; row texts and page
 * numbers are filled in when the report prints. The callbacks hold the match list by reference, so
 * the list must stay alive and unchanged until printing is over.
 */
#include "results/NachholspieleReport.h"

#include "core/DatumRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"

namespace {

QString AnzeigeDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

void Seitenfuss(report::Report& bericht) {
    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    // The page number is known only while printing, so the label gets a function instead of a
    // fixed text.
    fuss.labelRechts(0, bericht.breite(), 25).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite %1").arg(k.seite);
    };
}

}  // namespace

void BaueNachholspieleReport(report::Report& bericht, const std::vector<TNachholspiel>& liste,
                             const QString& ligaName) {
    bericht.schrift = report::schrift(10);
    report::Band& titel = bericht.band(200);
    titel.label(0, 0, ligaName).schrift = report::schmaleSchrift(20, true);
    titel.label(0, 100, QStringLiteral("Nachholspiele")).schrift = report::schrift(14, true);
    titel.strich(180, 5);

    report::Band& kopf = bericht.band(90);
    kopf.rahmen(QRectF(0, 10, bericht.breite(), 70), 3);
    kopf.label(20, 30, QStringLiteral("Spieltag         Datum")).schrift.setBold(true);
    kopf.label(500, 30, QStringLiteral("Spielpaarungen")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(50, static_cast<int>(liste.size()));
    // Ties the column titles to the row band as its heading line.
    zeile.kopfzeile = &kopf;
    report::Label& spieltag = zeile.labelRechts(0, 150, 5);
    report::Label& datum = zeile.label(220, 5);
    report::Label& paarung = zeile.label(500, 5);
    // One set of labels serves all rows and is refilled before each is printed. The captures refer
    // to the labels themselves, not to the local names, so they outlast this function.
    zeile.vorDemDruck = [&liste, &spieltag, &datum, &paarung](report::Band&, const report::DruckKontext& k) {
        // Report rows count from 1 and the vector from 0: row 1 reads entry 0. at() throws if the
        // row count and the list ever disagree.
        const TNachholspiel& s = liste.at(static_cast<std::size_t>(k.zeile - 1));
        spieltag.text = QString::number(s.Spieltag) + u'.';
        datum.text = AnzeigeDatum(s.Datum);
        paarung.text = VereinsName(s.HeimVerein) + QStringLiteral(" - ") + VereinsName(s.GastVerein);
    };
    Seitenfuss(bericht);
}

void BaueUeberblickReport(report::Report& bericht, const std::vector<TOffenesSpiel>& liste, const QString& saison) {
    bericht.schrift = report::schrift(10);
    // Title and column titles share the page header here, whereas the single-league report puts
    // them in separate bands.
    report::Band& kopf = bericht.seitenkopf(300);
    kopf.label(0, 0, QStringLiteral("Überblick der Nachholspiele")).schrift =
        report::schmaleSchrift(18, true);
    kopf.label(0, 100, QStringLiteral("Saison ") + saison).schrift = report::schrift(12, true);
    kopf.strich(170, 5);
    kopf.rahmen(QRectF(0, 200, bericht.breite(), 70), 3);
    kopf.label(20, 220, QStringLiteral("Liga")).schrift.setBold(true);
    kopf.label(900, 220, QStringLiteral("Spieltag       Datum       Nachholspiel")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(50, static_cast<int>(liste.size()));
    // The league name gets a box 850 wide, which ends before the matchday column begins at 900.
    report::Label& liga = zeile.label(QRectF(0, 5, 850, 45), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& spieltag = zeile.labelRechts(900, 1040, 5);
    report::Label& datum = zeile.label(1120, 5);
    report::Label& paarung = zeile.label(1400, 5);
    zeile.vorDemDruck = [&liste, &liga, &spieltag, &datum, &paarung](report::Band&, const report::DruckKontext& k) {
        const TOffenesSpiel& s = liste.at(static_cast<std::size_t>(k.zeile - 1));
        liga.text = s.LigaName;
        spieltag.text = QString::number(s.Spieltag) + u'.';
        datum.text = AnzeigeDatum(s.Datum);
        // These entries bring their club names as text, so no lookup by club number is needed as
        // in the single-league report.
        paarung.text = s.HeimName + QStringLiteral(" - ") + s.GastName;
    };
    Seitenfuss(bericht);
}

#include "coaches/TrainerSaisonReport.h"

#include <utility>
#include <vector>

#include "platform/Report.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 19;

// The head of every page: league, title, a rule and the framed column heads, each at its column
// (from `links`, or right-aligned up to `rechts` where that is set, as the column's texts stand).
struct Kopf {
    double links;
    double rechts;
    QString text;
};

void seitenKopf(report::Report& bericht, const QString& ligaName, const QString& titelText,
                const std::vector<Kopf>& titel) {
    const double b = bericht.breite();
    report::Band& kopf = LigaTitelKopf(bericht, 86, ligaName, titelText);
    kopf.strich(52, 2);
    kopf.rahmen(QRectF(0, 58, b, 24));
    for (const Kopf& k : titel) {
        report::Label& l = k.rechts > 0 ? kopf.labelRechts(k.links, k.rechts, 62) : kopf.label(k.links, 62);
        l.text = k.text;
        l.schrift = report::schrift(11, true);
    }
}

// A column of the row band: its text from the cells of the grid row, at `links`, or
// right-aligned up to `rechts` where that is set.
struct Spalte {
    double links;
    double rechts;
    std::function<QString(const QStringList&)> text;
};

std::function<QString(const QStringList&)> zelle(int c) {
    return [c](const QStringList& zellen) { return zellen.value(c); };
}

std::function<QString(const QStringList&)> zelleOhneRand(int c) {
    return [c](const QStringList& zellen) { return zellen.value(c).trimmed(); };
}

// One band per grid row, its columns filled from the row as it prints.
void zeilenband(report::Report& bericht, int zeilen, GridZeile zeile, std::vector<Spalte> spalten) {
    report::Band& band = bericht.zeilenband(ZeilenHoehe, zeilen);
    std::vector<report::Label*> labels;
    for (const Spalte& s : spalten) {
        labels.push_back(s.rechts > 0 ? &band.labelRechts(s.links, s.rechts, 2) : &band.label(s.links, 2));
    }
    band.vorDemDruck = [zeile = std::move(zeile), spalten = std::move(spalten), labels](
                           report::Band&, const report::DruckKontext& k) {
        const QStringList c = zeile(k.zeile);
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->text = spalten[i].text(c);
    };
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
    bericht.schrift = report::schrift(8);
    seitenKopf(bericht, ligaName, QStringLiteral("Alle Trainer der Saison ") + saison,
               {{0, 0, QStringLiteral(" Nr.  Name ")},
                {SpalteVerein, 0, QStringLiteral("Verein")},
                {SpalteFunktion, 0, QStringLiteral("Tätigkeit")},
                {SpalteSpieltag, 0, QStringLiteral("vom/bis Spieltag")},
                {SpalteBemerkung, 0, QStringLiteral("Bemerkung")}});

    // A range right-aligned; any other text at the range's place, as it stands.
    const auto bereich = [](const QStringList& c) { return c.value(4).contains(u'-'); };
    zeilenband(bericht, zeilen, std::move(zeile),
               {{0, NummerRechts, zelleOhneRand(0)},
                {SpalteName, 0, zelle(1)},
                {SpalteVerein, 0, zelle(2)},
                {SpalteFunktion, 0, zelle(3)},
                {SpalteSpieltag, SpieltagRechts,
                 [bereich](const QStringList& c) { return bereich(c) ? c.value(4).trimmed() : QString(); }},
                {SpalteSpieltag, 0, [bereich](const QStringList& c) { return bereich(c) ? QString() : c.value(4); }},
                {SpalteBemerkung, 0, zelle(5)}});

    SeitenfussMitSeitenzahl(bericht);
}

void BaueTrainerSaisonEntlassungenReport(report::Report& bericht, int zeilen, GridZeile zeile,
                                         const QString& ligaName, const QString& saison) {
    constexpr double NummerRechts = 30;
    constexpr double SpalteName = 40;
    constexpr double SpalteVerein = 250;
    constexpr double SpieltagRechts = 520;
    // Room for the longest remark, "Vom Traineramt zurückgetreten".
    constexpr double SpalteBemerkung = 535;
    bericht.schrift = report::schrift(8);
    seitenKopf(bericht, ligaName, QStringLiteral("Trainer Entlassungen in der Saison ") + saison,
               {{0, 0, QStringLiteral(" Nr.  Name ")},
                {SpalteVerein, 0, QStringLiteral("Verein")},
                {SpieltagRechts - 100, SpieltagRechts, QStringLiteral("Spieltag")},
                {SpalteBemerkung, 0, QStringLiteral("Bemerkung")}});

    zeilenband(bericht, zeilen, std::move(zeile),
               {{0, NummerRechts, zelleOhneRand(0)},
                {SpalteName, 0, zelle(1)},
                {SpalteVerein, 0, zelle(2)},
                {SpieltagRechts - 100, SpieltagRechts, zelleOhneRand(3)},
                {SpalteBemerkung, 0, zelle(4)}});

    report::Band& fuss = bericht.seitenfuss(20);
    fuss.strich(6, 2);
}

/*
 * Lays out the printout of a coach's matches against one club as bands of a report object. The
 * bands and their labels are made once; what depends on the page or the row is filled in later by
 * two vorDemDruck callbacks. One shortens the coach band and hides its totals after page 1, the
 * other writes match k into the labels of the single row band. Both hold pointers or references to
 * band elements, so those elements must stay in place for as long as the report is used.
 */
#include "coaches/TrainerGegenVereinReport.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>

#include "coaches/TrainerAnzeige.h"
#include "core/DatumRoutinen.h"
#include "core/TLaenderClass.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"

namespace {

constexpr double KopfHoehe = 165;     // the coach band on the first page
// The cut falls below the club line at y 72 and level with the top of the hands at y 100, so
// everything hidden on later pages lies under it.
constexpr double KopfGekuerzt = 100;  // on every later page: the name lines only
constexpr double ZeilenHoehe = 20;

// Columns of the match lines.
constexpr double SpalteHand = 8;
constexpr double SpalteSaison = 40;
constexpr double SpalteVerein = 110;
constexpr double SpalteDatum = 380;
constexpr double SpaltePaarung = 480;
constexpr double SpalteErgebnis = 960;

// The order won, drawn, lost is relied on twice: handbild maps G, U and V to 0, 1 and 2, and the
// totals put werte[i + 1] under hand i.
const std::array<const char*, 3> Handbilder{"HANDSIEG", "HANDUNENTSCHIEDENDRUCK", "HANDNIEDERLAGE"};

// Any letter other than G, U or V gives a null image, so such a row carries no hand.
QImage handbild(char ergebnis) {
    const int i = ergebnis == 'G' ? 0 : (ergebnis == 'U' ? 1 : (ergebnis == 'V' ? 2 : -1));
    if (i < 0) return {};
    return LadeBitmap(QString::fromLatin1(Handbilder[static_cast<std::size_t>(i)])).toImage();
}

}  // namespace

void BaueTrainerGegenVereinReport(report::Report& bericht, int zeilen, const QString& verein, const TTrainer& trainer,
                                  const TGegenVereinSummen& summen, GegenVereinZeilenGeber holeZeile) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();

    report::Band& titel = bericht.seitenkopf(34);
    titel.label(0, 0, QStringLiteral("Persönliche Trainer Statistik gegen einen bestimmten Verein")).schrift =
        report::schrift(16, true);
    titel.strich(30, 3);

    // The coach band: name, birth date, nationality and club; the totals on the first page only.
    report::Band& person = bericht.seitenkopf(KopfHoehe);
    QString name = trainer.Nachname.q();
    if (!trainer.Vorname.q().isEmpty()) name += QStringLiteral(", ") + trainer.Vorname.q();
    report::Label& nameLabel = person.labelZentriert(0, b, 4, name);
    nameLabel.schrift = report::schrift(12, true);
    if (!trainer.Geburtsdatum.q().isEmpty()) {
        person.labelZentriert(0, b, 24,
                              u'(' +
                                  DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"),
                                                 trainer.Geburtsdatum.q()) +
                                  u')');
    }
    const QString kuerzel = trainer.Nationalitaet.q().trimmed();
    // Without a country code or without the Laender table the name stays empty, and the line is
    // then left out unless there is a flag.
    const QString land = kuerzel.isEmpty() || !Laender ? QString() : Laender->NameVonKuerzel(kuerzel);
    const QImage flagge = TrainerDruckFlagge(kuerzel);
    if (!flagge.isNull()) {
        const double textBreite = QFontMetricsF(person.schrift).horizontalAdvance(land);
        // Flag, a gap of 5 and text are centred as one block. With b = 1000, a flag 30 wide and
        // text 100 wide, the flag starts at 432.5 and the text at 467.5.
        const double links = (b - (flagge.width() + 5 + textBreite)) / 2;
        person.bild(QRectF(links, 42, flagge.width(), flagge.height())).bild = flagge;
        person.label(links + flagge.width() + 5, 44, land);
    } else if (!land.isEmpty()) {
        person.labelZentriert(0, b, 44, land);
    }
    person.labelZentriert(0, b, 72, QStringLiteral("Persönliche Trainer Statistik gegen ") + verein).schrift =
        report::schrift(11, true);
    const double mitte = b / 2;
    std::vector<report::Label*> summenTeile;
    std::vector<report::Bild*> haende;
    summenTeile.push_back(&person.labelZentriert(mitte - 120, mitte - 60, 106, QStringLiteral("Spiele")));
    for (std::size_t i = 0; i < Handbilder.size(); ++i) {
        const double x = mitte - 60 + 60 * static_cast<double>(i);
        report::Bild& hand = person.bild(QRectF(x + 18, 100, 24, 24), report::BildModus::Proportional);
        hand.bild = LadeBitmap(QString::fromLatin1(Handbilder[i])).toImage();
        haende.push_back(&hand);
    }
    const std::array<int, 4> werte{summen.Spiele, summen.Gewonnen, summen.Unentschieden, summen.Verloren};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // Four cells of 60 run from mitte - 120 to mitte + 120; the first holds the matches, so
        // the won matches start at mitte - 60, the cell of the first hand.
        const double x = mitte - 120 + 60 * static_cast<double>(i);
        summenTeile.push_back(&person.labelZentriert(x, x + 60, 134, QString::number(werte[i])));
    }
    report::Linie& summenStrich = person.linie(mitte - 120, 128, mitte + 120, 128);
    // The two vectors are copied because they end with this function; the captured reference names
    // the line itself.
    person.vorDemDruck = [summenTeile, haende, &summenStrich](report::Band& band, const report::DruckKontext& k) {
        const bool erste = k.seite == 1;
        // The height and the visibility are set in both directions on each call, so a further run
        // starting at page 1 gets the full band back.
        band.hoehe = erste ? KopfHoehe : KopfGekuerzt;
        for (report::Label* l : summenTeile) l->sichtbar = erste;
        for (report::Bild* h : haende) h->sichtbar = erste;
        summenStrich.sichtbar = erste;
    };

    report::Band& spalten = bericht.seitenkopf(26);
    spalten.rahmen(QRectF(0, 2, b, 22));
    // One label heads two columns: the blanks inside the text push its second part towards
    // SpalteVerein, so a new font or column position also needs a new gap.
    spalten.label(SpalteSaison, 6, QStringLiteral("Saison       Trainer des Vereins")).schrift.setBold(true);
    spalten.label(SpalteDatum, 6, QStringLiteral("Datum")).schrift.setBold(true);
    spalten.label(SpaltePaarung, 6, QStringLiteral("Spielpaarung")).schrift.setBold(true);
    spalten.label(SpalteErgebnis, 6, QStringLiteral("Ergebnis")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, zeilen);
    report::Bild& hand = zeile.bild(QRectF(SpalteHand, 1, 18, 18), report::BildModus::Proportional);
    report::Label& saison = zeile.label(SpalteSaison, 3);
    report::Label& trainerVerein = zeile.label(SpalteVerein, 3);
    report::Label& datum = zeile.label(SpalteDatum, 3);
    report::Label& paarung = zeile.label(SpaltePaarung, 3);
    report::Label& ergebnis = zeile.label(SpalteErgebnis, 3);
    zeile.vorDemDruck = [holeZeile = std::move(holeZeile), &hand, &saison, &trainerVerein, &datum, &paarung,
                         &ergebnis](report::Band&, const report::DruckKontext& k) {
        // k.zeile is handed on as the row number 1..zeilen. Each element of the band is
        // overwritten for each row, so nothing of the previous match remains.
        const TGegenVereinSpiel z = holeZeile(k.zeile);
        hand.bild = handbild(z.Ergebnis);
        saison.text = z.Saison.q();
        trainerVerein.text = z.TrainerVereinName.q();
        datum.text = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), z.Datum.q());
        paarung.text = TrainerGegenVerein::Paarung(z);
        ergebnis.text = TrainerGegenVerein::Ergebnis(z);
    };

    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(4, 3);
    fuss.seitenzahl(b - 80, 10);
}

/*
 * Lays out the printed coach history from rows that already hold finished text. It sets up three
 * page heads (title, coach with leagues and nationality, column titles) and then one band that is
 * printed once per history row. Two callbacks stay behind in the report and run while it prints:
 * one switches the first-page parts on or off, the other puts the current row's texts into the
 * labels of the row band. Both work through references to elements of the bands, so those elements
 * must not move once they are created.
 */
#include "coaches/TrainerHistorieReport.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <array>
#include <functional>

#include "coaches/TrainerAnzeige.h"
#include "core/DatumRoutinen.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLaenderClass.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 16;
constexpr double NamensHoehe = 44;
// The box takes this many leagues at most; further rows of Ligen are not printed. BoxHoehen holds
// one height per possible row count, so a change here needs new heights too.
constexpr int BoxZeilen = 4;
// The league box: its height for 1, 2, 3 and more rows.
constexpr std::array<double, BoxZeilen> BoxHoehen{53, 75, 93, 113};
constexpr double BoxBreite = 440;
constexpr double NationHoehe = 24;
constexpr double Abstand = 6;

// The columns of a history line: left edges, and the right edges of the won, drawn, lost counts.
constexpr double SpalteVerein = 0;
constexpr double SpalteZeitraum = 200;
constexpr double SpalteFunktion = 332;  // unless a period is wider than its column
constexpr std::array<double, 3> BilanzRechts{520, 552, 584};
constexpr double SpalteSaison = 600;
constexpr double SpalteLiga = 660;
constexpr double SpalteErfolge = 840;

// Returns a null image when the code is blank, the flag file is missing or Qt cannot load it. The
// caller tests only isNull(), so in all three cases the nationality is printed without a flag and
// without a gap for it.
QImage flaggeVon(const QString& kuerzel) {
    if (kuerzel.trimmed().isEmpty()) return {};
    const QString datei = pfad::datei(FlaggenPfad, kuerzel.trimmed() + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    return QImage(datei);
}

}  // namespace

void BaueTrainerHistorieReport(report::Report& bericht, const TTrainerHistorieDruck& daten) {
    // Set before anything is measured: the widths of the periods and of the bold column heads
    // below are taken from this font.
    bericht.schrift = report::schrift(8);
    const double b = bericht.breite();

    report::Band& titel = bericht.seitenkopf(34);
    titel.label(0, 0, QStringLiteral("Trainer Historie")).schrift = report::schrift(16, true);
    titel.strich(30, 2);

    // The name band; on the first page also the leagues and the nationality.
    const TTrainer& t = daten.Trainer;
    QString name = t.Nachname.q();
    if (!t.Vorname.q().trimmed().isEmpty()) name += QStringLiteral(", ") + t.Vorname.q();
    const QString datum =
        t.Geburtsdatum.q().trimmed().isEmpty()
            ? QString()
            : u'(' + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), t.Geburtsdatum.q()) +
                  u')';
    report::Band& person = bericht.seitenkopf(NamensHoehe);
    person.labelZentriert(0, b, 2, name).schrift = report::schrift(14, true);
    person.labelZentriert(0, b, 24, datum).schrift = report::schrift(10);

    const int boxZeilen = std::min<int>(BoxZeilen, static_cast<int>(daten.Ligen.size()));
    // The heights start with the one for a single row, hence the index one lower: three leagues
    // take BoxHoehen[2], 93. With no league the box has height 0 and stays hidden.
    const double boxHoehe = boxZeilen > 0 ? BoxHoehen[static_cast<std::size_t>(boxZeilen - 1)] : 0;
    const double boxLinks = (b - BoxBreite) / 2;
    const double boxOben = NamensHoehe;
    // Collects the visibility flag of each element that belongs to page one only. An element added
    // to the box without being entered here would also be printed on later pages, where the band
    // is only as high as the name.
    std::vector<std::reference_wrapper<bool>> ersteSeite;
    report::Rahmen& box = person.rahmen(QRectF(boxLinks, boxOben, BoxBreite, boxHoehe));
    ersteSeite.push_back(box.sichtbar);
    report::Label& liga = person.label(boxLinks + 8, boxOben + 6, QStringLiteral("Liga"));
    liga.schrift.setBold(true);
    ersteSeite.push_back(liga.sichtbar);
    report::Label& einsaetze =
        person.labelRechts(boxLinks + 230, boxLinks + 300, boxOben + 6, QStringLiteral("Einsätze"));
    einsaetze.schrift.setBold(true);
    ersteSeite.push_back(einsaetze.sichtbar);
    const std::array<double, 3> boxRechts{boxLinks + 340, boxLinks + 380, boxLinks + 420};
    for (std::size_t k = 0; k < 3; ++k) {
        report::Bild& bild = person.bild(QRectF(boxRechts[k] - 16, boxOben + 4, 16, 16));
        bild.bild = BilanzBild(BilanzDruckBilder[k]).toImage();
        ersteSeite.push_back(bild.sichtbar);
    }
    for (int r = 0; r < boxZeilen; ++r) {
        const QStringList& zellen = daten.Ligen[static_cast<std::size_t>(r)];
        const double y = boxOben + 26 + 20 * r;
        ersteSeite.push_back(person.label(boxLinks + 8, y, zellen.value(0)).sichtbar);
        ersteSeite.push_back(person.labelRechts(boxLinks + 230, boxLinks + 300, y, zellen.value(1).trimmed()).sichtbar);
        for (std::size_t k = 0; k < 3; ++k) {
            const QString zahl = zellen.value(2 + static_cast<int>(k)).trimmed();
            ersteSeite.push_back(person.labelRechts(boxRechts[k] - 40, boxRechts[k], y, zahl).sichtbar);
        }
    }
    // The nationality: the country's name, with its flag 5 units before it; both centred.
    const double nationOben = boxOben + boxHoehe + Abstand;
    const QString land =
        t.Nationalitaet.q().trimmed().isEmpty() || !Laender ? QString() : Laender->NameVonKuerzel(t.Nationalitaet.q());
    const QImage flagge = flaggeVon(t.Nationalitaet.q());
    report::Label& nation = person.label(0, nationOben + 2, land);
    nation.schrift = report::schrift(10);
    const double textBreite = QFontMetricsF(nation.schrift).horizontalAdvance(land);
    const double flaggenBreite = flagge.isNull() ? 0 : 24;
    // Flag, gap and text are centred as one block. For a text 60 wide with a flag the block
    // measures 24 + 5 + 60 = 89, so it starts at (b - 89) / 2 and the text 29 further right;
    // without a flag only the text counts.
    const double links = (b - textBreite - (flagge.isNull() ? 0 : flaggenBreite + 5)) / 2;
    report::Bild& flaggenBild =
        person.bild(QRectF(links, nationOben + 2, flaggenBreite, 16), report::BildModus::Gestreckt);
    flaggenBild.bild = flagge;
    nation.rahmen.moveLeft(flagge.isNull() ? links : links + flaggenBreite + 5);
    ersteSeite.push_back(nation.sichtbar);
    ersteSeite.push_back(flaggenBild.sichtbar);
    const bool mitLigen = boxZeilen > 0;
    // Captures the list of references by value, because the local one is gone when the report
    // prints. The height follows the visibility: with four leagues page one needs 44 + 113 + 6 +
    // 24 = 187, later pages only 44. Without a league the nationality is left out on page one as
    // well.
    person.vorDemDruck = [ersteSeite, mitLigen, nationOben](report::Band& band, const report::DruckKontext& k) {
        const bool zeigen = mitLigen && k.seite == 1;
        for (bool& sichtbar : ersteSeite) sichtbar = zeigen;
        band.hoehe = zeigen ? nationOben + NationHoehe : NamensHoehe;
    };

    report::Band& spalten = bericht.seitenkopf(26);
    const auto fett = [&spalten](double x, const QString& text) { spalten.label(x, 4, text).schrift.setBold(true); };
    fett(SpalteVerein, QStringLiteral("Verein"));
    // The function starts clear of the widest period; the head of both stands so that its
    // "Tätigkeit" is over the function.
    QStringList zeitraeume;
    for (const QStringList& c : daten.Zeilen) zeitraeume << c.value(1);
    // A period up to 122 units wide leaves the function at 332; one of 130 moves it to 200 + 130 +
    // 10 = 340.
    const double spalteFunktion = std::max(
        SpalteFunktion, SpalteZeitraum + report::breitesterText(zeitraeume, bericht.schrift, bericht.einheit()) + 10);
    QFont fettSchrift = bericht.schrift;
    fettSchrift.setBold(true);
    const QString zwischen = QStringLiteral("Zwischen                   ");
    fett(std::max(SpalteZeitraum, spalteFunktion - report::textBreite(zwischen, fettSchrift, bericht.einheit())),
         zwischen + QStringLiteral("Tätigkeit"));
    for (std::size_t k = 0; k < 3; ++k) {
        spalten.bild(QRectF(BilanzRechts[k] - 16, 2, 16, 16)).bild = BilanzBild(BilanzDruckBilder[k]).toImage();
    }
    fett(SpalteSaison, QStringLiteral("Saison    Liga"));
    fett(SpalteErfolge, QStringLiteral("Erfolge"));
    spalten.strich(22);

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, static_cast<int>(daten.Zeilen.size()));
    report::Label& verein = zeile.label(SpalteVerein, 1);
    report::Label& zeitraum = zeile.label(SpalteZeitraum, 1);
    report::Label& funktion = zeile.label(spalteFunktion, 1);
    std::array<report::Label*, 3> bilanz{};
    for (std::size_t k = 0; k < 3; ++k) bilanz[k] = &zeile.labelRechts(BilanzRechts[k] - 30, BilanzRechts[k], 1);
    report::Label& saison = zeile.label(SpalteSaison, 1);
    report::Label& ligaName = zeile.label(SpalteLiga, 1);
    report::Label& erfolge = zeile.label(SpalteErfolge, 1);
    // The labels are created once and refilled for each row. k.zeile counts from 1; a row outside
    // the data prints empty cells instead of reading past the vector. Cell 6 of a row is not
    // printed.
    zeile.vorDemDruck = [&daten, &verein, &zeitraum, &funktion, bilanz, &saison, &ligaName, &erfolge](
                            report::Band&, const report::DruckKontext& k) {
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const QStringList leer(10, QString());
        const QStringList& c = r < daten.Zeilen.size() ? daten.Zeilen[r] : leer;
        verein.text = c.value(0);
        zeitraum.text = c.value(1);
        funktion.text = c.value(2);
        for (std::size_t i = 0; i < 3; ++i) bilanz[i]->text = c.value(3 + static_cast<int>(i)).trimmed();
        saison.text = c.value(7);
        ligaName.text = c.value(8);
        erfolge.text = c.value(9);
    };

    SeitenfussMitSeitenzahl(bericht);
}

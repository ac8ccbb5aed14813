/*
 * Lays out a coach's page as a sequence of bands added from top to bottom: head, person, remark,
 * stations, successes, foot. Fixed texts are written while the bands are built, but the station
 * and success bands hold empty labels that a callback refills for each row. These callbacks keep
 * references to the row lists inside `info` and to the labels, so both must stay where they are
 * until printing is done. The order in which the bands are requested is the order of the page.
 */
#include "coaches/TrainerInformationReport.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerInformation.h"
#include "platform/Report.h"
#include "players/PersonenReportTeile.h"

namespace {

constexpr double ZeilenHoehe = 18;
constexpr double FlaggenBreite = 24;
constexpr double FlaggenHoehe = 16;

}  // namespace

void BaueTrainerInformationReport(report::Report& bericht, const TrainerInformation& info, const QString& ligaName,
                                  const QString& bemerkung) {
    bericht.schrift = report::schrift(8);
    const double b = bericht.breite();
    const double mitte = b / 2;

    report::Band& kopf = LigaTitelKopf(bericht, 58, ligaName, QStringLiteral("Trainer Information"));
    kopf.strich(54, 2);

    // The coach: name, birth date, then flag and country centred together.
    const TTrainer& t = info.Trainer();
    // Surname first; the comma comes only with a first name, so a coach without one shows no
    // dangling ", ".
    QString name = t.Nachname.q();
    if (!t.Vorname.q().isEmpty()) name += QStringLiteral(", ") + t.Vorname.q();
    report::Band& person = bericht.band(74);
    person.labelZentriert(0, b, 4, name).schrift = report::schrift(14, true);
    person.labelZentriert(0, b, 28, info.GeburtsText()).schrift = report::schrift(10);
    const QString land = info.LandText();
    const QImage flagge = land.isEmpty() ? QImage() : TrainerDruckFlagge(t.Nationalitaet.q());
    // Placed at the left edge for now: its final position depends on the text's width, which can
    // be measured only once its font is set.
    report::Label& nation = person.label(0, 50, land);
    nation.schrift = report::schrift(10);
    const double textBreite = QFontMetricsF(nation.schrift).horizontalAdvance(land);
    // The flag's width plus a gap of 5, or nothing without a flag, so that the country alone is
    // then centred. With b = 700, a text 60 wide and a flag, links is (700 - 60 - 29) / 2 = 305.5
    // and the text starts at 334.5.
    const double mitFlagge = flagge.isNull() ? 0 : FlaggenBreite + 5;
    const double links = (b - textBreite - mitFlagge) / 2;
    person.bild(QRectF(links, 50, flagge.isNull() ? 0 : FlaggenBreite, FlaggenHoehe), report::BildModus::Gestreckt)
        .bild = flagge;
    nation.rahmen.moveLeft(links + mitFlagge);

    // The remark, only when there is one: its lines as the page shows them.
    const QStringList zeilen = bemerkung.split(u'\n');
    if (!bemerkung.trimmed().isEmpty()) {
        // Splitting yields at least one part even for an empty text, so the test above looks at
        // the trimmed remark and not at this count. Three lines give a band of 115 and a text box
        // of 75 from 32 down, which leaves 8 below it.
        const double zeilenzahl = static_cast<double>(zeilen.size());
        report::Band& band = bericht.band(55 + 20 * zeilenzahl);
        band.strich(4);
        band.label(0, 10, QStringLiteral("Bemerkung :")).schrift = report::schrift(10, true);
        report::Label& text = band.label(QRectF(0, 32, b, 15 + 20 * zeilenzahl), zeilen.join(u'\n') + u'\n',
                                         Qt::AlignLeft | Qt::AlignTop);
        text.umbruch = true;
    }

    // The stations.
    const double spalteVerein = b * 0.24;
    const double spalteFunktion = b * 0.55;
    const double spalteBemerkung = b * 0.75;
    report::Band& stationsKopf = bericht.band(52);
    stationsKopf.strich(4);
    stationsKopf.label(0, 10, QStringLiteral("Trainerstationen :")).schrift = report::schrift(10, true);
    // One label carries two headings, spaced by blanks: a change to spalteVerein or
    // spalteBemerkung moves the cells but not these words.
    stationsKopf.label(0, 32, QStringLiteral("Zwischen                        Verein")).schrift = report::schrift(9, true);
    stationsKopf.label(spalteFunktion, 32, QStringLiteral("Tätigkeit                     Bemerkung")).schrift =
        report::schrift(9, true);
    const std::vector<QStringList>& stationen = info.StationsZeilen();
    report::Band& station = bericht.zeilenband(ZeilenHoehe, static_cast<int>(stationen.size()));
    station.kopfzeile = &stationsKopf;
    report::Label& zeitraum = station.label(0, 1);
    report::Label& verein = station.label(spalteVerein, 1);
    report::Label& funktion = station.label(spalteFunktion, 1);
    report::Label& abgang = station.label(spalteBemerkung, 1);
    station.vorDemDruck = [&stationen, &zeitraum, &verein, &funktion, &abgang](report::Band&,
                                                                              const report::DruckKontext& k) {
        // Rows count from 1, the list from 0. The index is not checked here; it relies on the band
        // being given exactly the list's size as its row count.
        const QStringList& c = stationen[static_cast<std::size_t>(k.zeile - 1)];
        zeitraum.text = c.value(0);
        verein.text = c.value(1);
        funktion.text = c.value(2);
        abgang.text = c.value(3);
    };

    // The successes side by side; a heading whose list is empty stays blank.
    const std::vector<QStringList>& national = info.NationaleZeilen();
    const std::vector<QStringList>& international = info.InternationaleZeilen();
    const double rechts = mitte + 10;
    const double jahrAbstand = b * 0.24;
    // Stays null when both lists are empty; the row band below then has no heading and zero rows.
    report::Band* kopfDerErfolge = nullptr;
    if (!national.empty() || !international.empty()) {
        report::Band& erfolgsKopf = bericht.band(56);
        kopfDerErfolge = &erfolgsKopf;
        erfolgsKopf.strich(8);
        const auto ueberschrift = [&erfolgsKopf, jahrAbstand](double x, const QString& titel, bool zeigen) {
            erfolgsKopf.label(x, 14, zeigen ? titel : QString()).schrift = report::schrift(10, true);
            erfolgsKopf.label(x, 36, zeigen ? QStringLiteral("Verein") : QString()).schrift = report::schrift(9, true);
            erfolgsKopf.label(x + jahrAbstand, 36, zeigen ? QStringLiteral("Jahr / Erfolg") : QString()).schrift =
                report::schrift(9, true);
        };
        ueberschrift(0, QStringLiteral("Nationale Trainererfolge :"), !national.empty());
        ueberschrift(rechts, QStringLiteral("Internationale Trainererfolge :"), !international.empty());
    }
    // The longer list decides: 3 national and 5 international titles make 5 rows, the last two
    // blank on the left.
    const int erfolgsZeilen = static_cast<int>(std::max(national.size(), international.size()));
    report::Band& erfolg = bericht.zeilenband(ZeilenHoehe, erfolgsZeilen);
    erfolg.kopfzeile = kopfDerErfolge;
    report::Label& nVerein = erfolg.label(0, 1);
    report::Label& nText = erfolg.label(jahrAbstand, 1);
    report::Label& iVerein = erfolg.label(rechts, 1);
    report::Label& iText = erfolg.label(rechts + jahrAbstand, 1);
    erfolg.vorDemDruck = [&national, &international, &nVerein, &nText, &iVerein, &iText](
                             report::Band&, const report::DruckKontext& k) {
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        // The same labels serve every row, so the shorter side must be emptied explicitly, or its
        // last title would be repeated in the rows after it.
        nVerein.text = r < national.size() ? national[r].value(0) : QString();
        nText.text = r < national.size() ? national[r].value(1) : QString();
        iVerein.text = r < international.size() ? international[r].value(0) : QString();
        iText.text = r < international.size() ? international[r].value(1) : QString();
    };

    report::Band& fuss = bericht.seitenfuss(16);
    fuss.strich(6, 2);
}

/*
 * Puts the computed list of youngest or oldest players into a grid window and hands the same rows
 * to the printout. The shared member statistik_ holds both the mode and the rows: SetzeModus has
 * to set the mode first, BerechneStatistik fills the rows, and FuelleTabelle, ZeichneZelle and
 * ErstelleReport read them afterwards. The age and appearance cells are painted here in two lines,
 * the row height being chosen to fit.
 */
#include "history/LigaSpielerJungAltForm.h"

#include <QLabel>
#include <QPainter>

#include "core/TLigaControl.h"
#include "history/LigaSpielerJungAltReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"

namespace {

int HilfeKontext(std::uint8_t modus) { return modus == JungAltModus::Aelteste ? 6350 : 6360; }

// The waiting text in the information label, its "\r" as line breaks.
QString Wartetext(std::uint8_t modus) { return QString(LigaSpielerJungAlt::WarteText(modus)).replace(u'\r', u'\n'); }

}  // namespace

// Starts with the captions of the youngest list, matching the initial modus_ of
// LigaSpielerJungAlt; SetzeModus exchanges them.
TLigaSpielerJungAlt::TLigaSpielerJungAlt(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaSpielerJungAlt"),
                          .titel = LigaSpielerJungAlt::Fenstertitel(JungAltModus::Juengste),
                          .ausgabeTitel = LigaSpielerJungAlt::Ausgabetitel(JungAltModus::Juengste),
                          .hilfe = HilfeKontext(JungAltModus::Juengste),
                          .zeitplan = Zeitplan::Verzoegert,
                          .kontext = true,
                          .sichtbareZeilen = 10,
                          .warteText = Wartetext(JungAltModus::Juengste),
                          .timerIntervall = 10},
                         eltern, QStringLiteral("&S. Historie"), true, Bildplatz::Unter) {}

// Mode, captions, help page and waiting text change together, but nothing is recomputed and the
// column headings stay, so a call after the table is set up would mix two lists.
void TLigaSpielerJungAlt::SetzeModus(std::uint8_t modus) {
    statistik_.SetzeModus(modus);
    setWindowTitle(LigaSpielerJungAlt::Fenstertitel(modus));
    SetzeAusgabeTitel(LigaSpielerJungAlt::Ausgabetitel(modus));
    SetzeHilfe(HilfeKontext(modus));
    SetzeWarteText(Wartetext(modus));
}

QString TLigaSpielerJungAlt::Kopfzeile() const { return LigaControl.StammLigaName.q(); }

// The heading of the fifth column depends on the mode, which must therefore be set before.
// ZeichneZelle addresses age and appearance by their positions 3 and 4, so reordering columns
// means changing it too.
void TLigaSpielerJungAlt::InitTabelle() {
    SetzeSpalten({QStringLiteral("Name"), QStringLiteral("Geb.Datum"), QStringLiteral("Verein"), QStringLiteral("Alter"),
                  LigaSpielerJungAlt::Spielspalte(statistik_.Modus()), QStringLiteral(" ")},
                 {22, 12, 18, 11, 45, 2});
}

void TLigaSpielerJungAlt::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(SaisonFortschritt(Wartetext(statistik_.Modus()), fortschritt));
}

void TLigaSpielerJungAlt::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) {
        ZeigeLeer(LigaSpielerJungAlt::LeerText());
        return;
    }
    // Two lines a row: the age in years and months, the appearance and its clubs.
    Grid()->SetRowCount(n + 1);
    // Two text lines plus 6 pixels: a line spacing of 16 gives 38. ZeichneZelle takes 2 pixels off
    // at top and bottom, leaving 34 for the 32 its lines need.
    const int hoehe = 2 * fontMetrics().lineSpacing() + 6;
    for (int r = 1; r <= n; ++r) Grid()->SetRowHeights(r, hoehe);
    ZeigeListeVon(statistik_, 5, QPoint(0, 4));
}

void TLigaSpielerJungAlt::ZeichneZelle(QPainter& maler, int spalte, int zeile, const QRect& zelle, bool gewaehlt) {
    if (spalte != 3 && spalte != 4) return;
    const TJungAltZeile& z = statistik_.HoleZeile(zeile);
    const QStringList zeilen = spalte == 3 ? QStringList{LigaSpielerJungAlt::JahreText(z), LigaSpielerJungAlt::MonateText(z)}
                                           : QStringList{LigaSpielerJungAlt::SpielText(z), LigaSpielerJungAlt::PaarungText(z)};
    const QFontMetrics mass(Grid()->font());
    maler.setFont(Grid()->font());
    maler.setPen(Grid()->palette().color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    const QRect platz = zelle.adjusted(3, 2, -2, -2);
    for (int i = 0; i < zeilen.size(); ++i) {
        const QRect zeilenPlatz(platz.left(), platz.top() + i * mass.lineSpacing(), platz.width(), mass.lineSpacing());
        // Each line is shortened on its own, so a long pairing ends in an ellipsis and does not
        // run into the next column.
        maler.drawText(zeilenPlatz, Qt::AlignLeft | Qt::AlignVCenter,
                       mass.elidedText(zeilen[i], Qt::ElideRight, zeilenPlatz.width()));
    }
}

// The report reads statistik_ while it is laid out, so the window must outlive it.
std::unique_ptr<report::Report> TLigaSpielerJungAlt::ErstelleReport() {
    return report::neu(QPageLayout::Landscape, report::Einheit::ZehntelMm, BaueLigaSpielerJungAltReport, statistik_,
                       statistik_.Modus());
}

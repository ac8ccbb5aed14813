/*
 * Puts the ranked sendings-off into a window whose shared behaviour comes from the base class. The
 * columns for red and yellow-red cards carry pictures instead of captions, loaded once and painted
 * into the head cells. As the list ranks itself while computing, filling the table involves no
 * sorting, and the printout uses the same rows.
 */
#include "history/LigaMeistenPlatzverweiseForm.h"

#include <QLabel>
#include <QPushButton>

#include "history/LigaMeistenPlatzverweiseReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Symbolbilder.h"
#include "shell/BefehlsRegister.h"

TLigaMeistenPlatzverweise::TLigaMeistenPlatzverweise(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaMeistenPlatzverweise"),
                          .titel = LigaMeistenPlatzverweise::Fenstertitel(),
                          .ausgabeTitel = LigaMeistenPlatzverweise::Ausgabetitel(),
                          .hilfe = 6380,
                          .zeitplan = Zeitplan::Verzoegert,
                          .kopf = Kopf::Familie,
                          .sichtbareZeilen = 19,
                          .warteText = LigaMeistenPlatzverweise::WarteText(),
                          .timerIntervall = 1000},
                         eltern, QStringLiteral("S. &Historie"), true),
         rot_(LadeBitmap(QStringLiteral("RKARTE"))),
         gelbRot_(LadeBitmap(QStringLiteral("GRKARTE"))) {
    // The callback takes the row's number at the time of use and passes that player's counts and
    // seasons to the window service.
    SpielerZeilenKnopf(
        QStringLiteral("&Platzverweise"), QStringLiteral("PlatzverweiseButton"), &BefehlsRegister::SpielerPlatzverweise,
        [this](int zeile) { return LigaMeistenPlatzverweise::PlatzverweiseAufruf(statistik_.HoleZeile(zeile)); });
    ZurueckErstMitListe();
}

void TLigaMeistenPlatzverweise::InitTabelle() {
    // Columns 3 and 4 have blank captions because ZeichneKopfZelle draws the cards there. The
    // sequence has to agree with the cells from LigaMeistenPlatzverweise::Zellen.
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Gesamt"), QStringLiteral(" "),
                  QStringLiteral(" "), QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 30, 8, 4, 4, 28, 3});
    for (const int spalte : {0, 2, 3, 4}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenPlatzverweise::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(SaisonFortschritt(LigaMeistenPlatzverweise::WarteText(), fortschritt));
}

void TLigaMeistenPlatzverweise::FuelleTabelle() {
    // The text separates its two lines with a carriage return, which is turned into the line feed
    // that Qt uses for a line break.
    ZeigeListeOderLeer(QString(LigaMeistenPlatzverweise::LeerText()).replace(u'\r', u'\n'), 6);
}

std::unique_ptr<report::Report> TLigaMeistenPlatzverweise::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaMeistenPlatzverweiseReport,
                       statistik_);
}

void TLigaMeistenPlatzverweise::ZeichneKopfZelle(QPainter& maler, int spalte, const QRect& zelle) {
    // The column numbers are tied to the grid's layout: 3 holds the red and 4 the yellow-red
    // counts. Moving a column means changing them here too, or a picture would stand over the
    // wrong numbers.
    if (spalte == 3) ZeichneBild(maler, zelle, rot_, QPoint(5, 3));
    if (spalte == 4) ZeichneBild(maler, zelle, gelbRot_, QPoint(4, 2));
}

/*
 * Shows the card list of the players up to a chosen matchday, with the header texts and a note for
 * split-season rounds. The opener sets the matchday before showing the window; showEvent then
 * prepares the header texts, BerechneStatistik computes the lists and FuelleTabelle displays them.
 * The grid, the printout and the player info button work on the same statistik_.
 */
#include "seasonstats/SaisonKartenSpielerForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/SaisonKartenSpielerReport.h"
#include "shell/BefehlsRegister.h"

TSaisonKartenSpieler::TSaisonKartenSpieler(QWidget* eltern)
    : TSpielerListenAnsicht({.objektName = QStringLiteral("SaisonKartenSpieler"),
                             .titel = SaisonKartenSpieler::Fenstertitel(),
                             .ausgabeTitel = SaisonKartenSpieler::Ausgabetitel(),
                             .hilfe = 6260,
                             .zeitplan = Zeitplan::Verzoegert,
                             .sichtbareZeilen = 19,
                             .warteText = SaisonKartenSpieler::WarteText(),
                             .timerIntervall = 100},
                            eltern) {
    // Red first, matching the order in which SaisonKartenSpieler::Zellen returns its first three
    // cells.
    const char* const bilder[] = {"RKARTE", "GRKARTE", "GKARTE"};
    for (std::size_t i = 0; i < kopfBilder_.size(); ++i) kopfBilder_[i] = LadeBitmap(QString::fromLatin1(bilder[i]));

    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    datumLabel_ = new QLabel(this);
    datumLabel_->setObjectName(QStringLiteral("LabelDatum"));
    runden_ = new QLabel(this);
    runden_->setObjectName(QStringLiteral("LabelRunden"));
    runden_->setWordWrap(true);
    runden_->hide();

    UnterGrid(runden_);
    SpielerBildNeben({spieltagLabel_, datumLabel_});

    info_ = ZeilenKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"),
                        [this] { SpielerInfoButtonClick(); });
    Grid()->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        // Here the column is the index itself, as the pictures start at column 0. The test below
        // lets only the caption cells of columns 0 to 2 reach the arrays.
        static const QPoint versatz[] = {{20, 2}, {19, 1}, {20, 2}};
        if (zeile != 0 || spalte < 0 || spalte > 2) return;
        const QPixmap& bild = kopfBilder_[static_cast<std::size_t>(spalte)];
        if (!bild.isNull()) maler.drawPixmap(zelle.topLeft() + versatz[spalte], bild);
    };
}

// Only stores the number. The header texts follow at the next showEvent and the rows at the next
// computation.
void TSaisonKartenSpieler::SetzeSpieltag(std::uint8_t spieltag) { statistik_.SetzeSpieltag(spieltag); }

QString TSaisonKartenSpieler::Kopfzeile() const { return statistik_.Ueberschrift(); }

// The header is set before the base class handles the event, so the texts and the reference date
// for the players' names are ready for whatever that call starts.
void TSaisonKartenSpieler::showEvent(QShowEvent* ereignis) {
    statistik_.SetzeKopf();
    spieltagLabel_->setText(statistik_.SpieltagText());
    datumLabel_->setText(statistik_.DatumText());
    TSpielerListenAnsicht::showEvent(ereignis);
}

void TSaisonKartenSpieler::InitTabelle() {
    // The first three captions stay empty because OnDrawCell paints the card pictures there.
    SetzeSpalten({QString(), QString(), QString(), QStringLiteral("Spielername"), QStringLiteral("Mannschaft")},
                 {12, 12, 12, 28, 22});
}

void TSaisonKartenSpieler::BerechneStatistik(const Fortschritt& fortschritt) {
    // The callback may be empty and calling it then would throw, hence the test. The work is
    // reported as a single step because BerechneKarten takes no progress callback.
    if (fortschritt) fortschritt(1, 1);
    statistik_.BerechneKarten();
}

void TSaisonKartenSpieler::FuelleTabelle() {
    runden_->setText(statistik_.RundenHinweis());
    // The note is empty outside a promotion or relegation round, and the label then takes no space
    // under the grid.
    runden_->setVisible(!statistik_.RundenHinweis().isEmpty());
    ZeigeSpielerZeilen(SaisonKartenSpieler::KeineKartenText(), info_, Befehlsregister().hatSpielerSaisonInfo());
}

std::unique_ptr<report::Report> TSaisonKartenSpieler::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueSaisonKartenSpielerReport, statistik_);
}

void TSaisonKartenSpieler::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    // Row 0 stands for no usable selection.
    if (zeile == 0 || !Befehlsregister().hatSpielerSaisonInfo()) return;
    // The club comes from the card row, so the info window is given the club of the player's last
    // counted card.
    OeffneSpielerSaisonInfo(this, statistik_.SpielerSatz(zeile), statistik_.HoleZeile(zeile).VereinsNummer);
}

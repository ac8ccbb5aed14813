/*
 * Shows the clubs in a grid, beside a column holding the season totals, a legend and an optional
 * note. The constructor builds the widgets once; BerechneStatistik then fills statistik_, and
 * FuelleTabelle, the printout and the squad button read from it. A new sort choice reorders
 * statistik_ and refills the grid without another computation. The squad button is enabled only
 * while cards were found and the squad window is registered.
 */
#include "seasonstats/SaisonKartenMannschaftForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/SaisonKartenMannschaftReport.h"
#include "shell/BefehlsRegister.h"

namespace {

// The order is shared: the first three entries match the rows of the totals box and of the legend,
// and all four match grid columns 2 to 5. Reordering them alone would put pictures beside the
// wrong numbers.
const char* const KartenNamen[] = {"GKARTE", "GRKARTE", "RKARTE", "FAIRPLAY"};

// The label belongs to `eltern`, which deletes it, so callers need not keep the pointer.
QLabel* Bild(const char* name, QWidget* eltern) {
    auto* bild = new QLabel(eltern);
    bild->setPixmap(LadeBitmap(QString::fromLatin1(name)));
    return bild;
}

}  // namespace

TSaisonKartenMannschaftUeberblick::TSaisonKartenMannschaftUeberblick(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("SaisonKartenMannschaftUeberblick"),
                            .titel = SaisonKartenMannschaft::Fenstertitel(),
                            .ausgabeTitel = SaisonKartenMannschaft::Ausgabetitel(),
                            .hilfe = 6250,
                            .zeitplan = Zeitplan::BeiAktivierung,
                            .kontext = true,
                            .sichtbareZeilen = 19,
                            .sortierung = SaisonKartenMannschaft::SortierTexte()},
                           eltern) {
    // Loaded once here because OnDrawCell needs the pictures at every repaint. kopfBilder_ has
    // four elements, as many as KartenNamen; a longer array would read past the names.
    for (std::size_t i = 0; i < kopfBilder_.size(); ++i)
        kopfBilder_[i] = LadeBitmap(QString::fromLatin1(KartenNamen[i]));

    auto* gesamt = new QGroupBox(QStringLiteral("Gesamt ..."), this);
    gesamt->setObjectName(QStringLiteral("GroupBox1"));
    auto* gesamtLayout = new QGridLayout(gesamt);
    // Row i holds the total for KartenNamen[i], so i = 1 pairs GRKARTE with LabelGelbRotGesamt.
    // FuelleTabelle writes summen_ in this same order.
    const char* const summenNamen[] = {"LabelGelbGesamt", "LabelGelbRotGesamt", "LabelRotGesamt"};
    for (int i = 0; i < 3; ++i) {
        gesamtLayout->addWidget(Bild(KartenNamen[i], gesamt), i, 0);
        auto* label = new QLabel(QStringLiteral("0"), gesamt);
        label->setObjectName(QString::fromLatin1(summenNamen[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(schriftmass::zeichen(this, 5));
        gesamtLayout->addWidget(label, i, 1);
        summen_[static_cast<std::size_t>(i)] = label;
    }

    auto* legende = new QGroupBox(QStringLiteral("Fair Play Tabelle"), this);
    legende->setObjectName(QStringLiteral("GroupBox2"));
    auto* legendeLayout = new QGridLayout(legende);
    // Same order as KartenNamen: yellow 1, yellow-red 3, red 5. These are display texts only;
    // changing them does not change the computed fair-play points.
    const char* const punkte[] = {"1 Punkt", "3 Punkte", "5 Punkte"};
    for (int i = 0; i < 3; ++i) {
        legendeLayout->addWidget(new QLabel(QStringLiteral("Für jede "), legende), i, 0);
        legendeLayout->addWidget(Bild(KartenNamen[i], legende), i, 1);
        legendeLayout->addWidget(new QLabel(QString::fromUtf8(punkte[i]), legende), i, 2);
    }

    infoGruppe_ = new QGroupBox(QStringLiteral("Information"), this);
    infoGruppe_->setObjectName(QStringLiteral("GroupBox3"));
    info_ = new QLabel(infoGruppe_);
    info_->setObjectName(QStringLiteral("LabelInfo"));
    info_->setWordWrap(true);
    info_->setMinimumWidth(schriftmass::zeichen(this, 30));
    auto* infoLayout = new QVBoxLayout(infoGruppe_);
    infoLayout->addWidget(info_);
    // Stays hidden until FuelleTabelle finds a kind of note in statistik_.
    infoGruppe_->hide();

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gesamt);
    rechts->addWidget(legende);
    rechts->addWidget(infoGruppe_);
    // The stretch takes up the spare height, so the boxes stay at the top whether or not the note
    // is visible.
    rechts->addStretch(1);
    Koerper()->addLayout(rechts, 1);

    spielerkader_ = ZeilenKnopf(QStringLiteral("&Spielerkader"), QStringLiteral("SpielerkaderButton"),
                                [this] { SpielerkaderButtonClick(); });
    // The card pictures and the fair-play picture in the caption cells of columns 2 to 5.
    Grid()->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        // One offset per picture, indexed by column minus 2: column 2 uses {14, 2}, column 5 uses
        // {7, 0}. The range test below must stay ahead of both array accesses, as the handler is
        // also called for other cells.
        static const QPoint versatz[] = {{14, 2}, {13, 1}, {14, 2}, {7, 0}};
        if (zeile != 0 || spalte < 2 || spalte > 5) return;
        const QPixmap& bild = kopfBilder_[static_cast<std::size_t>(spalte - 2)];
        if (!bild.isNull()) maler.drawPixmap(zelle.topLeft() + versatz[spalte - 2], bild);
    };
}

void TSaisonKartenMannschaftUeberblick::InitTabelle() {
    // The four empty captions leave the header cells free for the pictures that OnDrawCell paints.
    // Moving a column means changing the column range in that handler too.
    SetzeSpalten({QStringLiteral("Pl"), QStringLiteral("Mannschaft"), QString(), QString(), QString(), QString()},
                 {4, 30, 6, 6, 6, 6});
    for (const int spalte : {0, 2, 3, 4, 5}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
    spielerkader_->setEnabled(false);
}

void TSaisonKartenMannschaftUeberblick::BerechneStatistik(const Fortschritt& fortschritt) {
    // The sort is handed over first, so statistik_ knows the chosen order when it computes.
    statistik_.Sortiere(Sortierung()->ItemIndex());
    statistik_.BerechneStatistik(fortschritt);
}

void TSaisonKartenMannschaftUeberblick::FuelleTabelle() {
    summen_[0]->setText(QString::number(statistik_.SummeGelb()));
    summen_[1]->setText(QString::number(statistik_.SummeGelbRot()));
    summen_[2]->setText(QString::number(statistik_.SummeRot()));
    infoGruppe_->setTitle(statistik_.InfoTitel());
    info_->setText(statistik_.InfoText());
    // Visibility depends on the kind of note, not on its text, so a kind without text would still
    // show the box.
    infoGruppe_->setVisible(!statistik_.InfoArt().isEmpty());
    // The totals and the note are set before this exit, so they are refreshed even when there are
    // no cards and no old values stay on screen.
    if (!statistik_.KartenGefunden()) {
        ZeigeKeineDaten(SaisonKartenMannschaft::KeineKartenText());
        spielerkader_->setEnabled(false);
        return;
    }
    ZeigeZeilenVon(statistik_);
    spielerkader_->setEnabled(Befehlsregister().hatSpielerkader());
}

void TSaisonKartenMannschaftUeberblick::RadioGroup1Click() {
    statistik_.Sortiere(Sortierung()->ItemIndex());
    FuelleTabelle();
}

std::unique_ptr<report::Report> TSaisonKartenMannschaftUeberblick::ErstelleReport() {
    // The printout gets the same statistik_ as the grid, so it follows the sort currently chosen.
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueSaisonKartenMannschaftReport, statistik_,
                       statistik_.InfoArt());
}

void TSaisonKartenMannschaftUeberblick::SpielerkaderButtonClick() {
    const int zeile = Grid()->Row();
    // Row 0 is the caption row, so a grid row serves directly as the row number for HoleZeile.
    // With 18 clubs, rows 1 to 18 pass, while 0 and 19 return.
    if (zeile < 1 || zeile > statistik_.Zeilenanzahl() || !Befehlsregister().hatSpielerkader()) return;
    Befehlsregister().oeffneSpielerkader(
        this, {statistik_.HoleZeile(zeile).VereinsNummer, KaderOeffner::KartenVerein});
}

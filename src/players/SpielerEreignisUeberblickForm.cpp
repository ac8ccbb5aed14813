/*
 * Runs one player's incident scan after the dialog has appeared and lists the matches in a
 * four-column grid. The constructor only lays out the controls; the first show starts a one-shot
 * timer, and its tick scans, fills the grid and enables the buttons. The table, the icon drawing
 * and the opening of a match all read the same scan object, with grid row k standing for scan row
 * k and row 0 for the headings. The player therefore has to be handed over before the timer fires.
 */
#include "players/SpielerEreignisUeberblickForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/IoFehler.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

// Leaves room for 13 matches below the heading.
constexpr int SichtbareZeilen = 14;  // the heading row included

}  // namespace

// The scan starts with its kind and an empty player; SetzeScan replaces it later. Title, wait
// text, headings and the penalty legend are fixed here from `art`.
TSpielerEreignisUeberblick::TSpielerEreignisUeberblick(QWidget* eltern, SpielerEreignisArt art,
                                                       const QString& objektName, int hilfe, int timerMs)
    : QDialog(eltern), scan_(art, {}) {
    setObjectName(objektName);
    setWindowTitle(SpielerEreignisScan::Fenstertitel(art));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenImage")});

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    info_ = new QLabel(SpielerEreignisScan::InfoText(art), gruppe_);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->setAlignment(Qt::AlignCenter);
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(4);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, SpielerEreignisScan::Spaltentitel(art));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({.spaltenZeichen = {7, 4, 40, art == SpielerEreignisArt::Elfmeter ? 14.0 : 6.0},
                      .maxZeilen = SichtbareZeilen});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        StringGrid1DrawCell(spalte, zeile, maler, zelle);
    };
    // The wait text stands in the group alone until FuelleTabelle shows the grid.
    grid_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(info_);
    gruppenLayout->addWidget(grid_, 1, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(gruppe_, 1);

    // For the other two kinds the four legend pointers stay null, which FuelleTabelle tests before
    // it touches them.
    if (art == SpielerEreignisArt::Elfmeter) {
        // The labels come back through pointer references, so the members are set before the row
        // layout below takes them. Both start hidden, because the scan decides which legend
        // applies.
        const auto legende = [this](const QString& bildName, const QString& name, const QString& textName,
                                    const QString& text, QLabel*& bild, QLabel*& beschriftung) {
            bild = new QLabel(this);
            bild->setObjectName(name);
            bild->setPixmap(Bild(bildName));
            beschriftung = new QLabel(text, this);
            beschriftung->setObjectName(textName);
            bild->hide();
            beschriftung->hide();
        };
        legende(QStringLiteral("BALL"), QStringLiteral("ImageVerwElfm"), QStringLiteral("LabelVerwElfmeter"),
                QStringLiteral("verwandelte Elfmeter"), imageVerwElfm_, labelVerwElfmeter_);
        legende(QStringLiteral("BALLVELFM"), QStringLiteral("ImageVersElfm"), QStringLiteral("LabelVersElfmeter"),
                QStringLiteral("verschossene Elfmeter"), imageVersElfm_, labelVersElfmeter_);
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(imageVerwElfm_);
        zeile->addWidget(labelVerwElfmeter_);
        zeile->addSpacing(fontMetrics().averageCharWidth() * 3);
        zeile->addWidget(imageVersElfm_);
        zeile->addWidget(labelVersElfmeter_);
        zeile->addStretch(1);
        layout->addLayout(zeile);
    }

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    QPushButton* hilfeKnopf = knoepfe->hilfe(hilfe);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Qt makes push buttons in a dialog auto-default, so without this the Enter key in the list
    // could press one of them.
    for (QPushButton* k : {spielInfo_, hilfeKnopf, zurueck_}) k->setAutoDefault(false);
    spielInfo_->setEnabled(false);
    zurueck_->setEnabled(false);
    layout->addWidget(knoepfe);

    connect(spielInfo_, &QPushButton::clicked, this, &TSpielerEreignisUeberblick::SpielInfoButtonClick);
    // The grid reports double clicks whatever the state of the button, so the button's enabled
    // state is checked here to keep both ways in step.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(timerMs);
    connect(timer_, &QTimer::timeout, this, &TSpielerEreignisUeberblick::Timer1Timer);
}

// Copies the whole scan, its rows included. It must be of the kind given to the constructor, since
// the headings and the legend aren't rebuilt.
void TSpielerEreignisUeberblick::SetzeScan(const SpielerEreignisScan& scan) { scan_ = scan; }

// Show events come again when the window is hidden and reshown; `gestartet_` lets only the first
// one start the timer.
void TSpielerEreignisUeberblick::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (gestartet_) return;
    gestartet_ = true;
    timer_->start();
}

void TSpielerEreignisUeberblick::Timer1Timer() {
    timer_->stop();
    if (ermittelt_) return;
    // Set before the scan, so a second call returns at once even if it arrives while the scan is
    // still running or after it has failed.
    ermittelt_ = true;
    gruppe_->setTitle(scan_.GruppenTitel());
    // Paints the title and the wait text immediately, not at the next return to the event loop,
    // which comes only after the scan.
    repaint();
    try {
        // Lives inside the try block, so it is already destroyed when the handler shows its
        // message. After an IoFehler the window carries on with the rows the scan holds by then,
        // and it can still be closed.
        WarteAnzeige warten(this);
        scan_.Scanne([&warten](int eintrag, int anzahl) { warten.fortschritt(eintrag, anzahl); });
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleTabelle();
    info_->hide();
    zurueck_->setEnabled(true);
    spielInfo_->setEnabled(scan_.Zeilenanzahl() > 0 && Befehlsregister().hatSpielAnsicht());
}

void TSpielerEreignisUeberblick::FuelleTabelle() {
    const int zeilen = scan_.Zeilenanzahl();
    // One row more than there are matches: 3 matches give 4 rows, with the matches in 1 to 3.
    grid_->SetRowCount(zeilen + 1);
    for (int k = 1; k <= zeilen; ++k) grid_->FuelleZeile(k, scan_.Zellen(k));
    if (labelVerwElfmeter_ != nullptr) {
        imageVerwElfm_->setVisible(scan_.ZeigtVerwandelt());
        labelVerwElfmeter_->setVisible(scan_.ZeigtVerwandelt());
        imageVersElfm_->setVisible(scan_.ZeigtVerschossen());
        labelVersElfmeter_->setVisible(scan_.ZeigtVerschossen());
    }
    grid_->SpalteNachInhalt(0, 12);
    grid_->SpalteNachInhalt(2, 66);
    // The own goals' score column is as wide as its head "zum..." at least.
    if (scan_.Art() == SpielerEreignisArt::Eigentore) grid_->SpalteNachInhalt(3, 10);
    // Selects the first match, so that the info button has a row to open without a prior click.
    if (zeilen > 0) grid_->SetRow(1);
    grid_->show();
    SpaltenNachInhalt(*grid_);
    grid_->setFocus();
}

// Adds the icon to the last column of the match rows; the cell texts come from FuelleZeile.
void TSpielerEreignisUeberblick::StringGrid1DrawCell(int spalte, int zeile, QPainter& maler, const QRect& zelle) {
    if (spalte != 3 || zeile < 1) return;
    const QString name = scan_.Symbol(zeile);
    if (name.isEmpty()) return;
    const QPixmap bild = Bild(name);
    if (bild.isNull()) return;
    // Offset from the cell's top left corner, with separate values for three icons.
    QPoint versatz(22, 0);
    if (name == QStringLiteral("ELFMETERSPEZIAL")) versatz = {14, 0};
    else if (name == QStringLiteral("RKARTE")) versatz = {11, 3};
    else if (name == QStringLiteral("GRKARTE")) versatz = {9, 2};
    // Pulls the icon left when it would pass the right edge, but never beyond the left one. With a
    // cell from 100 to 139 and an icon 32 wide, the offset 22 asks for 122 and the result is 107.
    const int x = std::min(zelle.left() + versatz.x(), std::max(zelle.left(), zelle.right() - bild.width()));
    maler.drawPixmap(x, zelle.top() + versatz.y(), bild);
}

// Loads each icon once and keeps it by name. A null pixmap is kept too, so an icon that failed to
// load isn't tried again at every repaint.
QPixmap TSpielerEreignisUeberblick::Bild(const QString& name) {
    const auto it = bilder_.find(name);
    if (it != bilder_.end()) return it->second;
    const QPixmap bild = LadeBitmapTransparent(name);
    bilder_.emplace(name, bild);
    return bild;
}

void TSpielerEreignisUeberblick::SpielInfoButtonClick() {
    const int k = grid_->Row();
    // The method is public and can be called without the button, so row and match view are checked
    // again; row 0 is the heading.
    if (k < 1 || k > scan_.Zeilenanzahl() || !Befehlsregister().hatSpielAnsicht()) return;
    try {
        // Reading the match can fail; the error is reported here because an exception must not
        // escape from a slot into Qt's event loop.
        OeffneSpiel(this, scan_.Spiel(k));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

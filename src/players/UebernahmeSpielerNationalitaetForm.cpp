/*
 * Lets the user pick leagues in a grid and copies the nationalities of the open league's players
 * into each picked one. Showing the dialog builds the league list; a double click flips a row's
 * mark, and the start button works through the marked rows from top to bottom. ligen_ and marken_
 * run in parallel: index i belongs to grid row i + 1, since row 0 is the header. The marks are not
 * cell contents but are painted from marken_, so a change of mark shows only after the viewport is
 * redrawn.
 */
#include "players/UebernahmeSpielerNationalitaetForm.h"

#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "players/SpielerNationalitaetUebernahme.h"
#include "shell/Ansichtskopf.h"

namespace {

// The progress texts separate their lines with "\r"; a label breaks at "\n".
QString Zeilen(QString text) { return text.replace(u'\r', u'\n'); }

}  // namespace

TUebernahmeSpielerNationalitaet::TUebernahmeSpielerNationalitaet(QWidget* eltern)
    : QDialog(eltern), fertig_(LadeBitmap(QStringLiteral("OKBITMAP"))), pfeil_(LadeBitmap(QStringLiteral("PFEIL"))) {
    setObjectName(QStringLiteral("UebernahmeSpielerNationalitaet"));
    setWindowTitle(QStringLiteral("Übernahme der Spieler Nationalität in andere Ligen"));
    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")});

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* label2 = new QLabel(QStringLiteral("Übername der eingegebenen Spieler Nationalität aus der aktuellen Liga. "
                                             "Aktivieren / Deaktivieren Sie mit einem Doppelklick die Ligen, in der die "
                                             "Spieler Nationalitäten übernommen werden sollen."),
                              gruppe);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(7);
    // The header and one blank row for now; ZeigeLigen sets the count to the leagues plus one.
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QString(), QStringLiteral("Liga"), QStringLiteral("Spieler Gesamt"), QString(),
                           QStringLiteral("Spieler Updates"), QString(), QStringLiteral("Spieler ohne Nationalität")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 3 and 5 are mere separators one unit wide; the figures of a run go into columns 2, 4
    // and 6.
    grid_->RichteEin({{3, 30, 16, 1, 17, 1, 27}, 12});
    // Paints column 0 from marken_: the PFEIL picture for a marked league, OKBITMAP for a finished
    // one. An unmarked row, or a picture that did not load, leaves the cell without a symbol.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte != 0 || zeile < 1) return;
        const Marke m = ZeilenMarke(zeile);
        const QPixmap& bild = m == Marke::Fertig ? fertig_ : pfeil_;
        if (m != Marke::Keine && !bild.isNull()) p.drawPixmap(r.left() + 2, r.top(), bild);
    };
    grid_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(label2);
    gruppenLayout->addWidget(grid_, 1, Qt::AlignHCenter);

    auto* infoGruppe = new QGroupBox(this);
    auto* infoText = new QLabel(infoGruppe);
    infoText->setObjectName(QStringLiteral("LabelInfoText"));
    info_ = new QLabel(infoGruppe);
    info_->setObjectName(QStringLiteral("LabelInfo"));
    info_->setAlignment(Qt::AlignCenter);
    info_->setWordWrap(true);
    info_->setStyleSheet(QStringLiteral("color: blue"));
    info_->setMinimumHeight(schriftmass::zeilen(info_, 5));
    auto* infoLayout = new QVBoxLayout(infoGruppe);
    infoLayout->addWidget(infoText);
    infoLayout->addWidget(info_);

    auto* knoepfe = new Knopfleiste(this);
    start_ = knoepfe->knopf(QStringLiteral("&Start"), QStringLiteral("StartButton"));
    hilfe_ = knoepfe->hilfe(9000);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    start_->setEnabled(false);
    connect(start_, &QPushButton::clicked, this, &TUebernahmeSpielerNationalitaet::StartButtonClick);
    // The double click handler takes its row from here and not from the clicked index, so the
    // header row must not get in.
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1) gewaehlteZeile_ = zeile;
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, &TUebernahmeSpielerNationalitaet::StringGrid1DblClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(gruppe, 1);
    layout->addWidget(infoGruppe);
    layout->addWidget(knoepfe);
}

// Takes the grid row, counted from 1. With three leagues row 3 reads marken_[2], while rows 0 and
// 4 give Keine, so painting may ask for a row that has no league.
TUebernahmeSpielerNationalitaet::Marke TUebernahmeSpielerNationalitaet::ZeilenMarke(int zeile) const {
    if (zeile < 1 || zeile > static_cast<int>(marken_.size())) return Marke::Keine;
    return marken_[static_cast<std::size_t>(zeile - 1)];
}

void TUebernahmeSpielerNationalitaet::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormActivate();
}

void TUebernahmeSpielerNationalitaet::FormActivate() {
    ligen_.clear();
    for (const TLiga& l : LigenMitGleichenDateien()) {
        if (SpielerDateiVorhanden(l.LigaName.sv())) ligen_.push_back(l.LigaName.str());
    }
    // Marks already set keep their positions when the dialog is shown again; added rows start
    // unmarked.
    marken_.resize(ligen_.size(), Marke::Keine);
    ZeigeLigen();
}

void TUebernahmeSpielerNationalitaet::ZeigeLigen() {
    if (ligen_.empty()) {
        grid_->hide();
        return;
    }
    const int n = static_cast<int>(ligen_.size());
    if (grid_->RowCount() != n + 1) grid_->SetRowCount(n + 1);
    // Only the name column is written here, so redrawing after a double click does not overwrite
    // the figures of an earlier run.
    for (int k = 1; k <= n; ++k) grid_->SetCells(1, k, cp1252::zuQString(ligen_[static_cast<std::size_t>(k - 1)]));
    grid_->show();
    grid_->PasseGroesseAn();
    grid_->viewport()->update();
}

void TUebernahmeSpielerNationalitaet::StringGrid1DblClick() {
    if (gewaehlteZeile_ < 1 || gewaehlteZeile_ > static_cast<int>(marken_.size())) return;
    Marke& m = marken_[static_cast<std::size_t>(gewaehlteZeile_ - 1)];
    // Keine and Fertig both turn into Gewaehlt, so a finished league can be marked again for
    // another run.
    m = m == Marke::Gewaehlt ? Marke::Keine : Marke::Gewaehlt;
    start_->setEnabled(std::find(marken_.begin(), marken_.end(), Marke::Gewaehlt) != marken_.end());
    ZeigeLigen();
}

// Runs the marked leagues one after the other and stops at the first IoFehler. With rows 1, 3 and
// 4 marked and an error in row 3, row 1 is Fertig, rows 3 and 4 stay Gewaehlt, and the start
// button is enabled again to repeat just those two.
void TUebernahmeSpielerNationalitaet::StartButtonClick() {
    for (QPushButton* k : {start_, hilfe_, zurueck_}) k->setEnabled(false);
    // Both are declared outside the try because the handler reads them: the leagues completed so
    // far and the one in progress.
    QStringList fertig;
    QString liga;
    try {
        KontextWache wache;
        for (std::size_t i = 0; i < marken_.size(); ++i) {
            if (marken_[i] != Marke::Gewaehlt) continue;
            const int zeile = static_cast<int>(i) + 1;
            liga = cp1252::zuQString(ligen_[i]);
            grid_->SetRow(zeile);
            const TUebernahmeZahlen z = UebernehmeInLiga(ligen_[i], [this](const QString& text) {
                info_->setText(Zeilen(text));
                // The copying runs inside the click handler, which keeps the event loop waiting;
                // without an immediate repaint the progress text would not appear until the end.
                repaint();
            });
            grid_->SetCells(2, zeile, NachStellenEingerueckt(z.Gesamt, {8, 6, 4, 2}));
            grid_->SetCells(4, zeile, NachStellenEingerueckt(z.Updates, {7, 5, 3, 1}));
            grid_->SetCells(6, zeile, NachStellenEingerueckt(z.Ohne, {11, 9, 7, 5}));
            // Set only once the league's takeover has returned, so an interrupted league never
            // counts as finished.
            marken_[i] = Marke::Fertig;
            fertig << liga;
            grid_->viewport()->update();
        }
        // From here on no league is in progress; an error raised by the closing step is then
        // reported without the text about an interrupted league.
        liga.clear();
        wache.beende();
        info_->setText(QStringLiteral("Update der Spieler Nationalitäten wurde durchgeführt."));
    } catch (const IoFehler& fehler) {
        const QString stand =
            liga.isEmpty() ? QString() : QStringLiteral("\r") + NationalitaetAbbruchText(fertig, liga);
        meldung::fehler(fehler.meldung() + stand);
    }
    grid_->SetRow(1);
    grid_->setFocus();
    hilfe_->setEnabled(true);
    zurueck_->setEnabled(true);
    // After a complete run no row is Gewaehlt any more and the button stays disabled until the
    // next double click.
    start_->setEnabled(std::find(marken_.begin(), marken_.end(), Marke::Gewaehlt) != marken_.end());
}

/*
 * Shows the history of one coach in a window and sends it to the printer or a text file. The
 * constructor only builds the widgets; the first showing runs FormActivate, so Trainer has to be
 * filled before that. FormActivate computes the history once and keeps it together with the cell
 * texts of both grids. The grids, the printed report and the text export all draw on these kept
 * cells, so they show the same rows. Printing stays disabled until there is at least one row.
 */
#include "coaches/TrainerHistorieForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerHistorieAusgabe.h"
#include "coaches/TrainerHistorieReport.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

// The first of the won, drawn and lost columns of the two grids.
constexpr int LigenBilanz = 2;
constexpr int HistorieBilanz = 3;
constexpr int HistorieSpalten = 10;
// Leaves four leagues in view before the grid scrolls.
constexpr int LigenZeilenSichtbar = 5;  // the heading row included
// Twelve rows fit under the heading; ZeigeHistorie uses the same limit to tell whether a scroll
// bar takes up width.
constexpr int HistorieZeilenSichtbar = 13;

// The hand pictures over the won, drawn and lost columns, with their hints.
void setzeBilanzKopf(TMyStringGrid* grid, int ersteSpalte, const std::array<QPixmap, 3>& bilder) {
    // The column count has to be set before this runs, since the loop writes to the heading cells
    // of three existing columns.
    for (int k = 0; k < 3; ++k) {
        // The picture stands for the heading text; the hint names it.
        grid->SetCells(ersteSpalte + k, 0, QString());
        // The header item can be null, and then the column goes without a hint.
        if (QTableWidgetItem* kopf = grid->horizontalHeaderItem(ersteSpalte + k)) {
            kopf->setToolTip(QString::fromUtf8(BilanzKoepfe[static_cast<std::size_t>(k)].Hinweis));
        }
    }
    // The handler runs at each later paint, long after this function has returned, so it holds
    // copies of the column and the pictures, not references.
    grid->OnDrawCell = [ersteSpalte, bilder](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        // With ersteSpalte 3 only columns 3, 4 and 5 of row 0 get a picture, and the index into
        // bilder stays within 0 to 2.
        if (zeile != 0 || spalte < ersteSpalte || spalte >= ersteSpalte + 3) return;
        const QPixmap& bild = bilder[static_cast<std::size_t>(spalte - ersteSpalte)];
        if (!bild.isNull()) p.drawPixmap(r.left() + 1, r.top() + (r.height() - bild.height()) / 2, bild);
    };
}

QLabel* neuesLabel(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

TTrainerHistorie::TTrainerHistorie(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("TrainerHistorie"));
    setWindowTitle(QStringLiteral("Trainer Historie"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    person_ = BaueTrainerPerson(this, QStringLiteral("TrainerLabel"));

    ligenGrid_ = new TMyStringGrid(this);
    ligenGrid_->setObjectName(QStringLiteral("MyStringGrid1"));
    information_ = new QGroupBox(QStringLiteral("Information"), this);
    information_->setObjectName(QStringLiteral("InformationGroupBox"));
    auto* hinweis = neuesLabel(information_, QStringLiteral("InformationLabel"));
    hinweis->setText(
        QStringLiteral("Ein  *  im Feld Einsätze bedeutet, das für diese Liga keine Einsätze "
                       "ermittelt werden konnte, da sie mit einer anderen Liga verknüpft ist."));
    hinweis->setWordWrap(true);
    // A wrapping label can shrink to a narrow column, so it gets a least width of 36 characters.
    hinweis->setMinimumWidth(schriftmass::zeichen(hinweis, 36));
    auto* infoLayout = new QVBoxLayout(information_);
    infoLayout->addWidget(hinweis);
    information_->hide();

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    kopfGrid_ = new TMyStringGrid(gruppe_);
    kopfGrid_->setObjectName(QStringLiteral("MyStringGridHeader"));
    historieGrid_ = new TMyStringGrid(gruppe_);
    historieGrid_->setObjectName(QStringLiteral("MyStringGrid2"));
    keineHistorie_ = neuesLabel(gruppe_, QStringLiteral("KeineHistorieLabel"));
    keineHistorie_->setText(QStringLiteral("Es konnte keine Trainer Historie ermittelt werden. "));
    keineHistorie_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->setContentsMargins(4, 4, 4, 4);
    // No gap between the two grids: kopfGrid_ serves as the upper heading of historieGrid_. Both
    // are centred, so they line up only while their total widths agree, which ZeigeHistorie sees
    // to.
    gruppenLayout->setSpacing(0);
    gruppenLayout->addWidget(kopfGrid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(historieGrid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(keineHistorie_, 0, Qt::AlignCenter);
    gruppenLayout->addStretch(1);
    RichteGridsEin();

    auto* knoepfe = new Knopfleiste(this);
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // In a dialog the Enter key can press an auto-default button; with this off, Enter in a grid
    // does not start printing or close the window.
    for (QPushButton* k : {drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    drucken_->setEnabled(false);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerHistorie::DruckenButtonClick);

    person_.spalte->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(person_.bild, 0, Qt::AlignTop);
    oben->addLayout(person_.spalte, 1);
    auto* ligen = new QVBoxLayout;
    ligen->addWidget(ligenGrid_);
    ligen->addWidget(information_);
    ligen->addStretch(1);
    oben->addLayout(ligen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    // Deferred to the first showing because the coach is not yet known while the constructor runs.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

TTrainerHistorie::~TTrainerHistorie() = default;

void TTrainerHistorie::RichteGridsEin() {
    const std::array<QPixmap, 3> bilder{BilanzBild(BilanzKoepfe[0].Bild), BilanzBild(BilanzKoepfe[1].Bild),
                                        BilanzBild(BilanzKoepfe[2].Bild)};
    for (TMyStringGrid* g : {ligenGrid_, historieGrid_}) {
        g->SetFixedRows(1);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    ligenGrid_->SetColCount(5);
    // The heading and one blank row, until ZeigeLigen sets the real number.
    ligenGrid_->SetRowCount(2);
    // Only two titles are given; the other three columns get pictures from setzeBilanzKopf.
    ligenGrid_->FuelleZeile(0, {QStringLiteral("Liga"), QStringLiteral("Einsätze")});
    for (int c = 1; c < 5; ++c) ligenGrid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    ligenGrid_->RichteEin({{30, 9, 3, 3, 3}, LigenZeilenSichtbar});
    setzeBilanzKopf(ligenGrid_, LigenBilanz, bilder);
    ligenGrid_->hide();

    historieGrid_->SetColCount(HistorieSpalten);
    historieGrid_->SetRowCount(2);
    for (int c = HistorieBilanz; c < HistorieBilanz + 3; ++c)
        historieGrid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    // One width for each of the ten columns. The seventh, which HistorieZellen leaves empty, is
    // just a narrow gap between the station and its season details.
    historieGrid_->RichteEin({{17, 25, 17, 3, 3, 3, 0.3, 9, 15, 19}, HistorieZeilenSichtbar});
    setzeBilanzKopf(historieGrid_, HistorieBilanz, bilder);
    historieGrid_->OnCellBrushFont = [this](TMyStringGrid* g, int, int zeile, QBrush&,
                                            TMyStringGrid::ZellSchrift& schrift) {
        // Painting can happen before FormActivate has stored a history, and the blank starting row
        // has no entry behind it; both keep the default colour.
        if (!historie_ || zeile < 1 || zeile > static_cast<int>(historie_->Zeilen().size())) return;
        // Grid row 1 belongs to entry 0. This holds only as long as HistorieZellen gives one line
        // of cells per entry of Zeilen, in the same order.
        const TTrainerHistorienZeile& z = historie_->Zeilen()[static_cast<std::size_t>(zeile - 1)];
        schrift.farbe = TrainerZeilenFarbe(zeile == g->Row(), z.AndereDatei == 1);
    };
    historieGrid_->hide();

    // The heading over the history: its two parts as wide as the columns below them.
    kopfGrid_->SetFixedRows(1);
    // The third column has no title; it covers the width of the scroll bar beside the history
    // grid.
    kopfGrid_->SetColCount(3);
    kopfGrid_->SetRowCount(1);
    kopfGrid_->FuelleZeile(0, {QStringLiteral("Allgemeine Information"), QStringLiteral("Saison Detail"), QString()});
    for (int c = 0; c < 3; ++c) kopfGrid_->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    kopfGrid_->setSelectionMode(QAbstractItemView::NoSelection);
    kopfGrid_->setFocusPolicy(Qt::NoFocus);
    // Together with the missing focus and selection this makes the grid a plain heading that
    // neither mouse nor keyboard can reach.
    kopfGrid_->setAttribute(Qt::WA_TransparentForMouseEvents);
    kopfGrid_->hide();
}

void TTrainerHistorie::FormActivate() {
    kopf_->aktualisiere();
    const QString vorname = Trainer.Vorname.q();
    person_.name->setText(vorname.trimmed().isEmpty() ? Trainer.Nachname.q() : vorname + u' ' + Trainer.Nachname.q());
    person_.geburtsdatum->setText(
        DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), Trainer.Geburtsdatum.q()));
    ZeigeNationalitaet();
    ZeigeTrainerbild(person_.bild, Trainer.Bild.q(), 7);

    // Kept in a local until the computation is over, so a repaint during the wait finds historie_
    // still null and not half filled.
    auto historie = std::make_unique<TrainerHistorie>(Trainer);
    try {
        // Lives only inside the try block, so the wait box is gone before the handler shows its
        // message.
        const WarteAnzeige warten(this, QStringLiteral("Die Trainer Historie wird ermittelt.\r"
                                                       "Bitte haben Sie einen Moment Geduld!"));
        historie->Ermittle();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Also reached after an IoFehler: the window then shows whatever had been gathered, and the
    // calls below can rely on historie_ being set.
    historie_ = std::move(historie);
    // The wait box had the focus while it was shown.
    if (isVisible()) QApplication::setActiveWindow(this);
    ligenZellen_ = historie_->LigenZellen();
    historieZellen_ = historie_->HistorieZellen();
    ZeigeLigen();
    ZeigeHistorie();
    // Comes last, because the grids have their final size only after both have been filled.
    WachseMitInhalt(this);
}

void TTrainerHistorie::ZeigeNationalitaet() {
    const QString kuerzel = Trainer.Nationalitaet.q().trimmed();
    // A blank code or a missing country table gives an empty text instead of a lookup.
    person_.nationalitaet->setText(kuerzel.isEmpty() || !Laender ? QString() : Laender->NameVonKuerzel(kuerzel));
    ZeigeFlagge(person_.flagge, kuerzel);
}

void TTrainerHistorie::ZeigeLigen() {
    const int anzahl = static_cast<int>(ligenZellen_.size());
    // Set before the early return, so the note follows the result even when no league is listed.
    information_->setVisible(historie_->MitVerwandterLiga());
    if (anzahl == 0) {
        ligenGrid_->hide();
        return;
    }
    ligenGrid_->SetRowCount(anzahl + 1);
    for (int r = 1; r <= anzahl; ++r) ligenGrid_->FuelleZeile(r, ligenZellen_[static_cast<std::size_t>(r - 1)]);
    SpaltenNachInhalt(*ligenGrid_);
    ligenGrid_->show();
}

void TTrainerHistorie::ZeigeHistorie() {
    const int anzahl = static_cast<int>(historieZellen_.size());
    // Without rows the label takes the place of both grids. The other branch never hides it and
    // relies on the constructor having done so.
    if (anzahl == 0) {
        drucken_->setEnabled(false);
        kopfGrid_->hide();
        historieGrid_->hide();
        keineHistorie_->show();
        return;
    }
    historieGrid_->SetRowCount(anzahl + 1);
    for (int r = 1; r <= anzahl; ++r) historieGrid_->FuelleZeile(r, historieZellen_[static_cast<std::size_t>(r - 1)]);
    SpaltenNachInhalt(*historieGrid_);
    int links = 0;
    // Columns 0 to 5 lie under the first title, 6 to 9 under the second. The sums have to be taken
    // after SpaltenNachInhalt, which changes the widths.
    for (int c = 0; c < HistorieBilanz + 3; ++c) links += historieGrid_->ColWidths(c);
    int rechts = 0;
    for (int c = HistorieBilanz + 3; c < HistorieSpalten; ++c) rechts += historieGrid_->ColWidths(c);
    // 12 rows make 13 with the heading and still fit; from 13 rows on the heading grid needs the
    // extra width.
    const bool rollt = anzahl + 1 > HistorieZeilenSichtbar;
    kopfGrid_->SetColWidths(0, links);
    kopfGrid_->SetColWidths(1, rechts);
    kopfGrid_->SetColWidths(2, rollt ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, historieGrid_) : 0);
    kopfGrid_->PasseGroesseAn();
    kopfGrid_->show();
    historieGrid_->show();
    // Rows print whether or not a league counted matches for the coach.
    drucken_->setEnabled(true);
    // Row 0 is the heading, so the first season is selected, and with the focus the arrow keys
    // work at once.
    historieGrid_->SetRow(1);
    historieGrid_->setFocus();
}

void TTrainerHistorie::DruckenButtonClick() {
    // Guards the dereferences below, as historie_ is null until FormActivate has run.
    if (!historie_) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Historie ausgeben"));
    // The page count has to be known before the dialog opens and is the one of the printed report;
    // the text export makes its own pages.
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(
        TrainerHistorieSeiten(static_cast<int>(historieZellen_.size()), static_cast<int>(historie_->Ligen().size()))));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints the report in landscape from copies of the coach and the kept cells; any
    // other accepted target goes on to the text file.
    if (ausgabe.Ausgabeziel == 1) {
        TTrainerHistorieDruck daten;
        daten.Trainer = Trainer;
        daten.Ligen = ligenZellen_;
        daten.Zeilen = historieZellen_;
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerHistorieReport(bericht, daten);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        // The league line comes from the window's own head, so the file carries the text seen on
        // screen. The returned value is the number of lines to write.
        return TrainerHistorieExport(*historie_, kopf_->text()->text(), historieZellen_);
    });
}

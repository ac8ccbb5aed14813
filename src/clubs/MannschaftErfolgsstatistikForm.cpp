/*
 * Ranks clubs by their titles in a grid with crests, title counts and pictures as column heads.
 * The rows are loaded once, when the window is first shown; after that each change of order sorts
 * zeilen_ in place and refills the grid. Grid row n therefore stands for zeilen_[n - 1] and
 * wappen_[n - 1], which the drawing code and the "Erfolge" button depend on. Printout and text
 * file take the same sorted rows.
 */
#include "clubs/MannschaftErfolgsstatistikForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clubs/TitelGitter.h"
#include "clubs/VereinserfolgeReport.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"

namespace {

constexpr int HilfeKontext = 8010;
constexpr int MaxSichtbareZeilen = 21;  // the heading row included
constexpr int Trenner = 6;              // the one-pixel column between national and international titles

// Columns 0 and 1 hold club and total, so national kinds are shifted by two; later kinds also skip
// the separator and are shifted by three. The drawing code in RichteGitterEin reckons backwards
// and must be changed along with this: column 5 gives kind 3, column 7 gives kind 4.
int spalteVon(int art) { return art < TitelChampionsLeague ? art + 2 : art + 3; }

}  // namespace

TMannschaftErfolgsstatistik::TMannschaftErfolgsstatistik(QWidget* eltern)
    : KontextFenster(eltern, AnsichtsKontext::Sofort) {
    setObjectName(QStringLiteral("MannschaftErfolgsstatistik"));
    setWindowTitle(QStringLiteral("Vereins Erfolgsstatistik"));

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                        .schrift = Ansichtskopf::Schrift::GrossFett,
                                        .textName = QStringLiteral("LabelLiga"),
                                        .flaggenName = QStringLiteral("FlaggenPanel")});

    ordnung_ = new RadioGruppe(QStringLiteral("Sortiert nach .."), this);
    ordnung_->setObjectName(QStringLiteral("RadioGroup1"));
    for (int o = 0; o < AnzahlTitelordnungen; ++o) {
        ordnung_->fuegeHinzu(TitelordnungName(static_cast<Titelordnung>(o)), QStringLiteral("Ordnung%1Radio").arg(o));
    }
    // Six columns of two items.
    auto* spalten = new QGridLayout;
    // Takes each button out of the group's own layout and places it in the grid, filling column by
    // column: order 5 lands in row 5 % 2 = 1, column 5 / 2 = 2. The buttons still belong to the
    // group, so its index and signal go on working.
    for (int o = 0; o < AnzahlTitelordnungen; ++o) {
        QRadioButton* k = ordnung_->knopf(o);
        ordnung_->layout()->removeWidget(k);
        spalten->addWidget(k, o % 2, o / 2);
    }
    static_cast<QBoxLayout*>(ordnung_->layout())->addLayout(spalten);

    kopf_ = new TMyStringGrid(this);
    kopf_->setObjectName(QStringLiteral("MyStringGridHeader"));
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    erfolge_ = knoepfe->knopf(QStringLiteral("Erfolge"), QStringLiteral("ErfolgeButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    connect(ordnung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(erfolge_, &QPushButton::clicked, this, &TMannschaftErfolgsstatistik::ErfolgeButtonClick);
    // A double click reaches the grid even while the button is disabled, so the button's state is
    // asked first.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (erfolge_->isEnabled()) ErfolgeButtonClick();
    });
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftErfolgsstatistik::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addWidget(ordnung_);
    layout->addLayout(TitelGitterLayout(kopf_, grid_), 1);
    layout->addWidget(knoepfe);
    RichteGitterEin();
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

TMannschaftErfolgsstatistik::~TMannschaftErfolgsstatistik() = default;

void TMannschaftErfolgsstatistik::FormActivate() {
    try {
        // Has to come before the counting, which reads season and league name from LigaControl,
        // and this call may switch the league. If loading throws, zeilen_ stays empty and
        // FuelleGitter later hides the grids and locks the controls.
        WaehleChampionLiga();
        zeilen_ = ZaehleVereinsTitel(LadeErfolgsQuellen(), LigaControl.Saison.str(), LigaControl.LigaName.str());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    LadeTitelBilder();
    // If this order is already selected there is no change for the signal to report, so the
    // handler is called directly. Otherwise setting the index leads to it, and the grid is filled
    // either way.
    if (ordnung_->ItemIndex() == NachAnzahlTitel) {
        RadioGroup1Click();
    } else {
        ordnung_->SetItemIndex(NachAnzahlTitel);
    }
}

void TMannschaftErfolgsstatistik::RichteGitterEin() {
    kopf_->SetFixedRows(1);
    kopf_->SetColCount(4);
    kopf_->SetRowCount(1);
    kopf_->FuelleZeile(0, {QString(), QStringLiteral("Nationale Titel"), QStringLiteral("Internationale Titel"), QString()});
    for (int c = 0; c < 4; ++c) kopf_->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    // The title headings are measured in grid columns of width 6: 4 * 6 = 24 over the four
    // national columns, 6 * 6 + 1 = 37 over the six international ones.
    kopf_->RichteEin({{42, 4 * 6, 6 * 6 + 1, 3}, 1});
    kopf_->setEnabled(false);
    kopf_->hide();

    grid_->RichteListeEin(13, 2,
                          {QStringLiteral("Verein"), QStringLiteral("Titel"), QStringLiteral("Meister"),
                           QStringLiteral("Pokal"), QStringLiteral("Super Cup")});
    for (int c = 1; c < 13; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->RichteEin({{42, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6}, MaxSichtbareZeilen});
    // The separator is given 0 in the list of widths above and gets its one pixel only here, after
    // the general layout.
    grid_->SetColWidths(Trenner, 1);
    grid_->SetRowHeights(0, 37);
    // Paints pictures over the ordinary cells. In the heading row the fill covers the text, so a
    // kind without a picture keeps its written heading. In column 0 the size of wappen_ is checked
    // because the grid can have more rows than crests, as before the first filling, when it has
    // two rows and wappen_ is empty.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile == 0) {
            if (spalte < 2 || spalte == Trenner) return;
            const int art = spalte < Trenner ? spalte - 2 : spalte - 3;
            if (titelBilder_[art].isNull()) return;
            p.fillRect(r, grid_->palette().button());
            p.drawPixmap(r.left() + 1, r.top() + 1, titelBilder_[art]);
            return;
        }
        if (spalte == 0 && zeile <= static_cast<int>(wappen_.size()) && !wappen_[zeile - 1].isNull()) {
            p.drawPixmap(r.left(), r.top(), wappen_[zeile - 1]);
        }
    };
    grid_->hide();
}

void TMannschaftErfolgsstatistik::LadeTitelBilder() {
    // The picture names have to be set up before PokalBildNamen is read in the next line.
    InitPokalBitmapNamen();
    SetzeTitelKopf(grid_, PokalBildNamen(), titelBilder_, spalteVon);
}

void TMannschaftErfolgsstatistik::RadioGroup1Click() {
    const int o = ordnung_->ItemIndex();
    // No order is selected, so there is nothing to sort by.
    if (o < 0) return;
    SortiereVereinsTitel(zeilen_, static_cast<Titelordnung>(o));
    FuelleGitter();
}

void TMannschaftErfolgsstatistik::FuelleGitter() {
    const int anzahl = static_cast<int>(zeilen_.size());
    // Without rows there is nothing to sort, open or print, so the controls are locked and both
    // grids hidden.
    if (anzahl == 0) {
        ordnung_->setEnabled(false);
        erfolge_->setEnabled(false);
        drucken_->setEnabled(false);
        kopf_->hide();
        grid_->hide();
        return;
    }
    // The crests are rebuilt along with the rows, since every sort moves the clubs to other
    // places.
    wappen_.clear();
    grid_->SetRowCount(anzahl + 1);
    for (int r = 1; r <= anzahl; ++r) {
        const TVereinsTitel& z = zeilen_[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 13; ++c) grid_->SetCells(c, r, VereinsTitelZelle(z, c));
        QPixmap w;
        if (!z.Wappen.isEmpty() && pfad::istDatei(z.Wappen)) w.load(z.Wappen);
        // A club without a crest file adds an empty pixmap. Left out, it would shift the crests of
        // all clubs below it up by one row.
        wappen_.push_back(w);
    }
    ordnung_->setEnabled(true);
    // The button works only if the overview window is registered as a command.
    erfolge_->setEnabled(Befehlsregister().hatMannschaftErfolgsueberblick());
    drucken_->setEnabled(true);
    ZeigeTitelGitter(kopf_, grid_);
}

TVereinsTitel TMannschaftErfolgsstatistik::HoleZeile(int n) const {
    // Row 0 is the heading, so n starts at 1: row 3 is zeilen_[2].
    if (n < 1 || n > static_cast<int>(zeilen_.size())) return {};
    return zeilen_[static_cast<std::size_t>(n - 1)];
}

void TMannschaftErfolgsstatistik::ErfolgeButtonClick() {
    const TVereinsTitel zeile = HoleZeile(grid_->Row());
    // With the heading or no row selected, HoleZeile gives an empty row, and nothing is opened.
    if (zeile.Name.isEmpty()) return;
    Befehlsregister().oeffneMannschaftErfolgsueberblick(this, {zeile.Name});
}

void TMannschaftErfolgsstatistik::DruckenButtonClick() {
    // ItemIndex is -1 when no order is selected; the maximum turns that into order 0, so the cast
    // gets a valid order.
    const QString text = TitelordnungText(static_cast<Titelordnung>(std::max(ordnung_->ItemIndex(), 0)));
    // The functions passed here hold text by reference, so they must be finished when this method
    // returns.
    DruckeOderSchreibe(this,
                       {.titel = QStringLiteral("Drucken der Vereins Erfolge"),
                        .seiten = AnzahlSeiten(static_cast<int>(zeilen_.size()), 40, 40),
                        .lage = QPageLayout::Landscape,
                        .einheit = report::Einheit::ZehntelMm,
                        .bericht =
                            [&](report::Report& bericht) {
                                BaueErfolgsstatistikReport(bericht, zeilen_, LigaControl.LigaName.q(), text,
                                                           LigaControl.FrauenLiga != 0);
                            },
                        .textdatei = [&] { return ExportiereVereinsTitel(ligaKopf_->text()->text(), text, zeilen_); }});
}

/*
 * Builds the ranking dialog and keeps its widgets in step with one statistics object. The
 * constructor only lays out hidden tables and wires signals. The first show reads the records, and
 * each sort choice then reorders the rows and refills the table. The chosen table row is kept as a
 * number counted from 1, with 0 for none, and the picture and the information page look their
 * coach up through it. Printing and text export take the rows in the order last sorted.
 */
#include "coaches/TrainerErfolgsstatistikForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "coaches/TrainerErfolgsstatistikReport.h"
#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TextRoutinen.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

// Name, total, twelve titles and two separators make the 16 columns.
constexpr int Spalten = 16;
constexpr int ZeilenSichtbar = 23;  // the heading row included
constexpr int KopfHoehe = 37;       // the heading row, room for the trophy pictures

// The grid column of a title.
int spalteVon(int titel) {
    // Columns 0 and 1 are the name and the total, and each later group is pushed one further by
    // the separator before it: Meister lands in 2, Champions League in 2 + 4 + 1 = 7,
    // Europameister in 2 + 10 + 2 = 14. That leaves columns 6 and 13 as separators.
    return 2 + titel + (titel >= ErfolgChampionsLeague ? 1 : 0) + (titel >= ErfolgEuropameister ? 1 : 0);
}

// The title of a grid column; -1 for the name, the total and the separators.
int titelVon(int spalte) {
    // The inverse is searched through spalteVon, so a change to the column formula needs no second
    // edit here.
    for (int t = 0; t < AnzahlTrainerTitel; ++t) {
        if (spalteVon(t) == spalte) return t;
    }
    return -1;
}

}  // namespace

TTrainerErfolgsstatistik::TTrainerErfolgsstatistik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerErfolgsstatistik"));
    setWindowTitle(QStringLiteral("Trainer Erfolgsstatistik"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach .."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    const QStringList sortierungen = TrainerErfolgsstatistik::Sortiernamen();
    for (int i = 0; i < sortierungen.size(); ++i) {
        sortierung_->fuegeHinzu(sortierungen[i], QStringLiteral("SortierRadio%1").arg(i));
    }
    // A widget holds only one layout, so the group's own one has to go before the grid layout can
    // be installed. Deleting a layout leaves the radio buttons alive.
    delete sortierung_->layout();
    auto* sortLayout = new QGridLayout(sortierung_);
    // Five choices per row: choice 13 sits in row 13 / 5 = 2, column 13 % 5 = 3.
    for (int i = 0; i < sortierung_->anzahl(); ++i) sortLayout->addWidget(sortierung_->knopf(i), i / 5, i % 5);

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("TrainerbildImage"));
    bild_->hide();

    // Both grids take the same 16 widths, so the group headings stand exactly over their title
    // columns. The two 0.2 entries are the separators at 6 and 13.
    const QList<double> breiten{26, 7, 4.5, 4.5, 4.5, 4.5, 0.2, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 0.2, 6.5, 6.5};
    gruppen_ = new TMyStringGrid(this);
    gruppen_->setObjectName(QStringLiteral("MyStringGridHeader"));
    gruppen_->SetColCount(Spalten);
    gruppen_->SetRowCount(1);
    gruppen_->RichteEin({breiten, 1});
    // The spans cover columns 2 to 5, 7 to 12 and 14 to 15, so the separator columns stay outside
    // the groups.
    gruppen_->setSpan(0, spalteVon(ErfolgMeister), 1, 4);
    gruppen_->setSpan(0, spalteVon(ErfolgChampionsLeague), 1, 6);
    gruppen_->setSpan(0, spalteVon(ErfolgEuropameister), 1, 2);
    gruppen_->SetCells(spalteVon(ErfolgMeister), 0, QStringLiteral("Nationale Titel"));
    gruppen_->SetCells(spalteVon(ErfolgChampionsLeague), 0, QStringLiteral("Internationale Titel"));
    gruppen_->SetCells(spalteVon(ErfolgEuropameister), 0, QStringLiteral("Nationalteam"));
    for (const int t : {ErfolgMeister, ErfolgChampionsLeague, ErfolgEuropameister}) {
        gruppen_->SetSpaltenAusrichtung(spalteVon(t), Qt::AlignCenter);
    }
    gruppen_->setFocusPolicy(Qt::NoFocus);
    gruppen_->setSelectionMode(QAbstractItemView::NoSelection);
    gruppen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gruppen_->hide();

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(Spalten);
    grid_->SetRowCount(2);
    // Texts are given for the first five columns only; the other title columns depend on their
    // trophy picture for a heading.
    grid_->FuelleZeile(0, {QStringLiteral("Trainername"), QStringLiteral("Titel"), QStringLiteral("Meister"),
                           QStringLiteral("Pokal"), QStringLiteral("Super cup")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->SetKopfUmbruch(4, true);
    grid_->RichteEin({breiten, ZeilenSichtbar});
    grid_->SetRowHeights(0, std::max(KopfHoehe, grid_->MindestZeilenhoehe()));
    // Qt emits cellEntered only while mouse tracking is on, and the hint handler below depends on
    // that signal.
    grid_->setMouseTracking(true);
    grid_->OnDrawCell = [](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0) return;
        // titelVon yields -1 for the name, the total and the separators, and this value is passed
        // on, so Pokalbild has to accept it.
        const QPixmap pokal = LadeBitmap(TrainerErfolgsstatistik::Pokalbild(titelVon(spalte)));
        if (pokal.isNull()) return;
        // The white fill covers the heading text, so that it does not show beside a picture
        // narrower than the cell.
        p.fillRect(r, QColor(Qt::white));
        p.drawPixmap(r.left(), r.top() + 1, pokal.scaled(r.size() - QSize(0, 2), Qt::KeepAspectRatio));
    };
    grid_->hide();
    // The heading of a title shows its name as the hint.
    connect(grid_, &QTableWidget::cellEntered, this, [this](int zeile, int spalte) {
        const int titel = titelVon(spalte);
        const bool bild = zeile == 0 && titel >= 0 && !LadeBitmap(TrainerErfolgsstatistik::Pokalbild(titel)).isNull();
        // The hint belongs to the whole grid, so it is emptied on the other cells; otherwise the
        // last title name would stay.
        grid_->setToolTip(bild ? TrainerErfolgsstatistik::TitelName(titel) : QString());
    });

    leer_ = new QLabel(QStringLiteral("Es konnten keine Trainer mit Erfolgen ermittelt werden. "), this);
    leer_->setObjectName(QStringLiteral("LabelKeineErfolge"));
    leer_->hide();
    hinweis_ = new QLabel(QStringLiteral("In Klammer die Anzahl im Ausland gewonnenen Titel."), this);
    hinweis_->setObjectName(QStringLiteral("LabelAusland"));
    hinweis_->hide();

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Informat."), QStringLiteral("TrainerInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext, QStringLiteral("Hi&lfe"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Push buttons in a QDialog are auto-default, and Enter would press one of them while the grid
    // has the focus.
    for (QPushButton* k : {info_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // Both stay disabled until FuelleTabelle has found rows.
    info_->setEnabled(false);
    drucken_->setEnabled(false);

    auto* oben = new QHBoxLayout;
    oben->addWidget(sortierung_, 1);
    oben->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppen_, 0, Qt::AlignHCenter);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(leer_, 0, Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(hinweis_);
    layout->addWidget(knoepfe);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TTrainerErfolgsstatistik::RadioGroup1Click);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        // Rows are counted with the heading as 0. Anything outside 1 to Zeilenanzahl belongs to no
        // coach and leaves the selection as it was.
        if (zeile < 1 || zeile > statistik_.Zeilenanzahl()) return;
        zeile_ = zeile;
        ZeigeTrainerbild();
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (info_->isEnabled()) TrainerInfoButtonClick();
    });
    connect(info_, &QPushButton::clicked, this, &TTrainerErfolgsstatistik::TrainerInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerErfolgsstatistik::DruckenButtonClick);
}

// The grid is a child and is destroyed by the base class, after statistik_ is gone. A selection
// signal sent at that point would run the handler on a dead member, hence the disconnect first.
TTrainerErfolgsstatistik::~TTrainerErfolgsstatistik() { grid_->disconnect(this); }

void TTrainerErfolgsstatistik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A show event also comes when a hidden window is shown again; the flag limits the reading of
    // the files to the first one.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

// The trophy names are set up before the table is filled, because the heading cells look their
// pictures up while they are painted. After a read error the message is shown and the table is
// still built from the rows statistik_ then holds.
void TTrainerErfolgsstatistik::FormActivate() {
    kopf_->aktualisiere();
    InitPokalBitmapNamen();
    try {
        statistik_.Lies();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // With Name already chosen the handler is called directly; otherwise the change of choice
    // reaches it through the ItemIndexGeaendert connection. Either way the table gets its first
    // fill.
    if (sortierung_->ItemIndex() == TrainerErfolgsstatistik::Name) {
        RadioGroup1Click(TrainerErfolgsstatistik::Name);
    } else {
        sortierung_->SetItemIndex(TrainerErfolgsstatistik::Name);
    }
}

void TTrainerErfolgsstatistik::RadioGroup1Click(int index) {
    // A negative index stands for no choice and leaves order and table alone.
    if (index < 0) return;
    statistik_.Sortiere(index);
    FuelleTabelle();
}

// Derives the state of the whole window from the row count, so it has to run after each change to
// the rows. The selection goes back to the first row, since a new order puts other coaches on the
// old row numbers.
void TTrainerErfolgsstatistik::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    const bool zeilen = n > 0;
    sortierung_->setEnabled(zeilen);
    drucken_->setEnabled(zeilen);
    // The information page is opened through the command register, so the button also needs a
    // handler registered there.
    info_->setEnabled(zeilen && Befehlsregister().hatTrainerInformation());
    leer_->setVisible(!zeilen);
    hinweis_->setVisible(zeilen && statistik_.AuslandHinweis());
    gruppen_->setVisible(zeilen);
    if (!zeilen) {
        // 0 marks that no coach is selected; ZeigeTrainerbild and TrainerInfoButtonClick test for
        // it.
        zeile_ = 0;
        grid_->hide();
        bild_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, statistik_.Zellen(k));
    // The separators get the same width in both grids, or the group headings would shift against
    // the columns.
    for (const int trenner : {6, 13}) {
        gruppen_->SetColWidths(trenner, 1);
        grid_->SetColWidths(trenner, 1);
    }
    // Set here as well as through SelectCell, so the picture below belongs to row 1 even if SetRow
    // raises no signal.
    zeile_ = 1;
    grid_->SetRow(1);
    grid_->show();
    grid_->PasseGroesseAn();
    gruppen_->PasseGroesseAn();
    ZeigeTrainerbild();
    grid_->setFocus();
}

void TTrainerErfolgsstatistik::ZeigeTrainerbild() {
    // Hidden first, so that each early return below leaves no picture of the coach selected
    // before.
    bild_->hide();
    if (zeile_ < 1 || LigaControl.TrainerBilderPfad.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.TrainerBilderPfad, statistik_.HoleZeile(zeile_).Bild);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild.scaledToHeight(schriftmass::zeilen(this, 6), Qt::SmoothTransformation));
    bild_->show();
}

void TTrainerErfolgsstatistik::TrainerInfoButtonClick() {
    // The double click comes here too, so row and button state are tested again.
    if (zeile_ < 1 || !info_->isEnabled()) return;
    Befehlsregister().oeffneTrainerInformation(this, {statistik_.HoleZeile(zeile_).TrainerNummer});
}

void TTrainerErfolgsstatistik::DruckenButtonClick() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Erfolgsstatistik ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(n, 25, 25)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
        // The report fetches each row through the callback while it prints. That works because
        // drucke runs before this method returns, with statistik_ still in the same order.
        BaueTrainerErfolgsstatistikReport(bericht, n, statistik_.Sortiertext(), statistik_.AuslandHinweis(),
                                          [this](int k) { return statistik_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    // Target 1 was the printer and 2 is the text file; another value writes nothing.
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return statistik_.FuelleExport(kopf_->text()->text()); });
}

/*
 * Shows one referee's sendings-off in a dialog whose rows arrive while it is already open. The
 * constructor builds the widgets with all four buttons disabled; the first show fills the header
 * and starts lauf_, whose steps add rows and whose end callback enables the buttons. Grid row n
 * stands for entry n of info_, which also feeds the card pictures, the match view, the printout
 * and the text file. A new sort therefore reorders info_ itself and refills the grid from row 1.
 * The referee's record has to be set before the first show, because the header is filled only
 * then.
 */
#include "referees/SchiedsrichterPlatzverweiseForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterPlatzverweiseReport.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 3090;
constexpr int SichtbareZeilen = 20;  // the heading row included

}  // namespace

// lauf_ takes a reference to info_ and calls back into this window. It is declared after kontext_
// and info_, so both exist before it and are destroyed after it; keep that order in the class.
TSchiedsrichterPlatzverweise::TSchiedsrichterPlatzverweise(QWidget* eltern)
    : QDialog(eltern),
      kontext_(AnsichtsKontext::Sofort),
      lauf_(this, info_, {.beendet = [this] { BeendeScan(); }, .schritt = [this] { ScanSchritt(); }}) {
    setObjectName(QStringLiteral("SchiedsrichterPlatzverweise"));
    setWindowTitle(QStringLiteral("Platzverweise eines Schiedsrichter"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});

    karte_ = schiri::BauePersonenkarte(this, {.mitVerein = false, .nameMitTitel = true});
    gelbRot_ = schiri::WertFeld(karte_.Box, "LabelGelbRot");
    rot_ = schiri::WertFeld(karte_.Box, "LabelRot");
    auto* gelbRotBild = new QLabel(karte_.Box);
    gelbRotBild->setObjectName(QStringLiteral("ImageGelbRoteKarte"));
    gelbRotBild->setPixmap(schiri::KartenSymbol(2));
    auto* rotBild = new QLabel(karte_.Box);
    rotBild->setObjectName(QStringLiteral("ImageRoteKarte"));
    rotBild->setPixmap(schiri::KartenSymbol(1));
    auto* karten = new QGridLayout;
    karten->addWidget(gelbRotBild, 0, 0);
    karten->addWidget(gelbRot_, 0, 1);
    karten->addWidget(rotBild, 1, 0);
    karten->addWidget(rot_, 1, 1);
    karte_.Layout->addLayout(karten);

    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroupSort1"));
    sortierung_->fuegeHinzu(QStringLiteral("Saison aufsteigend"), QStringLiteral("SortSaisonAufRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Saison absteigend"), QStringLiteral("SortSaisonAbRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Spielername"), QStringLiteral("SortNameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Rote- / Gelb-Rote Karten"), QStringLiteral("SortKartenRadio"));
    // Chosen before the signal is connected further down, so setting the default does not reach
    // RadioGroupSort1Click.
    sortierung_->SetItemIndex(0);

    auto* liste = new QGroupBox(this);
    liste->setObjectName(QStringLiteral("GroupBox2"));
    grid_ = new TMyStringGrid(liste);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    InitTabelle();
    auto* listenLayout = new QVBoxLayout(liste);
    listenLayout->addWidget(grid_, 1, Qt::AlignHCenter | Qt::AlignTop);

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    hilfe_ = knoepfe->hilfe(HilfeKontext);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Push buttons in a QDialog are auto-default, so Enter pressed in the grid could trigger one;
    // that is switched off here. All four stay disabled until BeendeScan decides which of them the
    // result allows.
    for (QPushButton* k : {spielInfo_, drucken_, hilfe_, zurueck_}) {
        k->setAutoDefault(false);
        k->setEnabled(false);
    }

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroupSort1Click(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click does not pass through the button, so the button's enabled state has to be
    // asked here; during the scan this keeps the match view closed.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
    connect(spielInfo_, &QPushButton::clicked, this, &TSchiedsrichterPlatzverweise::SpielInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterPlatzverweise::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(karte_.Box);
    layout->addWidget(sortierung_);
    layout->addWidget(liste, 1);
    layout->addWidget(knoepfe);
}

TSchiedsrichterPlatzverweise::~TSchiedsrichterPlatzverweise() = default;

void TSchiedsrichterPlatzverweise::InitTabelle() {
    grid_->RichteListeEin(3, 2, SchiedsrichterPlatzverweise::Ueberschriften());
    grid_->RichteEin({{7, 50, 45}, SichtbareZeilen});
    // Index 0 holds the picture for Kartenart 1 and index 1 the one for Kartenart 2, hence
    // karten[art - 1] below. The lambda copies the array, so the pictures are made once and not at
    // each cell drawn.
    const QPixmap karten[2] = {schiri::KartenSymbol(1), schiri::KartenSymbol(2)};
    grid_->OnDrawCell = [this, karten](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        // Only the card column is painted by hand. Row 0 is the heading, and the grid may ask for
        // rows beyond the entries, which must not be looked up in info_.
        if (zeile < 1 || spalte != 1 || zeile > info_.Anzahl()) return;
        const int art = info_.Eintrag(zeile).Kartenart;
        if (art != 1 && art != 2) return;
        const QPixmap& bild = karten[art - 1];
        // The picture shrinks to fit the cell but is not enlarged, and the width follows in
        // proportion. A picture 24 wide and 36 high in a cell 20 high gets the height min(36, 18)
        // = 18 and the width 24 * 18 / 36 = 12. The max(..., 1) keeps an empty picture of height 0
        // from dividing by zero.
        const int hoehe = std::min(bild.height(), zelle.height() - 2);
        maler.drawPixmap(QRect(zelle.left() + 2, zelle.top() + 1, bild.width() * hoehe / std::max(bild.height(), 1),
                               hoehe),
                         bild);
    };
    grid_->hide();
}

void TSchiedsrichterPlatzverweise::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Qt sends a show event each time the window is shown again, so the flag keeps the header and
    // the scan from being started twice.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterPlatzverweise::FormActivate() {
    kopf_->aktualisiere();
    const TSchiedsrichter& s = info_.Schiedsrichter();
    schiri::ZeigePersonenkarte(karte_, s);
    gelbRot_->setText(QString::number(s.GelbRoteKarten));
    rot_->setText(QString::number(s.RoteKarten));
    // The scan goes on from the event loop once the window has painted its header.
    lauf_.Starte();
}

void TSchiedsrichterPlatzverweise::ScanSchritt() {
    // The count before the step gives the first new row: with 5 entries before it, filling starts
    // at row 6. A step that reports nothing new leaves the grid alone.
    const int vorher = info_.Anzahl();
    if (info_.ScanSchritt() > 0) FuelleTabelle(vorher + 1);
}

void TSchiedsrichterPlatzverweise::BeendeScan() {
    hilfe_->setEnabled(true);
    zurueck_->setEnabled(true);
    // Without any entry only help and back become usable. The match view also depends on
    // SpielAnsichtMoeglich, so it can stay disabled although rows are there.
    const bool zeilen = info_.Anzahl() > 0;
    spielInfo_->setEnabled(zeilen && schiri::SpielAnsichtMoeglich());
    drucken_->setEnabled(zeilen);
    if (!zeilen) return;
    // The first row is marked and chosen: the focus would make it current without marking it.
    grid_->SetRow(1);
    grid_->setFocus();
}

void TSchiedsrichterPlatzverweise::FuelleTabelle(int abZeile) {
    const int n = info_.Anzahl();
    if (n == 0) return;
    schiri::ZeigeZeilen(grid_, n, abZeile, [this](int i) { return info_.Zellen(i); }, SichtbareZeilen,
                        {{0, 12}, {1, 75}, {2, 75}});
    // repaint draws at once, where update would only queue a paint event behind whatever the event
    // loop does next.
    repaint();
}

PlatzverweisSortierung TSchiedsrichterPlatzverweise::Sortierung() const {
    // Index 0 and any index without a case, such as none chosen, give the ascending season order.
    switch (sortierung_->ItemIndex()) {
        case 1: return PlatzverweisSortierung::SaisonAbsteigend;
        case 2: return PlatzverweisSortierung::Spielername;
        case 3: return PlatzverweisSortierung::Karten;
        default: return PlatzverweisSortierung::SaisonAufsteigend;
    }
}

void TSchiedsrichterPlatzverweise::RadioGroupSort1Click() {
    // While the scan runs, ScanSchritt relies on new entries standing behind the old ones, so the
    // list is not reordered then.
    if (lauf_.Laeuft() || info_.Anzahl() == 0) return;
    info_.Sortiere(Sortierung());
    FuelleTabelle(1);
}

void TSchiedsrichterPlatzverweise::MyStringGrid1SelectCell(int zeile) {
    // This keeps a position, not an entry: once the list is sorted anew, the same number stands
    // for whichever entry has moved there. Clicks on the heading or below the last entry leave the
    // previous choice.
    if (zeile >= 1 && zeile <= info_.Anzahl()) gewaehlteZeile_ = zeile;
}

void TSchiedsrichterPlatzverweise::SpielInfoButtonClick() {
    // Still 0 when no row was chosen yet; the focus goes back to the grid so that the keyboard
    // keeps working on the list.
    if (gewaehlteZeile_ < 1 || gewaehlteZeile_ > info_.Anzahl() || !spielInfo_->isEnabled()) {
        grid_->setFocus();
        return;
    }
    schiri::ZeigeLigaspiel(this, info_.Eintrag(gewaehlteZeile_));
    grid_->setFocus();
}

void TSchiedsrichterPlatzverweise::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Platzverweise eines Schiedsrichter"));
    ausgabe.SetzeSeitenanzahl(AnzahlSeiten(info_.Anzahl(), 24, 25));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        // The row callbacks of the report refer to info_ while printing, so building and printing
        // happen in one go here, with the modal dialog already closed and the list unchanged.
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueSchiedsrichterPlatzverweiseReport(bericht, info_, kopf_->text()->text(), Sortierung());
        bericht.drucke(ausgabe.Druckauftrag());
    } else {
        TextDateiAusgabe(ausgabe.Dateiname);
    }
}

void TSchiedsrichterPlatzverweise::TextDateiAusgabe(const QString& dateiname) {
    SchreibeTextAusgabe(dateiname, [&] { return info_.Exportiere(kopf_->text()->text(), Sortierung()); });
}

void TSchiedsrichterPlatzverweise::done(int ergebnis) {
    // Closing by button, Escape or the window frame ends up here. The scan stops first, so that no
    // further step runs once the context is ended and the window is hidden.
    lauf_.Stoppe();
    kontext_.beende();
    QDialog::done(ergebnis);
}

/*
 * Common dialog of the nationality overviews: the constructor lays out the controls, and the first
 * show reads the rows and starts the sort by name. Each sort choice runs RadioGroup1Click, which
 * lets the derived view sort its rows and then refills the grid from them. The derived class owns
 * the rows and supplies them through Zeilen() and Zellen(); this class keeps only the selected row
 * number. Nothing here reads rows during construction, because the virtual methods of the derived
 * view are not available yet.
 */
#include "players/NationenUeberblickFenster.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TLaenderClass.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "players/NationenRaster.h"

NationenUeberblickFenster::NationenUeberblickFenster(QWidget* eltern, const Aufbau& aufbau)
    : QDialog(eltern), fokusNachFuellen_(aufbau.fokusNachFuellen) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    kopf_ = new Ansichtskopf(this, {.text = aufbau.kopfText, .textName = QStringLiteral("LabelLiga")});

    // The lambda calls the pure virtual Zeilen(), which is allowed only because it runs when cells
    // are painted, long after this constructor has finished.
    const NationenRaster raster =
        BaueNationenRaster(this, aufbau.anzahlText, aufbau.anzahlName, NationenZeilen::Spaltentitel(),
                           [this](int zeile) { return Zeilen().HoleZeile(zeile).Kuerzel; });
    sortierung_ = raster.sortierung;
    gruppe_ = raster.gruppe;
    grid_ = raster.grid;

    auto* knoepfe = new Knopfleiste(this);
    detail_ = knoepfe->knopf(QStringLiteral("&Detail"), QStringLiteral("DetailButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = aufbau.hilfeText.isEmpty() ? nullptr : knoepfe->hilfe(aufbau.hilfeKontext, aufbau.hilfeText);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Buttons in a QDialog are auto-default, so without this Enter could trigger one of them.
    // `hilfe` is null when no caption was given; F1 is then set up separately below.
    for (QPushButton* k : {detail_, drucken_, hilfe, zurueck}) {
        if (k) k->setAutoDefault(false);
    }
    detail_->setEnabled(false);
    drucken_->setEnabled(false);
    if (!hilfe) Knopfleiste::hilfeTaste(this, aufbau.hilfeKontext);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &NationenUeberblickFenster::RadioGroup1Click);
    // Row 0 is the title row and must not become the selected nation.
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1) ausgewaehlteZeile_ = zeile;
    });
    // A double click follows the state of "&Detail", so it does nothing where the button is
    // disabled.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (detail_->isEnabled()) DetailButtonClick();
    });
    connect(detail_, &QPushButton::clicked, this, [this] { DetailButtonClick(); });
    connect(drucken_, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(sortierung_);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);
}

// The grid is a child widget, destroyed only in the base destructor when this class's members are
// already gone. Disconnecting first keeps a late selection signal from running a lambda that uses
// them.
NationenUeberblickFenster::~NationenUeberblickFenster() {
    grid_->disconnect(this);
    if (Laender) Laender->FlaggenCacheFreigeben();
}

void NationenUeberblickFenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Qt sends a show event whenever the window reappears; the flag keeps the rows from being read
    // again.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

// The group title is asked for after Lies(), so it can depend on the rows just read.
void NationenUeberblickFenster::FormActivate() {
    kopf_->aktualisiere();
    Lies();
    gruppe_->setTitle(GruppenTitel());
    // Listed by country name: at once when that is already the choice.
    if (sortierung_->ItemIndex() == 0) {
        RadioGroup1Click(0);
    } else {
        sortierung_->SetItemIndex(0);
    }
}

void NationenUeberblickFenster::RadioGroup1Click(int index) {
    if (index < 0) return;
    Sortiere(index);
    FuelleTabelle();
}

void NationenUeberblickFenster::FuelleTabelle() {
    const int n = Zeilen().Zeilenanzahl();
    const bool zeilen = n > 0;
    // Set before the early return below, so that an empty overview leaves both buttons disabled.
    detail_->setEnabled(zeilen && DetailMoeglich());
    drucken_->setEnabled(zeilen);
    if (!FuelleNationenRaster(*grid_, n, [this](int k) { return Zellen(k); })) return;
    // Matches the row 1 that FuelleNationenRaster selects. After a new sort the selection
    // therefore goes to the first row and does not follow the nation chosen before.
    ausgewaehlteZeile_ = 1;
    if (fokusNachFuellen_) grid_->setFocus();
}

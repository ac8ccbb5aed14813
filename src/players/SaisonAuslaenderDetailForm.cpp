/*
 * Shows the players of one nation in a grid and offers the selected player's picture and history
 * and an output of the list. The caller sets nation and mode before showing the window; the first
 * show event collects the rows into detail_, and each sort then refills the grid, selects row 1
 * and refreshes the picture. Row 0 of the grid is the heading, so grid row k and row k of detail_
 * are the same player; this number alone ties the selection, picture, history and flag together.
 */
#include "players/SaisonAuslaenderDetailForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "players/SpielerFensterTeile.h"
#include "players/SpielerNationalitaetenReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenBreite = 23;
constexpr int FlaggenHoehe = 15;

}  // namespace

TSaisonAuslaenderDetail::TSaisonAuslaenderDetail(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonAuslaenderDetail"));
    setWindowTitle(QStringLiteral("Spieler Nationalitäten Detail"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison, .textName = QStringLiteral("LabelLiga")});

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Spielername"), QStringLiteral("SpielernameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Mannschaft"), QStringLiteral("MannschaftRadio"));

    spielerBild_ = new QLabel(this);
    spielerBild_->setObjectName(QStringLiteral("SpielerbildImage"));
    spielerBild_->hide();

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(4);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, NationalitaetenDetail::Spaltentitel());
    // Rows are 15 + 6 = 21 high: the flag is drawn 2 below the top of its cell, which leaves 4
    // beneath it.
    grid_->SetDefaultRowHeight(FlaggenHoehe + 6);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{7, 40, 7, 30}, 16});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile < 1 || spalte != 2 || !Laender) return;
        const QString code = detail_.HoleZeile(zeile).Nationalitaet1.q().trimmed();
        // Only a code that passes as a plain file name reaches the flag lookup; with a blank or
        // other code the cell stays without a flag.
        if (code.isEmpty() || !IstEinfacherDateiname(code)) return;
        const QPixmap flagge = Laender->FlaggenBitmap(code, FlaggenBreite, FlaggenHoehe);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 6, r.top() + 2, flagge);
    };
    grid_->hide();
    auto* gridLayout = new QVBoxLayout(gruppe);
    gridLayout->addWidget(grid_, 1, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    historie_ = knoepfe->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(hilfe::NationalitaetenDetail, QStringLiteral("Hi&lfe"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Qt makes push buttons inside a dialog auto-default, so Enter elsewhere in the window could
    // press one of them.
    for (QPushButton* k : {historie_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    historie_->setEnabled(false);
    drucken_->setEnabled(false);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSaisonAuslaenderDetail::RadioGroup1Click);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        // The heading must not become the selection, as rows of detail_ count from 1.
        if (zeile < 1) return;
        ausgewaehlteZeile_ = zeile;
        ZeigeSpielerBild();
    });
    connect(historie_, &QPushButton::clicked, this, &TSaisonAuslaenderDetail::SpielerHistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSaisonAuslaenderDetail::DruckenButtonClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(sortierung_, 1, Qt::AlignTop);
    oben->addWidget(spielerBild_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);
}

// Qt sends a show event at every showing, so aktiviert_ lets only the first one collect the
// players; later ones keep the sort and the selection.
void TSaisonAuslaenderDetail::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSaisonAuslaenderDetail::FormActivate() {
    kopf_->aktualisiere();
    // The head is set up for league and season. In the other mode the league's name alone replaces
    // that text, which is why this follows the refresh.
    if (modus_ != NationalitaetenStatistik::Saison) kopf_->text()->setText(LigaControl.LigaName.q().trimmed());
    try {
        // Local to the try block, so it is destroyed before the handler opens the error box. After
        // a read error the window goes on with the rows detail_ then holds.
        const WarteAnzeige warten(this);
        detail_.Sammle(kuerzel_, modus_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    setWindowTitle(detail_.Titel());
    // The handler hangs on a change of the index. If the group already stands on the name there is
    // no change to wait for, so it is called directly; otherwise setting the index brings it
    // about.
    if (sortierung_->ItemIndex() == NationalitaetenDetail::Spielername) RadioGroup1Click(NationalitaetenDetail::Spielername);
    else sortierung_->SetItemIndex(NationalitaetenDetail::Spielername);
}

// The button's position is cast to the sort value, so the order in which the constructor adds the
// buttons must match the enum. A negative index means no button is chosen.
void TSaisonAuslaenderDetail::RadioGroup1Click(int index) {
    if (index < 0) return;
    detail_.Sortiere(static_cast<NationalitaetenDetail::Sortierung>(index));
    FuelleTabelle();
}

void TSaisonAuslaenderDetail::FuelleTabelle() {
    // The row count governs everything here: without rows the buttons are off and grid and picture
    // hidden; 12 players make 13 grid rows, the heading included.
    const int n = detail_.Zeilenanzahl();
    historie_->setEnabled(n > 0 && Befehlsregister().hatSpielerHistorie());
    drucken_->setEnabled(n > 0);
    if (n == 0) {
        grid_->hide();
        spielerBild_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, detail_.Zellen(k));
    grid_->SpalteNachInhalt(1, 75);
    grid_->SpalteNachInhalt(3, 40);
    // Set here as well, so that the selection does not depend on the grid reporting a change of
    // cell when it already stood on row 1.
    ausgewaehlteZeile_ = 1;
    grid_->SetRow(1);
    grid_->show();
    grid_->PasseGroesseAn();
    ZeigeSpielerBild();
}

void TSaisonAuslaenderDetail::ZeigeSpielerBild() {
    // Hidden before the range check, so the picture of the player selected before cannot remain
    // when the row is out of range.
    spielerBild_->hide();
    if (ausgewaehlteZeile_ < 1 || ausgewaehlteZeile_ > detail_.Zeilenanzahl()) return;
    ZeigeSpielerbild(spielerBild_, detail_.HoleZeile(ausgewaehlteZeile_).Bild.q(), 6);
}

void TSaisonAuslaenderDetail::SpielerHistorieButtonClick() {
    if (ausgewaehlteZeile_ < 1 || ausgewaehlteZeile_ > detail_.Zeilenanzahl()) return;
    if (SpielerHistorieAktiv != 0 || !Befehlsregister().hatSpielerHistorie()) return;
    const TSpieler spieler = detail_.HoleZeile(ausgewaehlteZeile_);
    // The player goes into the global SpielerPuffer as well as into the call. The local copy keeps
    // his data independent of detail_ while the history is open.
    SpielerPuffer = spieler;
    Befehlsregister().oeffneSpielerHistorie(this, {spieler, spieler.LetzterVerein});
}

void TSaisonAuslaenderDetail::DruckenButtonClick() {
    const int n = detail_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieler Nationalitäten Detail"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(n, 29, 29)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 prints, target 2 writes the text file, and with other values nothing is put out.
    // The export takes the head's text as the window shows it, so the file names the league, or
    // league and season, just as the screen does.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueSpielerNationalitaetenReport(bericht, detail_);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return detail_.FuelleExport(kopf_->text()->text()); });
}

/*
 * Lists the players of a chosen club, for the open league or for all leagues, and lets the user
 * change a player, see his history or print the list. Choosing a club reads chronik_ anew, while
 * the filter and sort choices rework what is already read; each of these ways ends in
 * FuelleTabelle, which also decides which controls are usable. Grid rows and chronik_ rows share
 * one count from 1, with the heading as row 0, and zeile_ holds the chosen row or 0 for none.
 */
#include "players/MannschaftSpielerChronikForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SpielerDatei.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "players/SpielerChronikReport.h"
#include "players/SpielerFensterTeile.h"
#include "players/SpielerInLiga.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/dienste/SpielerDienste.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenSpalte = 2;
constexpr int FlaggenBreite = 23;
constexpr int FlaggenHoehe = 15;
constexpr int ZeilenSichtbar = 19;  // the heading row included
constexpr double NameHoechstens = 45;

}  // namespace

// Builds the widgets and connects them last, so the first SetItemIndex calls reach no handler.
// Both grids start hidden; the clubs and the league's name are filled in by FormActivate at the
// first show.
TMannschaftSpielerChronik::TMannschaftSpielerChronik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("MannschaftSpielerChronik"));
    setWindowTitle(QStringLiteral("Vereins Spieler Chronik anzeigen"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    auto* vereinGruppe = new QGroupBox(QStringLiteral("Verein"), this);
    vereinGruppe->setObjectName(QStringLiteral("GroupBox1"));
    vereine_ = new QComboBox(vereinGruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(40);
    vereine_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wappen_ = new QLabel(vereinGruppe);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* vereinLayout = new QHBoxLayout(vereinGruppe);
    vereinLayout->addWidget(vereine_, 1, Qt::AlignTop);
    vereinLayout->addWidget(wappen_, 0, Qt::AlignTop);

    filter_ = new RadioGruppe(QString(), this);
    filter_->setObjectName(QStringLiteral("RadioGroup1"));
    filter_->fuegeHinzu(QString(), QStringLiteral("DieseLigaRadio"));
    filter_->fuegeHinzu(QStringLiteral("Spieler Chronik aus allen Ligen anzeigen."), QStringLiteral("AlleLigenRadio"));
    filter_->SetItemIndex(0);
    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroupSort"));
    // The order of these entries must match SpielerChronik::Sortierung, because
    // RadioGroupSortClick casts the index to it.
    sortierung_->fuegeHinzu(QStringLiteral("Name"), QStringLiteral("NameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Spiele"), QStringLiteral("SpieleRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Tore"), QStringLiteral("ToreRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Spiele Gesamt "), QStringLiteral("SpieleGesamtRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Tore Gesamt"), QStringLiteral("ToreGesamtRadio"));
    sortierung_->SetItemIndex(0);

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("SpielerImageFeld"));
    bild_->hide();

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox2"));
    kopfGrid_ = new TMyStringGrid(gruppe_);
    kopfGrid_->setObjectName(QStringLiteral("MyStringGridHeader"));
    kopfGrid_->SetFixedRows(1);
    kopfGrid_->SetColCount(4);
    kopfGrid_->SetRowCount(1);
    kopfGrid_->setFocusPolicy(Qt::NoFocus);
    kopfGrid_->hide();
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(10);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setMouseTracking(true);
    grid_->hide();
    // Adds the flag to column 2 of the player rows. An abbreviation that is empty or no plain file
    // name is dropped before the flag lookup.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile < 1 || spalte != FlaggenSpalte || !Laender) return;
        const QString kuerzel = chronik_.HoleZeile(zeile).Nationalitaet.trimmed();
        if (kuerzel.isEmpty() || !IstEinfacherDateiname(kuerzel)) return;
        const QPixmap flagge = Laender->FlaggenBitmap(kuerzel, FlaggenBreite, FlaggenHoehe);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 3, r.top() + 3, flagge);
    };
    info_ = new QLabel(gruppe_);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->setSpacing(0);
    gruppenLayout->addWidget(kopfGrid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(info_, 0, Qt::AlignCenter);
    gruppenLayout->addStretch(1);

    auto* knoepfe = new Knopfleiste(this);
    aendern_ = knoepfe->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    historie_ = knoepfe->knopf(QStringLiteral("Spieler Historie"), QStringLiteral("SpielerHistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Without auto default, Enter presses the history button even while another button has the
    // focus.
    for (QPushButton* k : {aendern_, historie_, drucken_, hilfe, zurueck_}) k->setAutoDefault(false);
    historie_->setDefault(true);
    SchalteBedienung(false);
    zurueck_->setEnabled(true);

    auto* wahl = new QVBoxLayout;
    wahl->addWidget(vereinGruppe);
    wahl->addWidget(filter_);
    wahl->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(wahl, 1);
    oben->addWidget(sortierung_, 0, Qt::AlignTop);
    oben->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    // This signal comes from the user's choice alone, so filling the box and clearing its index
    // read nothing, while choosing the same club again reads it anew.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(filter_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroupSortClick(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { WaehleZeile(zeile); });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { SpielerHistorieButtonClick(); });
    connect(aendern_, &QPushButton::clicked, this, &TMannschaftSpielerChronik::AendernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TMannschaftSpielerChronik::SpielerHistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftSpielerChronik::DruckenButtonClick);
}

// The child widgets are deleted after chronik_ is gone, so a signal of the grid while it is torn
// down must no longer reach the handlers.
TMannschaftSpielerChronik::~TMannschaftSpielerChronik() { grid_->disconnect(this); }

void TMannschaftSpielerChronik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TMannschaftSpielerChronik::FormActivate() {
    kopf_->aktualisiere();
    const QString liga = LigaControl.LigaName.q();
    filter_->knopf(0)->setText(QStringLiteral("Spieler Chronik für die ") + liga + QStringLiteral(" anzeigen."));
    vereine_->addItems(SpielerChronik::VereinsListe());
    // addItems has made the first club current; without this the window would show a club whose
    // players are not read.
    vereine_->setCurrentIndex(-1);
    chronik_.SetzeOffeneStammExt(LigaControl.StammExt.q());
    kopfGrid_->FuelleZeile(0, {QString(), liga, QStringLiteral("Gesamt für Verein in allen Ligen"), QString()});
    grid_->FuelleZeile(0, SpielerChronik::Titel());
}

// Accepting, rejecting and closing the window all come through here, so the cached flags are
// released on each way out.
void TMannschaftSpielerChronik::done(int ergebnis) {
    if (Laender) Laender->FlaggenCacheFreigeben();
    QDialog::done(ergebnis);
}

void TMannschaftSpielerChronik::SchalteBedienung(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{aendern_, historie_, drucken_, filter_, sortierung_}) {
        w->setEnabled(an);
    }
}

// Clears row, grids and picture first, so no player of the former club shows while the next one is
// read. After a failed reading the method still goes on to RadioGroup1Click, which shows what
// chronik_ then holds.
void TMannschaftSpielerChronik::ComboBox1Click() {
    zeile_ = 0;
    grid_->hide();
    kopfGrid_->hide();
    bild_->hide();
    if (vereine_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    info_->setText(QStringLiteral("Spieler des Vereins werden ermittelt !"));
    info_->show();
    SchalteBedienung(false);
    zurueck_->setEnabled(false);
    if (Laender) Laender->FlaggenCacheFreigeben();
    ZeigeWappen();
    try {
        // Lives inside the try block, so the wait box is gone before the error message opens.
        WarteAnzeige warten(this, QStringLiteral("Spieler des Vereins werden ermittelt !"));
        chronik_.Ermittle(vereine_->currentText(), [&warten](int k, int n) { warten.fortschritt(k, n); });
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    zurueck_->setEnabled(true);
    {
        // Blocks the signal, which would run RadioGroupSortClick and fill the table once more
        // before the call below does.
        const QSignalBlocker sperre(sortierung_);
        sortierung_->SetItemIndex(0);
    }
    RadioGroup1Click();
}

// Index 1 means all leagues; 0, and also -1 for no choice, mean the open league. The table is
// filled only when a club is chosen.
void TMannschaftSpielerChronik::RadioGroup1Click() {
    chronik_.Filtere(filter_->ItemIndex() == 1 ? SpielerChronik::AlleLigen : SpielerChronik::DieseLiga);
    if (!vereine_->currentText().isEmpty()) FuelleTabelle();
}

// Sorts, then filters again through RadioGroup1Click, which refills the table. The index is the
// sort value: the fourth entry, "Spiele Gesamt", gives 3, and -1 for no choice is raised to 0.
void TMannschaftSpielerChronik::RadioGroupSortClick() {
    const int art = std::max(sortierung_->ItemIndex(), 0);
    chronik_.Sortiere(static_cast<SpielerChronik::Sortierung>(art));
    RadioGroup1Click();
}

// Shows the rows of chronik_, or the message that there are none. The list's column widths must be
// final before the heading grid is measured from them.
void TMannschaftSpielerChronik::FuelleTabelle() {
    const int anzahl = chronik_.AnzahlZeilen();
    if (anzahl == 0) {
        zeile_ = 0;
        grid_->hide();
        kopfGrid_->hide();
        bild_->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{aendern_, historie_, drucken_}) w->setEnabled(false);
        // The filter stays open while the other choice has rows.
        filter_->setEnabled(!chronik_.Chronik().empty());
        sortierung_->setEnabled(!chronik_.Chronik().empty());
        info_->setText(QStringLiteral("Es konnten keine Spieler für den Verein ermittelt werden !"));
        info_->show();
        return;
    }
    grid_->SetRowCount(anzahl + 1);
    grid_->FuelleZeile(0, SpielerChronik::Titel());
    for (int c = 0; c < grid_->ColCount(); ++c) {
        const bool zahl = c == 0 || c == 3 || c == 4 || c == 7 || c == 8;
        grid_->SetSpaltenAusrichtung(c, zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int r = 1; r <= anzahl; ++r) {
        grid_->FuelleZeile(r, chronik_.Zellen(r));
        // The item rows do not count the heading, so row 1 of chronik_ is item row 0.
        if (QTableWidgetItem* zelle = grid_->item(r - grid_->FixedRows(), FlaggenSpalte); zelle && Laender) {
            const QString kuerzel = chronik_.HoleZeile(r).Nationalitaet.trimmed();
            zelle->setToolTip(kuerzel.isEmpty() ? QString() : Laender->NameVonKuerzel(kuerzel));
        }
    }
    grid_->RichteEin({{5, 30, 5, 8, 6, 17, 0.3, 8, 6, 17}, ZeilenSichtbar});
    grid_->SpalteNachInhalt(1, NameHoechstens);
    // Leaves room for the flag and its margins, 23 + 6 = 29, even in a small font; the row height
    // likewise takes at least 15 + 6 = 21.
    grid_->SetColWidths(FlaggenSpalte, std::max(grid_->ColWidths(FlaggenSpalte), FlaggenBreite + 6));
    grid_->SetDefaultRowHeight(std::max(grid_->MindestZeilenhoehe(), FlaggenHoehe + 6));
    grid_->PasseGroesseAn();
    // The heading grid spans the list's columns: numbers and names, the league, all leagues.
    const auto breite = [this](int von, int bis) {
        int summe = 0;
        for (int c = von; c <= bis; ++c) summe += grid_->ColWidths(c);
        return summe;
    };
    kopfGrid_->RichteEin({{1, 1, 1, 1}, 1});
    // The three spans must cover columns 0 to 9 without gap or overlap, or the headings slip off
    // their columns.
    kopfGrid_->SetColWidths(0, breite(0, 2));
    kopfGrid_->SetColWidths(1, breite(3, 5));
    kopfGrid_->SetColWidths(2, breite(6, 9));
    // The last heading column stands over the list's scroll bar and frame.
    const int gesamt = grid_->sizeHint().width();
    // What remains right of the columns: with a list 800 wide, columns of 760 and a frame of 1, it
    // is 800 - 760 - 2 = 38. A negative rest becomes 0.
    kopfGrid_->SetColWidths(3, std::max(0, gesamt - breite(0, 9) - 2 * kopfGrid_->frameWidth()));
    for (int c = 0; c < 4; ++c) kopfGrid_->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    kopfGrid_->PasseGroesseAn();
    kopfGrid_->setFixedWidth(gesamt);
    kopfGrid_->show();
    grid_->show();
    info_->hide();
    // Unlocks everything first; WaehleZeile then locks change and history again when the first row
    // has no record.
    SchalteBedienung(true);
    grid_->SetRow(1);
    // Called directly as well, so zeile_, buttons and picture are set even if row 1 was current
    // already and the grid reports no change.
    WaehleZeile(1);
    grid_->setFocus();
    // Grows to what the grids need but keeps a larger size, within the screen: a hint of 900 by
    // 700 in a window of 1000 by 600 gives 1000 by 700.
    resize(sizeHint().expandedTo(size()).boundedTo(screen()->availableGeometry().size()));
}

// Takes rows 1 to AnzahlZeilen; the heading or a row beyond the end leaves the former choice
// standing.
void TMannschaftSpielerChronik::WaehleZeile(int zeile) {
    if (zeile < 1 || zeile > chronik_.AnzahlZeilen()) return;
    zeile_ = zeile;
    // A number the player file does not hold has no record to change or history to show.
    const bool mitDatensatz = chronik_.HoleZeile(zeile).MitDatensatz;
    aendern_->setEnabled(mitDatensatz);
    historie_->setEnabled(mitDatensatz);
    ZeigeSpielerbild();
}

// Row 0 leaves the picture hidden. The leading :: below picks the free function; without it the
// name would mean this method.
void TMannschaftSpielerChronik::ZeigeSpielerbild() {
    bild_->hide();
    if (zeile_ < 1) return;
    ::ZeigeSpielerbild(bild_, chronik_.HoleZeile(zeile_).Bild, 7);
}

void TMannschaftSpielerChronik::ZeigeWappen() {
    wappen_->hide();
    const std::uint16_t verein = VereinsNummerVonName(NameVorKlammer(vereine_->currentText()));
    if (verein == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.str(), verein, LigaControl.LigaName.str());
    if (name.isEmpty()) return;
    const QString datei = pfad::datei(WappenPfad, name);
    if (!pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    wappen_->setPixmap(bild.scaledToHeight(schriftmass::zeilen(this, 4), Qt::SmoothTransformation));
    wappen_->show();
}

// Has the chosen player changed in his own league and takes the new record into chronik_ without
// reading the club again. The callbacks hold z by reference, so they must run before this method
// returns; z is a copy, so changes to chronik_ do not reach it.
void TMannschaftSpielerChronik::AendernButtonClick() {
    if (zeile_ < 1 || !aendern_->isEnabled()) return;
    const int gemerkt = zeile_;
    const TSpielerChronikZeile z = chronik_.HoleZeile(zeile_);
    AendereSpielerInLiga(
        this, [&z] { WaehleLigaNachExt(cp1252::vonQString(z.StammExt)); }, z.SpielerNummer, z.Nachname,
        [this, &z](const TSpieler& spieler) {
            chronik_.UebernimmDatensatz(LigaControl.StammExt.q(), z.SpielerNummer, spieler);
        });
    FuelleTabelle();
    // FuelleTabelle has chosen row 1, so the former row is chosen again if it still exists: after
    // row 12 of 12, the choice stays at 1 when 11 are left.
    if (gemerkt <= chronik_.AnzahlZeilen()) {
        grid_->SetRow(gemerkt);
        WaehleZeile(gemerkt);
    }
}

void TMannschaftSpielerChronik::SpielerHistorieButtonClick() {
    // A double click on the grid comes here even while the button is locked, so its state is
    // checked too.
    if (zeile_ < 1 || !historie_->isEnabled()) return;
    const TSpielerChronikZeile z = chronik_.HoleZeile(zeile_);
    ZeigeSpielerHistorieInLiga(
        this,
        [this, &z] {
            // In the open league nothing is switched. For another one the league is chosen first,
            // then the teams are cleared and loaded, so that they belong to it.
            if (z.StammExt == chronik_.OffeneStammExt()) return;
            WaehleLigaNachExt(cp1252::vonQString(z.StammExt));
            ClearMannschaften();
            LadeMannschaften();
        },
        [&z] {
            // Without a record the history still gets number and surname from the row.
            const std::optional<TSpieler> gelesen = LeseSpieler(z.SpielerNummer);
            TSpieler spieler = gelesen.value_or(TSpieler{});
            if (!gelesen) {
                spieler.SpielerNummer = z.SpielerNummer;
                spieler.Nachname.setQ(z.Nachname);
            }
            spieler.Bild.setQ(z.Bild);
            return spieler;
        });
}

// Target 1 prints the report on portrait pages; every other target writes the text export to the
// chosen file. Both are given the same chronik_, club text and league name.
void TMannschaftSpielerChronik::DruckenButtonClick() {
    const int anzahl = chronik_.AnzahlZeilen();
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Vereins Spieler Chronik"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(anzahl, 43, 43)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString liga = LigaControl.LigaName.q();
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait);
        BaueSpielerChronikReport(bericht, chronik_, vereine_->currentText(), liga);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return SpielerChronikExport(chronik_, vereine_->currentText(), liga); });
}

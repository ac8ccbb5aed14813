/*
 * Shows one referee and fills a table of his seasons step by step. The constructor lays out the
 * widgets and registers two jobs for the first showing: FormActivate reads the referee into info_
 * and fills the card, then StarteScan starts lauf_, which calls back for each step and at the end.
 * The card, the table, the windows opened from here, the printout and the text file take their
 * data from info_. BeendeScan enables the buttons, so their handlers can count on a finished scan.
 */
#include "referees/SchiedsrichterInformationForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/OeffnerStand.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterInformationReport.h"
#include "referees/SchiedsrichterPlatzverweiseForm.h"
#include "referees/SchiedsrichterSaisonInfoForm.h"
#include "referees/SchiedsrichterSymbole.h"
#include "referees/SchiedsrichterZusatzInfoForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 3060;
constexpr int MaxSichtbareZeilen = 20;  // the heading row included

}  // namespace

// info_ is declared before lauf_ in the class, so it exists when lauf_ receives it. The callbacks
// use widgets that the body creates, hence the run must not start before the constructor is
// through.
TSchiedsrichterInformation::TSchiedsrichterInformation(QWidget* eltern)
    : ErstesZeigen(eltern),
      kontext_(AnsichtsKontext::Sofort),
      lauf_(this, info_,
            {.beendet = [this] { BeendeScan(); },
             .schritt =
                 [this] {
                     // A result above 0 is the grid row to draw; any other result means that this
                     // step has no row to show.
                     const int zeile = info_.ScanSchritt();
                     if (zeile > 0) ZeigeSaisonZeile(zeile);
                 },
             .nachFehler = [this] { hilfe_->setEnabled(true); }}) {
    setObjectName(QStringLiteral("SchiedsrichterInformation"));
    setWindowTitle(QStringLiteral("Schiedsrichter Information"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});

    karte_ = schiri::BauePersonenkarte(this, {});
    altTitel_ = new QLabel(QStringLiteral("Wohnort-Alt :"), karte_.Box);
    altTitel_->setObjectName(QStringLiteral("LabelWohnortAltTitel"));
    alt_ = schiri::WertFeld(karte_.Box, "LabelWohnortAlt");
    // rowCount is read once before anything is added, because adding the title makes the grid
    // layout grow. With five rows on the card (0 to 4) title and value both land in row 5.
    const int altZeile = karte_.Raster->rowCount();
    karte_.Raster->addWidget(altTitel_, altZeile, 0, Qt::AlignTop);
    karte_.Raster->addWidget(alt_, altZeile, 1);

    auto* summen = new QGroupBox(QStringLiteral("Einsätze / Karten / Elfmeter"), this);
    summen->setObjectName(QStringLiteral("GroupBox2"));
    summen_ = schiri::BaueEinsatzzahlen(summen, 5);

    auto* bemerkungGruppe = new QGroupBox(QStringLiteral("Bemerkung"), this);
    bemerkungGruppe->setObjectName(QStringLiteral("GroupBoxBemerkung"));
    bemerkung_ = schiri::WertFeld(bemerkungGruppe, "LabelBemerkung");
    bemerkung_->setWordWrap(true);
    bemerkung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bemerkung_->setMinimumWidth(schriftmass::zeichen(bemerkung_, 40));
    auto* bemerkungLayout = new QVBoxLayout(bemerkungGruppe);
    bemerkungLayout->addWidget(bemerkung_, 1);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    InitTabelle();
    // Until rows arrive the wait text stands in the place of the grid; both sit in the same column
    // of the layout.
    grid_->hide();
    warteText_ = new QLabel(QStringLiteral("Die Schiedsrichterdaten werden ermittelt. Bitte warten."), this);
    warteText_->setObjectName(QStringLiteral("LabelWarten"));
    QPalette blau = warteText_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    warteText_->setPalette(blau);
    warteText_->setFont(karte_.Name->font());

    auto* knoepfe = new Knopfleiste(this);
    saisonInfo_ = knoepfe->knopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    zusatzInfo_ = knoepfe->knopf(QStringLiteral("Zusatz &Info."), QStringLiteral("ZusatzInfoButton"));
    platzverweise_ = knoepfe->knopf(QStringLiteral("Platzverweise"), QStringLiteral("PlatzverweiseButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    hilfe_ = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Push buttons in a QDialog are auto-default from the start, so without this the Enter key
    // would press one of them.
    for (QPushButton* k : {saisonInfo_, zusatzInfo_, platzverweise_, drucken_, hilfe_, zurueck})
        k->setAutoDefault(false);
    // The back button is left out on purpose of this list: the window can be closed while the scan
    // is still running.
    for (QPushButton* k : {saisonInfo_, zusatzInfo_, platzverweise_, drucken_, hilfe_}) k->setEnabled(false);

    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // Rows can be double-clicked before the scan has ended, so the state of the button decides
    // here as well.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });
    connect(saisonInfo_, &QPushButton::clicked, this, &TSchiedsrichterInformation::SaisonInfoButtonClick);
    connect(zusatzInfo_, &QPushButton::clicked, this, &TSchiedsrichterInformation::ZusatzInfoButtonClick);
    connect(platzverweise_, &QPushButton::clicked, this, &TSchiedsrichterInformation::PlatzverweiseButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterInformation::DruckenButtonClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(karte_.Box, 1);
    oben->addWidget(summen);
    auto* unten = new QHBoxLayout;
    auto* tabelle = new QVBoxLayout;
    tabelle->addWidget(grid_, 0, Qt::AlignTop);
    tabelle->addWidget(warteText_, 0, Qt::AlignTop);
    tabelle->addStretch(1);
    unten->addLayout(tabelle);
    unten->addWidget(bemerkungGruppe, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addLayout(unten, 1);
    layout->addWidget(knoepfe);

    // The card at once; the scan once the window has painted it.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
    // StarteScan asks info_ for appearances, which FormActivate has to load first; the two jobs
    // must keep this order.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { StarteScan(); });
}

TSchiedsrichterInformation::~TSchiedsrichterInformation() = default;

// Column 0 holds the season and keeps its alignment, the columns from 1 on hold counts and are set
// to the right. The limit of 20 visible rows leaves room for 19 seasons under the heading.
void TSchiedsrichterInformation::InitTabelle() {
    grid_->RichteListeEin(InfoSpalten, 2, SchiedsrichterInformation::Ueberschriften());
    for (int c = 1; c < InfoSpalten; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_->RichteEin({{9.5, 5, 5, 4, 4.5, 4, 4, 4}, MaxSichtbareZeilen});
    schiri::ZeigeSymbolKopf(grid_, schiri::ZaehlerSymbole());
}

// Needs the referee number set beforehand. A failed read is reported and the window stays open;
// the card is then filled from whatever info_ holds.
void TSchiedsrichterInformation::FormActivate() {
    kopf_->aktualisiere();
    try {
        info_.LadeSchiedsrichter(nummer_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleKarte();
}

// The former residence comes from the continuation record. Without one its title and value are
// both hidden, so that no empty line with a title remains.
void TSchiedsrichterInformation::FuelleKarte() {
    const TSchiedsrichter& s = info_.Kopf();
    schiri::ZeigePersonenkarte(karte_, s);
    const bool alt = info_.HatFolgesatz();
    alt_->setText(alt ? info_.AlterWohnortText() : QString());
    altTitel_->setVisible(alt);
    alt_->setVisible(alt);
    // These are the totals stored in the head record, not sums over the scanned seasons, so they
    // can be shown before the scan.
    schiri::ZeigeEinsatzzahlen(summen_, EinsatzZahlen(s).Werte());
    bemerkung_->setText(s.Bemerkung.q());
}

// Without stored appearances no run is started and BeendeScan is not reached from here, so help
// has to be enabled at this point; the other function buttons stay disabled.
void TSchiedsrichterInformation::StarteScan() {
    if (!info_.HatEinsaetze()) {
        grid_->hide();
        warteText_->hide();
        hilfe_->setEnabled(true);
        return;
    }
    lauf_.Starte();
}

// Passing the same row as first and last draws just that row: a finished row 3 is drawn from 3 to
// 3 and the earlier ones are not fetched again.
void TSchiedsrichterInformation::ZeigeSaisonZeile(int zeile) {
    schiri::ZeigeZeilen(grid_, zeile, zeile, [this](int r) { return info_.Zellen(r); }, MaxSichtbareZeilen);
    // repaint draws at once, whereas update would wait for the event loop; the new row is visible
    // before the next step.
    repaint();
}

void TSchiedsrichterInformation::BeendeScan() {
    hilfe_->setEnabled(true);
    // Without a season row there is nothing to select, open or print, so only help becomes
    // available.
    if (info_.GridZeilen() == 0) return;
    warteText_->hide();
    saisonInfo_->setEnabled(true);
    zusatzInfo_->setEnabled(true);
    drucken_->setEnabled(true);
    platzverweise_->setEnabled(info_.HatPlatzverweise());
    grid_->SetRow(1);
    // Called directly so that gewaehlteSaison_ is filled even if SetRow(1) does not report a
    // change of cell.
    MyStringGrid1SelectCell(1);
    grid_->setFocus();
}

// Accepting, rejecting and closing a QDialog all end here. The run is stopped first, so that no
// further step works in the league context after it has been given back.
void TSchiedsrichterInformation::done(int ergebnis) {
    lauf_.Stoppe();
    kontext_.beende();
    QDialog::done(ergebnis);
}

// Row 0 is the heading. With 12 seasons the rows 1 to 12 are taken, while 0 and 13 leave the
// previous choice as it was.
void TSchiedsrichterInformation::MyStringGrid1SelectCell(int zeile) {
    if (zeile < 1 || zeile > info_.GridZeilen()) return;
    gewaehlteSaison_ = grid_->Cells(0, zeile).trimmed();
}

void TSchiedsrichterInformation::SaisonInfoButtonClick() {
    // Declared before the dialog and therefore destroyed after it, so it spans the whole time the
    // dialog exists. The other two openers rely on the same order.
    const OeffnerStand stand;
    TSchiedsrichterSaisonInfo saison(this);
    // The season is looked up by its text from the grid, not by the row number.
    saison.SetzeSaisonZeile(info_.SaisonZeileFuer(gewaehlteSaison_));
    saison.SetzeSchiedsrichter(info_.Kopf());
    saison.SetzeEinsaetze(info_.Einsatzliste(), SaisonInfoBesitzer::Information);
    saison.exec();
}

void TSchiedsrichterInformation::ZusatzInfoButtonClick() {
    const OeffnerStand stand;
    TSchiedsrichterZusatzInfo zusatz(this, info_.Kopf(), info_.ErsteZeileMitSpielen(), info_.Saisonzeilen(),
                                     info_.Einsatzliste());
    zusatz.exec();
}

void TSchiedsrichterInformation::PlatzverweiseButtonClick() {
    const OeffnerStand stand;
    TSchiedsrichterPlatzverweise platzverweise(this);
    platzverweise.SetzeSchiedsrichterDaten(info_.Kopf());
    platzverweise.exec();
}

// Target 1 prints and target 2 writes a text file; with any other value, or when the choice is
// cancelled, nothing is put out.
void TSchiedsrichterInformation::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Schiedsrichter Information"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueSchiedsrichterInformationReport(bericht, info_, kopf_->text()->text());
        bericht.drucke(ausgabe.Druckauftrag());
    } else if (ausgabe.Ausgabeziel == 2) {
        TextDateiAusgabe(ausgabe.Dateiname);
    }
}

void TSchiedsrichterInformation::TextDateiAusgabe(const QString& dateiname) {
    // The text is handed over as a function, so it is built when SchreibeTextAusgabe calls for it.
    // It carries the same title as the printout.
    SchreibeTextAusgabe(dateiname, [&] { return info_.Exportiere(kopf_->text()->text()); });
}

/*
 * Shows in a dialog which referees officiated a chosen club's matches, with scope and order to
 * choose, and leads on to one referee's matches, to print and to a text file. Choosing a club
 * starts the scan through lauf_; its end calls BeendeScan, and from there control runs through
 * filter, sort and table. The radio groups enter the same chain further down, so they need no new
 * scan. While lauf_ is running the choices are disabled and their handlers return at once. The
 * grid, the details and the output share the rows held in einsaetze_.
 */
#include "referees/SchiedsrichterVereinEinsatzForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaLookups.h"
#include "core/OeffnerStand.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterEinsatzVereinReport.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/Vereinswahl.h"

namespace {

constexpr int HilfeKontext = 3030;
constexpr int SichtbareZeilen = 18;  // the heading row included
const QString ErmittelnText = QStringLiteral("Die Schiedsrichter Daten werden ermittelt.");
const QString KeineDatenText = QStringLiteral("Es konnten keine Schiedsrichter Daten ermittelt werden.");

}  // namespace

// Builds the widgets and connects them last, so the initial radio choices set here trigger no
// handler. Scope, order, details and print start disabled because there are no rows before the
// first scan.
TSchiedsrichterVereinEinsatz::TSchiedsrichterVereinEinsatz(QWidget* eltern)
    : QDialog(eltern),
      kontext_(AnsichtsKontext::Sofort),
      lauf_(this, einsaetze_, {.beendet = [this] { BeendeScan(); }, .warteText = ErmittelnText}) {
    setObjectName(QStringLiteral("SchiedsrichterVereinEinsatz"));
    setWindowTitle(QStringLiteral("Schiedsrichter Einsätze pro Verein"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});

    auto* mannschaft = new QGroupBox(QStringLiteral("Mannschaft "), this);
    mannschaft->setObjectName(QStringLiteral("GroupBox1"));
    vereine_ = new QComboBox(mannschaft);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMaxVisibleItems(10);
    wappen_ = new QLabel(mannschaft);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* mannschaftLayout = new QHBoxLayout(mannschaft);
    mannschaftLayout->addWidget(vereine_, 1);
    mannschaftLayout->addWidget(wappen_);

    bild_ = schiri::BildFeld(this);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));
    bild_->hide();

    umfang_ = new RadioGruppe(QString(), this);
    umfang_->setObjectName(QStringLiteral("RadioGroup1"));
    // The league name is taken from the context current at construction and is not renewed later.
    // The order of the two buttons matters: AlleLigen tests for index 1.
    umfang_->fuegeHinzu(QStringLiteral("Schiedsrichter Einsätze nur für die ") +
                            LigaNameTextVonExt(LigaControl.StammExt.sv()) +
                            QStringLiteral(" anzeigen."),
                        QStringLiteral("NurLigaRadio"));
    umfang_->fuegeHinzu(QStringLiteral("Schiedsrichter Einsätze aus allen Ligen anzeigen."),
                        QStringLiteral("AlleLigenRadio"));
    umfang_->SetItemIndex(0);
    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroupSort"));
    // Sortierung translates these positions, so a button added or moved here needs the same change
    // there.
    sortierung_->fuegeHinzu(QStringLiteral("Name"), QStringLiteral("SortNameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Anzahl Spiele"), QStringLiteral("SortSpieleRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Liga"), QStringLiteral("SortLigaRadio"));
    sortierung_->SetItemIndex(0);
    umfang_->setEnabled(false);
    sortierung_->setEnabled(false);

    const schiri::Ergebnisliste liste = schiri::BaueErgebnisliste(
        this, QStringLiteral("GroupBox2"), SchiedsrichterVereinEinsatz::Ueberschriften(), {5, 40, 7, 45}, SichtbareZeilen);
    grid_ = liste.Grid;
    info_ = liste.Info;

    auto* knoepfe = new Knopfleiste(this);
    detail_ = knoepfe->knopf(QStringLiteral("&Detail"), QStringLiteral("DetailButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // The window has no default button: Enter in the grid opens nothing by itself.
    for (QPushButton* k : {detail_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    detail_->setEnabled(false);
    drucken_->setEnabled(false);

    // `activated` reports only a choice made by the user, also when the same club is picked again.
    // Filling the list or resetting its index by code thus starts no scan, and picking the club
    // once more repeats it.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(umfang_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroupSortClick(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click does not pass through the button, so its enabled state is asked for here; it
    // is off during a scan and for an empty result.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (detail_->isEnabled()) DetailButtonClick();
    });
    connect(detail_, &QPushButton::clicked, this, &TSchiedsrichterVereinEinsatz::DetailButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterVereinEinsatz::DruckenButtonClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(mannschaft, 1);
    oben->addWidget(bild_, 0, Qt::AlignTop);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(umfang_, 1);
    wahl->addWidget(sortierung_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addLayout(wahl);
    layout->addWidget(liste.Box, 1);
    layout->addWidget(knoepfe);
}

TSchiedsrichterVereinEinsatz::~TSchiedsrichterVereinEinsatz() = default;

bool TSchiedsrichterVereinEinsatz::AlleLigen() const { return umfang_->ItemIndex() == 1; }

// Anything but 1 and 2, a group without a choice included, falls back to the order by name.
VereinEinsatzSortierung TSchiedsrichterVereinEinsatz::Sortierung() const {
    switch (sortierung_->ItemIndex()) {
        case 1: return VereinEinsatzSortierung::Spiele;
        case 2: return VereinEinsatzSortierung::Liga;
        default: return VereinEinsatzSortierung::Name;
    }
}

// A dialog can get several show events, for instance after being hidden. The flag lets
// FormActivate run once; a second run would append every club to the list again.
void TSchiedsrichterVereinEinsatz::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterVereinEinsatz::FormActivate() {
    kopf_->aktualisiere();
    vereine_->addItems(AktuelleVereineMitNamenskette());
    // Adding items to an empty combo box selects the first one. -1 takes that back, so no club
    // looks chosen before the user has picked one.
    vereine_->setCurrentIndex(-1);
    vereine_->setFocus();
}

// The club is set before the scan starts, since the scan looks it up by the name stored there.
// Everything that could change or use the rows is disabled first; BeendeScan enables the choices
// again, and FuelleTabelle the buttons, if there are rows.
void TSchiedsrichterVereinEinsatz::ComboBox1Click() {
    if (lauf_.Laeuft() || vereine_->currentIndex() < 0) return;
    einsaetze_.SetzeVerein(vereine_->currentText());
    ZeigeVereinsWappen(wappen_, einsaetze_.VereinsNummer(), 6, 3);
    grid_->hide();
    bild_->hide();
    detail_->setEnabled(false);
    drucken_->setEnabled(false);
    info_->setText(ErmittelnText);
    info_->show();
    vereine_->setEnabled(false);
    umfang_->setEnabled(false);
    sortierung_->setEnabled(false);
    lauf_.Starte();
}

// Called by lauf_ at the end of a scan. lauf_ must no longer report itself as running by then, or
// RadioGroup1Click returns at once and the waiting text stays.
void TSchiedsrichterVereinEinsatz::BeendeScan() {
    vereine_->setEnabled(true);
    umfang_->setEnabled(true);
    sortierung_->setEnabled(true);
    RadioGroup1Click();
}

// Filtering brings the rows back into scan order, so it goes on to the sort handler, which also
// refills the grid.
void TSchiedsrichterVereinEinsatz::RadioGroup1Click() {
    if (lauf_.Laeuft()) return;
    einsaetze_.Filtere(AlleLigen());
    RadioGroupSortClick();
}

void TSchiedsrichterVereinEinsatz::RadioGroupSortClick() {
    if (lauf_.Laeuft()) return;
    einsaetze_.Sortiere(Sortierung());
    FuelleTabelle();
}

// Brings grid, buttons, info text and selection into line with the shown rows. With no rows the
// selection becomes 0, which DetailButtonClick refuses.
void TSchiedsrichterVereinEinsatz::FuelleTabelle() {
    const int n = einsaetze_.Anzahl();
    if (n == 0) {
        grid_->hide();
        bild_->hide();
        detail_->setEnabled(false);
        drucken_->setEnabled(false);
        gewaehlteZeile_ = 0;
        info_->setText(KeineDatenText);
        info_->show();
        return;
    }
    const std::vector<QStringList> zellen = einsaetze_.Zellen();
    // Grid rows count from 1 below the heading and `zellen` from 0, hence i - 1.
    schiri::ZeigeZeilen(grid_, n, 1, [&zellen](int i) { return zellen[static_cast<std::size_t>(i - 1)]; },
                        SichtbareZeilen);
    info_->hide();
    detail_->setEnabled(true);
    drucken_->setEnabled(true);
    grid_->SetRow(1);
    // Called directly, so that the selected row and the picture fit the new rows whether or not
    // SetRow reports a selection.
    MyStringGrid1SelectCell(1);
    grid_->setFocus();
}

// Row 0 is the heading. The range check also protects HoleZeile, whose at() throws for a row that
// does not exist; the previous selection then stays.
void TSchiedsrichterVereinEinsatz::MyStringGrid1SelectCell(int zeile) {
    if (zeile < 1 || zeile > einsaetze_.Anzahl()) return;
    gewaehlteZeile_ = zeile;
    schiri::ZeigeBild(bild_, einsaetze_.HoleZeile(zeile).Schiedsrichter.Bild.q());
}

void TSchiedsrichterVereinEinsatz::DetailButtonClick() {
    if (gewaehlteZeile_ < 1 || gewaehlteZeile_ > einsaetze_.Anzahl()) return;
    const TSchiedsrichter& s = einsaetze_.HoleZeile(gewaehlteZeile_).Schiedsrichter;
    // The record the club's matches are looked for with: who he is, without a place, so that
    // its label matches his entry in the referee list.
    TSchiedsrichter daten{};
    daten.SchiedsrichterNummer = s.SchiedsrichterNummer;
    daten.DoktorTitel = s.DoktorTitel;
    daten.Name = s.Name;
    daten.Vorname = s.Vorname;
    daten.Geburtsdatum = s.Geburtsdatum;
    daten.NeuerName = s.NeuerName;
    daten.Bild = s.Bild;
    try {
        // Declared before the window and so destroyed after it, also when an IoFehler leaves the
        // block. The error is reported and this window stays open.
        const OeffnerStand stand;
        TSchiedsrichterGepfiffeneSpieleVerein spiele(this);
        spiele.SetzeGewaehlterVerein(NameVorKlammer(vereine_->currentText()));
        spiele.SetzeSchiedsrichterDaten(daten);
        spiele.exec();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    grid_->setFocus();
}

void TSchiedsrichterVereinEinsatz::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der Verein Schiedsrichter Einsätze"));
    // The page count follows the rows shown now, after the scope filter, not all collected ones.
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(einsaetze_.Anzahl(), 42, 44)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString vereinsText = vereine_->currentText();
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSchiedsrichterEinsatzVereinReport(bericht, einsaetze_, AlleLigen(), Sortierung(), vereinsText);
        bericht.drucke(ausgabe.Druckauftrag());
    } else {
        // The lambda fills AusgabeZeilen and returns the number of lines to write. Scope and order
        // are read from the same radio groups that produced the rows, so heading and rows agree.
        SchreibeTextAusgabe(ausgabe.Dateiname,
                            [&] { return einsaetze_.Exportiere(AlleLigen(), Sortierung(), vereinsText); });
    }
}

// Accepting, rejecting and closing the dialog all end here. The scan is stopped first, because its
// steps switch LigaControl to other leagues and none may run once the window's context has ended.
void TSchiedsrichterVereinEinsatz::done(int ergebnis) {
    lauf_.Stoppe();
    kontext_.beende();
    QDialog::done(ergebnis);
}

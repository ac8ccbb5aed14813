/*
 * Lets the user pick a referee and a club and shows the matches they had together. The two lists
 * put the choice into spiele_; AnzeigenButtonClick starts lauf_, which works through the scan and
 * calls BeendeScan at its end to filter the rows and fill the grid. The radio groups only filter
 * again what was collected. vereinGewaehlt_ and schiriGewaehlt_ unlock the display, and angezeigt_
 * tells whether the collected rows belong to the current choice. While lauf_ is running, the
 * choice and filter handlers do nothing.
 */
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterMannschaftDetailReport.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/Vereinswahl.h"

namespace {

constexpr int HilfeKontext = 3040;
// So 17 matches fit before the scroll bar appears.
constexpr int SichtbareZeilen = 18;  // the heading row included

}  // namespace

// Only builds the widgets; the lists are filled when the window is first shown. A preset club has
// to be set between the two, because the constructor clears the club and FormActivate reads it.
TSchiedsrichterGepfiffeneSpieleVerein::TSchiedsrichterGepfiffeneSpieleVerein(QWidget* eltern)
    : QDialog(eltern),
      kontext_(AnsichtsKontext::Sofort),
      lauf_(this, spiele_,
            {.beendet = [this] { BeendeScan(); },
             .warteText = QStringLiteral("Die Schiedsrichter Daten werden ermittelt.")}) {
    setObjectName(QStringLiteral("SchiedsrichterGepfiffeneSpieleVerein"));
    setWindowTitle(QStringLiteral("Schiedsrichter gepfiffene Spiele eines Vereins"));
    spiele_.SetzeVerein(QString());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});
    const QString liga = LigaControl.LigaName.q();

    auto* schiriBox = new QGroupBox(QStringLiteral("Auswahl eines Schiedsrichter "), this);
    schiriBox->setObjectName(QStringLiteral("GroupBox1"));
    schiriListe_ = new QListWidget(schiriBox);
    schiriListe_->setObjectName(QStringLiteral("ListBoxSchiri"));
    bild_ = schiri::BildFeld(schiriBox);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));
    bild_->hide();
    auto* schiriLayout = new QHBoxLayout(schiriBox);
    schiriLayout->addWidget(schiriListe_, 1);
    schiriLayout->addWidget(bild_, 0, Qt::AlignTop);

    auto* vereinBox = new QGroupBox(QStringLiteral("Auswahl einers Vereins "), this);
    vereinBox->setObjectName(QStringLiteral("GroupBox2"));
    vereine_ = new QListWidget(vereinBox);
    vereine_->setObjectName(QStringLiteral("ListBoxMannschaft"));
    wappen_ = new QLabel(vereinBox);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* vereinLayout = new QHBoxLayout(vereinBox);
    vereinLayout->addWidget(vereine_, 1);
    vereinLayout->addWidget(wappen_, 0, Qt::AlignTop);
    for (QListWidget* l : {schiriListe_, vereine_}) {
        l->setMinimumHeight(schriftmass::zeilen(l, 6));
        l->setMinimumWidth(schriftmass::zeichen(l, 36));
    }

    // The order of the entries matters: AlleLigen and AlleSaisons both test for index 1. The start
    // values are set before the signals are connected, so no handler runs for them.
    umfang_ = new RadioGruppe(QString(), this);
    umfang_->setObjectName(QStringLiteral("RadioGroup1"));
    umfang_->fuegeHinzu(QStringLiteral("Gepfiffene Spiele aus der ") + liga + QStringLiteral(" anzeigen."),
                        QStringLiteral("NurLigaRadio"));
    umfang_->fuegeHinzu(QStringLiteral("Gepfiffene Spiele aus allen Ligen anzeigen."), QStringLiteral("AlleLigenRadio"));
    umfang_->SetItemIndex(0);
    saisons_ = new RadioGruppe(QString(), this);
    saisons_->setObjectName(QStringLiteral("RadioGroup2"));
    saisons_->fuegeHinzu(QStringLiteral("Aktuelle Saison ") + LigaControl.Saison.q() + QStringLiteral("."),
                         QStringLiteral("AktuelleSaisonRadio"));
    saisons_->fuegeHinzu(QStringLiteral("Alle Saison's."), QStringLiteral("AlleSaisonsRadio"));
    saisons_->SetItemIndex(1);

    // The eight widths belong one to one to the eight captions. The last four are the narrow count
    // columns 4 to 7, which get their pictures in the next statement.
    const schiri::Ergebnisliste liste = schiri::BaueErgebnisliste(
        this, QStringLiteral("GroupBox3"), SchiedsrichterGepfiffeneSpiele::Ueberschriften(), {8, 5, 45, 30, 4, 4, 4, 4},
        SichtbareZeilen);
    grid_ = liste.Grid;
    schiri::ZeigeSymbolKopf(grid_, schiri::KartenZaehlerSymbole(), {.ersteSpalte = 4, .kopfHoehe = false});
    info_ = liste.Info;
    info_->setText(spiele_.KeineDatenText());
    info_->setWordWrap(true);

    auto* knoepfe = new Knopfleiste(this);
    anzeigen_ = knoepfe->knopf(QStringLiteral("&Anzeigen"), QStringLiteral("AnzeigenButton"));
    anzeigen_->setDefault(true);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // In a dialog a focused auto-default button takes over the Enter key. Switching this off
    // leaves Enter with the display button.
    for (QPushButton* k : {spielInfo_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // Nothing here makes sense before a choice: PasseWahlAn unlocks the filters and the display
    // button, FuelleTabelle the other two.
    for (QWidget* w : std::initializer_list<QWidget*>{umfang_, saisons_, anzeigen_, spielInfo_, drucken_})
        w->setEnabled(false);

    // A line is chosen by a click or by the keys; the focus coming into a list chooses none.
    connect(vereine_, &QListWidget::itemSelectionChanged, this, [this] { ListBoxMannschaftClick(); });
    connect(schiriListe_, &QListWidget::itemSelectionChanged, this, [this] { ListBoxSchiriClick(); });
    connect(umfang_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(saisons_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click does not depend on the button, so its state is checked here; otherwise a
    // match could be opened while the button is locked.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
    connect(anzeigen_, &QPushButton::clicked, this, &TSchiedsrichterGepfiffeneSpieleVerein::AnzeigenButtonClick);
    connect(spielInfo_, &QPushButton::clicked, this, &TSchiedsrichterGepfiffeneSpieleVerein::SpielInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterGepfiffeneSpieleVerein::DruckenButtonClick);

    // The referee box shares its width with his picture and its lines are longer (name, first
    // name, home town and association): it takes the larger part of the row.
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(schiriBox, 3);
    wahl->addWidget(vereinBox, 2);
    auto* filter = new QHBoxLayout;
    filter->addWidget(umfang_, 1);
    filter->addWidget(saisons_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(wahl);
    layout->addLayout(filter);
    layout->addWidget(liste.Box, 1);
    layout->addWidget(knoepfe);
}

TSchiedsrichterGepfiffeneSpieleVerein::~TSchiedsrichterGepfiffeneSpieleVerein() = default;

bool TSchiedsrichterGepfiffeneSpieleVerein::AlleLigen() const { return umfang_->ItemIndex() == 1; }
bool TSchiedsrichterGepfiffeneSpieleVerein::AlleSaisons() const { return saisons_->ItemIndex() == 1; }

// A show event also comes when a hidden window reappears. The flag keeps FormActivate from adding
// every list entry a second time.
void TSchiedsrichterGepfiffeneSpieleVerein::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

// Fills both lists, then applies the presets. The signals are already connected, so selecting a
// row by code runs the same handler as a click and sets the flags that the last line tests.
void TSchiedsrichterGepfiffeneSpieleVerein::FormActivate() {
    kopf_->aktualisiere();
    const QStringList vereinsTexte = AktuelleVereineMitNamenskette();
    vereine_->addItems(vereinsTexte);
    try {
        const std::vector<TSchiedsrichter> liste = HauptSchiedsrichterListe();
        // Drops the placeholder at 0, so that a row of the list widget is directly the index into
        // schiris_.
        schiris_.assign(liste.begin() + 1, liste.end());
    } catch (const IoFehler& fehler) {
        // After a read failure schiris_ stays empty and the window opens anyway, with the clubs
        // and a possible preset referee.
        meldung::fehler(fehler.meldung());
    }
    QStringList schiriTexte;
    for (const TSchiedsrichter& s : schiris_) schiriTexte << SchiedsrichterListenText(s);
    schiriListe_->addItems(schiriTexte);
    ListeNachInhalt(*schiriListe_, GroesstesFenster.width() / 2);

    const int verein = VereinsVorgabeIndex(vereinsTexte, spiele_.GewaehlterVerein());
    if (verein >= 0) vereine_->setCurrentRow(verein);
    const TSchiedsrichter vorgabe = spiele_.SchiedsrichterDaten();
    // Number 0 means that no referee was preset.
    if (vorgabe.SchiedsrichterNummer != 0) {
        int schiri = SchiedsrichterVorgabeIndex(schiriTexte, vorgabe);
        if (schiri < 0) {
            // A referee of another league's referee file: the list offers him alone.
            schiris_.push_back(vorgabe);
            // Added to the widget and to schiris_ at the same position, since ListBoxSchiriClick
            // uses the row as index.
            schiriListe_->addItem(SchiedsrichterListenText(vorgabe));
            schiri = schiriListe_->count() - 1;
            // Blocks only the user; the selection by code below still works. schiriGesperrt_ makes
            // BeendeScan leave the list locked after a scan.
            schiriListe_->setEnabled(false);
            schiriGesperrt_ = true;
        }
        schiriListe_->setCurrentRow(schiri);
    }
    // With both presets in place the matches appear at once, without a click on the display
    // button.
    if (vereinGewaehlt_ && schiriGewaehlt_) AnzeigenButtonClick();
}

void TSchiedsrichterGepfiffeneSpieleVerein::ListBoxMannschaftClick() {
    const QList<QListWidgetItem*> gewaehlt = vereine_->selectedItems();
    // The signal also fires when a selection is cleared, so an empty selection has to be caught
    // before front() is used.
    if (lauf_.Laeuft() || gewaehlt.isEmpty()) return;
    const QString name = NameVorKlammer(gewaehlt.front()->text());
    // The scan gets the name and not the number, because it looks the club up anew in the files of
    // each league.
    spiele_.SetzeVerein(name);
    ZeigeVereinsWappen(wappen_, VereinsNummerVonName(name), 6, 3);
    vereinGewaehlt_ = true;
    // The rows in spiele_ still belong to the former club, so the old result must disappear before
    // the window can be used further.
    VerwirfErgebnis();
    PasseWahlAn();
}

void TSchiedsrichterGepfiffeneSpieleVerein::ListBoxSchiriClick() {
    const QList<QListWidgetItem*> gewaehlt = schiriListe_->selectedItems();
    if (lauf_.Laeuft() || gewaehlt.isEmpty()) return;
    const int zeile = schiriListe_->row(gewaehlt.front());
    // Guards the index into schiris_, which is kept apart from the widget's own entries.
    if (zeile < 0 || zeile >= static_cast<int>(schiris_.size())) return;
    const TSchiedsrichter& s = schiris_[static_cast<std::size_t>(zeile)];
    spiele_.SetzeSchiedsrichter(s);
    schiri::ZeigeBild(bild_, s.Bild.q());
    schiriGewaehlt_ = true;
    VerwirfErgebnis();
    PasseWahlAn();
}

// Clearing angezeigt_ also silences the radio groups: until the next display they change the
// filter setting but do not bring the old rows back.
void TSchiedsrichterGepfiffeneSpieleVerein::VerwirfErgebnis() {
    // The matches shown are those of the club and referee of the last display.
    angezeigt_ = false;
    grid_->hide();
    info_->hide();
    spielInfo_->setEnabled(false);
    drucken_->setEnabled(false);
    gewaehlteZeile_ = 0;
}

// Handles only what depends on the choice. Match info and printing depend on there being rows and
// are switched elsewhere.
void TSchiedsrichterGepfiffeneSpieleVerein::PasseWahlAn() {
    const bool beide = vereinGewaehlt_ && schiriGewaehlt_;
    umfang_->setEnabled(beide);
    saisons_->setEnabled(beide);
    anzeigen_->setEnabled(beide);
}

// FormActivate calls this directly, so the conditions are tested here and not left to the state of
// the button.
void TSchiedsrichterGepfiffeneSpieleVerein::AnzeigenButtonClick() {
    if (lauf_.Laeuft() || !vereinGewaehlt_ || !schiriGewaehlt_) return;
    grid_->hide();
    info_->hide();
    spielInfo_->setEnabled(false);
    drucken_->setEnabled(false);
    // Club, referee and filters must not change while the scan reads them and collects rows;
    // BeendeScan unlocks them again.
    for (QWidget* w : std::initializer_list<QWidget*>{vereine_, umfang_, saisons_, anzeigen_}) w->setEnabled(false);
    schiriListe_->setEnabled(false);
    // Paints at once, so the locked controls and the hidden grid are visible before the scan takes
    // up the time.
    repaint();
    lauf_.Starte();
}

// Runs as the beendet callback of lauf_. The scan has collected all leagues and seasons, so the
// radio settings are applied only now.
void TSchiedsrichterGepfiffeneSpieleVerein::BeendeScan() {
    angezeigt_ = true;
    vereine_->setEnabled(true);
    // A preset referee who is not in the open league's list stays the only choice.
    schiriListe_->setEnabled(!schiriGesperrt_);
    PasseWahlAn();
    spiele_.Filtere(AlleLigen(), AlleSaisons());
    FuelleTabelle();
    // FuelleTabelle hides the note when there are rows, but showing it after an empty scan is done
    // here.
    if (spiele_.Anzahl() == 0) info_->show();
}

void TSchiedsrichterGepfiffeneSpieleVerein::RadioGroup1Click() {
    // Before the first display, or after a new choice, there is nothing valid to filter; the
    // setting is then read by BeendeScan.
    if (lauf_.Laeuft() || !angezeigt_) return;
    spiele_.Filtere(AlleLigen(), AlleSaisons());
    FuelleTabelle();
}

// Keeps grid, buttons and gewaehlteZeile_ in step with the filtered rows. Row 0 means that no
// match is chosen.
void TSchiedsrichterGepfiffeneSpieleVerein::FuelleTabelle() {
    const int n = spiele_.Anzahl();
    if (n == 0) {
        grid_->hide();
        spielInfo_->setEnabled(false);
        drucken_->setEnabled(false);
        gewaehlteZeile_ = 0;
        return;
    }
    const std::vector<QStringList> zellen = spiele_.Zellen();
    // Grid rows count from 1 because of the heading, the cells from 0: row 1 takes zellen[0]. The
    // pairing and league columns grow with their texts, up to 65 and 45 characters.
    schiri::ZeigeZeilen(
        grid_, n, 1, [&zellen](int i) { return zellen[static_cast<std::size_t>(i - 1)]; }, SichtbareZeilen,
        {{2, 65}, {3, 45}});
    info_->hide();
    spielInfo_->setEnabled(schiri::SpielAnsichtMoeglich());
    drucken_->setEnabled(true);
    grid_->SetRow(1);
    // Set directly, so the chosen row is right whether or not SetRow reports a selected cell.
    gewaehlteZeile_ = 1;
    grid_->setFocus();
}

void TSchiedsrichterGepfiffeneSpieleVerein::MyStringGrid1SelectCell(int zeile) {
    // Ignores the heading and anything past the last match; the former choice then stays.
    if (zeile >= 1 && zeile <= spiele_.Anzahl()) gewaehlteZeile_ = zeile;
}

void TSchiedsrichterGepfiffeneSpieleVerein::SpielInfoButtonClick() {
    // HoleZeile throws for a number outside 1 to Anzahl, so the range is checked before it is
    // called.
    if (gewaehlteZeile_ < 1 || gewaehlteZeile_ > spiele_.Anzahl() || !spielInfo_->isEnabled()) return;
    schiri::ZeigeLigaspiel(this, spiele_.HoleZeile(gewaehlteZeile_));
    // Puts the focus back on the grid, so the next match can be chosen with the keys.
    grid_->setFocus();
}

// Reachable only with at least one row, since FuelleTabelle locks the button on an empty result.
// Cancelling the selection dialog ends it without output.
void TSchiedsrichterGepfiffeneSpieleVerein::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken der gepfiffenen Spiele eines Verein"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(spiele_.Anzahl(), 23, 23)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 goes to the printer as a landscape report; any other value writes the text file
    // under the chosen name.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueSchiedsrichterMannschaftDetailReport(bericht, spiele_, AlleLigen(), AlleSaisons());
        bericht.drucke(ausgabe.Druckauftrag());
    } else {
        // The lambda fills the output lines and returns how many are to be written. The current
        // radio settings match the rows, because each change of them filters again.
        SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return spiele_.Exportiere(AlleLigen(), AlleSaisons()); });
    }
}

// OK, cancel and closing the window all end here. The run is stopped first, so that no further
// scan step can work on a context that has already been ended.
void TSchiedsrichterGepfiffeneSpieleVerein::done(int ergebnis) {
    lauf_.Stoppe();
    kontext_.beende();
    QDialog::done(ergebnis);
}

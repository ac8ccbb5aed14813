/*
 * Shows the coach list in a dialog: two radio groups choose filter and order, a grid shows the
 * entries, and buttons open editors or the output. The list data lives in `daten_`; the window
 * reads it on its first show and again after an editor reports success. Each path runs the same
 * way: loading leads to building the list, building to filling the grid, and filling to selecting
 * a row, which brings up the coach's picture. `zeile_` ties these steps together: it is the
 * 1-based list number and equally the grid row, because row 0 holds the titles, and 0 means
 * nothing is selected.
 */
#include "coaches/TrainerDatenbankForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerDatenbankReport.h"
#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Inhaltsbreite.h"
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

// Zero-based grid column whose cell text stays empty, since the flag is painted there by
// `OnDrawCell`.
constexpr int FlaggenSpalte = 2;
constexpr int FlaggenBreite = 23;
constexpr int FlaggenHoehe = 15;
constexpr int ZeilenSichtbar = 20;

}  // namespace

// Builds the widgets and connections but reads no coaches. Loading waits for the first show, so a
// caller can still set `FilterNationalitaet` after construction.
TTrainerDatenbank::TTrainerDatenbank(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerDatenbank"));
    setWindowTitle(QStringLiteral("Trainer Datenbank"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});

    filter_ = new RadioGruppe(QString(), this);
    filter_->setObjectName(QStringLiteral("RadioGroup1"));
    // The order of these entries must match the values of `TrainerFilter`, because `filter()`
    // casts the chosen index directly: the third entry has index 2 and so becomes `Inaktive`. The
    // sort group below depends on `TrainerSortierung` in the same way.
    filter_->fuegeHinzu(QStringLiteral("Alle Trainer"), QStringLiteral("AlleRadio"));
    filter_->fuegeHinzu(QStringLiteral("Aktive Trainer"), QStringLiteral("AktiveRadio"));
    filter_->fuegeHinzu(QStringLiteral("Inaktive Trainer"), QStringLiteral("InaktiveRadio"));
    filter_->SetItemIndex(0);
    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach"), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup2"));
    sortierung_->fuegeHinzu(QStringLiteral("Name"), QStringLiteral("NameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Tätigkeit"), QStringLiteral("TaetigkeitRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Letzte Trainerstation"), QStringLiteral("TrainerstationRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Nationalität"), QStringLiteral("NationalitaetRadio"));
    sortierung_->SetItemIndex(0);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(8);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, DatenbankTitel());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{4.5, 16, 3.5, 9, 14, 10, 12, 10}, ZeilenSichtbar});
    // Grid row n is list entry n, so the row goes to `HoleZeile` unchanged. A row beyond the list
    // gets an empty entry, whose blank nationality code ends the drawing before any flag is looked
    // up.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte != FlaggenSpalte || zeile < 1) return;
        const QString kuerzel = daten_.HoleZeile(zeile).Trainer.Nationalitaet.q().trimmed();
        if (kuerzel.isEmpty() || !Laender) return;
        const QPixmap flagge = Laender->FlaggenBitmap(kuerzel, FlaggenBreite, FlaggenHoehe);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 3, r.top() + 2, flagge);
    };
    grid_->hide();

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("TrainerImage"));
    bild_->hide();

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Informat."), QStringLiteral("TrainerInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("TrainerHistorieButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    neu_ = knoepfe->knopf(QStringLiteral("Neuer Trainer"), QStringLiteral("TrainerNeuButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Without auto-default, a button that gains the focus does not take over the Enter key, which
    // stays with the information button set as default below.
    for (QPushButton* k : {info_, historie_, aendern_, neu_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    // These four need a list entry to work on, so they stay disabled until `ZeigeListe` finds one.
    for (QPushButton* k : {info_, historie_, aendern_, drucken_}) k->setEnabled(false);
    info_->setDefault(true);

    auto* auswahl = new QHBoxLayout;
    auswahl->addWidget(filter_);
    auswahl->addWidget(sortierung_);
    auswahl->addStretch(1);
    auswahl->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(auswahl);
    layout->addWidget(grid_, 1);
    layout->addWidget(knoepfe);

    // A new filter changes which coaches are listed, so the list is built anew. A new sort key
    // only reorders the entries already there, and the selection then returns to row 1.
    connect(filter_, &RadioGruppe::ItemIndexGeaendert, this, [this] { BaueListe(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
        daten_.Sortiere(sortierung());
        zeile_ = 1;
        ZeigeListe();
    });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { WaehleZeile(zeile); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { TrainerInfoButtonClick(); });
    connect(info_, &QPushButton::clicked, this, &TTrainerDatenbank::TrainerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TTrainerDatenbank::TrainerHistorieButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TTrainerDatenbank::AendernButtonClick);
    connect(neu_, &QPushButton::clicked, this, &TTrainerDatenbank::TrainerNeuButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerDatenbank::DruckenButtonClick);
}

// The grid outlives the list while the dialog's children are destroyed: it no longer asks it.
TTrainerDatenbank::~TTrainerDatenbank() {
    grid_->disconnect(this);
    // `OnDrawCell` is a stored function and not a signal connection, so `disconnect` does not
    // reach it. It must be cleared here because `daten_` is destroyed before the base class
    // deletes the grid.
    grid_->OnDrawCell = nullptr;
}

// A dialog can be shown more than once, but the coaches are read only the first time. The flag is
// set before loading, so a further show event during an error message does not start a second
// load.
void TTrainerDatenbank::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TTrainerDatenbank::FormActivate() {
    kopf_->aktualisiere();
    Lade(nationalitaet_, ohneNationalitaet_);
}

// A negative index, meaning no choice, is raised to 0 and so counts as `Alle`.
TrainerFilter TTrainerDatenbank::filter() const { return static_cast<TrainerFilter>(std::max(0, filter_->ItemIndex())); }

TrainerSortierung TTrainerDatenbank::sortierung() const {
    return static_cast<TrainerSortierung>(std::max(0, sortierung_->ItemIndex()));
}

// After a read error is reported, the list is still built from what `daten_` holds, so the grid
// and buttons always match the data.
void TTrainerDatenbank::Lade(const QString& nationalitaet, bool ohneNationalitaet) {
    try {
        daten_.Lade(nationalitaet, ohneNationalitaet);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    BaueListe();
}

// Building can fail on input as well, because the activity filter reads season records. The
// display is refreshed in either case, starting at row 1.
void TTrainerDatenbank::BaueListe() {
    try {
        daten_.BaueListe(filter(), sortierung());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    zeile_ = 1;
    ZeigeListe();
}

void TTrainerDatenbank::ZeigeListe() {
    const int anzahl = static_cast<int>(daten_.Liste().size());
    // Set before the check for an empty list, so that a new coach can be added even when none is
    // listed.
    neu_->setEnabled(Befehlsregister().hatTrainerErweitern());
    if (anzahl == 0) {
        grid_->hide();
        bild_->hide();
        // With row 0, `ausgewaehlt()` returns no record, so the button handlers have nothing to
        // act on.
        zeile_ = 0;
        for (QPushButton* k : {info_, historie_, aendern_, drucken_}) k->setEnabled(false);
        return;
    }
    grid_->SetRowCount(anzahl + 1);
    // `FuelleZeile` counts the title row, while `item` does not: with one fixed row, list entry 1
    // is grid row 1 but item row 0.
    for (int r = 1; r <= anzahl; ++r) {
        grid_->FuelleZeile(r, daten_.Zellen(r));
        // The flag's country as the hint over it.
        if (QTableWidgetItem* zelle = grid_->item(r - grid_->FixedRows(), FlaggenSpalte); zelle && Laender) {
            zelle->setToolTip(Laender->NameVonKuerzel(daten_.HoleZeile(r).Trainer.Nationalitaet.q()));
        }
    }
    // Text columns as wide as their texts, within what the window's width allows.
    for (const auto& [spalte, hoechstens] : {std::pair{1, 34.0}, {2, 6.0}, {3, 14.0}, {4, 26.0}, {5, 18.0}, {6, 28.0}, {7, 32.0}}) {
        grid_->SpalteNachInhalt(spalte, hoechstens);
    }
    SpaltenNachInhalt(*grid_);
    grid_->show();
    info_->setEnabled(Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(Befehlsregister().hatTrainerHistorie());
    aendern_->setEnabled(Befehlsregister().hatTrainerdatenAendern());
    drucken_->setEnabled(true);
    // `std::clamp` requires its upper bound to be at least the lower one, which the early return
    // for an empty list guarantees.
    zeile_ = std::clamp(zeile_, 1, anzahl);
    grid_->SetRow(zeile_);
    // Called directly because the row number may be unchanged while another coach now stands
    // there, and his picture has to be shown.
    WaehleZeile(zeile_);
    grid_->setFocus();
}

// Ignores the title row and rows past the list; with 5 entries, rows 0 and 6 leave the selection
// as it was.
void TTrainerDatenbank::WaehleZeile(int zeile) {
    if (zeile < 1 || zeile > static_cast<int>(daten_.Liste().size())) return;
    zeile_ = zeile;
    ZeigeTrainerbild();
}

void TTrainerDatenbank::ZeigeTrainerbild() {
    // Hidden first, so that each early return below leaves no picture of the previously selected
    // coach.
    bild_->hide();
    const TTrainer* t = ausgewaehlt();
    if (!t || LigaControl.TrainerBilderPfad.isEmpty()) return;
    // The picture name from the coach record, else from the picture stores.
    TTrainer trainer = *t;
    try {
        // Works on a copy, so the picture name in the loaded record stays as stored.
        TrainerBilderSetzen(std::span<TTrainer>(&trainer, 1));
    } catch (const IoFehler&) {
        return;
    }
    const QString datei = BildDateiJpgOderBmp(LigaControl.TrainerBilderPfad, trainer.Bild.q());
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild.scaledToHeight(schriftmass::zeilen(this, 8), Qt::SmoothTransformation));
    bild_->show();
}

// The pointer leads into the records held by `daten_` and must not be kept across a reload.
const TTrainer* TTrainerDatenbank::ausgewaehlt() const { return daten_.Satz(zeile_); }

void TTrainerDatenbank::TrainerInfoButtonClick() {
    if (const TTrainer* t = ausgewaehlt()) Befehlsregister().oeffneTrainerInformation(this, {t->TrainerNummer});
}

void TTrainerDatenbank::TrainerHistorieButtonClick() {
    if (const TTrainer* t = ausgewaehlt()) Befehlsregister().oeffneTrainerHistorie(this, {*t});
}

void TTrainerDatenbank::AendernButtonClick() {
    const TTrainer* t = ausgewaehlt();
    if (!t) return;
    // Copied so that the editor's input does not depend on records that a reload replaces.
    const TTrainer trainer = *t;
    if (!Befehlsregister().oeffneTrainerdatenAendern(this, {trainer})) return;
    LadeNachEditor();
}

void TTrainerDatenbank::TrainerNeuButtonClick() {
    if (!Befehlsregister().oeffneTrainerErweitern(this)) return;
    LadeNachEditor();
}

// The row is remembered first because `Lade` resets it to 1. It is the position that is kept, not
// the coach: if a change of name moves him from row 7 to row 3, row 7 is selected with whoever
// stands there now. If row 12 was chosen and 11 entries remain, the selection stays at row 1.
void TTrainerDatenbank::LadeNachEditor() {
    const int vorher = zeile_;
    Lade(nationalitaet_, ohneNationalitaet_);
    if (vorher >= 1 && vorher <= static_cast<int>(daten_.Liste().size())) {
        zeile_ = vorher;
        grid_->SetRow(vorher);
        WaehleZeile(vorher);
    }
}

void TTrainerDatenbank::DruckenButtonClick() {
    const int anzahl = static_cast<int>(daten_.Liste().size());
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Datenbank ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(anzahl, 30, 30)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString filterText = FilterSortText(filter(), sortierung());
    // Target 1 prints a landscape report; any other target writes the text export to the chosen
    // file.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerDatenbankReport(bericht, daten_, LigaControl.LigaName.q(), filterText);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        // Fills the output lines and returns how many of them are to be written.
        return daten_.SchreibeTextExport(kopf_->text()->text(), filter(), sortierung());
    });
}

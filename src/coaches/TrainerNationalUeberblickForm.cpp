#include "coaches/TrainerNationalUeberblickForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "players/NationalitaetenUeberblickReport.h"
#include "players/NationenRaster.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

// The printout's source: the coach nationality overview.
constexpr std::uint8_t TrainerQuelle = 3;

}  // namespace

TTrainerNationalUeberblick::TTrainerNationalUeberblick(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerNationalUeberblick"));
    setWindowTitle(TrainerNationalUeberblick::Fenstertitel());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    const NationenRaster raster = BaueNationenRaster(
        this, QStringLiteral("Anzahl Trainer"), QStringLiteral("AnzahlTrainerRadio"),
        TrainerNationalUeberblick::Spaltentitel(),
        [this](int zeile) { return ueberblick_.HoleZeile(zeile).Kuerzel; });
    sortierung_ = raster.sortierung;
    gruppe_ = raster.gruppe;
    grid_ = raster.grid;

    auto* knoepfe = new Knopfleiste(this);
    detail_ = knoepfe->knopf(QStringLiteral("&Detail"), QStringLiteral("DetailButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {detail_, drucken_, zurueck}) k->setAutoDefault(false);
    detail_->setEnabled(false);
    drucken_->setEnabled(false);
    Knopfleiste::hilfeTaste(this, HilfeKontext);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TTrainerNationalUeberblick::RadioGroup1Click);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1) ausgewaehlteZeile_ = zeile;
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (detail_->isEnabled()) DetailButtonClick();
    });
    connect(detail_, &QPushButton::clicked, this, &TTrainerNationalUeberblick::DetailButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerNationalUeberblick::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(sortierung_);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);
}

TTrainerNationalUeberblick::~TTrainerNationalUeberblick() {
    grid_->disconnect(this);
    if (Laender) Laender->FlaggenCacheFreigeben();
}

void TTrainerNationalUeberblick::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TTrainerNationalUeberblick::FormActivate() {
    kopf_->aktualisiere();
    try {
        ueberblick_.Lies();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    gruppe_->setTitle(ueberblick_.GruppenTitel());
    if (sortierung_->ItemIndex() == TrainerNationalUeberblick::Laendernamen) {
        RadioGroup1Click(TrainerNationalUeberblick::Laendernamen);
    } else {
        sortierung_->SetItemIndex(TrainerNationalUeberblick::Laendernamen);
    }
}

void TTrainerNationalUeberblick::RadioGroup1Click(int index) {
    if (index < 0) return;
    ueberblick_.Sortiere(static_cast<TrainerNationalUeberblick::Sortierung>(index));
    FuelleTabelle();
}

void TTrainerNationalUeberblick::FuelleTabelle() {
    const int n = ueberblick_.Zeilenanzahl();
    const bool zeilen = n > 0;
    detail_->setEnabled(zeilen && Befehlsregister().hatTrainerDatenbank());
    drucken_->setEnabled(zeilen);
    if (!FuelleNationenRaster(*grid_, n, [this](int k) { return ueberblick_.Zellen(k); })) return;
    ausgewaehlteZeile_ = 1;
    grid_->setFocus();
}

void TTrainerNationalUeberblick::DetailButtonClick() {
    const TNationenZeile z = ueberblick_.HoleZeile(ausgewaehlteZeile_);
    if (z.Art == ' ') return;
    Befehlsregister().oeffneTrainerDatenbank(this, {z.Kuerzel});
}

void TTrainerNationalUeberblick::DruckenButtonClick() {
    const int n = ueberblick_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Nationalitäten Überblick ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueNationalitaetenUeberblickReport(bericht, TrainerQuelle, n, [this](int k) { return ueberblick_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return ueberblick_.FuelleExport(kopf_->text()->text()); });
}

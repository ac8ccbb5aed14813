#include "players/SaisonAuslaenderStatistikForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
#include "players/NationalitaetenUeberblickReport.h"
#include "players/NationenRaster.h"
#include "players/SaisonAuslaenderDetailForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

TSaisonAuslaenderStatistik::TSaisonAuslaenderStatistik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonAuslaenderStatistik"));
    setWindowTitle(statistik_.Fenstertitel());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison, .textName = QStringLiteral("LabelLiga")});

    const NationenRaster raster = BaueNationenRaster(
        this, QStringLiteral("Anzahl Spieler"), QStringLiteral("AnzahlSpielerRadio"),
        NationalitaetenStatistik::Spaltentitel(),
        [this](int zeile) { return statistik_.HoleZeile(zeile).Kuerzel; });
    sortierung_ = raster.sortierung;
    gruppe_ = raster.gruppe;
    grid_ = raster.grid;

    auto* knoepfe = new Knopfleiste(this);
    detail_ = knoepfe->knopf(QStringLiteral("&Detail"), QStringLiteral("DetailButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(hilfe::NationalitaetenStatistik, QStringLiteral("Hi&lfe"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {detail_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    detail_->setEnabled(false);
    drucken_->setEnabled(false);

    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSaisonAuslaenderStatistik::RadioGroup1Click);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1) ausgewaehlteZeile_ = zeile;
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (detail_->isEnabled()) DetailButtonClick();
    });
    connect(detail_, &QPushButton::clicked, this, &TSaisonAuslaenderStatistik::DetailButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSaisonAuslaenderStatistik::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(sortierung_);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);
}

TSaisonAuslaenderStatistik::~TSaisonAuslaenderStatistik() {
    if (Laender) Laender->FlaggenCacheFreigeben();
}

void TSaisonAuslaenderStatistik::SetzeModus(std::uint8_t modus) {
    modus_ = modus == NationalitaetenStatistik::Saison ? NationalitaetenStatistik::Saison : NationalitaetenStatistik::Liga;
}

void TSaisonAuslaenderStatistik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSaisonAuslaenderStatistik::FormActivate() {
    kopf_->aktualisiere();
    if (modus_ != NationalitaetenStatistik::Saison) kopf_->text()->setText(LigaControl.LigaName.q().trimmed());
    try {
        const WarteAnzeige warten(this);
        if (modus_ == NationalitaetenStatistik::Saison) statistik_.ZaehleSaison();
        else statistik_.ZaehleLiga();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    setWindowTitle(statistik_.Fenstertitel());
    gruppe_->setTitle(statistik_.GruppenTitel());
    if (sortierung_->ItemIndex() == NationalitaetenStatistik::Laendernamen) RadioGroup1Click(NationalitaetenStatistik::Laendernamen);
    else sortierung_->SetItemIndex(NationalitaetenStatistik::Laendernamen);
}

void TSaisonAuslaenderStatistik::RadioGroup1Click(int index) {
    if (index < 0) return;
    statistik_.Sortiere(static_cast<NationalitaetenStatistik::Sortierung>(index));
    FuelleTabelle();
}

void TSaisonAuslaenderStatistik::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    const bool zeilen = n > 0;
    detail_->setEnabled(zeilen);
    drucken_->setEnabled(zeilen);
    if (!FuelleNationenRaster(*grid_, n, [this](int k) { return statistik_.Zellen(k); })) return;
    ausgewaehlteZeile_ = 1;
}

void TSaisonAuslaenderStatistik::DetailButtonClick() {
    const TNationenZeile z = statistik_.HoleZeile(ausgewaehlteZeile_);
    if (z.Art == ' ') return;
    TSaisonAuslaenderDetail detail(this);
    detail.SetzeNation(z.Kuerzel);
    detail.SetzeModus(modus_);
    detail.exec();
}

void TSaisonAuslaenderStatistik::DruckenButtonClick() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieler Ausländer Statistik ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(n, 29, 29)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueNationalitaetenUeberblickReport(bericht, modus_, n, [this](int k) { return statistik_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return statistik_.FuelleExport(kopf_->text()->text()); });
}

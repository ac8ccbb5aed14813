#include "players/SaisonAuslaenderStatistikForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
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
#include "players/SaisonAuslaenderDetailForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenBreite = 35;
constexpr int FlaggenHoehe = 23;

}  // namespace

TSaisonAuslaenderStatistik::TSaisonAuslaenderStatistik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonAuslaenderStatistik"));
    setWindowTitle(statistik_.Fenstertitel());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison, .textName = QStringLiteral("LabelLiga")});

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Ländernamen"), QStringLiteral("LaendernamenRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Anzahl Spieler"), QStringLiteral("AnzahlSpielerRadio"));
    delete sortierung_->layout();
    auto* sortLayout = new QHBoxLayout(sortierung_);
    for (int i = 0; i < sortierung_->anzahl(); ++i) sortLayout->addWidget(sortierung_->knopf(i));

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(4);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, NationalitaetenStatistik::Spaltentitel());
    grid_->SetDefaultRowHeight(FlaggenHoehe + 3);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{8, 46, 11, 10}, 17});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile < 1 || spalte != 1 || !Laender) return;
        const QString code = statistik_.HoleZeile(zeile).Kuerzel.trimmed();
        if (code.isEmpty() || !IstEinfacherDateiname(code)) return;
        const QPixmap flagge = Laender->FlaggenBitmap(code, FlaggenBreite, FlaggenHoehe);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 2, r.top() + 1, flagge);
    };
    grid_->hide();
    auto* gridLayout = new QVBoxLayout(gruppe_);
    gridLayout->addWidget(grid_, 1, Qt::AlignHCenter);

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
    if (!zeilen) {
        grid_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, statistik_.Zellen(k));
    grid_->SpalteNachInhalt(1, 48);
    ausgewaehlteZeile_ = 1;
    grid_->SetRow(1);
    grid_->show();
    grid_->PasseGroesseAn();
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

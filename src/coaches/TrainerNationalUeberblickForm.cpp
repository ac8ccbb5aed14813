#include "coaches/TrainerNationalUeberblickForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "players/NationalitaetenUeberblickReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int FlaggenBreite = 35;
constexpr int FlaggenHoehe = 23;
// The printout's source: the coach nationality overview.
constexpr std::uint8_t TrainerQuelle = 3;

}  // namespace

TTrainerNationalUeberblick::TTrainerNationalUeberblick(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerNationalUeberblick"));
    setWindowTitle(TrainerNationalUeberblick::Fenstertitel());

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Ländernamen"), QStringLiteral("LaendernamenRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Anzahl Trainer"), QStringLiteral("AnzahlTrainerRadio"));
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
    grid_->FuelleZeile(0, TrainerNationalUeberblick::Spaltentitel());
    grid_->SetDefaultRowHeight(FlaggenHoehe + 3);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{8, 46, 11, 10}, 17});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile < 1 || spalte != 1 || !Laender) return;
        const QString code = ueberblick_.HoleZeile(zeile).Kuerzel.trimmed();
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
    if (!zeilen) {
        grid_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) grid_->FuelleZeile(k, ueberblick_.Zellen(k));
    grid_->SpalteNachInhalt(1, 48);
    ausgewaehlteZeile_ = 1;
    grid_->SetRow(1);
    grid_->show();
    grid_->PasseGroesseAn();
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

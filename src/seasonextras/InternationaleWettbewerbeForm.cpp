#include "seasonextras/InternationaleWettbewerbeForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Symbolbilder.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/SaisonKopf.h"
#include "seasonextras/Wettbewerbsliste.h"

namespace {

// Rows shown before the list scrolls (the header row included).
constexpr int kZeilenlimit = 13;

}  // namespace

TInternationaleWettbewerbe::TInternationaleWettbewerbe(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("InternationaleWettbewerbe"));
    setWindowTitle(QStringLiteral("Teilnahme an den Internationalen Wettbewerben"));

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->SetSpaltenAusrichtung(0, Qt::AlignCenter);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);

    auto* knoepfe = new Knopfleiste(this);
    auto* hinzufuegen = knoepfe->knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("HinzufuegenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(2160);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    aendern_->setEnabled(false);
    loeschen_->setEnabled(false);
    for (QAbstractButton* knopf : knoepfe->buttons()) static_cast<QPushButton*>(knopf)->setAutoDefault(false);

    connect(hinzufuegen, &QPushButton::clicked, this, &TInternationaleWettbewerbe::HinzufuegenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TInternationaleWettbewerbe::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TInternationaleWettbewerbe::LoeschenButtonClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { AusgewaehlteZeile = zeile; });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { AendernButtonClick(); });

    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& painter, const QRect& rect) {
        if (zeile < 1) return;
        const QPixmap* bild = nullptr;
        if (spalte == 1 && zeile <= static_cast<int>(Wappenbilder.size())) bild = &Wappenbilder[std::size_t(zeile - 1)];
        if (spalte == 2 && UEFA_Wettbewerb && UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(zeile)).Gewonnen == 1) {
            bild = &Siegerpokal;
        }
        if (bild == nullptr || bild->isNull()) return;
        painter.drawPixmap(rect.topLeft(),
                           bild->scaledToHeight(std::min(bild->height(), rect.height()), Qt::SmoothTransformation));
    };

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SaisonKopfzeile(this));
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    Siegerpokal = LadeBitmap(QStringLiteral("SIEGERPOKAL"));
    SetzeTabellenkopf();
}

TInternationaleWettbewerbe::~TInternationaleWettbewerbe() { UEFA_Wettbewerb.reset(); }

// The list reads the file when it is shown and whenever it becomes active again.
bool TInternationaleWettbewerbe::event(QEvent* ereignis) {
    const bool ergebnis = QDialog::event(ereignis);
    if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WindowActivate) FormActivate();
    return ergebnis;
}

void TInternationaleWettbewerbe::FormActivate() {
    try {
        UEFA_Wettbewerb = std::make_unique<TUEFA_Wettbewerb>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                             LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        UEFA_Wettbewerb.reset();
        meldung::fehler(fehler.meldung());
    }
    LadeWappen();
    FuelleTabelle();
}

void TInternationaleWettbewerbe::SetzeTabellenkopf() {
    grid_->hide();
    grid_->SetColCount(3);
    grid_->SetFixedRows(1);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("UEFA Wettbewerb"), QStringLiteral("Verein"), QStringLiteral("Ausgeschieden")});
    grid_->RichteEin({{36, 36, 26}, kZeilenlimit});
}

void TInternationaleWettbewerbe::LadeWappen() {
    Wappenbilder.clear();
    if (!UEFA_Wettbewerb) return;
    for (int i = 1; i <= UEFA_Wettbewerb->Anzahl(); ++i) {
        const TWettbewerbsAnzeige t = UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(i));
        const QString datei =
            WappenDatei(LigaControl.Saison.sv(), t.Verein, LigaNameVonExt(t.VereinsLigaExt.toStdString()));
        Wappenbilder.push_back(datei.isEmpty() ? QPixmap() : LadeTransparentesBitmap(WappenKleinPfad + datei));
    }
}

void TInternationaleWettbewerbe::FuelleTabelle() {
    const std::vector<QStringList> zeilen = UEFA_Wettbewerb ? WettbewerbsZeilen(*UEFA_Wettbewerb)
                                                            : std::vector<QStringList>{};
    AusgewaehlteZeile = 0;
    aendern_->setEnabled(!zeilen.empty());
    loeschen_->setEnabled(!zeilen.empty());
    if (zeilen.empty()) {
        grid_->hide();
        return;
    }
    grid_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) grid_->FuelleZeile(static_cast<int>(i) + 1, zeilen[i]);
    grid_->show();
    grid_->PasseGroesseAn();
    grid_->clearSelection();
    grid_->setCurrentItem(nullptr);
    grid_->setFocus();
}

void TInternationaleWettbewerbe::HinzufuegenButtonClick() {
    {
        TInternationaleWettbewerbeAdd dialog(this);
        dialog.exec();
    }
    LadeWappen();
    FuelleTabelle();
}

void TInternationaleWettbewerbe::AendernButtonClick() {
    if (!UEFA_Wettbewerb || AusgewaehlteZeile < 1 || AusgewaehlteZeile > UEFA_Wettbewerb->Anzahl()) return;
    {
        TInternationaleWettbewerbeAdd dialog(this);
        dialog.SetzeEintrag(UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(AusgewaehlteZeile)));
        dialog.exec();
    }
    LadeWappen();
    FuelleTabelle();
}

void TInternationaleWettbewerbe::LoeschenButtonClick() {
    if (!UEFA_Wettbewerb || AusgewaehlteZeile < 1 || AusgewaehlteZeile > UEFA_Wettbewerb->Anzahl()) return;
    const TWettbewerbsAnzeige t = UEFA_Wettbewerb->Eintrag(static_cast<std::uint8_t>(AusgewaehlteZeile));
    if (!meldung::frageJaNein(QStringLiteral("Soll die Mannschaft ") + TeilnahmeVereinsName(t) +
                              QStringLiteral("\rwirklich von der Europa Tabelle gelöscht werden ?"))) {
        return;
    }
    try {
        UEFA_Wettbewerb->Loeschen(t);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    LadeWappen();
    FuelleTabelle();
}

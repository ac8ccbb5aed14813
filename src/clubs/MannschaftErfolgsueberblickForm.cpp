#include "clubs/MannschaftErfolgsueberblickForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clubs/VereinserfolgeReport.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int HilfeKontext = 8020;
constexpr int MaxSichtbareZeilen = 19;  // the heading row included
constexpr int Trenner = 4;              // the one-pixel column between national and international titles

// The grid column of a kind.
int spalteVon(int art) { return art < TitelChampionsLeague ? art : art + 1; }

}  // namespace

TMannschaftErfolgsueberblick::TMannschaftErfolgsueberblick(QWidget* eltern)
    : QDialog(eltern), wache_(std::make_unique<KontextWache>()) {
    setObjectName(QStringLiteral("MannschaftErfolgsueberblick"));
    setWindowTitle(QStringLiteral("Vereins Erfolgsüberblick"));

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett});
    auto* vereinLabel = new QLabel(QStringLiteral("Verein"), this);
    vereine_ = new QComboBox(this);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(30);
    vereinLabel->setBuddy(vereine_);
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();

    kopf_ = new TMyStringGrid(this);
    kopf_->setObjectName(QStringLiteral("MyStringGridHeader"));
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    SetzeTabellenkopf();

    auto* knoepfe = new Knopfleiste(this);
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    drucken_->setEnabled(false);

    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftErfolgsueberblick::DruckenButtonClick);

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(vereinLabel);
    wahl->addWidget(vereine_, 1);
    wahl->addWidget(wappen_);
    auto* gitter = new QVBoxLayout;
    gitter->setSpacing(0);
    gitter->addWidget(kopf_, 0, Qt::AlignHCenter);
    gitter->addWidget(grid_, 0, Qt::AlignHCenter);
    gitter->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addLayout(wahl);
    layout->addLayout(gitter, 1);
    layout->addWidget(knoepfe);

    // The club list comes from the champions file and the coach file of the league that keeps
    // the champions: the league's own, else the country's champion league.
    try {
        WaehleChampionLiga();
        quellen_ = LadeErfolgsQuellen();
        ueberblick_.SammleVereine(quellen_, LigaControl.Saison.sv(), LigaControl.LigaName.sv());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    QStringList namen;
    for (const TErfolgsVerein& v : ueberblick_.Vereine()) {
        if (!v.Name.trimmed().isEmpty() && !namen.contains(v.Name)) namen << v.Name;
    }
    namen.sort(Qt::CaseInsensitive);
    vereine_->addItems(namen);
    vereine_->setCurrentIndex(-1);
    vereine_->setEnabled(!namen.isEmpty());
}

TMannschaftErfolgsueberblick::~TMannschaftErfolgsueberblick() = default;

void TMannschaftErfolgsueberblick::done(int ergebnis) {
    if (wache_) {
        try {
            wache_->beende();
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
        wache_.reset();
    }
    QDialog::done(ergebnis);
}

void TMannschaftErfolgsueberblick::SetzeTabellenkopf() {
    kopf_->SetFixedRows(1);
    kopf_->SetColCount(3);
    kopf_->SetRowCount(1);
    kopf_->FuelleZeile(0, {QStringLiteral("Nationale Titel"), QStringLiteral("Internationale Titel"), QString()});
    kopf_->SetSpaltenAusrichtung(0, Qt::AlignCenter);
    kopf_->SetSpaltenAusrichtung(1, Qt::AlignCenter);
    kopf_->RichteEin({{4 * 7, 6 * 7 + 1, 3}, 1});
    kopf_->setEnabled(false);
    kopf_->hide();

    grid_->SetFixedRows(1);
    grid_->SetColCount(11);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, {QStringLiteral("Meister"), QStringLiteral("Pokal"), QStringLiteral("Super Cup")});
    for (int c = 0; c < 11; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->RichteEin({{7, 7, 7, 7, 0, 7, 7, 7, 7, 7, 7}, MaxSichtbareZeilen});
    grid_->SetColWidths(Trenner, 1);
    grid_->SetRowHeights(0, 37);
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0 || spalte == Trenner) return;
        const int art = spalte < Trenner ? spalte : spalte - 1;
        if (kopfBilder_[art].isNull()) return;
        p.fillRect(r, grid_->palette().button());
        p.drawPixmap(r.left() + 2, r.top() + 1, kopfBilder_[art]);
    };
    grid_->hide();
    SetzeKopfBilder();
}

void TMannschaftErfolgsueberblick::SetzeKopfBilder() {
    InitPokalBitmapNamen();
    const auto bilder = UeberblickKopfBilder(PokalBildNamen(), LigaControl.LandKuerzel.q(), LigaControl.FrauenLiga != 0);
    static const char* const texte[3] = {"Meister", "Pokal", "Super Cup"};
    for (int a = 0; a < AnzahlTitelarten; ++a) {
        kopfBilder_[a] = bilder[a].isEmpty() ? QPixmap() : LadeBitmap(bilder[a]);
        const bool bild = !kopfBilder_[a].isNull();
        // A picture stands for the heading text; the hint then names the title.
        grid_->SetCells(spalteVon(a), 0, !bild && a < 3 ? QString::fromLatin1(texte[a]) : QString());
        grid_->horizontalHeaderItem(spalteVon(a))->setToolTip(bild ? TitelName(static_cast<Titelart>(a)) : QString());
    }
}

void TMannschaftErfolgsueberblick::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TMannschaftErfolgsueberblick::FormActivate() {
    if (vorgabe_.trimmed().isEmpty()) return;
    vereine_->setCurrentIndex(-1);
    for (int i = 0; i < vereine_->count(); ++i) {
        if (vereine_->itemText(i).compare(vorgabe_, Qt::CaseInsensitive) == 0) {
            vereine_->setCurrentIndex(i);
            break;
        }
    }
    vereine_->setEnabled(false);
    ComboBox1Click();
}

void TMannschaftErfolgsueberblick::ComboBox1Click() {
    const QString name = vereine_->currentIndex() >= 0 ? vereine_->currentText() : QString();
    if (name.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    ZeigeWappen(ueberblick_.Verein(name));
    ueberblick_.SammleTitel(quellen_, name);
    ZeigeTitel();
}

void TMannschaftErfolgsueberblick::ZeigeWappen(const TErfolgsVerein* verein) {
    wappen_->hide();
    if (!verein || verein->Wappen.trimmed().isEmpty()) return;
    const QString datei = pfad::datei(WappenPfad, verein->Wappen.trimmed());
    const QPixmap bild(datei);
    if (!pfad::istDatei(datei) || bild.isNull()) return;
    wappen_->setPixmap(bild);
    wappen_->show();
}

void TMannschaftErfolgsueberblick::ZeigeTitel() {
    const int zeilen = ueberblick_.Zeilen();
    if (zeilen == 0) return;
    grid_->SetRowCount(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        for (int a = 0; a < AnzahlTitelarten; ++a) {
            grid_->SetCells(spalteVon(a), r, ueberblick_.HoleJahr(static_cast<Titelart>(a), r));
        }
        grid_->SetCells(Trenner, r, QString());
    }
    kopf_->show();
    grid_->show();
    grid_->PasseGroesseAn();
    grid_->SetRow(1);
    grid_->setFocus();
    drucken_->setEnabled(true);
}

void TMannschaftErfolgsueberblick::DruckenButtonClick() {
    const int zeilen = ueberblick_.Zeilen();
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Drucken des Vereins Erfolgsüberblick"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(zeilen, 40, 40)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueErfolgsueberblickReport(bericht, ueberblick_, LigaControl.LigaName.q(), vereine_->currentText());
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return ueberblick_.ExportiereTextdatei(ligaKopf_->text()->text(), vereine_->currentText());
    });
}

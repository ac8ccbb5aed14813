#include "referees/SchiedsrichterInformationForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QMetaObject>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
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
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 3060;
constexpr int MaxSichtbareZeilen = 20;  // the heading row included

QLabel* wert(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TSchiedsrichterInformation::TSchiedsrichterInformation(QWidget* eltern)
    : QDialog(eltern), wache_(std::make_unique<KontextWache>()) {
    setObjectName(QStringLiteral("SchiedsrichterInformation"));
    setWindowTitle(QStringLiteral("Schiedsrichter Information"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett,
                                    .textName = QStringLiteral("Label1")});

    auto* karte = new QGroupBox(this);
    karte->setObjectName(QStringLiteral("GroupBox1"));
    bild_ = schiri::BildFeld(karte);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));
    name_ = wert(karte, "LabelName");
    QFont fett = name_->font();
    fett.setBold(true);
    name_->setFont(fett);
    datum_ = wert(karte, "LabelDatum");
    wohnort_ = wert(karte, "LabelWohnort");
    verein_ = wert(karte, "LabelVerein");
    verband_ = wert(karte, "LabelVerband");
    altTitel_ = new QLabel(QStringLiteral("Wohnort-Alt :"), karte);
    altTitel_->setObjectName(QStringLiteral("LabelWohnortAltTitel"));
    alt_ = wert(karte, "LabelWohnortAlt");
    auto* kartenRaster = new QGridLayout;
    const std::pair<const char*, QLabel*> zeilen[] = {{"Geburtsdatum :", datum_}, {"Wohnort :", wohnort_},
                                                      {"Verein :", verein_},     {"Verband :", verband_}};
    kartenRaster->addWidget(name_, 0, 0, 1, 2);
    int r = 1;
    for (const auto& [titel, feld] : zeilen) {
        kartenRaster->addWidget(new QLabel(QString::fromUtf8(titel), karte), r, 0);
        kartenRaster->addWidget(feld, r++, 1);
    }
    kartenRaster->addWidget(altTitel_, r, 0, Qt::AlignTop);
    kartenRaster->addWidget(alt_, r, 1);
    kartenRaster->setColumnStretch(1, 1);
    auto* kartenLayout = new QHBoxLayout(karte);
    kartenLayout->addWidget(bild_, 0, Qt::AlignTop);
    kartenLayout->addLayout(kartenRaster, 1);

    auto* summen = new QGroupBox(QStringLiteral("Einsätze / Karten / Elfmeter"), this);
    summen->setObjectName(QStringLiteral("GroupBox2"));
    auto* summenRaster = new QGridLayout(summen);
    const char* summenNamen[7] = {"LabelEinsaetze", "LabelAssistent", "LabelVierter", "LabelGelb",
                                  "LabelGelbRot",   "LabelRot",       "LabelElfmeter"};
    const char* summenTitel[3] = {"Schiedsrichter :", "Schiedsrichter-Assistent :", "Vierter Offizieller :"};
    const QPixmap symbole[4] = {schiri::KartenSymbol(3), schiri::KartenSymbol(2), schiri::KartenSymbol(1),
                                schiri::ElfmeterSymbol()};
    for (int i = 0; i < 7; ++i) {
        summen_[i] = wert(summen, summenNamen[i]);
        summen_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summen_[i]->setMinimumWidth(schriftmass::zeichen(summen_[i], 5));
        QLabel* titel = new QLabel(summen);
        if (i < 3) {
            titel->setText(QString::fromUtf8(summenTitel[i]));
        } else {
            titel->setPixmap(symbole[i - 3]);
        }
        summenRaster->addWidget(titel, i, 0);
        summenRaster->addWidget(summen_[i], i, 1);
    }

    auto* bemerkungGruppe = new QGroupBox(QStringLiteral("Bemerkung"), this);
    bemerkungGruppe->setObjectName(QStringLiteral("GroupBoxBemerkung"));
    bemerkung_ = wert(bemerkungGruppe, "LabelBemerkung");
    bemerkung_->setWordWrap(true);
    bemerkung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bemerkung_->setMinimumWidth(schriftmass::zeichen(bemerkung_, 40));
    auto* bemerkungLayout = new QVBoxLayout(bemerkungGruppe);
    bemerkungLayout->addWidget(bemerkung_, 1);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    InitTabelle();
    grid_->hide();
    warteText_ = new QLabel(QStringLiteral("Die Schiedsrichterdaten werden ermittelt. Bitte warten."), this);
    warteText_->setObjectName(QStringLiteral("LabelWarten"));
    QPalette blau = warteText_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    warteText_->setPalette(blau);
    warteText_->setFont(fett);

    auto* knoepfe = new Knopfleiste(this);
    saisonInfo_ = knoepfe->knopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    zusatzInfo_ = knoepfe->knopf(QStringLiteral("Zusatz &Info."), QStringLiteral("ZusatzInfoButton"));
    platzverweise_ = knoepfe->knopf(QStringLiteral("Platzverweise"), QStringLiteral("PlatzverweiseButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    hilfe_ = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {saisonInfo_, zusatzInfo_, platzverweise_, drucken_, hilfe_, zurueck})
        k->setAutoDefault(false);
    for (QPushButton* k : {saisonInfo_, zusatzInfo_, platzverweise_, drucken_, hilfe_}) k->setEnabled(false);

    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });
    connect(saisonInfo_, &QPushButton::clicked, this, &TSchiedsrichterInformation::SaisonInfoButtonClick);
    connect(platzverweise_, &QPushButton::clicked, this, &TSchiedsrichterInformation::PlatzverweiseButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSchiedsrichterInformation::DruckenButtonClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(karte, 1);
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
}

TSchiedsrichterInformation::~TSchiedsrichterInformation() { StoppeScan(); }

void TSchiedsrichterInformation::InitTabelle() {
    grid_->SetFixedRows(1);
    grid_->SetColCount(InfoSpalten);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, SchiedsrichterInformation::Ueberschriften());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 1; c < InfoSpalten; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_->RichteEin({{9.5, 5, 5, 4, 4.5, 4, 4, 4}, MaxSichtbareZeilen});
    const QPixmap symbole[7] = {schiri::EinsatzSymbol(1), schiri::EinsatzSymbol(2), schiri::EinsatzSymbol(3),
                                schiri::KartenSymbol(3),  schiri::KartenSymbol(2),  schiri::KartenSymbol(1),
                                schiri::ElfmeterSymbol()};
    int hoehe = grid_->MindestZeilenhoehe();
    for (const QPixmap& s : symbole) hoehe = std::max(hoehe, s.height() + 4);
    grid_->SetRowHeights(0, hoehe);
    grid_->OnDrawCell = [symbole](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        if (zeile != 0 || spalte < 1 || spalte > 7) return;
        schiri::ZeichneSymbol(maler, zelle, symbole[spalte - 1]);
    };
}

void TSchiedsrichterInformation::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterInformation::FormActivate() {
    kopf_->aktualisiere();
    try {
        info_.LadeSchiedsrichter(nummer_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleKarte();
    // The scan starts once the window has painted its card.
    QMetaObject::invokeMethod(this, &TSchiedsrichterInformation::StarteScan, Qt::QueuedConnection);
}

void TSchiedsrichterInformation::FuelleKarte() {
    const TSchiedsrichter& s = info_.Kopf();
    name_->setText(info_.NameText());
    datum_->setText(info_.GeburtsdatumText());
    wohnort_->setText(s.Wohnort.q());
    verein_->setText(s.Verein.q());
    verband_->setText(s.Verband.q());
    const bool alt = info_.HatFolgesatz();
    alt_->setText(alt ? info_.AlterWohnortText() : QString());
    altTitel_->setVisible(alt);
    alt_->setVisible(alt);
    const int summen[7] = {s.EinsaetzeSchiedsrichter, s.EinsaetzeAssistent, s.EinsaetzeVierterOffizieller,
                           s.GelbeKarten,            s.GelbRoteKarten,     s.RoteKarten,
                           s.Elfmeter};
    for (int i = 0; i < 7; ++i) summen_[i]->setText(QString::number(summen[i]));
    bemerkung_->setText(s.Bemerkung.q());
    schiri::ZeigeBild(bild_, s.Bild.q());
}

void TSchiedsrichterInformation::StarteScan() {
    if (!isVisible() || scanLaeuft_) return;
    if (!info_.HatEinsaetze()) {
        grid_->hide();
        warteText_->hide();
        hilfe_->setEnabled(true);
        return;
    }
    try {
        info_.StarteScan();
    } catch (const IoFehler& fehler) {
        hilfe_->setEnabled(true);
        meldung::fehler(fehler.meldung());
        return;
    }
    scanLaeuft_ = true;
    warten_ = std::make_unique<WarteAnzeige>(this);
    if (!scanLaeuft_) {
        // Closed while the wait cursor was painted.
        warten_.reset();
        return;
    }
    if (info_.ScanFertig()) {
        BeendeScan();
        return;
    }
    QMetaObject::invokeMethod(this, &TSchiedsrichterInformation::ScanSchritt, Qt::QueuedConnection);
}

void TSchiedsrichterInformation::ScanSchritt() {
    if (!scanLaeuft_) return;
    try {
        const int zeile = info_.ScanSchritt();
        if (zeile > 0) ZeigeSaisonZeile(zeile);
    } catch (const IoFehler& fehler) {
        scanLaeuft_ = false;
        warten_.reset();
        hilfe_->setEnabled(true);
        meldung::fehler(fehler.meldung());
        return;
    }
    if (info_.ScanFertig()) {
        BeendeScan();
        return;
    }
    QMetaObject::invokeMethod(this, &TSchiedsrichterInformation::ScanSchritt, Qt::QueuedConnection);
}

void TSchiedsrichterInformation::ZeigeSaisonZeile(int zeile) {
    grid_->SetRowCount(zeile + 1);
    grid_->FuelleZeile(zeile, info_.Zellen(zeile));
    grid_->setVerticalScrollBarPolicy(zeile + 1 > MaxSichtbareZeilen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->PasseGroesseAn();
    grid_->show();
    repaint();
}

void TSchiedsrichterInformation::BeendeScan() {
    scanLaeuft_ = false;
    warten_.reset();
    hilfe_->setEnabled(true);
    if (info_.GridZeilen() == 0) return;
    warteText_->hide();
    saisonInfo_->setEnabled(true);
    drucken_->setEnabled(true);
    platzverweise_->setEnabled(info_.HatPlatzverweise());
    grid_->SetRow(1);
    MyStringGrid1SelectCell(1);
    grid_->setFocus();
}

void TSchiedsrichterInformation::StoppeScan() {
    if (!scanLaeuft_) return;
    scanLaeuft_ = false;
    info_.BrecheScanAb();
    warten_.reset();
}

void TSchiedsrichterInformation::done(int ergebnis) {
    StoppeScan();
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

void TSchiedsrichterInformation::MyStringGrid1SelectCell(int zeile) {
    if (zeile < 1 || zeile > info_.GridZeilen()) return;
    gewaehlteSaison_ = grid_->Cells(0, zeile).trimmed();
}

void TSchiedsrichterInformation::SaisonInfoButtonClick() {
    TSchiedsrichterSaisonInfo saison(this);
    saison.SetzeSaisonZeile(info_.SaisonZeileFuer(gewaehlteSaison_));
    saison.SetzeSchiedsrichter(info_.Kopf());
    saison.SetzeEinsaetze(info_.Einsatzliste(), SaisonInfoBesitzer::Information);
    saison.exec();
}

void TSchiedsrichterInformation::PlatzverweiseButtonClick() {
    TSchiedsrichterPlatzverweise platzverweise(this);
    platzverweise.SetzeSchiedsrichterDaten(info_.Kopf());
    platzverweise.exec();
}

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
    SchreibeTextAusgabe(dateiname, [&] { return info_.Exportiere(kopf_->text()->text()); });
}

#include "coaches/TrainerSaisonAnsicht.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int ZeilenSichtbar = 18;  // the heading row included

QLabel* hinweis(QWidget* eltern, const QString& name, const QString& text, bool umbrechen = false) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setWordWrap(umbrechen);
    l->hide();
    return l;
}

}  // namespace

TrainerSaisonAnsicht::TrainerSaisonAnsicht(QWidget* eltern, const Aufbau& aufbau) : QDialog(eltern) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("TrainerbildImage"));
    bild_->hide();

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = NeuesTrainerGrid(gruppe_);
    grid_->SetColCount(static_cast<int>(aufbau.spalten.size()));
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, aufbau.spalten);
    grid_->RichteEin({aufbau.spaltenZeichen, ZeilenSichtbar});
    warten_ = hinweis(gruppe_, QStringLiteral("LabelInfoMsg1"), aufbau.warten);
    warten_->setVisible(!aufbau.warten.isEmpty());
    keine_ = hinweis(gruppe_, aufbau.keineName, aufbau.keineEintraege);
    runde_ = hinweis(gruppe_, aufbau.rundeName, QString(), true);
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(warten_, 0, Qt::AlignCenter);
    gruppenLayout->addWidget(keine_, 0, Qt::AlignCenter);
    gruppenLayout->addWidget(runde_);
    gruppenLayout->addStretch(1);

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Informat."), QStringLiteral("TrainerInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("TrainerHistorieButton"));
    chronik_ = knoepfe->knopf(QStringLiteral("&Vereins Chronik"), QStringLiteral("VereinsChronikButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(aufbau.hilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {info_, historie_, chronik_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    for (QPushButton* k : {info_, historie_, chronik_, drucken_}) k->setEnabled(false);
    info_->setDefault(true);

    oben_ = new QVBoxLayout;
    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->addLayout(oben_, 1);
    kopfZeile->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(kopfZeile);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { WaehleZeile(zeile); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { TrainerInfoButtonClick(); });
    connect(info_, &QPushButton::clicked, this, &TrainerSaisonAnsicht::TrainerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TrainerSaisonAnsicht::TrainerHistorieButtonClick);
    connect(chronik_, &QPushButton::clicked, this, &TrainerSaisonAnsicht::VereinsChronikButtonClick);
    connect(drucken_, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
}

TrainerSaisonAnsicht::~TrainerSaisonAnsicht() { grid_->disconnect(this); }

void TrainerSaisonAnsicht::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    kopf_->aktualisiere();
    kopf_->text()->setText(LigaName() + QStringLiteral(" Saison ") + LigaControl.Saison.q());
    // The waiting note is painted before the scan starts.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TrainerSaisonAnsicht::FormActivate() {
    try {
        const WarteAnzeige warten(this);
        Ermittle();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    FuelleTabelle();
    ermittelt_ = true;
    resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
}

void TrainerSaisonAnsicht::FuelleTabelle() {
    warten_->hide();
    const int anzahl = Anzahl();
    if (anzahl == 0) {
        zeile_ = 0;
        grid_->hide();
        bild_->hide();
        runde_->hide();
        for (QPushButton* k : {info_, historie_, chronik_, drucken_}) k->setEnabled(false);
        keine_->show();
        return;
    }
    keine_->hide();
    std::vector<QStringList> zeilen;
    zeilen.reserve(static_cast<std::size_t>(anzahl));
    for (int r = 1; r <= anzahl; ++r) zeilen.push_back(Zellen(r));
    FuelleTrainerZeilen(grid_, zeilen);
    // Columns as wide as their texts.
    ZeigeTrainerGrid(grid_, [](int) { return true; });
    runde_->setText(RundenHinweis());
    runde_->setVisible(MitRunde());
    info_->setEnabled(Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(Befehlsregister().hatTrainerHistorie());
    chronik_->setEnabled(Befehlsregister().hatVereinsTrainerChronik());
    drucken_->setEnabled(true);
    grid_->SetRow(1);
    WaehleZeile(1);
    grid_->setFocus();
}

QStringList TrainerSaisonAnsicht::GridZeile(int k) const {
    QStringList zellen;
    for (int c = 0; c < grid_->ColCount(); ++c) zellen << grid_->Cells(c, k);
    return zellen;
}

void TrainerSaisonAnsicht::WaehleZeile(int zeile) {
    if (zeile < 1 || zeile > Anzahl()) return;
    zeile_ = zeile;
    ZeigeTrainerbild();
}

void TrainerSaisonAnsicht::ZeigeTrainerbild() {
    ::ZeigeTrainerbild(bild_, zeile_ < 1 ? QString() : Bild(zeile_));
}

void TrainerSaisonAnsicht::TrainerInfoButtonClick() {
    if (zeile_ < 1 || !info_->isEnabled()) return;
    Befehlsregister().oeffneTrainerInformation(this, {TrainerNummer(zeile_)});
}

void TrainerSaisonAnsicht::TrainerHistorieButtonClick() {
    if (zeile_ < 1) return;
    // The coach's record found by his number; nothing opens without one.
    if (const TTrainer* t = TrainerMitNummer(TrainerNummer(zeile_))) Befehlsregister().oeffneTrainerHistorie(this, {*t});
}

void TrainerSaisonAnsicht::VereinsChronikButtonClick() {
    if (zeile_ < 1) return;
    Befehlsregister().oeffneVereinsTrainerChronik(this, {VereinsNummer(zeile_)});
}

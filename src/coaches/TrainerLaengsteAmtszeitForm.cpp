#include "coaches/TrainerLaengsteAmtszeitForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerLaengsteAmtszeitAusgabe.h"
#include "coaches/TrainerLaengsteAmtszeitReport.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenSpalte = 2;
constexpr int ZeilenSichtbar = 20;  // the heading row included

}  // namespace

TTrainerLaengsteAmtszeit::TTrainerLaengsteAmtszeit(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerLaengsteAmtszeit"));
    setWindowTitle(QStringLiteral("Die längsten Trainer Amtszeiten "));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga});
    wahl_ = new RadioGruppe(QString(), this);
    wahl_->setObjectName(QStringLiteral("RadioGroup1"));
    wahl_->fuegeHinzu(QStringLiteral("Trainer aus allen Ligen anzeigen."), QStringLiteral("AlleLigenRadio"));
    wahl_->fuegeHinzu(QString(), QStringLiteral("EigeneLigaRadio"));
    wahl_->SetItemIndex(0);
    wahl_->setEnabled(false);
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("TrainerBildImage"));
    bild_->hide();

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = NeuesTrainerGrid(gruppe_);
    grid_->SetColCount(7);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, AmtszeitTitel());
    grid_->RichteEin({{4.5, 22, 5.5, 22, 13, 17, 16}, ZeilenSichtbar});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte == FlaggenSpalte && zeile >= 1) ZeichneTrainerFlagge(p, r, amtszeiten_.HoleZeile(zeile).Nationalitaet);
    };
    warten_ = new QLabel(QStringLiteral("Die Trainer Amtszeiten werden ermittelt Bitte warten ..."), gruppe_);
    warten_->setObjectName(QStringLiteral("LabelWarten"));
    keine_ = new QLabel(QStringLiteral("Keine Trainer Amtszeiten vorhanden."), gruppe_);
    keine_->setObjectName(QStringLiteral("LabelKeine"));
    keine_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(warten_, 0, Qt::AlignCenter);
    gruppenLayout->addWidget(keine_, 0, Qt::AlignCenter);
    gruppenLayout->addStretch(1);

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Informat."), QStringLiteral("TrainerInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("TrainerHistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {info_, historie_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    for (QPushButton* k : {info_, historie_, drucken_}) k->setEnabled(false);
    info_->setDefault(true);

    auto* oben = new QHBoxLayout;
    oben->addWidget(wahl_, 1);
    oben->addWidget(bild_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(gruppe_, 1);
    layout->addWidget(knoepfe);

    connect(wahl_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { WaehleZeile(zeile); });
    connect(info_, &QPushButton::clicked, this, &TTrainerLaengsteAmtszeit::TrainerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TTrainerLaengsteAmtszeit::TrainerHistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TTrainerLaengsteAmtszeit::DruckenButtonClick);
}

TTrainerLaengsteAmtszeit::~TTrainerLaengsteAmtszeit() { grid_->disconnect(this); }

void TTrainerLaengsteAmtszeit::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    kopf_->aktualisiere();
    wahl_->knopf(1)->setText(QStringLiteral("Nur die Trainer mit Vereinen aus der ") + LigaControl.LigaName.q() +
                             QStringLiteral(" anzeigen."));
    // The window with its waiting note is painted before the files are read.
    QTimer::singleShot(0, this, [this] { Berechne(); });
}

void TTrainerLaengsteAmtszeit::done(int ergebnis) {
    if (Laender) Laender->FlaggenCacheFreigeben();
    QDialog::done(ergebnis);
}

void TTrainerLaengsteAmtszeit::Berechne() {
    try {
        WarteAnzeige warten(this);
        amtszeiten_.SammleStationen([&warten](int k, int n) { warten.fortschritt(k, n); });
        if (amtszeiten_.Anzahl() != 0) {
            amtszeiten_.SortiereNachName();
            amtszeiten_.FasseZusammen();
            amtszeiten_.SortiereNachDauer();
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    ermittelt_ = true;
    RadioGroup1Click();
}

void TTrainerLaengsteAmtszeit::RadioGroup1Click() {
    if (!ermittelt_) return;
    amtszeiten_.WaehleAnzeige(wahl_->ItemIndex() == 1 ? 1 : 0);
    FuelleTabelle();
}

void TTrainerLaengsteAmtszeit::FuelleTabelle() {
    const std::vector<QStringList> zellen = amtszeiten_.Zellen();
    const int anzahl = static_cast<int>(zellen.size());
    const bool ohneAmtszeit = amtszeiten_.Anzahl() == 0;
    warten_->setVisible(ohneAmtszeit);
    wahl_->setEnabled(!ohneAmtszeit);
    if (anzahl == 0) {
        zeile_ = 0;
        grid_->hide();
        bild_->hide();
        keine_->setVisible(!ohneAmtszeit);
        for (QPushButton* k : {info_, historie_, drucken_}) k->setEnabled(false);
        return;
    }
    keine_->hide();
    FuelleTrainerZeilen(grid_, zellen, FlaggenSpalte,
                        [this](int r) { return Laender->NameVonKuerzel(amtszeiten_.HoleZeile(r).Nationalitaet); });
    ZeigeTrainerGrid(grid_, [](int c) { return c != FlaggenSpalte; });
    info_->setEnabled(Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(Befehlsregister().hatTrainerHistorie());
    drucken_->setEnabled(true);
    grid_->SetRow(1);
    WaehleZeile(1);
    grid_->setFocus();
    resize(sizeHint().expandedTo(size()).boundedTo(screen()->availableGeometry().size()));
}

void TTrainerLaengsteAmtszeit::WaehleZeile(int zeile) {
    if (zeile < 1 || zeile > static_cast<int>(amtszeiten_.Gezeigte().size())) return;
    zeile_ = zeile;
    ZeigeTrainerbild();
}

void TTrainerLaengsteAmtszeit::ZeigeTrainerbild() {
    ::ZeigeTrainerbild(bild_, zeile_ < 1 ? QString() : amtszeiten_.HoleZeile(zeile_).Bild);
}

void TTrainerLaengsteAmtszeit::TrainerInfoButtonClick() {
    if (zeile_ < 1 || !info_->isEnabled()) return;
    const TAmtszeitEintrag e = amtszeiten_.HoleZeile(zeile_);
    OeffneTrainerInformationInLiga(this, e.LigaName, e.TrainerNummer);
}

void TTrainerLaengsteAmtszeit::TrainerHistorieButtonClick() {
    if (zeile_ < 1 || !historie_->isEnabled()) return;
    Befehlsregister().oeffneTrainerHistorie(this, {TrainerDerZeile(amtszeiten_.HoleZeile(zeile_))});
}

void TTrainerLaengsteAmtszeit::DruckenButtonClick() {
    const int anzahl = static_cast<int>(amtszeiten_.Gezeigte().size());
    if (anzahl == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Längste Trainer Amtszeit ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(anzahl, 28, 28)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString liga = LigaControl.LigaName.q();
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerLaengsteAmtszeitReport(bericht, amtszeiten_.Gezeigte(), amtszeiten_.Modus(), liga);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return TrainerLaengsteAmtszeitExport(amtszeiten_.Gezeigte(), amtszeiten_.Modus(), liga);
    });
}

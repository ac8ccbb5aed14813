#include "players/SpielerkaderAndereLigaForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderDatenbank.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 4060;
const QString WarteText = QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!");

}  // namespace

TSpielerkaderAndereLiga::TSpielerkaderAndereLiga(QWidget* eltern)
    : QDialog(eltern), wache_(std::make_unique<KontextWache>()),
      logik_(std::make_unique<SpielerkaderAndereLigaLogik>()) {
    setObjectName(QStringLiteral("SpielerkaderAndereLiga"));
    setWindowTitle(QStringLiteral("Spieler aus einer anderen Liga übernehmen"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("Image1")});

    verein_ = kaderfenster::neueVereinsAuswahl(this);

    liga_ = new QComboBox(this);
    liga_->setObjectName(QStringLiteral("ComboBox2"));
    liga_->setMinimumWidth(schriftmass::zeichen(liga_, 32));
    QStringList ligen;
    for (const TLiga& l : logik_->Ligen()) ligen << l.LigaName.q();
    ligen.sort(Qt::CaseInsensitive);
    liga_->addItems(ligen);
    liga_->setCurrentIndex(-1);

    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    kaderfenster::behalteRaum(wappen_);
    wappen_->hide();

    sucheTitel_ = new QLabel(this);
    sucheTitel_->setObjectName(QStringLiteral("Label5"));
    kaderfenster::behalteRaum(sucheTitel_);
    kaderTitel_ = new QLabel(this);
    kaderTitel_->setObjectName(QStringLiteral("Label6"));
    kaderfenster::behalteRaum(kaderTitel_);
    auto* suchTitel = new QLabel(QStringLiteral("Suchkriterium (&Name):"), this);
    suchfeld_ = new QLineEdit(this);
    suchfeld_->setObjectName(QStringLiteral("Edit1"));
    suchfeld_->setMaxLength(30);
    suchfeld_->setEnabled(false);
    suchTitel->setBuddy(suchfeld_);
    treffer_ = kaderfenster::neueListe(this, "ListBox1", 44);
    kader_ = kaderfenster::neueListe(this, "ListBox2", 44);
    loeschen_ = kaderfenster::neuerLoeschKnopf(this);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    speichern_->setEnabled(false);
    historie_->setEnabled(false);

    auto* wahl = new QGridLayout;
    auto* vereinTitel = new QLabel(QStringLiteral("&Mannschaft:"), this);
    vereinTitel->setBuddy(verein_);
    auto* ligaTitel = new QLabel(QStringLiteral("&Liga:"), this);
    ligaTitel->setBuddy(liga_);
    wahl->addWidget(vereinTitel, 0, 0);
    wahl->addWidget(verein_, 0, 1);
    wahl->addWidget(ligaTitel, 1, 0);
    wahl->addWidget(liga_, 1, 1);
    wahl->addWidget(wappen_, 0, 2, 2, 1);
    wahl->addWidget(suchTitel, 2, 0);
    wahl->addWidget(suchfeld_, 2, 1);
    wahl->setColumnStretch(3, 1);

    auto* listen = new QGridLayout;
    listen->addWidget(sucheTitel_, 0, 0);
    listen->addWidget(treffer_, 1, 0);
    listen->addWidget(loeschen_, 1, 1, Qt::AlignCenter);
    listen->addWidget(kaderTitel_, 0, 2);
    listen->addWidget(kader_, 1, 2);
    listen->setColumnStretch(0, 1);
    listen->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(wahl);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    auto* ziehen = new KaderZiehListen(treffer_, kader_, loeschen_, this);
    connect(ziehen, &KaderZiehListen::hinzufuegen, this, &TSpielerkaderAndereLiga::Hinzufuegen);
    connect(ziehen, &KaderZiehListen::entfernen, this, &TSpielerkaderAndereLiga::Entfernen);
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderAndereLiga::ComboBox1Click);
    connect(liga_, &QComboBox::activated, this, &TSpielerkaderAndereLiga::ComboBox2Click);
    connect(suchfeld_, &QLineEdit::textChanged, this, &TSpielerkaderAndereLiga::Edit1Change);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderAndereLiga::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderAndereLiga::SpielerHistorieButtonClick);

    ZeigeListen(false);
}

TSpielerkaderAndereLiga::~TSpielerkaderAndereLiga() = default;

void TSpielerkaderAndereLiga::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TSpielerkaderAndereLiga::FormActivate() {
    kopf_->aktualisiere();
    if (const auto* werkzeug = qobject_cast<const TSpielerkaderErweitern*>(parentWidget()))
        vereinsNummer_ = werkzeug->VereinsNummer();
    if (vereinsNummer_ != 0) {
        vorgegeben_ = true;
        verein_->setCurrentIndex(verein_->findText(VereinsName(vereinsNummer_).left(30)));
        verein_->setEnabled(false);
        ComboBox1Click();
    }
    if (!vorgabeLiga_.isEmpty()) {
        liga_->setCurrentIndex(liga_->findText(vorgabeLiga_));
        ComboBox2Click();
    }
    if (!vorgabeName_.isEmpty() && suchfeld_->isEnabled()) suchfeld_->setText(vorgabeName_);
    if (verein_->isEnabled()) verein_->setFocus();
}

void TSpielerkaderAndereLiga::FrageSpeichern() {
    if (logik_->Geaendert() && meldung::frageJaNein(UnGespeichertFrage())) Speichere();
}

void TSpielerkaderAndereLiga::ComboBox1Click() {
    FrageSpeichern();
    const QString name = verein_->currentIndex() >= 0 ? verein_->currentText() : QString();
    const std::uint16_t verein = name.isEmpty() ? 0 : VereinsNummerVonName(name);
    if (verein == 0) {
        meldung::fehler(KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = verein;
    ZeigeWappen();
    try {
        logik_->WaehleVerein(verein, name);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    ZeigeKaderliste();
    if (logik_->LigaGewaehlt()) {
        suchfeld_->setEnabled(true);
        suchfeld_->setText(vorgabeName_);
        ZeigeListen(true);
    }
}

void TSpielerkaderAndereLiga::ComboBox2Click() {
    FrageSpeichern();
    const QString liga = liga_->currentIndex() >= 0 ? liga_->currentText() : QString();
    if (liga.isEmpty() || !logik_->WaehleLiga(liga)) {
        meldung::fehler(KeineLigaText());
        liga_->setFocus();
        return;
    }
    sucheTitel_->setText(logik_->SucheTitel());
    if (verein_->currentIndex() >= 0) {
        suchfeld_->clear();
        treffer_->clear();
        suchfeld_->setEnabled(true);
        ZeigeListen(true);
        suchfeld_->setFocus();
    }
}

void TSpielerkaderAndereLiga::Edit1Change(const QString& text) {
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = logik_->Suche(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        logik_->LeereSuche();
        schritt.geleert = true;
    }
    if (schritt.geleert) {
        treffer_->clear();
        historie_->setEnabled(false);
        return;
    }
    if (schritt.neuGelesen) {
        treffer_->clear();
        for (const QString& z : logik_->TrefferZeilen()) treffer_->addItem(z);
    }
    if (schritt.auswahl >= 0) treffer_->setCurrentRow(schritt.auswahl);
    historie_->setEnabled(treffer_->count() > 0);
}

void TSpielerkaderAndereLiga::ZeigeWappen() {
    wappen_->hide();
    if (vereinsNummer_ == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.sv(), vereinsNummer_, LigaControl.LigaName.sv());
    if (name.isEmpty() || name.startsWith(QStringLiteral("NONE."), Qt::CaseInsensitive)) return;
    const QString datei = pfad::datei(WappenPfad, name);
    if (!pfad::istDatei(datei)) return;
    const QPixmap bild = LadeTransparentesBitmap(datei);
    if (bild.isNull()) return;
    wappen_->setPixmap(bild.scaled(wappen_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    wappen_->show();
}

void TSpielerkaderAndereLiga::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{sucheTitel_, kaderTitel_, treffer_, kader_, loeschen_})
        w->setVisible(sichtbar);
}

void TSpielerkaderAndereLiga::ZeigeKaderliste() {
    kaderTitel_->setText(logik_->KaderTitel());
    kader_->clear();
    for (const QString& z : logik_->KaderZeilen()) kader_->addItem(z);
}

void TSpielerkaderAndereLiga::Hinzufuegen() {
    const QList<QListWidgetItem*> gewaehlt = treffer_->selectedItems();
    const int zeile = gewaehlt.isEmpty() ? treffer_->currentRow() : treffer_->row(gewaehlt.first());
    if (zeile < 0) return;
    if (const std::optional<QString> verbot = logik_->FuegeHinzu(zeile)) {
        meldung::information(*verbot);
        return;
    }
    QApplication::beep();
    ZeigeKaderliste();
    speichern_->setEnabled(true);
}

void TSpielerkaderAndereLiga::Entfernen() {
    const int zeile = kader_->currentRow();
    if (zeile < 0) return;
    if (!meldung::frageJaNein(SpielerkaderDatenbankLogik::LoeschFrage(kader_->item(zeile)->text()))) return;
    if (const std::optional<QString> verbot = logik_->Entferne(zeile)) {
        meldung::information(*verbot);
        return;
    }
    ZeigeKaderliste();
    speichern_->setEnabled(true);
    QApplication::beep();
}

TSpielerkaderAndereLiga::Ausgang TSpielerkaderAndereLiga::Speichere() {
    std::optional<WarteAnzeige> anzeige;
    anzeige.emplace(this, WarteText);
    try {
        const UebernahmeErgebnis ergebnis = logik_->Speichere([this](const UebernahmeDuplikat& frage) {
            TVerifyEingabe dialog(this);
            dialog.SetzeModus(frage.modus);
            dialog.SetzeNamenText(frage.namenText);
            dialog.SetzeLigaName(frage.ligaName);
            dialog.SetzeAndereLigaName(frage.andereLigaName);
            dialog.LadeSpielerListe(frage.kandidaten);
            dialog.exec();
            return dialog.Ergebnis();
        });
        anzeige.reset();
        meldung::information(ergebnis.text);
        if (!ergebnis.gespeichert) return Ausgang::Abgelehnt;
        speichern_->setEnabled(false);
        historie_->setEnabled(false);
        return Ausgang::Gespeichert;
    } catch (const IoFehler& fehler) {
        anzeige.reset();
        meldung::fehler(fehler.meldung());
        return Ausgang::Fehler;
    }
}

void TSpielerkaderAndereLiga::SpeichernButtonClick() {
    if (logik_->Geaendert() && Speichere() != Ausgang::Gespeichert) return;
    if (vorgegeben_) {
        suchfeld_->clear();
        ZeigeKaderliste();
        suchfeld_->setFocus();
        return;
    }
    verein_->setCurrentIndex(-1);
    liga_->setCurrentIndex(-1);
    suchfeld_->clear();
    suchfeld_->setEnabled(false);
    treffer_->clear();
    kader_->clear();
    ZeigeListen(false);
    wappen_->hide();
    logik_->Zuruecksetzen();
    vereinsNummer_ = 0;
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
    verein_->setFocus();
}

void TSpielerkaderAndereLiga::SpielerHistorieButtonClick() {
    const int zeile = treffer_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(logik_->Treffer().size())) {
        meldung::information(HistorieNurDatenbankText());
        return;
    }
    const TSpieler spieler = logik_->Treffer()[static_cast<std::size_t>(zeile)];
    try {
        KontextWache wache;
        LigaControl = logik_->QuellKontext();
        LigaControl.Saison = logik_->OffenerKontext().Saison;
        ClearMannschaften();
        LadeMannschaften();
        SpielerPuffer = spieler;
        Befehlsregister().oeffneSpielerHistorie(this, {spieler, 0});
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TSpielerkaderAndereLiga::done(int ergebnis) {
    FrageSpeichern();
    QDialog::done(ergebnis);
    try {
        if (wache_) wache_->beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

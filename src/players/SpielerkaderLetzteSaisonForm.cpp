#include "players/SpielerkaderLetzteSaisonForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderDatenbank.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 4070;
const QString WarteText = QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!");

void fuelle(QListWidget* liste, const std::vector<QString>& zeilen) {
    liste->clear();
    for (const QString& z : zeilen) liste->addItem(z);
}

}  // namespace

TSpielerkaderLetzteSaison::TSpielerkaderLetzteSaison(QWidget* eltern)
    : QDialog(eltern), wache_(std::make_unique<KontextWache>()),
      logik_(std::make_unique<SpielerkaderLetzteSaisonLogik>()) {
    setObjectName(QStringLiteral("SpielerkaderLetzteSaison"));
    setWindowTitle(QStringLiteral("Spielerkader aus der letzten Saison  auswählen"));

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
    liga_->setCurrentIndex(liga_->findText(logik_->OffenerKontext().LigaName.q()));

    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    kaderfenster::behalteRaum(wappen_);
    wappen_->hide();

    quellTitel_ = new QLabel(this);
    quellTitel_->setObjectName(QStringLiteral("Label4"));
    kaderfenster::behalteRaum(quellTitel_);
    kaderTitel_ = new QLabel(this);
    kaderTitel_->setObjectName(QStringLiteral("Label6"));
    kaderfenster::behalteRaum(kaderTitel_);
    quelle_ = kaderfenster::neueListe(this, "ListBox1", 40);
    kader_ = kaderfenster::neueListe(this, "ListBox2", 40);
    loeschen_ = kaderfenster::neuerLoeschKnopf(this);

    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren"), this);
    sortierung_->setObjectName(QStringLiteral("SortRadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Name "), QStringLiteral("NameRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Position"), QStringLiteral("PositionRadio"));
    sortierung_->SetItemIndex(1);
    sortierung_->setEnabled(false);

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
    wahl->addWidget(sortierung_, 0, 3, 2, 1);
    wahl->setColumnStretch(4, 1);

    auto* listen = new QGridLayout;
    listen->addWidget(quellTitel_, 0, 0);
    listen->addWidget(quelle_, 1, 0);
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

    auto* ziehen = new KaderZiehListen(quelle_, kader_, loeschen_, this);
    connect(ziehen, &KaderZiehListen::hinzufuegen, this, &TSpielerkaderLetzteSaison::Hinzufuegen);
    connect(ziehen, &KaderZiehListen::entfernen, this, &TSpielerkaderLetzteSaison::Entfernen);
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderLetzteSaison::ComboBox1Click);
    connect(liga_, &QComboBox::activated, this, &TSpielerkaderLetzteSaison::ComboBox2Click);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSpielerkaderLetzteSaison::SortRadioGroup1Click);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderLetzteSaison::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderLetzteSaison::SpielerHistorieButtonClick);

    ZeigeListen(false);
}

TSpielerkaderLetzteSaison::~TSpielerkaderLetzteSaison() = default;

void TSpielerkaderLetzteSaison::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TSpielerkaderLetzteSaison::FormActivate() {
    kopf_->aktualisiere();
    if (const auto* werkzeug = qobject_cast<const TSpielerkaderErweitern*>(parentWidget()))
        vereinsNummer_ = werkzeug->VereinsNummer();
    if (vereinsNummer_ == 0) {
        verein_->setFocus();
        return;
    }
    verein_->setCurrentIndex(verein_->findText(VereinsName(vereinsNummer_).left(30)));
    verein_->setEnabled(false);
    ComboBox1Click();
}

void TSpielerkaderLetzteSaison::FrageSpeichern(const QString& frage) {
    if (logik_->Geaendert() && meldung::frageJaNein(frage)) Speichere(false);
    logik_->SetzeGeaendert(false);
}

void TSpielerkaderLetzteSaison::ComboBox1Click() {
    FrageSpeichern(UnGespeichertFrage());
    const QString name = verein_->currentIndex() >= 0 ? verein_->currentText() : QString();
    if (name.isEmpty()) {
        meldung::fehler(KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = VereinsNummerVonName(name);
    logik_->SetzeVerein(vereinsNummer_, name);
    ZeigeWappen();
    ComboBox2Click();
}

void TSpielerkaderLetzteSaison::ComboBox2Click() {
    if (verein_->currentIndex() < 0) return;
    FrageSpeichern(UnGespeichertFrage());
    const QString liga = liga_->currentIndex() >= 0 ? liga_->currentText() : QString();
    logik_->Leere();
    if (liga.isEmpty() || !logik_->WaehleLiga(liga)) {
        meldung::fehler(KeineLigaText());
        liga_->setFocus();
    } else {
        try {
            logik_->LadeAktuellenKader();
            logik_->SucheLetztenKader();
            logik_->Sortiere(sortierung_->ItemIndex() == 0);
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
            logik_->Leere();
        }
    }
    if (logik_->Quellliste().empty()) {
        meldung::information(SpielerkaderLetzteSaisonLogik::KeinKaderText(liga));
        ZeigeListen(false);
        speichern_->setEnabled(false);
        historie_->setEnabled(false);
        sortierung_->setEnabled(false);
        return;
    }
    ZeigeQuellliste();
    ZeigeKaderliste();
    historie_->setEnabled(true);
    sortierung_->setEnabled(true);
    ZeigeListen(true);
    quelle_->setFocus();
}

void TSpielerkaderLetzteSaison::SortRadioGroup1Click() {
    logik_->Sortiere(sortierung_->ItemIndex() == 0);
    ZeigeQuellliste();
    ZeigeKaderliste();
}

void TSpielerkaderLetzteSaison::ZeigeWappen() {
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

void TSpielerkaderLetzteSaison::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{quellTitel_, kaderTitel_, quelle_, kader_, loeschen_})
        w->setVisible(sichtbar);
}

void TSpielerkaderLetzteSaison::ZeigeQuellliste() {
    quellTitel_->setText(logik_->QuellTitel());
    fuelle(quelle_, logik_->QuellZeilen());
}

void TSpielerkaderLetzteSaison::ZeigeKaderliste() {
    kaderTitel_->setText(logik_->KaderTitel());
    fuelle(kader_, logik_->KaderZeilen());
}

void TSpielerkaderLetzteSaison::Hinzufuegen() {
    const QList<QListWidgetItem*> gewaehlt = quelle_->selectedItems();
    const int zeile = gewaehlt.isEmpty() ? quelle_->currentRow() : quelle_->row(gewaehlt.first());
    if (zeile < 0) return;
    if (const std::optional<QString> verbot = logik_->FuegeHinzu(zeile)) {
        meldung::information(*verbot);
        return;
    }
    ZeigeKaderliste();
    speichern_->setEnabled(true);
}

void TSpielerkaderLetzteSaison::Entfernen() {
    const int zeile = kader_->currentRow();
    if (zeile < 0) return;
    if (!meldung::frageJaNein(SpielerkaderDatenbankLogik::LoeschFrage(kader_->item(zeile)->text()))) return;
    if (const std::optional<QString> verbot = logik_->Entferne(zeile)) {
        meldung::information(*verbot);
        return;
    }
    delete kader_->takeItem(zeile);
    speichern_->setEnabled(true);
    QApplication::beep();
}

TSpielerkaderLetzteSaison::Ausgang TSpielerkaderLetzteSaison::Speichere(bool warten) {
    std::optional<WarteAnzeige> anzeige;
    if (warten) anzeige.emplace(this, WarteText);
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
        return Ausgang::Gespeichert;
    } catch (const IoFehler& fehler) {
        anzeige.reset();
        meldung::fehler(fehler.meldung());
        return Ausgang::Fehler;
    }
}

void TSpielerkaderLetzteSaison::SpeichernButtonClick() {
    // A squad without room keeps the list on screen: nothing was written.
    if (logik_->Geaendert() && Speichere(true) == Ausgang::Abgelehnt) return;
    if (verein_->isEnabled()) {
        wappen_->hide();
        verein_->setCurrentIndex(-1);
    }
    liga_->setCurrentIndex(-1);
    logik_->Leere();
    ZeigeListen(false);
    quelle_->clear();
    kader_->clear();
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
    sortierung_->setEnabled(false);
}

void TSpielerkaderLetzteSaison::SpielerHistorieButtonClick() {
    const int zeile = quelle_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(logik_->Quellliste().size())) {
        meldung::information(HistorieNurDatenbankText());
        return;
    }
    TSpieler spieler = logik_->Quellliste()[static_cast<std::size_t>(zeile)].Spieler;
    spieler.SpielerNummer = logik_->Quellliste()[static_cast<std::size_t>(zeile)].Spielernummer;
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

void TSpielerkaderLetzteSaison::done(int ergebnis) {
    FrageSpeichern(SpielerkaderDatenbankLogik::FrageText());
    QDialog::done(ergebnis);
    try {
        if (wache_) wache_->beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

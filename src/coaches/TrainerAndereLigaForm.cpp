#include "coaches/TrainerAndereLigaForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerAuswahl.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

TTrainerAndereLiga::TTrainerAndereLiga(QWidget* eltern)
    : QDialog(eltern),
      wache_(std::make_unique<KontextWache>()),
      ziel_(LigaControl),
      suche_([](const QString& text) { return TrainerAuswahlListe(text); }) {
    setObjectName(QStringLiteral("TrainerAndereLiga"));
    setWindowTitle(QStringLiteral("Trainer aus einer anderen Liga übernehmen"));

    auto* kopf = new Ansichtskopf(this, {.textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});
    ligaBox_ = new QComboBox(this);
    ligaBox_->setObjectName(QStringLiteral("ComboBox1"));
    ligaBox_->setMinimumWidth(schriftmass::zeichen(ligaBox_, 36));
    auto* ligaText = new QLabel(QStringLiteral("Übernehmen aus der Li&ga"), this);
    ligaText->setBuddy(ligaBox_);
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(MaxTrainerSuchtext);
    suchFeld_->setEnabled(false);
    auto* suchText = new QLabel(QStringLiteral("Such&kriterium (Name)"), this);
    suchText->setBuddy(suchFeld_);
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste2_ = new QListWidget(this);
    liste2_->setObjectName(QStringLiteral("ListBox2"));
    for (QListWidget* l : {liste1_, liste2_}) l->setMinimumSize(schriftmass::zeichen(l, 45), schriftmass::zeilen(l, 12));
    label5_->setBuddy(liste1_);
    label6_->setBuddy(liste2_);
    zuletzt_ = liste1_;

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->knopf(QStringLiteral("Löschen"), QStringLiteral("LoeschButton"));
    loeschen_->setFocusPolicy(Qt::NoFocus);
    speichern_ = knoepfe->knopf(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    info_ = knoepfe->knopf(QStringLiteral("Trainer &Info"), QStringLiteral("TrainerInfoButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    for (QPushButton* k : {loeschen_, speichern_, info_, hilfe, abbrechen}) k->setAutoDefault(false);
    ziehen_ = new KaderZiehListen(liste1_, liste2_, loeschen_, this);

    auto* listen = new QGridLayout;
    listen->addWidget(label5_, 0, 0);
    listen->addWidget(label6_, 0, 1);
    listen->addWidget(liste1_, 1, 0);
    listen->addWidget(liste2_, 1, 1);
    auto* oben = new QGridLayout;
    oben->addWidget(ligaText, 0, 0);
    oben->addWidget(ligaBox_, 1, 0);
    oben->addWidget(suchText, 0, 1);
    oben->addWidget(suchFeld_, 1, 1);
    oben->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(oben);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    ligen_ = LigenMitGleichenDateien();
    for (const TLiga& liga : ligen_) ligaBox_->addItem(liga.LigaName.q());

    connect(ligaBox_, &QComboBox::activated, this, &TTrainerAndereLiga::ComboBox1Click);
    connect(suchFeld_, &QLineEdit::textChanged, this, &TTrainerAndereLiga::Edit1Change);
    connect(ziehen_, &KaderZiehListen::gedrueckt, this, [this](QListWidget* liste) { zuletzt_ = liste; });
    connect(ziehen_, &KaderZiehListen::hinzufuegen, this, &TTrainerAndereLiga::ListBox2DragDrop);
    connect(ziehen_, &KaderZiehListen::entfernen, this, &TTrainerAndereLiga::LoeschButtonDragDrop);
    connect(speichern_, &QPushButton::clicked, this, &TTrainerAndereLiga::SpeichernButtonClick);
    connect(info_, &QPushButton::clicked, this, &TTrainerAndereLiga::TrainerInfoButtonClick);
    Grundzustand();
}

TTrainerAndereLiga::~TTrainerAndereLiga() = default;

void TTrainerAndereLiga::done(int ergebnis) {
    // The open league and season come back however the window is left.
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

void TTrainerAndereLiga::Grundzustand() {
    uebernahme_.Leere();
    liste2_->clear();
    liste1_->clear();
    ligaBox_->setEnabled(true);
    ligaBox_->setCurrentIndex(-1);
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(false);
    suche_.Liste().clear();
    speichern_->setEnabled(false);
    info_->setEnabled(false);
    ZeigeListen(false);
}

void TTrainerAndereLiga::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{label5_, label6_, liste1_, liste2_, loeschen_}) {
        w->setVisible(sichtbar);
    }
}

void TTrainerAndereLiga::ComboBox1Click() {
    const int index = ligaBox_->currentIndex();
    if (index < 0 || index >= static_cast<int>(ligen_.size())) {
        meldung::fehler(QStringLiteral("Bitte wählen Sie eine Liga aus."));
        ligaBox_->setFocus();
        return;
    }
    uebernahme_.Leere();
    liste2_->clear();
    const TLiga& liga = ligen_[static_cast<std::size_t>(index)];
    label5_->setText(QStringLiteral("Trainer Datenbank der ") + liga.LigaName.q());
    label6_->setText(QStringLiteral("Übernehmen in die ") + ziel_.LigaName.q());
    quelle_ = TrainerQuellKontext(liga);
    LigaControl = quelle_;
    suche_.Liste().clear();
    liste1_->clear();
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(true);
    info_->setEnabled(false);
    ZeigeListen(true);
    suchFeld_->setFocus();
}

void TTrainerAndereLiga::Edit1Change(const QString& text) {
    TNamensucheSchritt schritt;
    try {
        schritt = suche_.Suche(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche_.Liste().clear();
        schritt.gelesen = true;
    }
    if (schritt.gelesen) FuelleListe();
    if (schritt.auswahl >= 0) liste1_->setCurrentRow(schritt.auswahl);
    info_->setEnabled(!suche_.Liste().empty() && Befehlsregister().hatTrainerInformation());
    zuletzt_ = liste1_;
}

void TTrainerAndereLiga::FuelleListe() {
    liste1_->clear();
    for (const TTrainer& t : suche_.Liste()) liste1_->addItem(TrainerAuswahlZeile(t));
}

void TTrainerAndereLiga::ListBox2DragDrop() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size())) return;
    if (!uebernahme_.Fuege(suche_.Liste()[static_cast<std::size_t>(zeile)])) {
        meldung::information(TrainerZweimalText(liste1_->item(zeile)->text()));
        return;
    }
    ZeigeUebernahmeliste();
}

void TTrainerAndereLiga::LoeschButtonDragDrop() {
    const int zeile = liste2_->currentRow();
    if (zeile < 0 || zeile >= uebernahme_.Anzahl()) return;
    const QString text = liste2_->item(zeile)->text();
    uebernahme_.Entferne(zeile);
    ZeigeUebernahmeliste();
    meldung::information(TrainerEntferntText(text));
}

void TTrainerAndereLiga::ZeigeUebernahmeliste() {
    liste2_->clear();
    liste2_->addItems(uebernahme_.Zeilen());
    const bool leer = uebernahme_.Anzahl() == 0;
    speichern_->setEnabled(!leer);
    ligaBox_->setEnabled(leer);
}

void TTrainerAndereLiga::TrainerInfoButtonClick() {
    const bool ausSuche = zuletzt_ == liste1_;
    const int zeile = zuletzt_->currentRow();
    std::uint16_t nummer = 0;
    if (ausSuche && zeile >= 0 && zeile < static_cast<int>(suche_.Liste().size())) {
        nummer = suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer;
    } else if (!ausSuche && zeile >= 0 && zeile < uebernahme_.Anzahl()) {
        nummer = uebernahme_.Eintraege()[static_cast<std::size_t>(zeile)].TrainerNummer;
    }
    if (nummer == 0) return;
    // The information names the clubs of the league current now.
    SichereMannschaften();
    try {
        ClearMannschaften();
        LadeMannschaften();
        Befehlsregister().oeffneTrainerInformation(this, {nummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    StelleMannschaftenWiederHer();
}

void TTrainerAndereLiga::SpeichernButtonClick() {
    try {
        const int geschrieben = UebernehmeTrainer(uebernahme_.Eintraege(), ziel_, quelle_,
                                                  [](const QString& text) { meldung::information(text); });
        if (geschrieben > 0) meldung::information(TrainerAufgenommenText(ziel_.LigaName.q()));
    } catch (const IoFehler& fehler) {
        // The take-over list stays for another try; coaches written already are then reported as
        // present and skipped.
        LigaControl = quelle_;
        meldung::fehler(fehler.meldung());
        return;
    }
    LigaControl = ziel_;
    Grundzustand();
}

#include "players/SpielerkaderDatenbankForm.h"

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

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 4010;

}  // namespace

TSpielerkaderDatenbank::TSpielerkaderDatenbank(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerkaderDatenbank"));
    setWindowTitle(QStringLiteral("Spieler aus Spielerdatenbank"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("Image1")});

    verein_ = kaderfenster::neueVereinsAuswahl(this);
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("Image2"));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    kaderfenster::behalteRaum(wappen_);

    sucheTitel_ = new QLabel(QStringLiteral("Spieler &suchen (Anfang des Namens):"), this);
    sucheTitel_->setObjectName(QStringLiteral("Label3"));
    suchfeld_ = new QLineEdit(this);
    suchfeld_->setObjectName(QStringLiteral("Edit1"));
    suchfeld_->setMaxLength(30);
    sucheTitel_->setBuddy(suchfeld_);
    kaderfenster::behalteRaum(sucheTitel_);
    kaderfenster::behalteRaum(suchfeld_);
    datenbank_ = kaderfenster::neueListe(this, "ListBox1", 48);
    kaderTitel_ = new QLabel(this);
    kaderTitel_->setObjectName(QStringLiteral("Label5"));
    kaderfenster::behalteRaum(kaderTitel_);
    kader_ = kaderfenster::neueListe(this, "ListBox2", 48);
    loeschen_ = kaderfenster::neuerLoeschKnopf(this);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* vereinZeile = new QHBoxLayout;
    auto* vereinTitel = new QLabel(QStringLiteral("&Mannschaft:"), this);
    vereinTitel->setBuddy(verein_);
    vereinZeile->addWidget(vereinTitel);
    vereinZeile->addWidget(verein_);
    vereinZeile->addWidget(wappen_);
    vereinZeile->addStretch(1);

    auto* listen = new QGridLayout;
    listen->addWidget(sucheTitel_, 0, 0);
    listen->addWidget(suchfeld_, 1, 0);
    listen->addWidget(datenbank_, 2, 0);
    listen->addWidget(kaderTitel_, 1, 2, Qt::AlignBottom);
    listen->addWidget(kader_, 2, 2);
    listen->addWidget(loeschen_, 2, 1, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(vereinZeile);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    auto* ziehen = new KaderZiehListen(datenbank_, kader_, loeschen_, this);
    connect(ziehen, &KaderZiehListen::gedrueckt, this, [this](QListWidget* liste) {
        letzteListe_ = liste;
        if (liste == kader_) historie_->setEnabled(true);
    });
    connect(ziehen, &KaderZiehListen::hinzufuegen, this, &TSpielerkaderDatenbank::Hinzufuegen);
    connect(ziehen, &KaderZiehListen::entfernen, this, &TSpielerkaderDatenbank::Entfernen);
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderDatenbank::ComboBox1Click);
    connect(suchfeld_, &QLineEdit::textChanged, this, &TSpielerkaderDatenbank::Edit1Change);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderDatenbank::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderDatenbank::SpielerHistorieButtonClick);

    ZeigeListen(false);
}

void TSpielerkaderDatenbank::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TSpielerkaderDatenbank::FormActivate() {
    suche_.Leere();
    kopf_->aktualisiere();
    std::uint16_t anzahl = 0;
    try {
        SucheSpieler("", "", "", 'A', anzahl);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    kopf_->flagge()->setToolTip(QStringLiteral("In der Spieler Datenbank befinden sich ") + QString::number(anzahl) +
                                QStringLiteral(" Spieler."));
    const QString vorgabe = suchtext_;
    if (vereinsNummer_ != 0) {
        vorgegeben_ = true;
        verein_->setCurrentIndex(verein_->findText(VereinsName(vereinsNummer_).left(30)));
        verein_->setEnabled(false);
        ZeigeWappen();
        logik_.LadeKaderListe(vereinsNummer_);
        ZeigeKader();
    } else {
        verein_->setFocus();
    }
    if (!vorgabe.isEmpty()) suchfeld_->setText(vorgabe);
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
}

void TSpielerkaderDatenbank::ComboBox1Click() {
    if (logik_.Geaendert() && meldung::frageJaNein(SpielerkaderDatenbankLogik::FrageText()) && !Speichere()) {
        // Nothing was written: the changed squad stays on screen.
        verein_->setCurrentIndex(verein_->findText(VereinsName(vereinsNummer_).left(30)));
        return;
    }
    const QString name = verein_->currentIndex() >= 0 ? verein_->currentText() : QString();
    const std::uint16_t verein = name.isEmpty() ? 0 : VereinsNummerVonName(name);
    if (verein == 0) {
        meldung::information(SpielerkaderDatenbankLogik::KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = verein;
    ZeigeWappen();
    logik_.LadeKaderListe(verein);
    ZeigeKader();
    speichern_->setEnabled(false);
}

void TSpielerkaderDatenbank::ZeigeWappen() {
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

void TSpielerkaderDatenbank::ZeigeKader() {
    ZeigeKaderListe();
    kaderTitel_->setText(QStringLiteral("Spielerkader für die Saison ") + SaisonDaten.Saison.q());
    ZeigeListen(true);
    suchfeld_->setText(suchtext_);
    suchfeld_->setFocus();
}

void TSpielerkaderDatenbank::ZeigeKaderListe() {
    kader_->clear();
    for (const QString& zeile : logik_.KaderZeilen()) kader_->addItem(zeile);
}

void TSpielerkaderDatenbank::ZeigeListen(bool sichtbar) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{sucheTitel_, suchfeld_, datenbank_, kaderTitel_, kader_, loeschen_}) {
        w->setVisible(sichtbar);
    }
}

void TSpielerkaderDatenbank::Edit1Change(const QString& text) {
    suchtext_.clear();
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = suche_.Eingabe(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche_.Leere();
        schritt.geleert = true;
    }
    if (schritt.geleert) {
        datenbank_->clear();
        historie_->setEnabled(false);
        return;
    }
    if (schritt.neuGelesen) {
        datenbank_->clear();
        for (const TSpieler& s : suche_.Treffer()) datenbank_->addItem(SpielerkaderDatenbankLogik::ListenText(s, true));
    }
    if (schritt.auswahl >= 0) datenbank_->setCurrentRow(schritt.auswahl);
    historie_->setEnabled(!suche_.Treffer().empty());
    letzteListe_ = datenbank_;
}

void TSpielerkaderDatenbank::Hinzufuegen() {
    const int zeile = datenbank_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Treffer().size())) return;
    if (const std::optional<QString> verbot = logik_.FuegeHinzu(suche_.Treffer()[static_cast<std::size_t>(zeile)])) {
        meldung::information(*verbot);
        return;
    }
    ZeigeKaderListe();
    speichern_->setEnabled(true);
    QApplication::beep();
}

void TSpielerkaderDatenbank::Entfernen() {
    const int zeile = kader_->currentRow();
    if (zeile < 0) return;
    if (!meldung::frageJaNein(SpielerkaderDatenbankLogik::LoeschFrage(kader_->item(zeile)->text()))) return;
    if (const std::optional<QString> verbot = logik_.Entferne(zeile)) {
        meldung::information(*verbot);
        return;
    }
    ZeigeKaderListe();
    speichern_->setEnabled(true);
    QApplication::beep();
}

bool TSpielerkaderDatenbank::Speichere() {
    try {
        const SpielerkaderDatenbankLogik::SpeicherErgebnis ergebnis = logik_.SpeichereKaderListe();
        meldung::information(ergebnis.text);
        return ergebnis.gespeichert;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
}

void TSpielerkaderDatenbank::SpeichernButtonClick() {
    if (logik_.Geaendert() && !Speichere()) return;
    suchfeld_->clear();
    datenbank_->clear();
    if (vorgegeben_) {
        logik_.LadeKaderListe(vereinsNummer_);
        ZeigeKaderListe();
        suchfeld_->setFocus();
    } else {
        kader_->clear();
        ZeigeListen(false);
        wappen_->hide();
        verein_->setCurrentIndex(-1);
        vereinsNummer_ = 0;
        logik_ = SpielerkaderDatenbankLogik();
        verein_->setFocus();
    }
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
}

void TSpielerkaderDatenbank::SpielerHistorieButtonClick() {
    std::optional<TSpieler> spieler;
    if (letzteListe_ == datenbank_) {
        const int zeile = datenbank_->currentRow();
        if (zeile >= 0 && zeile < static_cast<int>(suche_.Treffer().size()))
            spieler = suche_.Treffer()[static_cast<std::size_t>(zeile)];
    } else if (letzteListe_ == kader_) {
        spieler = logik_.Mitglied(kader_->currentRow());
    }
    if (!spieler) return;
    SpielerPuffer = *spieler;
    Befehlsregister().oeffneSpielerHistorie(this, {*spieler, 0});
}

void TSpielerkaderDatenbank::done(int ergebnis) {
    // A save that wrote nothing keeps the window open with the changed squad.
    if (logik_.Geaendert() && meldung::frageJaNein(SpielerkaderDatenbankLogik::FrageText()) && !Speichere()) return;
    QDialog::done(ergebnis);
}

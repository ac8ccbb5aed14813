#include "players/SpielerDatenbankAendernForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <vector>

#include "core/BildLookups.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSeparateDatenClass.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerNeu.h"
#include "shell/Ansichtskopf.h"
#include "shell/dienste/SpielerDienste.h"

namespace {

constexpr int HilfeKontext = 4050;

QLineEdit* neuesEdit(QWidget* eltern, const char* name, int laenge, double breite) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(laenge);
    e->setMinimumWidth(schriftmass::zeichen(e, breite));
    return e;
}

QComboBox* neueListe(QWidget* eltern, const char* name, double breite) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumWidth(schriftmass::zeichen(c, breite));
    return c;
}

QRadioButton* neuerDatumsknopf(QWidget* eltern, const char* name) {
    auto* r = new QRadioButton(DatumKnopfLeer, eltern);
    r->setObjectName(QString::fromLatin1(name));
    r->setAutoExclusive(false);
    return r;
}

QPushButton* neuerKnopf(QWidget* eltern, const QString& text, const char* name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

QString gewaehlt(const QComboBox* liste) { return liste->currentIndex() >= 0 ? liste->currentText() : QString(); }

}  // namespace

TSpielerDatenbankAendern::TSpielerDatenbankAendern(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerDatenbankAendern"));
    setWindowTitle(QStringLiteral("Spielerdaten in Spielerdatenbank ändern"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("LabelLiga"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});
    labelLiga_ = kopf->text();
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));

    suchSeite_ = new QGroupBox(QStringLiteral("Spieler suchen"), this);
    suchSeite_->setObjectName(QStringLiteral("GroupBox1"));
    edit1_ = neuesEdit(suchSeite_, "Edit1", SpielerNamenSuche::MaxSchluessel, 30);
    liste_ = new QListWidget(suchSeite_);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 36));
    aendern_ = neuerKnopf(suchSeite_, QStringLiteral("Ä&ndern"), "AendernButton");
    historie_ = neuerKnopf(suchSeite_, QStringLiteral("S. &Historie"), "HistorieButton");
    zurueck_ = neuerKnopf(suchSeite_, QStringLiteral("&Zurück"), "ZurueckButton");
    auto* suchLabel = new QLabel(QStringLiteral("Suchkriterium (Name)"), suchSeite_);
    suchLabel->setBuddy(edit1_);
    auto* suchKnoepfe = new QHBoxLayout;
    suchKnoepfe->addWidget(aendern_);
    suchKnoepfe->addWidget(historie_);
    suchKnoepfe->addWidget(zurueck_);
    auto* suchLayout = new QVBoxLayout(suchSeite_);
    suchLayout->addWidget(suchLabel);
    suchLayout->addWidget(edit1_);
    suchLayout->addWidget(liste_, 1);
    suchLayout->addLayout(suchKnoepfe);

    bearbeitung_ = new QGroupBox(QStringLiteral("Spielerdaten"), this);
    bearbeitung_->setObjectName(QStringLiteral("GroupBox2"));
    QWidget* b = bearbeitung_;
    nachname_ = neuesEdit(b, "Edit2", 25, 25);
    vorname_ = neuesEdit(b, "Edit3", 20, 20);
    neuerName_ = neuesEdit(b, "Edit4", 25, 22);
    neuerNameAb_ = neuerDatumsknopf(b, "RadioButton1");
    kuenstlername_ = neuesEdit(b, "Edit5", 25, 20);
    geburtsdatum_ = neuerDatumsknopf(b, "RadioButton2");
    const QStringList nationen = NationalitaetenEintraege();
    nationalitaet1_ = neueListe(b, "ComboBox1", 18);
    nationalitaet2_ = neueListe(b, "ComboBox2", 18);
    nationalitaet1_->addItems(nationen);
    nationalitaet2_->addItems(nationen);
    bild_ = neuesEdit(b, "Edit6", 20, 20);
    auswahlKnopf_ = neuerKnopf(b, QStringLiteral("A&uswahl"), "AuswahlButton");
    bildVorschau_ = new QLabel(b);
    bildVorschau_->setObjectName(QStringLiteral("SpielerbildImage"));
    bildVorschau_->setFixedSize(schriftmass::zeichen(bildVorschau_, 12), schriftmass::zeilen(bildVorschau_, 6));
    bildVorschau_->setAlignment(Qt::AlignCenter);
    bildSeparatBox_ = new QCheckBox(QStringLiteral("Spielerbild Information in einer separaten Datei abspeichern."), b);
    bildSeparatBox_->setObjectName(QStringLiteral("CheckBox1"));
    const auto* ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    imVereinSeit_ = neuesEdit(b, "Edit7", 7, 8);
    letzterVerein_ = neueListe(b, "ComboBox3", 26);
    position_ = neueListe(b, "ComboBox4", 12);
    position_->addItems(AendernPositionsEintraege());
    spiele_ = neuesEdit(b, "Edit8", 3, 4);
    tore_ = neuesEdit(b, "Edit9", 3, 4);
    for (QLineEdit* e : {imVereinSeit_, spiele_, tore_}) e->setValidator(ziffern);

    auto* felder = new QGridLayout(b);
    int reihe = 0;
    auto zeile = [&](const QString& text, QWidget* feld, QWidget* rechts = nullptr) {
        auto* l = new QLabel(text, b);
        l->setBuddy(feld);
        felder->addWidget(l, reihe, 0);
        felder->addWidget(feld, reihe, 1, Qt::AlignLeft);
        if (rechts) felder->addWidget(rechts, reihe, 2, Qt::AlignLeft);
        ++reihe;
    };
    zeile(QStringLiteral("&Name"), nachname_);
    zeile(QStringLiteral("&Vorname"), vorname_);
    zeile(QStringLiteral("Neuer Name (z.B Heirat)"), neuerName_, neuerNameAb_);
    zeile(QStringLiteral("&Künstlername"), kuenstlername_);
    zeile(QStringLiteral("&Geburtsdatum"), geburtsdatum_);
    zeile(QStringLiteral("1. Na&tionalität"), nationalitaet1_);
    zeile(QStringLiteral("2. Nationalit&ät"), nationalitaet2_);
    zeile(QStringLiteral("S&pielerbild"), bild_, auswahlKnopf_);
    felder->addWidget(bildSeparatBox_, reihe++, 0, 1, 3);
    zeile(QStringLiteral("Im &Verein ab Saison"), imVereinSeit_);
    zeile(QStringLiteral("&Letzter Verein"), letzterVerein_);
    zeile(QStringLiteral("P&osition"), position_);
    zeile(QStringLiteral("Spi&ele (Karriere)"), spiele_);
    zeile(QStringLiteral("&Tore (Karriere)"), tore_);
    felder->addWidget(bildVorschau_, reihe - 5, 2, 5, 1, Qt::AlignTop);
    felder->setColumnStretch(2, 1);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    abbrechen_ = knoepfe->knopf(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* seiten = new QHBoxLayout;
    seiten->addWidget(suchSeite_);
    seiten->addWidget(bearbeitung_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(label1_);
    layout->addLayout(seiten, 1);
    layout->addWidget(knoepfe);

    for (QWidget* w : std::initializer_list<QWidget*>{nachname_, vorname_, neuerName_, kuenstlername_, nationalitaet1_,
                                                       nationalitaet2_, bild_, imVereinSeit_, letzterVerein_,
                                                       position_, spiele_, tore_})
        w->installEventFilter(this);

    connect(edit1_, &QLineEdit::textChanged, this, &TSpielerDatenbankAendern::Edit1Change);
    connect(aendern_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AendernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::HistorieButtonClick);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TSpielerDatenbankAendern::HistorieButtonClick);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
    connect(auswahlKnopf_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AuswahlButtonClick);
    connect(bild_, &QLineEdit::textChanged, this, &TSpielerDatenbankAendern::ZeigeSpielerbild);
    connect(neuerNameAb_, &QRadioButton::clicked, this, [this] { RadioButtonClick(neuerNameAb_); });
    connect(geburtsdatum_, &QRadioButton::clicked, this, [this] { RadioButtonClick(geburtsdatum_); });
    connect(speichern_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::SpeichernButtonClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AbbrechenButtonClick);
}

void TSpielerDatenbankAendern::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSpielerDatenbankAendern::FormActivate() {
    std::uint16_t anzahl = 0;
    try {
        SucheSpieler("", "", "", 'A', anzahl);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    label1_->setText(QStringLiteral("In der Spieler Datenbank befinden sich ") + QString::number(anzahl) +
                     QStringLiteral(" Spieler."));
    letzterVerein_->addItems(LetzterVereinEintraege());
    SchalteBearbeitung(false);
    aendern_->setEnabled(false);
    historie_->setEnabled(false);
    if (!einSpieler_) {
        edit1_->setFocus();
        return;
    }
    labelLiga_->setText(LigaControl.LigaName.q());
    suche_ = SpielerNamenSuche(SpielerNamenSuche::LeseEinenSpieler);
    edit1_->setText(SaisonSpieler[1].Nachname.q());
    if (liste_->count() > 0 && liste_->currentRow() < 0) liste_->setCurrentRow(0);
    AendernButtonClick();
}

void TSpielerDatenbankAendern::Edit1Change() {
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = suche_.Eingabe(edit1_->text());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche_.Vergessen();
        return;
    }
    if (schritt.neuGelesen || schritt.geleert) FuelleListe();
    if (schritt.auswahl >= 0) liste_->setCurrentRow(schritt.auswahl);
    const bool treffer = suche_.Anzahl() > 0;
    aendern_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

void TSpielerDatenbankAendern::FuelleListe() {
    liste_->clear();
    const int n = suche_.Anzahl();
    for (int i = 1; i <= n; ++i) liste_->addItem(SpielerAendernListenZeile(SaisonSpieler[static_cast<std::size_t>(i)]));
}

void TSpielerDatenbankAendern::AendernButtonClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || zeile >= suche_.Anzahl()) {
        meldung::information(KeinSpielerZurAenderungText);
        edit1_->setFocus();
        return;
    }
    auswahl_ = static_cast<std::size_t>(zeile) + 1;
    bildSeparat_ = false;
    try {
        const TGewaehlterSpieler gewaehlterSpieler = WaehleSpieler(SaisonSpieler[auswahl_]);
        SaisonSpieler[auswahl_] = gewaehlterSpieler.spieler;
        bildSeparat_ = gewaehlterSpieler.bildSeparat;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    SchalteBearbeitung(true);
    FuelleFelder(AenderungAusSatz(SaisonSpieler[auswahl_], bildSeparat_));
    nachname_->setFocus();
}

void TSpielerDatenbankAendern::FuelleFelder(const TSpielerAenderung& e) {
    nachname_->setText(e.nachname);
    vorname_->setText(e.vorname);
    neuerName_->setText(e.neuerName);
    kuenstlername_->setText(e.kuenstlername);
    imVereinSeit_->setText(e.imVereinSeit);
    spiele_->setText(e.spiele);
    tore_->setText(e.tore);
    neuerNameAb_->setText(e.neuerNameAb);
    geburtsdatum_->setText(e.geburtsdatum);
    bild_->setText(e.bild);
    bildSeparatBox_->setChecked(e.bildSeparat);
    position_->setCurrentIndex(e.position);
    nationalitaet1_->setCurrentIndex(nationalitaet1_->findText(e.nationalitaet1));
    nationalitaet2_->setCurrentIndex(nationalitaet2_->findText(e.nationalitaet2));
    letzterVerein_->setCurrentIndex(e.letzterVerein.isEmpty() ? -1 : letzterVerein_->findText(e.letzterVerein));
    ZeigeSpielerbild();
}

void TSpielerDatenbankAendern::ZeigeSpielerbild() {
    bildVorschau_->hide();
    const QString verzeichnis = LigaControl.SpielerBilderPfad;
    const QString name = bild_->text().trimmed();
    if (verzeichnis.trimmed().isEmpty() || name.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(verzeichnis, name);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bildVorschau_->setPixmap(bild.scaled(bildVorschau_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bildVorschau_->show();
}

void TSpielerDatenbankAendern::AuswahlButtonClick() {
    bild_->setText(bild_->text().trimmed());
    TPersonenBildWahl wahl;
    wahl.art = Personenart::Spieler;
    wahl.verzeichnis = LigaControl.SpielerBilderPfad;
    wahl.titel = QStringLiteral("Auswahl eines Spielerbild");
    wahl.bildname = bild_->text();
    wahl.hinweis = QStringLiteral("Spielerbild für ") + vorname_->text().trimmed() + QStringLiteral(" ") +
                   nachname_->text().trimmed() + QStringLiteral(" auswählen.");
    wahl.laengenText = QStringLiteral("Das ausgewählte Spielerbild hat eine länge von ");
    if (const std::optional<QString> name = WaehlePersonenBild(this, wahl)) bild_->setText(*name);
    ZeigeSpielerbild();
    bild_->setFocus();
}

void TSpielerDatenbankAendern::RadioButtonClick(QRadioButton* knopf) {
    const bool neuerName = knopf == neuerNameAb_;
    knopf->setChecked(false);
    TMyDate datum(this);
    datum.setWindowTitle(neuerName ? QStringLiteral("Neuer Name ab") : QStringLiteral("Geburtsdatum"));
    if (knopf->text() != DatumKnopfLeer) datum.SetzeDatum(knopf->text());
    const QString name = neuerName_->text().trimmed().isEmpty() ? nachname_->text() : neuerName_->text();
    datum.SetzeUeberschrift((vorname_->text().trimmed() + QStringLiteral(" ") + name.trimmed()).trimmed(), QString());
    if (datum.exec() == QDialog::Accepted) {
        const QString gewaehltesDatum = datum.DatumUebernommen ? datum.HoleDatum() : QString();
        knopf->setText(gewaehltesDatum.isEmpty() ? DatumKnopfLeer : gewaehltesDatum);
    }
    knopf->setChecked(false);
    if (neuerName) {
        kuenstlername_->setFocus();
    } else {
        nationalitaet1_->setFocus();
    }
}

TSpielerAenderung TSpielerDatenbankAendern::Eingaben() {
    for (QLineEdit* e : {nachname_, vorname_, neuerName_, kuenstlername_, bild_, imVereinSeit_, spiele_, tore_})
        e->setText(e->text().trimmed());
    TSpielerAenderung e;
    e.nachname = nachname_->text();
    e.vorname = vorname_->text();
    e.neuerName = neuerName_->text();
    e.neuerNameAb = neuerNameAb_->text();
    e.kuenstlername = kuenstlername_->text();
    e.geburtsdatum = geburtsdatum_->text();
    e.nationalitaet1 = gewaehlt(nationalitaet1_);
    e.nationalitaet2 = gewaehlt(nationalitaet2_);
    e.bild = bild_->text();
    e.bildSeparat = bildSeparatBox_->isChecked();
    e.imVereinSeit = imVereinSeit_->text();
    e.letzterVerein = gewaehlt(letzterVerein_);
    e.position = position_->currentIndex();
    e.spiele = spiele_->text();
    e.tore = tore_->text();
    return e;
}

QWidget* TSpielerDatenbankAendern::Steuerelement(AendernFeld feld) const {
    switch (feld) {
        case AendernFeld::Edit2: return nachname_;
        case AendernFeld::Edit4: return neuerName_;
        case AendernFeld::ComboBox1: return nationalitaet1_;
        case AendernFeld::Edit6: return bild_;
        case AendernFeld::Edit7: return imVereinSeit_;
    }
    return nachname_;
}

void TSpielerDatenbankAendern::SpeichernButtonClick() {
    if (auswahl_ == 0) return;
    const TSpielerAenderung eingaben = Eingaben();
    const TAendernPruefung pruefung = PruefeAenderung(eingaben);
    if (!pruefung.ok) {
        meldung::fehler(pruefung.text);
        Steuerelement(pruefung.feld)->setFocus();
        return;
    }
    TAenderungsErgebnis ergebnis;
    try {
        ergebnis = SpeichereSpielerAenderung(auswahl_, eingaben, bildSeparat_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (!ergebnis.gespeichert) {
        meldung::information(NameVergebenText);
    } else {
        gespeichert_ = true;
        meldung::information(AenderungDurchgefuehrtText);
        suche_.UebernimmSaisonSpieler();
        FuelleListe();
        liste_->setCurrentRow(ergebnis.zeile);
    }
    ZurueckZurSuche();
}

void TSpielerDatenbankAendern::AbbrechenButtonClick() {
    if (auswahl_ == 0 && !einSpieler_) return;
    ZurueckZurSuche();
}

void TSpielerDatenbankAendern::ZurueckZurSuche() {
    auswahl_ = 0;
    SchalteBearbeitung(false);
    if (einSpieler_) {
        if (gespeichert_) {
            accept();
        } else {
            reject();
        }
        return;
    }
    edit1_->setFocus();
}

void TSpielerDatenbankAendern::SchalteBearbeitung(bool an) {
    for (QWidget* w : bearbeitung_->findChildren<QWidget*>()) {
        if (w != bildVorschau_) w->setEnabled(an);
    }
    bearbeitung_->setEnabled(an);
    speichern_->setEnabled(an);
    abbrechen_->setEnabled(an);
    for (QLineEdit* e : {nachname_, vorname_, neuerName_, kuenstlername_, bild_, imVereinSeit_, spiele_, tore_}) e->clear();
    bildSeparatBox_->setChecked(false);
    neuerNameAb_->setText(DatumKnopfLeer);
    geburtsdatum_->setText(DatumKnopfLeer);
    for (QComboBox* c : {nationalitaet1_, nationalitaet2_, letzterVerein_, position_}) c->setCurrentIndex(-1);
    bildVorschau_->hide();
    const bool treffer = suche_.Anzahl() > 0;
    edit1_->setEnabled(!an);
    liste_->setEnabled(!an);
    zurueck_->setEnabled(!an);
    aendern_->setEnabled(!an && treffer);
    historie_->setEnabled(!an && treffer);
}

void TSpielerDatenbankAendern::HistorieButtonClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || zeile >= suche_.Anzahl() || auswahl_ != 0) return;
    TSpieler spieler = SaisonSpieler[static_cast<std::size_t>(zeile) + 1];
    std::vector<TSpieler> gesichert(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(gesichert, MaxSaisonSpieler);
    try {
        const QString bild = spieler.Bild.q().trimmed();
        if (DatenVerfuegbarkeit[VerfuegbarZusatzInfo] && (bild.isEmpty() || bild == QStringLiteral("NONE"))) {
            const TSeparateDaten store(LigaControl.StammPfad, LigaControl.StammExt.sv());
            spieler.Bild.setQ(store.SpielerBild(spieler.SpielerNummer, LigaControl.StammExt.sv()));
        }
        TSpielerHistorie fenster(this);
        fenster.SetzeAufruf({spieler, 0});
        fenster.exec();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
}

bool TSpielerDatenbankAendern::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

#include "players/SpielerNeuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4080;
// The date buttons' tags: the date from which the new name holds, the birth date.
constexpr int TagNeuerName = 1;
constexpr int TagGeburtsdatum = 2;
const char* const TagEigenschaft = "tag";

QLineEdit* neuesEdit(QWidget* eltern, const char* name, int laenge, double breite) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(laenge);
    e->setMinimumWidth(schriftmass::zeichen(e, breite));
    return e;
}

QComboBox* neueListe(QWidget* eltern, const char* name, const QStringList& eintraege, double breite) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(eintraege);
    c->setCurrentIndex(-1);
    c->setMinimumWidth(schriftmass::zeichen(c, breite));
    return c;
}

QRadioButton* neuerDatumsknopf(QWidget* eltern, const char* name, int tag) {
    auto* r = new QRadioButton(DatumKnopfLeer, eltern);
    r->setObjectName(QString::fromLatin1(name));
    r->setAutoExclusive(false);
    r->setProperty(TagEigenschaft, tag);
    return r;
}

// The entry of a list equal to the text; nothing selected when there is none.
void waehle(QComboBox* liste, const QString& text) { liste->setCurrentIndex(liste->findText(text)); }

QString gewaehlt(const QComboBox* liste) { return liste->currentIndex() >= 0 ? liste->currentText() : QString(); }

QString mitVorname(const QString& vorname, const QString& name) {
    return vorname.isEmpty() ? name : vorname + QStringLiteral(" ") + name;
}

}  // namespace

TSpielerNeu::TSpielerNeu(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerNeu"));
    setWindowTitle(QStringLiteral("Neue Spieler eingeben"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("LabelLiga"),
                                         .flaggenName = QStringLiteral("Image1")});
    kopf->setObjectName(QStringLiteral("FlaggenPanel"));

    verein_ = neueListe(this, "ComboBox1", SaisonVereinsnamen(), 32);
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("Image2"));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    wappen_->hide();
    status_ = neueListe(this, "ComboBox2", KaderStatusEintraege(), 20);
    status_->setCurrentIndex(0);
    status_->setEnabled(false);

    auto* spieler = new QGroupBox(QStringLiteral("Spielerdaten"), this);
    spieler->setObjectName(QStringLiteral("GroupBox1"));
    name_ = neuesEdit(spieler, "Edit1", 25, 27);
    vorname_ = neuesEdit(spieler, "Edit2", 25, 27);
    neuerName_ = neuesEdit(spieler, "Edit3", 20, 22);
    neuerNameAb_ = neuerDatumsknopf(spieler, "RadioButton1", TagNeuerName);
    kuenstlername_ = neuesEdit(spieler, "Edit4", 20, 22);
    geburtsdatum_ = neuerDatumsknopf(spieler, "RadioButton2", TagGeburtsdatum);
    const QStringList nationen = NationalitaetenEintraege();
    auto* nationenFeld = new QWidget(spieler);
    nationalitaet1_ = neueListe(nationenFeld, "ComboBox3", nationen, 22);
    nationalitaet2_ = neueListe(nationenFeld, "ComboBox4", nationen, 22);
    auto* nationenZeile = new QHBoxLayout(nationenFeld);
    nationenZeile->setContentsMargins(0, 0, 0, 0);
    nationenZeile->addWidget(nationalitaet1_);
    nationenZeile->addWidget(nationalitaet2_);
    position_ = neueListe(spieler, "ComboBox5", PositionsEintraege(), 14);
    rueckennummer_ = neuesEdit(spieler, "Edit5", 2, 4);
    imVereinSeit_ = neuesEdit(spieler, "Edit6", 7, 9);
    imVereinSeit_->setText(LigaControl.Saison.q().left(4));
    bild_ = neuesEdit(spieler, "Edit7", 20, 22);
    bild_->setToolTip(QStringLiteral(".JPG / .BMP"));
    auto* auswahl = new QPushButton(QStringLiteral("A&uswahl"), spieler);
    auswahl->setObjectName(QStringLiteral("AuswahlButton"));
    auswahl->setAutoDefault(false);
    bildSeparatBox_ = new QCheckBox(QStringLiteral("Spielerbild Information in einer separaten Datei abspeichern."), spieler);
    bildSeparatBox_->setObjectName(QStringLiteral("CheckBox1"));

    auto* felder = new QGridLayout(spieler);
    int reihe = 0;
    auto zeile = [&](const QString& text, QWidget* feld, QWidget* rechts = nullptr) {
        auto* l = new QLabel(text, spieler);
        l->setBuddy(feld);
        felder->addWidget(l, reihe, 0);
        if (rechts) {
            felder->addWidget(feld, reihe, 1);
            felder->addWidget(rechts, reihe, 2, Qt::AlignLeft);
        } else {
            felder->addWidget(feld, reihe, 1, 1, 2, Qt::AlignLeft);
        }
        ++reihe;
    };
    zeile(QStringLiteral("&Name"), name_);
    zeile(QStringLiteral("&Vorname"), vorname_);
    zeile(QStringLiteral("Neuer Name (z.B Heirat)"), neuerName_, neuerNameAb_);
    zeile(QStringLiteral("&Künstlername (z.B bei Brasilianer)"), kuenstlername_);
    zeile(QStringLiteral("&Geburtsdatum"), geburtsdatum_);
    zeile(QStringLiteral("Na&tionalität (1. / 2.)"), nationenFeld);
    zeile(QStringLiteral("&Position"), position_);
    zeile(QStringLiteral("&Rückennummer"), rueckennummer_);
    zeile(QStringLiteral("&Im Verein seit"), imVereinSeit_);
    zeile(QStringLiteral("&Spielerbild"), bild_, auswahl);
    felder->addWidget(bildSeparatBox_, reihe, 0, 1, 3);
    felder->setColumnStretch(2, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* vereinsZeile = new QGridLayout;
    auto* vereinLabel = new QLabel(QStringLiteral("&Mannschaft"), this);
    vereinLabel->setBuddy(verein_);
    auto* statusLabel = new QLabel(QStringLiteral("S&tatus im Kader"), this);
    statusLabel->setBuddy(status_);
    vereinsZeile->addWidget(vereinLabel, 0, 0);
    vereinsZeile->addWidget(verein_, 0, 1);
    vereinsZeile->addWidget(wappen_, 0, 2, 2, 1);
    vereinsZeile->addWidget(statusLabel, 1, 0);
    vereinsZeile->addWidget(status_, 1, 1, Qt::AlignLeft);
    vereinsZeile->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(vereinsZeile);
    layout->addWidget(spieler);
    layout->addWidget(knoepfe);

    for (QWidget* w : std::initializer_list<QWidget*>{verein_, status_, name_, vorname_, neuerName_, kuenstlername_,
                                                       nationalitaet1_, nationalitaet2_, position_, rueckennummer_,
                                                       imVereinSeit_, bild_})
        w->installEventFilter(this);

    connect(verein_, &QComboBox::activated, this, &TSpielerNeu::ComboBox1Click);
    connect(neuerNameAb_, &QRadioButton::clicked, this, [this] { RadioButtonClick(neuerNameAb_); });
    connect(geburtsdatum_, &QRadioButton::clicked, this, [this] { RadioButtonClick(geburtsdatum_); });
    connect(auswahl, &QPushButton::clicked, this, &TSpielerNeu::AuswahlButtonClick);
    connect(speichern, &QPushButton::clicked, this, &TSpielerNeu::SpeichernButtonClick);
}

void TSpielerNeu::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSpielerNeu::FormActivate() {
    if (vereinsNummer_ != 0) {
        waehle(verein_, VereinsName(vereinsNummer_).left(30));
        ZeigeWappen();
    }
    if (modus_ == 1) waehle(nationalitaet1_, TLaender().NameVonKuerzel(QStringLiteral("BRD")));
    if (modus_ == 2) {
        setWindowTitle(QStringLiteral("Ändern der Spielerdaten"));
        uebergeben_ = SpielerPuffer;
        bildSeparat_ = BildReferenzVorhanden(Personenart::Spieler, ausgewaehlterSpieler_);
        const std::optional<std::size_t> eintrag = KaderEintragVon(vereinsNummer_, ausgewaehlterSpieler_);
        FuelleFelder(AenderungsEingaben(uebergeben_, eintrag ? &Kader[*eintrag] : nullptr, gewaehlt(verein_),
                                        bildSeparat_));
        status_->setEnabled(eintrag.has_value());
    }
    if (vereinsNummer_ != 0) {
        name_->setFocus();
    } else {
        verein_->setFocus();
    }
}

void TSpielerNeu::FuelleFelder(const TSpielerEingaben& e) {
    name_->setText(e.nachname);
    vorname_->setText(e.vorname);
    neuerName_->setText(e.neuerName);
    kuenstlername_->setText(e.kuenstlername);
    neuerNameAb_->setText(e.neuerNameAb);
    geburtsdatum_->setText(e.geburtsdatum);
    waehle(nationalitaet1_, e.nationalitaet1);
    waehle(nationalitaet2_, e.nationalitaet2);
    bild_->setText(e.bild);
    bildSeparatBox_->setChecked(e.bildSeparat);
    status_->setCurrentIndex(e.kaderStatus);
    position_->setCurrentIndex(e.position);
    rueckennummer_->setText(e.rueckennummer);
    imVereinSeit_->setText(e.imVereinSeit);
}

void TSpielerNeu::ComboBox1Click() {
    ZeigeWappen();
    name_->setFocus();
}

void TSpielerNeu::ZeigeWappen() {
    wappen_->hide();
    const std::uint16_t verein = VereinsNummerVonName(gewaehlt(verein_));
    if (verein == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.sv(), verein, LigaControl.LigaName.sv());
    if (name.isEmpty() || name.startsWith(QStringLiteral("NONE."), Qt::CaseInsensitive)) return;
    const QString datei = pfad::datei(WappenPfad, name);
    if (!pfad::istDatei(datei)) return;
    const QPixmap bild = LadeTransparentesBitmap(datei);
    if (bild.isNull()) return;
    wappen_->setPixmap(bild.scaled(wappen_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    wappen_->show();
}

void TSpielerNeu::RadioButtonClick(QRadioButton* knopf) {
    const bool neuerName = knopf->property(TagEigenschaft).toInt() == TagNeuerName;
    knopf->setChecked(false);
    TMyDate datum(this);
    datum.setWindowTitle(neuerName ? QStringLiteral("Neuer Name ab") : QStringLiteral("Geburtsdatum"));
    if (knopf->text() != DatumKnopfLeer) datum.SetzeDatum(knopf->text());
    const QString vorname = vorname_->text().trimmed();
    datum.SetzeUeberschrift(mitVorname(vorname, (neuerName ? neuerName_ : name_)->text().trimmed()), QString());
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

void TSpielerNeu::AuswahlButtonClick() {
    bild_->setText(bild_->text().trimmed());
    TPersonenBildWahl wahl;
    wahl.art = Personenart::Spieler;
    wahl.verzeichnis = LigaControl.SpielerBilderPfad;
    wahl.titel = QStringLiteral("Auswahl eines Spielerbild");
    wahl.bildname = bild_->text();
    wahl.hinweis = SpielerBildHinweis(vorname_->text().trimmed(), name_->text().trimmed());
    wahl.laengenText = QStringLiteral("Das ausgewähltes Bitmap hat eine länge von ");
    if (const std::optional<QString> name = WaehlePersonenBild(this, wahl)) bild_->setText(*name);
    bild_->setFocus();
}

TSpielerEingaben TSpielerNeu::Eingaben() {
    for (QLineEdit* e : {name_, vorname_, neuerName_, kuenstlername_, rueckennummer_, imVereinSeit_, bild_})
        e->setText(e->text().trimmed());
    TSpielerEingaben e;
    e.verein = gewaehlt(verein_);
    e.nachname = name_->text();
    e.vorname = vorname_->text();
    e.neuerName = neuerName_->text();
    e.neuerNameAb = neuerNameAb_->text();
    e.kuenstlername = kuenstlername_->text();
    e.geburtsdatum = geburtsdatum_->text();
    e.nationalitaet1 = gewaehlt(nationalitaet1_);
    e.nationalitaet2 = gewaehlt(nationalitaet2_);
    e.position = position_->currentIndex();
    e.rueckennummer = rueckennummer_->text();
    e.imVereinSeit = imVereinSeit_->text();
    e.bild = bild_->text();
    e.bildSeparat = bildSeparatBox_->isChecked();
    e.kaderStatus = status_->currentIndex();
    return e;
}

QWidget* TSpielerNeu::Steuerelement(SpielerNeuFeld feld) const {
    switch (feld) {
        case SpielerNeuFeld::ComboBox1: return verein_;
        case SpielerNeuFeld::Edit1: return name_;
        case SpielerNeuFeld::Edit3: return neuerName_;
        case SpielerNeuFeld::ComboBox3: return nationalitaet1_;
        case SpielerNeuFeld::Edit5: return rueckennummer_;
        case SpielerNeuFeld::Edit6: return imVereinSeit_;
        case SpielerNeuFeld::Edit7: return bild_;
    }
    return verein_;
}

void TSpielerNeu::SpeichernButtonClick() {
    const TSpielerEingaben eingaben = Eingaben();
    const TEingabePruefung pruefung = PruefeEingabe(eingaben);
    if (!pruefung.ok) {
        meldung::fehler(pruefung.text);
        Steuerelement(pruefung.feld)->setFocus();
        return;
    }
    if (modus_ == 2) {
        SpeichereGeaenderteDaten(eingaben);
    } else {
        SpeichereNeuenSpieler(eingaben);
    }
}

void TSpielerNeu::SpeichereNeuenSpieler(const TSpielerEingaben& eingaben) {
    const auto duplikatDialog = [this](const QString& verein) {
        TVerifyEingabe dialog(this);
        dialog.SetzeModus(1);
        dialog.SetzeNamenText(verein);
        dialog.LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
        dialog.exec();
        return dialog.Ergebnis();
    };
    TSpeicherErgebnis ergebnis;
    try {
        ergebnis = ::SpeichereNeuenSpieler(eingaben, duplikatDialog);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    switch (ergebnis.art) {
        case TSpeicherErgebnis::Art::Gespeichert:
            meldung::information(ergebnis.text);
            LeereFuerNaechstenSpieler();
            break;
        case TSpeicherErgebnis::Art::BereitsImKader:
            meldung::information(ergebnis.text);
            name_->setFocus();
            break;
        case TSpeicherErgebnis::Art::KaderVoll:
            meldung::information(ergebnis.text);
            break;
        case TSpeicherErgebnis::Art::Abgebrochen:
        case TSpeicherErgebnis::Art::KeinSpieler:
            break;
    }
}

void TSpielerNeu::SpeichereGeaenderteDaten(const TSpielerEingaben& eingaben) {
    TAenderungsAufruf aufruf;
    aufruf.verein = vereinsNummer_;
    aufruf.spieler = ausgewaehlterSpieler_;
    aufruf.uebergeben = uebergeben_;
    aufruf.bildSeparat = bildSeparat_;
    TSpeicherErgebnis ergebnis;
    try {
        ergebnis = ::SpeichereGeaenderteDaten(eingaben, aufruf);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (ergebnis.art == TSpeicherErgebnis::Art::KeinSpieler) {
        meldung::fehler(ergebnis.text);
        return;
    }
    accept();
}

// Ready for the next player of the same club.
void TSpielerNeu::LeereFuerNaechstenSpieler() {
    for (QLineEdit* e : {name_, vorname_, neuerName_, kuenstlername_, rueckennummer_, bild_}) e->clear();
    imVereinSeit_->setText(LigaControl.Saison.q().left(4));
    nationalitaet1_->setCurrentIndex(0);
    nationalitaet2_->setCurrentIndex(-1);
    position_->setCurrentIndex(-1);
    neuerNameAb_->setText(DatumKnopfLeer);
    geburtsdatum_->setText(DatumKnopfLeer);
    bildSeparatBox_->setChecked(false);
    name_->setFocus();
}

bool TSpielerNeu::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

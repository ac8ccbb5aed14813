/*
 * Builds and runs a dialog that searches player records by name and edits one of them. Typing in
 * edit1_ runs suche_, whose hits stand in liste_ from row 0 and in SaisonSpieler from index 1.
 * AendernButtonClick moves the chosen record into the fields, SpeichernButtonClick checks and
 * stores them, and ZurueckZurSuche ends the edit. auswahl_ is 0 while no record is being edited.
 * SchalteBearbeitung enables one half of the window and disables the other. With einSpieler_ set,
 * the first show goes straight to editing, and the end of the edit closes the dialog.
 */
#include "players/SpielerDatenbankAendernForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSeparateDatenClass.h"
#include "platform/Auswahlliste.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/PersonenFelder.h"
#include "players/SpielerNeu.h"
#include "players/SpielerPersonFelder.h"
#include "players/SpielerSuchliste.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4050;

}  // namespace

// BaueNamen and BaueBild fill the pointers in felder_ that the grid rows and the connections use
// further down, so they have to run first. Data is loaded in FormActivate, since SetzeEinSpieler
// can be called only after construction.
TSpielerDatenbankAendern::TSpielerDatenbankAendern(QWidget* eltern) : QDialog(eltern) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("SpielerDatenbankAendern"),
                                         QStringLiteral("Spielerdaten in Spielerdatenbank ändern"),
                                         {.text = Ansichtskopf::Text::LigaUndSaison,
                                          .textName = QStringLiteral("LabelLiga"),
                                          .flaggenName = QStringLiteral("FlaggenPanel")});
    labelLiga_ = kopf->text();
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));

    suchSeite_ = new QGroupBox(QStringLiteral("Spieler suchen"), this);
    suchSeite_->setObjectName(QStringLiteral("GroupBox1"));
    edit1_ = NeuesTextfeld(suchSeite_, QStringLiteral("Edit1"), SpielerNamenSuche::MaxSchluessel, 30);
    liste_ = new Auswahlliste(suchSeite_);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 36));
    aendern_ = NeuerFeldKnopf(suchSeite_, QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    historie_ = NeuerFeldKnopf(suchSeite_, QStringLiteral("S. &Historie"), QStringLiteral("HistorieButton"));
    zurueck_ = NeuerFeldKnopf(suchSeite_, QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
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
    const SpielerPersonFelder::Art art{.nachname = {"Edit2", 25, 25},
                                       .vorname = {"Edit3", 20, 20},
                                       .neuerName = {"Edit4", 25, 22},
                                       .kuenstlername = {"Edit5", 25, 20},
                                       .nationalitaet1 = "ComboBox1",
                                       .nationalitaet2 = "ComboBox2",
                                       .nationenBreite = 18,
                                       .nationenLeer = false,
                                       .bild = {"Edit6", 20, 20}};
    felder_.BaueNamen(b, b, art);
    felder_.BaueBild(b, art);
    bildVorschau_ = new QLabel(b);
    bildVorschau_->setObjectName(QStringLiteral("SpielerbildImage"));
    bildVorschau_->setFixedSize(schriftmass::zeichen(bildVorschau_, 12), schriftmass::zeilen(bildVorschau_, 6));
    bildVorschau_->setAlignment(Qt::AlignCenter);
    // One validator, owned by the dialog, serves three fields. Its pattern accepts digits and also
    // an empty text.
    const auto* ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    imVereinSeit_ = NeuesTextfeld(b, QStringLiteral("Edit7"), 7, 8);
    letzterVerein_ = NeueAuswahlliste(b, "ComboBox3", 26);
    position_ = NeueAuswahlliste(b, "ComboBox4", 12);
    // The index in this box goes to and from TSpielerAenderung as position, so the order of the
    // entries must agree with that numbering.
    position_->addItems(AendernPositionsEintraege());
    spiele_ = NeuesTextfeld(b, QStringLiteral("Edit8"), 3, 4);
    tore_ = NeuesTextfeld(b, QStringLiteral("Edit9"), 3, 4);
    for (QLineEdit* e : {imVereinSeit_, spiele_, tore_}) e->setValidator(ziffern);

    auto* felder = new QGridLayout(b);
    int reihe = 0;
    // Adds one row: label, field and an optional companion in column 2. setBuddy makes the letter
    // after & in the label lead to the field.
    auto zeile = [&](const QString& text, QWidget* feld, QWidget* rechts = nullptr) {
        auto* l = new QLabel(text, b);
        l->setBuddy(feld);
        felder->addWidget(l, reihe, 0);
        felder->addWidget(feld, reihe, 1, Qt::AlignLeft);
        if (rechts) felder->addWidget(rechts, reihe, 2, Qt::AlignLeft);
        ++reihe;
    };
    zeile(QStringLiteral("&Name"), felder_.nachname);
    zeile(QStringLiteral("&Vorname"), felder_.vorname);
    zeile(QStringLiteral("Neuer Name (z.B Heirat)"), felder_.neuerName, felder_.neuerNameAb);
    zeile(QStringLiteral("&Künstlername"), felder_.kuenstlername);
    zeile(QStringLiteral("&Geburtsdatum"), felder_.geburtsdatum);
    zeile(QStringLiteral("1. Na&tionalität"), felder_.nationalitaet1);
    zeile(QStringLiteral("2. Nationalit&ät"), felder_.nationalitaet2);
    zeile(QStringLiteral("S&pielerbild"), felder_.bild, felder_.auswahl);
    felder->addWidget(felder_.bildSeparat, reihe++, 0, 1, 3);
    zeile(QStringLiteral("Im &Verein ab Saison"), imVereinSeit_);
    zeile(QStringLiteral("&Letzter Verein"), letzterVerein_);
    zeile(QStringLiteral("P&osition"), position_);
    zeile(QStringLiteral("Spi&ele (Karriere)"), spiele_);
    zeile(QStringLiteral("&Tore (Karriere)"), tore_);
    // Fourteen rows have been added by now, so reihe is 14 and the preview starts at row 9. It
    // covers rows 9 to 13 in column 2, from the club season down to the goals, where zeile was
    // given no companion widget.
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

    new EnterWeiter(this, {felder_.nachname, felder_.vorname, felder_.neuerName, felder_.kuenstlername,
                           felder_.nationalitaet1, felder_.nationalitaet2, felder_.bild, imVereinSeit_, letzterVerein_,
                           position_, spiele_, tore_});

    connect(edit1_, &QLineEdit::textChanged, this, &TSpielerDatenbankAendern::Edit1Change);
    connect(aendern_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AendernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::HistorieButtonClick);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TSpielerDatenbankAendern::HistorieButtonClick);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
    connect(felder_.auswahl, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AuswahlButtonClick);
    connect(felder_.bild, &QLineEdit::textChanged, this, &TSpielerDatenbankAendern::ZeigeSpielerbild);
    for (QRadioButton* knopf : {felder_.neuerNameAb, felder_.geburtsdatum}) {
        connect(knopf, &QRadioButton::clicked, this, [this, knopf] {
            // The dialog is headed with the later name once there is one.
            const QString neu = felder_.neuerName->text();
            felder_.WaehleDatum(this, knopf, neu.trimmed().isEmpty() ? felder_.nachname->text() : neu);
        });
    }
    connect(speichern_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::SpeichernButtonClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TSpielerDatenbankAendern::AbbrechenButtonClick);
}

// A dialog can get several show events, for example after being minimized. aktiviert_ lets
// FormActivate run at the first one; a second run would append the club entries again and reset an
// edit in progress.
void TSpielerDatenbankAendern::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSpielerDatenbankAendern::FormActivate() {
    std::uint16_t anzahl = 0;
    // A failed count is reported and the window opens anyway, showing whatever number anzahl holds
    // by then.
    try {
        SucheSpieler("", "", "", 'A', anzahl);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    label1_->setText(QStringLiteral("In der Spieler Datenbank befinden sich ") + QString::number(anzahl) +
                     QStringLiteral(" Spieler."));
    // Adding entries to an empty QComboBox selects the first one. SchalteBearbeitung comes
    // afterwards and sets the index back to -1, so no club looks chosen.
    letzterVerein_->addItems(LetzterVereinEintraege());
    SchalteBearbeitung(false);
    aendern_->setEnabled(false);
    historie_->setEnabled(false);
    if (!einSpieler_) {
        edit1_->setFocus();
        return;
    }
    labelLiga_->setText(LigaControl.LigaName.q());
    // The search has to be replaced before setText, because the changed text runs Edit1Change at
    // once and that already uses suche_. The list has therefore been refreshed when the next lines
    // select row 0 and start the edit.
    suche_ = SpielerNamenSuche(SpielerNamenSuche::LeseEinenSpieler);
    edit1_->setText(SaisonSpieler[1].Nachname.q());
    if (liste_->count() > 0 && liste_->currentRow() < 0) liste_->setCurrentRow(0);
    AendernButtonClick();
}

void TSpielerDatenbankAendern::Edit1Change() {
    const std::optional<SpielerNamenSuche::Schritt> schritt =
        ZeigeSpielerSuche(suche_, edit1_->text(), liste_, SpielerAendernListenZeile);
    // Without a result the selection and the buttons stay as they are. A negative auswahl likewise
    // keeps the current row.
    if (!schritt) return;
    if (schritt->auswahl >= 0) liste_->setCurrentRow(schritt->auswahl);
    const bool treffer = suche_.Anzahl() > 0;
    aendern_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

// Row 0 is SaisonSpieler[1], row 4 is SaisonSpieler[5]. A row outside the hits gives a message and
// leaves the search side active.
void TSpielerDatenbankAendern::AendernButtonClick() {
    const int zeile = liste_->gewaehlteZeile();
    if (zeile < 0 || zeile >= suche_.Anzahl()) {
        meldung::information(KeinSpielerZurAenderungText);
        edit1_->setFocus();
        return;
    }
    auswahl_ = static_cast<std::size_t>(zeile) + 1;
    // Reset before the try block, so that a failed read does not leave the flag of the player
    // edited before. After an IoFehler the edit still opens, with the record as it stands in
    // SaisonSpieler.
    bildSeparat_ = false;
    try {
        const TGewaehlterSpieler gewaehlterSpieler = WaehleSpieler(SaisonSpieler[auswahl_]);
        SaisonSpieler[auswahl_] = gewaehlterSpieler.spieler;
        bildSeparat_ = gewaehlterSpieler.bildSeparat;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // SchalteBearbeitung empties the fields, so it has to run before FuelleFelder. It also enables
    // the surname field, and a disabled widget would not take the focus.
    SchalteBearbeitung(true);
    FuelleFelder(AenderungAusSatz(SaisonSpieler[auswahl_], bildSeparat_));
    felder_.nachname->setFocus();
}

void TSpielerDatenbankAendern::FuelleFelder(const TSpielerAenderung& e) {
    felder_.Zeige(e);
    imVereinSeit_->setText(e.imVereinSeit);
    spiele_->setText(e.spiele);
    tore_->setText(e.tore);
    position_->setCurrentIndex(e.position);
    // findText gives -1 for a club that is not in the list, which shows as no selection, the same
    // as an empty name.
    letzterVerein_->setCurrentIndex(e.letzterVerein.isEmpty() ? -1 : letzterVerein_->findText(e.letzterVerein));
    // Called directly as well, because textChanged stays silent when the picture name equals the
    // text already there, and SchalteBearbeitung has hidden the preview.
    ZeigeSpielerbild();
}

void TSpielerDatenbankAendern::ZeigeSpielerbild() {
    ZeigeBildVorschau(bildVorschau_, LigaControl.SpielerBilderPfad, felder_.bild->text());
}

void TSpielerDatenbankAendern::AuswahlButtonClick() {
    felder_.WaehleBild(this,
                       QStringLiteral("Spielerbild für ") + felder_.vorname->text().trimmed() + QStringLiteral(" ") +
                           felder_.nachname->text().trimmed() + QStringLiteral(" auswählen."),
                       QStringLiteral("Das ausgewählte Spielerbild hat eine länge von "));
    ZeigeSpielerbild();
}

// The three number fields are trimmed in the widgets themselves, so the user sees what is passed
// on. position is -1 when no entry is chosen.
TSpielerAenderung TSpielerDatenbankAendern::Eingaben() {
    for (QLineEdit* e : {imVereinSeit_, spiele_, tore_}) e->setText(e->text().trimmed());
    TSpielerAenderung e;
    felder_.Lies(e);
    e.imVereinSeit = imVereinSeit_->text();
    e.letzterVerein = GewaehlterText(letzterVerein_);
    e.position = position_->currentIndex();
    e.spiele = spiele_->text();
    e.tore = tore_->text();
    return e;
}

// A rejected input or an IoFehler returns early and keeps the edit open with the input. A name
// that is already taken ends the edit without storing anything.
void TSpielerDatenbankAendern::SpeichernButtonClick() {
    if (auswahl_ == 0) return;
    const TSpielerAenderung eingaben = Eingaben();
    if (ZeigeAblehnung(PruefeAenderung(eingaben),
                       {felder_.nachname, felder_.neuerName, felder_.nationalitaet1, felder_.bild, imVereinSeit_}))
        return;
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
        // suche_ takes over the changed SaisonSpieler first, since the list is refilled from
        // suche_. The row is selected last, so that it refers to the refilled list.
        suche_.UebernimmSaisonSpieler();
        FuelleSpielerListe(liste_, suche_, SpielerAendernListenZeile);
        liste_->setCurrentRow(ergebnis.zeile);
    }
    ZurueckZurSuche();
}

// Without an edit there is nothing to cancel, but in single-player mode ZurueckZurSuche still has
// to close the dialog.
void TSpielerDatenbankAendern::AbbrechenButtonClick() {
    if (auswahl_ == 0 && !einSpieler_) return;
    ZurueckZurSuche();
}

// Setting auswahl_ to 0 also lifts the block in HistorieButtonClick. In single-player mode
// gespeichert_ chooses between accept and reject, so the dialog result tells the opener whether a
// change was stored.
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

// Empties the edit side in both directions, so nothing of the previous player remains. The change
// and history buttons need both the search mode and at least one hit.
void TSpielerDatenbankAendern::SchalteBearbeitung(bool an) {
    for (QWidget* w : bearbeitung_->findChildren<QWidget*>()) {
        if (w != bildVorschau_) w->setEnabled(an);
    }
    bearbeitung_->setEnabled(an);
    speichern_->setEnabled(an);
    abbrechen_->setEnabled(an);
    felder_.Zeige(TSpielerFelder{});
    for (QLineEdit* e : {imVereinSeit_, spiele_, tore_}) e->clear();
    for (QComboBox* c : {letzterVerein_, position_}) c->setCurrentIndex(-1);
    // Hidden after the fields are emptied, because a change of the picture text runs
    // ZeigeSpielerbild, which could bring the preview back.
    bildVorschau_->hide();
    const bool treffer = suche_.Anzahl() > 0;
    edit1_->setEnabled(!an);
    liste_->setEnabled(!an);
    zurueck_->setEnabled(!an);
    aendern_->setEnabled(!an && treffer);
    historie_->setEnabled(!an && treffer);
}

void TSpielerDatenbankAendern::HistorieButtonClick() {
    const int zeile = liste_->gewaehlteZeile();
    if (zeile < 0 || zeile >= suche_.Anzahl() || auswahl_ != 0) return;
    // A copy, so that the picture name looked up below does not get into SaisonSpieler and from
    // there into a later edit.
    TSpieler spieler = SaisonSpieler[static_cast<std::size_t>(zeile) + 1];
    try {
        const QString bild = spieler.Bild.q().trimmed();
        // A blank name or NONE means that the record itself names no picture; the store is then
        // asked by player number. An IoFehler there returns before the history opens.
        if (DatenVerfuegbarkeit[VerfuegbarZusatzInfo] && (bild.isEmpty() || bild == QStringLiteral("NONE"))) {
            const TSeparateDaten store(LigaControl.StammPfad, LigaControl.StammExt.sv());
            spieler.Bild.setQ(store.SpielerBild(spieler.SpielerNummer, LigaControl.StammExt.sv()));
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    ZeigeSpielerHistorie(this, spieler);
}

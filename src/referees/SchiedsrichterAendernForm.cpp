/*
 * Runs a dialog that is in one of two states: searching for a referee, or editing the one picked.
 * Typing in the search field fills the list through suche_. AendernButtonClick loads the picked
 * referee into kette_ and fills the edit area, and SpeichernButtonClick reads that area back,
 * checks it and saves it against the same kette_. SchalteBearbeitung switches between the states
 * and empties the edit area each time, so fields must be filled after it, not before. With a
 * referee handed in beforehand, the first show event goes straight to editing, and saving or
 * cancelling closes the dialog.
 */
#include "referees/SchiedsrichterAendernForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/PersonenFelder.h"
#include "referees/SchiedsrichterEingabe.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterSuchliste.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 3000;

QLineEdit* feld(QWidget* eltern, const QString& name, int laenge) {
    // The last argument follows the permitted length but is capped: a length of 15 gives 17, while
    // 40 gives 26 + 2 = 28, so long fields do not stretch the layout.
    return NeuesTextfeld(eltern, name, laenge, std::min(laenge, 26) + 2);
}

QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

}  // namespace

// Starts with a search by name, which SetzeSchiedsrichterDaten may replace later. The widgets are
// created first, then laid out, then connected; the closing SchalteBearbeitung call touches nearly
// all of them and therefore has to stay last.
TSchiedsrichterAendern::TSchiedsrichterAendern(QWidget* eltern)
    : QDialog(eltern), suche_(std::make_unique<SchiedsrichterNamenssuche>(SchiedsrichterNamenssuche::Abfrage::Name)) {
    kopf_ = NeuerEditorKopf(this, QStringLiteral("SchiedsrichterAendern"), QStringLiteral("Schiedsricherdaten ändern"),
                            {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    // The search area.
    suchBereich_ = new QGroupBox(this);
    suchBereich_->setObjectName(QStringLiteral("GroupBox1"));
    suchFeld_ = feld(suchBereich_, QStringLiteral("Edit1"), 30);
    liste_ = new QListWidget(suchBereich_);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 45));
    liste_->setFixedHeight(schriftmass::zeilen(liste_, 6));
    aendern_ = new QPushButton(QStringLiteral("Ä&ndern"), suchBereich_);
    aendern_->setObjectName(QStringLiteral("AendernButton"));
    // Nothing has been searched yet, so there is nothing to change; Edit1Change decides about this
    // button from then on.
    aendern_->setEnabled(false);
    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"), suchBereich_);
    zurueck->setObjectName(QStringLiteral("ZurueckButton"));
    // Push buttons in a QDialog are auto-default, so Enter in the search field could press one of
    // them. Switching that off keeps Enter from starting a change or closing the window.
    for (QPushButton* k : {aendern_, zurueck}) k->setAutoDefault(false);
    bildAnzeige_ = schiri::BildFeld(this);
    bildAnzeige_->setObjectName(QStringLiteral("SchiriBildImage"));
    auto* bildPanel = new QWidget(this);
    bildPanel->setObjectName(QStringLiteral("SchiriBildPanel"));
    auto* bildPlatz = new QVBoxLayout(bildPanel);
    bildPlatz->setContentsMargins(0, 0, 0, 0);
    bildPlatz->addWidget(bildAnzeige_);
    auto* suchLinks = new QVBoxLayout;
    suchLinks->addWidget(beschriftung(QStringLiteral("Suchkriterium (Name)"), suchFeld_, suchBereich_));
    suchLinks->addWidget(suchFeld_);
    auto* suchKnoepfe = new QHBoxLayout;
    suchKnoepfe->addWidget(aendern_);
    suchKnoepfe->addWidget(zurueck);
    suchLinks->addLayout(suchKnoepfe);
    suchLinks->addStretch(1);
    auto* suchRechts = new QVBoxLayout;
    suchRechts->addWidget(beschriftung(QStringLiteral("Schiedsrichter Datenbank"), liste_, suchBereich_));
    suchRechts->addWidget(liste_);
    auto* suche = new QHBoxLayout(suchBereich_);
    suche->addLayout(suchLinks);
    suche->addLayout(suchRechts, 1);

    // The edit area.
    bearbeitung_ = new QGroupBox(this);
    bearbeitung_->setObjectName(QStringLiteral("GroupBox2"));
    QWidget* b = bearbeitung_;
    status_ = new QComboBox(b);
    status_->setObjectName(QStringLiteral("ComboBox1"));
    status_->addItems({QStringLiteral("Aktiv"), QStringLiteral("Inaktiv")});
    funktion_ = new QComboBox(b);
    funktion_->setObjectName(QStringLiteral("ComboBox2"));
    funktion_->addItems({QStringLiteral("Schiedsrichter"), QStringLiteral("Schiedsrichterassistent"),
                         QStringLiteral("Schiedsrichter / Assistent")});
    titel_ = new QCheckBox(QStringLiteral("Dr."), b);
    titel_->setObjectName(QStringLiteral("CheckBox1"));
    name_ = feld(b, QStringLiteral("Edit2"), 25);
    vorname_ = feld(b, QStringLiteral("Edit3"), 15);
    neuerName_ = feld(b, QStringLiteral("Edit21"), 25);
    // These two buttons carry their date as their own text: Eingabe reads it with text(), and
    // SchalteBearbeitung resets it to schiri::KeinDatum. Changing the caption therefore changes
    // the data.
    neuerNameAb_ = schiri::DatumsKnopf(b, QStringLiteral("NameRadioButton"));
    geburtsdatum_ = schiri::DatumsKnopf(b, QStringLiteral("GebRadioButton"));
    bild_ = feld(b, QStringLiteral("Edit4"), schiri::MaxBildname);
    auto* auswahl = NeuerFeldKnopf(b, QStringLiteral("Aus&wahl"), QStringLiteral("AuswahlButton"));
    bildSeparat_ = new QCheckBox(QStringLiteral("Schiedsrichterbild Information in einer separaten Datei abspeichern."), b);
    bildSeparat_->setObjectName(QStringLiteral("CheckBox2"));
    wohnort_ = feld(b, QStringLiteral("Edit5"), 40);
    verband_ = feld(b, QStringLiteral("Edit6"), 25);
    verein_ = feld(b, QStringLiteral("Edit19"), 25);
    auto* neu = new QGroupBox(b);
    neu->setObjectName(QStringLiteral("GroupBox5"));
    neuerWohnort_ = feld(neu, QStringLiteral("Edit7"), 40);
    neuerVerband_ = feld(neu, QStringLiteral("Edit8"), 25);
    neuerVerein_ = feld(neu, QStringLiteral("Edit20"), 25);
    bemerkung_ = schiri::BemerkungsFeld(b);
    bemerkung_->setObjectName(QStringLiteral("Memo1"));
    bemerkung_->setFixedHeight(schriftmass::zeilen(bemerkung_, 3.5));

    schiriGruppe_ = new QGroupBox(b);
    schiriGruppe_->setObjectName(QStringLiteral("GroupBox3"));
    // The index fixes the meaning in the whole class: 0 to 4 are the counts captioned in
    // schiriTexte, 5 and 6 the first and last year. Eingabe, ZeigeEingabe and Fokus rely on this
    // order. The object names follow it too, from Edit9 for index 0 to Edit15 for index 6.
    const int schiriStellen[7] = {3, 4, 3, 3, 3, 4, 4};
    for (int i = 0; i < 7; ++i) {
        schiriZahlen_[static_cast<std::size_t>(i)] =
            NeuesZahlenfeld(schiriGruppe_, QStringLiteral("Edit%1").arg(9 + i), schiriStellen[i]);
    }
    assistentGruppe_ = new QGroupBox(b);
    assistentGruppe_->setObjectName(QStringLiteral("GroupBox4"));
    // Index 0 is the number of matches, 1 the first year and 2 the last year; the names run from
    // Edit16 to Edit18.
    const int assistentStellen[3] = {3, 4, 4};
    for (int i = 0; i < 3; ++i) {
        assistentZahlen_[static_cast<std::size_t>(i)] =
            NeuesZahlenfeld(assistentGruppe_, QStringLiteral("Edit%1").arg(16 + i), assistentStellen[i]);
    }

    auto* neuLayout = new QGridLayout(neu);
    neuLayout->addWidget(beschriftung(QStringLiteral("Neuer-Wohnort :"), neuerWohnort_, neu), 0, 0);
    neuLayout->addWidget(neuerWohnort_, 0, 1);
    neuLayout->addWidget(beschriftung(QStringLiteral("Neuer-Verband :"), neuerVerband_, neu), 1, 0);
    neuLayout->addWidget(neuerVerband_, 1, 1);
    neuLayout->addWidget(beschriftung(QStringLiteral("Neuer-Verein :"), neuerVerein_, neu), 2, 0);
    neuLayout->addWidget(neuerVerein_, 2, 1);

    auto* schiriLayout = new QGridLayout(schiriGruppe_);
    const char* const schiriTexte[5] = {"Einsätze :", "G. Karten :", "GR. Karten :", "R. Karten :", "Elfm :"};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* e = schiriZahlen_[static_cast<std::size_t>(i)];
        // Three caption and field pairs fit in a row. Index 4, for example, goes to row 4 / 3 = 1
        // with its caption in column 2 * (4 % 3) = 2 and its field in column 3.
        schiriLayout->addWidget(beschriftung(QString::fromUtf8(schiriTexte[i]), e, schiriGruppe_), i / 3, 2 * (i % 3));
        schiriLayout->addWidget(e, i / 3, 2 * (i % 3) + 1, Qt::AlignLeft);
    }
    auto* schiriJahre = new QHBoxLayout;
    schiriJahre->addWidget(beschriftung(QStringLiteral("Einsatz Zwischen :"), schiriZahlen_[5], schiriGruppe_));
    schiriJahre->addWidget(schiriZahlen_[5]);
    schiriJahre->addWidget(new QLabel(QStringLiteral("-"), schiriGruppe_));
    schiriJahre->addWidget(schiriZahlen_[6]);
    schiriJahre->addStretch(1);
    // The five counts leave columns 4 and 5 of row 1 free, and the pair of years fills exactly
    // that gap. A sixth count in the loop above would land on the same cells.
    schiriLayout->addLayout(schiriJahre, 1, 4, 1, 2);

    auto* assistentLayout = new QGridLayout(assistentGruppe_);
    assistentLayout->addWidget(beschriftung(QStringLiteral("Einsätze :"), assistentZahlen_[0], assistentGruppe_), 0, 0);
    assistentLayout->addWidget(assistentZahlen_[0], 0, 1, Qt::AlignLeft);
    auto* assistentJahre = new QHBoxLayout;
    assistentJahre->addWidget(assistentZahlen_[1]);
    assistentJahre->addWidget(new QLabel(QStringLiteral("-"), assistentGruppe_));
    assistentJahre->addWidget(assistentZahlen_[2]);
    assistentLayout->addWidget(beschriftung(QStringLiteral("Einsatz Zwischen :"), assistentZahlen_[1], assistentGruppe_),
                               1, 0);
    assistentLayout->addLayout(assistentJahre, 1, 1);

    auto* felder = new QGridLayout(bearbeitung_);
    // Fills the left half of the grid, columns 0 and 1. The right half uses columns 2 and 3, and
    // rows that need the full width span all four.
    auto links = [&](int zeile, const QString& text, QWidget* w) {
        felder->addWidget(beschriftung(text, w, b), zeile, 0);
        felder->addWidget(w, zeile, 1);
    };
    links(0, QStringLiteral("Status :"), status_);
    links(1, QStringLiteral("Funktion :"), funktion_);
    links(2, QStringLiteral("Titel :"), titel_);
    links(3, QStringLiteral("Name :"), name_);
    links(4, QStringLiteral("Vorname :"), vorname_);
    links(5, QStringLiteral("Neuer Name :"), neuerName_);
    links(6, QStringLiteral("Neuer Name ab :"), neuerNameAb_);
    links(7, QStringLiteral("Geburtsdatum :"), geburtsdatum_);
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(bild_, 1);
    bildZeile->addWidget(new QLabel(QStringLiteral(".JPG / .BMP"), b));
    bildZeile->addWidget(auswahl);
    felder->addWidget(beschriftung(QStringLiteral("Schiri - Bild :"), bild_, b), 8, 0);
    felder->addLayout(bildZeile, 8, 1);
    felder->addWidget(bildSeparat_, 9, 0, 1, 4);
    felder->addWidget(beschriftung(QStringLiteral("Wohnort :"), wohnort_, b), 0, 2);
    felder->addWidget(wohnort_, 0, 3);
    felder->addWidget(beschriftung(QStringLiteral("Verband :"), verband_, b), 1, 2);
    felder->addWidget(verband_, 1, 3);
    felder->addWidget(beschriftung(QStringLiteral("Verein :"), verein_, b), 2, 2);
    felder->addWidget(verein_, 2, 3);
    // Covers rows 3 to 6, so the remark can start in row 7 on the right.
    felder->addWidget(neu, 3, 2, 4, 2);
    felder->addWidget(beschriftung(QStringLiteral("Bemerkung :"), bemerkung_, b), 7, 2, Qt::AlignTop);
    felder->addWidget(bemerkung_, 7, 3, 2, 1);
    auto* zahlen = new QHBoxLayout;
    zahlen->addWidget(schiriGruppe_);
    zahlen->addWidget(assistentGruppe_);
    zahlen->addStretch(1);
    felder->addLayout(zahlen, 10, 0, 1, 4);
    felder->setColumnStretch(1, 1);
    felder->setColumnStretch(3, 1);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    abbrechen_ = knoepfe->knopf(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"), QDialogButtonBox::RejectRole);
    abbrechen_->setAutoDefault(false);

    auto* oben = new QHBoxLayout;
    oben->addWidget(suchBereich_, 1);
    oben->addWidget(bildPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(oben);
    layout->addWidget(bearbeitung_);
    layout->addWidget(knoepfe);

    // Enter moves on in every field of the edit area but the remark.
    auto* enter = new schiri::EnterAlsTab(this);
    // findChildren searches recursively, so the fields inside the three nested group boxes are
    // included. It only finds what exists already, so this must run after all fields have been
    // created. The remark is a QPlainTextEdit and is not matched, which leaves Enter free for line
    // breaks there.
    for (QLineEdit* e : bearbeitung_->findChildren<QLineEdit*>()) e->installEventFilter(enter);
    for (QWidget* w : std::initializer_list<QWidget*>{status_, funktion_, titel_, neuerNameAb_, geburtsdatum_, bildSeparat_}) {
        w->installEventFilter(enter);
    }

    // textChanged also fires when the program sets the text, unlike textEdited. FormActivate
    // depends on this to start its search, and ZeigeEingabe depends on it to refresh the picture
    // through Edit4Change.
    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterAendern::Edit1Change);
    connect(aendern_, &QPushButton::clicked, this, &TSchiedsrichterAendern::AendernButtonClick);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click follows the same condition as the button, so it cannot open a referee
        // while the button is disabled.
        if (aendern_->isEnabled()) AendernButtonClick();
    });
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(speichern_, &QPushButton::clicked, this, &TSchiedsrichterAendern::SpeichernButtonClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TSchiedsrichterAendern::AbbrechenButtonClick);
    connect(auswahl, &QPushButton::clicked, this, &TSchiedsrichterAendern::AuswahlButtonClick);
    connect(bild_, &QLineEdit::textChanged, this, &TSchiedsrichterAendern::Edit4Change);
    connect(geburtsdatum_, &QRadioButton::clicked, this, [this] {
        schiri::WaehleDatum(this, geburtsdatum_, QStringLiteral("Geburtsdatum"), vorname_->text(), name_->text());
        bild_->setFocus();
    });
    connect(neuerNameAb_, &QRadioButton::clicked, this, [this] {
        schiri::WaehleDatum(this, neuerNameAb_, QStringLiteral("Neuer Name ab"), vorname_->text(), name_->text());
        bild_->setFocus();
    });
    // Runs after the connections are made and brings the window into the search state: edit area
    // empty and disabled, search area enabled.
    SchalteBearbeitung(false);
}

TSchiedsrichterAendern::~TSchiedsrichterAendern() = default;

// Replaces the search by name with one for this referee number, so that another referee of the
// same name is not meant. It has to be called before the first show event, because FormActivate
// evaluates einSchiedsrichter_ just once.
void TSchiedsrichterAendern::SetzeSchiedsrichterDaten(const TSchiedsrichter& daten) {
    daten_ = daten;
    einSchiedsrichter_ = true;
    suche_ = std::make_unique<SchiedsrichterNamenssuche>(SchiedsrichterNamenssuche::Abfrage::Nummer,
                                                         daten.SchiedsrichterNummer);
}

// Show events can arrive repeatedly, for example when a minimized window is restored. The flag
// lets FormActivate run only the first time, so a change in progress is not loaded again over the
// user's input.
void TSchiedsrichterAendern::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSchiedsrichterAendern::FormActivate() {
    kopf_->aktualisiere();
    suchFeld_->setFocus();
    if (!einSchiedsrichter_) return;
    // setText runs Edit1Change before it returns, so the list is already filled when
    // AendernButtonClick looks for a selected row. Swapping the two calls would leave it with an
    // empty list.
    suchFeld_->setText(daten_.Name.q());
    AendernButtonClick();
}

// Each change of the text runs the search and refills the list. The result decides whether the
// change button, and with it the double click, is available.
void TSchiedsrichterAendern::Edit1Change(const QString& text) {
    aendern_->setEnabled(ZeigeSchiedsrichterSuche(*suche_, text, liste_).knopfAktiv);
}

// Rebuilds the rows from the records suche_ holds, without searching again. Clearing the list also
// drops the selection, so a row has to be picked again before the next change.
void TSchiedsrichterAendern::FuelleListe() {
    liste_->clear();
    liste_->addItems(suche_->Zeilen());
}

// Moves from searching to editing. Each early return happens before SchalteBearbeitung(true), so
// after a missing selection, a read error or a vanished referee the search area stays usable.
void TSchiedsrichterAendern::AendernButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    if (gewaehlt.isEmpty()) {
        meldung::information(QStringLiteral("Es wurde kein Schiedsrichter zur Änderung auswählen."));
        suchFeld_->setFocus();
        return;
    }
    // The row number is not the index into Liste(), so Element translates it. The result is kept
    // in element_ because SpeichernButtonClick needs it to replace the same entry after saving.
    element_ = suche_->Element(liste_->row(gewaehlt.first()));
    try {
        // The referee is loaded afresh by number instead of being taken from the search result,
        // which may be outdated by now. kette_ then stays the basis for SpeichereAenderung.
        kette_ = LadeSchiedsrichterKette(suche_->Liste()[static_cast<std::size_t>(element_)].SchiedsrichterNummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // No links means that the number was in the search list but no record for it was found on
    // loading.
    if (kette_.Glieder == 0) {
        meldung::fehler(QStringLiteral("Der Schiedsrichter ist nicht mehr in der Schiedsrichter Datenbank vorhanden."));
        suchFeld_->setFocus();
        return;
    }
    // The order matters: switching empties every field, so it must precede ZeigeEingabe, and
    // status_ can take the focus only once the edit area is enabled.
    SchalteBearbeitung(true);
    ZeigeEingabe(AenderungAus(kette_));
    status_->setFocus();
}

// Collects the fields without checking them; counts, years and dates stay text, and judging them
// is left to PruefeAenderung. A combo box with no choice yields the index -1.
TSchiedsrichterAenderung TSchiedsrichterAendern::Eingabe() const {
    TSchiedsrichterAenderung e;
    e.Status = status_->currentIndex();
    e.Funktion = funktion_->currentIndex();
    e.Doktor = titel_->isChecked();
    e.Name = name_->text();
    e.Vorname = vorname_->text();
    e.NeuerName = neuerName_->text();
    e.NeuerNameAb = neuerNameAb_->text();
    e.Geburtsdatum = geburtsdatum_->text();
    e.Bild = bild_->text();
    e.BildSeparat = bildSeparat_->isChecked();
    e.Wohnort = wohnort_->text();
    e.Verband = verband_->text();
    e.Verein = verein_->text();
    e.NeuerWohnort = neuerWohnort_->text();
    e.NeuerVerband = neuerVerband_->text();
    e.NeuerVerein = neuerVerein_->text();
    e.Bemerkung = schiri::BemerkungFuerSatz(bemerkung_->toPlainText());
    // The pointers must stand in the index order of schiriZahlen_, and ZeigeEingabe needs the same
    // order. If only one of the two lists were changed, loading and saving would swap values
    // between fields.
    QString* zahlen[7] = {&e.Einsaetze, &e.GelbeKarten, &e.GelbRoteKarten, &e.RoteKarten,
                          &e.Elfmeter,  &e.ErstesJahr,  &e.LetztesJahr};
    for (std::size_t i = 0; i < 7; ++i) *zahlen[i] = schiriZahlen_[i]->text();
    e.AssistentEinsaetze = assistentZahlen_[0]->text();
    e.AssistentErstesJahr = assistentZahlen_[1]->text();
    e.AssistentLetztesJahr = assistentZahlen_[2]->text();
    return e;
}

// The counterpart of Eingabe: a new field has to be added to both, or it is lost on the way from
// loading to saving. Setting a different picture name also updates the picture through
// Edit4Change.
void TSchiedsrichterAendern::ZeigeEingabe(const TSchiedsrichterAenderung& e) {
    status_->setCurrentIndex(e.Status);
    funktion_->setCurrentIndex(e.Funktion);
    titel_->setChecked(e.Doktor);
    name_->setText(e.Name);
    vorname_->setText(e.Vorname);
    neuerName_->setText(e.NeuerName);
    neuerNameAb_->setText(e.NeuerNameAb);
    geburtsdatum_->setText(e.Geburtsdatum);
    bild_->setText(e.Bild);
    bildSeparat_->setChecked(e.BildSeparat);
    wohnort_->setText(e.Wohnort);
    verband_->setText(e.Verband);
    verein_->setText(e.Verein);
    neuerWohnort_->setText(e.NeuerWohnort);
    neuerVerband_->setText(e.NeuerVerband);
    neuerVerein_->setText(e.NeuerVerein);
    // Reverses the conversion that Eingabe makes with BemerkungFuerSatz, so the remark has to pass
    // through both functions.
    bemerkung_->setPlainText(schiri::BemerkungAusSatz(e.Bemerkung));
    const QString zahlen[7] = {e.Einsaetze, e.GelbeKarten, e.GelbRoteKarten, e.RoteKarten,
                               e.Elfmeter,  e.ErstesJahr,  e.LetztesJahr};
    for (std::size_t i = 0; i < 7; ++i) schiriZahlen_[i]->setText(zahlen[i]);
    assistentZahlen_[0]->setText(e.AssistentEinsaetze);
    assistentZahlen_[1]->setText(e.AssistentErstesJahr);
    assistentZahlen_[2]->setText(e.AssistentLetztesJahr);
}

void TSchiedsrichterAendern::SpeichernButtonClick() {
    const TSchiedsrichterAenderung e = Vorbereitet(Eingabe());
    // The prepared values go back into the fields before the check, so the user sees exactly what
    // is judged and saved, and an objection refers to visible text.
    ZeigeEingabe(e);
    // An objection leaves the window in the edit state with the input kept and puts the cursor in
    // the field concerned.
    if (const std::optional<TSchiriAenderEinwand> einwand = PruefeAenderung(e)) {
        meldung::fehler(einwand->Text);
        Fokus(einwand->Feld);
        return;
    }
    TSchiedsrichter gespeichert;
    try {
        // If writing fails, the return below comes before anything is reset, so the input stays in
        // the fields and saving can be tried again.
        gespeichert = SpeichereAenderung(kette_, e);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Die Schiedsrichterdaten wurden in der \rDatenbank geändert."));
    // The search still holds the record as it was before the change. It has to be replaced before
    // FuelleListe builds the rows, otherwise the list would show the old data.
    suche_->Ersetze(element_, gespeichert);
    // This enables the search area again, which must happen before suchFeld_ can take the focus.
    SchalteBearbeitung(false);
    FuelleListe();
    suchFeld_->setFocus();
    // Only the one-referee mode ends here; in search mode the window stays open for the next
    // referee.
    if (einSchiedsrichter_) accept();
}

// Discards the input without asking. The search text and the list lie outside the edit area and
// are kept, so the search continues where it was.
void TSchiedsrichterAendern::AbbrechenButtonClick() {
    SchalteBearbeitung(false);
    suchFeld_->setFocus();
    if (einSchiedsrichter_) reject();
}

void TSchiedsrichterAendern::AuswahlButtonClick() {
    // The picture dialog gets the names as they stand in the fields, including changes not saved
    // yet. If it sets a new text in bild_, Edit4Change shows the picture.
    WaehleBildFuer(this, bild_, schiri::BildWahl(bild_->text(), vorname_->text(), name_->text()));
    wohnort_->setFocus();
}

void TSchiedsrichterAendern::Edit4Change() { schiri::ZeigeBild(bildAnzeige_, bild_->text()); }

// Keeps the rule that either the search area or the edit area is enabled, never both. The fields
// are emptied in both directions, so nothing of the previous referee remains when the next one is
// loaded.
void TSchiedsrichterAendern::SchalteBearbeitung(bool bearbeiten) {
    for (QLineEdit* e : bearbeitung_->findChildren<QLineEdit*>()) e->clear();
    // An index of -1 shows no entry, so the empty edit area does not suggest a status or function.
    status_->setCurrentIndex(-1);
    funktion_->setCurrentIndex(-1);
    titel_->setChecked(false);
    bildSeparat_->setChecked(false);
    neuerNameAb_->setText(schiri::KeinDatum);
    geburtsdatum_->setText(schiri::KeinDatum);
    bemerkung_->clear();
    // Has to come after the fields are cleared, because clearing a filled bild_ runs Edit4Change,
    // which works on this same label.
    bildAnzeige_->hide();
    schiriGruppe_->setTitle(bearbeiten ? QStringLiteral("Schiedsrichter") : QString());
    assistentGruppe_->setTitle(bearbeiten ? QStringLiteral("Schiedsrichter-Assistent") : QString());
    bearbeitung_->setEnabled(bearbeiten);
    speichern_->setEnabled(bearbeiten);
    abbrechen_->setEnabled(bearbeiten);
    suchBereich_->setEnabled(!bearbeiten);
}

void TSchiedsrichterAendern::Fokus(SchiriAenderFeld feld) {
    // Without a default branch the compiler can warn when a new SchiriAenderFeld value is not
    // handled. The indexes are those of the number arrays: LetztesJahr leads to schiriZahlen_[6],
    // the last year.
    switch (feld) {
        case SchiriAenderFeld::Name: name_->setFocus(); break;
        case SchiriAenderFeld::NeuerName: neuerName_->setFocus(); break;
        case SchiriAenderFeld::Bild: bild_->setFocus(); break;
        case SchiriAenderFeld::ErstesJahr: schiriZahlen_[5]->setFocus(); break;
        case SchiriAenderFeld::LetztesJahr: schiriZahlen_[6]->setFocus(); break;
        case SchiriAenderFeld::AssistentErstesJahr: assistentZahlen_[1]->setFocus(); break;
        case SchiriAenderFeld::AssistentLetztesJahr: assistentZahlen_[2]->setFocus(); break;
    }
}

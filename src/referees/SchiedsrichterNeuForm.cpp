/*
 * Builds the entry dialog and runs its save cycle. The constructor creates the controls, lays them
 * out in a grid, fixes the keyboard order and connects the signals before it clears the fields.
 * Saving collects the controls into one input structure, trims and checks it, and passes it to the
 * storing function. A refusal or write error leaves the input standing for correction, while a
 * success empties the form and keeps the window open for the next referee.
 */
#include "referees/SchiedsrichterNeuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 3080;

// The last argument grows with the length but is capped: length 25 gives 27, while length 40 gives
// 30 + 2 = 32. The length itself is passed on uncapped.
QLineEdit* feld(QWidget* eltern, const char* name, int laenge) {
    return NeuesTextfeld(eltern, QString::fromLatin1(name), laenge, std::min(laenge, 30) + 2);
}

}  // namespace

TSchiedsrichterNeu::TSchiedsrichterNeu(QWidget* eltern) : QDialog(eltern) {
    Ansichtskopf* kopf =
        NeuerEditorKopf(this, QStringLiteral("SchiedsrichterNeu"), QStringLiteral("Neuer Schiedsrichter eingeben"),
                        {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});
    status_ = new QComboBox(this);
    status_->setObjectName(QStringLiteral("ComboBox1"));
    status_->addItems({QStringLiteral("Aktiv"), QStringLiteral("Inaktiv")});
    status_->setFocusPolicy(Qt::ClickFocus);  // Tab passes the status by
    funktion_ = new QComboBox(this);
    funktion_->setObjectName(QStringLiteral("ComboBox2"));
    funktion_->addItems({QStringLiteral("Schiedsrichter"), QStringLiteral("Schiedsrichterassistent"),
                         QStringLiteral("Schiedsrichter / Assistent")});
    titel_ = new QCheckBox(QStringLiteral("Dr."), this);
    titel_->setObjectName(QStringLiteral("CheckBox1"));
    name_ = feld(this, "Edit1", 25);
    vorname_ = feld(this, "Edit2", 15);
    geburtsdatum_ = schiri::DatumsKnopf(this, QStringLiteral("RadioButton1"));
    wohnort_ = feld(this, "Edit3", 40);
    verein_ = feld(this, "Edit4", 25);
    verband_ = feld(this, "Edit5", 25);
    bild_ = feld(this, "Edit6", schiri::MaxBildname);
    auto* auswahl = NeuerFeldKnopf(this, QStringLiteral("Aus&wahl"), QStringLiteral("AuswahlButton"));
    bemerkung_ = schiri::BemerkungsFeld(this);
    bemerkung_->setObjectName(QStringLiteral("Memo1"));
    bemerkung_->setFixedHeight(schriftmass::zeilen(bemerkung_, 4));
    bildAnzeige_ = schiri::BildFeld(this);
    bildAnzeige_->setObjectName(QStringLiteral("SchiriBildImage"));

    auto* felder = new QGridLayout;
    int zeile = 0;
    // Adds one labelled row and moves `zeile` on. Without a right-hand widget the field spans
    // columns 1 and 2; with one it keeps column 1. Rows placed by hand below must advance `zeile`
    // themselves, or the next row would land on the same cells.
    auto beschriftet = [&](const QString& text, QWidget* w, QWidget* rechts = nullptr) {
        auto* l = new QLabel(text, this);
        l->setBuddy(w);
        felder->addWidget(l, zeile, 0);
        felder->addWidget(w, zeile, 1, 1, rechts ? 1 : 2);
        if (rechts) felder->addWidget(rechts, zeile, 2);
        ++zeile;
    };
    beschriftet(QStringLiteral("Status :"), status_);
    beschriftet(QStringLiteral("Funktion :"), funktion_);
    beschriftet(QStringLiteral("Titel :"), titel_);
    beschriftet(QStringLiteral("Name :"), name_);
    beschriftet(QStringLiteral("Vorname :"), vorname_);
    beschriftet(QStringLiteral("Geburtsdatum :"), geburtsdatum_);
    beschriftet(QStringLiteral("Wohnort :"), wohnort_);
    beschriftet(QStringLiteral("Verein :"), verein_);
    beschriftet(QStringLiteral("Verband :"), verband_);
    auto* hinweis = new QLabel(QStringLiteral(".JPG / .BMP"), this);
    // The picture row holds a layout instead of a single widget in column 1, which the helper
    // above cannot place, so it is put together by hand.
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(bild_, 1);
    bildZeile->addWidget(hinweis);
    auto* bildLabel = new QLabel(QStringLiteral("Schiedsrichterbild :"), this);
    bildLabel->setBuddy(bild_);
    felder->addWidget(bildLabel, zeile, 0);
    felder->addLayout(bildZeile, zeile, 1);
    felder->addWidget(auswahl, zeile, 2);
    ++zeile;
    auto* bemerkungLabel = new QLabel(QStringLiteral("Bemerkung :"), this);
    bemerkungLabel->setBuddy(bemerkung_);
    felder->addWidget(bemerkungLabel, zeile, 0, Qt::AlignTop);
    felder->addWidget(bemerkung_, zeile, 1, 1, 2);
    felder->setColumnStretch(1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(felder, 1);
    mitte->addWidget(bildAnzeige_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);

    // Tab follows the rows on screen from the function to the remark. Qt chains these pairs, so a
    // new field has to be linked to both its neighbours, and the calls have to stay in this order.
    QWidget::setTabOrder(funktion_, titel_);
    QWidget::setTabOrder(titel_, name_);
    QWidget::setTabOrder(name_, vorname_);
    QWidget::setTabOrder(vorname_, geburtsdatum_);
    QWidget::setTabOrder(geburtsdatum_, wohnort_);
    QWidget::setTabOrder(wohnort_, verein_);
    QWidget::setTabOrder(verein_, verband_);
    QWidget::setTabOrder(verband_, bild_);
    QWidget::setTabOrder(bild_, auswahl);
    QWidget::setTabOrder(auswahl, bemerkung_);
    // The remark is left out of this list because Enter has to start a new line there. The status
    // is left out as well, matching its absence from the tab order.
    auto* enter = new schiri::EnterAlsTab(this);
    for (QWidget* w : std::initializer_list<QWidget*>{funktion_, titel_, name_, vorname_, geburtsdatum_, wohnort_,
                                                      verein_, verband_, bild_, auswahl}) {
        w->installEventFilter(enter);
    }

    connect(speichern, &QPushButton::clicked, this, &TSchiedsrichterNeu::SpeichernButtonClick);
    connect(auswahl, &QPushButton::clicked, this, &TSchiedsrichterNeu::AuswahlButtonClick);
    connect(geburtsdatum_, &QRadioButton::clicked, this, &TSchiedsrichterNeu::RadioButton1Click);
    // textChanged also fires when the program sets the text, so the picture follows a file
    // selection, the trimming on save and the clearing of the form, not just typing.
    connect(bild_, &QLineEdit::textChanged, this, &TSchiedsrichterNeu::ZeigeSchiedsrichterBild);
    LeereEingaben();
}

// Reads the controls as they stand, without trimming; an unselected function arrives as -1. The
// remark is the exception, since it is already converted here to the form the record stores.
TSchiedsrichterNeuEingabe TSchiedsrichterNeu::Eingabe() const {
    TSchiedsrichterNeuEingabe e;
    e.Status = status_->currentIndex();
    e.Funktion = funktion_->currentIndex();
    e.Doktor = titel_->isChecked();
    e.Name = name_->text();
    e.Vorname = vorname_->text();
    e.Geburtsdatum = geburtsdatum_->text();
    e.Wohnort = wohnort_->text();
    e.Verband = verband_->text();
    e.Verein = verein_->text();
    e.Bild = bild_->text();
    e.Bemerkung = schiri::BemerkungFuerSatz(bemerkung_->toPlainText());
    return e;
}

void TSchiedsrichterNeu::SpeichernButtonClick() {
    // The trimmed texts go back into the fields, so the user sees exactly what is checked and
    // stored, and a name made of blanks shows up as empty when it is refused.
    const TSchiedsrichterNeuEingabe e = Getrimmt(Eingabe());
    name_->setText(e.Name);
    vorname_->setText(e.Vorname);
    wohnort_->setText(e.Wohnort);
    verband_->setText(e.Verband);
    verein_->setText(e.Verein);
    bild_->setText(e.Bild);
    if (const std::optional<TSchiriNeuEinwand> einwand = PruefeNeuenSchiedsrichter(e)) {
        meldung::fehler(einwand->Text);
        // The focus moves once the message has been given, to the field that caused the refusal. A
        // new SchiriNeuFeld value needs its own case here.
        switch (einwand->Feld) {
            case SchiriNeuFeld::Funktion: funktion_->setFocus(); break;
            case SchiriNeuFeld::Name: name_->setFocus(); break;
            case SchiriNeuFeld::Bild: bild_->setFocus(); break;
        }
        return;
    }
    try {
        SpeichereNeuenSchiedsrichter(e);
    } catch (const IoFehler& fehler) {
        // Returning before LeereEingaben keeps the typed data, so saving can be tried again once
        // the cause is removed.
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Der neue Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    // The dialog is not accepted or closed here. Clearing it prevents a second press of the button
    // from storing the same referee twice, because the empty function is refused.
    LeereEingaben();
    funktion_->setFocus();
}

void TSchiedsrichterNeu::AuswahlButtonClick() {
    // The names typed so far go along with the current picture name. Afterwards the focus goes on
    // to the remark, whatever the selection brought.
    WaehleBildFuer(this, bild_, schiri::BildWahl(bild_->text(), vorname_->text(), name_->text()));
    bemerkung_->setFocus();
}

void TSchiedsrichterNeu::RadioButton1Click() {
    // The button's caption is the only place the date is kept: Eingabe reads it back from there,
    // and LeereEingaben resets it to the text for no date.
    schiri::WaehleDatum(this, geburtsdatum_, QStringLiteral("Geburtsdatum"), vorname_->text(), name_->text());
    wohnort_->setFocus();
}

void TSchiedsrichterNeu::ZeigeSchiedsrichterBild() { schiri::ZeigeBild(bildAnzeige_, bild_->text()); }

void TSchiedsrichterNeu::LeereEingaben() {
    status_->setCurrentIndex(0);
    // No function is preselected: PruefeNeuenSchiedsrichter refuses -1, which forces a deliberate
    // choice for each referee.
    funktion_->setCurrentIndex(-1);
    titel_->setChecked(false);
    for (QLineEdit* e : {name_, vorname_, wohnort_, verein_, verband_, bild_}) e->clear();
    geburtsdatum_->setText(schiri::KeinDatum);
    bemerkung_->clear();
}

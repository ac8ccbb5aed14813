/*
 * Gathers an old name, a new name, a crest and a season and hands them as one set of texts to the
 * check, which must pass before a link between two clubs is made or cut. Both combo boxes list the
 * same clubs, and a choice in one fills the other fields by following the Nachfolger and
 * Vorgaenger numbers in the global list Mannschaften. The widgets themselves hold the input: the
 * handlers trim it in place and read it back for each step. Linking closes the dialog, while
 * cutting a link saves the club list here and leaves the window open for the next one.
 */
#include "clubs/MaNameAenderungForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/Namensaenderung.h"
#include "clubs/Vereinsdaten.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SaisonVerwaltung.h"
#include "shell/SelectBildForm.h"

namespace {

constexpr int HilfeKontext = 8060;

// Compares the whole name, case included. Unnamed entries are passed over, so an empty text gives
// nullptr and not an unused entry. The result points into Mannschaften and is only good until that
// list is changed.
const TMannschaft* vereinMitName(const QString& name) {
    for (const TMannschaft& m : Mannschaften) {
        if (!m.Name.empty() && m.Name.q() == name) return &m;
    }
    return nullptr;
}

// Number 0 stands for "no link": a club with Nachfolger 0 gives nullptr at once instead of
// matching some entry whose own number is 0.
const TMannschaft* vereinMitNummer(std::uint16_t nummer) {
    if (nummer == 0) return nullptr;
    for (const TMannschaft& m : Mannschaften) {
        if (!m.Name.empty() && m.VereinsNummer == nummer) return &m;
    }
    return nullptr;
}

// "NONE" is the stored mark for a club without a crest; the input field shows it as empty.
QString wappenFeld(const TMannschaft& m) { return m.Wappen == "NONE" ? QString() : m.Wappen.q(); }

}  // namespace

TMaNameAenderung::TMaNameAenderung(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("MaNameAenderung"));
    setWindowTitle(QStringLiteral("Namensänderung"));
    // The result is kept because the destructor may only pop a context that was really pushed
    // here.
    kontext_ = PushLigaControl();

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Normal,
                                         .textName = QStringLiteral("Label1")});

    alt_ = new QComboBox(this);
    alt_->setObjectName(QStringLiteral("ComboBox1"));
    alt_->setMinimumWidth(schriftmass::zeichen(alt_, 32));
    neu_ = new QComboBox(this);
    neu_->setObjectName(QStringLiteral("ComboBox2"));
    neu_->setEditable(true);
    // Without NoInsert, Enter in the editable box would add the typed name to the list as if such
    // a club existed.
    neu_->setInsertPolicy(QComboBox::NoInsert);
    neu_->lineEdit()->setMaxLength(30);
    wappen_ = new QLineEdit(this);
    wappen_->setObjectName(QStringLiteral("Edit1"));
    wappen_->setMaxLength(15);
    saison_ = new QLineEdit(this);
    saison_->setObjectName(QStringLiteral("Edit2"));
    saison_->setMaxLength(7);
    for (QWidget* w : {static_cast<QWidget*>(alt_), static_cast<QWidget*>(neu_), static_cast<QWidget*>(wappen_),
                       static_cast<QWidget*>(saison_)}) {
        // The dialog sees the keys of these four fields before they do; eventFilter relies on that
        // to redirect the arrow keys.
        w->installEventFilter(this);
    }
    new EnterWeiter(this, {wappen_, saison_});
    auto* auswahl = new QPushButton(QStringLiteral("A&uswahl"), this);
    auswahl->setObjectName(QStringLiteral("AuswahlButton"));
    // Buttons in a QDialog are auto-default on their own; switched off, this one does not take
    // over the Enter key when it has the focus.
    auswahl->setAutoDefault(false);

    auto* felder = new QGridLayout;
    // Sets just the label, in column 0, and ties its shortcut to the field. The fields are added
    // separately because they differ in width: the names span columns 1 to 3, crest and season
    // take column 1 alone.
    auto zeile = [&](int r, const QString& text, QWidget* feld) {
        auto* l = new QLabel(text, this);
        l->setBuddy(feld);
        felder->addWidget(l, r, 0);
    };
    zeile(0, QStringLiteral("Alter Name"), alt_);
    felder->addWidget(alt_, 0, 1, 1, 3);
    zeile(1, QStringLiteral("Neuer Name"), neu_);
    felder->addWidget(neu_, 1, 1, 1, 3);
    zeile(2, QStringLiteral("Vereinswappen"), wappen_);
    felder->addWidget(wappen_, 2, 1);
    felder->addWidget(new QLabel(QStringLiteral(".BMP"), this), 2, 2);
    felder->addWidget(auswahl, 2, 3);
    zeile(3, QStringLiteral("Neuer Name ab Saison"), saison_);
    felder->addWidget(saison_, 3, 1);
    felder->setColumnStretch(1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* ok = knoepfe->ok(QStringLiteral("&OK"), QStringLiteral("OkButton"));
    QPushButton* loeschen = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);

    // activated is sent for a choice by the user, not for setCurrentIndex, so the two handlers can
    // set each other's box without calling each other in a circle.
    connect(alt_, &QComboBox::activated, this, &TMaNameAenderung::ComboBox1Click);
    connect(neu_, &QComboBox::activated, this, &TMaNameAenderung::ComboBox2Click);
    connect(auswahl, &QPushButton::clicked, this, &TMaNameAenderung::AuswahlButtonClick);
    connect(ok, &QPushButton::clicked, this, &TMaNameAenderung::OkButtonClick);
    connect(loeschen, &QPushButton::clicked, this, &TMaNameAenderung::LoeschenButtonClick);
    FuelleListen();
}

TMaNameAenderung::~TMaNameAenderung() {
    if (kontext_) PopLigaControl();
}

void TMaNameAenderung::FuelleListen() {
    const QStringList namen = SortierteVereinsnamen();
    for (QComboBox* c : {alt_, neu_}) {
        c->clear();
        c->addItems(namen);
        // QComboBox selects the first item added to an empty box by itself; -1 takes that back, so
        // no club is chosen until the user picks one.
        c->setCurrentIndex(-1);
    }
    neu_->setEditText(QString());
}

// Looks up the successor through its club number: an old club with Nachfolger 12 leads to the club
// whose VereinsNummer is 12. Crest and season are read from that successor, because the change is
// recorded with the new club. Without a successor the other fields are emptied, so nothing from
// the club chosen before stays behind.
void TMaNameAenderung::ComboBox1Click() {
    const TMannschaft* alt = vereinMitName(alt_->currentText());
    const TMannschaft* nachfolger = alt ? vereinMitNummer(alt->Nachfolger) : nullptr;
    if (nachfolger) {
        saison_->setText(nachfolger->NamensaenderungSaison.q());
        wappen_->setText(wappenFeld(*nachfolger));
        neu_->setCurrentIndex(neu_->findText(nachfolger->Name.q()));
    } else {
        wappen_->clear();
        saison_->clear();
        neu_->setCurrentIndex(-1);
        neu_->setEditText(QString());
    }
}

// The way back: crest and season come from the chosen club itself, the old name from its
// Vorgaenger number. A text that is no club's name leaves all fields as they are.
void TMaNameAenderung::ComboBox2Click() {
    const TMannschaft* neu = vereinMitName(neu_->currentText());
    if (!neu) return;
    wappen_->setText(wappenFeld(*neu));
    saison_->setText(neu->NamensaenderungSaison.q());
    const TMannschaft* vorgaenger = vereinMitNummer(neu->Vorgaenger);
    alt_->setCurrentIndex(vorgaenger ? alt_->findText(vorgaenger->Name.q()) : -1);
}

// Writes the trimmed texts back into the widgets, since pruefe and the steps after it read them
// from there again; it therefore has to run first.
void TMaNameAenderung::trimmeFelder() {
    wappen_->setText(wappen_->text().trimmed());
    saison_->setText(saison_->text().trimmed());
    neu_->setEditText(neu_->currentText().trimmed());
}

// modus is 0 for making the link and 1 for deleting it. When the check fails, its message is shown
// and the focus goes to the field it names, so the caller only has to stop.
bool TMaNameAenderung::pruefe(int modus) {
    const NamensaenderungPruefung p =
        PruefeNamensaenderung({alt_->currentText(), neu_->currentText(), wappen_->text(), saison_->text()}, modus);
    if (p.ok) return true;
    meldung::fehler(p.text);
    switch (p.feld) {
        case NamensaenderungFeld::AlterName:
            alt_->setFocus();
            break;
        case NamensaenderungFeld::NeuerName:
            neu_->setFocus();
            break;
        case NamensaenderungFeld::Wappen:
            wappen_->setFocus();
            break;
        case NamensaenderungFeld::Saison:
            saison_->setFocus();
            break;
    }
    return false;
}

void TMaNameAenderung::OkButtonClick() {
    trimmeFelder();
    if (!pruefe(0)) return;
    const NamensaenderungErgebnis r =
        FuehreNamensaenderungDurch({alt_->currentText(), neu_->currentText(), wappen_->text(), saison_->text()});
    // On failure the window stays open with its input, so the user can correct it and try again.
    if (!r.ok) {
        meldung::fehler(r.fehler);
        return;
    }
    meldung::information(QStringLiteral("Die Namensänderung wurde durchgeführt."));
    accept();
}

void TMaNameAenderung::LoeschenButtonClick() {
    trimmeFelder();
    if (!pruefe(1)) return;
    if (!HatNamensaenderung(Mannschaften, alt_->currentText())) {
        meldung::information(QStringLiteral(
            "Es besteht keine Verbindung zwischen den beiden ausgewählten Mannschaften, es ist keine Löschung möglich."));
        return;
    }
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie die Namensänderung %1 in %2 wirklich rückgängig machen.")
                                  .arg(alt_->currentText(), neu_->currentText()),
                              meldung::Art::Warnung)) {
        alt_->setFocus();
        return;
    }
    // The whole list is copied before the link is cut. If saving fails, the copy is put back, so
    // that the list in memory does not carry a change that was reported as failed.
    const TMannschaftsListe vorher = Mannschaften;
    LoeseNamensaenderung(Mannschaften, alt_->currentText());
    try {
        GespeichertOderFehler(SpeichereMannschaften(), LigaControl.StammPfad);
    } catch (const IoFehler& f) {
        Mannschaften = vorher;
        meldung::fehler(f.meldung());
        return;
    }
    meldung::information(QStringLiteral("Die Namensänderung wurde gelöscht."));
    alt_->setCurrentIndex(-1);
    neu_->setCurrentIndex(-1);
    neu_->setEditText(QString());
    wappen_->clear();
    saison_->clear();
    alt_->setFocus();
}

void TMaNameAenderung::AuswahlButtonClick() {
    wappen_->setText(wappen_->text().trimmed());
    // Checked before the picture dialog opens, as that dialog is given this directory to choose
    // from.
    if (!pfad::istVerzeichnis(WappenPfad)) {
        meldung::information(WappenPfadFehltText());
        return;
    }
    TSelectBild wahl(this);
    wahl.setWindowTitle(QStringLiteral("Auswahl eines Vereinswappen"));
    wahl.Beschreibung = QStringLiteral("Vereinswappen auswählen für ") + neu_->currentText();
    wahl.BildName = wappen_->text();
    wahl.Verzeichnis = WappenPfad;
    // BildName goes in with the current crest and comes out with the chosen one; after a cancel
    // the field keeps its text.
    if (wahl.exec() == QDialog::Accepted) wappen_->setText(wahl.BildName);
}

bool TMaNameAenderung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (objekt == alt_ || objekt == neu_) {
        auto* box = static_cast<QComboBox*>(objekt);
        // Any arrow key opens the list instead of stepping to another club unseen. Returning true
        // ends the event, so the box does not handle the key as well.
        if (taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up || taste == Qt::Key_Down) {
            box->showPopup();
            return true;
        }
        return QDialog::eventFilter(objekt, ereignis);
    }
    // Up and Down move the focus along the column new name, crest, season. Down in the season
    // field has no case here and goes on to the base class.
    if (objekt == wappen_ && taste == Qt::Key_Up) {
        neu_->setFocus();
        return true;
    }
    if (objekt == wappen_ && taste == Qt::Key_Down) {
        saison_->setFocus();
        return true;
    }
    if (objekt == saison_ && taste == Qt::Key_Up) {
        wappen_->setFocus();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

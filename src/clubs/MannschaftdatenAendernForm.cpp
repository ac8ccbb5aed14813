/*
 * Edits the name and crest fields of a club record and writes the club file. Choosing a club
 * copies its record into four input fields; saving trims and checks them, applies them to a copy
 * of the club list, makes that copy the global Mannschaften and stores it, going back to the
 * former list when storing fails. A preset name is picked up at the first showing, so it must be
 * set before then. The tags 1 to 4 of the fields tie the arrow keys to the field order.
 */
#include "clubs/MannschaftdatenAendernForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/Vereinsdaten.h"
#include "core/IoFehler.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SaisonVerwaltung.h"
#include "shell/SelectBildForm.h"

namespace {

constexpr int HilfeKontext = 8000;
const char* const TagEigenschaft = "tag";

}  // namespace

TMannschaftdatenAendern::TMannschaftdatenAendern(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("MannschaftdatenAendern"));
    setWindowTitle(QStringLiteral("Vereinsdaten Ändern"));

    const QString ligaName = LigaControl.LigaName.q();
    const QString saison = LigaControl.Saison.q();
    // A league name of up to 23 characters shares one line with the season; from 24 on the name
    // stands alone and the season moves to the second line.
    const bool kurz = ligaName.size() < 24;
    auto* kopf1 = new QLabel(kurz ? Ansichtskopf::LigaUndSaison() : ligaName, this);
    kopf1->setObjectName(QStringLiteral("Label1"));
    auto* kopf2 = new QLabel(kurz || saison.trimmed().isEmpty() ? QString() : QStringLiteral("Saison ") + saison, this);
    kopf2->setObjectName(QStringLiteral("Label2"));
    auto* flagge = new QLabel(this);
    flagge->setObjectName(QStringLiteral("FlaggenImage"));
    Ansichtskopf::ZeigeLigaFlagge(flagge);

    vereine_ = new QComboBox(this);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumWidth(schriftmass::zeichen(vereine_, 32));
    vereine_->installEventFilter(this);
    // Limits for the name, the two crest names and the season; seven characters hold a season such
    // as "1999/00".
    const int laengen[4] = {30, 15, 15, 7};
    for (int i = 0; i < 4; ++i) {
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits_[i]->setMaxLength(laengen[i]);
        edits_[i]->setProperty(TagEigenschaft, i + 1);
        edits_[i]->installEventFilter(this);
    }
    new EnterWeiter(this, {edits_[0], edits_[1], edits_[2], edits_[3]});
    auto* auswahl1 = new QPushButton(QStringLiteral("A&uswahl"), this);
    auswahl1->setObjectName(QStringLiteral("AuswahlButton"));
    auto* auswahl2 = new QPushButton(QStringLiteral("Aus&wahl"), this);
    auswahl2->setObjectName(QStringLiteral("AuswahlButton2"));
    // Inside a dialog a push button is auto-default, so Enter in a field could otherwise open the
    // crest selection.
    for (QPushButton* b : {auswahl1, auswahl2}) b->setAutoDefault(false);

    auto* felder = new QGridLayout;
    auto zeile = [&](int r, const QString& text, QWidget* feld) {
        auto* l = new QLabel(text, this);
        l->setBuddy(feld);
        felder->addWidget(l, r, 0);
    };
    zeile(0, QStringLiteral("Mannschaft"), vereine_);
    felder->addWidget(vereine_, 0, 1, 1, 3);
    zeile(1, QStringLiteral("Neuer Name"), edits_[0]);
    felder->addWidget(edits_[0], 1, 1, 1, 3);
    zeile(2, QStringLiteral("Vereinswappen"), edits_[1]);
    felder->addWidget(edits_[1], 2, 1);
    felder->addWidget(new QLabel(QStringLiteral(".BMP"), this), 2, 2);
    felder->addWidget(auswahl1, 2, 3);
    zeile(3, QStringLiteral("Neues Vereinswappen"), edits_[2]);
    felder->addWidget(edits_[2], 3, 1);
    felder->addWidget(new QLabel(QStringLiteral(".BMP"), this), 3, 2);
    felder->addWidget(auswahl2, 3, 3);
    zeile(4, QStringLiteral("Neues Wappen ab Saison"), edits_[3]);
    felder->addWidget(edits_[3], 4, 1);
    felder->setColumnStretch(1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* kopfTexte = new QVBoxLayout;
    kopfTexte->addWidget(kopf1);
    kopfTexte->addWidget(kopf2);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(kopfTexte, 1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);

    // activated comes only from a choice by the user, so filling the list or setting the index in
    // code leaves the input fields alone; FormActivate therefore calls the handler itself.
    connect(vereine_, &QComboBox::activated, this, &TMannschaftdatenAendern::ComboBox1Change);
    connect(auswahl1, &QPushButton::clicked, this, [this] { AuswahlButtonClick(edits_[1]); });
    connect(auswahl2, &QPushButton::clicked, this, [this] { AuswahlButtonClick(edits_[2]); });
    connect(speichern, &QPushButton::clicked, this, &TMannschaftdatenAendern::SpeichernButtonClick);
    FuelleListe();
    // VorgabeVerein is still empty while the constructor runs, so the preset can only be taken
    // over once the window is shown.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TMannschaftdatenAendern::FuelleListe() {
    const QStringList namen = SortierteVereinsnamen();
    vereine_->clear();
    vereine_->addItems(namen);
    // addItems selects the first entry of an empty box; -1 takes that back, so the user has to
    // choose a club.
    vereine_->setCurrentIndex(-1);
}

void TMannschaftdatenAendern::FormActivate() {
    if (VorgabeVerein.isEmpty()) return;
    vereine_->setCurrentIndex(vereine_->findText(VorgabeVerein));
    vereine_->setEnabled(false);
    ComboBox1Change();
}

void TMannschaftdatenAendern::ComboBox1Change() {
    const QString name = vereine_->currentText();
    for (const TMannschaft& m : Mannschaften) {
        // Unused slots have an empty name and are passed over; without that, a box with no
        // selection would match the first of them. When no club matches, the fields keep their
        // text.
        if (m.Name.empty() || m.Name.q() != name) continue;
        const VereinsdatenFelder f = FelderAusVerein(m);
        edits_[0]->setText(f.name);
        edits_[1]->setText(f.wappen);
        edits_[2]->setText(f.neuesWappen);
        edits_[3]->setText(f.wappenAbSaison);
        return;
    }
}

void TMannschaftdatenAendern::leereFelder() {
    for (QLineEdit* e : edits_) e->clear();
}

// Both selection buttons end here, feld being the crest field that gets the result. BildName
// carries the present name into the dialog and the chosen one out; cancelling leaves the field
// with its trimmed text.
void TMannschaftdatenAendern::AuswahlButtonClick(QLineEdit* feld) {
    for (int i = 0; i < 3; ++i) edits_[i]->setText(edits_[i]->text().trimmed());
    if (!pfad::istVerzeichnis(WappenPfad)) {
        meldung::information(WappenPfadFehltText());
        return;
    }
    TSelectBild wahl(this);
    wahl.setWindowTitle(QStringLiteral("Auswahl eines Vereinswappen"));
    wahl.Beschreibung = QStringLiteral("Vereinswappen auswählen für ") + edits_[0]->text();
    wahl.BildName = feld->text();
    wahl.Verzeichnis = WappenPfad;
    if (wahl.exec() == QDialog::Accepted) feld->setText(wahl.BildName);
}

void TMannschaftdatenAendern::SpeichernButtonClick() {
    for (QLineEdit* e : edits_) e->setText(e->text().trimmed());
    const VereinsdatenFelder f{vereine_->currentIndex() >= 0 ? vereine_->currentText() : QString(), edits_[0]->text(),
                               edits_[1]->text(), edits_[2]->text(), edits_[3]->text()};
    const VereinsdatenPruefung p = PruefeVereinsdaten(f, Mannschaften);
    if (!p.ok) {
        meldung::fehler(p.text);
        if (p.feld == VereinsdatenFeld::ComboBox1) {
            vereine_->setFocus();
        } else {
            // The remaining VereinsdatenFeld values count from 1 as the tags do, so value 2
            // focuses edits_[1].
            edits_[static_cast<int>(p.feld) - 1]->setFocus();
        }
        return;
    }
    // The change is tried on a copy, so a club that is not found leaves the global list untouched.
    TMannschaftsListe neu = Mannschaften;
    if (!UebernehmeVereinsdaten(f, neu)) {
        meldung::fehler(QStringLiteral("Die Mannschaft %1 ist nicht in der Mannschaftsdatei vorhanden.").arg(f.alterName));
        return;
    }
    // SpeichereMannschaften takes no list, so the new one has to be global before the call; vorher
    // restores the old state if an IoFehler arrives.
    const TMannschaftsListe vorher = Mannschaften;
    Mannschaften = neu;
    try {
        GespeichertOderFehler(SpeichereMannschaften(), LigaControl.StammPfad);
    } catch (const IoFehler& fehler) {
        Mannschaften = vorher;
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Die geänderten Daten wurden gespeichert."));
    if (!VorgabeVerein.isEmpty()) {
        accept();
        return;
    }
    // The saved name may differ from the listed one, so the list is built again; this also clears
    // the selection for the next club.
    FuelleListe();
    leereFelder();
    vereine_->setFocus();
}

bool TMannschaftdatenAendern::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (objekt == vereine_) {
        // The arrows open the list here instead of stepping through the clubs, which would replace
        // the input fields at every step.
        if (taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up || taste == Qt::Key_Down) {
            vereine_->showPopup();
            return true;
        }
        return QDialog::eventFilter(objekt, ereignis);
    }
    if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
        // Up and Down move to the field whose tag is one lower or higher; nothing beyond.
        const int ziel = objekt->property(TagEigenschaft).toInt() + (taste == Qt::Key_Up ? -1 : 1);
        // Down from tag 2 gives 3 and so edits_[2]; Up from tag 1 gives 0, and the key is
        // swallowed without a move.
        if (ziel >= 1 && ziel <= 4) edits_[ziel - 1]->setFocus();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

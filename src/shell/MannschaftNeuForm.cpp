/*
 * Builds the dialog that takes a club name and a crest file name and passes both to NimmVereinAuf,
 * which decides whether the club is accepted. The constructor lays out the fields and buttons and
 * leaves clearing and focus to FormActivate, registered for the first showing. Both button
 * handlers trim the fields before using them. A refusal keeps the dialog open with the input
 * intact; success keeps the name for the caller and closes it.
 */
#include "shell/MannschaftNeuForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "shell/Ansichtskopf.h"
#include "shell/SaisonVerwaltung.h"
#include "shell/SelectBildForm.h"

namespace {

constexpr int HilfeKontext = 8070;

}  // namespace

TMannschaftNeu::TMannschaftNeu(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("MannschaftNeu"));
    setWindowTitle(QStringLiteral("Neuer Verein"));

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                        .schrift = Ansichtskopf::Schrift::Normal,
                                        .textName = QStringLiteral("Label1")});

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("VereinGruppe"));
    name_ = new QLineEdit(gruppe);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(30);
    wappen_ = new QLineEdit(gruppe);
    wappen_->setObjectName(QStringLiteral("Edit2"));
    // Qt applies the limit to setText as well as to typing, so wappen_ never holds more than 15
    // characters, even after a choice in the picture window.
    wappen_->setMaxLength(15);
    // Lets eventFilter see the arrow keys before the line edits handle them.
    for (QLineEdit* e : {name_, wappen_}) e->installEventFilter(this);
    new EnterWeiter(this, {name_, wappen_});
    auto* auswahl = new QPushButton(QStringLiteral("A&uswahl"), gruppe);
    auswahl->setObjectName(QStringLiteral("AuswahlButton"));
    // Push buttons in a QDialog are auto-default, so without this Enter could open the picture
    // selection.
    auswahl->setAutoDefault(false);
    auto* gruppenLayout = new QGridLayout(gruppe);
    auto* nameText = new QLabel(QStringLiteral("Vereinsname"), gruppe);
    nameText->setBuddy(name_);
    auto* wappenText = new QLabel(QStringLiteral("Vereinswappen"), gruppe);
    wappenText->setBuddy(wappen_);
    gruppenLayout->addWidget(nameText, 0, 0);
    gruppenLayout->addWidget(name_, 0, 1, 1, 3);
    gruppenLayout->addWidget(wappenText, 1, 0);
    gruppenLayout->addWidget(wappen_, 1, 1);
    gruppenLayout->addWidget(new QLabel(QStringLiteral(".BMP"), gruppe), 1, 2);
    gruppenLayout->addWidget(auswahl, 1, 3);
    gruppenLayout->setColumnStretch(1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* ok = knoepfe->ok(QStringLiteral("&OK"), QStringLiteral("OkButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);

    connect(auswahl, &QPushButton::clicked, this, &TMannschaftNeu::AuswahlButtonClick);
    connect(ok, &QPushButton::clicked, this, &TMannschaftNeu::OkButtonClick);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TMannschaftNeu::FormActivate() {
    name_->clear();
    wappen_->clear();
    ligaKopf_->aktualisiere();
    name_->setFocus();
}

// Writes the trimmed text back into the fields, so the user sees exactly what is passed on. A
// field of blanks becomes empty.
void TMannschaftNeu::trimmeFelder() {
    name_->setText(name_->text().trimmed());
    wappen_->setText(wappen_->text().trimmed());
}

void TMannschaftNeu::AuswahlButtonClick() {
    trimmeFelder();
    if (!pfad::istVerzeichnis(WappenPfad)) {
        meldung::information(WappenPfadFehltText());
        return;
    }
    TSelectBild wahl(this);
    wahl.setWindowTitle(QStringLiteral("Auswahl eines Vereinswappen"));
    // The current crest name goes in as the preselection; it is replaced only on Accepted, so
    // cancelling keeps the typed name.
    wahl.BildName = wappen_->text();
    wahl.Verzeichnis = WappenPfad;
    if (wahl.exec() == QDialog::Accepted) wappen_->setText(wahl.BildName);
}

void TMannschaftNeu::OkButtonClick() {
    trimmeFelder();
    QString fokus;
    if (!NimmVereinAuf(name_->text(), wappen_->text(), fokus)) {
        // On refusal fokus holds an object name: "Edit2" is wappen_, any other non-empty name
        // leads to name_, and an empty one leaves the focus where it is.
        if (fokus == QStringLiteral("Edit2")) {
            wappen_->setFocus();
        } else if (!fokus.isEmpty()) {
            name_->setFocus();
        }
        return;
    }
    // Set before accept() so that Vereinsname() is valid once exec() returns; after a cancel it
    // stays empty.
    vereinsname_ = name_->text();
    accept();
}

// Down goes to the crest and Up to the name, whichever field has the focus. Returning true
// consumes the key; everything else goes on to QDialog.
bool TMannschaftNeu::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Down) {
            wappen_->setFocus();
            return true;
        }
        if (taste == Qt::Key_Up) {
            name_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

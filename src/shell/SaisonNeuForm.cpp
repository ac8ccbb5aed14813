/*
 * Collects the settings of a new season, has them checked, and leads on to the club choice and the
 * saving. The season is set up in the global season data before the clubs are chosen, so an
 * abandoned attempt leaves something to undo. FormActivate therefore puts an already open season
 * on the context stack, and done() restores it or closes the unfinished one. The flags gepusht_
 * and saisonVorbereitet_ carry what done() needs to know for this.
 */
#include "shell/SaisonNeuForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "shell/SaisonMannschaftAuswahlForm.h"

namespace {

constexpr int HilfeKontext = 2020;

}  // namespace

// The counts start at number 2 because 1 is the season field added below. The last argument, 9, is
// the eighth count, so Up and Down run from the season through the counts and stop before "Anz.
// Spieltage" at 10.
TSaisonNeu::TSaisonNeu(QWidget* eltern)
    : SaisonFormular(eltern,
                     {2,
                      {"Anzahl der Mannschaften :", "Anzahl Aufsteiger :", "Anzahl Absteiger :",
                       "Anzahl der Qualifikanten : ", "Anzahl Auswechslungen pro Spiel : ", "Anzahl UEFA-Cup Plätze :",
                       "Anzahl Champions League Plätze :", "Anzahl Champions League Qualifikations Plätze :"},
                      {2, 2, 2, 2, 1, 2, 2, 1},
                      "RadioGroup2",
                      "RadioGroup3",
                      9}) {
    setObjectName(QStringLiteral("SaisonNeu"));
    setWindowTitle(QStringLiteral("Neue Saison anlegen"));

    liga_ = new QComboBox(this);
    liga_->setObjectName(QStringLiteral("ComboBox1"));
    liga_->setMinimumContentsLength(30);
    auto* saison = new QLineEdit(this);
    saison->setObjectName(QStringLiteral("Edit1"));
    saison->setMaxLength(7);
    // Seven characters of digits and slashes have room for a form like 2023/24. The validator does
    // not enforce that form.
    saison->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), saison));
    saison->setMaximumWidth(schriftmass::zeichen(saison, 10));
    // Joining the numbering lets Up in the club count reach this field and has leseFelder trim it
    // too.
    nimmFeldAuf(1, saison);

    auto* oben = new QGridLayout;
    auto* ligaText = new QLabel(QStringLiteral("Liga"), this);
    ligaText->setBuddy(liga_);
    auto* saisonText = new QLabel(QStringLiteral("Saison"), this);
    saisonText->setBuddy(saison);
    oben->addWidget(ligaText, 0, 0);
    oben->addWidget(liga_, 0, 1);
    oben->addWidget(saisonText, 1, 0);
    oben->addWidget(saison, 1, 1, Qt::AlignLeft);
    oben->setColumnStretch(1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* mannschaften = knoepfe->ok(QStringLiteral("&Mannschaften"), QStringLiteral("MannschaftButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    ordneAn(oben, knoepfe);

    liga_->installEventFilter(this);
    // This signal comes only from a choice by the user, so clearing the index in FormActivate does
    // not trigger ComboBox1Click.
    connect(liga_, &QComboBox::activated, this, &TSaisonNeu::ComboBox1Click);
    connect(mannschaften, &QPushButton::clicked, this, &TSaisonNeu::MannschaftButtonClick);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSaisonNeu::FormActivate() {
    // gepusht_ stays false when no season was open, which tells done() that there is nothing to go
    // back to.
    if (!LigaControl.Saison.empty()) gepusht_ = PushLigaControl();
    QStringList namen;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (!LigaListe[i].LigaName.empty()) namen << LigaListe[i].LigaName.q();
    }
    // After sorting, a row no longer matches the index in LigaListe, so the rest of the class
    // identifies the league by its name.
    SortiereNamen(namen);
    liga_->clear();
    liga_->addItems(namen);
    liga_->setCurrentIndex(-1);
    spieltage()->hide();
    liga_->setFocus();
}

// The chosen league is this season's own side in both pairing rows. Refilling the lists also
// clears opponent leagues picked earlier.
void TSaisonNeu::ComboBox1Click() {
    const QString name = liga_->currentText();
    zeigeFlagge(LigaFlaggenDatei(cp1252::vonQString(name)));
    ligaFeld(0)->setText(name);
    ligaFeld(1)->setText(name);
    fuelleLigalisten();
}

// The league list is not one of the numbered fields, so its keys are handled here before the
// shared filter sees the event. Returning true for Enter also keeps the dialog from pressing its
// default button.
bool TSaisonNeu::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == liga_ && ereignis->type() == QEvent::KeyPress) {
        // The arrow keys open the list; Enter shows the flag of the league shown.
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            liga_->showPopup();
            return true;
        }
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            zeigeFlagge(LigaFlaggenDatei(cp1252::vonQString(liga_->currentText())));
            return true;
        }
    }
    return SaisonFormular::eventFilter(objekt, ereignis);
}

void TSaisonNeu::MannschaftButtonClick() {
    SaisonNeuEingabe e;
    // Must run before the season is read below, since it trims field 1 as well.
    leseFelder(e);
    // With nothing chosen the league is passed as an empty string.
    e.liga = liga_->currentIndex() >= 0 ? liga_->currentText() : QString();
    e.saison = edit(1)->text();
    QString fokus;
    if (!BereiteNeueSaisonVor(e, fokus)) {
        fokussiere(fokus);
        return;
    }
    // Set before the club window opens: from here on a season is set up in memory, and done() must
    // know this even if the club choice is cancelled. The form then stays open and the button can
    // be pressed again.
    saisonVorbereitet_ = true;
    TSaisonMannschaftAuswahl auswahl(this);
    if (auswahl.exec() != QDialog::Accepted) return;
    // If saving does not succeed, the window stays open with its input.
    if (SpeichereNeueSaison()) accept();
}

// Accepting and rejecting both end here, so the clean-up lives in one place. A stacked season is
// restored after either result. Without one, cancelling closes the prepared season, while OK
// leaves the new one open.
void TSaisonNeu::done(int ergebnis) {
    try {
        if (LigaControlTiefe() > 0 && ObersterKontextHatSaison()) {
            PopLigaControl();
        } else if (saisonVorbereitet_ && ergebnis != QDialog::Accepted && !gepusht_) {
            // No season was open before: a season set up but not created leaves none open.
            SchliesseSaison();
        }
    } catch (const IoFehler& fehler) {
        // The error is only reported; the window still closes with the result it was given.
        meldung::fehler(fehler.meldung());
    }
    SaisonFormular::done(ergebnis);
}

/*
 * Offers the coaches of one side in a combo box and passes the chosen row to the working copy.
 * FormActivate fills liste_ and the box together, and OkButtonClick relies on both still matching.
 */
#include "matchdetails/SpielpaarungTrainerForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "matchdetails/DetailTrainer.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Hilfe.h"

TSpielpaarungTrainer::TSpielpaarungTrainer(TDetailpuffer& puffer, QWidget* eltern)
    : ErstesZeigen(eltern), puffer_(puffer) {
    setObjectName(QStringLiteral("SpielpaarungTrainer"));
    setWindowTitle(QStringLiteral("Trainer"));
    Knopfleiste::hilfeTaste(this, hilfe::SpielTrainer);
    auswahl_ = new QComboBox(this);
    auswahl_->setObjectName(QStringLiteral("ComboBox1"));
    auswahl_->setMinimumWidth(schriftmass::zeichen(auswahl_, 40));
    auto* label = new QLabel(QStringLiteral("Trainer :"), this);
    label->setBuddy(auswahl_);
    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, [this] { OkButtonClick(); });
    knoepfe->abbruch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(auswahl_);
    layout->addWidget(knoepfe);
    // The filling waits until the window is shown, because the caller sets VereinsNummer and
    // LigaExt after construction.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSpielpaarungTrainer::FormActivate() {
    liste_ = TrainerDerSeite(puffer_, VereinsNummer, LigaExt);
    auswahl_->clear();
    // The blank row 0 stands for no coach and shifts the candidates by one: row 3 is liste_[2].
    // TrainerVorauswahl must count the same way, as its result is used directly as a row.
    auswahl_->addItem(QStringLiteral(" "));
    for (const TTrainerKandidat& k : liste_) auswahl_->addItem(TrainerAuswahlText(k));
    auswahl_->setCurrentIndex(TrainerVorauswahl(liste_));
    auswahl_->setFocus();
}

void TSpielpaarungTrainer::OkButtonClick() {
    // Passes the row of the box, not an index into liste_, so the blank row arrives as 0.
    UebernimmTrainerAuswahl(puffer_, liste_, auswahl_->currentIndex());
    accept();
}

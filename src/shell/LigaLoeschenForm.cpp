/*
 * Lets the user pick a league by name and hands it to LoescheLiga, which refuses, asks or deletes
 * and reports the outcome itself. Each list item carries the league's position in LigaListe as its
 * data. A deletion moves the leagues behind it down by one, so the list is filled again after each
 * success; after a failure it is left as it is.
 */
#include "shell/LigaLoeschenForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TLiga.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/LigaVerwaltung.h"

TLigaLoeschen::TLigaLoeschen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("LigaLoeschen"));
    setWindowTitle(QStringLiteral("Liga Löschen"));

    auto* gruppe = new QGroupBox(QStringLiteral("Wählen Sie die Liga aus, die gelöscht werden soll."), this);
    gruppe->setObjectName(QStringLiteral("LigaGruppe"));
    ligen_ = new QComboBox(gruppe);
    ligen_->setObjectName(QStringLiteral("ComboBox1"));
    ligen_->setMinimumWidth(schriftmass::zeichen(ligen_, 40));
    ligen_->installEventFilter(this);
    auto* label = new QLabel(QStringLiteral("Liga"), gruppe);
    label->setBuddy(ligen_);
    mitDaten_ = new QCheckBox(QStringLiteral("Verzeichnis mit Daten löschen."), gruppe);
    mitDaten_->setObjectName(QStringLiteral("CheckBox1"));
    auto* gruppenLayout = new QGridLayout(gruppe);
    gruppenLayout->addWidget(label, 0, 0);
    gruppenLayout->addWidget(ligen_, 0, 1);
    gruppenLayout->addWidget(mitDaten_, 1, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* loeschen = knoepfe->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(1010);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    connect(loeschen, &QPushButton::clicked, this, &TLigaLoeschen::LoeschenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);
    LigaListeFuellen();
}

// The names come sorted, so the row of an item says nothing about the league's position; that is
// why it travels as item data. Clearing the tick keeps a request to delete files from carrying
// over to the next league.
void TLigaLoeschen::LigaListeFuellen() {
    ligen_->clear();
    mitDaten_->setChecked(false);
    for (const auto& [name, index] : LigenNachName()) ligen_->addItem(name, index);
    // Filling an empty combo box selects its first item; -1 takes that back, so a league has to be
    // chosen deliberately.
    ligen_->setCurrentIndex(-1);
}

void TLigaLoeschen::LoeschenButtonClick() {
    if (ligen_->currentIndex() < 0 || ligen_->currentText().isEmpty()) {
        meldung::fehler(QStringLiteral("Bitte wählen Sie eine Liga aus."));
        ligen_->setFocus();
        ligen_->showPopup();
        return;
    }
    // A No, a refusal or a failed write deletes nothing: the choice and the tick stay.
    if (LoescheLiga(ligen_->currentData().toInt(), mitDaten_->isChecked())) LigaListeFuellen();
}

// Up and Down open the list instead of changing the choice unseen; returning true keeps the key
// from the combo box.
bool TLigaLoeschen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ligen_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            ligen_->showPopup();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

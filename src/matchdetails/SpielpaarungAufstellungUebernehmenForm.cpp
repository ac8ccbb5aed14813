/*
 * Offers the matches found by logik_ in a combo box and keeps the line-up taken from the chosen
 * one in antwort_. SetzeAufruf has to come before the first showing, because FormActivate reads
 * the club name from it and starts the search. Combo positions are positions in the search result,
 * so the entries must be added in that order and without extra items.
 */
#include "matchdetails/SpielpaarungAufstellungUebernehmenForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "platform/Hilfe.h"

TSpielpaarungAufstellungUebernehmen::TSpielpaarungAufstellungUebernehmen(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpielpaarungAufstellungUebernehmen"));
    setWindowTitle(QStringLiteral("Aufstellung Übernehmen"));
    Knopfleiste::hilfeTaste(this, hilfe::AufstellungUebernehmen);
    paarungen_ = new QComboBox(this);
    paarungen_->setObjectName(QStringLiteral("ComboBox1"));
    paarungen_->setMinimumWidth(schriftmass::zeichen(paarungen_, 70));
    auto* label = new QLabel(QStringLiteral("Spielpaarung :"), this);
    label->setBuddy(paarungen_);
    auto* knoepfe = new Knopfleiste(this);
    uebernehmen_ = knoepfe->ok(QStringLiteral("Uebernehmen"), QStringLiteral("UebernehmenButton"));
    uebernehmen_->setEnabled(false);
    knoepfe->abbruch();
    connect(uebernehmen_, &QPushButton::clicked, this, [this] { UebernehmenButtonClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(paarungen_);
    layout->addWidget(knoepfe);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSpielpaarungAufstellungUebernehmen::FormActivate() {
    setWindowTitle(QStringLiteral("Aufstellung für ") + logik_.Aufruf().VereinsName + QStringLiteral(" übernehmen"));
    const std::vector<TPaarungen>& liste = logik_.Suche();
    paarungen_->clear();
    // With nothing found the button stays disabled as the constructor left it, and the user can
    // only cancel.
    if (liste.empty()) {
        meldung::information(QStringLiteral("Es wurden keine Spielpaarungen gefunden."));
        return;
    }
    for (const TPaarungen& p : liste) paarungen_->addItem(PaarungsText(p));
    // A combo box selects its first entry by itself when filled; -1 makes the user choose a match
    // deliberately.
    paarungen_->setCurrentIndex(-1);
    uebernehmen_->setEnabled(true);
}

void TSpielpaarungAufstellungUebernehmen::UebernehmenButtonClick() {
    if (paarungen_->currentIndex() < 0) {
        meldung::information(
            QStringLiteral("Bitte wählen Sie eine Spielpaarung aus, aus der die Aufstellung übernommen werden soll."));
        return;
    }
    antwort_ = logik_.Uebernimm(static_cast<std::size_t>(paarungen_->currentIndex()));
    // Without an answer from logik_ the dialog ends as rejected, so an accepted result means that
    // antwort_ is filled.
    done(antwort_ ? QDialog::Accepted : QDialog::Rejected);
}

// Accepting, cancelling and closing all pass through here, which makes it the one place to end
// logik_'s work.
void TSpielpaarungAufstellungUebernehmen::done(int ergebnis) {
    logik_.Beende();
    QDialog::done(ergebnis);
}

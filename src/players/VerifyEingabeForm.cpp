#include "players/VerifyEingabeForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"

namespace {

QString zeilenumbrueche(QString text) { return text.replace(u'\r', u'\n'); }

}  // namespace

TVerifyEingabe::TVerifyEingabe(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerifyEingabe"));
    setWindowTitle(QStringLiteral("Spielerauswahl"));

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("LabelText"));
    text_->setWordWrap(true);
    text_->setMinimumWidth(schriftmass::zeichen(text_, 60));
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("LabelName"));
    QFont fett = name_->font();
    fett.setBold(true);
    name_->setFont(fett);
    name_->setWordWrap(true);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 70), schriftmass::zeilen(liste_, 8));

    gefunden_ = new QPushButton(this);
    gefunden_->setObjectName(QStringLiteral("GefundenButton"));
    uebernehme_ = new QPushButton(this);
    uebernehme_->setObjectName(QStringLiteral("UebernehmeButton"));
    auto* knoepfe = new Knopfleiste(this);
    listeKnopf_ = knoepfe->knopf(QStringLiteral("&Gefundener Spieler übernehmen"), QStringLiteral("ListeButton"));
    eingabe_ = knoepfe->knopf(QStringLiteral("&Ihre Eingabe übernehmen"), QStringLiteral("EingabeButton"));
    abbrechen_ = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    knoepfe->hilfe(hilfe::DuplikatAuswahl);
    for (QPushButton* k : {gefunden_, uebernehme_, listeKnopf_, eingabe_, abbrechen_}) {
        k->setAutoDefault(false);
        k->hide();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(name_);
    layout->addWidget(liste_, 1);
    layout->addWidget(gefunden_);
    layout->addWidget(uebernehme_);
    layout->addWidget(knoepfe);

    connect(gefunden_, &QPushButton::clicked, this, &TVerifyEingabe::ListeButtonClick);
    connect(listeKnopf_, &QPushButton::clicked, this, &TVerifyEingabe::ListeButtonClick);
    connect(eingabe_, &QPushButton::clicked, this, &TVerifyEingabe::EingabeButtonClick);
    connect(uebernehme_, &QPushButton::clicked, this, &TVerifyEingabe::UebernehmeButtonClick);
}

void TVerifyEingabe::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TVerifyEingabe::FormActivate() {
    text_->setText(zeilenumbrueche(HinweisText()));
    name_->setText(UeberschriftText());
    liste_->clear();
    for (const QString& zeile : Zeilen()) liste_->addItem(zeile);
    liste_->setCurrentRow(-1);
    liste_->clearSelection();
    OrdneSchaltflaechen();
    liste_->setFocus();
}

// The buttons of the mode; the first button that takes a decision is the default. The dialog
// is centred vertically on the screen.
void TVerifyEingabe::OrdneSchaltflaechen() {
    const Schaltflaechen k = TVerifyEingabeLogik::OrdneSchaltflaechen();
    setWindowTitle(k.titel);
    gefunden_->setVisible(k.gefunden);
    uebernehme_->setVisible(k.uebernehme);
    listeKnopf_->setVisible(k.liste);
    eingabe_->setVisible(k.eingabe);
    abbrechen_->setVisible(k.abbrechen);
    if (k.gefunden) gefunden_->setText(k.gefundenText);
    if (k.uebernehme) uebernehme_->setText(k.uebernehmeText);
    for (QPushButton* b : {gefunden_, listeKnopf_, eingabe_}) {
        if (b->isVisibleTo(this)) {
            b->setDefault(true);
            break;
        }
    }
    adjustSize();
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->geometry();
        move(x(), flaeche.top() + qRound((flaeche.height() - frameGeometry().height()) / 2.0));
    }
}

void TVerifyEingabe::ListeButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    if (gewaehlt.isEmpty() || !UebernehmeAuswahl(liste_->row(gewaehlt.first()))) {
        meldung::fehler(KeineAuswahlText());
        return;
    }
    accept();
}

void TVerifyEingabe::EingabeButtonClick() {
    EingabeUebernehmen();
    accept();
}

void TVerifyEingabe::UebernehmeButtonClick() {
    AndereLigaUebernehmen();
    accept();
}

// The cancel button, Escape and the close box all end here without a decision: cancel.
void TVerifyEingabe::done(int ergebnis) {
    Schliessen();
    QDialog::done(ergebnis);
}

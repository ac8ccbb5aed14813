/*
 * Keeps the chosen club of a statistics view in `verein_` and ties it to the club list, the crest
 * and the computation. The list is filled on the first show, before the frame handles the event; a
 * club given by the opener is set there and the list locked. Otherwise a choice by the user sets
 * the club and computes at once, and the view's fill passes its rows through ZeigeVereinsZeilen.
 */
#include "seasonstats/VereinsAnsicht.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <tuple>

#include "core/IoFehler.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "shell/Vereinswahl.h"

void OeffneGelistetesSpiel(QWidget* besitzer, const QString& ligaExt, const QString& saison, std::uint16_t spieltag,
                           std::uint16_t spielNummer) {
    try {
        OeffneSpiel(besitzer, {.LigaExt = ligaExt, .Saison = saison, .Spieltag = spieltag, .SpielNummer = spielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

QGroupBox* TVereinsAnsicht::VereinsGruppe(VereinsWahl wahl) {
    wahl_ = std::move(wahl);
    auto* gruppe = new QGroupBox(wahl_.beschriftet ? QString() : QStringLiteral("Mannschaft"), this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    QLabel* beschriftung = nullptr;
    if (wahl_.beschriftet) {
        beschriftung = new QLabel(QStringLiteral("Mannschaft"), gruppe);
        beschriftung->setObjectName(QStringLiteral("Label2"));
    }
    std::tie(vereine_, wappen_) = Vereinswahl(gruppe, {.inhaltZeichen = 30});
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    if (beschriftung) {
        beschriftung->setBuddy(vereine_);
        gruppenLayout->addWidget(beschriftung);
    }
    gruppenLayout->addWidget(vereine_);
    gruppenLayout->addWidget(wappen_);
    gruppenLayout->addStretch(1);
    // `activated` comes from the user's choice alone, so filling the list or presetting a club
    // from code computes nothing.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    // Tab goes from the club to its rows.
    setTabOrder(vereine_, Grid());
    return gruppe;
}

bool TVereinsAnsicht::ZeigeVereinsZeilen(const std::vector<QStringList>& zellen, const QString& keineZeilen,
                                         QPushButton* knopf, bool verfuegbar) {
    // Off first, so that both early returns leave it disabled.
    knopf->setEnabled(false);
    if (verein_ == 0) {
        ZeigeKeineDaten(QString());
        return false;
    }
    if (zellen.empty()) {
        ZeigeKeineDaten(keineZeilen);
        return false;
    }
    ZeigeZeilen(zellen);
    knopf->setEnabled(verfuegbar);
    return true;
}

QString TVereinsAnsicht::VereinsText() const { return vereine_ ? vereine_->currentText() : QString(); }

void TVereinsAnsicht::showEvent(QShowEvent* ereignis) {
    // Filled before the base class sees the event, so a given club is already in `verein_` when
    // the first computation runs. The count check keeps a later show from adding the names again.
    if (vereine_ && vereine_->count() == 0) FuelleVereine();
    TStatistikAnsicht::showEvent(ereignis);
    // The club is chosen first: an open list takes the focus until rows show.
    if (vereine_ && vereine_->isEnabled() && !Grid()->isVisibleTo(this)) vereine_->setFocus();
    if (vorgabeFehlt_) {
        vorgabeFehlt_ = false;
        // Queued, so the message box opens after this event is handled. With index -1 the text is
        // empty and ComboBox1Click ends at the message.
        QMetaObject::invokeMethod(this, &TVereinsAnsicht::ComboBox1Click, Qt::QueuedConnection);
    }
}

void TVereinsAnsicht::FuelleVereine() {
    vereine_->addItems(wahl_.vereine());
    vereine_->setCurrentIndex(-1);
    if (vorgabe_ == 0) return;
    // The list texts must be cut to the same length as the name, since findText compares whole
    // texts. With -1, left() returns the full name.
    const int index = vereine_->findText(VereinsName(vorgabe_).left(wahl_.namensLaenge));
    if (index < 0) {
        vorgabeFehlt_ = wahl_.vorgabeMelden;
        return;
    }
    vereine_->setCurrentIndex(index);
    vereine_->setEnabled(false);
    // Set by hand because setCurrentIndex does not emit `activated`; the computing is left to the
    // frame's schedule.
    verein_ = vorgabe_;
    ZeigeSaisonWappen(wappen_, verein_, 2.5);
}

void TVereinsAnsicht::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(wahl_.keinVerein);
        return;
    }
    verein_ = wahl_.nummer(vereine_->currentText());
    ZeigeSaisonWappen(wappen_, verein_, 2.5);
    NeuBerechnen();
}

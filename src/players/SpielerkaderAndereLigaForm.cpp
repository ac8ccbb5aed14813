/*
 * Lets the user pick a club and a league, search that league's players and take hits into the
 * club's squad. The two choices can come in either order; the search field opens once both are
 * made, and each change of its text then searches through logik_, which holds the hits. Choosing
 * again or closing first goes through the question about unsaved changes. Saving clears the search
 * for a preset club, and otherwise puts the window back to its starting state.
 */
#include "players/SpielerkaderAndereLigaForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4060;

}  // namespace

TSpielerkaderAndereLiga::TSpielerkaderAndereLiga(QWidget* eltern)
    : TKaderUebernahmeLogikFenster(eltern, {.objektName = QStringLiteral("SpielerkaderAndereLiga"),
                                       .titel = QStringLiteral("Spieler aus einer anderen Liga übernehmen"),
                                       .hilfeKontext = HilfeKontext,
                                       .quellTitelName = "Label5",
                                       .listenBreite = 44,
                                       .suchfeld = Suchfeld::InDerWahl,
                                       .suchText = QStringLiteral("Suchkriterium (&Name):")}),
      logik_(std::make_unique<SpielerkaderAndereLigaLogik>()) {
    // Index -1 stands for "no league yet": ComboBox2Click reads it that way, and the search field
    // stays locked until club and league are both chosen.
    FuelleLigen(logik_->Ligen());
    liga_->setCurrentIndex(-1);
    suchfeld_->setEnabled(false);

    // QComboBox::activated fires only for a choice by the user, so FormActivate has to call the
    // handlers itself. QLineEdit::textChanged also fires for setText and clear.
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderAndereLiga::ComboBox1Click);
    connect(liga_, &QComboBox::activated, this, &TSpielerkaderAndereLiga::ComboBox2Click);
    connect(suchfeld_, &QLineEdit::textChanged, this, &TSpielerkaderAndereLiga::Edit1Change);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderAndereLiga::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderAndereLiga::SpielerHistorieButtonClick);
}

TSpielerkaderAndereLiga::~TSpielerkaderAndereLiga() = default;

// The name comes last because ComboBox2Click clears the search field. A preset league missing from
// the list gives index -1 and ends in the error message there.
void TSpielerkaderAndereLiga::FormActivate() {
    if (ZeigeVorgegebenenVerein()) {
        vorgegeben_ = true;
        ComboBox1Click();
    }
    if (!vorgabeLiga_.isEmpty()) {
        liga_->setCurrentIndex(liga_->findText(vorgabeLiga_));
        ComboBox2Click();
    }
    if (!vorgabeName_.isEmpty() && suchfeld_->isEnabled()) suchfeld_->setText(vorgabeName_);
    if (verein_->isEnabled()) verein_->setFocus();
}

bool TSpielerkaderAndereLiga::VorDemSchliessen() {
    FrageSpeichern(UnGespeichertFrage(), true);
    return true;
}

void TSpielerkaderAndereLiga::ComboBox1Click() {
    FrageSpeichern(UnGespeichertFrage(), true);
    const QString name = VereinsText();
    // Number 0 means that no club was chosen or its name is unknown; the previous vereinsNummer_
    // then stays in force.
    const std::uint16_t verein = name.isEmpty() ? 0 : VereinsNummerVonName(name);
    if (verein == 0) {
        meldung::fehler(KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = verein;
    ZeigeWappen();
    try {
        logik_->WaehleVerein(verein, name);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    ZeigeKaderliste();
    // Reached with the league chosen first. In the other order ComboBox2Click opens the search.
    if (logik_->LigaGewaehlt()) {
        suchfeld_->setEnabled(true);
        suchfeld_->setText(vorgabeName_);
        ZeigeListen(true);
    }
}

void TSpielerkaderAndereLiga::ComboBox2Click() {
    FrageSpeichern(UnGespeichertFrage(), true);
    const QString liga = liga_->currentIndex() >= 0 ? liga_->currentText() : QString();
    if (liga.isEmpty() || !logik_->WaehleLiga(liga)) {
        meldung::fehler(KeineLigaText());
        liga_->setFocus();
        return;
    }
    quellTitel_->setText(logik_->SucheTitel());
    if (verein_->currentIndex() >= 0) {
        suchfeld_->clear();
        quelle_->clear();
        suchfeld_->setEnabled(true);
        ZeigeListen(true);
        suchfeld_->setFocus();
    }
}

// The first callback holds text by reference and is valid only while this call runs.
void TSpielerkaderAndereLiga::Edit1Change(const QString& text) {
    ZeigeSuche([this, &text] { return logik_->Suche(text); }, [this] { logik_->LeereSuche(); },
               [this] { return logik_->TrefferZeilen(); });
}

void TSpielerkaderAndereLiga::SpeichernButtonClick() {
    // Without changes Speichere is not called. An outcome other than Gespeichert leaves the window
    // as it is.
    if (logik_->Geaendert() && Speichere(true) != Ausgang::Gespeichert) return;
    if (vorgegeben_) {
        suchfeld_->clear();
        ZeigeKaderliste();
        suchfeld_->setFocus();
        return;
    }
    verein_->setCurrentIndex(-1);
    liga_->setCurrentIndex(-1);
    suchfeld_->clear();
    suchfeld_->setEnabled(false);
    quelle_->clear();
    kader_->clear();
    ZeigeListen(false);
    wappen_->hide();
    logik_->Zuruecksetzen();
    vereinsNummer_ = 0;
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
    verein_->setFocus();
}

void TSpielerkaderAndereLiga::SpielerHistorieButtonClick() {
    const int zeile = quelle_->gewaehlteZeile();
    const std::vector<TSpieler>& treffer = logik_->Treffer();
    std::optional<TSpieler> spieler;
    // List row and hit share the same 0-based index; without a matching row ZeigeHistorie gets an
    // empty optional.
    if (zeile >= 0 && zeile < static_cast<int>(treffer.size())) spieler = treffer[static_cast<std::size_t>(zeile)];
    ZeigeHistorie(spieler);
}

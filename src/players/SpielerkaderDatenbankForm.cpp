/*
 * Connects a name search in the player database with the squad list of one club. The hits live in
 * suche_ and the squad in logik_, and a row number in a list widget serves as the index into the
 * matching one. Choosing a club, or opening with one preset, loads logik_ and shows both lists;
 * unsaved changes are asked about before another club is loaded or the window closes. After
 * saving, a preset club stays open, while otherwise the window returns to having no club.
 */
#include "players/SpielerkaderDatenbankForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/SpielerDatei.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "players/KaderZiehListen.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 4010;

}  // namespace

TSpielerkaderDatenbank::TSpielerkaderDatenbank(QWidget* eltern)
    : TKaderUebernahmeFenster(eltern, {.objektName = QStringLiteral("SpielerkaderDatenbank"),
                                       .titel = QStringLiteral("Spieler aus Spielerdatenbank"),
                                       .hilfeKontext = HilfeKontext,
                                       .wappenName = "Image2",
                                       .quellTitelName = "Label3",
                                       .kaderTitelName = "Label5",
                                       .listenBreite = 48,
                                       .suchfeld = Suchfeld::UeberDerQuelle,
                                       .suchText = QStringLiteral("Spieler &suchen (Anfang des Namens):")}) {
    // Remembers the list pressed last, because the history button takes its player from there.
    connect(ziehen_, &KaderZiehListen::gedrueckt, this, [this](QListWidget* liste) {
        letzteListe_ = liste;
        if (liste == kader_) historie_->setEnabled(true);
    });
    // The activated signal comes only from the user's choice, so setting the index in code neither
    // asks about saving nor loads a squad.
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderDatenbank::ComboBox1Click);
    connect(suchfeld_, &QLineEdit::textChanged, this, &TSpielerkaderDatenbank::Edit1Change);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderDatenbank::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderDatenbank::SpielerHistorieButtonClick);
}

void TSpielerkaderDatenbank::FormActivate() {
    suche_.Leere();
    kopf_->aktualisiere();
    std::uint16_t anzahl = 0;
    try {
        // Called here for the number of players in the tooltip; a read error is reported and the
        // window is still set up.
        SucheSpieler("", "", "", 'A', anzahl);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    kopf_->flagge()->setToolTip(QStringLiteral("In der Spieler Datenbank befinden sich ") + QString::number(anzahl) +
                                QStringLiteral(" Spieler."));
    // Copied first, because ZeigeKader puts suchtext_ into the search field and the resulting
    // Edit1Change clears it. Without a preset club the copy starts the search below; with one the
    // field already holds the text and no second search follows.
    const QString vorgabe = suchtext_;
    if (vereinsNummer_ != 0) {
        vorgegeben_ = true;
        ZeigeVerein(true);
        ZeigeWappen();
        logik_.LadeKaderListe(vereinsNummer_);
        ZeigeKader();
    } else {
        verein_->setFocus();
    }
    if (!vorgabe.isEmpty()) suchfeld_->setText(vorgabe);
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
}

// FrageSpeichern returns true when the changed squad remains unsaved, hence the negation.
bool TSpielerkaderDatenbank::VorDemSchliessen() { return !FrageSpeichern(SpielerkaderDatenbankLogik::FrageText(), false); }

void TSpielerkaderDatenbank::ComboBox1Click() {
    // Must come before loading, which would discard the changed list.
    if (FrageSpeichern(SpielerkaderDatenbankLogik::FrageText(), false)) {
        // Nothing was written: the changed squad stays on screen.
        ZeigeVerein(false);
        return;
    }
    const QString name = VereinsText();
    const std::uint16_t verein = name.isEmpty() ? 0 : VereinsNummerVonName(name);
    // Leaves before vereinsNummer_ and logik_ are touched, so both still describe the previous
    // club.
    if (verein == 0) {
        meldung::information(SpielerkaderDatenbankLogik::KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = verein;
    ZeigeWappen();
    logik_.LadeKaderListe(verein);
    ZeigeKader();
    speichern_->setEnabled(false);
}

QString TSpielerkaderDatenbank::KaderTitel() const {
    return QStringLiteral("Spielerkader für die Saison ") + SaisonDaten.Saison.q();
}

void TSpielerkaderDatenbank::ZeigeKader() {
    ZeigeKaderliste();
    ZeigeListen(true);
    // After the first search suchtext_ is empty, so changing the club normally clears the field
    // and, through Edit1Change, the old hits.
    suchfeld_->setText(suchtext_);
    suchfeld_->setFocus();
}

void TSpielerkaderDatenbank::Edit1Change(const QString& text) {
    // A preset search text is used once; from here on the field itself counts.
    suchtext_.clear();
    const SpielerNamenSuche::Schritt schritt = ZeigeSuche(
        [this, &text] { return suche_.Eingabe(text); }, [this] { suche_.Leere(); },
        [this] {
            // Built in the order of Treffer, since FuegeHinzu and the history button use the row
            // as an index into it.
            std::vector<QString> zeilen;
            for (const TSpieler& s : suche_.Treffer()) zeilen.push_back(SpielerkaderDatenbankLogik::ListenText(s, true));
            return zeilen;
        });
    // A search makes the hits the source for the history button, even if the squad list was
    // pressed before.
    if (!schritt.geleert) letzteListe_ = quelle_;
}

std::optional<QString> TSpielerkaderDatenbank::FuegeHinzu(int zeile) {
    if (zeile >= static_cast<int>(suche_.Treffer().size())) return std::nullopt;
    return logik_.FuegeHinzu(suche_.Treffer()[static_cast<std::size_t>(zeile)]);
}

void TSpielerkaderDatenbank::SpeichernButtonClick() {
    // An unchanged squad skips writing and only resets the window; if saving does not succeed,
    // everything stays as it is.
    if (logik_.Geaendert() && Speichere(false) != Ausgang::Gespeichert) return;
    suchfeld_->clear();
    quelle_->clear();
    if (vorgegeben_) {
        // Reading the squad again also drops the players kept as removed.
        logik_.LadeKaderListe(vereinsNummer_);
        ZeigeKaderliste();
        suchfeld_->setFocus();
    } else {
        kader_->clear();
        ZeigeListen(false);
        wappen_->hide();
        verein_->setCurrentIndex(-1);
        vereinsNummer_ = 0;
        // A fresh object clears club, list and change flag together, in step with vereinsNummer_.
        logik_ = SpielerkaderDatenbankLogik();
        verein_->setFocus();
    }
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
}

void TSpielerkaderDatenbank::SpielerHistorieButtonClick() {
    std::optional<TSpieler> spieler;
    if (letzteListe_ == quelle_) {
        const int zeile = quelle_->gewaehlteZeile();
        // With no row selected or no hit behind it, spieler stays empty and the click does
        // nothing; Mitglied makes the same check for the squad list.
        if (zeile >= 0 && zeile < static_cast<int>(suche_.Treffer().size()))
            spieler = suche_.Treffer()[static_cast<std::size_t>(zeile)];
    } else if (letzteListe_ == kader_) {
        spieler = logik_.Mitglied(kader_->gewaehlteZeile());
    }
    if (!spieler) return;
    SpielerPuffer = *spieler;
    Befehlsregister().oeffneSpielerHistorie(this, {*spieler, 0});
}

/*
 * Connects the controls of the window to the logic that finds and saves the earlier squad.
 * Choosing a club leads on to the league step, which loads both lists, sorts them and either shows
 * them or locks the controls when no earlier squad turns up. Unsaved changes are settled before
 * each of these steps, while the logic still holds the old club and its list. The rows on screen
 * match the logic's lists by index, so every sort is followed by a refill.
 */
#include "players/SpielerkaderLetzteSaisonForm.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderDatenbank.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 4070;

}  // namespace

TSpielerkaderLetzteSaison::TSpielerkaderLetzteSaison(QWidget* eltern)
    : TKaderUebernahmeLogikFenster(eltern, {.objektName = QStringLiteral("SpielerkaderLetzteSaison"),
                                       .titel = QStringLiteral("Spielerkader aus der letzten Saison  auswählen"),
                                       .hilfeKontext = HilfeKontext,
                                       .quellTitelName = "Label4",
                                       .mitSortierung = true,
                                       .piepBeimHinzufuegen = false}),
      logik_(std::make_unique<SpielerkaderLetzteSaisonLogik>()) {
    FuelleLigen(logik_->Ligen());
    // Starts with the open league; if its name is not in the box, findText gives -1 and no league
    // is selected.
    liga_->setCurrentIndex(liga_->findText(logik_->OffenerKontext().LigaName.q()));

    // The signal activated comes only from the user, not from setCurrentIndex. Selections made in
    // code therefore start no search, and FormActivate has to call ComboBox1Click itself.
    connect(verein_, &QComboBox::activated, this, &TSpielerkaderLetzteSaison::ComboBox1Click);
    connect(liga_, &QComboBox::activated, this, &TSpielerkaderLetzteSaison::ComboBox2Click);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSpielerkaderLetzteSaison::SortRadioGroup1Click);
    connect(speichern_, &QPushButton::clicked, this, &TSpielerkaderLetzteSaison::SpeichernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderLetzteSaison::SpielerHistorieButtonClick);
}

TSpielerkaderLetzteSaison::~TSpielerkaderLetzteSaison() = default;

void TSpielerkaderLetzteSaison::FormActivate() {
    if (!ZeigeVorgegebenenVerein()) {
        verein_->setFocus();
        return;
    }
    ComboBox1Click();
}

// The change mark is cleared whatever the answer was. ComboBox1Click relies on this, since
// ComboBox2Click comes here again straight afterwards.
void TSpielerkaderLetzteSaison::SchliesseAenderungen(const QString& frage) {
    FrageSpeichern(frage, false);
    logik_->SetzeGeaendert(false);
}

// Never holds the window open: after the question it closes with any answer.
bool TSpielerkaderLetzteSaison::VorDemSchliessen() {
    SchliesseAenderungen(SpielerkaderDatenbankLogik::FrageText());
    return true;
}

void TSpielerkaderLetzteSaison::ComboBox1Click() {
    // Must come before SetzeVerein, because saving uses the club number and list still held by the
    // logic, although the box already shows the new club.
    SchliesseAenderungen(UnGespeichertFrage());
    const QString name = VereinsText();
    if (name.isEmpty()) {
        meldung::fehler(KeinVereinText());
        verein_->setFocus();
        return;
    }
    vereinsNummer_ = VereinsNummerVonName(name);
    logik_->SetzeVerein(vereinsNummer_, name);
    ZeigeWappen();
    ComboBox2Click();
}

void TSpielerkaderLetzteSaison::ComboBox2Click() {
    // The league can be chosen before a club; the search then waits until ComboBox1Click runs.
    if (verein_->currentIndex() < 0) return;
    SchliesseAenderungen(UnGespeichertFrage());
    const QString liga = liga_->currentIndex() >= 0 ? liga_->currentText() : QString();
    // With the lists emptied first, a refused league ends in the same branch below as a search
    // without a result.
    logik_->Leere();
    if (liga.isEmpty() || !logik_->WaehleLiga(liga)) {
        meldung::fehler(KeineLigaText());
        liga_->setFocus();
    } else {
        // Sorting comes last because it needs both lists filled. After a read error the lists are
        // emptied, so a half-loaded squad is neither shown nor saved.
        try {
            logik_->LadeAktuellenKader();
            logik_->SucheLetztenKader();
            logik_->Sortiere(sortierung_->ItemIndex() == 0);
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
            logik_->Leere();
        }
    }
    if (logik_->Quellliste().empty()) {
        meldung::information(SpielerkaderLetzteSaisonLogik::KeinKaderText(liga));
        ZeigeListen(false);
        speichern_->setEnabled(false);
        historie_->setEnabled(false);
        sortierung_->setEnabled(false);
        return;
    }
    ZeigeQuellliste();
    ZeigeKaderliste();
    historie_->setEnabled(true);
    sortierung_->setEnabled(true);
    ZeigeListen(true);
    quelle_->setFocus();
}

void TSpielerkaderLetzteSaison::SortRadioGroup1Click() {
    logik_->Sortiere(sortierung_->ItemIndex() == 0);
    // Both lists are refilled, since a row number is used directly as an index when adding a
    // player or showing his history.
    ZeigeQuellliste();
    ZeigeKaderliste();
}

void TSpielerkaderLetzteSaison::ZeigeQuellliste() {
    quellTitel_->setText(logik_->QuellTitel());
    kaderfenster::Fuelle(quelle_, logik_->QuellZeilen());
}

// takeItem hands the row over to the caller, so it has to be deleted here.
void TSpielerkaderLetzteSaison::ZeigeNachEntfernen(int zeile) { delete kader_->takeItem(zeile); }

void TSpielerkaderLetzteSaison::SpeichernButtonClick() {
    // A squad without room keeps the list on screen: nothing was written.
    if (logik_->Geaendert() && Speichere(true) == Ausgang::Abgelehnt) return;
    // A disabled club box keeps its club and crest, so the user need only choose a league to go
    // on.
    if (verein_->isEnabled()) {
        wappen_->hide();
        verein_->setCurrentIndex(-1);
    }
    liga_->setCurrentIndex(-1);
    logik_->Leere();
    ZeigeListen(false);
    quelle_->clear();
    kader_->clear();
    speichern_->setEnabled(false);
    historie_->setEnabled(false);
    sortierung_->setEnabled(false);
}

void TSpielerkaderLetzteSaison::SpielerHistorieButtonClick() {
    const int zeile = quelle_->gewaehlteZeile();
    const std::vector<TUebernahmeEintrag>& quellliste = logik_->Quellliste();
    std::optional<TSpieler> spieler;
    if (zeile >= 0 && zeile < static_cast<int>(quellliste.size())) {
        const TUebernahmeEintrag& eintrag = quellliste[static_cast<std::size_t>(zeile)];
        spieler = eintrag.Spieler;
        // The record in the earlier list carries the number 0, so the copy gets the real one
        // before the history is shown. Without a selected row an empty value is passed on.
        spieler->SpielerNummer = eintrag.Spielernummer;
    }
    ZeigeHistorie(spieler);
}

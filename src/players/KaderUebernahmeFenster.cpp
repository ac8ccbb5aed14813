/*
 * Builds and runs a dialog that takes players from a source list over into a club's squad list.
 * The constructor lays out the widgets an Aufbau asks for and connects KaderZiehListen to
 * Hinzufuegen and Entfernen. These two, and Speichere, put the common course of selection,
 * message, refresh and button states around FuegeHinzu, Entferne and SpeichereListe, which do the
 * actual work. TKaderUebernahmeLogikFenster adds the league choice, a club taken from the parent
 * window and the player history in the source league's context.
 */
#include "players/KaderUebernahmeFenster.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/SpielerDatei.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderDatenbank.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

const QString WarteText = QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!");

}  // namespace

// Where a context guard is asked for, it exists before the constructor body runs and is ended in
// done().
TKaderUebernahmeFenster::TKaderUebernahmeFenster(QWidget* eltern, const Aufbau& aufbau)
    : QDialog(eltern),
      wache_(aufbau.kontextWache ? std::make_unique<KontextWache>() : nullptr),
      suchfeldUeberQuelle_(aufbau.suchfeld == Suchfeld::UeberDerQuelle),
      piepBeimHinzufuegen_(aufbau.piepBeimHinzufuegen) {
    setObjectName(aufbau.objektName);
    setWindowTitle(aufbau.titel);

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("Image1")});

    // Qt's default Tab order follows the creation of the widgets, so moving these constructions
    // about changes the way Tab takes through the window.
    verein_ = kaderfenster::neueVereinsAuswahl(this);
    if (aufbau.mitLiga) {
        liga_ = new QComboBox(this);
        liga_->setObjectName(QStringLiteral("ComboBox2"));
        liga_->setMinimumWidth(schriftmass::zeichen(liga_, 32));
    }

    wappen_ = new QLabel(this);
    wappen_->setObjectName(QString::fromLatin1(aufbau.wappenName));
    wappen_->setFixedSize(schriftmass::zeilen(wappen_, 3), schriftmass::zeilen(wappen_, 3));
    wappen_->setAlignment(Qt::AlignCenter);
    kaderfenster::behalteRaum(wappen_);
    wappen_->hide();

    quellTitel_ = new QLabel(this);
    quellTitel_->setObjectName(QString::fromLatin1(aufbau.quellTitelName));
    kaderfenster::behalteRaum(quellTitel_);
    kaderTitel_ = new QLabel(this);
    kaderTitel_->setObjectName(QString::fromLatin1(aufbau.kaderTitelName));
    kaderfenster::behalteRaum(kaderTitel_);
    QLabel* suchTitel = nullptr;
    if (aufbau.suchfeld != Suchfeld::Keins) {
        // Above the source list the list's own title doubles as the label of the search field, so
        // no second label is made.
        suchTitel = suchfeldUeberQuelle_ ? quellTitel_ : new QLabel(this);
        suchTitel->setText(aufbau.suchText);
        suchfeld_ = new QLineEdit(this);
        suchfeld_->setObjectName(QStringLiteral("Edit1"));
        suchfeld_->setMaxLength(30);
        suchTitel->setBuddy(suchfeld_);
        kaderfenster::behalteRaum(suchfeld_);
    }
    quelle_ = kaderfenster::neueListe(this, "ListBox1", aufbau.listenBreite);
    kader_ = kaderfenster::neueListe(this, "ListBox2", aufbau.listenBreite);
    loeschen_ = kaderfenster::neuerLoeschKnopf(this);

    if (aufbau.mitSortierung) {
        sortierung_ = new RadioGruppe(QStringLiteral("Sortieren"), this);
        sortierung_->setObjectName(QStringLiteral("SortRadioGroup1"));
        sortierung_->fuegeHinzu(QStringLiteral("Name "), QStringLiteral("NameRadio"));
        sortierung_->fuegeHinzu(QStringLiteral("Position"), QStringLiteral("PositionRadio"));
        sortierung_->SetItemIndex(1);
        sortierung_->setEnabled(false);
    }

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe->hilfe(aufbau.hilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Stays disabled until Hinzufuegen or Entfernen has changed the list.
    speichern_->setEnabled(false);
    historie_->setEnabled(false);

    auto* wahl = new QGridLayout;
    auto* vereinTitel = new QLabel(QStringLiteral("&Mannschaft:"), this);
    vereinTitel->setBuddy(verein_);
    wahl->addWidget(vereinTitel, 0, 0);
    wahl->addWidget(verein_, 0, 1);
    // `zeilen` counts the rows of the choice: 1 with the club alone, 2 with the league. Crest and
    // sort group span them, and a search field of the choice goes into the row after them, row 2
    // when there is a league.
    int zeilen = 1;
    if (liga_) {
        auto* ligaTitel = new QLabel(QStringLiteral("&Liga:"), this);
        ligaTitel->setBuddy(liga_);
        wahl->addWidget(ligaTitel, 1, 0);
        wahl->addWidget(liga_, 1, 1);
        zeilen = 2;
    }
    wahl->addWidget(wappen_, 0, 2, zeilen, 1);
    if (aufbau.suchfeld == Suchfeld::InDerWahl) {
        wahl->addWidget(suchTitel, zeilen, 0);
        wahl->addWidget(suchfeld_, zeilen, 1);
    }
    // The stretch goes to the first column left empty: 4 when the sort group takes column 3,
    // otherwise 3.
    int freieSpalte = 3;
    if (sortierung_) wahl->addWidget(sortierung_, 0, freieSpalte++, zeilen, 1);
    wahl->setColumnStretch(freieSpalte, 1);

    // With the search field above the source list, the squad list's title stands beside the field.
    const int oben = suchfeldUeberQuelle_ ? 1 : 0;
    // With `oben` 0 the titles stand in row 0 and the lists in row 1. With 1 the source title
    // keeps row 0, the search field and the squad title share row 1, and the lists move to row 2.
    auto* listen = new QGridLayout;
    listen->addWidget(quellTitel_, 0, 0);
    if (suchfeldUeberQuelle_) listen->addWidget(suchfeld_, 1, 0);
    listen->addWidget(quelle_, oben + 1, 0);
    listen->addWidget(loeschen_, oben + 1, 1, Qt::AlignCenter);
    listen->addWidget(kaderTitel_, oben, 2, suchfeldUeberQuelle_ ? Qt::AlignBottom : Qt::Alignment());
    listen->addWidget(kader_, oben + 1, 2);
    listen->setColumnStretch(0, 1);
    listen->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(wahl);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    // Takes both lists and the delete button as they are, so it can only be made after them.
    ziehen_ = new KaderZiehListen(quelle_, kader_, loeschen_, this);
    connect(ziehen_, &KaderZiehListen::hinzufuegen, this, &TKaderUebernahmeFenster::Hinzufuegen);
    connect(ziehen_, &KaderZiehListen::entfernen, this, &TKaderUebernahmeFenster::Entfernen);

    ZeigeListen(false);
}

TKaderUebernahmeFenster::~TKaderUebernahmeFenster() = default;

void TKaderUebernahmeFenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Runs FormActivate at the first showing only. By then the constructors of derived windows
    // have finished, which is not so while the constructor above runs. The flag is set before the
    // call, so a show event that arrives during it does not start it again.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

QString TKaderUebernahmeFenster::VereinsText() const {
    return verein_->currentIndex() >= 0 ? verein_->currentText() : QString();
}

void TKaderUebernahmeFenster::ZeigeVerein(bool sperren) {
    // Looks for the name cut to 30 characters, so the box must hold names cut alike. When none
    // matches, findText gives -1 and the box shows no club.
    verein_->setCurrentIndex(verein_->findText(VereinsName(vereinsNummer_).left(30)));
    // Only ever locks: calling with false does not enable a box locked before.
    if (sperren) verein_->setEnabled(false);
}

void TKaderUebernahmeFenster::ZeigeWappen() { kaderfenster::ZeigeWappen(wappen_, vereinsNummer_); }

void TKaderUebernahmeFenster::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{quellTitel_, kaderTitel_, quelle_, kader_, loeschen_})
        w->setVisible(sichtbar);
    // A search field within the choice is not touched here, as it has to be usable before the
    // lists appear.
    if (suchfeldUeberQuelle_) suchfeld_->setVisible(sichtbar);
}

// Needs a window built with `mitLiga`, since liga_ is created only then. The names are appended,
// so a second call would list them twice.
void TKaderUebernahmeFenster::FuelleLigen(const std::vector<TLiga>& ligen) {
    QStringList namen;
    for (const TLiga& l : ligen) namen << l.LigaName.q();
    SortiereNamen(namen);
    liga_->addItems(namen);
}

void TKaderUebernahmeFenster::ZeigeKaderliste() {
    kaderTitel_->setText(KaderTitel());
    kaderfenster::Fuelle(kader_, KaderZeilen());
}

// Rebuilds the whole list and so has no use for the removed row that Entfernen passes.
void TKaderUebernahmeFenster::ZeigeNachEntfernen(int) { ZeigeKaderliste(); }

// Carries one search step over to the source list. A step can empty the list, fill it anew, select
// a row or leave it as it is; `zeilen` is called only when the list has to be filled anew.
SpielerNamenSuche::Schritt TKaderUebernahmeFenster::ZeigeSuche(
    const std::function<SpielerNamenSuche::Schritt()>& suche, const std::function<void()>& leere,
    const std::function<std::vector<QString>()>& zeilen) {
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = suche();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // Lets the caller drop its search state. Marking the step as emptied then sends a failed
        // search down the same path as a cleared one, so no old hits stay on show.
        leere();
        schritt.geleert = true;
    }
    if (schritt.geleert) {
        quelle_->clear();
        historie_->setEnabled(false);
        return schritt;
    }
    if (schritt.neuGelesen) kaderfenster::Fuelle(quelle_, zeilen());
    // Selected after the filling, because the row number refers to the new lines.
    if (schritt.auswahl >= 0) quelle_->setCurrentRow(schritt.auswahl);
    historie_->setEnabled(quelle_->count() > 0);
    return schritt;
}

void TKaderUebernahmeFenster::Hinzufuegen() {
    const int zeile = quelle_->gewaehlteZeile();
    if (zeile < 0) return;
    // A text means the player was refused: the lists stay as they are and Save is not enabled.
    if (const std::optional<QString> verbot = FuegeHinzu(zeile)) {
        meldung::information(*verbot);
        return;
    }
    ZeigeKaderliste();
    speichern_->setEnabled(true);
    if (piepBeimHinzufuegen_) QApplication::beep();
}

void TKaderUebernahmeFenster::Entfernen() {
    const int zeile = kader_->gewaehlteZeile();
    if (zeile < 0) return;
    // The question comes before Entferne and takes the player's line from the list while it still
    // stands there.
    if (!meldung::frageJaNein(SpielerkaderDatenbankLogik::LoeschFrage(kader_->item(zeile)->text()))) return;
    if (const std::optional<QString> verbot = Entferne(zeile)) {
        meldung::information(*verbot);
        return;
    }
    ZeigeNachEntfernen(zeile);
    speichern_->setEnabled(true);
    QApplication::beep();
}

// Saves the list and tells three outcomes apart: Gespeichert, Abgelehnt when SpeichereListe itself
// declined, and Fehler when an IoFehler came. The first two show the text of the result, the last
// the message of the error.
TKaderUebernahmeFenster::Ausgang TKaderUebernahmeFenster::Speichere(bool warten) {
    std::optional<WarteAnzeige> anzeige;
    if (warten) anzeige.emplace(this, WarteText);
    try {
        // The function passed in is asked when a player may be a duplicate: it opens a modal
        // dialog with the candidates and returns the user's decision to the save, which waits for
        // it.
        const UebernahmeErgebnis ergebnis = SpeichereListe([this](const UebernahmeDuplikat& frage) {
            TVerifyEingabe dialog(this);
            dialog.SetzeModus(frage.modus);
            dialog.SetzeNamenText(frage.namenText);
            dialog.SetzeLigaName(frage.ligaName);
            dialog.SetzeAndereLigaName(frage.andereLigaName);
            dialog.LadeSpielerListe(frage.kandidaten);
            dialog.exec();
            return dialog.Ergebnis();
        });
        // The wait display goes before the message box opens, here and in the error branch, so
        // that it does not stand beside a message waiting for an answer.
        anzeige.reset();
        meldung::information(ergebnis.text);
        if (!ergebnis.gespeichert) return Ausgang::Abgelehnt;
        // Nothing is left to save until the next change. After a refusal or an error the button
        // stays enabled, so the user can try again.
        speichern_->setEnabled(false);
        return Ausgang::Gespeichert;
    } catch (const IoFehler& fehler) {
        anzeige.reset();
        meldung::fehler(fehler.meldung());
        return Ausgang::Fehler;
    }
}

bool TKaderUebernahmeFenster::FrageSpeichern(const QString& frage, bool warten) {
    // True only when the user wanted to save and it did not succeed, so the caller can keep the
    // window open. Without changes no question is asked and the result is false; a No gives false
    // too, and so does a Yes that ends in Gespeichert.
    return Geaendert() && meldung::frageJaNein(frage) && Speichere(warten) != Ausgang::Gespeichert;
}

void TKaderUebernahmeFenster::done(int ergebnis) {
    // accept() and reject() both end in done(), so this one test can hold the window open for
    // either.
    if (!VorDemSchliessen()) return;
    QDialog::done(ergebnis);
    try {
        // Ended here by hand, where an IoFehler can be caught and shown. The dialog is already
        // closed by then, so the error does not stop the closing.
        if (wache_) wache_->beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

TKaderUebernahmeLogikFenster::TKaderUebernahmeLogikFenster(QWidget* eltern, Aufbau aufbau)
    : TKaderUebernahmeFenster(eltern, MitLigawahl(std::move(aufbau))) {}

// Runs before the base class is constructed and so works on the passed Aufbau alone. It overwrites
// these three settings whatever the caller chose and leaves the others as they are.
TKaderUebernahmeFenster::Aufbau TKaderUebernahmeLogikFenster::MitLigawahl(Aufbau aufbau) {
    aufbau.kontextWache = true;
    aufbau.kaderTitelName = "Label6";
    aufbau.mitLiga = true;
    return aufbau;
}

bool TKaderUebernahmeLogikFenster::ZeigeVorgegebenenVerein() {
    kopf_->aktualisiere();
    // Opened from the squad extension window, the dialog takes over that window's club, even over
    // a number set before; under another parent the earlier number stands. Number 0 means no club:
    // the result is false and the choice stays open. Otherwise the club is shown and locked.
    if (const auto* werkzeug = qobject_cast<const TSpielerkaderErweitern*>(parentWidget()))
        vereinsNummer_ = werkzeug->VereinsNummer();
    if (vereinsNummer_ == 0) return false;
    ZeigeVerein(true);
    return true;
}

void TKaderUebernahmeLogikFenster::ZeigeHistorie(const std::optional<TSpieler>& spieler) {
    // No player means that the chosen line has no database record to show a history for.
    if (!spieler) {
        meldung::information(HistorieNurDatenbankText());
        return;
    }
    try {
        // Made before the global context below is changed, and ended only after the history
        // window's call has returned.
        KontextWache wache;
        LigaControl = Uebernahme().QuellKontext();
        // The source league is looked at in the season of the open league, not in the one its own
        // context names.
        LigaControl.Saison = Uebernahme().OffenerKontext().Saison;
        // The team table is emptied and loaded after the switch, so that it belongs to the league
        // the history is shown for.
        ClearMannschaften();
        LadeMannschaften();
        SpielerPuffer = *spieler;
        Befehlsregister().oeffneSpielerHistorie(this, {*spieler, 0});
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

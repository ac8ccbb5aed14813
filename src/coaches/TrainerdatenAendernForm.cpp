/*
 * Dialog that finds a coach by name, lets his personal data, stations and successes be edited and
 * saves them. It is either choosing or editing: SetzeBearbeitung switches between the two, and
 * `geladen_` holds a coach during editing. Changes to the lists gather in `stationen_` and
 * `erfolge_` and go to the file when SpeichernButtonClick hands them over together with the
 * checked inputs. The rows of the list widget and the entries of `suche_` share one index, so the
 * widget has to be refilled whenever those entries change. With `vorgabe_` set, the dialog loads
 * that coach on its first show and closes after saving or cancelling.
 */
#include "coaches/TrainerdatenAendernForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerErfolgeNeuForm.h"
#include "coaches/TrainerListen.h"
#include "coaches/TrainerListenGruppe.h"
#include "coaches/TrainerPersonFelder.h"
#include "coaches/TrainerStationDetailForm.h"
#include "core/IoFehler.h"
#include "core/TrainerSortierung.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "players/PersonenFelder.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 7000;

const QString TitelStationen = QStringLiteral("Trainerstationen");
const QString TitelErfolge = QStringLiteral("Trainererfolge");

}  // namespace

TTrainerdatenAendern::TTrainerdatenAendern(QWidget* eltern)
    : QDialog(eltern), suche_([this](const QString& text) {
          // `vorgabe_` is looked at when the search runs, not when the dialog is built, so it may
          // be set after construction. The result is then that one coach, whatever the text, and
          // the coach file is not searched.
          return vorgabe_ ? std::vector<TTrainerKurz>{TrainerKurzVon(*vorgabe_)} : TrainerMitNamensanfang(text);
      }) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("TrainerdatenAendern"), QStringLiteral("Trainerdaten ändern"),
                                         {.text = Ansichtskopf::Text::Liga,
                                          .textName = QStringLiteral("LabelLiga"),
                                          .flaggenName = QStringLiteral("FlaggenPanel")});

    // Choosing.
    auto* wahl = new QGroupBox(this);
    wahl->setObjectName(QStringLiteral("GroupBox1"));
    suchtext_ = new QLineEdit(wahl);
    suchtext_->setObjectName(QStringLiteral("Edit1"));
    suchtext_->setMaxLength(MaxTrainerSuchtext);
    liste_ = new QListWidget(wahl);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 22));
    auto* suchLabel = new QLabel(QStringLiteral("Suchkriterium (&Name)"), wahl);
    suchLabel->setBuddy(suchtext_);
    auto* listenLabel = new QLabel(QStringLiteral("Trainer &Datenbank"), wahl);
    listenLabel->setBuddy(liste_);
    auto* knoepfe = new Knopfleiste(this);
    aendern_ = knoepfe->ok(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    knoepfe->hilfe(HilfeKontext);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    knoepfe->setOrientation(Qt::Vertical);
    auto* wahlLayout = new QVBoxLayout(wahl);
    wahlLayout->addWidget(suchLabel);
    wahlLayout->addWidget(suchtext_);
    wahlLayout->addWidget(listenLabel);
    wahlLayout->addWidget(liste_, 1);
    wahlLayout->addWidget(knoepfe);

    // Editing.
    bearbeitung_ = new QGroupBox(this);
    bearbeitung_->setObjectName(QStringLiteral("GroupBox2"));
    person_ = new TrainerPersonFelder(
        bearbeitung_,
        {.ersteEditNummer = 2,
         .separatText = QStringLiteral("Trainerbild Information in einer separaten Datei abspeichern.")});
    stationenGruppe_ = new TrainerListenGruppe(bearbeitung_, {.gruppenName = QStringLiteral("GroupBox3"),
                                                              .titel = QString(),
                                                              .gridName = QStringLiteral("StringGridStationen"),
                                                              .hinzufuegenName = QStringLiteral("StationHinzufuegenButton"),
                                                              .aendernName = QStringLiteral("StationAendernButton"),
                                                              .loeschenName = QStringLiteral("StationLoeschenButton"),
                                                              .spaltenTitel = StationsTitel(),
                                                              .spaltenZeichen = {17, 16, 13, 15},
                                                              .maxZeilen = 7,
                                                              .leerVerbergen = true});
    erfolgeGruppe_ = new TrainerListenGruppe(bearbeitung_, {.gruppenName = QStringLiteral("GroupBox4"),
                                                            .titel = QString(),
                                                            .gridName = QStringLiteral("StringGridErfolge"),
                                                            .hinzufuegenName = QStringLiteral("ErfolgeHinzufuegenButton"),
                                                            .aendernName = QStringLiteral("ErfolgeAendernButton"),
                                                            .loeschenName = QStringLiteral("ErfolgeLoeschenButton"),
                                                            .spaltenTitel = ErfolgsTitel(),
                                                            .spaltenZeichen = {6, 14, 19, 23},
                                                            .maxZeilen = 6,
                                                            .leerVerbergen = true});
    speichern_ = NeuerFeldKnopf(bearbeitung_, QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    abbrechen_ = NeuerFeldKnopf(bearbeitung_, QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    auto* speicherZeile = new QHBoxLayout;
    speicherZeile->addStretch(1);
    speicherZeile->addWidget(speichern_);
    speicherZeile->addWidget(abbrechen_);
    auto* bearbeitungLayout = new QVBoxLayout(bearbeitung_);
    bearbeitungLayout->addWidget(person_);
    bearbeitungLayout->addWidget(stationenGruppe_, 1);
    bearbeitungLayout->addWidget(erfolgeGruppe_, 1);
    bearbeitungLayout->addLayout(speicherZeile);

    auto* seiten = new QHBoxLayout;
    seiten->addWidget(wahl);
    seiten->addWidget(bearbeitung_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(seiten, 1);

    // Lets eventFilter see the keys pressed in the list before the list handles them.
    liste_->installEventFilter(this);
    // textChanged also fires when the program sets the text; FormActivate relies on this to fill
    // the list for a preset coach.
    connect(suchtext_, &QLineEdit::textChanged, this, &TTrainerdatenAendern::Edit1Change);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TTrainerdatenAendern::AendernButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TTrainerdatenAendern::AendernButtonClick);
    // The name is fetched when it is asked for, so it follows what stands in the personal data
    // fields at that moment.
    VerbindeStationen(stationenGruppe_, stationen_, [this] { return person_->Anzeigename(); },
                      [this] { FuelleStationen(stationenGruppe_, stationen_); });
    connect(erfolgeGruppe_, &TrainerListenGruppe::hinzufuegen, this, &TTrainerdatenAendern::ErfolgHinzufuegen);
    connect(erfolgeGruppe_, &TrainerListenGruppe::aendern, this, &TTrainerdatenAendern::ErfolgAendern);
    connect(erfolgeGruppe_, &TrainerListenGruppe::loeschen, this, &TTrainerdatenAendern::ErfolgLoeschen);
    connect(speichern_, &QPushButton::clicked, this, &TTrainerdatenAendern::SpeichernButtonClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TTrainerdatenAendern::AbbrechenButtonClick);

    // Has to come after all widgets are built, because it touches both sides and refills both
    // grids.
    SetzeBearbeitung(false);
    aendern_->setEnabled(false);
}

// Runs FormActivate on the first show and not on later ones. The flag is set before the call, so a
// show event arriving while a message box is open inside it would not start it again.
void TTrainerdatenAendern::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerdatenAendern::FormActivate() {
    suchtext_->setFocus();
    if (!vorgabe_) return;
    // Setting the text runs Edit1Change, which searches and fills the list. Row 0 can be chosen
    // and loaded only after that, so these three calls must keep their order.
    suchtext_->setText(vorgabe_->Nachname.q());
    liste_->setCurrentRow(0);
    AendernButtonClick();
}

void TTrainerdatenAendern::Edit1Change() {
    const TNamensucheSchritt schritt = suche_.Suche(suchtext_->text());
    // The list is refilled only when the search has read new entries. The row is set afterwards,
    // because clearing the widget drops the current row.
    if (schritt.gelesen) ZeigeListe();
    liste_->setCurrentRow(schritt.auswahl);
    aendern_->setEnabled(liste_->count() > 0);
}

// Adds the rows in the order of the entries without sorting, so row n is entry n; loading and
// saving both index the entries by row.
void TTrainerdatenAendern::ZeigeListe() {
    liste_->clear();
    for (const TTrainerKurz& t : suche_.Liste()) liste_->addItem(TrainerListenZeile(t));
}

// Reached from the button, a double click, the Enter key in the list and FormActivate. Each
// failure returns before `geladen_` is set, so the dialog stays in choosing.
void TTrainerdatenAendern::AendernButtonClick() {
    const int zeile = liste_->currentRow();
    // currentRow is -1 when no row is chosen.
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size())) {
        meldung::information(KeinTrainerGewaehltText());
        suchtext_->setFocus();
        return;
    }
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer;
    std::optional<TGeladenerTrainer> geladen;
    try {
        geladen = LadeTrainer(nummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (!geladen) {
        meldung::fehler(QStringLiteral("Der Trainer mit der Nummer %1 ist nicht in der Trainer Datenbank.").arg(nummer));
        return;
    }
    geladen_ = geladen;
    // Remembered so that a save can update this entry and select its row again.
    geladenerEintrag_ = zeile;
    SetzeBearbeitung(true);
    person_->Zeige(TrainerEingabenAus(geladen_->trainer, geladen_->bildSeparat));
    stationen_ = StationenAusSatz(geladen_->stationen);
    // Without a successes record of his own the list starts empty. A coach with a broken link is
    // still shown here; the save is what refuses him.
    erfolge_ = geladen_->erfolgeGelesen ? ErfolgeAusSatz(geladen_->erfolge) : std::vector<TTrainerErfolg>{};
    FuelleStationen(stationenGruppe_, stationen_);
    ZeigeErfolge();
    if (isVisible()) PasseFensterAn(this);
    // The field can take the focus because SetzeBearbeitung(true) has already enabled its group.
    person_->status()->setFocus();
}

// Choosing or editing: the side not in use is disabled; leaving the editing empties it.
void TTrainerdatenAendern::SetzeBearbeitung(bool an) {
    bearbeitung_->setEnabled(an);
    stationenGruppe_->setTitle(an ? TitelStationen : QString());
    erfolgeGruppe_->setTitle(an ? TitelErfolge : QString());
    suchtext_->setEnabled(!an);
    liste_->setEnabled(!an);
    // An empty list keeps the button off even while choosing.
    aendern_->setEnabled(!an && liste_->count() > 0);
    zurueck_->setEnabled(!an);
    if (an) return;
    // From here on the dialog counts as choosing: saving does nothing and reject closes the
    // window. The lists are emptied before the grids are refilled, or the old rows would show
    // again.
    geladen_.reset();
    geladenerEintrag_ = -1;
    stationen_.clear();
    erfolge_.clear();
    person_->Leere();
    FuelleStationen(stationenGruppe_, stationen_);
    ZeigeErfolge();
}

void TTrainerdatenAendern::ZeigeErfolge() {
    // Fetched once, as it is the same for all rows.
    const QString adjektiv = LandesAdjektiv();
    std::vector<QStringList> zeilen;
    for (const TTrainerErfolg& e : erfolge_) zeilen.push_back(ErfolgsZeile(e, adjektiv));
    erfolgeGruppe_->fuelle(zeilen);
}

void TTrainerdatenAendern::ErfolgHinzufuegen() {
    // Checked before the dialog opens, so nobody fills in a success that could not be added.
    if (erfolge_.size() >= MaxErfolge) {
        meldung::information(MaxErfolgeText());
        return;
    }
    TTrainerErfolgeNeu dialog(this);
    dialog.SetzeTrainerName(person_->Anzeigename());
    dialog.SetzeErfolg(TTrainerErfolg{});
    if (dialog.exec() != QDialog::Accepted) return;
    erfolge_.push_back(dialog.Erfolg());
    // The new success is appended and then sorted into place, so its row in the grid need not be
    // the last.
    SortiereErfolge(erfolge_);
    ZeigeErfolge();
}

void TTrainerdatenAendern::ErfolgAendern(int zeile) {
    const auto index = static_cast<std::size_t>(zeile - 1);
    if (index >= erfolge_.size()) return;
    TTrainerErfolgeNeu dialog(this);
    dialog.SetzeModus(QStringLiteral("Aendern"));
    dialog.SetzeTrainerName(person_->Anzeigename());
    // The dialog edits a copy, so cancelling it leaves the list as it was.
    dialog.SetzeErfolg(erfolge_[index]);
    if (dialog.exec() != QDialog::Accepted) return;
    erfolge_[index] = dialog.Erfolg();
    SortiereErfolge(erfolge_);
    ZeigeErfolge();
    // Refilling comes first, then the line is selected again by its number.
    erfolgeGruppe_->setzeAuswahl(zeile);
}

void TTrainerdatenAendern::ErfolgLoeschen(int zeile) {
    const auto index = static_cast<std::size_t>(zeile - 1);
    if (index >= erfolge_.size()) return;
    // The question is built from the entry, so it has to be asked before the entry is removed.
    if (!meldung::frageJaNein(ErfolgLoeschenFrage(erfolge_[index]))) return;
    LoescheErfolg(erfolge_, index);
    ZeigeErfolge();
}

// Saves the coach and returns to choosing. Inputs that fail the check or a file error leave the
// editing open with everything entered, so the user can correct it or try again.
void TTrainerdatenAendern::SpeichernButtonClick() {
    if (!geladen_) return;
    const std::optional<TTrainerEingaben> gepruefte = person_->GepruefteEingaben();
    if (!gepruefte) return;
    const TTrainerEingaben& eingaben = *gepruefte;
    try {
        SpeichereGeaenderteTrainer(eingaben, stationen_, erfolge_, *geladen_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    gespeichert_ = true;
    meldung::information(TrainerGeaendertText());
    // The entry is updated in memory instead of searching again. The coach therefore keeps his row
    // even when his new surname would sort elsewhere or no longer begin with the search text.
    if (geladenerEintrag_ >= 0 && geladenerEintrag_ < static_cast<int>(suche_.Liste().size())) {
        TTrainerKurz& eintrag = suche_.Liste()[static_cast<std::size_t>(geladenerEintrag_)];
        eintrag.Nachname.setQ(eingaben.nachname);
        eintrag.Vorname.setQ(eingaben.vorname);
        eintrag.Spitzname.setQ(eingaben.spitzname);
        eintrag.Geburtsdatum.setQ(TrainerGeburtsdatum(eingaben));
    }
    // SetzeBearbeitung(false) sets `geladenerEintrag_` to -1, so the row is copied first.
    const int zeile = geladenerEintrag_;
    SetzeBearbeitung(false);
    // Shows the changed names. Refilling loses the current row, which is why it is set again
    // afterwards.
    ZeigeListe();
    liste_->setCurrentRow(zeile);
    aendern_->setEnabled(liste_->count() > 0);
    suchtext_->setFocus();
    // A dialog opened for one coach has done its work and closes as accepted.
    if (vorgabe_) accept();
}

void TTrainerdatenAendern::AbbrechenButtonClick() {
    // Drops the changes without asking. It also enables the search field again, which could not
    // take the focus before.
    SetzeBearbeitung(false);
    suchtext_->setFocus();
    if (vorgabe_) QDialog::reject();
}

// Escape and closing the window arrive here. During editing they act like the cancel button:
// without a preset coach the first Escape leads back to choosing and the second closes the dialog.
void TTrainerdatenAendern::reject() {
    if (geladen_) {
        AbbrechenButtonClick();
        return;
    }
    QDialog::reject();
}

bool TTrainerdatenAendern::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == liste_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            AendernButtonClick();
            // Consumes the key, so neither the list nor a default button of the dialog reacts to
            // it as well.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

/*
 * Collects a new coach's personal data and stations in one dialog and saves them together. The
 * person fields keep their own input, while the stations live in stationen_ and the list group
 * displays them. Saving checks the fields, passes both parts to SpeichereNeuenTrainer with a
 * callback for the duplicate dialog, and empties the form after success. A refused, cancelled or
 * failed save leaves the input in place.
 */
#include "coaches/TrainerNeuForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerListen.h"
#include "coaches/TrainerListenGruppe.h"
#include "coaches/TrainerNeu.h"
#include "coaches/TrainerPersonFelder.h"
#include "coaches/TrainerStationDetailForm.h"
#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "players/PersonenFelder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 7100;

}  // namespace

TTrainerNeu::TTrainerNeu(QWidget* eltern) : QDialog(eltern) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("TrainerNeu"), QStringLiteral("Neue Trainer eingeben"),
                                         {.text = Ansichtskopf::Text::Liga,
                                          .textName = QStringLiteral("LabelLiga"),
                                          .flaggenName = QStringLiteral("FlaggenPanel")});
    // The field groups are children of the dialog, so Qt deletes them with it and the raw pointers
    // need no cleanup.
    person_ = new TrainerPersonFelder(
        this, {.ersteEditNummer = 1,
               .separatText = QStringLiteral("Trainerbild Information in separate Datei abspeichern.")});
    liste_ = new TrainerListenGruppe(this, {.gruppenName = QStringLiteral("GroupBox2"),
                                            .titel = QStringLiteral("Trainer Stationen"),
                                            .gridName = QStringLiteral("StringGrid1"),
                                            .hinzufuegenName = QStringLiteral("HinzufuegenButton"),
                                            .aendernName = QStringLiteral("AendernButton"),
                                            .loeschenName = QStringLiteral("LoeschenButton"),
                                            .spaltenTitel = StationsTitel(),
                                            .spaltenZeichen = {24, 24, 16, 24},
                                            .maxZeilen = 8,
                                            .leerVerbergen = false});

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(person_);
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);

    // The name is fetched through a callback, so it is the one in the fields at the time of the
    // call and not the empty one at construction.
    VerbindeStationen(liste_, stationen_, [this] { return person_->Anzeigename(); }, [this] { ZeigeStationen(); });
    connect(speichern, &QPushButton::clicked, this, &TTrainerNeu::SpeichernButtonClick);
}

void TTrainerNeu::showEvent(QShowEvent* ereignis) {
    // Qt sends a show event again when a hidden or minimised window returns. The flag keeps that
    // from wiping a half-entered coach.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerNeu::FormActivate() { LeereFormular(); }

void TTrainerNeu::ZeigeStationen() {
    FuelleStationen(liste_, stationen_);
    if (isVisible()) PasseFensterAn(this);
}

void TTrainerNeu::SpeichernButtonClick() {
    const std::optional<TTrainerEingaben> eingaben = person_->GepruefteEingaben();
    // The person fields have already shown the error and set the focus, so nothing is reported
    // here.
    if (!eingaben) return;
    const auto duplikatDialog = [this](const std::vector<TTrainer>& kandidaten) {
        const std::optional<TrainerDuplikatAntwort> antwort =
            Befehlsregister().oeffneTrainerDuplikat(this, TrainerDuplikatAufruf{kandidaten});
        // A dialog closed without an answer counts as the default Ergebnis of
        // TrainerDuplikatAntwort. SpeichereNeuenTrainer treats a value other than 1 as "do not
        // save".
        return antwort ? antwort->Ergebnis : TrainerDuplikatAntwort{}.Ergebnis;
    };
    TTrainerNeuErgebnis ergebnis;
    try {
        ergebnis = SpeichereNeuenTrainer(*eingaben, stationen_, duplikatDialog);
    } catch (const IoFehler& fehler) {
        // Returning here skips LeereFormular, so the typed data stays on screen after an error.
        meldung::fehler(fehler.meldung());
        return;
    }
    // The duplicate dialog declined the save; the form stays filled so that the user can correct
    // it.
    if (!ergebnis.gespeichert) return;
    meldung::information(TrainerAufgenommenText());
    LeereFormular();
}

// stationen_ has to be cleared before ZeigeStationen, which redraws the grid from it. The focus
// goes to the surname so that the next coach can be typed at once.
void TTrainerNeu::LeereFormular() {
    stationen_.clear();
    person_->Leere();
    ZeigeStationen();
    person_->nachname()->setFocus();
}

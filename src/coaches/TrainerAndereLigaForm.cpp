/*
 * Fills in the coach-specific parts of the general take-over window. The base class gets its texts
 * and limits through the constructor and calls back through the overrides below. A search fills
 * `suche_`, from which the left list is built line by line; a row number therefore leads back to
 * its record by position. Saving hands the collected entries with target and source to
 * `UebernehmeTrainer`.
 */
#include "coaches/TrainerAndereLigaForm.h"

#include <QListWidget>
#include <QPushButton>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerSuchliste.h"
#include "platform/Meldungen.h"
#include "players/KaderZiehListen.h"
#include "shell/BefehlsRegister.h"

TTrainerAndereLiga::TTrainerAndereLiga(QWidget* eltern)
    : TAndereLigaUebernahmeMit(eltern, {.objektName = QStringLiteral("TrainerAndereLiga"),
                                        .titel = QStringLiteral("Trainer aus einer anderen Liga übernehmen"),
                                        .kopf = {.textName = QStringLiteral("Label1"),
                                                 .flaggenName = QStringLiteral("FlaggenPanel")},
                                        .suchLaenge = MaxTrainerSuchtext,
                                        .listenBreite = 45,
                                        .datenbankText = QStringLiteral("Trainer Datenbank der "),
                                        .infoText = QStringLiteral("Trainer &Info"),
                                        .infoName = QStringLiteral("TrainerInfoButton"),
                                        .hilfeKontext = HilfeKontext,
                                        .quellKontext = TrainerQuellKontext,
                                        .zweimalText = TrainerZweimalText,
                                        .entferntText = TrainerEntferntText}),
      suche_([](const QString& text) { return TrainerAuswahlListe(text); }) {
    // Done in the body because the lists and the delete control belong to the base class, whose
    // constructor has finished by then.
    VerbindeZiehen(new KaderZiehListen(liste1_, liste2_, loeschen_, this));
}

TTrainerAndereLiga::~TTrainerAndereLiga() = default;

// The list is filled through the callback given to the search. The info button is set afterwards,
// since it depends on the new result: it needs at least one coach found and a register that offers
// the coach information.
void TTrainerAndereLiga::Suche(const QString& text) {
    ZeigeTrainerSuche(suche_, text, liste1_, [this] { FuelleListe(); });
    info_->setEnabled(!suche_.Liste().empty() && Befehlsregister().hatTrainerInformation());
}

// The pointer leads into the result list itself, so it must not be kept beyond the next search or
// `LeereSuche`. A row of -1, Qt's value for no current row, gives null.
const TTrainer* TTrainerAndereLiga::GefundenePerson(int zeile) const {
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size())) return nullptr;
    return &suche_.Liste()[static_cast<std::size_t>(zeile)];
}

// Empties the records only; the lines in `liste1_` stay until `FuelleListe` runs.
void TTrainerAndereLiga::LeereSuche() { suche_.Liste().clear(); }

// Adds exactly one line per record in the same order. `GefundenePerson` relies on this, so
// skipping or sorting lines here would make it return the wrong coach.
void TTrainerAndereLiga::FuelleListe() {
    liste1_->clear();
    for (const TTrainer& t : suche_.Liste()) liste1_->addItem(TrainerAuswahlZeile(t));
}

// A coach number of 0 opens nothing. The information window is opened inside `MitVereinenDerLiga`,
// so the call must stay within that lambda.
void TTrainerAndereLiga::ZeigeInfo(const TTrainer& trainer) {
    if (trainer.TrainerNummer == 0) return;
    MitVereinenDerLiga([&] { Befehlsregister().oeffneTrainerInformation(this, {trainer.TrainerNummer}); });
}

// Messages from the take-over itself come through the lambda; the closing message naming the
// target league follows only when the returned count is above 0.
void TTrainerAndereLiga::SchreibeUebernahme() {
    const int geschrieben = UebernehmeTrainer(Uebernahmeliste().Eintraege(), Ziel(), Quelle(),
                                              [](const QString& text) { meldung::information(text); });
    if (geschrieben > 0) meldung::information(TrainerAufgenommenText(Ziel().LigaName.q()));
}

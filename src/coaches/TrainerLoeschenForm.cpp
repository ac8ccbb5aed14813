/*
 * Ties the search field, the list and the delete button of the dialog together. Typing updates
 * suche_, which holds the coach records, and FuelleListe turns them into lines; deleting takes the
 * record from the selected line's index, frees it and reads the list anew. This works only while
 * the lines and the records have the same order and count, so whoever replaces suche_.Liste() must
 * call FuelleListe afterwards.
 */
#include "coaches/TrainerLoeschenForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerLoeschen.h"
#include "coaches/TrainerSuchliste.h"
#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"

TTrainerLoeschen::TTrainerLoeschen(QWidget* eltern)
    : TNamenssucheFenster(eltern, {.objektName = QStringLiteral("TrainerLoeschen"),
                                   .titel = QStringLiteral("Trainer löschen"),
                                   .kopf = {.text = Ansichtskopf::Text::Liga,
                                            .schrift = Ansichtskopf::Schrift::Fett,
                                            .textName = QStringLiteral("Label1"),
                                            .flaggenName = QStringLiteral("FlaggenPanel")},
                                   .hinweis = TrainerLoeschenHinweis,
                                   .hinweisName = QStringLiteral("HinweisLabel"),
                                   .suchText = QStringLiteral("&Suchkriterium (Name)"),
                                   .suchLaenge = MaxTrainerSuchtext,
                                   .listenText = QStringLiteral("Trainer &Datenbank"),
                                   .listenZeichen = 50,
                                   .listenZeilen = 12}),
      suche_([](const QString& text) { return TrainerOhneEinsatz(text); }) {
    loeschen_ = knoepfe_->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe_->hilfe(HilfeKontext);
    knoepfe_->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Nothing is listed until a search text is entered; Edit1Change then enables the button if
    // coaches were found.
    loeschen_->setEnabled(false);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TTrainerLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TTrainerLoeschen::LoeschenButtonClick);
}

void TTrainerLoeschen::Edit1Change(const QString& text) {
    ZeigeTrainerSuche(suche_, text, liste_, [this] { FuelleListe(); });
    loeschen_->setEnabled(!suche_.Liste().empty());
}

// TrainerOhneEinsatz already removes records with number 0, so the test skips none of them and
// line i stays entry i.
void TTrainerLoeschen::FuelleListe() {
    liste_->clear();
    for (const TTrainer& t : suche_.Liste()) {
        if (t.TrainerNummer != 0) liste_->addItem(TrainerAuswahlZeile(t));
    }
}

void TTrainerLoeschen::LoeschenButtonClick() {
    const int zeile = liste_->currentRow();
    // A list widget can have a current row that is not selected, so both are checked before
    // anything is deleted.
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size()) || liste_->selectedItems().isEmpty()) {
        meldung::information(KeinTrainerZumLoeschenText);
        suchFeld_->setFocus();
        return;
    }
    const QString text = liste_->item(zeile)->text();
    if (!meldung::frageJaNein(TrainerLoeschenFrage(text))) return;
    // Copied as a value, because the list it comes from is replaced after the deletion.
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer;
    TrainerLoeschung ergebnis = TrainerLoeschung::NichtGefunden;
    try {
        ergebnis = LoescheTrainer(nummer);
        if (ergebnis != TrainerLoeschung::NichtGefunden) {
            // With "mei" in the field the list is read for "M". Further typing under the same
            // letter does not read again, so the list must hold more than the coaches beginning
            // with "MEI".
            suche_.Liste() = TrainerOhneEinsatz(TrainerSuchtext(suchFeld_->text()).left(1));
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    switch (ergebnis) {
        case TrainerLoeschung::NichtGefunden:
            meldung::information(KeinTrainerRecordText);
            return;
        // The coach's own record is free in both cases, so the list is refreshed for both; only
        // the final message differs.
        case TrainerLoeschung::KetteBeschaedigt:
        case TrainerLoeschung::Geloescht:
            break;
    }
    // The lines are rebuilt before the message appears, so the deleted coach is no longer listed
    // behind it.
    FuelleListe();
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    loeschen_->setEnabled(!suche_.Liste().empty());
    suchFeld_->setFocus();
    if (ergebnis == TrainerLoeschung::KetteBeschaedigt) {
        meldung::fehler(TrainerKetteBeschaedigtText);
    } else {
        meldung::information(TrainerGeloeschtText);
    }
}

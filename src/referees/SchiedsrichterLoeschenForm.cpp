/*
 * Runs the search and the deletion in a window whose search field, list and button bar come from
 * the base class. Each change of the text goes through Edit1Change, which lets suche_ refresh the
 * list and decides whether the button is enabled. LoeschenButtonClick leads from the chosen line
 * back to a referee number, deletes, and then sends a shortened text through Edit1Change to load
 * the list again.
 */
#include "referees/SchiedsrichterLoeschenForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "referees/SchiedsrichterLoeschen.h"
#include "referees/SchiedsrichterSuchliste.h"

namespace {

constexpr int HilfeKontext = 3070;

}  // namespace

TSchiedsrichterLoeschen::TSchiedsrichterLoeschen(QWidget* eltern)
    : TNamenssucheFenster(
          eltern, {.objektName = QStringLiteral("SchiedsrichterLoeschen"),
                   .titel = QStringLiteral("Schiedsrichter löschen"),
                   .kopf = {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")},
                   .hinweis = QStringLiteral(
                       "Es werden nur die Schiedsrichter zum löschen angezeigt, die keine Einsätze haben."),
                   .hinweisName = QStringLiteral("Label4"),
                   .suchText = QStringLiteral("Such&kriterium (Name)"),
                   .listenText = QStringLiteral("Schiedsrichter&datenbank")}) {
    loeschen_ = knoepfe_->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    loeschen_->setEnabled(false);
    QPushButton* hilfe = knoepfe_->hilfe(HilfeKontext);
    QPushButton* abbrechen = knoepfe_->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    for (QPushButton* k : {loeschen_, hilfe, abbrechen}) k->setAutoDefault(false);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TSchiedsrichterLoeschen::LoeschenButtonClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TSchiedsrichterLoeschen::Edit1Change(const QString& text) {
    // Kept in normalised form, in capitals and trimmed, because the reload after a deletion takes
    // its first letter from here.
    suchtext_ = SchiedsrichterNamenssuche::Suchtext(text);
    loeschen_->setEnabled(ZeigeSchiedsrichterSuche(suche_, text, liste_).knopfAktiv);
}

void TSchiedsrichterLoeschen::LoeschenButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    // The button can be enabled without a selected line: it depends on the list holding a referee,
    // not on a name matching the search text.
    if (gewaehlt.isEmpty()) {
        meldung::information(QStringLiteral("Es wurde kein Schiedsrichter zum löschen ausgewählt."));
        suchFeld_->setFocus();
        return;
    }
    const QString zeile = gewaehlt.first()->text();
    if (!meldung::frageJaNein(QStringLiteral("Soll der ausgewählt Schiedsrichter \r") + zeile +
                        QStringLiteral("\rwirklich gelöscht werden ?"))) {
        return;
    }
    // A list row is not an index into the search list, which counts from 1 and may hold elements
    // that have no row; Element translates between them.
    const int element = suche_.Element(liste_->row(gewaehlt.first()));
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(element)].SchiedsrichterNummer;
    try {
        if (LoescheSchiedsrichter(nummer) == SchiriLoeschErgebnis::NichtGefunden) {
            meldung::information(QStringLiteral("Es wurde kein Record zum löschen gefunden."));
            // Nothing was deleted, so the list and the choice stay as they are, as they do after a
            // failed write.
            return;
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // The list again from the first letter of the search, its first line chosen.
    suche_.Vergiss();
    // Without the preceding Vergiss the loaded list would be kept and still show the deleted
    // referee. Calling the handler directly leaves the search field untouched: with "MEI" in it,
    // the list is loaded for "M".
    Edit1Change(suchtext_.left(1));
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    // Pressed on an emptied list it says that no referee is chosen.
    loeschen_->setEnabled(true);
    suchFeld_->setFocus();
    meldung::information(QStringLiteral("Der Schiedsrichter wurden aus der Datenbank gelöscht."));
}

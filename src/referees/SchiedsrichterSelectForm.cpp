/*
 * Connects the search field, the list and the information button of the picker. Each change of the
 * text runs one search step, which updates the list and decides whether the button is enabled. The
 * button and a double click in the list end in the same handler, which turns the selected row into
 * a referee number and has the command registry open the card.
 */
#include "referees/SchiedsrichterSelectForm.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "referees/SchiedsrichterSuchliste.h"
#include "shell/BefehlsRegister.h"

TSchiedsrichterSelect::TSchiedsrichterSelect(QWidget* eltern)
    : TNamenssucheFenster(eltern, {.objektName = QStringLiteral("SchiedsrichterSelect"),
                                   .titel = QStringLiteral("Schiedsrichter Auswahl"),
                                   .kopf = {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")},
                                   .suchText = QStringLiteral("Such&kriterium (Name)"),
                                   .suchName = QStringLiteral("Label2"),
                                   .listenText = QStringLiteral("Schiedsrichter&datenbank"),
                                   .listenName = QStringLiteral("Label3")}) {
    info_ = knoepfe_->knopf(QStringLiteral("Schiedsr. &Info"), QStringLiteral("SchiriInfoButton"));
    info_->setEnabled(false);
    QPushButton* hilfe = knoepfe_->hilfe(hilfe::SchiedsrichterAuswahl);
    QPushButton* zurueck = knoepfe_->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // A QDialog would otherwise let Enter in the search field press one of these buttons.
    for (QPushButton* k : {info_, hilfe, zurueck}) k->setAutoDefault(false);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterSelect::Edit1Change);
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterSelect::SchiriInfoButtonClick);
    // A double click anywhere in the list, an empty one included.
    liste_->viewport()->installEventFilter(this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

// The filter sits on the viewport because that is the widget which receives the list's mouse
// events. Returning true consumes the double click, so the list does not handle it as well.
bool TSchiedsrichterSelect::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == liste_->viewport() && ereignis->type() == QEvent::MouseButtonDblClick) {
        SchiriInfoButtonClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSchiedsrichterSelect::Edit1Change(const QString& text) {
    const SchiedsrichterNamenssuche::Schritt schritt = ZeigeSchiedsrichterSuche(suche_, text, liste_);
    // The information card opens only where its window is registered.
    info_->setEnabled(schritt.knopfAktiv && Befehlsregister().hatSchiedsrichterInfo());
}

void TSchiedsrichterSelect::SchiriInfoButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    // A double click can get here with nothing selected, even while the button is disabled, so the
    // empty selection is caught before first() is called on it.
    if (gewaehlt.isEmpty()) {
        meldung::information(QStringLiteral("Es wurde kein Schiedsrichter ausgewählt."));
        suchFeld_->setFocus();
        return;
    }
    // The visible row is not itself an index into the search's list; Element() translates it. The
    // shown lines must therefore still belong to the search's present state.
    const int element = suche_.Element(liste_->row(gewaehlt.first()));
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(element)].SchiedsrichterNummer;
    Befehlsregister().oeffneSchiedsrichterInfo(this, {nummer});
}

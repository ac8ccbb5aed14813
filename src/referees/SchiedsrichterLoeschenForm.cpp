#include "referees/SchiedsrichterLoeschenForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterLoeschen.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 3070;

}  // namespace

TSchiedsrichterLoeschen::TSchiedsrichterLoeschen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterLoeschen"));
    setWindowTitle(QStringLiteral("Schiedsrichter löschen"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")});
    auto* hinweis = new QLabel(
        QStringLiteral("Es werden nur die Schiedsrichter zum löschen angezeigt, die keine Einsätze haben."), this);
    hinweis->setObjectName(QStringLiteral("Label4"));
    hinweis->setWordWrap(true);
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(30);
    auto* suchText = new QLabel(QStringLiteral("Such&kriterium (Name)"), this);
    suchText->setBuddy(suchFeld_);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 52), schriftmass::zeilen(liste_, 14));
    auto* listenText = new QLabel(QStringLiteral("Schiedsrichter&datenbank"), this);
    listenText->setBuddy(liste_);

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    loeschen_->setEnabled(false);
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    for (QPushButton* k : {loeschen_, hilfe, abbrechen}) k->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(hinweis);
    layout->addWidget(suchText);
    layout->addWidget(suchFeld_);
    layout->addWidget(listenText);
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TSchiedsrichterLoeschen::LoeschenButtonClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    suchFeld_->setFocus();
}

void TSchiedsrichterLoeschen::Edit1Change(const QString& text) {
    suchtext_ = SchiedsrichterNamenssuche::Suchtext(text);
    SchiedsrichterNamenssuche::Schritt schritt;
    try {
        schritt = suche_.TextGeaendert(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        schritt.neuGeladen = true;
    }
    if (schritt.neuGeladen) FuelleListe();
    if (schritt.auswahl) liste_->setCurrentRow(*schritt.auswahl);
    loeschen_->setEnabled(schritt.knopfAktiv);
}

void TSchiedsrichterLoeschen::FuelleListe() {
    liste_->clear();
    liste_->addItems(suche_.Zeilen());
}

void TSchiedsrichterLoeschen::LoeschenButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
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
    const int element = suche_.Element(liste_->row(gewaehlt.first()));
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(element)].SchiedsrichterNummer;
    try {
        if (LoescheSchiedsrichter(nummer) == SchiriLoeschErgebnis::NichtGefunden) {
            meldung::information(QStringLiteral("Es wurde kein Record zum löschen gefunden."));
            return;
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // The list again from the first letter of the search, its first line chosen.
    suche_.Vergiss();
    Edit1Change(suchtext_.left(1));
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    // Pressed on an emptied list it says that no referee is chosen.
    loeschen_->setEnabled(true);
    suchFeld_->setFocus();
    meldung::information(QStringLiteral("Der Schiedsrichter wurden aus der Datenbank gelöscht."));
}

#include "coaches/TrainerLoeschenForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerLoeschen.h"
#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"

TTrainerLoeschen::TTrainerLoeschen(QWidget* eltern)
    : QDialog(eltern), suche_([](const QString& text) { return TrainerOhneEinsatz(text); }) {
    setObjectName(QStringLiteral("TrainerLoeschen"));
    setWindowTitle(QStringLiteral("Trainer löschen"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});
    auto* hinweis = new QLabel(TrainerLoeschenHinweis, this);
    hinweis->setObjectName(QStringLiteral("HinweisLabel"));
    hinweis->setWordWrap(true);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(MaxTrainerSuchtext);
    auto* suchLabel = new QLabel(QStringLiteral("&Suchkriterium (Name)"), this);
    suchLabel->setBuddy(edit1_);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 50), schriftmass::zeilen(liste_, 12));
    auto* listenLabel = new QLabel(QStringLiteral("Trainer &Datenbank"), this);
    listenLabel->setBuddy(liste_);

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    loeschen_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(hinweis);
    layout->addWidget(suchLabel);
    layout->addWidget(edit1_);
    layout->addWidget(listenLabel);
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);

    connect(edit1_, &QLineEdit::textChanged, this, &TTrainerLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TTrainerLoeschen::LoeschenButtonClick);
    edit1_->setFocus();
}

void TTrainerLoeschen::Edit1Change(const QString& text) {
    TNamensucheSchritt schritt;
    try {
        schritt = suche_.Suche(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche_.Liste().clear();
        schritt.gelesen = true;
    }
    if (schritt.gelesen) FuelleListe();
    if (schritt.auswahl >= 0) liste_->setCurrentRow(schritt.auswahl);
    loeschen_->setEnabled(!suche_.Liste().empty());
}

void TTrainerLoeschen::FuelleListe() {
    liste_->clear();
    for (const TTrainer& t : suche_.Liste()) {
        if (t.TrainerNummer != 0) liste_->addItem(TrainerAuswahlZeile(t));
    }
}

void TTrainerLoeschen::LoeschenButtonClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size()) || liste_->selectedItems().isEmpty()) {
        meldung::information(KeinTrainerZumLoeschenText);
        edit1_->setFocus();
        return;
    }
    const QString text = liste_->item(zeile)->text();
    if (!meldung::frageJaNein(TrainerLoeschenFrage(text))) return;
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer;
    TrainerLoeschung ergebnis = TrainerLoeschung::NichtGefunden;
    try {
        ergebnis = LoescheTrainer(nummer);
        if (ergebnis != TrainerLoeschung::NichtGefunden) {
            suche_.Liste() = TrainerOhneEinsatz(TrainerSuchtext(edit1_->text()).left(1));
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    switch (ergebnis) {
        case TrainerLoeschung::NichtGefunden:
            meldung::information(KeinTrainerRecordText);
            return;
        case TrainerLoeschung::KetteBeschaedigt:
        case TrainerLoeschung::Geloescht:
            break;
    }
    FuelleListe();
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    loeschen_->setEnabled(!suche_.Liste().empty());
    edit1_->setFocus();
    if (ergebnis == TrainerLoeschung::KetteBeschaedigt) {
        meldung::fehler(TrainerKetteBeschaedigtText);
    } else {
        meldung::information(TrainerGeloeschtText);
    }
}

/*
 * Lets the user find a coach by typing a name and open his information window. Each change of the
 * text goes to suche_, whose answer says whether the list has to be shown anew and which row to
 * select. The rows of the list box stand in the order of suche_.Liste(), and the button and a
 * double click both use the row as an index into it.
 */
#include "coaches/TrainerSelectForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerAuswahl.h"
#include "core/IoFehler.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

TTrainerSelect::TTrainerSelect(QWidget* eltern)
    : QDialog(eltern), suche_([](const QString& text) { return TrainerAuswahlListe(text); }) {
    setObjectName(QStringLiteral("TrainerSelect"));
    setWindowTitle(QStringLiteral("Trainer Auswahl"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* suchGruppe = new QGroupBox(QStringLiteral("Suchkriterium (Name)"), this);
    suchGruppe->setObjectName(QStringLiteral("SuchGroupBox"));
    edit_ = new QLineEdit(suchGruppe);
    edit_->setObjectName(QStringLiteral("Edit1"));
    edit_->setMaxLength(MaxTrainerSuchtext);
    auto* suchLayout = new QVBoxLayout(suchGruppe);
    suchLayout->addWidget(edit_);

    auto* listenGruppe = new QGroupBox(QStringLiteral("Trainer Datenbank"), this);
    listenGruppe->setObjectName(QStringLiteral("ListenGroupBox"));
    liste_ = new QListWidget(listenGruppe);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 45), schriftmass::zeilen(liste_, 14));
    auto* listenLayout = new QVBoxLayout(listenGruppe);
    listenLayout->addWidget(liste_);

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("&Trainer Inform."), QStringLiteral("TrainerInfoButton"));
    // Nothing is listed yet; Edit1Change enables the button once there are rows. As the default
    // button it answers Enter, and the others give up autoDefault so that they don't take this
    // over when focused.
    info_->setEnabled(false);
    info_->setDefault(true);
    knoepfe->hilfe(hilfe::TrainerSelect)->setAutoDefault(false);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"))->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(suchGruppe);
    layout->addWidget(listenGruppe, 1);
    layout->addWidget(knoepfe);

    connect(edit_, &QLineEdit::textChanged, this, &TTrainerSelect::Edit1Change);
    connect(info_, &QPushButton::clicked, this, &TTrainerSelect::TrainerInfoButtonClick);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TTrainerSelect::TrainerInfoButtonClick);
    edit_->setFocus();
}

void TTrainerSelect::Edit1Change(const QString& text) {
    TNamensucheSchritt schritt;
    try {
        schritt = suche_.Suche(text);
    } catch (const IoFehler& fehler) {
        // After a failed read the rows, the selection and the button stay as they were.
        meldung::fehler(fehler.meldung());
        return;
    }
    // Filling clears the selection, so the row is set afterwards. A negative auswahl selects
    // nothing.
    if (schritt.gelesen) ZeigeListe();
    if (schritt.auswahl >= 0) liste_->setCurrentRow(schritt.auswahl);
    info_->setEnabled(liste_->count() > 0);
}

void TTrainerSelect::ZeigeListe() {
    liste_->clear();
    // Sorting or filtering the rows here would make the button open the wrong coach.
    for (const TTrainer& t : suche_.Liste()) liste_->addItem(TrainerAuswahlZeile(t));
}

void TTrainerSelect::TrainerInfoButtonClick() {
    const int zeile = liste_->currentRow();
    // The button is enabled as soon as there are rows, even with none selected, when currentRow
    // gives -1.
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size()) || liste_->count() == 0) {
        meldung::information(QStringLiteral("Es wurde kein Trainer ausgewählt."));
        edit_->setFocus();
        return;
    }
    Befehlsregister().oeffneTrainerInformation(this, {suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer});
}

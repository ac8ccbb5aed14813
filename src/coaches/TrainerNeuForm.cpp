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
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 7100;

}  // namespace

TTrainerNeu::TTrainerNeu(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerNeu"));
    setWindowTitle(QStringLiteral("Neue Trainer eingeben"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("LabelLiga"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});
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

    connect(liste_, &TrainerListenGruppe::hinzufuegen, this, &TTrainerNeu::HinzufuegenButtonClick);
    connect(liste_, &TrainerListenGruppe::aendern, this, &TTrainerNeu::AendernButtonClick);
    connect(liste_, &TrainerListenGruppe::loeschen, this, &TTrainerNeu::LoeschenButtonClick);
    connect(speichern, &QPushButton::clicked, this, &TTrainerNeu::SpeichernButtonClick);
}

void TTrainerNeu::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerNeu::FormActivate() { LeereFormular(); }

void TTrainerNeu::HinzufuegenButtonClick() {
    if (FuegeStationHinzu(this, person_->Anzeigename(), stationen_)) ZeigeStationen();
}

void TTrainerNeu::AendernButtonClick(int zeile) {
    if (!AendereStation(this, person_->Anzeigename(), stationen_, static_cast<std::size_t>(zeile - 1))) return;
    ZeigeStationen();
    liste_->setzeAuswahl(zeile);
}

void TTrainerNeu::LoeschenButtonClick(int zeile) {
    if (LoescheStationNachFrage(stationen_, static_cast<std::size_t>(zeile - 1))) ZeigeStationen();
}

void TTrainerNeu::ZeigeStationen() {
    std::vector<QStringList> zeilen;
    for (const TTrainerStation& s : stationen_) zeilen.push_back(StationsZeile(s));
    liste_->fuelle(zeilen);
    if (isVisible()) PasseFensterAn(this);
}

void TTrainerNeu::SpeichernButtonClick() {
    const TTrainerEingaben eingaben = person_->Eingaben();
    const TTrainerPruefung pruefung = PruefeTrainerEingabe(eingaben);
    if (!pruefung.ok) {
        meldung::fehler(pruefung.text);
        person_->Feld(pruefung.feld)->setFocus();
        return;
    }
    const auto duplikatDialog = [this](const std::vector<TTrainer>& kandidaten) {
        const std::optional<TrainerDuplikatAntwort> antwort =
            Befehlsregister().oeffneTrainerDuplikat(this, TrainerDuplikatAufruf{kandidaten});
        return antwort ? antwort->Ergebnis : TrainerDuplikatAntwort{}.Ergebnis;
    };
    TTrainerNeuErgebnis ergebnis;
    try {
        ergebnis = SpeichereNeuenTrainer(eingaben, stationen_, duplikatDialog);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    if (!ergebnis.gespeichert) return;
    meldung::information(TrainerAufgenommenText());
    LeereFormular();
}

void TTrainerNeu::LeereFormular() {
    stationen_.clear();
    person_->Leere();
    ZeigeStationen();
    person_->nachname()->setFocus();
}

#include "coaches/TrainerAndereLigaForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerSuchliste.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Meldungen.h"
#include "players/KaderZiehListen.h"
#include "shell/BefehlsRegister.h"

TTrainerAndereLiga::TTrainerAndereLiga(QWidget* eltern)
    : TAndereLigaUebernahme(eltern, {.objektName = QStringLiteral("TrainerAndereLiga"),
                                     .titel = QStringLiteral("Trainer aus einer anderen Liga übernehmen"),
                                     .kopf = {.textName = QStringLiteral("Label1"),
                                              .flaggenName = QStringLiteral("FlaggenPanel")},
                                     .suchLaenge = MaxTrainerSuchtext,
                                     .listenBreite = 45,
                                     .datenbankText = QStringLiteral("Trainer Datenbank der "),
                                     .infoText = QStringLiteral("Trainer &Info"),
                                     .infoName = QStringLiteral("TrainerInfoButton"),
                                     .hilfeKontext = HilfeKontext}),
      suche_([](const QString& text) { return TrainerAuswahlListe(text); }) {
    zuletzt_ = liste1_;
    ziehen_ = new KaderZiehListen(liste1_, liste2_, loeschen_, this);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TTrainerAndereLiga::Edit1Change);
    connect(ziehen_, &KaderZiehListen::gedrueckt, this, [this](QListWidget* liste) { zuletzt_ = liste; });
    connect(ziehen_, &KaderZiehListen::hinzufuegen, this, &TTrainerAndereLiga::ListBox2DragDrop);
    connect(ziehen_, &KaderZiehListen::entfernen, this, &TTrainerAndereLiga::LoeschButtonDragDrop);
    connect(info_, &QPushButton::clicked, this, &TTrainerAndereLiga::TrainerInfoButtonClick);
}

TTrainerAndereLiga::~TTrainerAndereLiga() = default;

TLigaControl TTrainerAndereLiga::QuellKontext(const TLiga& liga) { return TrainerQuellKontext(liga); }

void TTrainerAndereLiga::LeereAuswahl() {
    uebernahme_.Leere();
    suche_.Liste().clear();
}

QStringList TTrainerAndereLiga::Uebernahmezeilen() const { return uebernahme_.Zeilen(); }

void TTrainerAndereLiga::EntferneUebernahme(int zeile) {
    if (zeile >= 0 && zeile < uebernahme_.Anzahl()) uebernahme_.Entferne(zeile);
}

QString TTrainerAndereLiga::EntferntText(const QString& text) const { return TrainerEntferntText(text); }

void TTrainerAndereLiga::Edit1Change(const QString& text) {
    ZeigeTrainerSuche(suche_, text, liste1_, [this] { FuelleListe(); });
    info_->setEnabled(!suche_.Liste().empty() && Befehlsregister().hatTrainerInformation());
    zuletzt_ = liste1_;
}

void TTrainerAndereLiga::FuelleListe() {
    liste1_->clear();
    for (const TTrainer& t : suche_.Liste()) liste1_->addItem(TrainerAuswahlZeile(t));
}

void TTrainerAndereLiga::ListBox2DragDrop() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(suche_.Liste().size())) return;
    if (!uebernahme_.Fuege(suche_.Liste()[static_cast<std::size_t>(zeile)])) {
        meldung::information(TrainerZweimalText(liste1_->item(zeile)->text()));
        return;
    }
    ZeigeUebernahmeliste();
}

void TTrainerAndereLiga::TrainerInfoButtonClick() {
    const bool ausSuche = zuletzt_ == liste1_;
    const int zeile = zuletzt_->currentRow();
    std::uint16_t nummer = 0;
    if (ausSuche && zeile >= 0 && zeile < static_cast<int>(suche_.Liste().size())) {
        nummer = suche_.Liste()[static_cast<std::size_t>(zeile)].TrainerNummer;
    } else if (!ausSuche && zeile >= 0 && zeile < uebernahme_.Anzahl()) {
        nummer = uebernahme_.Eintraege()[static_cast<std::size_t>(zeile)].TrainerNummer;
    }
    if (nummer == 0) return;
    // The information names the clubs of the league current now.
    SichereMannschaften();
    try {
        ClearMannschaften();
        LadeMannschaften();
        Befehlsregister().oeffneTrainerInformation(this, {nummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    StelleMannschaftenWiederHer();
}

void TTrainerAndereLiga::SchreibeUebernahme() {
    const int geschrieben = UebernehmeTrainer(uebernahme_.Eintraege(), Ziel(), Quelle(),
                                              [](const QString& text) { meldung::information(text); });
    if (geschrieben > 0) meldung::information(TrainerAufgenommenText(Ziel().LigaName.q()));
}

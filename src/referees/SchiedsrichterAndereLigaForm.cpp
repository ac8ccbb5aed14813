#include "referees/SchiedsrichterAndereLigaForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Meldungen.h"
#include "players/KaderZiehListen.h"
#include "referees/SchiedsrichterSuchliste.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 3010;

}  // namespace

TSchiedsrichterAndereLiga::TSchiedsrichterAndereLiga(QWidget* eltern)
    : TAndereLigaUebernahme(eltern, {.objektName = QStringLiteral("SchiedsrichterAndereLiga"),
                                     .titel = QStringLiteral("Schiedsrichter aus einer anderen Liga übernehmen"),
                                     .kopf = {.textName = QStringLiteral("Label1")},
                                     .suchLaenge = 30,
                                     .listenBreite = 50,
                                     .datenbankText = QStringLiteral("Schiedsrichter Datenbank der\n"),
                                     .infoText = QStringLiteral("Schiedsr. &Info"),
                                     .infoName = QStringLiteral("SchiriInfoButton"),
                                     .hilfeKontext = HilfeKontext}) {
    zuletzt_ = liste1_;
    auto* ziehen = new KaderZiehListen(liste1_, liste2_, loeschen_, this);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterAndereLiga::Edit1Change);
    connect(ziehen, &KaderZiehListen::gedrueckt, this, [this](QListWidget* liste) { zuletzt_ = liste; });
    connect(ziehen, &KaderZiehListen::hinzufuegen, this, &TSchiedsrichterAndereLiga::ListBox2DragDrop);
    connect(ziehen, &KaderZiehListen::entfernen, this, &TSchiedsrichterAndereLiga::LoeschButtonDragDrop);
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterAndereLiga::SchiriInfoButtonClick);
}

TSchiedsrichterAndereLiga::~TSchiedsrichterAndereLiga() = default;

std::unique_ptr<QMimeData> TSchiedsrichterAndereLiga::ZiehDaten(const QString& quelle) {
    return std::unique_ptr<QMimeData>(KaderZiehListen::ZiehDaten(quelle));
}

TLigaControl TSchiedsrichterAndereLiga::QuellKontext(const TLiga& liga) {
    WaehleLiga(liga.LigaName.sv());
    return LigaControl;
}

void TSchiedsrichterAndereLiga::LeereAuswahl() {
    uebernahme_.Leere();
    suche_ = SchiedsrichterNamenssuche(SchiedsrichterNamenssuche::Abfrage::Name);
}

QStringList TSchiedsrichterAndereLiga::Uebernahmezeilen() const { return uebernahme_.Zeilen(); }

void TSchiedsrichterAndereLiga::EntferneUebernahme(int zeile) {
    if (zeile >= 0 && zeile < uebernahme_.Anzahl()) uebernahme_.Entferne(zeile);
}

QString TSchiedsrichterAndereLiga::EntferntText(const QString& text) const {
    return QStringLiteral("Der Schiedsrichter ") + text + QStringLiteral("\rwurde aus der Übernahmeliste entfernt !");
}

void TSchiedsrichterAndereLiga::Edit1Change(const QString& text) {
    const SchiedsrichterNamenssuche::Schritt schritt = ZeigeSchiedsrichterSuche(suche_, text, liste1_, [this] {
        QStringList zeilen;
        for (int z = 0;; ++z) {
            const int element = suche_.Element(z);
            if (element == 0) break;
            zeilen << UebernahmeZeile(suche_.Liste()[static_cast<std::size_t>(element)]);
        }
        return zeilen;
    });
    info_->setEnabled(schritt.knopfAktiv && Befehlsregister().hatSchiedsrichterInfo());
    zuletzt_ = liste1_;
}

void TSchiedsrichterAndereLiga::ListBox2DragDrop() {
    const int zeile = liste1_->currentRow();
    const int element = suche_.Element(zeile);
    if (zeile < 0 || element == 0) return;
    const TSchiedsrichter& satz = suche_.Liste()[static_cast<std::size_t>(element)];
    if (!uebernahme_.Fuege(satz)) {
        meldung::information(QStringLiteral("Der Schiedsrichter ") + liste1_->item(zeile)->text() +
                             QStringLiteral("\rkann nicht zweimal ausgewählt werden."));
        return;
    }
    ZeigeUebernahmeliste();
}

void TSchiedsrichterAndereLiga::SchiriInfoButtonClick() {
    const bool ausSuche = zuletzt_ == liste1_;
    const int zeile = zuletzt_->currentRow();
    std::uint16_t nummer = 0;
    if (ausSuche && zeile >= 0 && suche_.Element(zeile) != 0) {
        nummer = suche_.Liste()[static_cast<std::size_t>(suche_.Element(zeile))].SchiedsrichterNummer;
    } else if (!ausSuche && zeile >= 0 && zeile < uebernahme_.Anzahl()) {
        nummer = uebernahme_.Eintraege()[static_cast<std::size_t>(zeile) + 1].SchiedsrichterNummer;
    }
    if (nummer == 0) return;
    try {
        // The information reads the clubs of the other league.
        ClearMannschaften();
        LadeMannschaften();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    Befehlsregister().oeffneSchiedsrichterInfo(this, {nummer});
}

void TSchiedsrichterAndereLiga::SchreibeUebernahme() {
    const TSchiriUebernahme plan = PlaneUebernahme(uebernahme_.Eintraege(), Ziel(), Quelle());
    for (const QString& text : plan.Duplikate) meldung::information(text);
    if (::SchreibeUebernahme(plan)) {
        meldung::information(QStringLiteral("Die neuen Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    }
}

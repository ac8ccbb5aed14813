/*
 * Runs the window that finds a player by name and deletes him. Edit1Change refills the list
 * through suche_; list row 0 belongs to SaisonSpieler[1], so both button handlers add 1.
 * LoeschenButtonClick asks the user, then looks for squads with the player, and calls
 * LoescheSpieler when there are none. Afterwards it closes the gap in SaisonSpieler and refills
 * the list from there, without a new search.
 */
#include "players/SpielerDatenbankLoeschenForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "core/IoFehler.h"
#include "core/TSpieler.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "players/SpielerDatenbankLoeschen.h"
#include "players/SpielerSuchliste.h"
#include "shell/Ansichtskopf.h"

namespace {
constexpr int HilfeKontext = 4090;
}

TSpielerDatenbankLoeschen::TSpielerDatenbankLoeschen(QWidget* eltern)
    : TNamenssucheFenster(eltern, {.objektName = QStringLiteral("SpielerDatenbankLoeschen"),
                                   .titel = QStringLiteral("Spieler aus Datenbank löschen"),
                                   .kopf = {.text = Ansichtskopf::Text::Liga,
                                            .schrift = Ansichtskopf::Schrift::Fett,
                                            .textName = QStringLiteral("Label1"),
                                            .flaggenName = QStringLiteral("FlaggenPanel")},
                                   .hinweis = LoeschenHinweisText,
                                   .hinweisName = QStringLiteral("HinweisLabel"),
                                   .suchText = QStringLiteral("&Suchkriterium (Name)"),
                                   .suchLaenge = SpielerNamenSuche::MaxSchluessel,
                                   .listenText = QStringLiteral("Spieler Datenbank"),
                                   .listenZeilen = 12}) {
    loeschen_ = knoepfe_->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    historie_ = knoepfe_->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe_->hilfe(HilfeKontext);
    knoepfe_->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Both stay off until Edit1Change reports a hit.
    loeschen_->setEnabled(false);
    historie_->setEnabled(false);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSpielerDatenbankLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TSpielerDatenbankLoeschen::LoeschenButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerDatenbankLoeschen::SpielerHistorieButtonClick);
}

void TSpielerDatenbankLoeschen::Edit1Change() {
    // Without a result the buttons keep their state.
    if (!ZeigeSpielerSuche(suche_, suchFeld_->text(), liste_, SpielerLoeschenListenZeile)) return;
    const bool treffer = suche_.Anzahl() > 0;
    loeschen_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

void TSpielerDatenbankLoeschen::LoeschenButtonClick() {
    const int zeile = liste_->gewaehlteZeile();
    if (zeile < 0 || zeile >= suche_.Anzahl()) {
        meldung::information(KeinSpielerZumLoeschenText);
        suchFeld_->setFocus();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(zeile) + 1;
    const QString text = liste_->item(zeile)->text();
    if (!meldung::frageJaNein(LoeschenFrage(text))) return;
    const std::uint16_t nummer = SaisonSpieler[index].SpielerNummer;
    try {
        const std::vector<TKaderFundstelle> funde = KaderMitSpieler(nummer);
        // Each season found gets its own message, and the record stays untouched. An IoFehler
        // while the squads are being read also skips the deletion, so a player is not removed
        // after an incomplete check.
        if (!funde.empty()) {
            for (const TKaderFundstelle& fund : funde) meldung::fehler(NochImKaderText(text, fund));
            suchFeld_->setFocus();
            return;
        }
        LoescheSpieler(nummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(GeloeschtText(text));
    // Moves the later hits down by one and empties the last slot. With three hits and row 1
    // chosen, index is 2: the third record goes to slot 2, and slot 3 takes the content of slot 4.
    // The loop stops one short of MaxSaisonSpieler, because i + 1 must stay inside the array.
    for (std::size_t i = index; i < MaxSaisonSpieler; ++i) SaisonSpieler[i] = SaisonSpieler[i + 1];
    SaisonSpieler[MaxSaisonSpieler] = TSpieler{};
    suche_.UebernimmSaisonSpieler();
    FuelleSpielerListe(liste_, suche_, SpielerLoeschenListenZeile);
    // Deleting the last remaining hit switches both buttons off.
    const bool treffer = suche_.Anzahl() > 0;
    loeschen_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

void TSpielerDatenbankLoeschen::SpielerHistorieButtonClick() {
    const int zeile = liste_->gewaehlteZeile();
    // With no row selected the click does nothing; unlike deleting, it gives no message.
    if (zeile < 0 || zeile >= suche_.Anzahl()) return;
    ZeigeSpielerHistorie(this, SaisonSpieler[static_cast<std::size_t>(zeile) + 1]);
}

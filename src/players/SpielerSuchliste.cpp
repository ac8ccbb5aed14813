/*
 * Connects the name search with a list widget: a changed text runs a search step, and the hits it
 * leaves in the shared SaisonSpieler become list items. Opening a history borrows the same shared
 * list, so its content is saved and restored around the window.
 */
#include "players/SpielerSuchliste.h"

#include <QListWidget>
#include <vector>

#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Meldungen.h"
#include "players/SpielerHistorieForm.h"
#include "shell/dienste/SpielerDienste.h"

std::optional<SpielerNamenSuche::Schritt> ZeigeSpielerSuche(SpielerNamenSuche& suche, const QString& text,
                                                            QListWidget* liste,
                                                            const std::function<QString(const TSpieler&)>& zeile) {
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = suche.Eingabe(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // Forgetting the search state makes the next text read the file again instead of building
        // on a failed read.
        suche.Vergessen();
        return std::nullopt;
    }
    if (schritt.neuGelesen || schritt.geleert) FuelleSpielerListe(liste, suche, zeile);
    return schritt;
}

void FuelleSpielerListe(QListWidget* liste, const SpielerNamenSuche& suche,
                        const std::function<QString(const TSpieler&)>& zeile) {
    liste->clear();
    const int n = suche.Anzahl();
    // Hits count from 1, so list row 0 shows SaisonSpieler[1].
    for (int i = 1; i <= n; ++i) liste->addItem(zeile(SaisonSpieler[static_cast<std::size_t>(i)]));
    ListeNachInhalt(*liste, GroesstesFenster.width() / 2);
}

void ZeigeSpielerHistorie(QWidget* eltern, TSpieler spieler) {
    std::vector<TSpieler> gesichert(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(gesichert, MaxSaisonSpieler);
    try {
        TSpielerHistorie fenster(eltern);
        fenster.SetzeAufruf({spieler, 0});
        fenster.exec();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Stands after the handler, so the hits also come back when the history ended with a file
    // error.
    StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
}

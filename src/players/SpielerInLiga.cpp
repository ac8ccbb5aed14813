/*
 * Opens a window for a player of another league and afterwards restores what the caller had open.
 * Both functions save the opener's state, switch the league under a context guard, run the dialog
 * modally, and give the state back after the try block, so this also happens when a file cannot be
 * read.
 */
#include "players/SpielerInLiga.h"

#include <span>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/OeffnerStand.h"
#include "core/SpielerDatei.h"
#include "platform/Meldungen.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerHistorieForm.h"
#include "shell/dienste/SpielerDienste.h"

void AendereSpielerInLiga(QWidget* fenster, const std::function<void()>& waehleLiga, std::uint16_t nummer,
                          const QString& nachname, const std::function<void(const TSpieler&)>& uebernimm) {
    OeffnerStand stand;
    try {
        KontextWache kontext;
        ClearSaisonSpieler();
        ClearMannschaften();
        waehleLiga();
        // Number and surname go into entry 1 after the clearing and before LadeSaisonSpieler,
        // which fills in the rest of the record from them.
        SaisonSpieler[1].SpielerNummer = nummer;
        SaisonSpieler[1].Nachname.setQ(nachname);
        LadeSaisonSpieler();
        LadeMannschaften();
        TSpielerDatenbankAendern aendern(fenster);
        aendern.SetzeEinSpieler(true);
        aendern.exec();
        // If entry 1 now holds another number or none, uebernimm is not called and the caller
        // keeps its old record.
        if (SaisonSpieler[1].SpielerNummer == nummer) {
            SpielerBilderSetzen(std::span<TSpieler>(&SaisonSpieler[1], 1));
            uebernimm(SaisonSpieler[1]);
        }
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    stand.gibZurueck();
}

void ZeigeSpielerHistorieInLiga(QWidget* fenster, const std::function<void()>& waehleLiga,
                                const std::function<TSpieler()>& spieler) {
    OeffnerStand stand;
    try {
        KontextWache kontext;
        waehleLiga();
        TSpielerHistorie historie(fenster);
        // spieler() is asked after waehleLiga, so it can look the player up in the league that is
        // now current.
        historie.SetzeAufruf({spieler(), 0});
        historie.exec();
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    stand.gibZurueck();
}

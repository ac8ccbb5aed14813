#pragma once
// Opening a season of a league into memory and closing it again: the data side of the season
// window and of the main window's close command.

#include <QString>
#include <string_view>

struct TLigaSaisonEintrag;

// Makes `saison` of the league named `ligaName` the open season. Refused (false, nothing
// changed) when the season is empty or no league of LigaListe has that name. Otherwise it
// clears the context and the season model (LigaControl, Mannschaften, Spieltage, Starttabelle,
// SaisonDaten, Kader, SpielerPuffer, the detail groups), makes the league current, sets the
// season and, for "1991/92" of a promotion or relegation round, IstRundenliga and the base
// league's extension RundenStammExt; then it loads, in this order, the season record, the club
// file, the matchdays, the sports-court rulings, the fixture extras and the squad (of the base
// league for a round), sets LetzterSpielplanSpieltag to the highest matchday with fixtures and
// starts the bitmap names afresh. Missing files count as empty. When a file cannot be read the
// season is closed again (SchliesseSaison) and the IoFehler reaches the caller.
bool OeffneSaison(std::string_view ligaName, std::string_view saison);

// Clears the context (no league, no season), the clubs, matchdays, start table, season record,
// squad, player buffer, match index and match details, and empties the sports-court rulings
// and the fixture extras. Nothing is written.
void SchliesseSaison();

// Loads the season of a season-list entry into the season model for a look at another season:
// clears SaisonDaten, Spieltage and Starttabelle and empties the rulings, makes the entry's league
// current in LigaControl (name, extension, data directory, season; nothing else changes), then
// reads its season record, matchdays and rulings. False, with the model left cleared, when the
// season record is missing; the IoFehler of an unreadable file reaches the caller.
bool LadeSaisonEintrag(const TLigaSaisonEintrag& eintrag);

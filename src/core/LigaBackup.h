#pragma once
// The stack of saved league contexts, used around every look into another league or season,
// and the single-level backups of parts of the open season.

#include <cstdint>

#include "core/TLigaControl.h"

// The most contexts the stack holds.
constexpr int MaxLigaControlTiefe = 255;

// Saves a copy of LigaControl on the stack. A push onto a full stack (255 contexts) is a
// caller error: it is refused with a warning in the log and returns false.
bool PushLigaControl();

// Restores the context saved last (every field), then clears SaisonDaten, Mannschaften and
// Spieltage and reloads the open season named by the restored context from its files (also
// when no season is open). A pop on an empty stack is a caller error: it changes nothing,
// writes a warning to the log and returns false. When a file of the season cannot be read
// during the reload, the season is closed (SchliesseSaison: no league, no season, the season
// data, rulings and fixture extras emptied) before the IoFehler reaches the caller, as when
// opening a season fails.
bool PopLigaControl();

// Pushes the context while it lives and gives the open season back on every way out of its
// scope, an exception included. The regular end pops through `beende`, so that an error of that
// reload reaches the caller; a pop left to the destructor swallows its IoFehler, because the
// error that ends the scope is on its way already.
class KontextWache {
public:
    KontextWache() : aktiv_(PushLigaControl()) {}
    ~KontextWache();
    KontextWache(const KontextWache&) = delete;
    KontextWache& operator=(const KontextWache&) = delete;

    // Pops the context now (once); throws the IoFehler of the reload.
    void beende();

private:
    bool aktiv_;
};

// Keeps a copy of LigaControl and puts it back on every way out of its scope, for a look into
// another league that changes the context but not the open season's data.
class LigaControlSicherung {
public:
    LigaControlSicherung() : gesichert_(LigaControl) {}
    ~LigaControlSicherung() { LigaControl = gesichert_; }
    LigaControlSicherung(const LigaControlSicherung&) = delete;
    LigaControlSicherung& operator=(const LigaControlSicherung&) = delete;

    const TLigaControl& gesichert() const { return gesichert_; }

private:
    TLigaControl gesichert_;
};

// The number of contexts on the stack.
int LigaControlTiefe();

// Whether the context saved last holds a season; false for an empty stack.
bool ObersterKontextHatSaison();

// The context of the open season: the one saved first on the stack, or LigaControl itself while
// the stack is empty.
TLigaControl OffenerKontext();

// Clears the season data that PopLigaControl reloads (season record, clubs, matchdays, squad),
// then loads them and the rulings and fixture extras for the season, extension and
// directories of LigaControl.
void LadeOffeneSaisonNeu();

// Single-level backups: a save overwrites an earlier one; a restore puts the saved copy back
// and releases it. A restore without a save changes nothing and returns false.
void SichereSaisonDaten();
bool StelleSaisonDatenWiederHer();
void SichereMannschaften();
bool StelleMannschaftenWiederHer();

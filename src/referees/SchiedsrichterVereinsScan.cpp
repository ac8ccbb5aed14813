/*
 * Steps through the leagues of one kind under a pushed league context and hands each to a derived
 * class. StarteScan builds the list and creates wache_, whose presence alone means a scan is
 * running; each ScanSchritt takes the next league, and the last gives the context back.
 * FuerGepfiffeneVereinsspiele reads the season globals, so a season must be loaded before it is
 * called.
 */
#include "referees/SchiedsrichterVereinsScan.h"

#include <algorithm>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SaisonDetailLeser.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/ZPfad.h"

std::vector<TLiga> LigenDerGleichenArt(const TLigaControl& offen) {
    std::vector<TLiga> ligen;
    for (std::size_t l = 1; l <= LigenInListe(); ++l) {
        const TLiga& liga = LigaListe[l];
        if (liga.LigaExt.sv() != liga.StammExt.sv()) continue;
        if (liga.FrauenLiga != offen.FrauenLiga || liga.JuniorenKlasse != offen.JuniorenKlasse) continue;
        if (liga.LigaName.empty() || !pfad::istVerzeichnis(VonZPfad(liga.DatenPfad.q()))) continue;
        ligen.push_back(liga);
    }
    return ligen;
}

void FuerGepfiffeneVereinsspiele(std::uint16_t verein,
                                 const std::function<void(int spieltag, const TSpielpaarung& paarung)>& spiel) {
    SaisonDetailLeser details;
    // The counts from the season record are capped, so the loops stay within 46 matchdays of 12
    // matches.
    const int spieltage = std::min<int>(SaisonDaten.AktuellerSpieltag, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int tag = 1; tag <= spieltage; ++tag) {
        for (int s = 1; s <= spiele; ++s) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[s];
            if (p.Spielstatus != 1 && p.Spielstatus != 2) continue;
            if (p.HeimVerein != verein && p.GastVerein != verein) continue;
            if (!details.LadeSpiel(p.Spielnummer)) continue;
            spiel(tag, p);
        }
    }
}

SchiedsrichterVereinsScan::SchiedsrichterVereinsScan() : offen_(LigaControl) {}

SchiedsrichterVereinsScan::~SchiedsrichterVereinsScan() { BrecheScanAb(); }

void SchiedsrichterVereinsScan::StarteScan() {
    BrecheScanAb();
    leereZeilen();
    // The open league's kind, not the kind of whatever league a scanned season made current.
    ligen_ = LigenDerGleichenArt(offen_);
    naechste_ = 0;
    wache_ = std::make_unique<KontextWache>();
    // With no league to visit the scan is over at once, and nachLetzterLiga is not called.
    if (ligen_.empty()) BrecheScanAb();
}

void SchiedsrichterVereinsScan::ScanSchritt() {
    if (ScanFertig()) return;
    // Counted before the work: with three leagues naechste_ is 3 while the third is still in
    // progress.
    const TLiga liga = ligen_[static_cast<std::size_t>(naechste_++)];
    try {
        const pfad::Vorgang vorgang;
        WaehleLiga(liga.LigaName.sv());
        ClearMannschaften();
        LadeMannschaften();
        inLiga(liga);
    } catch (...) {
        BrecheScanAb();
        throw;
    }
    if (naechste_ < ScanAnzahl()) return;
    // Moved out first, so ScanFertig already holds if beende throws or nachLetzterLiga asks.
    std::unique_ptr<KontextWache> wache = std::move(wache_);
    wache->beende();
    nachLetzterLiga();
}

void SchiedsrichterVereinsScan::BrecheScanAb() {
    if (!wache_) return;
    // wache_ is empty before beende runs, so a second call does nothing. The destructor relies on
    // no exception leaving here.
    std::unique_ptr<KontextWache> wache = std::move(wache_);
    try {
        wache->beende();
    } catch (...) {
        // The open season is reloaded by the window's own context when it closes.
    }
}

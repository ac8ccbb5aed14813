#pragma once
// The walk the club-wide referee views share: every league of the open league's kind that keeps
// its own club and person files, one league per step, so that a window runs it from its event
// loop and stays painted and closable meanwhile. The league context is pushed when the walk
// starts and popped by its last step or when it is broken off; each step makes its league
// current with the league's club file loaded and hands it to the view's rule (`inLiga`), which
// collects its rows from the league family's seasons, most often with FuerGepfiffeneVereinsspiele.
//
//     class MeineSicht : public SchiedsrichterVereinsScan {
//         void leereZeilen() override { zeilen_.clear(); }
//         void inLiga(const TLiga& liga) override { ... }
//     };
//     sicht.StarteScan();
//     while (!sicht.ScanFertig()) sicht.ScanSchritt();

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/TLiga.h"
#include "core/TLigaControl.h"

class KontextWache;
struct TSpielpaarung;

// The leagues a club-wide referee scan looks at, in index order: leagues that keep their own
// club and person files, of the kind (women's flag, junior class) of `offen`, with a name and a
// data directory that exists.
std::vector<TLiga> LigenDerGleichenArt(const TLigaControl& offen);

// Every match of the loaded season with status 1 or 2 in which club `verein` plays, up to the
// season's current matchday, whose details could be loaded into the detail groups: `spiel` gets
// its matchday and pairing while they are loaded.
void FuerGepfiffeneVereinsspiele(std::uint16_t verein,
                                 const std::function<void(int spieltag, const TSpielpaarung& paarung)>& spiel);

class SchiedsrichterVereinsScan {
public:
    // Takes a copy of LigaControl: the open league.
    SchiedsrichterVereinsScan();
    virtual ~SchiedsrichterVereinsScan();
    SchiedsrichterVereinsScan(const SchiedsrichterVereinsScan&) = delete;
    SchiedsrichterVereinsScan& operator=(const SchiedsrichterVereinsScan&) = delete;

    const TLigaControl& OffeneLiga() const { return offen_; }

    // The scan in steps: the rows emptied, the context pushed. IoFehler of a damaged file passes
    // through ScanSchritt, with the scan ended.
    void StarteScan();
    bool ScanFertig() const { return !wache_; }
    int ScanAnzahl() const { return static_cast<int>(ligen_.size()); }
    int ScanErledigt() const { return naechste_; }
    // Works on the next league; the last step pops the context and then calls nachLetzterLiga.
    void ScanSchritt();
    void BrecheScanAb();

protected:
    // Every row of an earlier scan goes.
    virtual void leereZeilen() = 0;
    // The rows of one league, current with its club file loaded.
    virtual void inLiga(const TLiga& liga) = 0;
    // Once the context is given back after the last league.
    virtual void nachLetzterLiga() {}

    TLigaControl offen_;

private:
    std::vector<TLiga> ligen_;
    int naechste_ = 0;
    std::unique_ptr<KontextWache> wache_;
};

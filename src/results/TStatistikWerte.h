#pragma once
// The counts of a matchday's statistics: spectators, goals, the goals by kind, missed penalties
// and cards, for one matchday or added up over several. The matchday page sums them up to its
// matchday, the season's overviews of cards, penalties and goals per round matchday, and the
// statistics chart takes a matchday's record through them:
//
//     TStatistikWerte summe;
//     for (const TSpieltagStatistik& satz : saetze) summe.Addiere(satz);
//     summe += TStatistikWerte::Aus(weitererSatz);
//
// A statistics record holds no goal count: the goals are the caller's, counted from the matches.

#include <cstdint>

#include "core/TStatistikSaetze.h"

struct TStatistikWerte {
    std::int64_t Zuschauer = 0;
    std::int64_t Tore = 0;
    std::int64_t Elfmetertore = 0;
    std::int64_t Eigentore = 0;
    std::int64_t Freistosstore = 0;
    std::int64_t Kopfballtore = 0;
    std::int64_t VerschosseneElfmeter = 0;
    std::int64_t GelbeKarten = 0;
    std::int64_t GelbRoteKarten = 0;
    std::int64_t RoteKarten = 0;

    // The counts of one record (goals 0).
    static TStatistikWerte Aus(const TSpieltagStatistik& satz);
    // Adds the counts of one record.
    void Addiere(const TSpieltagStatistik& satz);
    TStatistikWerte& operator+=(const TStatistikWerte& w);
};

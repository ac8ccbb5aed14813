#pragma once
// The parameters and answers of the player windows' services: plain values, no window.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "core/TTrainer.h"

// Who opens the squad view for one club: the menu, the champions list (which shows a title
// season's squad and lets nothing be changed), the card statistics of a club's season, the card
// history of a club.
enum class KaderOeffner : std::uint8_t { Menue, LandesChampion, KartenVerein, KartenHistorie };

// The squad view of one club of the season in memory, which the caller has loaded: the club is
// chosen at once and cannot be changed in the window.
struct SpielerkaderAufruf {
    std::uint16_t VereinsNummer = 0;
    KaderOeffner Oeffner = KaderOeffner::Menue;
};

// What the squad tool window answers: whether it added players, so that the caller reads the
// squad again.
struct SpielerkaderErweiternAntwort {
    bool KaderGeaendert = false;
};

// A window about one player: his record (it goes into SpielerPuffer) and, for the season
// information, the club whose season is shown. The season information may load other players
// into SaisonSpieler; the registry gives the caller's back when it closes.
struct SpielerAufruf {
    TSpieler Spieler{};
    std::uint16_t VereinsNummer = 0;
};

// A squad editor that takes a player found by the global player search into a club's squad of
// the open season: the club, the player's surname and, for another league, that league's name.
struct SpielerUebernahmeAufruf {
    std::uint16_t VereinsNummer = 0;
    QString LigaName;
    QString Nachname;
};

// The duplicate dialog over coaches (its coach mode): the coach records found, in file order.
struct TrainerDuplikatAufruf {
    std::vector<TTrainer> Kandidaten;
};

// Its decision: 1 the typed coach is saved; 4 (also when the dialog was closed otherwise)
// nothing is saved.
struct TrainerDuplikatAntwort {
    std::uint8_t Ergebnis = 4;
};

// A player's own goals in the league family: his number and names as the own-goal list shows
// them (the later name with the date from which it applies, "JJJJMMTT"), the seasons of his
// first and of his latest own goal (the window looks through the seasons between their years)
// and his own goals in all.
struct SpielerEigentoreAufruf {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString NeuerName;
    QString NeuerNameAb;
    QString ErsteSaison;
    QString LetzteSaison;
    std::uint16_t Eigentore = 0;
};

// A player's sendings-off season by season: his number and names, the seasons of his first and
// of his latest sending-off and his yellow-red cards, red cards and sendings-off in all.
struct SpielerPlatzverweiseAufruf {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString ErsteSaison;
    QString LetzteSaison;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t Gesamt = 0;
};

// A player's matches with converted and missed penalties: his number and names, the seasons of
// his first and of his latest penalty and his penalties in all.
struct SpielerElfmeterAufruf {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString ErsteSaison;
    QString LetzteSaison;
    std::uint16_t Gesamt = 0;
};

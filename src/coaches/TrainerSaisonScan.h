#pragma once
// What the two coach views of the open season share: the date window of the season, the season
// list of the open season (the open league and its promotion and relegation rounds), every coach
// with his stations record, whether a station belongs to the open season, and the dates of a
// club's matches in the open season. Dates are compared as plain texts, so a bare year sorts
// before every date of that year.
//
//     TrainerSaisonScan scan;             // keeps the open season's record
//     scan.LiesTrainer();                 // may throw IoFehler
//     for (...) if (scan.InOffenerSaison(station).Anzahl > 0) ...
//     scan.LiesTermine(vereine, TrainerSaisonScan::TerminArt::ImAmt);  // each entry read once
//     scan.beende();                      // the open season as it was

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/LigaBackup.h"
#include "core/LigaRoutinen.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TTrainer.h"

// The date range "JJJJMMTT" of a season: "2003/04" from "20030701" to "20040631", a calendar
// year "2004" from "20040101" to "20041231".
struct TSaisonfenster {
    QString Von;
    QString Bis;
};
TSaisonfenster Saisonfenster(const QString& saison);

// The matchday file of a season without its extension: "2003-04E.", "2004E.".
QString SpieltagDateiMaske(const QString& saison);

// One match of a club: its date "JJJJMMTT", its matchday and whether it came from a promotion
// or relegation round league.
struct TSpieltermin {
    QString Datum;
    std::uint8_t Spieltag = 0;
    std::uint8_t Runde = 0;
};

// How a station meets the open season: the seasons of its club within the station's period that
// are the open season of the season list's first league, whether the latest of its club's
// seasons in that period is the open one, and the club's number in the open season (another one
// when the club was renamed since).
struct TSaisonPlatz {
    int Anzahl = 0;
    bool LetzteIstOffene = false;
    std::uint16_t Verein = 0;  // the station's club under its number in the open season
};

class TrainerSaisonScan {
public:
    // The window, the mask and the season list of the open season of LigaControl, whose season
    // record it keeps a copy of.
    TrainerSaisonScan();
    // Gives the open season back (see beende), swallowing the IoFehler of a reload.
    ~TrainerSaisonScan();
    TrainerSaisonScan(const TrainerSaisonScan&) = delete;
    TrainerSaisonScan& operator=(const TrainerSaisonScan&) = delete;

    // Gives the open season back, once: its season record from the copy; when the matchdays of
    // another season were read, the whole open season from its files (a context pushed before
    // that read is popped), whose IoFehler reaches the caller.
    void beende();

    // Every coach and every stations record of the coach file, in file order (any number of
    // either). Their picture names are the listed coaches' business (TrainerBilderSetzen).
    void LiesTrainer();

    const TSaisonfenster& Fenster() const { return fenster_; }
    const std::vector<TLigaSaisonEintrag>& Liste() const { return liste_; }
    std::span<const TTrainer> Trainer() const;
    // The first stations record of the coach's number; none when he has none.
    const TTrainerStationen* StationenVon(const TTrainer& trainer) const;
    // The first coach of that number in file order; none when there is none.
    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const;

    // Reads the season records it needs once per scan. Empty season list: nothing.
    TSaisonPlatz InOffenerSaison(const TTrainerStation& station);

    // Which dates of a club LiesTermine lists.
    enum class TerminArt {
        // Matchdays 1 to the season's current matchday by the date of the club's first slot on
        // the matchday (an idle club's slot too), the later matchdays by its played match.
        ImAmt,
        // Matchdays 1 to the season's current matchday by the date of the club's first match
        // against another club: a matchday on which it is idle gives no date.
        Spiele,
    };
    // The dates of the clubs, each season-list entry read once, in list order. The open season's
    // matchdays are taken from memory while no other season's have been read.
    void LiesTermine(const std::vector<std::uint16_t>& vereine, TerminArt art);
    const std::vector<TSpieltermin>& Termine(std::uint16_t verein) const;

private:
    // Adds the dates of the season in memory (list entry `e`) to `termine`.
    static void sammleTermine(const TLigaSaisonEintrag& e, TerminArt art,
                              std::map<std::uint16_t, std::vector<TSpieltermin>>& termine);

    QString saison_;
    TSaisonDaten offeneSaison_;
    // Pushed before the first season other than the open one is read into memory.
    std::optional<KontextWache> wache_;
    bool beendet_ = false;
    TSaisonfenster fenster_;
    std::vector<TLigaSaisonEintrag> liste_;
    // As the query gives them: element 0 unused, the records from element 1 on.
    std::vector<TTrainer> trainer_;
    std::vector<TTrainerStationen> stationen_;
    // By coach number: the element of his first record, 0 for none.
    std::vector<std::uint32_t> stationenNachNummer_;
    std::vector<std::uint32_t> trainerNachNummer_;
    std::unique_ptr<VereinsSaisons> vereinsSaisons_;
    std::map<std::uint16_t, std::vector<TSpieltermin>> termine_;
};

// The running number of a grid row: "  r." below 10, else "r.".
QString LaufendeNummer(int r);
// Surname, ", " and the first name when there is one, at most `laenge` characters.
QString TrainerAnzeigename(const QString& nachname, const QString& vorname, int laenge);
// The league the season views name: the base league of a promotion or relegation round, else
// the open league.
QString TrainerSaisonLigaName();

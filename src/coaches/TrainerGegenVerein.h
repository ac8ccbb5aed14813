#pragma once
// A coach's record against one club, without the window: the coaches of the open league's coach
// file in name order, the current names of its clubs, and the scan over the seasons on disk of
// the league and its related leagues. A match counts when the club played it, its date lies in
// one of the coach's stations at another club (the club under any of its names is not another
// club), and its coach record names him; his side is the
// one the coach record names him for, so overlapping stations and renamed clubs keep won and lost
// right. The club is followed through its name changes season by season. Every row keeps the
// league extension and data directory it came from, so that its details are read there and its
// match view opens in that league's season. The grid's cells, the totals and the text file.
// The window "Persönliche Trainer Statistik gegen einen Verein" shows it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/PString.h"
#include "core/TTrainer.h"

// One counted match.
struct TGegenVereinSpiel {
    PString<7> Saison{};
    PString<8> Datum{};  // "TTMMJJJJ"
    std::uint16_t Spieltag = 0;
    std::uint16_t TrainerVerein = 0;  // the club of the station the date fell into
    PString<30> TrainerVereinName{};
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::uint8_t HeimTore = 0;
    std::uint8_t GastTore = 0;
    char Ergebnis = ' ';  // "G" won, "U" drawn, "V" lost, from the coach's side
    PString<3> LigaExt{};  // the league whose season file held the match
    QString DatenPfad;     // and its data directory
};

// A station of the coach at another club, as the scan uses it.
struct TTrainerStationArbeit {
    QString Beginn;  // as stored
    QString Ende;    // as stored; today ("JJJJMMTT") for an open station
    std::uint16_t VereinsNummer = 0;
};

// Matches, won, drawn and lost.
struct TGegenVereinSummen {
    int Spiele = 0;
    int Gewonnen = 0;
    int Unentschieden = 0;
    int Verloren = 0;
};

class TrainerGegenVerein {
public:
    static QString Fenstertitel() { return QStringLiteral("Persönliche Trainer Statistik gegen einen Verein"); }
    static QString Ausgabetitel() { return QStringLiteral("Persönliche Trainer Statistik ausgeben"); }
    static QString KeineDatenText() {
        return QStringLiteral("Es konnte keine Persönliche Trainer Statistik ermittelt werden.");
    }
    static QString GruppenText(const QString& verein) {
        return QStringLiteral("Persönliche Statistik gegen ") + verein;
    }

    // Reads the coaches of the coach file (none without a file) and sorts them by name.
    void LiesTrainer();
    // Ascending by the surname padded with blanks to 25 characters followed by the first name,
    // cut at 41, compared by character code; equal keys keep their file order.
    static void SortiereTrainer(std::vector<TTrainerKurz>& trainer);
    // The coaches of the list, without those with number 0, in list order.
    const std::vector<TTrainerKurz>& Trainerliste() const { return trainer_; }
    // "Nachname, Vorname" (without ", " when there is no first name).
    static QString TrainerListenText(const TTrainerKurz& t);
    // The current name of every club of the club file in memory (a name taken back included),
    // sorted without regard to case.
    static QStringList Vereinsliste();

    // Loads the coach's records (SearchTrainerNr) and his picture name; false for an unknown
    // number (nothing loaded then).
    bool WaehleTrainer(std::uint16_t nummer);
    // Sets the coach's records directly.
    void SetzeTrainer(const TTrainer& trainer, const TTrainerStationen& stationen);
    const TTrainer& Trainer() const { return trainer_1_; }
    const TTrainerStationen& Stationen() const { return stationen_1_; }

    // "Nachname, Vorname (Spitzname)" of the window.
    static QString NamensText(const TTrainer& t);
    // "Nachname, Vorname (TT.MM.JJJJ)" of the printout's head.
    static QString TrainerText(const TTrainer& t);

    // The coach's stations with a start at clubs other than the chosen one (`verein`: its numbers
    // under all its names), open ends closed `heute`, and the years the season list covers:
    // `vonJahr` the earliest start year (at most the current one), `bisJahr` the latest end year
    // (the current one for an open station, 0 when there is no station).
    static std::vector<TTrainerStationArbeit> Stationsliste(const TTrainerStationen& stationen,
                                                          const std::vector<std::uint16_t>& verein,
                                                          const QDate& heute, int& vonJahr, int& bisJahr);
    // The club of the first station containing the date "JJJJMMTT" (an end "JJJJ" reaching to
    // 31 December, "JJJJMM" to the 31st); 0 when none does. Where stations overlap, one at the
    // club `bevorzugt` (the side the match names the coach for) goes first.
    static std::uint16_t StationsVerein(const std::vector<TTrainerStationArbeit>& stationen, const QString& datum,
                                        std::uint16_t bevorzugt = 0);

    // The scan for the club `verein` (its current name) in the seasons of the league family of
    // LigaControl; the context is pushed and popped. `heute` closes open stations.
    void ErmittleSpiele(const QString& verein, const QDate& heute = QDate::currentDate());

    // Rows found before, for the club `verein`, in place of a scan.
    void SetzeZeilen(const QString& verein, std::vector<TGegenVereinSpiel> zeilen) {
        verein_ = verein;
        zeilen_ = std::move(zeilen);
    }
    const QString& GewaehlterVerein() const { return verein_; }
    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    // Row k (from 1); an empty row for any other k.
    TGegenVereinSpiel HoleZeile(int k) const;
    const std::vector<TGegenVereinSpiel>& Zeilen() const { return zeilen_; }
    TGegenVereinSummen HoleSummen() const;

    // The grid's heading and the cells of row k: picture column (empty), season, coach's club,
    // date, pairing, result.
    static QStringList Ueberschriften();
    QStringList Zellen(int k) const;
    // "Heim - Gast" and "h:a" of a row.
    static QString Paarung(const TGegenVereinSpiel& z);
    static QString Ergebnis(const TGegenVereinSpiel& z);

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int FuelleExport(const QString& ligaName) const;

private:
    std::vector<TTrainerKurz> trainer_;
    TTrainer trainer_1_{};
    TTrainerStationen stationen_1_{};
    QString verein_;
    std::vector<TGegenVereinSpiel> zeilen_;
};

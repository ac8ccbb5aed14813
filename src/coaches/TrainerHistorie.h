#pragma once
// The career of one coach across every league of the index: the leagues whose coach file
// records him (found by surname, first name and birth date, exactly as stored), his matches
// and the won, drawn and lost counts of his stations there, and one row per season of each of
// his club stations (the seasons within the station's period in which its club played in the
// league or a league linked to it) and per year of a post with the national association. The
// view computes once; its window, printout and text export show what it computed.
//
//     TrainerHistorie historie(trainer);
//     historie.Ermittle();                    // may throw IoFehler; the open season is kept
//     for (const QStringList& z : historie.LigenZellen()) ...

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TTrainer.h"
#include "core/TitelSaison.h"

// A league in which the coach is recorded, or a league linked to it whose seasons hold his rows.
struct TTrainerHistorienLiga {
    QString LigaName;  // at most 35 characters
    QString DatenPfad;
    QString LigaExt;
    QString VerwandteExt;  // its own extension, or that of a linked league among its rows
    std::uint16_t TrainerNummer = 0;
    int Spiele = 0;  // the match count of his record in this league's coach file
    int Siege = 0;   // sums over his 35 station slots in that file
    int Unentschieden = 0;
    int Niederlagen = 0;
    std::uint8_t Verwandt = 0;  // 1: an entry for a linked league ("*")
};

// One season of a station, or one year of a national-association post.
struct TTrainerHistorienZeile {
    QString LigaName;  // the league of the season file; empty for a national-association year
    QString Verein;    // at most 30 characters
    QString Beginn;    // the station's dates as stored
    QString Ende;
    QString Saison;  // "1996/97", "1997", or the year of a national-association post
    QString LigaExt;
    std::uint8_t Funktion = 0;
    int Siege = 0;  // the station's counters on its first row, 0 on the others
    int Unentschieden = 0;
    int Niederlagen = 0;
    std::uint8_t AndereDatei = 0;  // 1: from the coach file of another league family
    TTitelFlags Titel{};
};

class TrainerHistorie {
public:
    explicit TrainerHistorie(const TTrainer& trainer);

    // The year a national-association post without an end runs to (the current year unless set).
    void SetzeHeute(const QDate& heute) { heute_ = heute; }

    // SucheLigen, ErmittleStationen, SortiereLigen and SortiereZeilen.
    void Ermittle();

    // The leagues of the index that keep their own files and whose coach file records the
    // coach. The current league is kept.
    void SucheLigen();
    // The rows and each league's counts; the related-league entries. The context is pushed while
    // it reads and the open season is given back, also when a file cannot be read (IoFehler).
    void ErmittleStationen();
    // By league name, then by season and station start; entries equal in their keys keep their
    // order.
    void SortiereLigen();
    void SortiereZeilen();

    const TTrainer& Trainer() const { return trainer_; }
    // The coach's record in the last league whose coach file was read (the text export's head).
    const TTrainer& ZuletztGelesen() const { return zuletzt_; }
    const std::vector<TTrainerHistorienLiga>& Ligen() const { return ligen_; }
    const std::vector<TTrainerHistorienZeile>& Zeilen() const { return zeilen_; }

    // The leagues the overview shows (matches not 0, or a linked league), in list order.
    std::vector<const TTrainerHistorienLiga*> GezeigteLigen() const;
    // Their cells: league, matches ("      *" for a linked league), won, drawn, lost.
    std::vector<QStringList> LigenZellen() const;
    // Whether a linked league is shown (the note on "*" then shows).
    bool MitVerwandterLiga() const;
    // The cells of the rows: club, period and function where they change, won, drawn, lost,
    // (empty), season, league, titles.
    std::vector<QStringList> HistorieZellen() const;

private:
    void ErmittleLiga(TTrainerHistorienLiga& liga);
    void ErgaenzeVerwandteLigen();

    TTrainer trainer_;
    TTrainer zuletzt_{};
    TLigaControl gesucht_;  // the current league when the leagues were searched
    QDate heute_ = QDate::currentDate();
    std::vector<TTrainerHistorienLiga> ligen_;
    std::vector<TTrainerHistorienZeile> zeilen_;
};

// The titles of a row as the history lists them: Ligapokal, Superpokal, Meister, Pokalsieger,
// then the first international title only, separated by ", "; cut to 40 characters, of which
// the last two are dropped.
QString TitelText(const TTitelFlags& titel);

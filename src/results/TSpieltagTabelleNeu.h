#pragma once
// The table engine: it turns the fixtures and results of the open season (SaisonDaten,
// Spieltage) with the sports-court rulings, bonus points and start values into league tables.
// Every routine is a class-level routine that keeps nothing between calls and needs no window;
// the matchday page and every other view that shows a table, chart or history call them.
//
// Tables and matchdays are numbered from 1: a table of n clubs has n + 1 rows with row 0
// unused, a matchday's matches are elements 1 to 12 of a TSpieltagsSpiele.
//
// Each routine that reads the rulings, kick-off times, bonus points or start values has a
// form that takes a TabellenQuellen, so that a run over many matchdays reads them once; the
// form without it reads them for the one call.
//
// The engine's parts: the counting of matches into rows in Tabellenzaehlung.h with its entry points
// (BerechneTabelle, AddiereSpieltage, TSpieltagsAddierer) in Tabellenberechnung.cpp, the ordering
// of the rows (the tie-breaks) in Tabellenordnung.cpp, the matches of a matchday (their order,
// dates and result texts) in Tabellenspiele.cpp, the room of the tables in Tabellenraum.cpp, and
// the kinds of tables and a table of a kind over its range in TSpieltagTabelleNeu.cpp.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "results/TabellenQuellen.h"
#include "shell/dienste/ErgebnisDienste.h"

// "Standardtabelle", "Heimtabelle", "Auswärtstabelle", "Vorrundentabelle", "Rückrundentabelle".
QString TabellenartText(Tabellenart art);
// The kind of one of these texts (exact comparison); none for any other text.
std::optional<Tabellenart> TabellenartAusText(const QString& text);

// The points for a win and for a draw: the first and second digit of the season's Punktesystem
// ("310": 3 and 1, "210": 2 and 1).
struct TPunkteregel {
    int Sieg;
    int Unentschieden;
};
TPunkteregel PunkteregelDerSaison();

// The matchdays a table is built over: the first to the last, and up to where brought-forward
// matches are added when the last is the season's current matchday.
struct TTabellenBereich {
    int ErsterSpieltag;
    int LetzterSpieltag;
    int Erweiterungsende;
};

// What the text of an open match depends on beyond the match: its season's current matchday and
// number of matchdays, and the date of its matchday ("TTMMJJJJ"). A view that shows matches of
// many seasons keeps it with each match, taken while its season was read.
struct TSaisonStandDesSpiels {
    int AktuellerSpieltag = 0;
    int AnzahlSpieltage = 0;
    std::string SpieltagsDatum;
};

// A table of one kind after the last matchday of its range.
struct TTabellenStand {
    Tabellenart Art;
    TTabellenBereich Bereich;
    int Vereine;                             // n, the clubs of the season
    TPunkteregel Punkte;                     // the season's point rule
    std::vector<TTabellenZeile> Tabelle;     // rows 1 to n, sorted
    std::vector<TTabellenZeile> Vortabelle;  // the table before the last matchday, sorted
    TSpieltagsSpiele Spiele;                 // the matches of the last matchday of the range
    int AnzahlSpiele;                        // of them, the records with a home club

    TTabellenStand() = default;
    TTabellenStand(const TTabellenStand&) = default;
    TTabellenStand(TTabellenStand&&) noexcept = default;
    TTabellenStand& operator=(const TTabellenStand&) = default;
    TTabellenStand& operator=(TTabellenStand&&) noexcept = default;
    // Leaves the room of both tables to the tables made after it (Tabellenraum).
    ~TTabellenStand();
};

// The room of tables gone, for the tables made after them: a season's table histories make a
// table of each kind after every matchday and are built again after every save (and for every
// season a view runs through), and the matchday page takes a copy of two of them at every step,
// so that tables of the same size come and go all the time. Per thread, at most about two
// seasons' worth; none once the thread's room has ended.
namespace Tabellenraum {
// An empty vector, with room for a table where some was left.
std::vector<TTabellenZeile> Nimm();
// A copy of `zeilen`, in room left where there is some.
std::vector<TTabellenZeile> Kopie(std::span<const TTabellenZeile> zeilen);
// Leaves the room of `zeilen` (emptied) for the next tables.
void Gib(std::vector<TTabellenZeile>&& zeilen);
}  // namespace Tabellenraum

class TSpieltagTabelleNeu {
public:
    // The matches 1 to 12 of matchday `spieltag` with the rulings applied, sorted by date and
    // kick-off (undated first, then dates ascending, annulled matches, byes, empty slots);
    // returns the number of records with a home club. A played match without a date of its
    // own takes the matchday's date, also in Spieltage (in memory only).
    static int LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele);
    static int LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele, TabellenQuellen& quellen);

    // Adds the matches 1 to SpieleProSpieltag of matchday `spieltag` into rows 1 to `vereine`
    // (found by club number; a club without a row is not counted), for the table kind, with
    // `punkteSieg` and `punkteUnentschieden` points. In the standard table also the points
    // and null-points rulings of matches and the deductions and corrections of the matchday;
    // in every kind the bonus points of the matchday. With 3 points for a win the minus points
    // end at 0.
    static void BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                Tabellenart art, const TSpieltagsSpiele& spiele, std::span<TTabellenZeile> zeilen);
    static void BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                Tabellenart art, const TSpieltagsSpiele& spiele, std::span<TTabellenZeile> zeilen,
                                TabellenQuellen& quellen);

    // Adds matchdays `von` to `bis` into rows 1 to `vereine` as LadeSpieltag and BerechneTabelle
    // for each of them in turn do, with the same dates given to Spieltage, at less cost: the
    // matches are added as they lie, unsorted, and the rows are looked up once for all matchdays.
    static void AddiereSpieltage(int von, int bis, int vereine, TPunkteregel punkte, Tabellenart art,
                                 std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen);

    // Orders rows 1 to `vereine`: points, a withdrawn club behind the others on equal points,
    // fewer minus points, then goal quotient or goal difference (by the season's setting),
    // goals for, name by bytes. Rows 2 to `vereine` get EigenerRang 0 when points, minus
    // points, goals for and goals against equal those of the row above, else 1; row 1 keeps
    // its value.
    static void SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen);
    // The same sort starting from a guess of the order, such as the order of the table a matchday
    // before: `reihenfolge` names for each place 0 to n - 1 the row expected there (0 for row 1).
    // It ends with the rows in their sorted order, in the numbering of the rows as they were
    // before the sort. A guess that is no order of the n rows counts as none. The table comes out
    // the same whatever the guess; a close guess only makes the sort quicker.
    static void SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen,
                                std::vector<std::uint16_t>& reihenfolge);
    // That sort into `tabelle`, which becomes what it makes of a copy of `zeilen` (rows 1 to
    // `vereine` in their order, the rest as they are); `zeilen`, which must not lie in `tabelle`,
    // stays as it is. The sort starts from the guess `vermutung` (as above; none when empty) and
    // leaves the order found in `reihenfolge`, which holds a number for each sorted row and may be
    // the guess itself.
    static void SortiereInTabelle(int vereine, std::span<const TTabellenZeile> zeilen,
                                  std::span<const std::uint16_t> vermutung, std::span<std::uint16_t> reihenfolge,
                                  std::vector<TTabellenZeile>& tabelle);

    // The short result text of a match, at most 10 characters. `reihenfolge` 1 puts the
    // result on the pitch before the counted one ("(2:1) 0:2"), 2 the counted one first
    // ("0:2 (2:1) ").
    // An open match is judged by the season in memory; the second form judges it by `stand`,
    // the season it belongs to.
    static QString ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge);
    static QString ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge, const TSaisonStandDesSpiels& stand);

    // True when the match's own date lies 4 days or more after its matchday's date; never on
    // the season's last matchday or later, and not when either date is no calendar date
    // (a match without a date of its own). The first form takes the season in memory.
    static bool IstVerlegt(const TTabellenSpiel& spiel);
    static bool IstVerlegt(const TTabellenSpiel& spiel, const TSaisonStandDesSpiels& stand);

    // The date "TTMMJJJJ" of the club's first played match of the matchday in the engine's
    // order; empty when there is none.
    static QString SpielTextVonVerein(int spieltag, std::uint16_t verein);

    // The end of the first half: the club count of the season when it is odd, else one less.
    static int EndeDerHinrunde();

    // The range of a table kind; `gewaehlterSpieltag` is the matchday chosen for the standard
    // table.
    static TTabellenBereich Bereich(Tabellenart art, int gewaehlterSpieltag);

    // The played matches of matchdays `von` to `bis`, matchday by matchday in the engine's order.
    static std::vector<TTabellenSpiel> VorgezogeneSpieleErmitteln(int von, int bis, TabellenQuellen& quellen);

    // The rows a table of the season starts from: one per club slot in order (number, name,
    // withdrawal mark, each opening its own rank), with the start values of a season that has a
    // start table given to the rows of their clubs (points by `punkte`).
    static std::vector<TTabellenZeile> Ausgangstabelle(TPunkteregel punkte, TabellenQuellen& quellen);

    // The later matchdays a table of range `bereich` adds before its own when the range ends at
    // the season's current matchday: those after it up to Erweiterungsende (46 at most) with a
    // played match, in order; none otherwise.
    static std::vector<int> Erweiterung(const TTabellenBereich& bereich);

    // Every played match 1 to SpieleProSpieltag of matchdays 1 to 46 without a date of its own
    // takes its matchday's date in Spieltage, as loading the matchday gives it one (in memory
    // only).
    static void SetzeSpieldaten();

    // The table of a kind over its range, as every view builds it: rows for the season's clubs
    // (club slots in order, names and withdrawal marks), the start values given to the rows of
    // their clubs, the brought-forward matches when the range ends at the current matchday,
    // then the matchdays of the range; the table before the range's last matchday beside it.
    // Crest names are left empty (SetzeWappenNamen).
    static TTabellenStand BaueTabelle(Tabellenart art, int gewaehlterSpieltag, TabellenQuellen& quellen);

    // The crest file names of rows 1 to `vereine` for the open season and league.
    static void SetzeWappenNamen(std::span<TTabellenZeile> zeilen, int vereine);
};

// The matchdays of the season in memory as the tables count them, each taken from Spieltage once
// for all table kinds of the season that share it (TSpieltagsAddierer); it must stay as it is while
// the picture is used.
struct TSpieltagsbild;
std::shared_ptr<TSpieltagsbild> NeuesSpieltagsbild();

// Adds matchdays as TSpieltagTabelleNeu::AddiereSpieltage does, again and again into rows that
// hold the same club numbers in the same places as the rows it was made for (the rows of one
// season's tables of a kind before they are sorted, or copies of them): the rows of the clubs are
// looked up once, not at every call.
class TSpieltagsAddierer {
public:
    // For rows like `zeilen` (rows 1 to `vereine` counted), which it only reads; `quellen` outlives it.
    // With `bild`, which outlives it too, the matchdays are taken from the picture, which every
    // adder sharing it must make for rows with the same club numbers in the same places.
    TSpieltagsAddierer(std::span<TTabellenZeile> zeilen, int vereine, TPunkteregel punkte, Tabellenart art,
                       TabellenQuellen& quellen, TSpieltagsbild* bild = nullptr);
    TSpieltagsAddierer(const TSpieltagsAddierer&) = delete;
    TSpieltagsAddierer& operator=(const TSpieltagsAddierer&) = delete;
    ~TSpieltagsAddierer();

    // Adds matchdays `von` to `bis` into `zeilen`, which must hold as many rows as the rows it was
    // made for, with the same club numbers in the same places.
    void Addiere(int von, int bis, std::span<TTabellenZeile> zeilen);

private:
    struct Rechner;
    std::unique_ptr<Rechner> rechner_;
    std::size_t groesse_;
};

#pragma once
// A club's titles, without a window: the titles overview of one club (one year list per title
// kind, newest first) and the titles ranking of all clubs (counts per kind, twelve orders), each
// with its text export. National championships, cups and supercups come from the champions
// store, league cups and international titles from the coaches' success records. A title that
// several coaches of a club hold for the same year is one title of the club: it is listed and
// counted once.

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/TNationaleChampionClass.h"
#include "core/TTrainer.h"

// The title kinds in the order of the titles grids' columns.
enum Titelart : int {
    TitelMeister,
    TitelPokal,
    TitelSupercup,
    TitelLigapokal,
    TitelChampionsLeague,
    TitelEuropaLeague,
    TitelUEFASupercup,
    TitelEuropapokal,
    TitelKlubWM,
    TitelWeltpokal,
    AnzahlTitelarten
};

// The hint over a pictured heading of the kind ("Meister", "Pokalsieger", ...).
QString TitelName(Titelart art);

// The trophy picture names of the kinds as InitPokalBitmapNamen set them (empty: no picture).
std::array<QString, AnzahlTitelarten> PokalBildNamen();

// The pictures over the titles overview's columns: the national kinds only in a league of
// "BRD" or "DDR"; in a women's league none over the supercup, the league cup and the last four
// international kinds.
std::array<QString, AnzahlTitelarten> UeberblickKopfBilder(const std::array<QString, AnzahlTitelarten>& namen,
                                                           const QString& landKuerzel, bool frauenLiga);

// What the titles views read: the champions store's entries and every success record of the
// coach file.
struct TErfolgsQuellen {
    std::vector<TChampionEintrag> Titel;
    std::vector<TTrainerErfolge> Erfolge;
};

// Makes the country's champion league current (WaehleLiga) when the current league has no
// champions file "Champion." + LigaExt in its data directory; the caller has pushed the league
// context. Nothing changes when the country has no champion league.
void WaehleChampionLiga();

// The champions store of the current league (LigaExt, DatenPfad) and the success records of
// its coach file; a missing file gives no entries.
TErfolgsQuellen LadeErfolgsQuellen();

// One title won by a club, from a coach's success record.
struct TVereinsErfolgsTitel {
    std::uint16_t Verein;
    Titelart Art;
    QString Jahr;  // the success's year text, trimmed
};

// The titles of all success records with a club number: league cup, Champions League (either of
// its two flags), Europa League (either of its two flags), UEFA Supercup, Cup Winners' Cup,
// FIFA Klub WM and Weltpokal, with `mitSupercup` also the national supercup. Only a flag of 1
// counts. Each (club, kind, year) once, in record order.
std::vector<TVereinsErfolgsTitel> TitelAusErfolgen(const std::vector<TTrainerErfolge>& erfolge, bool mitSupercup);

// A club of the overview's club list.
struct TErfolgsVerein {
    std::uint16_t Nummer = 0;  // 0: known by name only
    QString Name;
    QString Wappen;  // crest file name, empty for none
};

class TErfolgsueberblick {
public:
    // The club list: the store's clubs in store order, then every club of a success record; the
    // names of numbered clubs from the club file (Mannschaften), a missing crest by WappenDatei
    // of `saison` in the league `ligaName`. The lookup makes that league current for a moment: the
    // texts must not be views of LigaControl.
    void SammleVereine(const TErfolgsQuellen& quellen, std::string_view saison, std::string_view ligaName);
    // An entry matches by number (not 0), else by exactly the name (not blank); else a new one.
    void NeuerVerein(std::uint16_t nummer, const QString& name, const QString& bild);
    const std::vector<TErfolgsVerein>& Vereine() const { return vereine_; }

    // The club-list entry with exactly that name; nullptr when there is none.
    const TErfolgsVerein* Verein(const QString& name) const;

    // The year lists of the club named `name` (its number: the first entry of that name), newest
    // first.
    void SammleTitel(const TErfolgsQuellen& quellen, const QString& name);
    // The length of the longest year list.
    int Zeilen() const;
    // The n-th year (1-based) of the kind's list; empty for 0 or beyond the list.
    QString HoleJahr(Titelart art, int n) const;
    QString HoleMeisterJahr(int n) const { return HoleJahr(TitelMeister, n); }
    QString HolePokalJahr(int n) const { return HoleJahr(TitelPokal, n); }
    QString HoleSupercupJahr(int n) const { return HoleJahr(TitelSupercup, n); }
    QString HoleLigapokalJahr(int n) const { return HoleJahr(TitelLigapokal, n); }
    QString HoleChampionsLeagueJahr(int n) const { return HoleJahr(TitelChampionsLeague, n); }
    QString HoleEuropaLeagueJahr(int n) const { return HoleJahr(TitelEuropaLeague, n); }
    QString HoleUEFASupercupJahr(int n) const { return HoleJahr(TitelUEFASupercup, n); }
    QString HoleEuropapokalJahr(int n) const { return HoleJahr(TitelEuropapokal, n); }
    QString HoleKlubWMJahr(int n) const { return HoleJahr(TitelKlubWM, n); }
    QString HoleWeltpokalJahr(int n) const { return HoleJahr(TitelWeltpokal, n); }

    // The text export into AusgabeZeilen: 90 columns, 30 rows a page. Returns the lines to write.
    int ExportiereTextdatei(const QString& liga, const QString& verein) const;

private:
    void SortiereJahre();
    std::vector<TErfolgsVerein> vereine_;
    std::array<std::vector<QString>, AnzahlTitelarten> jahre_;
};

// A row of the titles ranking.
struct TVereinsTitel {
    std::uint16_t Verein = 0;  // 0: known by name only
    QString Name;
    QString Wappen;  // the small crest's path; empty for none
    int Gesamt = 0;
    std::array<int, AnzahlTitelarten> Anzahl{};
};

// The ranking rows: every club of the store (championships and cups counted, a supercup gives
// the row only) and of the success records (league cup, supercup and the international titles
// counted, each title of a club once). Names of numbered clubs from Mannschaften; crests below
// WappenKleinPfad, from the entry's crest name or WappenDatei of `saison` in `ligaName` (not views
// of LigaControl, which the lookup changes for a moment).
std::vector<TVereinsTitel> ZaehleVereinsTitel(const TErfolgsQuellen& quellen, std::string_view saison,
                                              std::string_view ligaName);

// The twelve orders of the ranking, as its radio group lists them.
enum Titelordnung : int {
    NachMannschaft,
    NachAnzahlTitel,
    NachMeister,
    NachPokalsieger,
    NachSupercup,
    NachLigapokal,
    NachChampionsLeague,
    NachEuropaLeague,
    NachUEFASupercup,
    NachEuropapokal,
    NachKlubWM,
    NachWeltpokal,
    AnzahlTitelordnungen
};

// The radio group's item text and the order text shown in the print.
QString TitelordnungName(Titelordnung ordnung);
QString TitelordnungText(Titelordnung ordnung);

// Sorts by the order: the club name; the total, then the name; a kind's count, then the total,
// then the name. Counts descending, names ascending without regard to case.
void SortiereVereinsTitel(std::vector<TVereinsTitel>& zeilen, Titelordnung ordnung);

// The text of grid column 0 to 12 for the row.
QString VereinsTitelZelle(const TVereinsTitel& zeile, int spalte);

// The ranking's text export into AusgabeZeilen: 129 columns, 33 rows a page. Returns the lines
// to write.
int ExportiereVereinsTitel(const QString& liga, const QString& ordnungText, const std::vector<TVereinsTitel>& zeilen);

#pragma once
// A club's season overview: one row for every season and league in which the club played, in
// the current league (with the leagues linked to it) and in every other league of the index of
// the same kind, with final place, record, points and a remark built from titles, promotion,
// relegation, withdrawal and rulings. Also the overview's sort, the marking of name changes,
// the rows the window shows with their name history, the grid cells and the text export.
//
// The loaders read every season into the season model (SaisonDaten, Spieltage, Starttabelle,
// Sportgericht) and other leagues' club files into Mannschaften; the window has pushed the
// league context and pops it when it closes, which gives the open season back. LigaControl is
// as before when a loader returns.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/TNationaleChampionClass.h"

inline constexpr std::uint32_t SchriftfarbeEigeneLiga = 0x000000;  // black
inline constexpr std::uint32_t SchriftfarbeAndereLiga = 0x800000;  // navy, as a Windows colour value (blue in the high byte)

// One season of the club in one league.
struct TVereinsSaisonZeile {
    QString Saison;          // "1991/92" or "1992"
    QString LigaName;        // the league of the season-list entry
    QString Bemerkung;       // at most 36 characters
    QString Namenshistorie;  // at most 50 characters; only on the rows the window shows
    QString Punktesystem;    // "310" or "210"
    QString VereinsName;     // the club's name in that season
    std::uint16_t VereinsNummer = 0;
    char VereinsStatus = ' ';
    std::uint8_t Platz = 0;  // 0: no table was computed
    std::uint8_t Spiele = 0;
    std::uint8_t Gewonnen = 0;
    std::uint8_t Unentschieden = 0;
    std::uint8_t Verloren = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Gegentore = 0;
    std::uint16_t Punkte = 0;
    std::uint16_t Minuspunkte = 0;
    std::uint8_t AnzahlVereine = 0;
    std::uint8_t Zusammengelegt = 0;  // a "1991/92" round built on a start table; its values went to the row before
    std::uint8_t EigeneLiga = 0;      // a season of the current league's season list
    std::uint8_t Umbenannt = 0;       // the club's name differs from the season before
    std::uint32_t Schriftfarbe = SchriftfarbeEigeneLiga;
};

// The cup check of the remark: the champions files are read once per league for one loading.
class Pokalsieger {
public:
    // Whether the club of the row won the national cup in the row's season, as the current
    // league (LigaControl) records it: the champions file of the country's championship league
    // when the current league is none, else its own. The year is the season's second year for a
    // season over two years and the season's year for a calendar-year season.
    bool IstPokalsieger(const TVereinsSaisonZeile& zeile);

private:
    struct Speicher {
        std::unique_ptr<TNationaleChampion> titel;
        std::string ligaName;  // the championship league whose club file names the winners; empty: the current one
    };
    std::map<QString, Speicher> speicher_;
};

// The remark of the row's season as loaded last (SaisonDaten, Sportgericht) for club `verein`,
// not cut; `pokalsieger` is the cup check's answer (false for a junior league).
QString SaisonBemerkung(const TVereinsSaisonZeile& zeile, std::uint16_t verein, bool pokalsieger);

// The split season "1991/92": each round row built on a start table gives its place (+ 6 in a
// relegation round), record, points system and remark to the first-phase row before it.
void UebertrageRunden199192(std::vector<TVereinsSaisonZeile>& zeilen);

class TSaisonUeberblick {
public:
    // Starts a new club: the rows are emptied; `eintrag` is the chosen club-list entry (name,
    // former names in parentheses), `verein` its number in the current league's club file.
    void NeuerVerein(std::uint16_t verein, const QString& eintrag);

    // Appends the rows of the current league and the leagues linked to it.
    void LadeSaisonsDerLiga();
    // Appends the rows of the other leagues of the index that keep a club file of their own and
    // are of the current league's kind (women's flag and junior class).
    void LadeSaisonsAndererLigen();

    std::vector<TVereinsSaisonZeile> Zeilen;  // in the order found
    std::uint16_t VereinsNummer = 0;
    QString VereinsEintrag;

private:
    void baueTabelle(TVereinsSaisonZeile& zeile, std::uint16_t verein, int sortierteZeilen, bool remisEinPunkt);
    Pokalsieger pokal_;
};

// Selection sort of the rows by season text, descending or ascending (strict; the first
// extreme met among equals).
void SortiereSaisons(std::vector<TVereinsSaisonZeile>& zeilen, bool absteigend);
// On rows sorted ascending: a row whose club name differs from the row before (whose name is
// not empty) is marked renamed. A mark stays.
void MarkiereUmbenennungen(std::vector<TVereinsSaisonZeile>& zeilen);

// The rows the window shows, in the rows' order: the rows not merged into another and, with
// `nurEigeneLiga`, of the current league only; copies carrying the name history texts for the
// order the rows are in.
std::vector<TVereinsSaisonZeile> GezeigteSaisonZeilen(const std::vector<TVereinsSaisonZeile>& zeilen,
                                                      bool nurEigeneLiga, bool absteigend);

// The ten column titles and the ten cells of a shown row.
// The club-list entry a preset club name chooses (its index, -1 for none): the entry of that
// name, else the entry that names it among its former names, else the first entry that contains
// it. So a preset "FC Köln" chooses "FC Köln", not "1. FC Köln" listed before it.
int EintragDerVorgabe(const QStringList& eintraege, const QString& vorgabe);

QStringList SaisonUeberblickSpaltentitel();
QStringList SaisonUeberblickZellen(const TVereinsSaisonZeile& zeile);
// The text of the remark column: name history and remark.
QString BemerkungMitHistorie(const TVereinsSaisonZeile& zeile);

// "Vereins Liga Überblick" for all leagues, else "Vereins Saison Überblick der " + league.
QString SaisonUeberblickTitel(bool alleLigen, const QString& ligaName);

// The filter choice "Vereins Chronik für die " + league + " anzeigen." (the part before
// " anzeigen." cut to 68 characters).
QString FilterTextEigeneLiga(const QString& ligaName);

// The text export of the shown rows into AusgabeZeilen (120 columns, 10 header lines, 33 rows a
// page); returns the number of lines to write.
int SaisonUeberblickExport(const std::vector<TVereinsSaisonZeile>& gezeigt, const QString& titel,
                           const QString& vereinsEintrag);

#pragma once
// The table history of the season in memory: for one table kind, the table after every matchday
// from one pass over the matchdays (start values, rulings, bonus points, withdrawals as the
// engine counts them), each table sorted once, when it is first asked for. The views that show
// a table after a matchday read it here: the matchday page (and the table before, for the trend
// arrows), the table charts and the comparison chart, and the standard table (the club's season
// overview with its league-history chart, the relegation participants, the champions).
//
// The histories of the open season are kept (TTabellenHistorien::DerSaison) and built afresh
// once the file layer has saved anything or the season in memory is another or was changed.
//
//     const std::shared_ptr<TTabellenHistorien> historien = TTabellenHistorien::DerSaison();
//     const TTabellenStand stand = historien->Art(Tabellenart::Standard).Stand(12);
//     const std::vector<TTabellenZeile>& nach12 = historien->Art(Tabellenart::Heim).Tabelle(12);

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/TSaisonDaten.h"
#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenQuellen.h"

class TTabellenHistorie {
public:
    // The table the start rows make and its order, for the histories of other kinds that start
    // from the same rows under the same point rule: the first that sorts them leaves it here.
    struct Starttabelle {
        bool gemacht = false;
        std::vector<TTabellenZeile> tabelle;
        std::vector<std::uint16_t> reihenfolge;
    };

    // The history of kind `art` under the point rule `punkte` of the season in memory, which must
    // stay as it is while the history is used; `quellen` outlives it.
    TTabellenHistorie(Tabellenart art, TPunkteregel punkte, TabellenQuellen& quellen);
    // The same from the rows the season's tables start from, as Ausgangstabelle gives them; their
    // table taken from `starttabelle` (which outlives the history) when it was made there, else
    // left there.
    // With `bild` (which outlives it too) the matchdays are taken from that picture, shared with
    // histories of other kinds made from the same rows.
    TTabellenHistorie(Tabellenart art, TPunkteregel punkte, TabellenQuellen& quellen,
                      std::vector<TTabellenZeile> ausgangstabelle, Starttabelle* starttabelle = nullptr,
                      TSpieltagsbild* bild = nullptr);
    TTabellenHistorie(const TTabellenHistorie&) = delete;
    TTabellenHistorie& operator=(const TTabellenHistorie&) = delete;
    // Leaves the room of its tables to the histories built after it.
    ~TTabellenHistorie();

    Tabellenart Art() const { return art_; }
    TPunkteregel Punkte() const { return punkte_; }
    // n, the rows of a table (row 0 unused).
    int Vereine() const { return vereine_; }
    // The first matchday the kind counts (after the first half for the second-half table).
    int ErsterSpieltag() const { return erster_; }

    // The rows of the season's clubs in slot order with the start values (Ausgangstabelle), and
    // the kind's matchdays from its first to `spieltag` added (AddiereSpieltage); before its first
    // matchday the rows as they start.
    const std::vector<TTabellenZeile>& Zeilen(int spieltag);
    // Those rows sorted (SortiereTabelle): the table of the kind after matchday `spieltag`.
    const std::vector<TTabellenZeile>& Tabelle(int spieltag);

    // The table of the kind over its range for the chosen matchday, with the table before its
    // last matchday and that matchday's matches, exactly as TSpieltagTabelleNeu::BaueTabelle
    // builds it.
    TTabellenStand Stand(int gewaehlterSpieltag);

private:
    // Rows and table after a matchday. A stage holds its rows, its table or both; rows nobody was
    // given move on to the next stage once the table is made, and come back from the table (in
    // the order kept beside it) when asked for again.
    struct Stufe {
        bool gehalten = false;  // made (the rows or the table are held)
        std::optional<std::vector<TTabellenZeile>> zeilen;
        bool zeilenGegeben = false;  // Zeilen handed them out: they stay
        std::optional<std::vector<TTabellenZeile>> tabelle;
    };
    std::size_t stufenNummer(int spieltag) const;
    // Stage k with its rows, made from the nearest earlier stage held.
    Stufe& stufeMitZeilen(std::size_t k);
    // The rows of stage j (held): taken from it when `nehmen`, it keeps its table and nobody was
    // given them; else copied, or put back from its table.
    std::vector<TTabellenZeile> zeilenDerStufe(std::size_t j, bool nehmen);
    std::vector<TTabellenZeile> sortiert(std::vector<TTabellenZeile> zeilen) const;
    // The order of the rows in the table of stage k (row 1 as 0), once it has a table.
    std::span<std::uint16_t> reihenfolge(std::size_t k);

    Tabellenart art_;
    TPunkteregel punkte_;
    TabellenQuellen& quellen_;
    int erster_;
    int vereine_;
    // Stufe k holds the rows after matchday erster_ - 1 + k once asked for (else none); the start
    // (k = 0) is always held. A deque: the stages stay where they are while later ones are added,
    // so the tables handed out stay valid.
    std::deque<Stufe> stufen_;
    // The orders of the stages' tables one after another, n numbers each.
    std::vector<std::uint16_t> reihenfolgen_;
    // The table of the start rows shared with other kinds, if any.
    Starttabelle* start_;
    // Adds matchdays to the rows of every stage, which hold the clubs where the start rows do.
    std::unique_ptr<TSpieltagsAddierer> addierer_;
    // The last range end with later matchdays added, and its table and the one before.
    struct Erweitert {
        int letzter;
        std::vector<int> spieltage;
        std::vector<TTabellenZeile> tabelle;
        std::vector<TTabellenZeile> vortabelle;
    };
    std::optional<Erweitert> erweitert_;
};

// The table sources and the histories of the five kinds of one season in memory.
class TTabellenHistorien {
public:
    // The histories of the season in memory: those kept when they were built for it and the file
    // layer has changed no file since, else new ones, then kept. Before new ones are built, every
    // played match without a date of its own takes its matchday's date (SetzeSpieldaten), as the
    // matchday page gives it.
    static std::shared_ptr<TTabellenHistorien> DerSaison();
    // Drops the kept histories.
    static void Vergessen();

    // Histories of the season in memory that nobody keeps, on the caller's sources.
    explicit TTabellenHistorien(TabellenQuellen& quellen);
    // Its histories point to what it holds.
    TTabellenHistorien(const TTabellenHistorien&) = delete;
    TTabellenHistorien& operator=(const TTabellenHistorien&) = delete;

    TTabellenHistorie& Art(Tabellenart art);
    TabellenQuellen& Quellen() { return quellen_; }

private:
    TTabellenHistorien();

    std::unique_ptr<TabellenQuellen> eigeneQuellen_;
    TabellenQuellen& quellen_;
    TPunkteregel punkte_;
    std::optional<std::vector<TTabellenZeile>> ausgangstabelle_;
    TTabellenHistorie::Starttabelle starttabelle_;
    // The matchdays as the five kinds count them, each taken once.
    std::shared_ptr<TSpieltagsbild> bild_ = NeuesSpieltagsbild();
    std::array<std::unique_ptr<TTabellenHistorie>, 5> arten_;
};

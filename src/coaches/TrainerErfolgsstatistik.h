#pragma once
// The coaches of the league's coach file ranked by the titles of their success records: per
// record of a coach the national titles (Meister, Pokalsieger, Supercup, Ligapokal), the
// international club titles and the national-team titles, the titles won abroad apart; fourteen
// sort orders, the cell texts of the grid and the paged text export.
//
// A success record pairs with the coach record of its coach number; a record whose coach is
// missing is left out. An entry abroad counts its titles and the abroad count but not in the
// total; the total never goes below zero.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/BitmapNamen.h"
#include "core/TTrainer.h"

// The title columns, in the grid's order.
enum TrainerTitel : std::uint8_t {
    ErfolgMeister, ErfolgPokalsieger, ErfolgSupercup, ErfolgLigapokal,
    ErfolgChampionsLeague, ErfolgEuropaLeague, ErfolgUefaSupercup, ErfolgEuropapokal, ErfolgFifaKlubWm, ErfolgWeltpokal,
    ErfolgEuropameister, ErfolgWeltmeister,
    AnzahlTrainerTitel
};

struct TTrainerErfolgsZeile {
    std::uint16_t TrainerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString Spitzname;
    QString Bild;
    std::uint16_t Gesamt = 0;   // counted titles, those of entries abroad taken off
    std::uint16_t Ausland = 0;  // entries abroad
    std::array<std::uint16_t, AnzahlTrainerTitel> Titel{};
};

class TrainerErfolgsstatistik {
public:
    // The sort choices 0 to 13: the name, the total, then one per title column in its order.
    enum Sortierung { Name = 0, AnzahlTitel = 1 };
    static constexpr int AnzahlSortierungen = 2 + AnzahlTrainerTitel;

    // The name of a title column (the hint of its heading) and its trophy picture.
    static QString TitelName(int titel);
    static BitmapNr Pokalbild(int titel);

    // Reads the success records and the coach records of the open league's coach file and
    // counts; the picture names come from the picture references. A missing file counts none;
    // input/output errors throw IoFehler.
    void Lies();
    // Counts `erfolge` against the coach records `trainer`; the rows in the order of `erfolge`.
    void Zaehle(const std::vector<TTrainerErfolge>& erfolge, const std::vector<TTrainer>& trainer);
    // The counting of one success entry into `zeile`; whether it was won abroad.
    static bool ZaehleEintrag(const TTrainerErfolg& eintrag, TTrainerErfolgsZeile& zeile);

    void Sortiere(int auswahl);
    static QStringList Sortiernamen();
    static QString Sortiertext(int auswahl);
    QString Sortiertext() const { return sortiertext_; }

    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    // Row k (1..Zeilenanzahl), else the empty row.
    TTrainerErfolgsZeile HoleZeile(int k) const;
    // At least one counted entry was won abroad.
    bool AuslandHinweis() const { return auslandHinweis_; }

    // Surname, ", " first name, " (" nickname ") ", cut to 50 characters.
    static QString NamensText(const TTrainerErfolgsZeile& z);
    // The total column: the padded total, with titles abroad followed by "  (" abroad ")".
    static QString GesamtText(const TTrainerErfolgsZeile& z);
    // A title count: four blanks and 1 to 9, two blanks and 10 to 99, else one blank.
    static QString TitelText(std::uint16_t anzahl);
    // The 16 cells of row k: name, total, four national titles, a separator, six international
    // titles, a separator, two national-team titles.
    QStringList Zellen(int k) const;

    // The text export into AusgabeZeilen: the league line `ligaText`, the heading, one line per
    // row, 33 rows on the first page and 32 on each further page. The number of lines to write.
    int FuelleExport(const QString& ligaText) const;

private:
    std::vector<TTrainerErfolgsZeile> zeilen_;
    bool auslandHinweis_ = false;
    QString sortiertext_ = Sortiertext(Name);
};

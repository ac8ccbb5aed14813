#pragma once
// "Alle Trainer einer Saison": every term of a coach at a club of the open season, with his
// function, the matchdays in which he was in charge (a first or last matchday apart from the
// rest shown on its own) and the reason when the term ended in the season. Sorted by club or by
// the coach's name; shown in a grid, printed and written as a text file.
//
//     TrainerSaison saison;
//     saison.Ermittle();                   // may throw IoFehler; the open season is kept
//     saison.Sortiere(TrainerSaisonSortierung::Verein);
//     for (int r = 1; r <= saison.Anzahl(); ++r) grid.FuelleZeile(r, saison.Zellen(r));

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "coaches/TrainerSaisonListe.h"

struct TTrainerSaisonEintrag : TTrainerSaisonAmt {
    std::uint8_t IsolierterErster = 0;  // a first matchday apart from the rest; 0: none
    std::uint8_t IsolierterLetzter = 0;
    std::uint8_t ErsterSpieltag = 0;  // the main run; 0: none
    std::uint8_t LetzterSpieltag = 0;
};

// The matchday fields of an entry from the matchdays of its term (in any order).
struct TSpieltagsBereich {
    std::uint8_t IsolierterErster = 0;
    std::uint8_t Erster = 0;
    std::uint8_t Letzter = 0;
    std::uint8_t IsolierterLetzter = 0;
};
TSpieltagsBereich SpieltagsBereich(std::vector<std::uint8_t> spieltage);

// The grid's matchday text ("         1. - 17.", "    1. / 3. -   5.", "   20. - 22. / 34.").
QString SpieltagText(const TSpieltagsBereich& b);
// The text file's shorter form, without the matchdays apart from the rest (" 1. - 17.").
QString ExportSpieltagText(const TSpieltagsBereich& b);

enum class TrainerSaisonSortierung { Verein = 0, Trainername = 1 };

// An entry's Abgang is the reason when the term ended in this season; its Runde, whether its
// last matchday came from a promotion or relegation round.
class TrainerSaison : public TrainerSaisonListe<TTrainerSaisonEintrag> {
public:
    TrainerSaison() : TrainerSaisonListe(TrainerSaisonScan::TerminArt::ImAmt) {}

    void Sortiere(TrainerSaisonSortierung sortierung);

    // The note shown when an entry's last matchday came from a promotion or relegation round.
    QString RundenHinweis() const;

    // Row r (1-based): number, name, club, function, matchdays, reason.
    QStringList Zellen(int r) const;
    static QStringList Titel();

    // Pages of the output dialog.
    int Seiten() const;
    // The text file into AusgabeZeilen; returns the number of lines to write.
    int SchreibeTextExport(const QString& saison) const;

protected:
    // A coach with a club in the season's window; each of his stations with a start and a club.
    bool NimmTrainer(const std::vector<TBelegteStation>& belegt, std::string_view von,
                     std::string_view bis) const override;
    bool NimmStation(const TTrainerStation& station, std::string_view von, std::string_view bis) const override;
    std::uint8_t Abgang(const TTrainerStation& station, const TSaisonPlatz& platz) const override;
    // The matchdays in office; Runde from the last of them.
    void SetzeSpieltage(TTrainerSaisonEintrag& e, const std::vector<TSpieltermin>& termine) const override;
};

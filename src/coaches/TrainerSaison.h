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

#include "core/TTrainer.h"

struct TTrainerSaisonEintrag {
    std::uint16_t TrainerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString Bild;
    QString VereinsName;
    std::uint16_t VereinsNummer = 0;
    QString Beginn;  // as stored
    QString Ende;    // as stored; empty: still in office
    std::uint8_t Funktion = 0;
    std::uint8_t IsolierterErster = 0;  // a first matchday apart from the rest; 0: none
    std::uint8_t IsolierterLetzter = 0;
    std::uint8_t ErsterSpieltag = 0;  // the main run; 0: none
    std::uint8_t LetzterSpieltag = 0;
    std::uint8_t Abgang = 0;  // the reason when the term ended in this season, else 0
    std::uint8_t Runde = 0;   // 1: the last matchday came from a promotion or relegation round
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

class TrainerSaison {
public:
    // The scan of the open season of LigaControl. The context is pushed while it reads and the
    // open season given back, also when a file cannot be read (IoFehler).
    void Ermittle();
    // Only the entries (for tests and the window): the scan without the matchdays' work.
    const std::vector<TTrainerSaisonEintrag>& Eintraege() const { return eintraege_; }
    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    const TTrainerSaisonEintrag& Eintrag(int r) const { return eintraege_.at(static_cast<std::size_t>(r - 1)); }

    void Sortiere(TrainerSaisonSortierung sortierung);

    // The league shown: the base league of a promotion or relegation round, else the open one.
    QString LigaName() const { return ligaName_; }
    // Whether an entry's last matchday came from a promotion or relegation round.
    bool MitRunde() const;
    // The note shown when it did.
    QString RundenHinweis() const;

    // Row r (1-based): number, name, club, function, matchdays, reason.
    QStringList Zellen(int r) const;
    static QStringList Titel();

    // The coach record of that number as the scan read it; none when the file has none.
    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const;

    // Pages of the output dialog.
    int Seiten() const;
    // The text file into AusgabeZeilen; returns the number of lines to write.
    int SchreibeTextExport(const QString& saison) const;

private:
    QString ligaName_;
    std::vector<TTrainerSaisonEintrag> eintraege_;
    std::vector<TTrainer> trainer_;
};

#pragma once
// The coaches of the league's coach file counted per nationality: one row per nationality code
// with the country's name, the count and the share of all coaches, one row "Unbekannte Herkunft"
// for every coach whose code is blank; the two sort orders, the grid's cell texts and the paged
// text export. The players' nationality printout pulls the rows through HoleZeile.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/TTrainer.h"
#include "players/NationenZeilen.h"

class TrainerNationalUeberblick : public NationenZeilen {
public:
    enum Sortierung { Laendernamen = 0, AnzahlTrainer = 1 };

    // Reads every coach of the open league's coach file and counts them. A missing file counts
    // none; input/output errors throw IoFehler.
    void Lies();
    // Counts `trainer` (in file order): codes equal as stored share a row, every code that is
    // blank after trimming shares the one row without nationality.
    void Zaehle(const std::vector<TTrainerKurz>& trainer);

    void Sortiere(Sortierung art) { SortiereZeilen(art == AnzahlTrainer); }

    int Trainerzahl() const { return trainerzahl_; }

    static QString Fenstertitel();
    // "In der Trainer Datenbank befinden sich " N " Trainer."
    QString GruppenTitel() const;
    // Rank, 15 blanks + name, count, share + "%", each padded as the grid shows them.
    QStringList Zellen(int k) const;

    // The text export into AusgabeZeilen: the league line `ligaText`, the caption, the column
    // titles and one line per row, 50 rows a page. Returns the number of lines to write.
    int FuelleExport(const QString& ligaText) const;

private:
    int trainerzahl_ = 0;
};

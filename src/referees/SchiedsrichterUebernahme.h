#pragma once
// Taking referees of another league's referee file over into the current league's file: the
// list of chosen referees (each referee once, sorted by name) and the take-over itself. New
// referees are appended behind the last record of the own file (deleted records are not
// reused), each with a continuation record directly behind it when he has one in the other
// league; referees the own file already holds (equal name, first name and birth date) are
// reported and skipped. The copies start as active referees without appearances.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"

// The line of a referee in both lists: the full name at "99999999" and " - (Assistent)" for
// an assistant, else " - (Schiedsr.)".
QString UebernahmeZeile(const TSchiedsrichter& schiedsrichter);

// The referees chosen for the take-over, kept sorted by name.
class SchiedsrichterUebernahmeListe {
public:
    // Adds the referee; false when one with his referee number is already chosen.
    bool Fuege(const TSchiedsrichter& schiedsrichter);
    // Removes the referee of line `zeile` (from 0); false for no such line.
    bool Entferne(int zeile);
    void Leere() { eintraege_.assign(1, TSchiedsrichter{}); }

    int Anzahl() const { return static_cast<int>(eintraege_.size()) - 1; }
    // Entries 1 to Anzahl(); element 0 unused.
    const std::vector<TSchiedsrichter>& Eintraege() const { return eintraege_; }
    // The referee of line `zeile` (from 0); none for no such line.
    const TSchiedsrichter* Eintrag(int zeile) const {
        return zeile >= 0 && zeile < Anzahl() ? &eintraege_[static_cast<std::size_t>(zeile) + 1] : nullptr;
    }
    QStringList Zeilen() const;

private:
    std::vector<TSchiedsrichter> eintraege_{1};
};

// What the take-over writes and what it reports.
struct TSchiriUebernahme {
    std::vector<TSchiedsrichter> Neu{1};  // from element 1, in write order; element 0 unused
    QStringList Duplikate;                // one text per referee found in the own file
};

// The box text for a referee the own file of league `eigeneLiga` already holds.
QString DuplikatText(const TSchiedsrichter& vorhanden, const QString& eigeneLiga);

// Plans the take-over of `eintraege` (from element 1) from the league of context `andere` into
// the league of context `eigene`; reads both referee files and leaves `eigene` current.
// IoFehler when a file cannot be read.
TSchiriUebernahme PlaneUebernahme(std::span<const TSchiedsrichter> eintraege, const TLigaControl& eigene,
                                  const TLigaControl& andere);

// Appends the planned records to the current league's referee file in one step ("Neu");
// false when there was nothing to write. IoFehler when the file cannot be written (nothing is
// written then).
bool SchreibeUebernahme(const TSchiriUebernahme& plan);

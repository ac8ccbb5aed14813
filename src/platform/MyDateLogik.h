#pragma once
// The rules of the date picker: a date "TT.MM.JJJJ" is put together from a day, a month, a
// century and a two-digit year, each choice checked against the whole date as far as it is
// known, so that no impossible date is ever taken. A refused choice shows its message and
// leaves the date as it was.

#include <QString>
#include <cstdint>

class TMyDateLogik {
public:
    // Two blanks, ".", two blanks, ".", four blanks.
    static const QString LeeresDatum;

    TMyDateLogik();

    // A four-digit year (the date then starts with it) or a two-digit century; 19 at first.
    std::uint16_t VorgabeJahr = 19;
    // The date being built, blanks for the parts not chosen yet.
    QString DatumText;
    // Set when OK took a complete date; cleared by a reset.
    bool DatumUebernommen = false;

    // Presets a complete date "TT.MM.JJJJ"; anything else (such as "Datum", what an empty
    // date field shows) presets nothing.
    void SetzeDatum(const QString& datum);
    // The date, or an empty text for the empty date.
    QString HoleDatum() const;
    bool IstLeer() const { return DatumText == LeeresDatum; }
    // The date as the dialog shows it: the digits not chosen yet as "T", "M" and "J"
    // ("TT.MM.2006" before a day and a month are chosen, "12.06.19JJ").
    QString AnzeigeText() const;

    // Back to the empty date; with a four-digit `VorgabeJahr` the year is already set.
    void Reset();
    // The century and the year within it that a reset preselects ("" for none).
    QString VorgabeJahrhundert() const;
    QString VorgabeJahrImJahrhundert() const;

    // The choices of the dialog. Each is checked with the rest of the date; a refused one shows
    // its message and changes nothing. True when taken.
    bool WaehleTag(int tag);
    bool WaehleMonat(int monat);
    // The two list choices ("" for a list without selection).
    bool WaehleJahr(const QString& jahrhundert, const QString& jahr);

    enum class OkErgebnis {
        Leer,         // nothing chosen: the dialog closes and gives an empty date
        Uebernommen,  // a complete, possible date
        Abgelehnt,    // incomplete or impossible: the message was shown, the dialog stays
    };
    OkErgebnis Uebernehmen();

    // The parts of the date (0 or "" when not chosen); the year only when all four digits are.
    int Tag() const;
    int Monat() const;
    QString Jahrhundert() const;
    QString Jahr() const;
    int VollesJahr() const;

    static bool IstSchaltjahr(int jahr);
    // The message that refuses day `tag` of month `monat` in year `jahr` (0 for parts not yet
    // known), or an empty text when the combination is possible.
    static QString Pruefe(int tag, int monat, int jahr);
};

#pragma once
// Dates are texts in this program: match and birth dates "TTMMJJJJ", dates that are compared
// or sorted "JJJJMMTT" (coach stations also "JJJJMM" or "JJJJ"), shown as "TT.MM.JJJJ".
// These routines convert between the masks and turn dates into display texts.

#include <QString>
#include <string>
#include <string_view>

// Rebuilds `wert`, read at the positions of `quellMaske`, in the layout of `zielMaske`.
// Masks: "TTMMJJJJ", "TT.MM.JJJJ", "TTMMJJ", "TT.MM.JJ", "JJJJMMTT". A two-character year is
// never widened. An empty value gives an empty result; a result that is empty after trimming
// (an unknown target mask) is reported with a message box.
QString DatumUmwandeln(const QString& zielMaske, const QString& quellMaske, const QString& wert);

// "So", "Mo", "Di", "Mi", "Do", "Fr" or "Sa" for a date "TTMMJJJJ" or "TT.MM.JJJJ";
// empty for a text that is no valid date.
QString WochentagKurz(const QString& datum);

// "Jan", "Feb", "März", "April", "Mai", "Juni", "Juli", "Aug", "Sep", "Okt", "Nov", "Dez";
// two blanks for any other number.
QString MonatsName(int monat);

// Month name, a blank and the year of a date beginning "JJJJMM", padded with blanks.
QString MonatJahrText(const QString& datum);

// The text of a period: each date "JJJJ", "JJJJMM" or "JJJJMMTT"; an empty or other `bis`
// leaves the period open.
QString ZeitraumText(const QString& von, const QString& bis);

struct TDatumsDifferenz {
    QString Jahre;
    QString Monate;
    QString Tage;
};

// Years, months and days from `frueher` to `bezug` (both "TTMMJJJJ"), each as text with a
// leading "0" below 10. A day of `bezug` up to two days before the day of `frueher` still
// counts as a full month.
TDatumsDifferenz DatumsDifferenz(const QString& bezug, const QString& frueher);
// Jahre + Monate + Tage of DatumsDifferenz(bezug, frueher) as one text, from both dates' stored
// bytes (Windows-1252, a character a byte), without a QString.
std::string DatumsDifferenzText(std::string_view bezug, std::string_view frueher);
// The same on numbers: day, month and year of `bezug` (B) and of `frueher` (A).
struct TDatumsAbstand {
    int Jahre;
    int Monate;
    int Tage;
};
TDatumsAbstand DatumsAbstand(int tagB, int monatB, int jahrB, int tagA, int monatA, int jahrA);

// A calendar-year season ("1991") or a season over two years ("1991/92", "1999/00").
bool SaisonGueltig(const QString& saison);

#pragma once
// The length of a coach's term in office, from the dates of his station as stored ("JJJJMMTT",
// "JJJJMM" or "JJJJ"; an empty end: still in office), and the two texts that show it: the one of
// the grids and printouts (fixed places for years, months and days) and the one of the text
// exports (as short as it can be, centred by the caller). The club chronicle and the list of the
// longest terms measure and show terms alike.

#include <QDate>
#include <QString>
#include <string_view>

struct TAmtsdauer {
    int Jahre = 0;
    int Monate = 0;
    int Tage = 0;

    // A term without a length (dates that give none) is all 0.
    bool Leer() const { return Jahre == 0 && Monate == 0 && Tage == 0; }
    friend bool operator==(const TAmtsdauer&, const TAmtsdauer&) = default;
};

// The length from `beginn` to `ende` as of `heute` (an open end runs to `heute`). A start
// "JJJJMM" counts from the 1st of its month, an end "JJJJMM" to the 30th; a start of four
// characters or fewer, an end of any length but 0, 6 or 8, a date that is no calendar date
// (a month outside 1 to 12, a day its month does not have), a start after `heute` and an end
// before the start give no length. The same day at both ends is one day. Otherwise the
// difference in years, months and days as the program counts it (DatumsDifferenz), where
// 11 months and 30 days or more make one more year.
TAmtsdauer Amtsdauer(const QString& beginn, const QString& ende, const QDate& heute);
// The same for the dates as the coach file stores them (Windows-1252 bytes).
TAmtsdauer AmtsdauerGespeichert(std::string_view beginn, std::string_view ende, const QDate& heute);

// AmtsdauerGespeichert for many terms measured as of one day, taken apart once.
class AmtsdauerBis {
public:
    explicit AmtsdauerBis(const QDate& heute);
    TAmtsdauer operator()(std::string_view beginn, std::string_view ende) const;

private:
    QDate heute_;
    int jahr_ = 0;
    int monat_ = 0;
    int tag_ = 0;
};

// The text of the grids: the years in a field of eight, the months after them (nine blanks in
// front when there are none), or only the days after ten or twelve blanks.
QString AmtsdauerText(const TAmtsdauer& dauer);

// The text of the exports: "12 Jahre 11 Monate", "1 Jahr", "3 Monate", "1 Tag"; empty without
// a length.
QString AmtsdauerExportText(const TAmtsdauer& dauer);

// A stored station date ("JJJJMMTT", or "JJJJMM" taken as its 1st day) as a calendar date;
// invalid for another form or a date the calendar does not have.
QDate StationsDatum(const QString& datum);
QDate StationsDatumGespeichert(std::string_view datum);

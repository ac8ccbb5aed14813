#pragma once
// What the printouts of the referee views share: the page head and foot of a list (the title in
// large bold type, a line below it, a rule; a rule and the page number), the framed band of a
// list's column titles, and a column of captioned counts.

#include <QString>
#include <initializer_list>

namespace report {
class Band;
class Report;
}  // namespace report

namespace schiri {

// Sets the report's font (10 points) and adds the head of every page: `titel` in 14 points bold,
// `zeile` below it, a rule; then the foot: a rule and the page number at the right.
void BaueListenRahmen(report::Report& bericht, const QString& titel, const QString& zeile);
// The framed band of the column titles on every page, under the bands added before.
report::Band& BaueSpaltenKopf(report::Report& bericht);

// Captions one below the other from `y` on, every `schritt`: the caption at `x`, its count
// right-aligned between `zahlVon` and `zahlBis`.
struct BerichtsZahl {
    const char* text;  // UTF-8
    int wert;
};
void ZeigeBerichtsZahlen(report::Band& band, std::initializer_list<BerichtsZahl> zahlen, double x, double zahlVon,
                         double zahlBis, double y, double schritt);

}  // namespace schiri

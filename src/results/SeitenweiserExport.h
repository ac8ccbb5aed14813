#pragma once
// The page layout the list exports of the results views share: every page opens with the
// same header lines, holds up to a fixed number of entries and is closed by a rule and
// "Seite n"; a blank line separates the pages. The line buffer is sized from the entry count.

#include <functional>

class AusgabeZeile;

struct TSeitenLayout {
    int breite;             // characters per line; also the length of the rule
    int kopfZeilen;         // header lines of every page
    int eintraegeProSeite;  // entry lines after the header
    int seitenSpalte;       // column of "Seite n"
};

// Prepares AusgabeZeilen, lets `kopf` fill header lines 1..kopfZeilen of the first page (it
// gets the line number), copies them to the top of every further page, lets `eintrag` fill
// the line of each entry 1..anzahl, closes every page and cuts every line to the width.
// Returns the number of the line holding the last page number.
int SchreibeSeitenweise(const TSeitenLayout& layout, int anzahl, const std::function<void(AusgabeZeile&, int)>& kopf,
                        const std::function<void(AusgabeZeile&, int)>& eintrag);

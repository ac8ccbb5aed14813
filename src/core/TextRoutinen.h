#pragma once
// Number and text routines of the views and dialogs: checks of typed input, thousands
// separators, the page count of a print and the measures of the screen.

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// The integer a text holds: an optional sign and decimal digits, nothing else; none when the
// text holds anything else or the number does not fit 32 bits.
std::optional<int> GanzzahlAusText(const QString& text);

// Upper case for the ASCII letters a to z only; umlauts and accented letters keep their case.
QString GrossAscii(const QString& text);

// True when the text is not empty and converts to an integer.
bool IstZahl(const QString& text);

// True when the text, trimmed, is not empty.
bool IstNichtLeer(const QString& text);

// The trimmed digits with a "." before every group of three from the right; "0" for an
// empty text. At most 10 characters.
QString Tausenderpunkte(const QString& ziffern);

// Undoes Tausenderpunkte: drops the "." after every group of three characters from the
// right; "0" for an empty text. At most 10 characters.
QString EntferneTausenderpunkte(const QString& text);

// True when the trimmed text holds only letters (A to Z, the German umlauts and a few accented
// letters), "-", blanks and apostrophes, with `ziffernErlaubt` also "." and digits. An empty
// text is valid. With `meldungZeigen` the first invalid character is reported.
bool SuchEingabeGueltig(const QString& text, bool meldungZeigen, bool ziffernErlaubt);

// The number of print pages for `zeilen` lines: 0 for none, 1 when the first page holds them
// all, else 1 plus the further pages needed for the rest.
int AnzahlSeiten(int zeilen, int zeilenErsteSeite, int zeilenProSeite);

struct TBildschirmmasse {
    int Hoehe;
    int Breite;
    int Layoutbreite;  // 1024 from a screen width of 1280 on, else 800
};

// The height and width of the main window, and the layout width for `bildschirmbreite`. While
// no main window has told its size (SetzeHauptfensterGroesse), the primary screen's size.
TBildschirmmasse Bildschirmmasse(int bildschirmbreite);

// The main window gives Bildschirmmasse its current size through `groesse` while it lives; an
// empty function takes it back.
void SetzeHauptfensterGroesse(std::function<QSize()> groesse);

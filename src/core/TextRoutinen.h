#pragma once
// Number and text routines of the views and dialogs: checks of typed input, thousands
// separators, rounding, placing texts and numbers in columns, the page count of a print and
// the measures of the screen.

#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

// The integer a text holds: an optional sign and decimal digits, nothing else; none when the
// text holds anything else or the number does not fit 32 bits.
std::optional<int> GanzzahlAusText(const QString& text);
// The same for stored bytes (Windows-1252, whose only digits are the ASCII ones).
std::optional<int> GanzzahlAusBytes(std::string_view text);

// Upper case for the ASCII letters a to z only; umlauts and accented letters keep their case.
QString GrossAscii(const QString& text);

// True when the text is not empty and converts to an integer.
bool IstZahl(const QString& text);

// True when the text, trimmed, is not empty.
bool IstNichtLeer(const QString& text);

// The trimmed digits with a "." before every group of three from the right; "0" for an
// empty text. At most 10 characters.
QString Tausenderpunkte(const QString& ziffern);

// The characters of Tausenderpunkte's text for `ziffern` (already trimmed, not empty), handed to
// `schreibe` front to back: a "." before the third, sixth and ninth character from the right, and
// no more than ten characters in all.
template <typename Zeichen, typename Schreibe>
void SchreibeTausenderpunkte(const Zeichen* ziffern, std::size_t anzahl, Schreibe&& schreibe) {
    std::size_t geschrieben = 0;
    for (std::size_t i = 0; i < anzahl && geschrieben < 10; ++i) {
        const std::size_t rechts = anzahl - i;
        if (i > 0 && (rechts == 3 || rechts == 6 || rechts == 9)) {
            schreibe(Zeichen('.'));
            if (++geschrieben == 10) break;
        }
        schreibe(ziffern[i]);
        ++geschrieben;
    }
}

// Undoes Tausenderpunkte: drops the "." after every group of three characters from the
// right; "0" for an empty text. At most 10 characters.
QString EntferneTausenderpunkte(const QString& text);

// The nearest integer; a value halfway between two integers goes to the even one (2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2). Averages and rates of the views round this way.
std::int64_t RundeHalbGerade(double wert);

// The 1-based column at which a text of `laenge` characters starts when it is centred in the
// `breite` columns that begin at column `erste`: erste + (breite - laenge) / 2, rounded half to
// even. A text longer than the columns starts left of `erste`.
int ZentrierteSpalte(int erste, int breite, int laenge);

// The column at which a text of `laenge` characters starts when it ends in column `letzte`.
int RechtsbuendigeSpalte(int letzte, int laenge);

// The number of decimal digits of a number (its sign not counted; 0 has one digit).
int Stellenzahl(std::int64_t wert);

// A number right-aligned by leading blanks chosen by its number of digits: `leerzeichen` lists
// the blanks for 1, 2, 3 ... digits, the last entry standing for every longer number ({6, 4, 2}:
// six blanks below 10, four below 100, two from 100 on). `text` is what is shown of the number
// (e.g. with Tausenderpunkte); empty: the number itself.
QString NachStellenEingerueckt(std::int64_t wert, std::initializer_list<int> leerzeichen, const QString& text = {});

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

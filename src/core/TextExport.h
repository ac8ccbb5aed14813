#pragma once
// Text exports. A view composes its page image in the shared line buffer AusgabeZeilen and
// writes it with SchreibeTextDatei:
//
//     AusgabeZeilen.vorbereiten(zeilen, 80);       // lines 1..zeilen, 80 blanks each
//     AusgabeZeilen[1].einfuegen(10, name);        // inserted at column 10, the rest moves right
//     AusgabeZeilen.kuerzen(80);                   // where the view has a line width
//     SchreibeTextDatei(dateiname, letzteZeile);   // lines 1..letzteZeile, CR LF, Windows-1252
//
// Lines hold Windows-1252 characters, one byte each, so a column is a character position.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/PString.h"

// One line of an export: up to 175 characters.
class AusgabeZeile {
public:
    static constexpr int maxLaenge = 175;

    // The line becomes `breite` blanks (at most 175).
    void fuelleLeer(int breite);

    // Inserts the text at the 1-based column `spalte`: the characters from that column on move
    // right. A column beyond the end appends, a column below 1 inserts at the start. The line
    // keeps at most 175 characters; whatever is pushed beyond is lost.
    void einfuegen(int spalte, const QString& text);
    template <std::size_t N>
    void einfuegen(int spalte, const PString<N>& text) {
        einfuegenBytes(spalte, text.sv());
    }
    // The same for Windows-1252 bytes as they are stored.
    void einfuegenBytes(int spalte, std::string_view bytes);
    // Inserts the text so that it ends at the 1-based column `letzteSpalte` (a number
    // right-aligned in its field). A text longer than its field extends to the left, down to
    // column 1, and is written whole: nothing of a number is dropped for want of room.
    void rechtsbuendig(int letzteSpalte, const QString& text);

    // Cuts the line to `breite` characters; a shorter line stays as it is.
    void kuerzen(int breite);

    // Replaces the whole line (cut to 175 characters).
    void setze(const QString& text);

    int laenge() const { return static_cast<int>(zeichen_.size()); }
    // The stored Windows-1252 bytes.
    const std::string& bytes() const { return zeichen_; }
    QString text() const;

private:
    std::string zeichen_;
};

// The growable array of export lines. Element 0 is not used; lines are 1 to laenge() - 1.
// Every access is checked (std::out_of_range).
class AusgabeZeilenListe {
public:
    // Sets the number of elements (element 0 included); lines kept keep their text, new ones are
    // empty.
    void setzeLaenge(int elemente);
    int laenge() const { return static_cast<int>(zeilen_.size()); }

    // The usual start of an export: `zeilen` lines (elements 0 to zeilen), each `breite` blanks.
    void vorbereiten(int zeilen, int breite);
    // Cuts every line to `breite` characters.
    void kuerzen(int breite);
    // Releases the lines after an export.
    void freigeben();

    AusgabeZeile& operator[](int i);
    const AusgabeZeile& operator[](int i) const;

private:
    std::vector<AusgabeZeile> zeilen_;
};

extern AusgabeZeilenListe AusgabeZeilen;

// Writes lines 1 to n of AusgabeZeilen to the file `dateiname` (a full path, used as given):
// each line up to a zero character, if one occurs, with its trailing blanks, followed by
// carriage return and line feed, in Windows-1252. n = 0 makes an empty file. An existing file is
// replaced in one step; on an input/output error (IoFehler) it stays as it was. An n beyond the
// buffer throws std::out_of_range before anything is written.
void SchreibeTextDatei(const QString& dateiname, int n);

#pragma once
// Widths that follow what a window shows once it is filled: the columns of a string grid and a
// list as wide as their texts, and the items of a radio group wrapped to a width, so that long
// names show whole and a window of long texts still fits the largest window (FensterGroesse.h).
//
//     grid_->FuelleZeile(r, zellen);  // for each row
//     SpaltenNachInhalt(*grid_);
//
//     ligen_->fuegeHinzu(QStringLiteral("Zuschauerstatistik aus allen Ligen anzeigen."), ...);
//     UmbrechenNach(*ligen_, 30);

class QListWidget;
class RadioGruppe;
class TMyStringGrid;

// Every column of which a text does not fit (TMyStringGrid::TextPasst) becomes as wide as its
// widest text, but no wider than three quarters of the largest window; columns wide enough stay
// as they are. Then the grid takes the size for its rows.
void SpaltenNachInhalt(TMyStringGrid& gitter);

// The list at least as wide as its widest entry with its scroll bar beside, but not wider than
// `hoechstens` pixels on that account; its window grows with it while it shows, to the largest
// window when the entries are wider still.
void ListeNachInhalt(QListWidget& liste, int hoechstens);

// The group's item texts wrap at their blanks onto lines of at most `zeichen` average characters
// of its font (a longer word keeps a line of its own). Wrap after the items are added.
void UmbrechenNach(RadioGruppe& gruppe, double zeichen);

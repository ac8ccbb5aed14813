#pragma once
// Names of the pictures compiled into the program (cards, balls, legend colours, hands,
// symbols, trophies). Views load a picture by its name; an empty trophy name means that no
// picture is shown for that title.

#include <array>
#include <cstdint>

#include "core/PString.h"
#include "platform/Symbolbilder.h"

enum BitmapNr : std::uint8_t {
    // cards
    GKarte, GRKarte, RKarte,
    // balls
    Ball, Ball2, BallX, BallVElfm, IconBall, BallWeiss1, BallWeiss2, BallWeissX,
    // legend colours
    LegendeAqua, LegendeGray, LegendeBlue, LegendeRed, LegendeBlack, LegendeGreen, LegendeTeal, LegendeYellow,
    // hands: win, draw, loss, draw for printing
    HandSieg, HandUnentschieden, HandNiederlage, HandUnentschiedenDruck,
    // single symbols
    Pfeil, Elfmeter, ElfmeterSpezial, Fairplay, OkBitmap, Spielfeld, Spielfeld800, PokalKlein, PokalKleinWeiss,
    SchiriFahne, SchiriPfeife, VierterOffizieller,
    // trophies, set per league
    MeisterBitmap, PokalBitmap, LigapokalBitmap, SuperpokalBitmap, ChampionsLeagueBitmap, UEFACupBitmap,
    UEFASupercupBitmap, EuroPokalsiegerBitmap, WeltpokalBitmap, FifaKlubWMBitmap, WorldCupBitmap, EuropokalBitmap,
    AnzahlBitmapNamen
};

using TBitmapNamen = std::array<PString<22>, AnzahlBitmapNamen>;

extern TBitmapNamen BitmapNamen;

// 1 while the player-history window is open.
extern std::uint8_t SpielerHistorieAktiv;

// Sets every name to its start value; the twelve trophy names become empty.
void InitBitmapNamen();

// Sets the trophy names of the current league (country code and women's flag of LigaControl).
void InitPokalBitmapNamen();

// The compiled-in picture of a number, by its current name; a null pixmap for an empty name
// and for AnzahlBitmapNamen, which callers use for "no picture".
inline QPixmap LadeBitmap(BitmapNr nr) {
    return nr < AnzahlBitmapNamen ? LadeBitmap(BitmapNamen[nr].q()) : QPixmap();
}

// The same, transparent where it has the colour of its top-left pixel.
inline QPixmap LadeBitmapTransparent(BitmapNr nr) {
    return nr < AnzahlBitmapNamen ? LadeBitmapTransparent(BitmapNamen[nr].q()) : QPixmap();
}

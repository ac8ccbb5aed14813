/*
 * Keeps the table that maps picture numbers to picture names. InitBitmapNamen gives the fixed
 * names and empties the trophies; InitPokalBitmapNamen then fills the trophies that fit the league
 * in LigaControl. It writes only those, so the first must run before it whenever the league
 * changes, or trophies of the former league stay.
 */
#include "core/BitmapNamen.h"

#include "core/TLigaControl.h"

TBitmapNamen BitmapNamen{};
std::uint8_t SpielerHistorieAktiv = 0;

namespace {

// Indexed by BitmapNr, so the order must be that of the enum: Ball is 3 and finds "BALL". A new
// symbol needs its place in both, before MeisterBitmap.
constexpr const char* kStartnamen[MeisterBitmap] = {
    "GKARTE", "GRKARTE", "RKARTE",
    "BALL", "BALL2", "BALLX", "BALLVELFM", "ICONBALL", "BALLWEISS1", "BALLWEISS2", "BALLWEISSX",
    "LEGENDEAQUA", "LEGENDEGRAY", "LEGENDEBLUE", "LEGENDERED", "LEGENDEBLACK", "LEGENDEGREEN", "LEGENDETEAL",
    "LEGENDEYELLOW",
    "HANDSIEG", "HANDUNENTSCHIEDEN", "HANDNIEDERLAGE", "HANDUNENTSCHIEDENDRUCK",
    "PFEIL", "ELFMETER", "ELFMETERSPEZIAL", "FAIRPLAY", "OKBITMAP", "SPIELFELD", "SPIELFELD800", "POKALKLEIN",
    "POKALKLEINWEISS", "SCHIRIFAHNE", "SCHIRIPFEIFE", "VIERTEROFFIZIELLER",
};

}  // namespace

void InitBitmapNamen() {
    for (int i = 0; i < AnzahlBitmapNamen; ++i) {
        if (i < MeisterBitmap) {
            BitmapNamen[i].set(kStartnamen[i]);
        } else {
            BitmapNamen[i].clear();
        }
    }
}

void InitPokalBitmapNamen() {
    const bool frauen = LigaControl.FrauenLiga == 1;
    // Other country codes set no national trophy, and the women's branch leaves super cup and
    // league cup alone.
    if (LigaControl.LandKuerzel == "BRD") {
        if (frauen) {
            BitmapNamen[MeisterBitmap] = "FFB_MEISTER";
            BitmapNamen[PokalBitmap] = "FFB_POKAL";
        } else {
            BitmapNamen[MeisterBitmap] = "MEISTERSCHALE";
            BitmapNamen[PokalBitmap] = "DFBPOKAL";
            BitmapNamen[SuperpokalBitmap] = "DFBSUPERCUPPOKAL";
            BitmapNamen[LigapokalBitmap] = "DFBLIGAPOKAL";
        }
    } else if (LigaControl.LandKuerzel == "DDR") {
        BitmapNamen[MeisterBitmap] = "DDR_MEISTERSCHALE";
        BitmapNamen[PokalBitmap] = "DDR_POKAL";
    }
    // Independent of the country. The women's branch sets four of the eight international names;
    // the other four keep their value, empty after InitBitmapNamen.
    if (frauen) {
        BitmapNamen[ChampionsLeagueBitmap] = "FFB_CLPOKAL";
        BitmapNamen[UEFACupBitmap] = "FFB_UEFAPOKAL";
        BitmapNamen[WorldCupBitmap] = "FFB_WORLDCUP";
        BitmapNamen[EuropokalBitmap] = "FFB_EUROPOKAL";
    } else {
        BitmapNamen[ChampionsLeagueBitmap] = "UEFACLPOKAL";
        BitmapNamen[UEFACupBitmap] = "UEFACUPPOKAL";
        BitmapNamen[UEFASupercupBitmap] = "UEFASUPERCUP";
        BitmapNamen[EuroPokalsiegerBitmap] = "UEFAPOKALSIEGER";
        BitmapNamen[WeltpokalBitmap] = "WELTPOKAL";
        BitmapNamen[WorldCupBitmap] = "WORLDCUP";
        BitmapNamen[FifaKlubWMBitmap] = "FIFAKLUBWM";
        BitmapNamen[EuropokalBitmap] = "EUROPOKAL";
    }
}

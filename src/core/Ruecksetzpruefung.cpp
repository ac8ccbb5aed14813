/*
 * Finds out, in Debug builds, whether an argument's memory overlaps a global that the calling
 * routine is about to reset. PruefeArgumente turns each argument into a Lage and hands it to
 * PruefeLage, which compares it with a table of the globals and passes a hit to the current
 * Melder. The Melder is the only state kept, and it exists in release builds too.
 */
#include "core/Ruecksetzpruefung.h"

#include <QtGlobal>
#include <utility>

#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"

namespace ruecksetzen {

namespace {

// Being local, the static is built on first use, so the order in which other files initialise
// their globals does not matter.
Melder& melder() {
    static Melder m = [](const std::string& bericht) { qFatal("%s", bericht.c_str()); };
    return m;
}

}  // namespace

// The caller can hand the returned Melder back later to restore it. An empty one must not be set,
// since calling it throws std::bad_function_call.
Melder SetzeMelder(Melder neu) { return std::exchange(melder(), std::move(neu)); }

#ifndef NDEBUG

namespace {

struct Bereich {
    Satz satz;
    const char* name;
    const void* anfang;
    std::size_t laenge;
};

// Only the bytes of the object itself are covered; memory it might own elsewhere would not be
// noticed.
template <typename T>
Bereich bereich(Satz satz, const char* name, const T& global) {
    return {satz, name, std::addressof(global), sizeof(T)};
}

// Tests two half-open ranges for overlap, so a partial one counts. For a global at 100 to 149, 20
// bytes from 140 hit, while an argument starting at 150 does not. Length 0 is taken as 1, so that
// an empty view inside the global is found too.
bool liegtIn(Lage lage, const Bereich& b) {
    const auto* anfang = static_cast<const char*>(b.anfang);
    const auto* ende = anfang + b.laenge;
    const auto* von = static_cast<const char*>(lage.anfang);
    const auto* bis = von + (lage.laenge ? lage.laenge : 1);
    return von < ende && anfang < bis;
}

}  // namespace

void PruefeLage(Saetze saetze, const char* routine, int nummer, Lage lage) {
    if (!lage.anfang) return;
    // SpielDetails stands for several globals and so has several rows. A global without a row here
    // is never checked.
    const Bereich bereiche[] = {
        bereich(Satz::LigaControl, "LigaControl", ::LigaControl),
        bereich(Satz::SaisonDaten, "SaisonDaten", ::SaisonDaten),
        bereich(Satz::Spieltage, "Spieltage", ::Spieltage),
        bereich(Satz::Mannschaften, "Mannschaften", ::Mannschaften),
        bereich(Satz::Kader, "Kader", ::Kader),
        bereich(Satz::SaisonSpieler, "SaisonSpieler", ::SaisonSpieler),
        bereich(Satz::SpielerPuffer, "SpielerPuffer", ::SpielerPuffer),
        bereich(Satz::SpielDetails, "SpielIndex", ::SpielIndex),
        bereich(Satz::SpielDetails, "Aufstellungen", ::Aufstellungen),
        bereich(Satz::SpielDetails, "Auswechslungen", ::Auswechslungen),
        bereich(Satz::SpielDetails, "Ereignisse", ::Ereignisse),
        bereich(Satz::SpielDetails, "BemerkungsZeilen", ::BemerkungsZeilen),
        bereich(Satz::SpielDetails, "VerschosseneElfmeter", ::VerschosseneElfmeter),
        bereich(Satz::SpielDetails, "SpielSchiedsrichter", ::SpielSchiedsrichter),
        bereich(Satz::SpielDetails, "SpielTrainer", ::SpielTrainer),
        bereich(Satz::Starttabelle, "Starttabelle", ::Starttabelle),
        bereich(Satz::Sportgericht, "Sportgericht", ::Sportgericht),
        bereich(Satz::SpielplanZusatz, "SpielplanZusatz", ::SpielplanZusatz),
    };
    for (const Bereich& b : bereiche) {
        if (!saetze.enthaelt(b.satz) || !liegtIn(lage, b)) continue;
        melder()(std::string(routine) + ": argument " + std::to_string(nummer) + " lies inside " + b.name +
                 ", which the routine resets; pass a copy");
        // One report per argument is enough; this matters when the Melder returns instead of
        // ending the program.
        return;
    }
}

#endif

}  // namespace ruecksetzen

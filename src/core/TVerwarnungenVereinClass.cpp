/*
 * Keeps the club cautions of one season, loaded by the constructor and ordered by match number
 * after each addition or replacement. Changes are made in the inherited list and saved at once,
 * while removal works through a Spieltag of 0 that the save recognises. FilterVerein turns records
 * into the view of a single club, and SucheSpiel and Summen look up a match.
 */
#include "core/TVerwarnungenVereinClass.h"

#include <algorithm>

std::unique_ptr<TVerwarnungenVerein> VerwarnungenVerein;

namespace {

// A card count never wraps: two counts of one match add up to at most 255.
std::uint8_t summe(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::min(a + b, 0xFF)); }

}  // namespace

TVerwarnungenVerein::TVerwarnungenVerein(std::string_view saison, std::string_view ligaExt,
                                         const QString& verzeichnis)
    : SaisonSeitenSpeicher(Saisondateiart::Verwarnungsdatei, 8, "Vereinsverwarnungen") {
    setzeSchluessel(saison, ligaExt, verzeichnis);
    lese();
}

bool TVerwarnungenVerein::Hinzufuegen(const TVereinsVerwarnung& satz) {
    if (!anhaengen(satz)) return false;
    sortiereSaetze();
    speichere();
    return true;
}

void TVerwarnungenVerein::Loeschen(const TVereinsVerwarnung& satz) {
    for (TVereinsVerwarnung& v : liste_) {
        if (gleicheBytes(v, satz)) {
            // The matchday doubles as the removal mark, which the save below tests; only the first
            // equal record gets it.
            v.Spieltag = 0;
            break;
        }
    }
    speichere();
}

void TVerwarnungenVerein::Ersetzen(const TVereinsVerwarnung& alt, const TVereinsVerwarnung& neu) {
    for (TVereinsVerwarnung& v : liste_) {
        if (gleicheBytes(v, alt)) {
            v = neu;
            break;
        }
    }
    sortiereSaetze();
    speichere();
}

void TVerwarnungenVerein::FilterVerein(std::uint16_t verein) {
    filter_.leeren();
    for (const TVereinsVerwarnung& v : liste_) {
        if (v.HeimVerein == verein) {
            filter_.anhaengen({v.Spieltag, v.HeimVerein, v.GastVerein, v.GelbHeim, v.GelbRotHeim, v.RotHeim});
        }
        // Swaps the two sides so that the requested club is always Verein: for home 7 and guest
        // 12, a filter on 12 gives Verein 12 and Gegner 7.
        if (v.GastVerein == verein) {
            filter_.anhaengen({v.Spieltag, v.GastVerein, v.HeimVerein, v.GelbGast, v.GelbRotGast, v.RotGast});
        }
    }
}

bool TVerwarnungenVerein::SucheSpiel(std::uint16_t spielNummer, TVereinsVerwarnung& satz) const {
    for (const TVereinsVerwarnung& v : liste_) {
        if (v.SpielNummer == spielNummer) {
            satz = v;
            return true;
        }
    }
    // Overwrites the caller's record on failure too, so no earlier content remains in it.
    satz = leererSatz<TVereinsVerwarnung>();
    return false;
}

void TVerwarnungenVerein::Summen(std::uint16_t spielNummer, std::uint8_t& gelb, std::uint8_t& gelbRot,
                                 std::uint8_t& rot) const {
    gelb = gelbRot = rot = 0;
    for (const TVereinsVerwarnung& v : liste_) {
        if (v.SpielNummer == spielNummer) {
            // Held at the byte limit: 200 and 100 give 255, not 44.
            gelb = summe(v.GelbHeim, v.GelbGast);
            gelbRot = summe(v.GelbRotHeim, v.GelbRotGast);
            rot = summe(v.RotHeim, v.RotGast);
            return;
        }
    }
}

void TVerwarnungenVerein::sortiereSaetze() {
    sortiere([](const TVereinsVerwarnung& a, const TVereinsVerwarnung& b) { return a.SpielNummer < b.SpielNummer; });
}

void TVerwarnungenVerein::speichere() {
    // Applies to any record with Spieltag 0, including one passed in by Hinzufuegen or Ersetzen.
    speichereUeberTmp([](const TVereinsVerwarnung& v) { return v.Spieltag == 0; });
}

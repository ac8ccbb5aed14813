/*
 * Holds the bonus points of a season as a list in memory that is loaded on construction and saved
 * after every change. Adding and replacing also restore the order by match number before they
 * save. The filter list is filled separately and does not follow later changes, so FilterSpieltag
 * has to be called again after one.
 */
#include "core/TBonuspunkteClass.h"

std::unique_ptr<TBonuspunkte> Bonuspunkte;

TBonuspunkte::TBonuspunkte(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis)
    : SaisonSeitenSpeicher(Saisondateiart::Bonuspunktedatei, 8, "Bonuspunkte-Einträge") {
    // The keys say which file is meant, so they must be set before reading.
    setzeSchluessel(saison, ligaExt, verzeichnis);
    lese();
}

bool TBonuspunkte::Hinzufuegen(const TBonuspunkteEintrag& satz) {
    // A refused record leaves the list unsorted and unsaved, just as it was.
    if (!anhaengen(satz)) return false;
    sortiereSaetze();
    speichere();
    return true;
}

void TBonuspunkte::Loeschen(const TBonuspunkteEintrag& satz) {
    for (TBonuspunkteEintrag& b : liste_) {
        if (gleicheBytes(b, satz)) {
            // Only marked here; saving leaves out records with matchday 0. The loop stops at once,
            // so of two identical records one remains.
            b.Spieltag = 0;
            break;
        }
    }
    speichere();
}

void TBonuspunkte::Ersetzen(const TBonuspunkteEintrag& alt, const TBonuspunkteEintrag& neu) {
    for (TBonuspunkteEintrag& b : liste_) {
        if (gleicheBytes(b, alt)) {
            b = neu;
            break;
        }
    }
    // The new record may carry another match number and so belong elsewhere in the list.
    sortiereSaetze();
    speichere();
}

void TBonuspunkte::FilterSpieltag(std::uint8_t spieltag) {
    filter_.leeren();
    for (const TBonuspunkteEintrag& b : liste_) {
        if (b.Spieltag == spieltag) filter_.anhaengen(b);
    }
}

void TBonuspunkte::sortiereSaetze() {
    sortiere([](const TBonuspunkteEintrag& a, const TBonuspunkteEintrag& b) { return a.SpielNummer < b.SpielNummer; });
}

void TBonuspunkte::speichere() {
    // Selects the records to leave out, so a record added or replaced with matchday 0 is not
    // stored either.
    speichereUeberTmp([](const TBonuspunkteEintrag& b) { return b.Spieltag == 0; });
}

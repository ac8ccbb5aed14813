/*
 * Decides whether the edited match has to be written, hands it to core together with its
 * statistics, and reports failures to the user. SpeichereDetails raises the change flags on the
 * puffer, builds new detail groups from the working copy only when the details changed, and takes
 * the league or the relegation route by Spielmodus. Saving and deleting both start from
 * GeladeneSpielDetails, the groups as stored, so the match must have been loaded first. The club
 * hints come last, after core has written without an error.
 */
#include "matchdetails/DetailSpeichern.h"

#include <algorithm>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/DetailGruppen.h"
#include "platform/Meldungen.h"

namespace {

// The match for core's upkeep.
TDetailSpiel detailSpiel(const TDetailpuffer& puffer) {
    TDetailSpiel spiel;
    spiel.Spieltag = static_cast<std::uint8_t>(puffer.Spieltag);
    spiel.Spielnummer = puffer.SpielNummer;
    spiel.HeimVerein = puffer.Vereinsnummern[1];
    spiel.GastVerein = puffer.Vereinsnummern[2];
    spiel.Datum = puffer.DatumText;
    // Core gets both dates: the editor's in Datum and the one in the fixture list here. The lookup
    // uses Spieltag and Spielnummer, so those are filled first.
    spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
    return spiel;
}

// Carries no matchday and no date, unlike the league variant; the league extensions go along
// because the two clubs may belong to different leagues.
TRelegationsDetailSpiel relegationsSpiel(const TDetailpuffer& puffer) {
    TRelegationsDetailSpiel spiel;
    spiel.Spielnummer = puffer.SpielNummer;
    spiel.HeimVerein = puffer.Vereinsnummern[1];
    spiel.GastVerein = puffer.Vereinsnummern[2];
    spiel.HeimLigaExt = puffer.LigaExtensionen[1];
    spiel.GastLigaExt = puffer.LigaExtensionen[2];
    return spiel;
}

// Shows a file error of saving or deleting, with the note that statistics may be incomplete.
void zeigeIoFehler(const IoFehler& fehler) {
    meldung::fehler(fehler.meldung() + QStringLiteral("\r\rDie Statistiken können unvollständig sein. Bitte den Service "
                                                      "Punkt - Statistik neu berechnen - laufen lassen."));
}

// The hint about other clubs' statistics, as often as due for the side's first cautioned
// player of `gruppen` (else of the removed cautions).
void pruefeVereinswechsel(const TDetailpuffer& puffer, int seite, const TSpielDetailGruppen& gruppen) {
    // The test for 0 keeps the first hit: if the club's cautions name the players 0, 305 and 410
    // in this order, 305 is asked about. Cautions of the other club are passed over.
    const std::uint16_t verein = puffer.Vereinsnummern[seite];
    std::uint16_t spieler = 0;
    for (const TDetailDatensatz& satz : gruppen.Ereignisse) {
        if (satz.Detailart != 'V') continue;
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (spieler == 0 && e.VereinsNummer == verein && e.SpielerNummer != 0) spieler = e.SpielerNummer;
        }
    }
    // Removed cautions count only when the groups gave no player, since the test for 0 blocks them
    // otherwise.
    for (const TEntfernteVerwarnung& e : puffer.EntfernteVerwarnungen) {
        if (spieler == 0 && e.VereinsNummer == verein) spieler = e.SpielerNummer;
    }
    if (spieler == 0) return;
    // The result is the number of times the hint is shown; with 0 nothing appears.
    const int hinweise = PruefeVereinswechsel(spieler, verein);
    for (int i = 0; i < hinweise; ++i) meldung::information(VereinswechselText());
}

}  // namespace

bool DatumVerlegt(const TDetailpuffer& puffer) {
    if (puffer.Spielmodus == SpielmodusRelegation) {
        const QString gespeichert = puffer.RelegationsSaetze[1].Datum.q().trimmed();
        // An empty date stays empty instead of being converted, so it equals an empty date in the
        // main record but differs from a filled one.
        const QString neu = puffer.DatumText.isEmpty() ? QString() : DatumUmwandeln(QStringLiteral("TTMMJJJJ"),
                                                                                     QStringLiteral("TT.MM.JJJJ"),
                                                                                     puffer.DatumText);
        return gespeichert != neu;
    }
    // A blank date keeps the fixture's date, under which the details are stored.
    if (puffer.DatumText.trimmed().isEmpty()) return false;
    const QString gespeichert = SpieldatumImSpielplan(static_cast<std::uint8_t>(puffer.Spieltag), puffer.SpielNummer);
    // A match without a date in the fixture list does not count as moved.
    return !gespeichert.isEmpty() && gespeichert != puffer.DatumText;
}

bool SpeichereDetails(TDetailpuffer& puffer, std::int32_t zuschauer) {
    const bool relegation = puffer.Spielmodus == SpielmodusRelegation;
    // The relegation record holds the number as text; a blank one reads as 0, so 0 spectators
    // against a blank field is no change.
    const std::int32_t gespeicherteZuschauer =
        relegation ? puffer.RelegationsSaetze[1].Zuschauer.q().trimmed().toInt() : SpielIndex.Zuschauer;
    if (zuschauer != gespeicherteZuschauer) {
        puffer.StatistikGeaendert = true;
        puffer.IndexGeaendert = true;
    }
    if (puffer.DetailsVorhanden && DatumVerlegt(puffer)) {
        // A match on another date books at the coaches' stations of that date and counts its
        // cards at that place of the season; a relegation match keeps its date in its main record.
        puffer.StatistikGeaendert = true;
        puffer.IndexGeaendert = true;
    }
    // The goals grid is shown while a goal row is in use.
    puffer.ToreErfasst = std::any_of(puffer.Torzeilen.begin(), puffer.Torzeilen.end(),
                                     [](const TDetailEreignis& e) { return e.inGebrauch(); })
                             ? 1
                             : 0;
    if (puffer.DetailsGeaendert || puffer.IndexGeaendert || puffer.StatistikGeaendert) {
        // Taken as a value before core is called, because it serves both as the basis for the new
        // groups and as the content written back when only spectators or statistics changed.
        const TSpielDetailGruppen gespeichert = GeladeneSpielDetails();
        // Unchanged details go back as stored, so that their chain keeps its bytes.
        const TSpielDetailGruppen neu =
            puffer.DetailsGeaendert ? FuelleDetailgruppen(puffer, gespeichert).Gruppen : gespeichert;
        try {
            const bool gespeichertOk =
                relegation ? SpeichereRelegationsDetailsMitStatistik(
                                 relegationsSpiel(puffer), FuelleRelegationsHauptsatz(puffer, QString::number(zuschauer)), neu)
                           : SpeichereSpielDetailsMitStatistik(detailSpiel(puffer), neu, zuschauer);
            // Details too long for a chain are reported by the return value, file errors by an
            // exception. Neither exit resets the change flags, so a further attempt after
            // shortening the remarks writes again.
            if (!gespeichertOk) {
                meldung::fehler(QStringLiteral(
                    "Die Details dieser Spielpaarung passen nicht in eine Detailkette; bitte Bemerkungen kürzen."));
                return false;
            }
        } catch (const IoFehler& fehler) {
            zeigeIoFehler(fehler);
            return false;
        }
        if (puffer.DetailsGeaendert && !relegation) {
            for (int seite = 1; seite <= 2; ++seite) pruefeVereinswechsel(puffer, seite, neu);
        }
    }
    return true;
}

bool LoescheDetails(TDetailpuffer& puffer) {
    // Copied before the deletion, because the hints afterwards still need the cautions the match
    // had.
    const TSpielDetailGruppen gespeichert = GeladeneSpielDetails();
    const bool relegation = puffer.Spielmodus == SpielmodusRelegation;
    try {
        if (relegation) {
            LoescheRelegationsDetailsMitStatistik(relegationsSpiel(puffer));
        } else {
            LoescheSpielDetailsMitStatistik(detailSpiel(puffer));
        }
        // Runs only after the details are gone without an error; if deleting them throws, the
        // fixture extras stay.
        SpielplanZusatz.Loeschen(puffer.SpielNummer);
    } catch (const IoFehler& fehler) {
        zeigeIoFehler(fehler);
        return false;
    }
    // pruefeVereinswechsel falls back on this list. Emptied first, it leaves only the stored
    // cautions to decide about the hint.
    puffer.EntfernteVerwarnungen.clear();
    if (!relegation) {
        for (int seite = 1; seite <= 2; ++seite) pruefeVereinswechsel(puffer, seite, gespeichert);
    }
    return true;
}

void SchliesseImportAb(TDetailpuffer& puffer) {
    try {
        // The extras are written before the import file is deleted, so a failed write leaves the
        // file in place. The reset keeps a second call from writing them again; it would only
        // retry the deletion.
        if (puffer.ImportierterZusatz) {
            SpielplanZusatz.Speichern(*puffer.ImportierterZusatz);
            puffer.ImportierterZusatz.reset();
        }
        if (!puffer.ImportDatei.isEmpty() && pfad::istDatei(puffer.ImportDatei)) loescheDatei(puffer.ImportDatei);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

/*
 * Checks two typed matchday numbers and swaps the pairings of those matchdays. The swap works from
 * a map of match number to new matchday: after the pairings have changed places in the global
 * Spieltage, the same map tells which rulings, bonus points and cautions must follow. Bookings and
 * season statistics come after that, since they depend on the new layout. The list `geschrieben`
 * is passed through the steps and grows as files are written.
 */
#include "shell/SpieltageTauschen.h"

#include <QFileInfo>
#include <map>
#include <memory>

#include "core/OffeneSaisonDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonStatistikAufbau.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TextRoutinen.h"

namespace {

std::optional<SpieltagEingabeFehler> FeldPruefen(const QString& text, int feld) {
    if (text.trimmed().isEmpty()) return SpieltagEingabeFehler{QStringLiteral("Bitte geben Sie einen Spieltag."), feld};
    const std::optional<int> zahl = GanzzahlAusText(text.trimmed());
    // The second limit, 46, is the size of Spieltage and holds even if the season claims more
    // matchdays. In a season of 34, "34" passes, while "35", "0" and text that is no number get
    // the same message.
    if (!zahl || *zahl < 1 || *zahl > SaisonDaten.AnzahlSpieltage || *zahl > 46) {
        return SpieltagEingabeFehler{
            QStringLiteral("Der Spieltag muss zwischen 1 und %1 liegen.").arg(SaisonDaten.AnzahlSpieltage), feld};
    }
    return std::nullopt;
}

// The name of the open season's file of kind `art`, for the list of files already written.
QString Dateiname(char art) { return QFileInfo(OffeneSaisonDatei(art).value_or(QString())).fileName(); }

bool HatDetails(std::uint16_t spielNummer) {
    int position = 0;
    // The position found is not needed, only whether there is one; number 0 is an empty slot and
    // is not searched for.
    return spielNummer != 0 && SucheSpielIndex(spielNummer, position);
}

// Puts `paarungen` on matchday `ziel`; a match without details takes the matchday's date.
void Einsetzen(int ziel, const Arr1<TSpielpaarung, 12>& paarungen) {
    TSpieltag& tag = Spieltage[ziel];
    bool mitSpielen = false;
    for (int j = 1; j <= 12; ++j) {
        TSpielpaarung p = paarungen[j];
        // Empty slots have no details either, so they also take the date of the matchday.
        if (!HatDetails(p.Spielnummer)) p.Datum = tag.Datum.sv();
        mitSpielen = mitSpielen || p.Spielnummer != 0;
        tag.Paarungen[j] = p;
    }
    // A number already set is left alone, and a matchday that receives only empty slots does not
    // get one.
    if (mitSpielen && tag.Spieltagnummer == 0) tag.Spieltagnummer = static_cast<std::uint8_t>(ziel);
}

void UrteileVerlegen(const std::map<std::uint16_t, std::uint8_t>& neuerSpieltag, QStringList& geschrieben) {
    bool geaendert = false;
    // Every replacement sorts the list again: look for the next ruling from the start.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) {
            TUrteil urteil = Sportgericht.Eintrag(i);
            const auto neu = neuerSpieltag.find(urteil.SpielNummer);
            // Left as they are: rulings without a match, those with Spieltag 255, those for
            // matches outside the swap and those already moved. The last condition also ends the
            // outer loop, as each replacement leaves one ruling fewer to move.
            if (urteil.SpielNummer == 0 || urteil.Spieltag == 255 || neu == neuerSpieltag.end() ||
                urteil.Spieltag == neu->second) {
                continue;
            }
            urteil.Spieltag = neu->second;
            Sportgericht.Ersetzen(static_cast<std::uint8_t>(i), urteil);
            geaendert = weiter = true;
            break;
        }
    }
    if (geaendert) geschrieben << Dateiname('G');
}

// Moves the records of a store of per-match records (bonus points, club cautions) to the new
// matchday of their match; each replacement sorts and saves the store.
template <typename Speicher>
void SpielSaetzeVerlegen(char art, const std::map<std::uint16_t, std::uint8_t>& neuerSpieltag, QStringList& geschrieben) {
    const std::optional<QString> pfad = OffeneSaisonDatei(art);
    // Without a file of this kind there is nothing to move, and the store is not even constructed.
    if (!pfad || !QFileInfo(*pfad).isFile()) return;
    Speicher speicher(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    bool geaendert = false;
    // Starts over after each replacement, because sorting can shift the indices. When matchdays 3
    // and 7 are swapped, a record moved from 3 to 7 matches the map on the next pass and is
    // skipped, so the loop comes to an end.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::uint16_t i = 1; i <= speicher.Anzahl(); ++i) {
            const auto alt = speicher.Eintrag(i);
            const auto neu = neuerSpieltag.find(alt.SpielNummer);
            if (alt.SpielNummer == 0 || neu == neuerSpieltag.end() || alt.Spieltag == neu->second) continue;
            auto satz = alt;
            satz.Spieltag = neu->second;
            // Ersetzen takes the old record as well as the new one, so `alt` has to stay
            // unmodified.
            speicher.Ersetzen(alt, satz);
            geaendert = weiter = true;
            break;
        }
    }
    if (geaendert) geschrieben << QFileInfo(*pfad).fileName();
}

}  // namespace

std::optional<SpieltagEingabeFehler> SpieltagePruefen(const QString& feld1, const QString& feld2) {
    if (auto fehler = FeldPruefen(feld1, 1)) return fehler;
    if (auto fehler = FeldPruefen(feld2, 2)) return fehler;
    // Both fields are known to be valid here, and the comparison is between numbers: "5" and " 5 "
    // are the same matchday.
    if (GanzzahlAusText(feld1.trimmed()) == GanzzahlAusText(feld2.trimmed())) {
        return SpieltagEingabeFehler{QStringLiteral("Die Spieltage können nicht identisch sein."), 1};
    }
    return std::nullopt;
}

void TauscheSpieltage(int a, int b, QStringList& geschrieben) {
    if (a < 1 || a > 46 || b < 1 || b > 46 || a == b) return;
    std::map<std::uint16_t, std::uint8_t> neuerSpieltag;
    for (int j = 1; j <= 12; ++j) {
        // Each match is mapped to the other matchday: with a = 3 and b = 7, matches of 3 get 7 and
        // those of 7 get 3. Empty slots, number 0, are left out.
        if (const std::uint16_t nr = Spieltage[a].Paarungen[j].Spielnummer) neuerSpieltag[nr] = static_cast<std::uint8_t>(b);
        if (const std::uint16_t nr = Spieltage[b].Paarungen[j].Spielnummer) neuerSpieltag[nr] = static_cast<std::uint8_t>(a);
    }
    // The first Einsetzen overwrites matchday a, so the pairings for b must come from this copy.
    // BucheVerlegteSpiele needs it later as the state before the swap.
    const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    Einsetzen(a, (*vorher)[b].Paarungen);
    Einsetzen(b, (*vorher)[a].Paarungen);

    UrteileVerlegen(neuerSpieltag, geschrieben);
    SpielSaetzeVerlegen<TBonuspunkte>('B', neuerSpieltag, geschrieben);
    SpielSaetzeVerlegen<TVerwarnungenVerein>('V', neuerSpieltag, geschrieben);
    // A match with details dated by its matchday counts at its new matchday's date; the matchday
    // statistics and scorers as the swapped matchdays count them.
    BucheVerlegteSpiele(*vorher);
    geschrieben << BaueSaisonStatistikNeu();
    // The file name is listed only if saving reports success.
    if (SpeichereSpieltage()) geschrieben << Dateiname('E');
}

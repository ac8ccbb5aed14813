/*
 * Collects the penalties one goalkeeper saved by walking the pairings of the open season and
 * loading the stored details of each match that can concern him. Berechne works in two passes: it
 * first gathers the rows with the takers' numbers, then looks up the names for all of them
 * together. The details pass through global records that are refilled for each match, so whatever
 * a row needs is copied out before the next one loads. Rows are numbered from 1 for the readers.
 */
#include "seasonstats/SaisonGehalteneElfmeter.h"

#include <algorithm>
#include <map>

#include "core/SpielDetailDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SpielerNachNummer.h"

namespace {

// A matchday or minute cell: three blanks before 1 to 9, one before larger numbers, then ".".
QString Nummer(int wert) {
    return (wert < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(wert) + u'.';
}

// Club number 0 means no club. Without that check a goalkeeper with no second club would match
// pairings whose club fields are 0.
bool SpieltVerein(const TSpielpaarung& s, std::uint16_t verein) {
    return verein != 0 && (s.HeimVerein == verein || s.GastVerein == verein);
}

}  // namespace

QString SaisonGehalteneElfmeter::Gruppentitel() const {
    return QStringLiteral("Gehaltene Elfmeter von ") + torhueter_.Vorname + u' ' + torhueter_.Nachname;
}

void SaisonGehalteneElfmeter::Berechne() {
    zeilen_.clear();
    const int tage = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int d = 1; d <= tage; ++d) {
        for (int m = 1; m <= spiele; ++m) {
            const TSpielpaarung& s = Spieltage[d].Paarungen[m];
            const bool pruefen = SpieltVerein(s, torhueter_.Verein) ||
                                 (SpieltVerein(s, torhueter_.ZweiterVerein) && s.Spielstatus == 1);
            int position = 0;
            // LadeSpielDetails below is given no match number; the search here is the call that
            // names the match, so it has to come first.
            if (!pruefen || s.Spielnummer == 0 || !SucheSpielIndex(s.Spielnummer, position)) continue;
            ClearSpielDetails();
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
            const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
            for (int i = 1; i <= 6; ++i) {
                // The test for 0 keeps a goalkeeper without a number from matching entries that
                // name nobody.
                if (e.Torhueter[i] != torhueter_.SpielerNummer || torhueter_.SpielerNummer == 0) continue;
                TGehaltenerElfmeter z;
                z.Spieltag = static_cast<std::uint16_t>(d);
                z.SpielNummer = s.Spielnummer;
                z.Heim = s.HeimVerein;
                z.Gast = s.GastVerein;
                z.Minute = e.Minuten[i];
                z.Schuetze = e.Schuetzen[i];
                zeilen_.push_back(z);
                break;
            }
        }
    }
    std::vector<std::uint16_t> nummern;
    for (const TGehaltenerElfmeter& z : zeilen_) nummern.push_back(z.Schuetze);
    const SpielerNachNummern saetze = LadeSpielerNachNummer(nummern);
    for (TGehaltenerElfmeter& z : zeilen_) {
        // A taker who is not found keeps empty names; the row itself stays.
        if (const TSpieler* satz = saetze.finde(z.Schuetze)) {
            z.Nachname = satz->Nachname.q();
            z.Vorname = satz->Vorname.q();
        }
    }
}

const TGehaltenerElfmeter& SaisonGehalteneElfmeter::HoleZeile(int k) const {
    // The shared empty row lets a reference be returned for row 0 or one past the end.
    static const TGehaltenerElfmeter leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QStringList SaisonGehalteneElfmeter::Zellen(int k) const {
    const TGehaltenerElfmeter& z = HoleZeile(k);
    // Minute 0 shows as a blank, while minute 7 gives "   7." and minute 63 gives " 63.".
    const QString minute = z.Minute == 0 ? QStringLiteral(" ") : Nummer(z.Minute);
    const QString schuetze = (z.Nachname + QStringLiteral(", ") + z.Vorname).left(50);
    return {Nummer(z.Spieltag), VereinsName(z.Heim).left(30) + QStringLiteral(" - ") + VereinsName(z.Gast).left(30),
            minute, schuetze};
}

/*
 * Keeps two kinds of stored season records in step with the loaded match: the counters of a
 * matchday and the scorers of a match. A counter update loads the matchday's record into the
 * global SpieltagStatistik, changes it there and writes it back to the position the search
 * returned, so these three steps must stay in this order. The match figures come from the detail
 * groups as they are loaded at the time of the call, so a match has to be subtracted while its old
 * details are still in memory. Scorer updates work on a local list instead, which is matched with
 * the stored records by player before it is written.
 */
#include "core/SpieltagStatistikPflege.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Bytes.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/OffeneSaisonDatei.h"
#include "core/StatistikDateien.h"
#include "core/StatistikZaehler.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"

using namespace statistik;

namespace {

// The lists are one longer than this, because places count from 1 and element 0 serves the query
// as read buffer.
constexpr std::size_t MaxTorschuetzenProSpiel = 50;
constexpr std::uint16_t UnbekannterTorschuetze = 0xFFFF;

// Reads the matchday's record into SpieltagStatistik, or starts a cleared one with status "A"
// (with no bytes of the last record the search read); returns its position for the write
// (0: append).
std::uint16_t ladeSpieltagStatistik(std::uint8_t spieltag, SaisonStatistikDateien& dateien) {
    std::uint16_t position = 0;
    // Once this run has opened the S file for writing, the search goes through that same open
    // file; before the first write it looks the file up in the data directory.
    if (RecordDatei* datei = dateien.geoeffnet('S')) {
        SucheSpieltagStatistik(*datei, spieltag, position);
    } else {
        SucheSpieltagStatistik(LigaControl.DatenPfad, spieltag, position);
    }
    // The search leaves the last record it read in SpieltagStatistik when the matchday has none,
    // so without this clearing a new matchday would start with another one's counters.
    if (position == 0) {
        nullen(SpieltagStatistik);
        ClearSpieltagStatistik();
    }
    SpieltagStatistik.StatistikStatus = 'A';
    SpieltagStatistik.Spieltag = spieltag;
    return position;
}

struct TSpielZahlen {
    // Plain ints, so that counting cannot overflow the narrower fields of the record; gezaehlt
    // limits the result only when it is booked.
    int rot = 0;
    int gelbRot = 0;
    int gelb = 0;
    int elfmeterTore = 0;
    int freistossTore = 0;
    int kopfballTore = 0;
    int eigentore = 0;
    int verschossen = 0;
};

TSpielZahlen zaehleSpiel() {
    TSpielZahlen z;
    // The walk passes over events without a player number, so a card or goal entered without one
    // is not counted here.
    fuerJedesEreignis(VerwarnungsSatz, [&](const TSpielEreignis& e) {
        if (e.Art == 1) ++z.rot;
        if (e.Art == 2) ++z.gelbRot;
        if (e.Art == 3) ++z.gelb;
    });
    fuerJedesEreignis(TorSatz, [&](const TSpielEreignis& e) {
        // The kinds tested do not overlap, so a goal raises at most one of these counters; a goal
        // of any other kind raises none.
        if (e.Art == 3 || e.Art == 4 || e.Art == 7) ++z.elfmeterTore;
        if (e.Art == 5 || e.Art == 14) ++z.freistossTore;
        if (e.Art == 6) ++z.kopfballTore;
        if (e.Art == Eigentor) ++z.eigentore;
    });
    for (const std::uint16_t schuetze : VerschosseneElfmeter.Elfmeter.Schuetzen) {
        // Each filled slot is one missed penalty, so a player who missed twice and stands in two
        // slots counts twice.
        if (schuetze != 0) ++z.verschossen;
    }
    return z;
}

void bucheKarten(Richtung richtung, int rot, int gelbRot, int gelb) {
    // Works on whatever record SpieltagStatistik holds, so the matchday must have been loaded
    // first. Each counter stops at its limits: taking 5 yellow cards from a counter of 3 leaves 0.
    TSpieltagStatistik& s = SpieltagStatistik;
    s.RoteKarten = gezaehlt(s.RoteKarten, richtung, rot);
    s.GelbRoteKarten = gezaehlt(s.GelbRoteKarten, richtung, gelbRot);
    s.GelbeKarten = gezaehlt(s.GelbeKarten, richtung, gelb);
}

// The place of the player's record among the scorer records of the match, else the first place
// without a player; 0 when all places are taken. The places after `belegt` hold no player.
std::size_t platzDesSpielers(const std::array<TTorschuetzenEintrag, MaxTorschuetzenProSpiel + 1>& liste,
                             std::size_t belegt, std::uint16_t spieler) {
    std::size_t frei = 0;
    // One place past `belegt` is enough, since that place is free. With players 7, none and 9 in
    // places 1 to 3, player 12 gets place 2, while 9 is still found in place 3, because a free
    // place is only remembered until the whole range has been searched.
    const std::size_t bis = std::min(belegt + 1, MaxTorschuetzenProSpiel);
    for (std::size_t i = 1; i <= bis; ++i) {
        if (liste[i].SpielerNummer == spieler) return i;
        if (frei == 0 && liste[i].SpielerNummer == 0) frei = i;
    }
    return frei;
}

void schreibeSpieltagStatistik(std::uint16_t position, SaisonStatistikDateien& dateien) {
    if (RecordDatei* datei = dateien.zumSchreiben('S')) SchreibeSpieltagStatistik(*datei, position);
}

}  // namespace

RecordDatei* SaisonStatistikDateien::zumSchreiben(char art) {
    // Any letter other than 'S' selects the scorer file.
    std::optional<RecordDatei>& datei = art == 'S' ? spieltage_ : torschuetzen_;
    // A failed opening leaves the member empty, so the next call tries again. The pointer returned
    // points into this object and must not outlive it.
    if (!datei) {
        const qint64 satzgroesse = art == 'S' ? sizeof(TSpieltagStatistik) : sizeof(TTorschuetzenEintrag);
        datei = OffeneSaisonDateiZumSchreiben(art, satzgroesse);
    }
    return datei ? &*datei : nullptr;
}

RecordDatei* SaisonStatistikDateien::geoeffnet(char art) {
    // Never opens anything itself, which lets the caller tell a file already in use from one it
    // still has to look up.
    std::optional<RecordDatei>& datei = art == 'S' ? spieltage_ : torschuetzen_;
    return datei ? &*datei : nullptr;
}

void AktualisiereSpieltagStatistik(std::string_view modus, std::uint8_t spieltag) {
    // A set of files for this one update: nothing is open yet, so the record is searched by
    // directory and the file is opened just for the write.
    SaisonStatistikDateien dateien;
    AktualisiereSpieltagStatistik(modus, spieltag, dateien);
}

void AktualisiereSpieltagStatistik(std::string_view modus, std::uint8_t spieltag, SaisonStatistikDateien& dateien) {
    // Must come before the reference `s` is used, as it replaces the whole content of
    // SpieltagStatistik.
    const std::uint16_t position = ladeSpieltagStatistik(spieltag, dateien);
    const TSpielZahlen z = zaehleSpiel();
    // Here any text but "PLUS" subtracts, unlike in the caution update below, where an unknown
    // text leaves the counters alone.
    const Richtung richtung = plusSonstMinus(modus);
    TSpieltagStatistik& s = SpieltagStatistik;
    s.Zuschauer = gezaehlt(s.Zuschauer, richtung, SpielIndex.Zuschauer);
    bucheKarten(richtung, z.rot, z.gelbRot, z.gelb);
    s.Elfmetertore = gezaehlt(s.Elfmetertore, richtung, z.elfmeterTore);
    s.VerschosseneElfmeter = gezaehlt(s.VerschosseneElfmeter, richtung, z.verschossen);
    s.Eigentore = gezaehlt(s.Eigentore, richtung, z.eigentore);
    s.Kopfballtore = gezaehlt(s.Kopfballtore, richtung, z.kopfballTore);
    s.Freistosstore = gezaehlt(s.Freistosstore, richtung, z.freistossTore);
    schreibeSpieltagStatistik(position, dateien);
}

void AktualisiereSpieltagStatistikVerwarnung(std::string_view modus, const TVereinsVerwarnung& verwarnung) {
    SaisonStatistikDateien dateien;
    AktualisiereSpieltagStatistikVerwarnung(modus, verwarnung, dateien);
}

void AktualisiereSpieltagStatistikVerwarnung(std::string_view modus, const TVereinsVerwarnung& verwarnung,
                                             SaisonStatistikDateien& dateien) {
    const std::uint16_t position = ladeSpieltagStatistik(verwarnung.Spieltag, dateien);
    // Home and guest cards are added up first, because the matchday record has no counters per
    // club: 2 yellow cards for the home side and 1 for the guests change GelbeKarten by 3.
    bucheKarten(plusOderMinus(modus), verwarnung.RotHeim + verwarnung.RotGast,
                verwarnung.GelbRotHeim + verwarnung.GelbRotGast, verwarnung.GelbHeim + verwarnung.GelbGast);
    schreibeSpieltagStatistik(position, dateien);
}

void AktualisiereTorschuetzen(std::uint8_t spieltag, std::uint16_t spielnummer, std::string_view modus, bool lesen) {
    SaisonStatistikDateien dateien;
    AktualisiereTorschuetzen(spieltag, spielnummer, modus, lesen, dateien);
}

void AktualisiereTorschuetzen(std::uint8_t spieltag, std::uint16_t spielnummer, std::string_view modus, bool lesen,
                              SaisonStatistikDateien& dateien) {
    std::array<TTorschuetzenEintrag, MaxTorschuetzenProSpiel + 1> liste{};
    std::array<std::uint16_t, MaxTorschuetzenProSpiel + 1> positionen{};
    ClearTorschuetzenListe(liste);
    // The places after `belegt` hold no player and no stored record; only those up to it are
    // walked.
    std::size_t belegt = 0;
    if (lesen) {
        std::uint16_t anzahl = 0;
        // Mode 'S' leaves `anzahl` unchanged, so the number of places in use has to be found from
        // the lists themselves.
        TorschuetzenAbfrage('S', spieltag, spielnummer, anzahl, liste, positionen);
        for (std::size_t i = 1; i <= MaxTorschuetzenProSpiel; ++i) {
            // The last place with a stored position or a player counts, so that gaps before it
            // stay within the walks below.
            if (positionen[i] != 0 || liste[i].SpielerNummer != 0) belegt = i;
        }
    }
    bool gespeichert = false;
    for (std::size_t i = 1; i <= belegt; ++i) {
        if (positionen[i] != 0) gespeichert = true;
        if (liste[i].SpielerNummer == 0) continue;
        // Every stored scorer is first taken as gone, with his goals counted anew from 0. His
        // player number stays for now, since the insertion finds his record by it and no new
        // scorer may take his place.
        liste[i].EintragStatus = 'D';
        liste[i].Tore = 0;
    }

    bool eingefuegt = false;
    if (modus == "Insert") {
        fuerJedesEreignis(TorSatz, [&](const TSpielEreignis& e) {
            // Kinds from 99 upwards are left out, not just the own goal itself.
            if (e.Art >= Eigentor || e.SpielerNummer == UnbekannterTorschuetze) return;
            const std::size_t i = platzDesSpielers(liste, belegt, e.SpielerNummer);
            // All 50 places belong to other players, so this goal goes unrecorded; later goals of
            // listed players are still counted.
            if (i == 0) return;
            belegt = std::max(belegt, i);
            TTorschuetzenEintrag& t = liste[i];
            // Turns a record marked 'D' back into a valid one. If players 7 and 9 are stored at
            // positions 12 and 13 and now 9 and 11 score, 9 keeps position 13, 11 gets a new place
            // with position 0 and is appended, and 7 stays 'D'.
            t.EintragStatus = 'A';
            t.Spieltag = spieltag;
            t.Spielnummer = spielnummer;
            t.SpielerNummer = e.SpielerNummer;
            t.VereinsNummer = e.VereinsNummer;
            t.Tore = gezaehlt(t.Tore, Richtung::Plus);
            eingefuegt = true;
        });
    }
    for (std::size_t i = 1; i <= belegt; ++i) {
        TTorschuetzenEintrag& t = liste[i];
        // What is still 'D' now has no goal in the match. It is emptied only after the insertion,
        // and keeps its file position, so the write overwrites the old record.
        if (t.EintragStatus != 'D') continue;
        t.Spieltag = 0;
        t.Spielnummer = 0;
        t.SpielerNummer = 0;
        t.VereinsNummer = 0;
        t.Tore = 0;
    }
    // Without stored records or new scorers the file is not even opened. This is also the way out
    // of a "Delete" without `lesen`, which knows of no record to mark.
    if (!eingefuegt && !gespeichert) return;
    if (RecordDatei* datei = dateien.zumSchreiben('X')) {
        // Both spans include the unused element 0, hence the 1 added; with `belegt` at most 50
        // they stay within the 51 elements.
        SchreibeTorschuetzen(*datei, std::span(positionen).first(belegt + 1), std::span(liste).first(belegt + 1));
    }
    DatenVerfuegbarkeit[VerfuegbarTorschuetzen] = 1;
}

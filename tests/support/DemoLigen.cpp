/*
 * Generates the demo leagues in a program directory, then derives their statistics by taking each
 * match's stored details out and saving them again through the program's own functions.
 * SchreibeLigen checks the league index, then generates each league and builds its statistics
 * before going on to the next. The steps share global state (base path, open season, loaded match
 * index and match details), so seasons are handled one at a time, and what a later step needs is
 * copied before the records are deleted.
 */
#include "support/DemoLigen.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "core/Cp1252.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "seasonextras/RelegationAndereLigen.h"

namespace demo {

std::vector<TestLiga::Optionen> Ligen() {
    // Both leagues with every kind of content the generator writes; the Oberliga has a club that
    // changes its name and plays in the European competitions, the Verbandsliga shares persons
    // with it and plays relegation against it, with match details, a club of the same number.
    // Their names are stored in Windows-1252 as the program stores them, with an umlaut and a ß.
    const TestLiga::Optionen oberliga{.saisons = 6, .vereine = 18, .seed = 1954, .ersteSaison = 2001,
                                      .ligaName = "Demo-Oberliga S\xFC" "d", .ligaExt = "451", .spielerProVerein = 22,
                                      .schiedsrichter = 16, .urteile = true, .bonuspunkte = true,
                                      .vereinsVerwarnungen = true, .entscheidungsspiel = true, .meister = true,
                                      .namensaenderung = 2, .laufendeSaison = 21, .karrieren = true,
                                      .namensvielfalt = true, .trainerKarrieren = true, .fehlelfmeter = true,
                                      .europapokal = true};
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // so the e would become part of it; the d after \xFC above is split off for the same reason.
    const TestLiga::Optionen verbandsliga{.saisons = 3, .vereine = 12, .seed = 1990, .ersteSaison = 2004,
                                          .ligaName = "Demo-Stra\xDF" "enliga", .ligaExt = "452", .spielerProVerein = 18,
                                          .schiedsrichter = 10, .urteile = true, .bonuspunkte = true,
                                          .vereinsVerwarnungen = true, .entscheidungsspiel = true,
                                          .relegationGegen = oberliga.ligaExt, .meister = true, .laufendeSaison = 14,
                                          .karrieren = true, .namensvielfalt = true, .personenAus = oberliga.ligaExt,
                                          .trainerKarrieren = true, .fehlelfmeter = true,
                                          .relegationMitDetails = true};
    // The Oberliga has to come first: the Verbandsliga takes persons from extension 451 and plays
    // relegation against it, and SchreibeLigen keeps this order.
    return {oberliga, verbandsliga};
}

namespace {

// Refuses before anything is written when a league's name or extension is in the index.
void pruefeIndex(const QString& verzeichnis, const std::vector<TestLiga::Optionen>& ligen) {
    SetzeBasisPfad(verzeichnis);
    // A directory without LIGA.DAT has nothing to clash with and passes. BasisPfad must be set
    // before this line builds the path from it.
    if (!QFileInfo::exists(BasisPfad + QStringLiteral("LIGA.DAT")) || !LadeLigaDat()) return;
    for (const TestLiga::Optionen& o : ligen) {
        for (std::size_t i = 1; i <= LigenInListe(); ++i) {
            // One match is enough to refuse: a new name with extension 451 is rejected if 451 is
            // taken.
            if (LigaListe[i].LigaName == o.ligaName || LigaListe[i].LigaExt == o.ligaExt)
                throw std::invalid_argument("the league index already holds " + LigaListe[i].LigaName.q().toStdString() +
                                            " (extension " + LigaListe[i].LigaExt.str() + "), in the way of " +
                                            cp1252::zuQString(o.ligaName).toStdString() + " (extension " +
                                            o.ligaExt + ")");
        }
    }
}

// The match as the detail editor passes it: its matchday, clubs and date ("TT.MM.JJJJ").
TDetailSpiel detailSpiel(const TestLiga::Spiel& s) {
    TDetailSpiel spiel;
    spiel.Spieltag = static_cast<std::uint8_t>(s.spieltag);
    spiel.Spielnummer = s.spielnummer;
    spiel.HeimVerein = s.heim;
    spiel.GastVerein = s.gast;
    // Spieltage belongs to the open season, so s must come from that season. If no pairing has its
    // number, spiel.Datum keeps its initial value.
    for (const TSpielpaarung& p : Spieltage[s.spieltag].Paarungen) {
        if (p.Spielnummer != s.spielnummer) continue;
        const QString d = p.Datum.q();
        // The stored date has no separators: 17082001 is cut into 17, 08 and 2001 and becomes
        // 17.08.2001.
        spiel.Datum = d.mid(0, 2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4, 4);
    }
    spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
    return spiel;
}

// The relegation matches of the open season with details: each match's details are taken out
// without statistics and saved again with them; then the matches are stored in the other leagues
// of the season's pairings, as the relegation window stores them there.
void baueRelegationAuf() {
    bool zwischenLigen = false;
    for (const TRelegationsHauptsatz& h : RelegationsHauptsaetzeLesen()) {
        // Zero means the match has no detail chain, so there is nothing to rebook, and it does not
        // count for zwischenLigen either.
        if (h.ErsterDetailsatz == 0) continue;
        DetailAnzahlen anzahlen{};
        std::array<TRelegationsHauptsatz, 2> haupt{};
        nullen(haupt);
        DetailSatznummern nummern{};
        std::array<std::uint16_t, 2> positionen{};
        // The loaded details are global; clearing them keeps the previous match out of this one.
        ClearSpielDetails();
        RelegationsAbfrage("Detaildaten", h.Spielnummer, anzahlen, haupt, nummern, positionen);
        // Taken before the records are deleted, because this is what gets saved again below.
        const TSpielDetailGruppen details = GeladeneSpielDetails();
        LoescheRelegationsDatensaetze(std::span(nummern).first(31));
        // The main record must not go on pointing at the deleted chain, so it is stored with a
        // zero link before the details are saved anew.
        haupt[1].ErsterDetailsatz = 0;
        DetailAnzahlen nurHauptsatz{};
        nurHauptsatz[6] = 1;
        SpeichereRelegationsDaten(nurHauptsatz, haupt, nummern, positionen);
        const TRelegationsDetailSpiel spiel{h.Spielnummer, h.HeimVerein, h.GastVerein, h.HeimLigaExt.str(),
                                            h.GastLigaExt.str()};
        if (!SpeichereRelegationsDetailsMitStatistik(spiel, haupt[1], details))
            throw std::runtime_error("the details of a relegation match do not fit one chain");
        // One match between different extensions is enough; the transfer to the other leagues then
        // runs once, after the loop, when all chains are in place.
        zwischenLigen = zwischenLigen || !(h.HeimLigaExt == h.GastLigaExt.sv());
    }
    if (zwischenLigen) SpeichereInAnderenLigen(RelegationsPaarungen());
}

}  // namespace

void BaueStatistikenAuf(const TestLiga::Daten& liga, const Fortschritt& fortschritt) {
    for (const std::string& saison : liga.saisons) {
        if (fortschritt)
            fortschritt(cp1252::zuQString(liga.ligaName) + QStringLiteral(": Statistiken ") + cp1252::zuQString(saison));
        if (!OeffneSaison(liga.ligaName, saison)) throw std::runtime_error("cannot open season " + saison);
        for (const TestLiga::Spiel& s : liga.spiele) {
            // liga.spiele holds the matches of all seasons, so each pass picks those of the open
            // one; matches not yet played are left out.
            if (s.saison != saison || !s.gespielt) continue;
            ClearSpielIndex();
            ClearSpielDetails();
            int position = 0;
            // Without an index entry the match is skipped; otherwise position and the global
            // SpielIndex now describe it for the steps below.
            if (!SucheSpielIndex(s.spielnummer, position)) continue;
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            const TSpielDetailGruppen details = GeladeneSpielDetails();
            // Copied before the deletion, since the attendance is passed to the save afterwards.
            const std::int32_t zuschauer = SpielIndex.Zuschauer;
            LoescheSpielDetails(position, nummern);
            if (!SpeichereSpielDetailsMitStatistik(detailSpiel(s), details, zuschauer))
                throw std::runtime_error("the details of a match do not fit one chain");
        }
        // Runs while the season is still open, because the relegation records are those of the
        // open season.
        baueRelegationAuf();
        SchliesseSaison();
    }
    // Rounds of a split season are leagues with their own name and seasons, so they go through the
    // same steps; a league without rounds ends the recursion.
    for (const TestLiga::Daten& runde : liga.runden) BaueStatistikenAuf(runde, fortschritt);
}

std::vector<TestLiga::Daten> SchreibeLigen(const QString& verzeichnis,
                                           const std::vector<TestLiga::Optionen>& optionen,
                                           const Fortschritt& fortschritt) {
    if (!QDir().mkpath(verzeichnis)) throw std::invalid_argument("cannot create the program directory");
    // Checks all leagues before the first is generated, so a clash of the second does not leave
    // the first behind.
    pruefeIndex(verzeichnis, optionen);
    std::vector<TestLiga::Daten> ligen;
    for (const TestLiga::Optionen& o : optionen) {
        if (fortschritt)
            fortschritt(cp1252::zuQString(o.ligaName) + QStringLiteral(": Spielzeiten, Kader und Spieldetails"));
        ligen.push_back(TestLiga::erzeuge(verzeichnis, o));
        // Finishes this league before the next is generated; the Verbandsliga's relegation matches
        // are also stored in the Oberliga, which must exist by then.
        BaueStatistikenAuf(ligen.back(), fortschritt);
    }
    return ligen;
}

}  // namespace demo

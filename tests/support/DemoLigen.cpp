#include "support/DemoLigen.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLiga.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"

namespace demo {

std::vector<TestLiga::Optionen> Ligen() {
    TestLiga::Optionen oberliga;
    oberliga.ligaName = "Demo-Oberliga";
    oberliga.ligaExt = "451";
    oberliga.vereine = 18;
    oberliga.saisons = 6;
    oberliga.ersteSaison = 2001;
    oberliga.spielerProVerein = 22;
    oberliga.schiedsrichter = 16;
    oberliga.seed = 1954;
    oberliga.laufendeSaison = 21;
    oberliga.urteile = true;
    oberliga.bonuspunkte = true;
    oberliga.vereinsVerwarnungen = true;
    oberliga.entscheidungsspiel = true;
    oberliga.meister = true;
    oberliga.namensaenderung = 4;
    oberliga.karrieren = true;
    oberliga.namensvielfalt = true;
    oberliga.trainerKarrieren = true;
    oberliga.fehlelfmeter = true;

    TestLiga::Optionen verbandsliga;
    verbandsliga.ligaName = "Demo-Verbandsliga";
    verbandsliga.ligaExt = "452";
    verbandsliga.vereine = 12;
    verbandsliga.saisons = 3;
    verbandsliga.ersteSaison = 2004;
    verbandsliga.spielerProVerein = 18;
    verbandsliga.schiedsrichter = 10;
    verbandsliga.seed = 1990;
    verbandsliga.laufendeSaison = 14;
    verbandsliga.urteile = true;
    verbandsliga.bonuspunkte = true;
    verbandsliga.vereinsVerwarnungen = true;
    verbandsliga.entscheidungsspiel = true;
    verbandsliga.relegationGegen = oberliga.ligaExt;
    verbandsliga.meister = true;
    verbandsliga.karrieren = true;
    verbandsliga.namensvielfalt = true;
    verbandsliga.personenAus = oberliga.ligaExt;
    verbandsliga.trainerKarrieren = true;
    verbandsliga.fehlelfmeter = true;
    return {oberliga, verbandsliga};
}

namespace {

// Refuses before anything is written when a league's name or extension is in the index.
void pruefeIndex(const QString& verzeichnis, const std::vector<TestLiga::Optionen>& ligen) {
    SetzeBasisPfad(verzeichnis);
    if (!QFileInfo::exists(BasisPfad + QStringLiteral("LIGA.DAT")) || !LadeLigaDat()) return;
    for (const TestLiga::Optionen& o : ligen) {
        for (std::size_t i = 1; i <= LigenInListe(); ++i) {
            if (LigaListe[i].LigaName == o.ligaName || LigaListe[i].LigaExt == o.ligaExt)
                throw std::invalid_argument("the league index already holds " + LigaListe[i].LigaName.str() +
                                            " (extension " + LigaListe[i].LigaExt.str() + "), in the way of " +
                                            o.ligaName + " (extension " + o.ligaExt + ")");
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
    for (const TSpielpaarung& p : Spieltage[s.spieltag].Paarungen) {
        if (p.Spielnummer != s.spielnummer) continue;
        const QString d = p.Datum.q();
        spiel.Datum = d.mid(0, 2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4, 4);
    }
    spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
    return spiel;
}

}  // namespace

void BaueStatistikenAuf(const TestLiga::Daten& liga, const Fortschritt& fortschritt) {
    for (const std::string& saison : liga.saisons) {
        if (fortschritt) fortschritt(liga.ligaName + ": Statistiken " + saison);
        if (!OeffneSaison(liga.ligaName, saison)) throw std::runtime_error("cannot open season " + saison);
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.saison != saison || !s.gespielt) continue;
            ClearSpielIndex();
            ClearSpielDetails();
            int position = 0;
            if (!SucheSpielIndex(s.spielnummer, position)) continue;
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            const TSpielDetailGruppen details = GeladeneSpielDetails();
            const std::int32_t zuschauer = SpielIndex.Zuschauer;
            LoescheSpielDetails(position, nummern);
            if (!SpeichereSpielDetailsMitStatistik(detailSpiel(s), details, zuschauer))
                throw std::runtime_error("the details of a match do not fit one chain");
        }
        SchliesseSaison();
    }
    for (const TestLiga::Daten& runde : liga.runden) BaueStatistikenAuf(runde, fortschritt);
}

std::vector<TestLiga::Daten> SchreibeLigen(const QString& verzeichnis,
                                           const std::vector<TestLiga::Optionen>& optionen,
                                           const Fortschritt& fortschritt) {
    if (!QDir().mkpath(verzeichnis)) throw std::invalid_argument("cannot create the program directory");
    pruefeIndex(verzeichnis, optionen);
    std::vector<TestLiga::Daten> ligen;
    for (const TestLiga::Optionen& o : optionen) {
        if (fortschritt) fortschritt(o.ligaName + ": Spielzeiten, Kader und Spieldetails");
        ligen.push_back(TestLiga::erzeuge(verzeichnis, o));
        BaueStatistikenAuf(ligen.back(), fortschritt);
    }
    return ligen;
}

}  // namespace demo

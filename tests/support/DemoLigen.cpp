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
    // Both leagues with every kind of content the generator writes; the Oberliga has a club that
    // changes its name, the Verbandsliga shares persons with it and plays relegation against it.
    const TestLiga::Optionen oberliga{.saisons = 6, .vereine = 18, .seed = 1954, .ersteSaison = 2001,
                                      .ligaName = "Demo-Oberliga", .ligaExt = "451", .spielerProVerein = 22,
                                      .schiedsrichter = 16, .urteile = true, .bonuspunkte = true,
                                      .vereinsVerwarnungen = true, .entscheidungsspiel = true, .meister = true,
                                      .namensaenderung = 2, .laufendeSaison = 21, .karrieren = true,
                                      .namensvielfalt = true, .trainerKarrieren = true, .fehlelfmeter = true};
    const TestLiga::Optionen verbandsliga{.saisons = 3, .vereine = 12, .seed = 1990, .ersteSaison = 2004,
                                          .ligaName = "Demo-Verbandsliga", .ligaExt = "452", .spielerProVerein = 18,
                                          .schiedsrichter = 10, .urteile = true, .bonuspunkte = true,
                                          .vereinsVerwarnungen = true, .entscheidungsspiel = true,
                                          .relegationGegen = oberliga.ligaExt, .meister = true, .laufendeSaison = 14,
                                          .karrieren = true, .namensvielfalt = true, .personenAus = oberliga.ligaExt,
                                          .trainerKarrieren = true, .fehlelfmeter = true};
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

#include "matchdetails/StatistikNeuBerechnung.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/GemerkteDaten.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/KaderStatistik.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaRoutinen.h"
#include "core/OffeneSaisonDatei.h"
#include "core/PersonenDatei.h"
#include "core/PersonenStatistik.h"
#include "core/Pfade.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonSpielIndex.h"
#include "core/SaisonStatistikAufbau.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/SpielerDatei.h"
#include "core/SpielerSaisonBilanz.h"
#include "core/SpieltagStatistikPflege.h"
#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TrainerDatei.h"

using namespace statistik;

namespace {

// League matches count in the first counter group of the squad entries, relegation and decider
// matches in the second.
constexpr int LigaGruppe = 1;
constexpr int RelegationsGruppe = 2;
// The players are read and written in blocks of this many record numbers.
constexpr std::uint16_t SpielerBlock = 750;

// The referees and coaches of the family, collected in memory over all seasons and written at
// the end, and the career games and goals of the players.
struct Personen {
    std::vector<TSchiedsrichter> schiedsrichter;  // from element 1
    std::vector<TTrainer> trainer;                // from element 1
    std::vector<TTrainerStationen> stationen;     // from element 1, in file order
    std::map<std::uint16_t, std::array<long long, 2>> karriere;  // games and goals per player
    // By coach number: the place in `trainer` of the first coach with it, and in `stationen` of
    // the first station record ("S") with it; 0 for none.
    std::vector<std::uint32_t> trainerStelle;
    std::vector<std::uint32_t> stationenStelle;
    // The match dates as stored ("TTMMJJJJ") as the fixture list shows them ("TT.MM.JJJJ"), and
    // these as "JJJJMMTT".
    GemerkteDaten spielplanDaten{QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ")};
    GemerkteDaten stationsDaten{QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ")};
    // By the stored bytes of a match date: the date as "JJJJMMTT", once both conversions have
    // given a date, or nothing for a date of blanks.
    std::unordered_map<std::string, QString> stationsDatum;
    // The referees' appearances, booked on `schiedsrichter` once it is read.
    std::optional<SchiedsrichterEinsatzFolge> einsaetze;

    std::size_t anzahlSchiedsrichter() const { return schiedsrichter.size() - 1; }
};

void leseSchiedsrichter(Personen& p) {
    std::uint16_t anzahl = 0;
    p.schiedsrichter.assign(1, TSchiedsrichter{});
    nullen(p.schiedsrichter[0]);
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, p.schiedsrichter);
    p.schiedsrichter.resize(std::size_t{anzahl} + 1);
    for (std::size_t i = 1; i < p.schiedsrichter.size(); ++i) {
        TSchiedsrichter& s = p.schiedsrichter[i];
        s.EinsaetzeSchiedsrichter = 0;
        s.GelbeKarten = 0;
        s.GelbRoteKarten = 0;
        s.RoteKarten = 0;
        s.Elfmeter = 0;
        s.EinsaetzeAssistent = 0;
        s.EinsaetzeVierterOffizieller = 0;
        s.ErsteSaisonSchiedsrichter = PString<7>{};
        s.LetzteSaisonSchiedsrichter = PString<7>{};
        s.ErsteSaisonAssistent = PString<7>{};
        s.LetzteSaisonAssistent = PString<7>{};
    }
    p.einsaetze.emplace(p.schiedsrichter, p.anzahlSchiedsrichter());
}

void leseTrainer(Personen& p) {
    std::uint16_t anzahl = 0;
    p.trainer.assign(1, TTrainer{});
    p.stationen.assign(1, TTrainerStationen{});
    std::vector<TTrainerErfolge> erfolge(1);
    nullen(p.trainer[0]);
    nullen(p.stationen[0]);
    nullen(erfolge[0]);
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, p.trainer, p.stationen, erfolge);
    p.trainer.resize(std::size_t{anzahl} + 1);
    for (std::size_t i = 1; i < p.trainer.size(); ++i) p.trainer[i].Spiele = 0;
    p.trainerStelle.assign(std::size_t{0xFFFF} + 1, 0);
    p.stationenStelle.assign(std::size_t{0xFFFF} + 1, 0);
    // Walked backwards, so that the first of several records with a number stays.
    for (std::size_t i = p.trainer.size(); i-- > 1;) {
        p.trainerStelle[p.trainer[i].TrainerNummer] = static_cast<std::uint32_t>(i);
    }
    for (std::size_t i = p.stationen.size(); i-- > 1;) {
        const TTrainerStationen& st = p.stationen[i];
        if (st.Datensatzart == 'S') p.stationenStelle[st.TrainerNummer] = static_cast<std::uint32_t>(i);
    }
    for (std::size_t i = 1; i < p.stationen.size(); ++i) {
        for (TTrainerStation& st : p.stationen[i].Stationen) {
            st.Siege = 0;
            st.Unentschieden = 0;
            st.Niederlagen = 0;
        }
    }
}

TTrainerStationen* stationenVon(Personen& p, std::uint16_t trainer) {
    const std::uint32_t stelle = p.stationenStelle[trainer];
    return stelle == 0 ? nullptr : &p.stationen[stelle];
}

// One match more for the coach and, at the station that covers `datum` ("JJJJMMTT"), one more
// won, drawn or lost match.
void bucheTrainer(Personen& p, std::uint16_t trainer, char ergebnis, const QString& datum) {
    if (trainer == 0) return;
    const std::uint32_t stelle = p.trainerStelle[trainer];
    if (stelle == 0) return;
    TTrainer* t = &p.trainer[stelle];
    t->Spiele = gezaehlt(t->Spiele, Richtung::Plus);
    TTrainerStationen* s = stationenVon(p, trainer);
    const int station = s != nullptr && !datum.isEmpty() ? TrainerStationAmDatum(*s, datum) : 0;
    if (station == 0) return;
    TTrainerStation& st = s->Stationen[station];
    if (ergebnis == 'G') st.Siege = gezaehlt(st.Siege, Richtung::Plus);
    if (ergebnis == 'U') st.Unentschieden = gezaehlt(st.Unentschieden, Richtung::Plus);
    if (ergebnis == 'V') st.Niederlagen = gezaehlt(st.Niederlagen, Richtung::Plus);
}

// The date SpieldatumImSpielplan gives the match, as "JJJJMMTT"; each stored date converted once.
QString stationsDatumDesSpiels(Personen& p, std::uint8_t spieltag, std::uint16_t spielnummer) {
    std::string bytes(GespeichertesSpieldatumBytes(spieltag, spielnummer));
    if (const auto bekannt = p.stationsDatum.find(bytes); bekannt != p.stationsDatum.end()) return bekannt->second;
    const QString gespeichert = GespeichertesSpieldatum(spieltag, spielnummer);
    if (gespeichert.size() == 8) {
        // "TTMMJJJJ" by way of "TT.MM.JJJJ" to "JJJJMMTT" moves the characters of a whole stored
        // date, not all blanks, into the order JJJJ, MM, TT: neither conversion reports anything.
        QString datum = gespeichert.mid(4, 4) + gespeichert.mid(2, 2) + gespeichert.mid(0, 2);
        p.stationsDatum.emplace(std::move(bytes), datum);
        return datum;
    }
    const QString tag = gespeichert.isEmpty() ? QString() : p.spielplanDaten.umgewandelt(gespeichert);
    const QString datum = tag.isEmpty() ? QString() : p.stationsDaten.umgewandelt(tag);
    // Remembered only where each conversion remembers its own result (or none is made), so that
    // a date either of them reports is reported again each time it comes.
    if (gespeichert.isEmpty() || (!tag.trimmed().isEmpty() && !datum.trimmed().isEmpty())) {
        p.stationsDatum.emplace(std::move(bytes), datum);
    }
    return datum;
}

// The coaches of the loaded match, dated by the match, else by its matchday.
void bucheTrainerDesSpiels(Personen& p, const TSpielpaarung& paarung, std::uint8_t spieltag) {
    const TTrainerDaten& t = SpielTrainer.Trainer;
    const QString kennung =
        TrainerErgebnisKennung(SpielBilanzKennung(paarung.HeimVerein, paarung.GastVerein), paarung.HeimVerein,
                               paarung.GastVerein, t.HeimVerein, t.GastVerein);
    const QString datum = stationsDatumDesSpiels(p, spieltag, paarung.Spielnummer);
    bucheTrainer(p, t.HeimTrainer, cp1252::vonQChar(kennung.at(0)), datum);
    bucheTrainer(p, t.GastTrainer, cp1252::vonQChar(kennung.at(1)), datum);
}

// The match referee's cards of a club caution record, on his records in memory.
void bucheSchiedsrichterKarten(Personen& p, const TVereinsVerwarnung& v) {
    const std::uint16_t nummer = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
    if (nummer == 0) return;
    std::vector<std::size_t> stellen;
    std::vector<TSchiedsrichter> liste(1);
    nullen(liste[0]);
    for (std::size_t i = 1; i < p.schiedsrichter.size(); ++i) {
        if (p.schiedsrichter[i].SchiedsrichterNummer != nummer) continue;
        stellen.push_back(i);
        liste.push_back(p.schiedsrichter[i]);
    }
    if (stellen.empty()) return;
    AktualisiereSchiedsrichterKarten("PLUS", liste, stellen.size(), v.RotHeim + v.RotGast,
                                     v.GelbRotHeim + v.GelbRotGast, v.GelbHeim + v.GelbGast);
    for (std::size_t k = 0; k < stellen.size(); ++k) p.schiedsrichter[stellen[k]] = liste[k + 1];
}

bool istAbgang(const TKaderEintrag& k) { return AbgangStatus.enthaelt(k.KaderStatus); }
bool istImKader(const TKaderEintrag& k) { return k.KaderStatus == 'A' || istAbgang(k); }

// Makes the entry's league and season current and loads its season record and matchdays.
void ladeSaison(const TLigaSaisonEintrag& e) {
    WaehleLigaNachExt(e.LigaExt.sv());
    LigaControl.Saison = e.Saison;
    LigaControl.IstRundenliga = e.IstRundenliga;
    LigaControl.RundenStammExt = e.RundenStammExt;
    ClearSpieltage();
    ClearSaisonDaten();
    ClearSpielerPuffer();
    ClearSaisonSpieler();
    LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad);
    LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad);
}

// The squad of the season: a round league adds onto the squad of its base league, which the
// base league (worked on before it) has reset; any other league starts from 0.
void ladeKader(const TLigaSaisonEintrag& e) {
    ClearKader();
    if (e.IstRundenliga) {
        LadeKader(e.Saison.sv(), e.RundenStammExt.sv(), LigaControl.DatenPfad);
        return;
    }
    LadeKader(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad);
    for (TKaderEintrag& k : Kader) {
        k.LigaZaehler = ClearKaderZaehler();
        k.RelegationsZaehler = ClearKaderZaehler();
        k.DritteZaehler = ClearKaderZaehler();
    }
}

QString saisonText(const TLigaSaisonEintrag& e) { return e.Saison.q(); }

// The files of the loaded season the rebuild reads and rewrites, held in memory while it works
// through the season's matches: the squad, the detail index and chains (their running card
// counts), the relegation file, and the matchday statistics and scorers, which are built afresh.
void halteSaisonDateien(Dateipuffer& puffer) {
    HalteKaderDatei(puffer);
    for (const char art : {'I', 'D', 'R'}) HalteOffeneSaisonDatei(puffer, art);
    for (const char art : {'S', 'X'}) HalteOffeneSaisonDatei(puffer, art, true);
}

// Replays every match of the season with an index record, and books every club caution record
// on its matchday's statistics and, for a match with details, on its referee's cards. The
// cautions of each match loaded are taken into `karten` for their renumbering.
void spieleDerSaison(const TLigaSaisonEintrag& e, SaisonSpiele& spiele, GemerkteVerwarnungen& karten, Personen& p,
                     const NeuberechnungsMeldung& melde) {
    std::vector<TVereinsVerwarnung> verwarnungen;
    {
        const TVerwarnungenVerein datei(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad);
        for (int i = 1; i <= datei.Anzahl(); ++i) verwarnungen.push_back(datei.Eintrag(static_cast<std::uint16_t>(i)));
    }
    KaderStatistikFolge kader;
    SaisonStatistikDateien statistik;
    const QString liga = e.LigaName.q();
    const QString saison = QStringLiteral("Neuberechnung der Saison ") + saisonText(e);
    SaisonStatistikSchritte schritte;
    schritte.spieltag = [&](int tag) {
        melde(liga, tag > SaisonDaten.AktuellerSpieltag
                        ? saison + QStringLiteral(" - suche vorgezogene Spiele.")
                        : saison + QStringLiteral(", Spieltag ") + QString::number(tag) +
                              QStringLiteral(" wird durchgeführt !"));
    };
    schritte.spiel = [&](std::uint8_t spieltag, const TSpielpaarung& paarung) {
        karten.merke(paarung.Spielnummer);
        kader.aktualisiere("PLUS", LigaGruppe, paarung.HeimVerein, paarung.GastVerein);
        p.einsaetze->aktualisiere("PLUS");
        bucheTrainerDesSpiels(p, paarung, spieltag);
    };
    schritte.verwarnung = [&p](const TVereinsVerwarnung& v) { bucheSchiedsrichterKarten(p, v); };
    DurchlaufeSaisonStatistik(spiele, verwarnungen, statistik, schritte);
}

// Renumbers the running card numbers of every match of the season, club by club, for the
// players with cards in the season, in date order; a match is loaded and written once for
// both its clubs. The matches are loaded through the season's matches opened for the replay, and
// only to be written: their cautions are those the replay took.
void nummeriereKarten(const TLigaSaisonEintrag& e, SaisonSpiele& spiele, GemerkteVerwarnungen& karten,
                      const NeuberechnungsMeldung& melde) {
    std::vector<std::vector<TSpielerKartenbilanz>> listen;
    std::vector<std::uint16_t> vereine;
    for (int i = 1; i <= SaisonDaten.AnzahlVereine && i <= 24; ++i) {
        const std::uint16_t verein = SaisonDaten.VereinsNummern[i];
        if (verein == 0) continue;
        melde(e.LigaName.q(),
              QStringLiteral("Berechnung Anzahl Verwanungen/Platzverweise in der Saison ") + saisonText(e) + " !");
        std::vector<TSpielerKartenbilanz> spieler;
        for (const TKaderEintrag& k : Kader) {
            const TKaderZaehler& z = k.LigaZaehler;
            if (k.VereinsNummer != verein || !istImKader(k) || z.GelbeKarten + z.GelbRoteKarten + z.RoteKarten == 0)
                continue;
            const bool bekannt = std::any_of(spieler.begin(), spieler.end(), [&](const TSpielerKartenbilanz& b) {
                return b.SpielerNummer == k.SpielerNummer;
            });
            if (!bekannt) spieler.push_back({k.SpielerNummer, 0, 0, 0, 0});
        }
        if (spieler.empty()) continue;
        listen.push_back(std::move(spieler));
        vereine.push_back(verein);
    }
    std::vector<TVereinsKartenbilanz> bilanzen;
    for (std::size_t i = 0; i < listen.size(); ++i) bilanzen.push_back({vereine[i], listen[i]});
    SpielerSaisonBilanzen(bilanzen, true, QStringLiteral("99999999"), &spiele, &karten);
    ClearSpielIndex();
    ClearSpielDetails();
}

// The season's games and goals of every squad entry, also of players who left the club during
// it, go to the players' careers.
void sammleKarriere(Personen& p) {
    for (const TKaderEintrag& k : Kader) {
        if (!istImKader(k) || k.SpielerNummer == 0) continue;
        std::array<long long, 2>& summe = p.karriere[k.SpielerNummer];
        summe[0] += k.LigaZaehler.Spiele;
        summe[1] += k.LigaZaehler.Tore;
    }
}

// The relegation and decider matches of the season with details: every side of this league
// counts in the second counter group, the referees their appearances. Also in a season whose
// record names no pairing of its own: the matches another league stored in it (and those left
// from pairings the season no longer names) were counted when they were stored.
void relegationsspiele(Personen& p) {
    const std::string_view liga = SaisonDaten.LigaExt.sv();
    for (std::uint16_t nummer = 1001; nummer <= 1006; ++nummer) {
        DetailAnzahlen anzahlen{};
        std::array<TRelegationsHauptsatz, 2> haupt{};
        nullen(haupt);
        DetailSatznummern nummern{};
        std::array<std::uint16_t, 7> positionen{};
        ClearSpielDetails();
        RelegationsAbfrage("Detaildaten", nummer, anzahlen, haupt, std::span(nummern).first(31), positionen);
        const TRelegationsHauptsatz& h = haupt[1];
        if (positionen[1] == 0 || h.ErsterDetailsatz == 0) continue;
        AktualisiereKaderStatistik("PLUS", RelegationsGruppe, h.HeimVerein, h.GastVerein,
                                   {h.HeimLigaExt.sv() == liga, h.GastLigaExt.sv() == liga});
        p.einsaetze->aktualisiere("PLUS");
    }
    ClearSpielDetails();
    SpeichereKader();
}

// Every player of the file gets the career games and goals collected, block by block.
void schreibeSpieler(const Personen& p, std::uint16_t anzahl) {
    std::vector<TSpieler> neu;
    for (std::uint32_t von = 1; von <= anzahl; von += SpielerBlock) {
        neu.clear();
        ClearSaisonSpieler();
        for (std::uint32_t n = von; n < von + SpielerBlock && n <= anzahl; ++n)
            SaisonSpieler[static_cast<long long>(n - von + 1)].SpielerNummer = static_cast<std::uint16_t>(n);
        LadeSaisonSpieler();
        for (const TSpieler& s : SaisonSpieler) {
            if (s.SpielerNummer == 0) continue;
            const auto summe = p.karriere.find(s.SpielerNummer);
            const std::array<long long, 2> werte = summe == p.karriere.end() ? std::array<long long, 2>{} : summe->second;
            TSpieler& spieler = neu.emplace_back(s);
            spieler.KarriereSpiele = gezaehlt(std::uint16_t{0}, Richtung::Plus, werte[0]);
            spieler.KarriereTore = gezaehlt(std::uint16_t{0}, Richtung::Plus, werte[1]);
        }
        SchreibeSpielerUpdates(neu);
    }
}

void schreibePersonen(const Personen& p) {
    if (p.anzahlSchiedsrichter() > 0) SchreibeSchiedsrichter("Update", p.schiedsrichter);
    TTrainerStationen keineStationen;
    nullen(keineStationen);
    TTrainerErfolge erfolgeBleiben;  // not matched to any record: the successes stay as stored
    nullen(erfolgeBleiben);
    for (std::size_t i = 1; i < p.trainer.size(); ++i) {
        const TTrainer& t = p.trainer[i];
        const auto s = std::find_if(p.stationen.begin() + 1, p.stationen.end(), [&](const TTrainerStationen& x) {
            return t.StationenSatz != 0 && x.Datensatzart == 'S' && x.Satznummer == t.StationenSatz;
        });
        SchreibeTrainer("Update", 0, t, s == p.stationen.end() ? keineStationen : *s, erfolgeBleiben);
    }
}

// The seasons with a squad file, by season and, within one season, by league name; a round
// league after the leagues of its season, so that its base league's squad is reset before the
// round adds onto it.
std::vector<TLigaSaisonEintrag> saisonsDerFamilie() {
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*N."));
    liste.Sortieren(2);
    std::vector<TLigaSaisonEintrag> saisons;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) saisons.push_back(liste.Eintrag(i));
    for (auto von = saisons.begin(); von != saisons.end();) {
        const auto bis = std::find_if(von, saisons.end(), [&](const TLigaSaisonEintrag& e) { return e.Saison != von->Saison; });
        std::stable_partition(von, bis, [](const TLigaSaisonEintrag& e) { return e.IstRundenliga == 0; });
        von = bis;
    }
    return saisons;
}

}  // namespace

bool HatSaisonMitDetailIndex() {
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*I."));
    return liste.AnzahlSaisons() > 0;
}

void NeuberechnungStatistiken(const NeuberechnungsMeldung& melde) {
    KontextWache wache;
    Personen p;
    // Every file the rebuild rewrites is read once and written once, in one batch of saves: the
    // player, referee and coach files are kept in memory until the end; the files of a season
    // while it is worked through, then laid aside (their new bytes in their temporary files).
    Dateipuffer dateien;
    for (const std::string_view praefix : {"Spieler", "Schiedsrichter", "Trainer"}) {
        personendatei::halte(dateien, praefix);
    }
    const std::size_t personendateien = dateien.anzahl();

    melde(LigaControl.LigaName.q(), QStringLiteral("Zurücksetzen der Spieler Datenbank"));
    std::uint16_t spielerAnzahl = 0;
    SucheSpieler("", "", "", 'A', spielerAnzahl);
    melde(LigaControl.LigaName.q(), QStringLiteral("Zurücksetzen der Schiedsrichter Datenbank"));
    leseSchiedsrichter(p);
    melde(LigaControl.LigaName.q(), QStringLiteral("Zurücksetzen der Trainer Datenbank"));
    leseTrainer(p);

    for (const TLigaSaisonEintrag& e : saisonsDerFamilie()) {
        melde(e.LigaName.q(), QStringLiteral("Neuberechnung der Saison ") + saisonText(e));
        {
            // Working through a season is one operation of the file layer: its directories are
            // looked at once for the many files the season reads and holds.
            const pfad::Vorgang vorgang;
            ladeSaison(e);
            halteSaisonDateien(dateien);
            ladeKader(e);
            {
                // The detail index read and the detail file opened once for the replay and the card
                // renumbering, which rewrites index records as they are.
                SaisonSpiele spiele;
                GemerkteVerwarnungen karten;
                spieleDerSaison(e, spiele, karten, p, melde);
                SpeichereKader();
                nummeriereKarten(e, spiele, karten, melde);
            }
            if (!(e.IstRundenliga && e.Saison.sv() == "1991/92")) sammleKarriere(p);
            relegationsspiele(p);
        }
        dateien.legeAb(personendateien);
    }

    schreibeSpieler(p, spielerAnzahl);
    schreibePersonen(p);
    dateien.speichern();
    melde(QString(), QStringLiteral("Bereinigung der Liga ist beendet."));
    wache.beende();
    ClearSaisonSpieler();
    ClearSpielerPuffer();
}

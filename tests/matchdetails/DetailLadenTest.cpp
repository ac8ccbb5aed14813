// Opening matches of generated leagues in the editor's working copy: league mode with and
// without details, a match that is not on its matchday, two mended faults, and relegation
// matches between two leagues.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailTrainer.h"
#include "support/TestLiga.h"

namespace {

// The league must hold at least one played match, because the iterator is dereferenced directly.
// The reference points into liga.spiele and is valid only as long as liga is.
const TestLiga::Spiel& erstesGespieltes(const TestLiga::Daten& liga) {
    return *std::find_if(liga.spiele.begin(), liga.spiele.end(), [](const TestLiga::Spiel& s) { return s.gespielt; });
}

// Match day, match number and result have to be in the buffer before LadeSpiel runs, since they
// are its only input here. The filled buffer is the return value, so the display texts go out
// through anzeige.
TDetailpuffer oeffne(const TestLiga::Spiel& s, TSpielAnzeige& anzeige) {
    TDetailpuffer p;
    p.SetzeSpieltag(static_cast<std::uint16_t>(s.spieltag));
    p.SetzeSpielNummer(s.spielnummer);
    p.SetzeTore(QString::number(s.heimTore), QString::number(s.gastTore));
    anzeige = LadeSpiel(p);
    return p;
}

// Player number 0 marks an unused squad slot and is skipped. A set makes the comparisons below
// independent of the order in the list.
std::set<std::uint16_t> spielerDerListe(const TKaderliste& liste) {
    std::set<std::uint16_t> n;
    for (const TSpieler& s : liste) {
        if (s.SpielerNummer != 0) n.insert(s.SpielerNummer);
    }
    return n;
}

}  // namespace

TEST(DetailLaden, LigaspielMitDetails) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5});
    // Everything below works on the global season data, so the test stops here if the season does
    // not open.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstesGespieltes(liga);
    TSpielAnzeige a;
    TDetailpuffer p = oeffne(s, a);
    EXPECT_EQ(a.LigaText, QString::fromStdString(liga.ligaName) + QStringLiteral(" Saison ") +
                              QString::fromStdString(liga.saisons[0]));
    EXPECT_EQ(a.SpieltagText, QString::number(s.spieltag) + QStringLiteral(". Spieltag"));
    EXPECT_EQ(a.PaarungText, VereinsName(s.heim) + QStringLiteral(" - ") + VereinsName(s.gast) + QStringLiteral("  ") +
                                 QString::number(s.heimTore) + QStringLiteral(" : ") + QString::number(s.gastTore));
    EXPECT_NE(a.DatumKnopf, QStringLiteral("Datum"));
    // Eight characters because the buffer keeps the date year first, like 20020520 in the
    // relegation test, while the button shows it with dots.
    EXPECT_EQ(p.Spieldatum.size(), 8);
    EXPECT_TRUE(a.LoeschenAktiv);
    EXPECT_TRUE(a.NeuerTrainerAktiv);
    EXPECT_FALSE(a.Zuschauer.isEmpty());
    // On matchday 1 the button text is compared with itself, so any text passes; from matchday 2
    // on it has to read "Uhrzeit".
    EXPECT_EQ(a.AnstossKnopf, s.spieltag == 1 ? a.AnstossKnopf : QStringLiteral("Uhrzeit"));
    // Index 1 is the home side. Its squad has to be exactly the players generated for that club,
    // no more and no fewer.
    EXPECT_EQ(spielerDerListe(p.Kaderlisten[1]), std::set<std::uint16_t>(liga.spielerDesVereins.at(s.heim).begin(),
                                                                         liga.spielerDesVereins.at(s.heim).end()));
    // The stored details stay in the detail groups for the save to subtract.
    EXPECT_EQ(Aufstellungen[1].Aufstellung.VereinsNummer, s.heim);
    EXPECT_EQ(SpielIndex.Spielnummer, s.spielnummer);
    // All 22 starters must resolve to a name at the match date, which covers both the line-ups and
    // the player lookup.
    for (int seite = 1; seite <= 2; ++seite) {
        for (int k = 1; k <= 11; ++k) {
            EXPECT_FALSE(AnzeigeNameImSpiel(p, p.Aufstellung[seite].Spieler[k], p.Spieldatum).isEmpty());
        }
    }
    const Arr1<QString, 2> trainer = ZeigeTrainer(p);
    EXPECT_FALSE(trainer[1].isEmpty());
    EXPECT_FALSE(trainer[2].isEmpty());
}

TEST(DetailLaden, SpielOhneDetailsUndNichtGefunden) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 6, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstesGespieltes(liga);
    TSpielAnzeige a;
    TDetailpuffer p;
    p.SetzeSpieltag(static_cast<std::uint16_t>(s.spieltag));
    p.SetzeSpielNummer(s.spielnummer);
    // A fixed 2 : 1 instead of the match's own result: the pairing text must repeat what the
    // buffer was given.
    p.SetzeTore(QStringLiteral("2"), QStringLiteral("1"));
    a = LadeSpiel(p);
    EXPECT_TRUE(a.SpielGefunden);
    EXPECT_FALSE(a.LoeschenAktiv);
    EXPECT_FALSE(p.DetailsVorhanden);
    EXPECT_TRUE(a.PaarungText.endsWith(QStringLiteral("  2 : 1")));
    // The result above came from the caller, but HoleTore reports 0 for both sides here because no
    // goal details are stored. The two must not be mixed up: 2 : 1 in the pairing text, 0 and 0
    // from HoleTore.
    EXPECT_EQ(p.HoleTore(1), QStringLiteral("0"));
    EXPECT_EQ(p.HoleTore(2), QStringLiteral("0"));
    // The index record is set up for this match even though it has no details yet.
    EXPECT_EQ(SpielIndex.IndexStatus, 'A');
    EXPECT_EQ(SpielIndex.Spielnummer, s.spielnummer);
    // No stored coaches: the head coaches at the date are chosen, which counts as a change.
    EXPECT_TRUE(p.DetailsGeaendert);
    const Arr1<QString, 2> trainer = ZeigeTrainer(p);
    EXPECT_FALSE(trainer[1].isEmpty());
    EXPECT_FALSE(trainer[2].isEmpty());

    // A fresh buffer with a match number the generated league does not have. Loading must report
    // this through SpielGefunden, leave both club numbers at 0 and keep the date button's default
    // text.
    TDetailpuffer q;
    q.SetzeSpieltag(1);
    q.SetzeSpielNummer(9999);
    const TSpielAnzeige n = LadeSpiel(q);
    EXPECT_FALSE(n.SpielGefunden);
    EXPECT_EQ(q.Vereinsnummern[1], 0);
    EXPECT_EQ(q.Vereinsnummern[2], 0);
    EXPECT_EQ(n.DatumKnopf, QStringLiteral("Datum"));
    EXPECT_EQ(SpielNichtGefundenText(1), QStringLiteral("Die Spielpaarung wurde am 1. Spieltag nicht gefunden."));
}

// A club that took back a former name shares it with its old record; the former rule found
// the number again from the name and took the old record's.
TEST(DetailFehler, VereinsnummernAusDemSpiel) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 8});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    // The club in Mannschaften[1] must not take part in the match, because it is renamed next and
    // has to be a third club that merely shares the home club's name.
    const TestLiga::Spiel& s = *std::find_if(liga.spiele.begin(), liga.spiele.end(), [](const TestLiga::Spiel& x) {
        return x.gespielt && x.heim != Mannschaften[1].VereinsNummer && x.gast != Mannschaften[1].VereinsNummer;
    });
    // The first club record now carries the home club's name. The assertion after it proves that a
    // lookup by name yields another number; without that, loading by name would pass this test as
    // well.
    Mannschaften[1].Name.setQ(VereinsName(s.heim));
    ASSERT_NE(VereinsNummerVonName(VereinsName(s.heim)), s.heim);
    TSpielAnzeige a;
    const TDetailpuffer p = oeffne(s, a);
    EXPECT_EQ(p.Vereinsnummern[1], s.heim);
    EXPECT_EQ(p.Vereinsnummern[2], s.gast);
    EXPECT_EQ(p.Aufstellung[1].VereinsNummer, s.heim);
    EXPECT_FALSE(spielerDerListe(p.Kaderlisten[1]).empty());
}

// A scorer whose squad entry was removed after the details were stored is not among his side's
// players; the former rule left his name empty.
TEST(DetailFehler, SpielerAusserhalbDerKaderliste) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    // At least one home goal guarantees that the match has a goal row, which the test needs in
    // Torzeilen[1].
    const TestLiga::Spiel& s = *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                             [](const TestLiga::Spiel& x) { return x.gespielt && x.heimTore > 0; });
    TSpielAnzeige a;
    TDetailpuffer p = oeffne(s, a);
    ASSERT_TRUE(p.Torzeilen[1].inGebrauch());
    const std::uint16_t schuetze = p.Torzeilen[1].SpielerNummer;
    // The player record is the reference for the expected name, as it does not depend on the squad
    // entries changed below.
    const std::optional<TSpieler> satz = LeseSpieler(schuetze);
    ASSERT_TRUE(satz);
    // Status 'D' takes the player out of the squads. Each of his entries is marked, so that no
    // remaining one can bring him back into a list. Only the squad in memory changes; the stored
    // goal still names him.
    for (TKaderEintrag& k : Kader) {
        if (k.SpielerNummer == schuetze) k.KaderStatus = 'D';
    }
    // The second load sees the changed squad. That he is missing from both sides is asserted
    // first, since otherwise the name could still come from a squad list.
    TDetailpuffer q = oeffne(s, a);
    ASSERT_FALSE(spielerDerListe(q.Kaderlisten[1]).contains(schuetze));
    ASSERT_FALSE(spielerDerListe(q.Kaderlisten[2]).contains(schuetze));
    EXPECT_EQ(q.Torzeilen[1].SpielerNummer, schuetze);
    EXPECT_FALSE(q.Torzeilen[1].AnzeigeName.isEmpty());
    // The goal row keeps at most 25 characters of the surname, so a surname of 30 letters is cut
    // there, while AnzeigeNameImSpiel must end with the full one.
    EXPECT_EQ(q.Torzeilen[1].AnzeigeName, satz->Nachname.q().left(25));
    EXPECT_TRUE(AnzeigeNameImSpiel(q, schuetze, q.Spieldatum).endsWith(satz->Nachname.q()));
}

namespace {

struct Relegationsfall {
    const char* name;
    // Both clubs carry the same number, each in its own league, so only the league extension tells
    // them apart.
    bool gleicheNummern;
    bool heimAusAndererLiga;  // the home club plays in the other league, the away club in the open one
};

class DetailRelegation : public ::testing::TestWithParam<Relegationsfall> {};

}  // namespace

// Builds a relegation match by hand, writes it with SpeichereRelegationsDaten, empties the detail
// groups and loads it back in mode 2. The checks then cover the display, the squads, line-ups and
// coaches of both leagues, and finally that the open league is untouched.
TEST_P(DetailRelegation, ZweiLigen) {
    QTemporaryDir tmp;
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .details = false});
    const TestLiga::Daten b = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                                             .vereine = 6,
                                                             .seed = 4,
                                                             .ligaName = "Zweitliga",
                                                             .ligaExt = "002",
                                                             .spielerProVerein = 40,
                                                             .details = false});
    // A club number both leagues use, with players of different numbers.
    std::uint16_t gemeinsam = 0;
    // Takes the first club of league a whose players share no number with the club of the same
    // number in league b. Only then does a squad read from the wrong league show up as a
    // difference. The lookup with at() relies on both leagues using the same club numbers.
    for (const std::uint16_t v : a.vereine) {
        const std::vector<std::uint16_t>& sa = a.spielerDesVereins.at(v);
        const std::vector<std::uint16_t>& sb = b.spielerDesVereins.at(v);
        if (std::none_of(sa.begin(), sa.end(),
                         [&](std::uint16_t x) { return std::count(sb.begin(), sb.end(), x) > 0; })) {
            gemeinsam = v;
            break;
        }
    }
    ASSERT_NE(gemeinsam, 0);
    // League a is the one opened below in every case; the parameter only decides whether it
    // supplies the home or the away club.
    const bool getauscht = GetParam().heimAusAndererLiga;
    const TestLiga::Daten& heimLiga = getauscht ? b : a;
    const TestLiga::Daten& gastLiga = getauscht ? a : b;
    const std::uint16_t heim = gemeinsam;
    // With equal numbers both sides use the common one. Otherwise the away club is the first of
    // its league, or the last if the first happens to be the common number, so that the two
    // numbers differ.
    std::uint16_t gast = GetParam().gleicheNummern ? gemeinsam : gastLiga.vereine.front();
    if (!GetParam().gleicheNummern && gast == heim) gast = gastLiga.vereine.back();
    const std::vector<std::uint16_t>& heimSpieler = heimLiga.spielerDesVereins.at(heim);
    const std::vector<std::uint16_t>& gastSpieler = gastLiga.spielerDesVereins.at(gast);
    const std::string heimExt = heimLiga.ligaExt;
    const std::string gastExt = gastLiga.ligaExt;

    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons[0]));
    // The stored match: the away line-up in the first record, a goal each, a referee team.
    ClearSpielIndex();
    ClearSpielDetails();
    // Record 1 holds the away side and record 2 the home side, the reverse of the buffer's order,
    // so loading has to assign them by club and league and not by position.
    for (int seite = 1; seite <= 2; ++seite) {
        TDetailDatensatz& satz = Aufstellungen[seite];
        const bool istGast = seite == 1;
        satz.Detailart = 'A';
        satz.Aufstellung.VereinsNummer = istGast ? gast : heim;
        for (int k = 1; k <= 11; ++k) {
            // The detail arrays count from 1 and the vectors from 0, hence k - 1. Away positions
            // are raised by 100: the home side gets 1 to 11, the away side 101 to 111.
            satz.Aufstellung.SpielerNummern[k] = (istGast ? gastSpieler : heimSpieler)[static_cast<std::size_t>(k - 1)];
            satz.Aufstellung.Positionen[k] = static_cast<std::uint8_t>((istGast ? 100 : 0) + k);
        }
    }
    Ereignisse[1].Detailart = 'T';
    // The away side scores first and the home side equalises, which agrees with the 1 : 1 in the
    // main record. The first row is checked again after loading, with its away score of 1.
    Ereignisse[1].Ereignis.Eintrag[1] = {gast, 0, 1, gastSpieler[3], 1, 20, 0, 1};
    Ereignisse[1].Ereignis.Eintrag[2] = {heim, 1, 1, heimSpieler[4], 6, 70, 0, 1};
    SpielSchiedsrichter.Detailart = 'S';
    SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = 1;
    TRelegationsHauptsatz haupt{};
    haupt.Satzart = 'P';
    haupt.Spielnummer = 1001;
    // The main record stores the date day first. Loading turns 20052002 into 20020520 for the
    // buffer and 20.05.2002 for the button.
    haupt.Datum = "20052002";
    haupt.Zuschauer = "12345";
    haupt.HeimTore = 1;
    haupt.GastTore = 1;
    haupt.HeimVerein = heim;
    haupt.GastVerein = gast;
    // The extensions are stored with the clubs because a club number alone is ambiguous across two
    // leagues.
    haupt.HeimLigaExt = heimExt;
    haupt.GastLigaExt = gastExt;
    haupt.ErgebnisKennung = 1;
    // Element 0 is a blank record, as the records count from 1.
    const std::array<TRelegationsHauptsatz, 2> hauptsaetze{TRelegationsHauptsatz{}, haupt};
    DetailAnzahlen anzahlen{2, 0, 1, 0, 0, 1, 1, 0, 4, 0};
    const std::array<std::uint16_t, 31> kette{};
    const std::array<std::uint16_t, 7> positionen{};
    SpeichereRelegationsDaten(anzahlen, hauptsaetze, kette, positionen);
    // Empties the groups filled by hand, so that whatever is found in them after loading was read
    // from storage.
    ClearSpielDetails();

    // Loading has to read the other league's data as well, so the open league's state is copied
    // here to be compared at the end. The squad copy covers all MaxKaderEintraege entries and
    // lives on the heap.
    const TLigaControl vorher = LigaControl;
    const auto kaderVorher = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
    const TSaisonDaten saisonVorher = SaisonDaten;

    TRelegationsspielDaten r{};
    r.SpielNummer = 1001;
    r.HeimVerein = heim;
    r.GastVerein = gast;
    // vereine and vereinsNamen run in parallel, so a club's position in the first is the index of
    // its name in the second. The club must be in the list.
    const auto name = [](const TestLiga::Daten& liga, std::uint16_t verein) {
        return liga.vereinsNamen[static_cast<std::size_t>(std::find(liga.vereine.begin(), liga.vereine.end(), verein) -
                                                          liga.vereine.begin())];
    };
    r.HeimName.setQ(name(heimLiga, heim));
    r.GastName.setQ(name(gastLiga, gast));
    r.HeimLigaExtension = heimExt;
    r.GastLigaExtension = gastExt;
    r.HeimTore = 1;
    r.GastTore = 1;
    r.Datum = "20052002";
    r.NachElfmeterschiessen = 1;
    TDetailpuffer p;
    // Mode 2 makes LadeSpiel treat the match as a relegation match. It is then described by r, so
    // no matchday is set.
    p.SetzeModus(2);
    p.SetzeSpielDaten(r);
    const TSpielAnzeige anzeige = LadeSpiel(p);

    EXPECT_EQ(anzeige.SpieltagText, QStringLiteral("Relegationsspiel"));
    EXPECT_EQ(anzeige.DatumKnopf, QStringLiteral("20.05.2002"));
    EXPECT_EQ(p.Spieldatum, QStringLiteral("20020520"));
    EXPECT_EQ(anzeige.Zuschauer, QStringLiteral("12.345"));
    // The score follows one space here, not two as in league mode, and the penalty shoot-out flag
    // adds "(n.E.)".
    EXPECT_EQ(anzeige.PaarungText,
              r.HeimName.q() + QStringLiteral(" - ") + r.GastName.q() + QStringLiteral(" 1 : 1  (n.E.)"));
    EXPECT_TRUE(anzeige.LoeschenAktiv);
    // New coaches cannot be entered for a relegation match, unlike for a league match.
    EXPECT_FALSE(anzeige.NeuerTrainerAktiv);
    EXPECT_TRUE(p.DetailsVorhanden);
    EXPECT_EQ(p.RelegationsSaetze[1].GastLigaExt.sv(), gastExt);
    // Each squad must come from its own league. With equal club numbers the two sets have no
    // player in common, so a mix-up cannot go unnoticed.
    EXPECT_EQ(spielerDerListe(p.Kaderlisten[1]), std::set<std::uint16_t>(heimSpieler.begin(), heimSpieler.end()));
    EXPECT_EQ(spielerDerListe(p.Kaderlisten[2]), std::set<std::uint16_t>(gastSpieler.begin(), gastSpieler.end()));
    // The home side is back at index 1 although its line-up was stored in the second record.
    EXPECT_EQ(p.Aufstellung[1].Spieler[1], heimSpieler[0]) << GetParam().name;
    EXPECT_EQ(p.Aufstellung[2].Spieler[1], gastSpieler[0]) << GetParam().name;
    // The raised away position is kept as stored: 100 + 1 for the first player.
    EXPECT_EQ(p.Aufstellung[2].Position[1], 101);
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(AnzeigeNameImSpiel(p, p.Aufstellung[2].Spieler[k], p.Spieldatum).isEmpty());
    ZeigeTore(p);
    EXPECT_EQ(p.HoleTore(1), QStringLiteral("1"));
    EXPECT_EQ(p.HoleTore(2), QStringLiteral("1"));
    EXPECT_EQ(p.Torzeilen[1].SpielerNummer, gastSpieler[3]);
    EXPECT_EQ(p.Torzeilen[1].StandGast, 1) << GetParam().name;
    // Each side's coach comes from its own league's coach file.
    const Arr1<QString, 2> trainer = ZeigeTrainer(p);
    EXPECT_FALSE(trainer[1].isEmpty());
    EXPECT_FALSE(trainer[2].isEmpty());
    // Each candidate carries the extension of the league he was read from, which must be one of
    // the two involved.
    for (int i = 1; i <= p.TrainerAnzahl(); ++i) {
        const TTrainerKandidat k = p.HoleTrainerKandidat(i);
        EXPECT_TRUE(k.LigaExt == heimExt || k.LigaExt == gastExt);
    }

    // The open league and season are as before.
    EXPECT_EQ(LigaControl.LigaExt.sv(), vorher.LigaExt.sv());
    EXPECT_EQ(LigaControl.LigaName.sv(), vorher.LigaName.sv());
    EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);
    // Comparing the raw bytes catches a change in any field, also in those not named here.
    EXPECT_EQ(std::memcmp(&SaisonDaten, &saisonVorher, sizeof(TSaisonDaten)), 0);
    EXPECT_EQ(std::memcmp(Kader.elemente, kaderVorher->elemente, sizeof(Kader.elemente)), 0);
    // Unlike the buffer, the global groups keep the stored order, with the away side first.
    EXPECT_EQ(Aufstellungen[1].Aufstellung.VereinsNummer, gast) << "the stored details stay in the detail groups";
}

// The four cases combine both flags, so each club numbering is tried with the home club in the
// open league and in the other one.
INSTANTIATE_TEST_SUITE_P(Faelle, DetailRelegation,
                         ::testing::Values(Relegationsfall{"different club numbers", false, false},
                                           Relegationsfall{"equal club numbers", true, false},
                                           Relegationsfall{"home club of the other league", false, true},
                                           Relegationsfall{"equal numbers, home of the other league", true, true}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the readable text with its spaces and commas cannot
                             // serve. Equal numbers with the home club in the open league give
                             // "GleicheNummernHeimOffen".
                             return std::string(info.param.gleicheNummern ? "GleicheNummern" : "VerschiedeneNummern") +
                                    (info.param.heimAusAndererLiga ? "HeimFremd" : "HeimOffen");
                         });

namespace {

// A coach of invented name with his stations (start, end, club, function) appended to the coach
// file of the current league.
void neuerTrainer(std::uint16_t nummer, const char* nachname, const char* vorname,
                  const std::vector<std::tuple<const char*, const char*, std::uint16_t, std::uint8_t>>& stationen) {
    std::vector<TTrainer> t;
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t satz = 0;
    // Only satz is used from this query: the number the new coach record will get. The three lists
    // are just required by the call.
    TrainerAbfrage({}, "NextRecordNr", satz, t, s, e);
    TTrainer trainer{};
    trainer.Datensatzart = 'T';
    trainer.Satznummer = satz;
    trainer.TrainerStatus = 'A';
    trainer.TrainerNummer = nummer;
    trainer.Nachname = nachname;
    trainer.Vorname = vorname;
    trainer.Bild = "NONE";
    // The stations record follows directly after the coach record and is linked by its number: if
    // satz is 9, the stations go into record 10.
    trainer.StationenSatz = static_cast<std::uint16_t>(satz + 1);
    TTrainerStationen st{};
    st.Datensatzart = 'S';
    st.Satznummer = static_cast<std::uint16_t>(satz + 1);
    st.TrainerNummer = nummer;
    int i = 0;
    for (const auto& [beginn, ende, verein, funktion] : stationen) {
        // The stations count from 1, so i is raised before use. The list passed in must not be
        // longer than the record's station array.
        TTrainerStation& station = st.Stationen[++i];
        station.Beginn = beginn;
        station.Ende = ende;
        station.VereinsNummer = verein;
        station.Trainerfunktion = funktion;
    }
    SchreibeTrainer("Neu", 0, trainer, st, TTrainerErfolge{});
}

// Keeps duplicates and the buffer's order, because one coach may appear once for each matching
// station.
std::vector<std::uint16_t> kandidatenNummern(const TDetailpuffer& p) {
    std::vector<std::uint16_t> n;
    for (int i = 1; i <= p.TrainerAnzahl(); ++i) n.push_back(p.HoleTrainerKandidat(i).TrainerNummer);
    return n;
}

}  // namespace

TEST(DetailTrainer, KandidatenAusDerTrainerdatei) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 12, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstesGespieltes(liga);
    // Start and end may be a year or a year with month, and an empty end means the station is
    // still running. Coach 901 has two stations that cover the match date, 902 left in 1995, and
    // 903 belongs to club 999, which does not play here.
    neuerTrainer(901, "Erfunden", "Co van", {{"2001", "2002", s.heim, 2}, {"200107", "", s.heim, 2}});
    neuerTrainer(902, "Ausgedacht", "Alt", {{"1990", "1995", s.heim, 1}});
    neuerTrainer(903, "Fremd", "Fritz", {{"2001", "", 999, 1}});
    TSpielAnzeige a;
    TDetailpuffer p = oeffne(s, a);
    const std::uint16_t heimTrainer = liga.trainerDesVereins.at(s.heim);
    const std::uint16_t gastTrainer = liga.trainerDesVereins.at(s.gast);
    // The two covering stations list coach 901 twice; coach 902's station ended before.
    std::vector<std::uint16_t> erwartet{heimTrainer, gastTrainer, 901, 901};
    std::vector<std::uint16_t> ist = kandidatenNummern(p);
    // Both lists are sorted, since the order of the candidates is not what is tested, while the
    // double 901 still has to be there twice.
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(ist.begin(), ist.end());
    EXPECT_EQ(ist, erwartet);
    for (int i = 1; i <= p.TrainerAnzahl(); ++i) {
        const TTrainerKandidat k = p.HoleTrainerKandidat(i);
        // Only the two generated coaches of the clubs are preselected; both rows of coach 901 stay
        // unselected.
        EXPECT_EQ(k.Ausgewaehlt, k.TrainerNummer == heimTrainer || k.TrainerNummer == gastTrainer ? 1 : 0);
        EXPECT_EQ(k.LigaExt, liga.ligaExt);
    }
    EXPECT_TRUE(p.DetailsGeaendert);

    // Stored coaches come first and are selected, also one whose station does not cover the date.
    ClearSpielTrainer();
    // Stands for a match stored with a home coach only; the away coach stays unset.
    SpielTrainer.Detailart = 'I';
    SpielTrainer.Trainer.HeimTrainer = 902;
    SpielTrainer.Trainer.HeimVerein = s.heim;
    // Loading has already filled the candidates and set the change flag. Both are reset, so that
    // the checks below see only the effect of the next two calls. The candidates must be loaded
    // before WaehleTrainerVor can choose among them.
    p.LeereTrainerKandidaten();
    p.DetailsGeaendert = false;
    LadeTrainerKandidaten(p, s.heim, s.gast, p.Spieldatum);
    WaehleTrainerVor(p);
    ASSERT_GE(p.TrainerAnzahl(), 1);
    EXPECT_EQ(p.HoleTrainerKandidat(1).TrainerNummer, 902);
    EXPECT_EQ(p.HoleTrainerKandidat(1).Ausgewaehlt, 1);
    // The function matches his station of 1990 to 1995 at the home club, although that station
    // does not cover the match date.
    EXPECT_EQ(p.HoleTrainerKandidat(1).Trainerfunktion, 1);
    // Stored coaches need no new choice, so preselecting them is not a change to be saved.
    EXPECT_FALSE(p.DetailsGeaendert);
    // The first name is shortened to its initial: "Alt" becomes "A.".
    EXPECT_EQ(ZeigeTrainer(p)[1], QStringLiteral("A. Ausgedacht"));
    EXPECT_EQ(ZeigeTrainer(p)[2], QString()) << "no away coach stored";

    // Without a date only the stored coaches are candidates.
    p.LeereTrainerKandidaten();
    LadeTrainerKandidaten(p, s.heim, s.gast, QString());
    EXPECT_EQ(kandidatenNummern(p), std::vector<std::uint16_t>({902}));
    // SpielTrainer is global, so the coach entered by hand is removed again before other tests
    // run.
    ClearSpielTrainer();
}

// The running count of each stored caution is what the editor counts for it again: the cards
// before this match and this one (an earlier card of the same kind in the same match is not
// counted, the editor counts the matches before).
TEST(DetailVerwarnungen, KartenzaehlerWieGespeichert) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 13});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    int gepruefte = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        // Starts at matchday 6, so that there are earlier matches whose cards enter the count.
        if (!s.gespielt || s.spieltag < 6) continue;
        TSpielAnzeige a;
        TDetailpuffer p = oeffne(s, a);
        for (int i = 1; i <= MaxVerwarnungszeilen; ++i) {
            // A copy, because AendereVerwarnung rewrites row i and the stored count is still
            // needed for the comparison.
            const TDetailEreignis z = p.Verwarnungszeilen[i];
            if (!z.inGebrauch()) continue;
            // The caution is entered again with its own values, so only the count is worked out
            // anew.
            TEreignisEingabe e;
            e.SpielerNummer = z.SpielerNummer;
            e.Art = z.TorOderKartenart;
            e.Minute = z.Minute;
            e.AnzeigeName = z.AnzeigeName;
            // Counts the cards of the same kind the player already has in earlier rows of this
            // match. The stored count includes them, the editor's does not.
            int imSpiel = 0;
            for (int j = 1; j < i; ++j) {
                const TDetailEreignis& frueher = p.Verwarnungszeilen[j];
                if (frueher.SpielerNummer == z.SpielerNummer && frueher.TorOderKartenart == z.TorOderKartenart)
                    ++imSpiel;
            }
            const TVerwarnungsErgebnis v = AendereVerwarnung(p, i, e);
            EXPECT_EQ(v.Hinweise, 0);
            // If a player's second card of a kind in this match was stored with count 4, imSpiel
            // is 1 and the editor must arrive at 3. For a first card both counts are equal.
            EXPECT_EQ(p.Verwarnungszeilen[i].Kartenzaehler, z.Kartenzaehler - imSpiel) << s.spielnummer << " row " << i;
            ++gepruefte;
        }
        // Counting involves the earlier matches, so the global index must point to this match
        // again afterwards.
        EXPECT_EQ(SpielIndex.Spielnummer, s.spielnummer) << "the match's stored details are loaded again";
    }
    // Without a minimum the test would also pass if no caution had been checked at all.
    EXPECT_GT(gepruefte, 20);
}

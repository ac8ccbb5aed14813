// A save of match details that ends on the way, after any of its writes (the program killed, or a
// disk that keeps failing so that nothing is put back), never leaves a match unreadable: every
// match of the season reads whole, with its old details or its new ones, and the recalculation
// of the statistics runs. A chain damaged some other way (a link behind the end of the detail
// file) is named to the user; the views, the recalculation and the editor go on, and saving the
// match again mends the file.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/BeschaedigteDatei.h"
#include "core/Bytes.h"
#include "core/OffeneSaisonDatei.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/LigaBackup.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "history/LigaSpielerJungAlt.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailSpeichern.h"
#include "matchdetails/Detailpuffer.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"
#include "results/Torschuetzenliste.h"
#include "shell/dienste/ErgebnisDienste.h"
#include "seasonstats/SaisonElfmeterhelden.h"
#include "seasonstats/SaisonKartenSpieler.h"
#include "support/ByteBuilder.h"
#include "support/DemoLigen.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

// A match as it reads: its records in the groups' fixed order without their links, after the
// record that hooks the chain in (the index record's spectators, or the relegation match's main
// record without its link).
using Gelesen = std::vector<QByteArray>;

Gelesen gruppenSaetze(const DetailAnzahlen& a) {
    Gelesen saetze;
    const auto nimm = [&saetze](const TDetailDatensatz* gruppe, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) saetze.push_back(bytesVon(gruppe[k]).left(52));
    };
    nimm(Aufstellungen.elemente, a[0]);
    nimm(Auswechslungen.elemente, a[1]);
    nimm(Ereignisse.elemente, a[2]);
    nimm(BemerkungsZeilen.elemente, a[3]);
    nimm(&VerschosseneElfmeter, a[4]);
    nimm(&SpielSchiedsrichter, a[5]);
    nimm(&SpielTrainer, a[7]);
    return saetze;
}

// Every match of the open season with details, league matches by number, relegation matches
// from 1001 on, as it reads now.
std::map<std::uint16_t, Gelesen> alleSpiele(const TestLiga::Daten& liga) {
    std::map<std::uint16_t, Gelesen> spiele;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != LigaControl.Saison.str()) continue;
        int position = 0;
        ClearSpielDetails();
        if (!SucheSpielIndex(s.spielnummer, position)) continue;
        DetailAnzahlen a{};
        DetailSatznummern n{};
        LadeSpielDetails(a, n);
        Gelesen g{QByteArray::number(SpielIndex.Zuschauer)};
        for (const QByteArray& b : gruppenSaetze(a)) g.push_back(b);
        spiele[s.spielnummer] = g;
    }
    for (std::uint16_t nummer = 1001; nummer <= 1006; ++nummer) {
        DetailAnzahlen a{};
        std::array<TRelegationsHauptsatz, 2> haupt{};
        nullen(haupt);
        std::array<std::uint16_t, 2> positionen{};
        DetailSatznummern n{};
        ClearSpielDetails();
        RelegationsAbfrage("Detaildaten", nummer, a, haupt, std::span(n).first(31), positionen);
        if (a[6] == 0) continue;
        Gelesen g{bytesVon(haupt[1]).left(52)};
        for (const QByteArray& b : gruppenSaetze(a)) g.push_back(b);
        spiele[nummer] = g;
    }
    ClearSpielDetails();
    return spiele;
}

// Two small leagues of one season each with their statistics built: the Verbandsliga plays
// relegation matches with match details against the Oberliga.
class AbgebrocheneSpeicherung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        const TestLiga::Optionen ober{.saisons = 1, .vereine = 4, .seed = 118, .ersteSaison = 2004,
                                      .ligaName = "Oberliga", .ligaExt = "451", .spielerProVerein = 16,
                                      .schiedsrichter = 6};
        const TestLiga::Optionen verbands{.saisons = 1, .vereine = 4, .seed = 119, .ersteSaison = 2004,
                                          .ligaName = "Verbandsliga", .ligaExt = "452", .spielerProVerein = 16,
                                          .schiedsrichter = 6, .relegationGegen = "451", .fehlelfmeter = true,
                                          .relegationMitDetails = true};
        ligen = demo::SchreibeLigen(tmp.path(), {ober, verbands});
        ASSERT_EQ(ligen.size(), 2u);
        vorher = DateienUnter(tmp.path());
    }

    void TearDown() override {
        SchliesseSaison();
        ClearLigaControl();
    }

    const TestLiga::Daten& verbandsliga() const { return ligen[1]; }

    int pruefeJedesEnde(const std::function<void()>& speichere);

    void oeffne() {
        StelleDateienWiederHer(tmp.path(), vorher);
        SchliesseSaison();
        VergissBeschaedigteDateien();
        ASSERT_TRUE(OeffneSaison(verbandsliga().ligaName, verbandsliga().saisons.front()));
    }

    // The first played league match of the Verbandsliga with a goal and a caution.
    TestLiga::Spiel ligaspiel() {
        for (const TestLiga::Spiel& s : verbandsliga().spiele) {
            int position = 0;
            if (!s.gespielt || !SucheSpielIndex(s.spielnummer, position)) continue;
            ClearSpielDetails();
            DetailAnzahlen a{};
            DetailSatznummern n{};
            LadeSpielDetails(a, n);
            bool tor = false;
            bool karte = false;
            for (const TDetailDatensatz& e : Ereignisse) {
                tor = tor || e.Detailart == 'T';
                karte = karte || e.Detailart == 'V';
            }
            if (tor && karte) return s;
        }
        ADD_FAILURE() << "no match with a goal and a caution";
        return {};
    }

    QTemporaryDir tmp;
    std::vector<TestLiga::Daten> ligen;
    std::map<QString, QByteArray> vorher;
};

// The changes a save makes to the stored details.
void wachsen(TSpielDetailGruppen& g) {
    int n = 0;
    while (n < 50 && g.BemerkungsZeilen[n + 1].Detailart != ' ' && g.BemerkungsZeilen[n + 1].Detailart != '\0') ++n;
    for (int i = 1; i <= 9 && n + i <= 50; ++i) {
        TDetailDatensatz& b = g.BemerkungsZeilen[n + i];
        nullen(b);
        b.Detailart = 'B';
        b.Bemerkung.Text.set("Bemerkung " + std::to_string(i));
    }
}

void schrumpfen(TSpielDetailGruppen& g) {
    // The substitutions and the cautions go, the goals stay.
    for (TDetailDatensatz& u : g.Auswechslungen) {
        nullen(u);
        u.Detailart = ' ';
    }
    std::vector<TDetailDatensatz> tore;
    for (const TDetailDatensatz& e : g.Ereignisse) {
        if (e.Detailart == 'T') tore.push_back(e);
    }
    for (std::size_t i = 1; i <= decltype(g.Ereignisse)::groesse; ++i) {
        TDetailDatensatz& e = g.Ereignisse[static_cast<long long>(i)];
        if (i <= tore.size()) {
            e = tore[i - 1];
        } else {
            nullen(e);
            e.Detailart = ' ';
        }
    }
}

void andererTorschuetze(TSpielDetailGruppen& g) {
    for (TDetailDatensatz& e : g.Ereignisse) {
        if (e.Detailart != 'T') continue;
        TSpielEreignis& tor = e.Ereignis.Eintrag[1];
        for (const TDetailDatensatz& a : g.Aufstellungen) {
            if (a.Aufstellung.VereinsNummer != tor.VereinsNummer) continue;
            for (const std::uint16_t spieler : a.Aufstellung.SpielerNummern) {
                if (spieler != 0 && spieler != tor.SpielerNummer) {
                    tor.SpielerNummer = spieler;
                    return;
                }
            }
        }
    }
    ADD_FAILURE() << "no other scorer";
}

struct Aenderung {
    const char* name;
    void (*aendere)(TSpielDetailGruppen&);
};
constexpr Aenderung Aenderungen[] = {
    {"growing", wachsen}, {"shrinking", schrumpfen}, {"with another scorer", andererTorschuetze}};

// Runs `speichere` (on the Verbandsliga's season, opened afresh from the files as they were)
// once whole, then ended after each of its steps, and checks after each that, with the season
// opened again, every match reads whole with its details from before or after the whole save,
// and that the recalculation runs. Returns the steps the save takes.
int AbgebrocheneSpeicherung::pruefeJedesEnde(const std::function<void()>& speichere) {
    oeffne();
    const std::map<std::uint16_t, Gelesen> alt = alleSpiele(verbandsliga());
    speichere();
    const std::map<std::uint16_t, Gelesen> neu = alleSpiele(verbandsliga());
    EXPECT_NE(alt, neu) << "the save changes the details";
    int alteStaende = 0;
    const int schritte = NachJedemSchrittBeendet([this] { oeffne(); }, speichere, [&](int, const Schreiblauf& lauf) {
        EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0) << lauf.fehler.toStdString();
        // The program starts again: no word about a damaged file comes (the test would fail).
        SchliesseSaison();
        VergissBeschaedigteDateien();
        ASSERT_TRUE(OeffneSaison(verbandsliga().ligaName, verbandsliga().saisons.front()));
        const std::map<std::uint16_t, Gelesen> jetzt = alleSpiele(verbandsliga());
        EXPECT_EQ(jetzt.size(), alt.size());
        bool allesAlt = true;
        for (const auto& [nummer, gelesen] : jetzt) {
            const auto a = alt.find(nummer);
            const auto n = neu.find(nummer);
            const bool istAlt = a != alt.end() && a->second == gelesen;
            const bool istNeu = n != neu.end() && n->second == gelesen;
            EXPECT_TRUE(istAlt || istNeu) << "match " << nummer << " reads neither as before nor as after the save";
            allesAlt = allesAlt && istAlt;
        }
        if (lauf.schritt == 0) {
            EXPECT_TRUE(jetzt == neu);
        }
        if (allesAlt) ++alteStaende;
        NeuberechnungStatistiken([](const QString&, const QString&) {});
    });
    EXPECT_GE(alteStaende, 1);
    return schritte;
}

// A league match saved growing, shrinking and with another scorer.
TEST_F(AbgebrocheneSpeicherung, ALeagueMatchSaveEndedAfterAnyStepLeavesEveryMatchReadable) {
    for (const Aenderung& aenderung : Aenderungen) {
        SCOPED_TRACE(aenderung.name);
        oeffne();
        const TestLiga::Spiel s = ligaspiel();
        const int schritte = pruefeJedesEnde([&] {
            int position = 0;
            ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
            ClearSpielDetails();
            DetailAnzahlen a{};
            DetailSatznummern n{};
            LadeSpielDetails(a, n);
            TSpielDetailGruppen details = GeladeneSpielDetails();
            aenderung.aendere(details);
            const auto tag = static_cast<std::uint8_t>(s.spieltag);
            const QString datum = SpieldatumImSpielplan(tag, s.spielnummer);
            const TDetailSpiel spiel{tag, s.spielnummer, s.heim, s.gast, datum, datum};
            ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(spiel, details, SpielIndex.Zuschauer + 111));
        });
        EXPECT_GT(schritte, 20);
    }
}

// A relegation match saved growing, shrinking and with another scorer.
TEST_F(AbgebrocheneSpeicherung, ARelegationMatchSaveEndedAfterAnyStepLeavesEveryMatchReadable) {
    for (const Aenderung& aenderung : Aenderungen) {
        SCOPED_TRACE(aenderung.name);
        const int schritte = pruefeJedesEnde([&] {
            for (const TRelegationsHauptsatz& h : RelegationsHauptsaetzeLesen()) {
                if (h.ErsterDetailsatz == 0) continue;
                DetailAnzahlen a{};
                std::array<TRelegationsHauptsatz, 2> haupt{};
                nullen(haupt);
                std::array<std::uint16_t, 2> positionen{};
                DetailSatznummern n{};
                ClearSpielDetails();
                RelegationsAbfrage("Detaildaten", h.Spielnummer, a, haupt, std::span(n).first(31), positionen);
                TSpielDetailGruppen details = GeladeneSpielDetails();
                aenderung.aendere(details);
                haupt[1].Zuschauer.set("4711");
                const TRelegationsDetailSpiel spiel{h.Spielnummer, h.HeimVerein, h.GastVerein, h.HeimLigaExt.str(),
                                                    h.GastLigaExt.str()};
                ASSERT_TRUE(SpeichereRelegationsDetailsMitStatistik(spiel, haupt[1], details));
                return;
            }
            FAIL() << "no relegation match with details";
        });
        EXPECT_GT(schritte, 5);
    }
}

// A league match whose chain links behind the end of the detail file (damaged some other way;
// the link written into the file's bytes at its offset): every view that reads the season's
// details goes on and names the file and the match once, the editor opens the match with what
// can be read of it, and saving it there mends the file; the recalculation runs on the damaged
// file too.
TEST_F(AbgebrocheneSpeicherung, AChainLinkingBehindTheEndIsNamedAndMendedBySavingTheMatchAgain) {
    oeffne();
    const TestLiga::Spiel s = ligaspiel();
    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    ASSERT_GE(anzahlen[9], 4);
    const QString detailDatei = *OffeneSaisonDatei('D');
    QByteArray bytes = leseDateiBytes(detailDatei);
    // The third record of the chain links behind the end.
    const auto hinter = static_cast<std::uint16_t>(bytes.size() / 54 + 7);
    bytes[nummern[2] * 54 + 52] = static_cast<char>(hinter & 0xFF);
    bytes[nummern[2] * 54 + 53] = static_cast<char>(hinter >> 8);
    const QByteArray beschaedigt = bytes;
    schreibeDateiBytes(detailDatei, beschaedigt);
    SchliesseSaison();
    VergissBeschaedigteDateien();
    ASSERT_TRUE(OeffneSaison(verbandsliga().ligaName, verbandsliga().saisons.front()));

    const QString schaden = QStringLiteral("Die Spieldetails des Spiels %1 verweisen auf den Satz %2 hinter dem "
                                           "Dateiende")
                                .arg(s.spielnummer)
                                .arg(hinter);
    const auto genanntEinmal = [&](const MeldungsRecorder& m, const char* wo) {
        ASSERT_EQ(m.anzahl(), 1u) << wo;
        const QString text = m.letzterText();
        EXPECT_TRUE(text.contains(QStringLiteral("Die Detaildatei ") + detailDatei + QStringLiteral(" ist beschädigt")))
            << wo << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(schaden)) << wo << ": " << text.toStdString();
    };
    const auto spieltag = static_cast<std::uint8_t>(SaisonDaten.AnzahlSpieltage);
    struct Ansicht {
        const char* name;
        std::function<int()> zeilen;  // computes the view; its rows
    };
    const Ansicht ansichten[] = {
        {"own goals of the scorer list",
         [spieltag] {
             Torschuetzenliste liste;
             liste.SetzeSpieltag(spieltag);
             liste.SetzeModus(TorschuetzenModus::Eigentore);
             liste.Berechne();
             return liste.AnzahlTorschuetzen() + 1;
         }},
        {"referees' season appearances",
         [spieltag] {
             SchiedsrichterSaisonEinsaetze einsaetze;
             einsaetze.SetzeSpieltag(spieltag);
             einsaetze.ErmittleEinsaetze();
             return einsaetze.Anzahl();
         }},
        {"penalty heroes",
         [spieltag] {
             SaisonElfmeterhelden helden;
             helden.SetzeSpieltag(spieltag);
             helden.SetzeKopf();
             helden.Berechne();
             return helden.Zeilenanzahl() + 1;
         }},
        {"cards per player",
         [spieltag] {
             SaisonKartenSpieler karten;
             karten.SetzeSpieltag(spieltag);
             karten.SetzeKopf();
             karten.BerechneKarten();
             return karten.Zeilenanzahl();
         }},
        {"youngest players",
         [] {
             KontextWache wache;
             LigaSpielerJungAlt jung;
             jung.SetzeModus(JungAltModus::Juengste);
             jung.BerechneStatistik();
             return static_cast<int>(jung.Zeilen().size());
         }},
    };
    for (const Ansicht& a : ansichten) {
        VergissBeschaedigteDateien();
        MeldungsRecorder meldungen;
        EXPECT_GT(a.zeilen(), 0) << a.name;
        genanntEinmal(meldungen, a.name);
    }

    // The editor opens the match with the records before the damage and saves it whole.
    {
        VergissBeschaedigteDateien();
        MeldungsRecorder meldungen;
        TDetailpuffer puffer;
        puffer.SetzeSpieltag(static_cast<std::uint16_t>(s.spieltag));
        puffer.SetzeSpielNummer(s.spielnummer);
        puffer.SetzeTore(QString::number(s.heimTore), QString::number(s.gastTore));
        const TSpielAnzeige anzeige = LadeSpiel(puffer);
        ASSERT_TRUE(anzeige.SpielGefunden);
        EXPECT_TRUE(puffer.DetailsVorhanden);
        genanntEinmal(meldungen, "editor");
        puffer.DetailsGeaendert = true;
        EXPECT_TRUE(SpeichereDetails(puffer, SpielIndex.Zuschauer));
    }
    VergissBeschaedigteDateien();
    ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
    ClearSpielDetails();
    LadeSpielDetails(anzahlen, nummern);
    // The records before the damage and those the editor adds (the referee team, the coaches),
    // read without a word about damage (the test would fail on one).
    EXPECT_GE(anzahlen[9], 3);
    EXPECT_LE(anzahlen[9], 5);
    alleSpiele(verbandsliga());
    for (const Ansicht& a : ansichten) EXPECT_GT(a.zeilen(), 0) << a.name;

    // The recalculation on the damaged file names it and runs to its end.
    schreibeDateiBytes(detailDatei, beschaedigt);
    VergissBeschaedigteDateien();
    {
        MeldungsRecorder meldungen;
        NeuberechnungStatistiken([](const QString&, const QString&) {});
        ASSERT_GE(meldungen.anzahl(), 1u);
        EXPECT_TRUE(meldungen.texte()[0].contains(schaden)) << meldungen.texte()[0].toStdString();
    }
}

}  // namespace

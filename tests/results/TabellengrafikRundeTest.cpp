// The table-position chart of 1991/92 continued into the relegation round: a main league of 12
// clubs and its "Abstiegsrunde" of its last six, with a start table, built on disk through the
// file layer; the round's points are green, labelled "1A.", six places lower on the scale, and
// the legend names both leagues.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/LigaAuswahl.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "results/Tabellengrafik.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Builds one 14-byte record of the start table. The matches not won go to offset 8 and offset 6
// stays 0, so 6 matches with 4 wins give 4, 0 and 2. siege must not exceed spiele, as the
// difference is stored unsigned.
QByteArray startzeile(std::uint16_t verein, std::uint16_t spiele, std::uint16_t siege, std::uint16_t tore) {
    ByteBuilder b(14);
    b.u16(0, verein).u16(2, spiele).u16(4, siege).u16(6, 0).u16(8, spiele - siege).u16(10, tore).u16(12, 0);
    return b.bytes();
}

class TabellengrafikRunde : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        haupt = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 4, .ersteSaison = 1991,
                                               .ligaName = "2. Bundesliga Nord", .ligaExt = "001", .details = false});
        // The round is generated into the same folder, with the main league's extension "001" as
        // its stammExt, because the clubs written into it below are those of the main league.
        const TestLiga::Daten runde =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .ersteSaison = 1991,
                                           .ligaName = Rundenname, .ligaExt = "002", .details = false,
                                           .stammExt = "001"});
        // The round: the main league's clubs 7 to 12, one matchday of draws played.
        WaehleLiga(Rundenname);
        LigaControl.Saison.set("1991/92");
        ASSERT_TRUE(LadeSaisonDaten("1991/92", "002", LigaControl.DatenPfad));
        // The generated matchdays are dropped, so that matchday 1 filled in below is the only one
        // with matches.
        ClearSpieltage();
        // All 24 slots are emptied before six are filled, so no generated club number stays
        // behind.
        for (int i = 1; i <= 24; ++i) SaisonDaten.VereinsNummern[i] = 0;
        QByteArray start;
        for (int k = 0; k < 6; ++k) {
            // haupt.vereine counts from 0 and VereinsNummern from 1: k = 0 takes index 6, the
            // seventh club, into slot 1.
            const std::uint16_t verein = haupt.vereine[static_cast<std::size_t>(6 + k)];
            SaisonDaten.VereinsNummern[k + 1] = verein;
            SaisonDaten.VereinsStatus[k + 1] = ' ';
            // Start values: club k has won 6 - k matches.
            start += startzeile(verein, 6, static_cast<std::uint16_t>(6 - k), static_cast<std::uint16_t>(6 - k));
        }
        SaisonDaten.AnzahlVereine = 6;
        // Six clubs meeting twice need 2 * 5 = 10 matchdays of 3 matches. Only the first is
        // played, which is why the round adds a single point to the chart.
        SaisonDaten.AnzahlSpieltage = 10;
        SaisonDaten.AktuellerSpieltag = 1;
        SaisonDaten.SpieleProSpieltag = 3;
        TSpieltag& tag = Spieltage[1];
        tag.Spieltagnummer = 1;
        tag.Datum.set("01061992");
        // Pairs slots 1-2, 3-4 and 5-6. Every club gets the same from its draw, so the order of
        // the start table still holds after the matchday.
        for (int m = 1; m <= 3; ++m) {
            TSpielpaarung& p = tag.Paarungen[m];
            p.Spielnummer = static_cast<std::uint16_t>(m);
            p.HeimVerein = SaisonDaten.VereinsNummern[2 * m - 1];
            p.GastVerein = SaisonDaten.VereinsNummern[2 * m];
            p.Spielstatus = 1;
        }
        // Saving has to come before OeffneSaison below, which loads the main league into the same
        // global records.
        ASSERT_TRUE(SpeichereSaisonDaten());
        ASSERT_TRUE(SpeichereSpieltage());
        schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("1991-92Z.002"), start);
        ASSERT_TRUE(OeffneSaison(haupt.ligaName, "1991/92"));
    }
    void TearDown() override { SchliesseSaison(); }

    static constexpr const char* Rundenname = "2. Bundesliga Nord Abstiegsrunde";
    QTemporaryDir tmp;
    TestLiga::Daten haupt;
};

TEST_F(TabellengrafikRunde, TheRelegationRoundGoesOnGreenSixPlacesLower) {
    TabellengrafikAufruf a;
    // Index 8 is k = 2 in SetUp.
    a.VereinsNummer = haupt.vereine[8];  // the third of the round's start table
    a.VereinsName = VereinsName(a.VereinsNummer);
    a.RundenLigaName = QString::fromUtf8(Rundenname);
    a.MitRunde = true;
    const TabellengrafikDaten d = BerechneTabellengrafik(a);
    ASSERT_EQ(d.Punkte.size(), 23u) << "22 matchdays of the main league and the round's one played matchday";
    EXPECT_EQ(d.Punkte[21].Label, QStringLiteral("22."));
    EXPECT_EQ(d.Punkte[21].Farbe == Grafikfarbe::Gruen, false);
    const GrafikPunkt& runde = d.Punkte[22];
    EXPECT_EQ(runde.Label, QStringLiteral("1A."));
    EXPECT_EQ(runde.Farbe, Grafikfarbe::Gruen);
    // Third on a scale of 12 would be 12 - 3 + 1 = 10. Six places lower leaves 4, the same value
    // as place 9: 12 - 9 + 1.
    EXPECT_EQ(runde.Wert, 12 - 3 + 1 - 6) << "third of the round: place 9 of 12";
    EXPECT_TRUE(d.MitLegende);
    EXPECT_EQ(d.LegendeLiga, QStringLiteral("2. Bundesliga Nord"));
    EXPECT_EQ(d.LegendeRunde, QString::fromUtf8(Rundenname));
    EXPECT_EQ(LigaControl.LigaName, std::string_view("2. Bundesliga Nord")) << "the context is given back";

    TabellengrafikAufruf ohne = a;
    ohne.MitRunde = false;
    // The main league is opened again before each further chart, so that no run depends on what
    // the previous one left in the global records.
    ASSERT_TRUE(OeffneSaison(haupt.ligaName, "1991/92"));
    EXPECT_EQ(BerechneTabellengrafik(ohne).Punkte.size(), 22u) << "from the matchday page: no round";

    TabellengrafikAufruf unbekannt = a;
    unbekannt.RundenLigaName = QStringLiteral("Regionalliga Abstiegsrunde");
    ASSERT_TRUE(OeffneSaison(haupt.ligaName, "1991/92"));
    const TabellengrafikDaten u = BerechneTabellengrafik(unbekannt);
    // The 22 points of the main league remain and the legend stays off, so an unknown round name
    // is no error.
    EXPECT_EQ(u.Punkte.size(), 22u) << "a round league not in the index adds nothing";
    EXPECT_FALSE(u.MitLegende);
}

}  // namespace

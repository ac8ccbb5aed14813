// The total table of a season up to a matchday against the engine's own computation: the same
// rows after every matchday, no match played in advance of a later matchday, another point
// rule on request, and the deciders within the league.

#include "TabellenSaison.h"
#include "core/LigaRoutinen.h"
#include "results/Standardtabelle.h"

namespace {

using namespace tabellentest;
using Text = std::vector<std::string>;

// Clubs A to D over six matchdays, the current one the third; matchday 5 holds a match played in
// advance, matchday 2 a points deduction for B.
class Standardtabelle_ : public TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AktuellerSpieltag = 3;
        spiel(1, 1, 101, 1, 2, 1, 0);
        spiel(1, 2, 102, 3, 4, 0, 0);
        spiel(2, 1, 201, 1, 3, 2, 0);
        spiel(2, 2, 202, 2, 4, 1, 1);
        spiel(3, 1, 301, 4, 1, 2, 2);
        spiel(3, 2, 302, 2, 3, 3, 0);
        spiel(4, 1, 401, 2, 1, 0, 0, 0);
        spiel(4, 2, 402, 4, 3, 0, 0, 0);
        spiel(5, 1, 501, 3, 1, 0, 0, 0);
        spiel(5, 2, 502, 4, 2, 0, 4);
        Urteil abzug;
        abzug.art = Urteilsart::Punktabzug;
        abzug.spieltag = 2;
        abzug.verein1 = 2;
        abzug.punktabzug = 1;
        urteile({abzug});
    }
};

TEST_F(Standardtabelle_, AfterEveryMatchdayItIsTheEnginesTable) {
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        const Text erwartet = tabellenText(tabelle(Tabellenart::Standard, 1, m));
        StandardtabellenWahl bis;
        bis.BisSpieltag = m;
        EXPECT_EQ(tabellenText(Standardtabelle(bis)), erwartet);
        if (m < SaisonDaten.AktuellerSpieltag) {
            TabellenQuellen quellen;
            EXPECT_EQ(tabellenText(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, m, quellen).Tabelle),
                      erwartet);
        }
    }
    EXPECT_EQ(tabellenText(Standardtabelle()), tabellenText(tabelle(Tabellenart::Standard, 1, 3)))
        << "without a matchday: up to the current one";
    EXPECT_EQ(tabellenText(Standardtabelle()),
              (Text{"A 3 2-1-0 5:2 7:0", "B 3 1-1-1 4:2 3:0", "D 3 0-3-0 3:3 3:0", "C 3 0-1-2 0:5 1:0"}))
        << "B's deduction counts; D's defeat on matchday 5, played in advance, does not";
}

TEST_F(Standardtabelle_, TakesAnotherPointRuleOnRequest) {
    StandardtabellenWahl wahl;
    wahl.Punkte = TPunkteregel{2, 1};
    EXPECT_EQ(tabellenText(Standardtabelle(wahl)),
              (Text{"A 3 2-1-0 5:2 5:1", "D 3 0-3-0 3:3 3:3", "B 3 1-1-1 4:2 2:4", "C 3 0-1-2 0:5 1:5"}));
}

TEST_F(Standardtabelle_, ADeciderWithinTheLeagueExchangesItsRowsUnlessLeftOut) {
    SaisonDaten.Relegation[1].EigenerPlatz = 2;
    SaisonDaten.Relegation[1].AndereLigaExt.set("017");
    SaisonDaten.Relegation[1].AndererPlatz = 3;
    // Record 0 unused, then the main record of decider 1003: D (4) beats B (2) 2:0.
    ByteBuilder b(54);
    b.ch(0, 'P').u16(2, 1003).pstr(4, 8, "20052004").u8(19, 0).u8(20, 2).u16(22, 2).u16(24, 4);
    b.pstr(26, 3, "017").pstr(30, 3, "017").u8(34, 1);
    schreibeDateiBytes(datei("2003-04R.017"), QByteArray(54, '\0') + b.bytes());

    std::vector<TTabellenZeile> engine = tabelle(Tabellenart::Standard, 1, 3);
    ZaehleRelegationsspiele(engine);
    EXPECT_EQ(tabellenText(Standardtabelle()), tabellenText(engine));
    EXPECT_EQ(Standardtabelle()[2].Name.str(), "D");
    StandardtabellenWahl ohne;
    ohne.Entscheidungsspiele = false;
    EXPECT_EQ(Standardtabelle(ohne)[2].Name.str(), "B");
    EXPECT_EQ(Standardtabelle(ohne)[3].Name.str(), "D");
}

}  // namespace

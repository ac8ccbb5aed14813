// The course of a club's table position: values, colours and labels, the bar and area switch,
// matches played in advance entering once at the first matchday dated after them, tied clubs at
// their shared rank, the ranges of the kinds and the title.

#include "TabellenSaison.h"
#include "results/Tabellengrafik.h"

namespace {

using namespace tabellentest;

// "label=value" per point and a colour letter (b blue, r red, g green); "label" alone for an
// empty point.
std::vector<std::string> verlauf(const TabellengrafikDaten& d) {
    std::vector<std::string> text;
    for (const GrafikPunkt& p : d.Punkte) {
        // Value 0 can mark an empty point because the last place already has value 1.
        if (p.Wert == 0) {
            text.push_back(p.Label.toStdString());
            continue;
        }
        // Any colour other than red and green is written as b.
        const char farbe = p.Farbe == Grafikfarbe::Rot ? 'r' : p.Farbe == Grafikfarbe::Gruen ? 'g' : 'b';
        text.push_back(p.Label.toStdString() + "=" + std::to_string(p.Wert) + farbe);
    }
    return text;
}

// Charts one club from the global season records, so a test has to enter its matches and the
// current matchday before the call. The round fields of the call keep their defaults.
TabellengrafikDaten grafik(std::uint16_t verein, Tabellenart art = Tabellenart::Standard, const QString& name = {}) {
    TabellengrafikAufruf a;
    a.VereinsNummer = verein;
    a.VereinsName = name;
    a.TabellenArt = art;
    return BerechneTabellengrafik(a);
}

using Verlauf = std::vector<std::string>;

TEST(TabellengrafikLabels, MatchdayAndRoundLabels) {
    // The dot goes when the flag asks for it, as with 44 and 7, but also for 100 without the flag:
    // the label stays within three characters. RundenLabel(10) gives up its dot in the same way.
    const struct {
        int spieltag;
        bool ohnePunkt;
        const char* label;
    } faelle[] = {{1, false, "1."}, {34, false, "34."}, {43, false, "43."}, {44, true, "44"}, {7, true, "7"},
                  {100, false, "100"}};
    for (const auto& f : faelle) EXPECT_EQ(SpieltagsLabel(f.spieltag, f.ohnePunkt).toStdString(), f.label) << f.spieltag;
    EXPECT_EQ(RundenLabel(1), QStringLiteral("1A."));
    EXPECT_EQ(RundenLabel(9), QStringLiteral("9A."));
    EXPECT_EQ(RundenLabel(10), QStringLiteral("10A"));
}

// Four clubs, six matchdays and one relegation place. A point's value is 4 - place + 1, so first
// is 4 and last is 1, and only value 1 is expected in red.
class Tabellengrafik_ : public TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AnzahlAbsteiger = 1;
        LigaControl.LigaName.set("Testliga");
    }
};

TEST_F(Tabellengrafik_, TopIsFullHeightAndBlueRelegationPlaceRed) {
    SaisonDaten.AktuellerSpieltag = 3;
    // A wins all three matches and stays first. B loses 0:2 and 0:1 and then draws 2:2, which
    // leaves it last with one point after each of the others has at least three.
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(1, 2, 102, 3, 4, 1, 0);
    spiel(2, 1, 201, 1, 3, 3, 0);
    spiel(2, 2, 202, 2, 4, 0, 1);
    spiel(3, 1, 301, 4, 1, 0, 1);
    spiel(3, 2, 302, 2, 3, 2, 2);
    const TabellengrafikDaten a = grafik(1);
    EXPECT_EQ(a.Plaetze, 4);
    EXPECT_FALSE(a.Balken) << "from the third matchday on an area";
    // Matchdays after the current one keep their label but have no value, so the axis runs over
    // the whole season.
    EXPECT_EQ(verlauf(a), (Verlauf{"1.=4b", "2.=4b", "3.=4b", "4.", "5.", "6."}));
    EXPECT_EQ(verlauf(grafik(2)), (Verlauf{"1.=1r", "2.=1r", "3.=1r", "4.", "5.", "6."}))
        << "B last: value 1, a relegation place";
    EXPECT_EQ(a.Kopf, QStringLiteral("Testliga Saison 2003/04"));
}

TEST_F(Tabellengrafik_, BarsBeforeTheThirdMatchdayWithEmptyPointsToTheEnd) {
    SaisonDaten.AktuellerSpieltag = 2;
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(1, 2, 102, 3, 4, 1, 0);
    spiel(2, 1, 201, 1, 3, 0, 3);
    spiel(2, 2, 202, 2, 4, 0, 1);
    const TabellengrafikDaten d = grafik(3);
    EXPECT_TRUE(d.Balken);
    // C is second after its 1:0, behind A's 2:0, and first after winning 3:0 at A: values 3 and 4.
    EXPECT_EQ(verlauf(d), (Verlauf{"1.=3b", "2.=4b", "3.", "4.", "5.", "6."}));
}

TEST_F(Tabellengrafik_, MatchesPlayedInAdvanceEnterOnceAtTheFirstMatchdayDatedAfterThem) {
    SaisonDaten.AnzahlSpieltage = 3;
    SaisonDaten.AktuellerSpieltag = 2;
    // The matchday dates decide where an early match enters. 10 August lies after matchday 1 and
    // before matchday 2, dated 15 August.
    spieltagsDatum(1, "01082003");
    spieltagsDatum(2, "15082003");
    spieltagsDatum(3, "29082003");
    spiel(1, 1, 101, 1, 2, 1, 0, 1, "01082003");
    spiel(1, 2, 102, 3, 4, 0, 0, 1, "01082003");
    spiel(2, 1, 201, 1, 3, 0, 1, 1, "15082003");
    spiel(2, 2, 202, 2, 4, 0, 0, 1, "15082003");
    // Both matches of matchday 3 were played on 10 August: matchday 3 enters the course on
    // matchday 2, once (twice would put A fourth).
    spiel(3, 1, 301, 2, 3, 0, 0, 1, "10082003");
    spiel(3, 2, 302, 4, 1, 5, 0, 1, "10082003");
    // With matchday 3 counted once, D and C have 5 points, A has 3 and B has 2, so A is third with
    // value 2. Counted twice, B would also reach 3 points with the better goal difference and push
    // A to fourth. Matchday 3 itself stays empty.
    EXPECT_EQ(verlauf(grafik(1)), (Verlauf{"1.=4b", "2.=2b", "3."}));
    // After matchday 1 C and D share rank 2, hence value 3. The 5:0 against A then puts D first on
    // goal difference.
    EXPECT_EQ(verlauf(grafik(4)), (Verlauf{"1.=3b", "2.=4b", "3."})) << "D level with C after matchday 1";
}

// Only the first point is checked, since matchdays 2 and 3 have no matches here.
TEST_F(Tabellengrafik_, TiedClubsAreChartedAtTheirSharedRank) {
    SaisonDaten.AktuellerSpieltag = 3;
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(1, 2, 102, 3, 4, 1, 1);
    // C and D level on everything: D (second by name) shares rank 2 with C.
    EXPECT_EQ(verlauf(grafik(4))[0], "1.=3b");
    EXPECT_EQ(verlauf(grafik(3))[0], "1.=3b");
    EXPECT_EQ(verlauf(grafik(2))[0], "1.=1r");
}

TEST_F(Tabellengrafik_, AllLevelShareTheFirstRank) {
    SaisonDaten.AktuellerSpieltag = 3;
    spiel(1, 1, 101, 1, 2, 1, 1);
    spiel(1, 2, 102, 3, 4, 1, 1);
    // With four equal records every club has rank 1 and so the full value 4, whatever its position
    // in the sorted table.
    for (std::uint16_t v = 1; v <= 4; ++v) EXPECT_EQ(verlauf(grafik(v))[0], "1.=4b") << v;
}

TEST_F(Tabellengrafik_, KindsChartTheirRange) {
    // Four clubs: the first half ends with matchday 3.
    SaisonDaten.AktuellerSpieltag = 5;
    // The same results on each matchday: A beats B 1:0 at home and D wins 1:0 at C. A and D are
    // therefore level at the top throughout, and each gets value 4.
    for (int m = 1; m <= 5; ++m) {
        spiel(m, 1, static_cast<std::uint16_t>(m * 100 + 1), 1, 2, 1, 0);
        spiel(m, 2, static_cast<std::uint16_t>(m * 100 + 2), 3, 4, 0, 1);
    }
    // The first half is cut off after matchday 3 although five are played. The second half begins
    // with label 4 and keeps matchday 6 as an empty point.
    EXPECT_EQ(verlauf(grafik(1, Tabellenart::Vorrunde)), (Verlauf{"1.=4b", "2.=4b", "3.=4b"}));
    EXPECT_EQ(verlauf(grafik(1, Tabellenart::Rueckrunde)), (Verlauf{"4.=4b", "5.=4b", "6."}));
    EXPECT_EQ(verlauf(grafik(1, Tabellenart::Heim)).size(), 6u);
    EXPECT_EQ(verlauf(grafik(4, Tabellenart::Auswaerts))[0], "1.=4b") << "D alone has won away";
    // In the away table A and C have no matches and so neither points nor goals. That places them
    // between D with its win and B with its defeats.
    EXPECT_EQ(verlauf(grafik(2, Tabellenart::Auswaerts))[0], "1.=1r") << "B alone has lost away";
}

TEST_F(Tabellengrafik_, AClubNotInTheSeasonGetsNoPoints) {
    SaisonDaten.AktuellerSpieltag = 3;
    spiel(1, 1, 101, 1, 2, 1, 0);
    // The three matchdays already reached add nothing for an unknown club, not even a label. Only
    // the coming matchdays are there as empty points.
    EXPECT_EQ(verlauf(grafik(99)), (Verlauf{"4.", "5.", "6."}));
}

// The number of matchdays in the season decides, not the single label: with 46 matchdays even the
// first label is "1" and not "1.".
TEST_F(Tabellengrafik_, WithMoreThan43MatchdaysTheLabelsLoseTheirDot) {
    SaisonDaten.AnzahlSpieltage = 46;
    SaisonDaten.AktuellerSpieltag = 44;
    const TabellengrafikDaten d = grafik(1);
    ASSERT_EQ(d.Punkte.size(), 46u);
    EXPECT_EQ(d.Punkte[0].Label, QStringLiteral("1"));
    EXPECT_EQ(d.Punkte[45].Label, QStringLiteral("46"));
}

// The club number leads the title and the passed name is only compared: club 6 called "Alt" is
// titled "Neu (ehemals Alt)". For club 5 the link in Nachfolger leads to the name of today.
TEST_F(Tabellengrafik_, TitleNamesKindAndNameChange) {
    // Club 5 "Alt" became club 6 "Neu".
    Mannschaften[5].VereinsNummer = 5;
    Mannschaften[5].Name.set("Alt");
    Mannschaften[5].Nachfolger = 6;
    Mannschaften[6].VereinsNummer = 6;
    Mannschaften[6].Name.set("Neu");
    Mannschaften[6].Vorgaenger = 5;
    const struct {
        std::uint16_t verein;
        Tabellenart art;
        const char* name;
        const char* titel;
    } faelle[] = {
        {1, Tabellenart::Standard, "A", "Saisonverlauf für A"},
        {1, Tabellenart::Heim, "A", "Saisonverlauf für A (Heimtabelle)"},
        {5, Tabellenart::Standard, "Alt", "Saisonverlauf für Alt (heute Neu)"},
        {6, Tabellenart::Standard, "Alt", "Saisonverlauf für Neu (ehemals Alt)"},
        {6, Tabellenart::Rueckrunde, "Neu", "Saisonverlauf für Neu (Rückrundentabelle)"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TabellengrafikTitel(f.verein, QString::fromUtf8(f.name), f.art).toStdString(), f.titel);
    }
}

// The two records point at each other, so following Nachfolger without a stop would go round in
// circles. Club 5 must get no addition despite its successor, while club 6 is referred back to
// "Alt".
TEST_F(Tabellengrafik_, TitleOfAClubThatTookBackItsNameNamesItsNameOfToday) {
    // Club 5 "Alt" played as club 6 "Zwischen" and took "Alt" back: today it is "Alt" again.
    Mannschaften[5].VereinsNummer = 5;
    Mannschaften[5].Name.set("Alt");
    Mannschaften[5].Vorgaenger = 6;
    Mannschaften[5].Nachfolger = 6;
    Mannschaften[5].NameZurueck = 1;
    Mannschaften[6].VereinsNummer = 6;
    Mannschaften[6].Name.set("Zwischen");
    Mannschaften[6].Vorgaenger = 5;
    Mannschaften[6].Nachfolger = 5;
    const struct {
        std::uint16_t verein;
        const char* name;
        const char* titel;
    } faelle[] = {
        {5, "Alt", "Saisonverlauf für Alt"},
        {6, "Zwischen", "Saisonverlauf für Zwischen (heute Alt)"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TabellengrafikTitel(f.verein, QString::fromUtf8(f.name), Tabellenart::Standard).toStdString(),
                  f.titel);
    }
}

}  // namespace

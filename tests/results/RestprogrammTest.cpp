// The remaining programme without a window: the table up to the current matchday, the open
// matches of a club, the table texts, the export's paging and the printout's filler heights.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TextExport.h"
#include "results/Restprogramm.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "SpielplanSaison.h"

namespace {

class RestprogrammTest : public spielplantest::SpielplanSaison {};

TEST_F(RestprogrammTest, OpenMatchesWithoutByesAnnulledOrRuledOnes) {
    spiel(2, 2, 5, 4, 5, 0, 0, 2, "09082003");  // annulled
    spiel(1, 2, 2, 3, 4, 0, 0, 0, "02082003");  // postponed, still open
    EXPECT_EQ(RestspielTexte(Restspiele(1)), (QStringList{"(A) Essen"}));
    EXPECT_EQ(RestspielTexte(Restspiele(4)), (QStringList{"(A) Celle", "(A) Bochum", "(H) Essen"}));
    EXPECT_EQ(RestspielTexte(Restspiele(5)), (QStringList{"(A) Bochum", "(H) Aachen", "(A) Dresden"}));
    EXPECT_TRUE(Restspiele(0).empty());
}

TEST_F(RestprogrammTest, TableLabelsFollowTheTableOrder) {
    const std::vector<TTabellenZeile> tabelle = RestprogrammTabelle();
    ASSERT_EQ(tabelle.size(), 6u);
    for (std::size_t p = 1; p < tabelle.size(); ++p) {
        const std::optional<QString> info = TabellenInfo(tabelle, tabelle[p].VereinsNummer);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->startsWith(QString::number(p) + QStringLiteral(". - Tore: "))) << info->toStdString();
    }
    // Aachen 7 points (with its ruled 2:0 against Dresden), Celle 5, Dresden 4, then Bochum with
    // 1:2, 0:2 and 3:0.
    EXPECT_EQ(TabellenInfo(tabelle, 2), QStringLiteral("4. - Tore: 4:4 - Punkte: 3"));
    EXPECT_FALSE(TabellenInfo(tabelle, 99).has_value());
    SaisonDaten.AktuellerSpieltag = 0;
    EXPECT_FALSE(TabellenInfo(RestprogrammTabelle(), 2).has_value());
}

TEST_F(RestprogrammTest, FillerHeightByRowTotal) {
    struct Fall {
        int zeilen;
        std::optional<int> hoehe;
        bool neueSeite;
    };
    const Fall faelle[] = {{10, 100, false},         {11, 75, false},          {14, 75, false},
                           {15, 50, false},          {20, 50, false},          {21, std::nullopt, false},
                           {23, std::nullopt, false}, {24, 15, false},          {25, std::nullopt, true}};
    for (const Fall& f : faelle) {
        const TFuellHoehe h = RestprogrammFuellHoehe(f.zeilen);
        EXPECT_EQ(h.hoehe, f.hoehe) << f.zeilen;
        EXPECT_EQ(h.neueSeite, f.neueSeite) << f.zeilen;
    }
}

TRestprogrammSlot slot(const char* verein, int eintraege) {
    TRestprogrammSlot s;
    s.Verein = QString::fromLatin1(verein);
    s.TabText = QStringLiteral("Tabellen Info");
    for (int i = 1; i <= eintraege; ++i) s.Liste << QStringLiteral("(H) Gegner %1").arg(i);
    return s;
}

TEST_F(RestprogrammTest, ExportMatchesItsGoldenFiles) {
    struct Fall {
        const char* datei;
        TRestprogrammSlots plaetze;
    };
    Fall faelle[3];
    faelle[0].datei = "restprogramm_oben";  // the upper half only, short lists: one page
    faelle[0].plaetze[0] = slot("Aachen", 3);
    faelle[0].plaetze[2] = slot("Celle", 5);
    faelle[1].datei = "restprogramm_beide";  // both halves on one page
    faelle[1].plaetze[1] = slot("Bochum", 4);
    faelle[1].plaetze[6] = slot("Essen", 6);
    faelle[2].datei = "restprogramm_lang";  // a long upper half: the lower half on a second page
    faelle[2].plaetze[0] = slot("Aachen", 20);
    faelle[2].plaetze[3] = slot("Dresden", 17);
    faelle[2].plaetze[4] = slot("Essen", 19);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("r.txt"));
        SchreibeTextDatei(pfad, RestprogrammExport(QStringLiteral("Testliga Saison 2003/04"), f.plaetze));
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/%1.txt").arg(QString::fromLatin1(f.datei)),
                      leseDateiBytes(pfad));
    }
    AusgabeZeilen.freigeben();
}

TEST_F(RestprogrammTest, ExportClosesThePageOnLine44) {
    TRestprogrammSlots plaetze;
    plaetze[0] = slot("Aachen", 20);
    plaetze[4] = slot("Essen", 2);
    const int n = RestprogrammExport(QStringLiteral("L"), plaetze);
    EXPECT_EQ(AusgabeZeilen[44].text(), QString(130, u'_'));
    EXPECT_EQ(AusgabeZeilen[45].text().mid(123), QStringLiteral("Seite 1"));
    // The lower half on the next page below a copy of the page head.
    EXPECT_EQ(AusgabeZeilen[48].text(), AusgabeZeilen[1].text());
    EXPECT_TRUE(AusgabeZeilen[55].text().startsWith(QStringLiteral("Essen")));
    // The second page closes on its line 44 as well.
    EXPECT_EQ(n, 92);
    EXPECT_EQ(AusgabeZeilen[92].text().mid(123), QStringLiteral("Seite 2"));
    AusgabeZeilen.freigeben();
}

}  // namespace

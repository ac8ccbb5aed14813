// The cross table without a window: the name sort, the matrix of a small built season (both
// ruling kinds, an annulled match, a fourfold round, two withdrawals), the cell texts of window
// and printout, and the export.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "results/Kreuztabelle.h"
#include "results/KreuztabelleReport.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "TabellenSaison.h"

namespace {

using tabellentest::Urteil;

TEST(KreuztabelleSortierung, NamesByUpperCaseCharacterCodeFirstOfEqualNamesStays) {
    struct Fall {
        std::vector<QString> namen;
        std::vector<int> erwartet;  // the positions of the input, in sorted order
    };
    const std::vector<Fall> faelle = {
        {{"bochum", "Aachen", "1. FC Köln"}, {2, 1, 0}},            // digits before letters, case ignored
        {{"Ölde", "Zwickau", "Oberhausen"}, {2, 1, 0}},              // an umlaut after "Z"
        {{"Aachen", "AACHEN", "aachen", "Aue"}, {0, 1, 2, 3}},       // equal names keep their order
        {{"Uerdingen", "Ülzen", "ülzen", "Uelzen"}, {3, 0, 1, 2}},    // "Ü" and "ü" differ by code
    };
    for (const Fall& f : faelle) {
        std::vector<TKreuztabellenZeile> zeilen;
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            TKreuztabellenZeile z;
            z.Name = f.namen[i];
            z.VereinsNummer = static_cast<std::uint16_t>(i);
            zeilen.push_back(z);
        }
        Kreuztabelle::SortiereVereine(zeilen);
        std::vector<int> reihenfolge;
        for (const TKreuztabellenZeile& z : zeilen) reihenfolge.push_back(z.VereinsNummer);
        EXPECT_EQ(reihenfolge, f.erwartet) << f.namen[0].toStdString();
    }
}

class KreuztabelleTest : public tabellentest::TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        LigaControl.LigaName.set("Oberliga");
        // Slots not in name order; Essen and Fulda withdraw.
        vereine({{4, "Dresden"}, {1, "Aachen"}, {3, "Celle"}, {2, "Bochum"}, {5, "Essen"}, {6, "Fulda"}});
        status(5, 'I');
        status(6, 'R');
        SaisonDaten.SpieleProSpieltag = 3;
        SaisonDaten.AnzahlSpieltage = 4;
        SaisonDaten.Doppelrunde = 'J';
        spiel(1, 1, 1, 1, 2, 2, 1);        // Aachen - Bochum 2:1
        spiel(1, 2, 2, 3, 4, 0, 0, 2);     // Celle - Dresden annulled
        spiel(1, 3, 3, 5, 6, 0, 0, 2);
        spiel(2, 1, 4, 2, 1, 10, 0);       // Bochum - Aachen 10:0
        spiel(2, 2, 5, 4, 3, 1, 1);        // Dresden - Celle 1:1, ruled 3:0
        spiel(2, 3, 6, 1, 3, 0, 0, 0);     // Aachen - Celle open
        spiel(3, 1, 7, 1, 2, 0, 3);        // Aachen - Bochum again, 0:3: the last played one
        spiel(3, 2, 8, 3, 1, 1, 2);        // Celle - Aachen, points ruled
        spiel(4, 1, 9, 1, 2, 0, 0, 0);     // Aachen - Bochum a third time, open
        urteile({{.art = Urteilsart::Ergebniswertung, .spieltag = 2, .verein1 = 4, .verein2 = 3, .spielNummer = 5,
                  .tore1 = 3, .tore2 = 0},
                 {.art = Urteilsart::Punktwertung, .spieltag = 3, .verein1 = 3, .verein2 = 1, .spielNummer = 8,
                  .wertung = "0X"},
                 {.art = Urteilsart::Punktabzug, .spieltag = 1, .verein1 = 2, .spielNummer = 1}});
        matrix.BerechneMatrix();
    }

    Kreuztabelle matrix;
};

TEST_F(KreuztabelleTest, RowsByNameAndTheCellsOfEveryCase) {
    ASSERT_EQ(matrix.Anzahl(), 6);
    std::vector<QString> namen;
    for (int i = 1; i <= 6; ++i) namen.push_back(matrix.HoleZeile(i).Name);
    EXPECT_EQ(namen, (std::vector<QString>{"Aachen", "Bochum", "Celle", "Dresden", "Essen", "Fulda"}));

    struct Fall {
        int zeile, spalte;
        std::uint16_t spiel;
        QString fenster, druck;
    };
    const std::vector<Fall> faelle = {
        {1, 2, 9, "  0:3", "  0:3"},    // the last played meeting; the open third one only takes the number
        {2, 1, 4, "10:0", "10:0"},      // two digits: no blanks
        {3, 4, 2, "", ""},              // annulled, no ruling
        {4, 3, 5, "  3:0*", "  3:0*"},  // result ruled
        {3, 1, 8, "  0X*", "0X*"},      // points ruled
        {1, 3, 6, "", ""},              // open
        {2, 3, 0, "", ""},              // no meeting
        {1, 1, 0, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zeile) + "/" + std::to_string(f.spalte));
        EXPECT_EQ(matrix.HoleZeile(f.zeile).Zellen[static_cast<std::size_t>(f.spalte)].SpielNummer, f.spiel);
        EXPECT_EQ(matrix.ZellText(f.zeile, f.spalte), f.fenster);
        EXPECT_EQ(matrix.DruckText(f.zeile, f.spalte), f.druck);
    }
    EXPECT_TRUE(matrix.Markiert());
    EXPECT_EQ(matrix.ZeilenKopf(1), QStringLiteral("  1. Aachen"));
    EXPECT_EQ(matrix.Rueckzugshinweise(), (QStringList{"Essen wegen Vereinsinsolvenz zurückgezogen.",
                                                       "Fulda Verein zurückgezogen."}));
}

TEST_F(KreuztabelleTest, ExportAgainstGolden) {
    const int zeilen = matrix.Export(QStringLiteral("Oberliga Saison 2003/04"));
    SchreibeTextDatei(datei("kreuz.txt"), zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/kreuztabelle_6.txt"), leseDateiBytes(datei("kreuz.txt")));
}

TEST_F(KreuztabelleTest, PrintoutPageTexts) {
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueKreuztabelleReport(bericht, matrix, QStringLiteral("Oberliga Saison 2003/04"),
                           {QStringLiteral("Fulda Verein zurückgezogen."),
                            QStringLiteral("Essen wegen Vereinsinsolvenz zurückgezogen.")});
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const QStringList texte = dok.seite(1).texte();
    for (const QString& t : {QStringLiteral("Oberliga Saison 2003/04"), QStringLiteral("Kreuztabelle"),
                             QStringLiteral("6."), QStringLiteral("  1. Aachen"), QStringLiteral("10:0"),
                             QStringLiteral("  3:0*"), QStringLiteral("0X*"), SportgerichtHinweis,
                             QStringLiteral("Fulda Verein zurückgezogen.")}) {
        EXPECT_TRUE(texte.contains(t)) << t.toStdString();
    }
    int baelle = 0;
    for (const report::Eintrag& e : dok.seite(1).eintraege) baelle += std::holds_alternative<report::BildEintrag>(e);
    EXPECT_EQ(baelle, 6) << "the ball on every diagonal cell";
}

// The rules across the matrix: one above the column heads, one above every row and a thicker one
// under the last row, which closes the matrix.
TEST_F(KreuztabelleTest, PrintoutClosesTheMatrixWithAThickerRuleUnderTheLastRow) {
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueKreuztabelleReport(bericht, matrix, QStringLiteral("Oberliga Saison 2003/04"), {});
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    const report::TextEintrag* letzteZeile = nullptr;
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* t = std::get_if<report::TextEintrag>(&e); t && t->text == QStringLiteral("  6. Fulda")) letzteZeile = t;
    ASSERT_NE(letzteZeile, nullptr);
    // The horizontal rules of the matrix (the rules of the page's heads run across the page), from
    // the top down.
    std::vector<report::LinienEintrag> regeln;
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* l = std::get_if<report::LinienEintrag>(&e);
            l && l->linie.dy() == 0 && l->linie.dx() > 0 && l->linie.dx() < bericht.breite() / 2)
            regeln.push_back(*l);
    std::sort(regeln.begin(), regeln.end(),
              [](const report::LinienEintrag& a, const report::LinienEintrag& b) { return a.linie.y1() < b.linie.y1(); });
    ASSERT_EQ(regeln.size(), 6u + 2u) << "above the heads, above each of the 6 rows, under the last row";
    const report::LinienEintrag& boden = regeln.back();
    EXPECT_GE(boden.linie.y1(), letzteZeile->rahmen.bottom()) << "the closing rule stands under the last row";
    for (std::size_t i = 1; i + 1 < regeln.size(); ++i) {
        EXPECT_GT(boden.stift.widthF(), regeln[i].stift.widthF()) << "thicker than the rule above row " << i;
    }
}

TEST_F(KreuztabelleTest, MoreWithdrawnClubsGiveOneNoteEach) {
    status(3, 'R');
    matrix.BerechneMatrix();
    EXPECT_EQ(matrix.Rueckzugshinweise().size(), 3);
    const int zeilen = matrix.Export(QStringLiteral("Oberliga"));
    EXPECT_TRUE(AusgabeZeilen[zeilen].text().contains(QStringLiteral("Celle Verein zurückgezogen.")));
    EXPECT_TRUE(AusgabeZeilen[zeilen - 2].text().contains(QStringLiteral("Fulda")));
    AusgabeZeilen.freigeben();
}

TEST_F(KreuztabelleTest, ExportWidthIsThirtyPlusSixPerClub) {
    for (const int n : {2, 24}) {
        std::vector<std::pair<std::uint16_t, std::string>> liste;
        for (int i = 1; i <= n; ++i) {
            liste.emplace_back(static_cast<std::uint16_t>(i), (i < 10 ? "Verein 0" : "Verein ") + std::to_string(i));
        }
        vereine(liste);
        ClearSpieltage();
        spiel(1, 1, 1, 1, 2, 12, 3);
        matrix.BerechneMatrix();
        const int zeilen = matrix.Export(QStringLiteral("Oberliga"));
        const int w = 30 + 6 * n;
        for (int z = 1; z <= zeilen; ++z) EXPECT_EQ(AusgabeZeilen[z].laenge(), w) << n << " line " << z;
        const QString kopf = AusgabeZeilen[9].text();
        EXPECT_EQ(kopf.lastIndexOf(u'|') + 1, w);
        EXPECT_EQ(kopf.indexOf(QString::number(n) + u'.') + 1, 30 + 6 * (n - 1) + (n <= 9 ? 3 : 2));
        EXPECT_EQ(AusgabeZeilen[11].text().indexOf(QStringLiteral("12:3")) + 1, 30 + 6 + 1);
        AusgabeZeilen.freigeben();
    }
}

}  // namespace

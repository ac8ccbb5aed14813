// The paged text export: pages fill up to their last entry line, are closed by their closing
// lines, and further pages open with a blank line and a copy of the header; the last page is
// padded so that its closing lines stand where the layout puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/SeitenweiseAusgabe.h"

namespace {

using Zeilen = std::vector<std::string>;

// Small pages: header "K1", "K2" (column 1), entries "E<n>" at column 3, 20 characters a line.
TSeitenFormat klein() {
    TSeitenFormat f;
    f.Breite = 20;
    f.Kopfzeilen = 2;
    f.LetzteEintragszeile = 5;  // three entries a page
    f.RegelLaenge = 20;
    f.SeitenSpalte = 14;
    return f;
}

struct Fall {
    const char* was;
    TSeitenFormat format;
    int eintraege;
    int zeilenJeEintrag;
    Zeilen erwartet;  // the written lines without their trailing blanks
};

Zeilen exportiere(const Fall& fall, int& breiteste) {
    SeitenweiseAusgabe aus(fall.format);
    for (int z = 1; z <= fall.format.Kopfzeilen; ++z) aus.kopf(z).einfuegen(1, QStringLiteral("K%1").arg(z));
    for (int e = 1; e <= fall.eintraege; ++e) {
        const int erste = aus.neueZeilen(fall.zeilenJeEintrag);
        for (int k = 0; k < fall.zeilenJeEintrag; ++k)
            aus.zeile(erste + k).einfuegen(3, QStringLiteral("E%1%2").arg(e).arg(k ? "+" : ""));
    }
    const int n = aus.abschliessen();
    Zeilen text;
    breiteste = 0;
    for (int z = 1; z <= n; ++z) {
        std::string zeile = AusgabeZeilen[z].bytes();
        breiteste = std::max(breiteste, static_cast<int>(zeile.size()));
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        text.push_back(zeile);
    }
    return text;
}

const std::string regel(20, '_');
const std::string seite1 = "             Seite 1";
const std::string seite2 = "             Seite 2";

TEST(SeitenweiseAusgabe, PagesOfTheLayoutsOfTheViews) {
    TSeitenFormat teilkopf = klein();
    teilkopf.Kopfzeilen = 3;
    teilkopf.Wiederholung = {1, 3};
    teilkopf.LetzteEintragszeile = 6;

    TSeitenFormat schmaleRegel = klein();
    schmaleRegel.RegelLaenge = 10;
    schmaleRegel.RegelSpalte = 6;

    TSeitenFormat ohneNummer = klein();
    ohneNummer.RegelLaenge = 0;
    ohneNummer.SeitenSpalte = 0;
    ohneNummer.KopfNachVollerLetzterSeite = true;

    TSeitenFormat mehrzeilig = klein();
    mehrzeilig.LetzteEintragszeile = 6;
    mehrzeilig.SchlussLetzteSeite = 5;

    const Fall faelle[] = {
        {"no entries: one page, closed where a full page is", klein(), 0, 1,
         {"K1", "K2", "", "", "", regel, seite1}},
        {"a full page is closed and nothing follows", klein(), 3, 1,
         {"K1", "K2", "  E1", "  E2", "  E3", regel, seite1}},
        {"one more entry opens a page after a blank line with the header", klein(), 4, 1,
         {"K1", "K2", "  E1", "  E2", "  E3", regel, seite1, "", "K1", "K2", "  E4", "", "", regel, seite2}},
        {"further pages repeat chosen header lines and hold more entries", teilkopf, 5, 1,
         {"K1", "K2", "K3", "  E1", "  E2", "  E3", regel, seite1, "", "K1", "K3", "  E4", "  E5", "", "", regel,
          seite2}},
        {"a rule of its own length and column", schmaleRegel, 1, 1,
         {"K1", "K2", "  E1", "", "", "     __________", seite1}},
        {"without rule and number the header follows every full page, the last too", ohneNummer, 6, 1,
         {"K1", "K2", "  E1", "  E2", "  E3", "", "K1", "K2", "  E4", "  E5", "  E6", "", "K1", "K2"}},
        {"entries of two lines stay on one page; a page closes once its entries reach its last entry line",
         mehrzeilig, 3, 2,
         {"K1", "K2", "  E1", "  E1+", "  E2", "  E2+", regel, seite1, "", "K1", "K2", "  E3", "  E3+", regel,
          seite2}},
    };
    for (const Fall& f : faelle) {
        int breiteste = 0;
        EXPECT_EQ(exportiere(f, breiteste), f.erwartet) << f.was;
        EXPECT_EQ(breiteste, 20) << f.was << ": every line is cut to the width";
    }
}

TEST(SeitenweiseAusgabe, FootnotesCloseEveryPageAndTheLastPageCanCloseElsewhere) {
    TSeitenFormat f = klein();
    f.LetzteEintragszeile = 6;
    f.SchlussLetzteSeite = 4;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{2, QStringLiteral("* Urteil")}});
    for (int e = 1; e <= 5; ++e) aus.neueZeile().einfuegen(3, QStringLiteral("E%1").arg(e));
    EXPECT_EQ(aus.seite(), 2);
    const int n = aus.abschliessen();
    Zeilen text;
    for (int z = 1; z <= n; ++z) text.push_back(AusgabeZeilen[z].text().trimmed().toStdString());
    EXPECT_EQ(text, (Zeilen{"", "", "E1", "E2", "E3", "E4", "* Urteil", regel, "Seite 1", "", "", "", "E5",
                            "* Urteil", regel, "Seite 2"}));
}

TEST(SeitenweiseAusgabe, ANoteAtAFixedLineOfTheLastPage) {
    TSeitenFormat f = klein();
    SeitenweiseAusgabe aus(f);
    aus.neueZeile().einfuegen(3, QStringLiteral("E1"));
    aus.aufSeite(5).einfuegen(3, QStringLiteral("Notiz"));
    const int n = aus.abschliessen();
    EXPECT_EQ(n, 7);
    EXPECT_EQ(AusgabeZeilen[5].text().trimmed(), QStringLiteral("Notiz"));
    EXPECT_EQ(AusgabeZeilen[6].text(), QString::fromStdString(regel));
}

TEST(SeitenweiseAusgabe, APageNumberOfTwoDigitsIsNotCutOff) {
    TSeitenFormat f = klein();
    f.SeitenSpalte = 15;
    SeitenweiseAusgabe aus(f);
    for (int e = 1; e <= 30; ++e) aus.neueZeile();
    const int n = aus.abschliessen();
    EXPECT_EQ(n, 10 * 8 - 1);
    EXPECT_EQ(AusgabeZeilen[7].text(), QStringLiteral("              Seite 1"));
    EXPECT_EQ(AusgabeZeilen[n].text(), QStringLiteral("              Seite 10"));
}

TEST(SeitenweiseAusgabe, APageNumberEndingAtAColumnEndsThereWithAnyNumberOfDigits) {
    TSeitenFormat f = klein();
    f.SeitenSpalte = 0;
    f.SeitenEnde = 22;
    f.Schnittbreite = 22;
    SeitenweiseAusgabe aus(f);
    for (int e = 1; e <= 30; ++e) aus.neueZeile();
    const int n = aus.abschliessen();
    ASSERT_EQ(n, 10 * 8 - 1);
    EXPECT_EQ(AusgabeZeilen[7].text(), QStringLiteral("               Seite 1"));
    EXPECT_EQ(AusgabeZeilen[9 * 8 - 1].text(), QStringLiteral("               Seite 9"));
    EXPECT_EQ(AusgabeZeilen[n].text(), QStringLiteral("              Seite 10"));
    EXPECT_EQ(AusgabeZeilen[n - 1].laenge(), 22) << "the rule and the other lines are cut as usual";
}

TEST(SeitenweiseAusgabe, AWiderCutKeepsTheBlanksPushedRight) {
    TSeitenFormat f = klein();
    f.Schnittbreite = 22;
    SeitenweiseAusgabe aus(f);
    const int n = aus.abschliessen();
    EXPECT_EQ(AusgabeZeilen[n].text(), QStringLiteral("             Seite 1  "));
    EXPECT_EQ(AusgabeZeilen[n - 1].laenge(), 22);
}

// Further pages with a header of their own, no blank line before it and a page length that
// keeps every page's closing lines after line P x 8; the closing lines hold their text alone.
TEST(SeitenweiseAusgabe, FurtherPagesOfTheirOwnOnAFixedPageLength) {
    TSeitenFormat f = klein();
    f.LetzteEintragszeile = 8;
    f.LetzteEintragszeileFolgeseiten = 5;  // 8 minus the three closing lines before the next page
    f.Folgekopfzeilen = 1;
    f.LeerzeileVorFolgeseite = false;
    f.SchlusszeilenAllein = true;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{1, QStringLiteral("Notiz")}});
    aus.kopf(1).einfuegen(1, QStringLiteral("K1"));
    aus.folgekopf(1).einfuegen(1, QStringLiteral("F1"));
    for (int e = 1; e <= 10; ++e) aus.neueZeile().einfuegen(3, QStringLiteral("E%1").arg(e));
    const int n = aus.abschliessen();
    Zeilen text;
    for (int z = 1; z <= n; ++z) text.push_back(AusgabeZeilen[z].bytes());
    const std::string leer(20, ' ');
    const auto zeile = [](const std::string& t) { return t + std::string(20 - t.size(), ' '); };
    EXPECT_EQ(text, (Zeilen{zeile("K1"), leer, zeile("  E1"), zeile("  E2"), zeile("  E3"), zeile("  E4"), zeile("  E5"),
                            zeile("  E6"), "Notiz", regel, seite1, zeile("F1"), zeile("  E7"), zeile("  E8"),
                            zeile("  E9"), zeile("  E10"), "Notiz", regel, seite2}));
    EXPECT_EQ(n, 2 * 8 + 3) << "the last page's number three lines after line 2 x 8";
    EXPECT_THROW(aus.folgekopf(2), std::out_of_range);
}

// Pages that list a marked entry ("*") close with a note in place of a blank line, one line
// earlier than the others (as the all-time player lists mark their active players), under
// both rules for the last page: closed where a full page closes, or at a line of its own.
TEST(SeitenweiseAusgabe, MarkedPagesCloseWithTheirOwnFooterLines) {
    struct FussFall {
        const char* was;
        std::vector<int> markiert;  // entries (from 1) whose page is marked
        int schlussLetzteSeite;
        Zeilen erwartet;
    };
    const FussFall faelle[] = {
        {"no marked entry: the usual lines on every page", {}, 0,
         {"K1", "K2", "E1", "E2", "E3", "", "", "", regel, "Seite 1", "", "K1", "K2", "E4", "", "", "", "", "",
          regel, "Seite 2"}},
        {"a mark on the second page only", {4}, 0,
         {"K1", "K2", "E1", "E2", "E3", "", "", "", regel, "Seite 1", "", "K1", "K2", "E4*", "", "", "",
          "** Note", regel, "Seite 2"}},
        {"marks on both pages, the last closed at a line of its own", {2, 3, 4}, 5,
         {"K1", "K2", "E1", "E2*", "E3*", "", "** Note", regel, "Seite 1", "", "K1", "K2", "E4*", "", "",
          "** Note", regel, "Seite 2"}},
        {"an unmarked last page closed at a line of its own", {1}, 5,
         {"K1", "K2", "E1*", "E2", "E3", "", "** Note", regel, "Seite 1", "", "K1", "K2", "E4", "", "", "", "",
          regel, "Seite 2"}},
    };
    for (const FussFall& f : faelle) {
        TSeitenFormat format = klein();
        format.SchlussLetzteSeite = f.schlussLetzteSeite;
        SeitenweiseAusgabe aus(format);
        aus.kopf(1).einfuegen(1, QStringLiteral("K1"));
        aus.kopf(2).einfuegen(1, QStringLiteral("K2"));
        aus.setzeFusszeilen({{1, QString()}, {1, QString()}, {1, QString()}});
        aus.setzeMarkierteFusszeilen({{1, QString()}, {1, QStringLiteral("** Note")}});
        for (int e = 1; e <= 4; ++e) {
            const bool markiert = std::find(f.markiert.begin(), f.markiert.end(), e) != f.markiert.end();
            aus.neueZeile().einfuegen(1, QStringLiteral("E%1%2").arg(e).arg(markiert ? "*" : ""));
            if (markiert) aus.markiereSeite();
        }
        const int n = aus.abschliessen();
        Zeilen text;
        for (int z = 1; z <= n; ++z) text.push_back(AusgabeZeilen[z].text().trimmed().toStdString());
        EXPECT_EQ(text, f.erwartet) << f.was;
    }
}

// A number right-aligned on its last column: a text longer than its field is written whole,
// reaching to the left, and never past column 1.
TEST(AusgabeZeile, ANumberLongerThanItsFieldExtendsToTheLeft) {
    struct Fall {
        const char* text;
        const char* erwartet;  // "|" stands at column 2, the number's field ends at column 8
    };
    const Fall faelle[] = {
        {"7", " |     7"},
        {"1.234", " | 1.234"},
        {"123456", " |123456"},
        {"1234567", " 1234567|"},
        {"1.234.567", "1.234.567 |"},
        {"12.345.678", "12.345.678 |"},
        {"12.345.678.901", "12.345.678.901 |"},
        {"", " |"},
    };
    for (const Fall& f : faelle) {
        AusgabeZeile z;
        z.fuelleLeer(20);
        z.einfuegen(2, QStringLiteral("|"));
        z.rechtsbuendig(8, QString::fromLatin1(f.text));
        z.kuerzen(static_cast<int>(std::strlen(f.erwartet)));
        EXPECT_EQ(z.text().toStdString(), std::string(f.erwartet)) << f.text;
    }
}

Zeilen geschrieben(int n) {
    Zeilen text;
    for (int z = 1; z <= n; ++z) {
        std::string zeile = AusgabeZeilen[z].bytes();
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        text.push_back(zeile);
    }
    return text;
}

TEST(SeitenweiseAusgabe, AViewThatCountsItsEntriesClosesItsPagesItself) {
    TSeitenFormat f = klein();
    f.LetzteEintragszeile = 0;
    f.NachVollerLetzterSeite = {2};
    const auto kopf = [](SeitenweiseAusgabe& aus) {
        aus.kopf(1).einfuegen(1, QStringLiteral("K1"));
        aus.kopf(2).einfuegen(1, QStringLiteral("K2"));
    };
    {
        // A page the view calls full closes below its last line used; the last page closes at the
        // page line the view gives.
        SeitenweiseAusgabe aus(f);
        kopf(aus);
        aus.neueZeile().einfuegen(3, QStringLiteral("E1"));
        const int zweite = aus.neueZeilen(2);
        aus.zeile(zweite).einfuegen(3, QStringLiteral("E2"));
        aus.zeile(zweite + 1).einfuegen(3, QStringLiteral("E2+"));
        aus.seiteVoll();
        aus.neueZeile().einfuegen(3, QStringLiteral("E3"));
        EXPECT_EQ(geschrieben(aus.abschliessen(6)), (Zeilen{"K1", "K2", "  E1", "  E2", "  E2+", regel, seite1, "", "K1",
                                                            "K2", "  E3", "", "", regel, seite2}));
    }
    {
        // A full last page: its closing lines, then the lines the format copies after it.
        SeitenweiseAusgabe aus(f);
        kopf(aus);
        aus.neueZeile().einfuegen(3, QStringLiteral("E1"));
        aus.seiteVoll();
        EXPECT_EQ(geschrieben(aus.abschliessen()), (Zeilen{"K1", "K2", "  E1", regel, seite1, "K2"}));
    }
    {
        // A closing line asked for above the last line used goes below it.
        SeitenweiseAusgabe aus(f);
        kopf(aus);
        for (int e = 1; e <= 3; ++e) aus.neueZeile().einfuegen(3, QStringLiteral("E%1").arg(e));
        EXPECT_EQ(geschrieben(aus.abschliessen(2)), (Zeilen{"K1", "K2", "  E1", "  E2", "  E3", regel, seite1}));
    }
}

TEST(SeitenweiseAusgabe, RefusesALayoutWithoutRoomForEntries) {
    TSeitenFormat f = klein();
    f.LetzteEintragszeile = 2;
    EXPECT_THROW(SeitenweiseAusgabe{f}, std::invalid_argument);
}

}  // namespace

// The league's history season by season on built statistics files and changed season and
// matchday files: a split season's two leagues in one row with one average, the penalties of a
// match brought forward left out while its cards and spectators count, a season without a played
// match, the goals of the played matches, the sorts with their ties, the grand totals, a damaged
// season, the cells, and the text files at their page boundaries against golden files.

#include <gtest/gtest.h>

#include <numeric>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "history/LigaHistorie.h"
#include "platform/Report.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "support/Golden.h"

namespace {

// Season record (letter C): number of matchdays +26, current matchday +27.
void setzeSpieltage(const QString& verzeichnis, const std::string& saison, const std::string& ext, int anzahl,
                    int aktuell) {
    const QString datei = verzeichnis + QString::fromStdString(Saisondateiname(saison, 'C', ext));
    QByteArray c = leseDateiBytes(datei);
    ASSERT_EQ(c.size(), 200);
    c[26] = static_cast<char>(anzahl);
    c[27] = static_cast<char>(aktuell);
    schreibeDateiBytes(datei, c);
}

// Matchday file (letter E): a matchday of 226 bytes, its matches of 18 bytes from +10 with home
// goals +6, away goals +7 and status +17. Every match of matchdays 1 to `tage`, plaetze 1 to
// `plaetze`, gets the status.
void setzeStatus(const QString& verzeichnis, const std::string& saison, const std::string& ext, int tage, int plaetze,
                 std::uint8_t status) {
    const QString datei = verzeichnis + QString::fromStdString(Saisondateiname(saison, 'E', ext));
    QByteArray e = leseDateiBytes(datei);
    for (int m = 1; m <= tage; ++m) {
        for (int s = 1; s <= plaetze; ++s) {
            const qsizetype p = (m - 1) * 226 + 10 + (s - 1) * 18;
            ASSERT_LE(p + 18, e.size());
            e[p + 17] = static_cast<char>(status);
        }
    }
    schreibeDateiBytes(datei, e);
}

class LigaHistorieTest : public AllzeitLiga {
protected:
    // The league "Testliga" of three seasons from 2001/02 (four clubs: six matchdays of two
    // matches, all played) with statistics files of their own.
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(3);
        for (const std::string& s : liga.saisons) saison(s).spieltag(1, {}).schreibe();
    }
    // A league linked to "Testliga" that plays 2001/02 only, in a directory of its own.
    TestLiga::Daten gruppe() {
        return TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 9, .ligaName = "Testliga S\xFC"
                                                                                                    "d",
                                              .ligaExt = "002", .spielerProVerein = 16, .details = false,
                                              .stammExt = "001"});
    }
    int gespielt(const TestLiga::Daten& l, const std::string& saison) const {
        int n = 0;
        for (const TestLiga::Spiel& s : l.spiele) n += s.saison == saison && s.spielstatus == 1;
        return n;
    }
    int tore(const TestLiga::Daten& l, const std::string& saison) const {
        int n = 0;
        for (const TestLiga::Spiel& s : l.spiele) {
            if (s.saison == saison && s.spielstatus == 1) n += s.heimTore + s.gastTore;
        }
        return n;
    }
    template <typename H>
    H rechne() {
        H h;
        const KontextWache wache;
        h.BerechneStatistik();
        return h;
    }
    template <typename H>
    static std::vector<std::string> saisons(const H& h) {
        std::vector<std::string> s;
        for (const auto& z : h.Zeilen()) s.push_back(z.Saison.str());
        return s;
    }
};

TEST_F(LigaHistorieTest, ASplitSeasonIsOneRowWithSummedFiguresAndOneAverage) {
    const TestLiga::Daten sued = gruppe();
    saison("2001/02").spieltag(1, {.zuschauer = 1412, .gelb = 3, .elfmeter = 1}).schreibe();
    fixtur::SaisonFixtur(sued.datenPfad, "2001/02", "002")
        .spieltag(2, {.zuschauer = 1000, .gelb = 4, .elfmeter = 2, .verschossen = 1})
        .schreibe();
    oeffne();
    const int spiele = gespielt(liga, "2001/02") + gespielt(sued, "2001/02");
    ASSERT_EQ(spiele, 24);

    const LigaZuschauerHistorie z = rechne<LigaZuschauerHistorie>();
    ASSERT_EQ(saisons(z), (std::vector<std::string>{"2003/04", "2002/03", "2001/02"}));
    const TLigaZuschauerZeile& split = z.Zeilen()[2];
    EXPECT_EQ(split.Zuschauer, 2412);
    EXPECT_EQ(split.Spiele, 24);
    EXPECT_EQ(split.Schnitt, 100) << "2412 / 24 = 100.5 goes to the even neighbour";
    EXPECT_EQ(z.LabelLiga(), QStringLiteral("Testliga"));

    const LigaKartenHistorie k = rechne<LigaKartenHistorie>();
    EXPECT_EQ(k.Zeilen()[2].Gelb, 7);
    const LigaElfmeterHistorie e = rechne<LigaElfmeterHistorie>();
    EXPECT_EQ(e.Zeilen()[2].Elfmeter, 4);
    EXPECT_EQ(e.Zeilen()[2].Verwandelt, 3);
    EXPECT_EQ(e.Zeilen()[2].Verschossen, 1);
    EXPECT_EQ(e.Gesamtwerte(), (std::vector<std::int64_t>{4, 3, 1})) << "the merged season counts once";
    EXPECT_EQ(e.ZeigeGesamtwerte(), QStringLiteral("Gesamtstatistik nach 3 Jahren Testliga"));

    const LigaToreHistorie t = rechne<LigaToreHistorie>();
    ASSERT_EQ(t.Zeilenanzahl(), 3);
    EXPECT_EQ(t.Zeilen()[2].Tore, tore(liga, "2001/02") + tore(sued, "2001/02"));
    EXPECT_EQ(t.Zeilen()[2].Elfmetertore, 3);
    EXPECT_EQ(t.Zeilen()[0].Tore, tore(liga, "2003/04"));
    EXPECT_EQ(t.ZeigeGesamtwerte(), QStringLiteral("Gesamtstatistik nach 3 Jahren Testliga"));
    EXPECT_EQ(t.Gesamtwerte()[0], tore(liga, "2001/02") + tore(sued, "2001/02") + tore(liga, "2002/03") +
                                      tore(liga, "2003/04"));

    // Saison Info: both leagues hold the season's file.
    const std::vector<TLigaSaisonEintrag> eintraege =
        SaisonInfoEintraege(QStringLiteral(" 2001/02 "), LigaKartenHistorie::Dateiart());
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_EQ(eintraege[0].LigaExt.str(), "001");
    EXPECT_EQ(eintraege[1].LigaExt.str(), "002");
    EXPECT_EQ(SaisonInfoEintraege(QStringLiteral("2002/03"), 'S').size(), 1u);
    EXPECT_TRUE(SaisonInfoEintraege(QStringLiteral("1999/00"), 'S').empty());
}

// The penalty and goal printouts of the league views head their totals with the caption of the
// view's totals box ("Gesamtstatistik nach 3 Jahren Testliga"), as the window does.
TEST_F(LigaHistorieTest, PenaltyAndGoalPrintoutsHeadTheirTotalsWithTheViewsCaption) {
    saison("2001/02").spieltag(1, {.elfmeter = 1}).schreibe();
    oeffne();
    auto ersteSeite = [](HistoryReport& bericht, int zeilen) {
        bericht.SetzeZeilenanzahl(zeilen);
        return bericht.Erstelle()->erstelle().seite(1).texte();
    };
    const LigaElfmeterHistorie e = rechne<LigaElfmeterHistorie>();
    TLigaElfmeterHistoryReport elfmeter(e);
    elfmeter.SetzeModus(HistoryReport::ModusLiga);
    EXPECT_TRUE(ersteSeite(elfmeter, e.Zeilenanzahl()).contains(QStringLiteral("Gesamtstatistik nach 3 Jahren Testliga")));
    const LigaToreHistorie t = rechne<LigaToreHistorie>();
    TLigaToreHistoryReport tore(t);
    tore.SetzeModus(HistoryReport::ModusLiga);
    EXPECT_TRUE(ersteSeite(tore, t.Zeilenanzahl()).contains(QStringLiteral("Gesamtstatistik nach 3 Jahren Testliga")));
}

TEST_F(LigaHistorieTest, PenaltiesOfAMatchdayAfterTheCurrentOneWaitButItsCardsAndSpectatorsCount) {
    setzeSpieltage(liga.datenPfad, "2002/03", liga.ligaExt, 6, 3);
    saison("2002/03")
        .spieltag(3, {.zuschauer = 200, .gelb = 1, .elfmeter = 1})
        .spieltag(5, {.zuschauer = 500, .gelb = 4, .rot = 1, .elfmeter = 2, .verschossen = 1})
        .schreibe();
    oeffne();
    const LigaElfmeterHistorie e = rechne<LigaElfmeterHistorie>();
    EXPECT_EQ(e.Zeilen()[1].Elfmeter, 1);
    EXPECT_EQ(e.Zeilen()[1].Verschossen, 0);
    const LigaKartenHistorie k = rechne<LigaKartenHistorie>();
    EXPECT_EQ(k.Zeilen()[1].Gelb, 5);
    EXPECT_EQ(k.Zeilen()[1].Rot, 1);
    const LigaZuschauerHistorie z = rechne<LigaZuschauerHistorie>();
    EXPECT_EQ(z.Zeilen()[1].Zuschauer, 700);
}

TEST_F(LigaHistorieTest, ASeasonWithoutAPlayedMatchAveragesZero) {
    setzeStatus(liga.datenPfad, "2003/04", liga.ligaExt, 6, 2, 0);
    saison("2003/04").spieltag(1, {.zuschauer = 9000}).schreibe();
    oeffne();
    const LigaZuschauerHistorie z = rechne<LigaZuschauerHistorie>();
    const TLigaZuschauerZeile& r = z.Zeilen()[0];
    EXPECT_EQ(r.Saison.str(), "2003/04");
    EXPECT_EQ(r.Zuschauer, 9000);
    EXPECT_EQ(r.Spiele, 0);
    EXPECT_EQ(r.Schnitt, 0);
    EXPECT_EQ(z.Zellen(1).at(2).trimmed(), QStringLiteral("0"));
    EXPECT_EQ(z.Zellen(1).at(1), QString(14, u' ') + QStringLiteral("9.000"));
}

TEST_F(LigaHistorieTest, NoDataConditionsPerView) {
    oeffne();
    // Seasons exist, but no penalty and no card.
    const LigaElfmeterHistorie e = rechne<LigaElfmeterHistorie>();
    EXPECT_EQ(e.Zeilenanzahl(), 3);
    EXPECT_TRUE(e.KeineDaten());
    EXPECT_TRUE(rechne<LigaKartenHistorie>().KeineDaten());
    EXPECT_FALSE(rechne<LigaZuschauerHistorie>().KeineDaten());
    EXPECT_FALSE(rechne<LigaToreHistorie>().KeineDaten());
}

TEST_F(LigaHistorieTest, EqualCardsListTheOlderSeasonFirstEqualPenaltiesKeepTheExchangeOrder) {
    saison("2001/02").spieltag(1, {.gelb = 2, .elfmeter = 2}).schreibe();
    saison("2002/03").spieltag(1, {.gelb = 5, .elfmeter = 5}).schreibe();
    saison("2003/04").spieltag(1, {.gelb = 2, .elfmeter = 2}).schreibe();
    oeffne();
    LigaKartenHistorie k = rechne<LigaKartenHistorie>();
    LigaElfmeterHistorie e = rechne<LigaElfmeterHistorie>();
    struct Fall {
        int vorher;
        std::vector<std::string> karten;
        std::vector<std::string> elfmeter;
    };
    const Fall faelle[] = {
        {1, {"2002/03", "2001/02", "2003/04"}, {"2002/03", "2003/04", "2001/02"}},
        {2, {"2002/03", "2001/02", "2003/04"}, {"2002/03", "2001/02", "2003/04"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorher);
        k.Sortiere(f.vorher);
        e.Sortiere(f.vorher);
        k.Sortiere(3);
        e.Sortiere(3);
        EXPECT_EQ(saisons(k), f.karten);
        EXPECT_EQ(saisons(e), f.elfmeter);
    }
    e.Sortiere(2);
    EXPECT_EQ(saisons(e), (std::vector<std::string>{"2001/02", "2002/03", "2003/04"}));
    e.Sortiere(9);
    EXPECT_EQ(e.Item(), 1);
    EXPECT_EQ(saisons(e), (std::vector<std::string>{"2003/04", "2002/03", "2001/02"}));
    // The printout reads the rows in the order shown.
    EXPECT_EQ(e.HoleZeile(1).Saison, QStringLiteral("2003/04"));
    EXPECT_EQ(e.Sortierung(), 0);
}

TEST_F(LigaHistorieTest, ADamagedSeasonAddsNothingAndTheOthersCount) {
    // A season record shorter than one record.
    schreibeDateiBytes(liga.datenPfad + QString::fromStdString(Saisondateiname("2002/03", 'C', liga.ligaExt)),
                       QByteArray(10, 'x'));
    saison("2001/02").spieltag(1, {.gelb = 2}).schreibe();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "2003/04"));
    const LigaKartenHistorie k = rechne<LigaKartenHistorie>();
    EXPECT_EQ(saisons(k), (std::vector<std::string>{"2003/04", "2001/02"}));
    EXPECT_FALSE(k.Fehler().isEmpty());
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04") << "the context is back";
}

// Rows of the seasons 1901/02, 1902/03, ... with figures that vary from row to row.
template <typename Zeile>
std::vector<Zeile> reihen(int n) {
    std::vector<Zeile> z(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int jahr = 1901 + i;
        z[i].Saison.set(std::to_string(jahr) + "/" + std::to_string((jahr + 1) % 100 + 100).substr(1));
        const auto w = static_cast<std::uint16_t>((i * 7) % 13);
        if constexpr (std::is_same_v<Zeile, TLigaZuschauerZeile>) {
            z[i].Zuschauer = 1000 * i + 999;
            z[i].Schnitt = 37 * i;
            z[i].Spiele = 10;
        } else if constexpr (std::is_same_v<Zeile, TLigaElfmeterZeile>) {
            z[i].Verwandelt = w;
            z[i].Verschossen = static_cast<std::uint16_t>(i % 3);
            z[i].Elfmeter = static_cast<std::uint16_t>(w + i % 3);
        } else if constexpr (std::is_same_v<Zeile, TLigaKartenZeile>) {
            z[i].Gelb = static_cast<std::uint16_t>(40 + w);
            z[i].GelbRot = static_cast<std::uint16_t>(i % 2);
            z[i].Rot = static_cast<std::uint16_t>(i % 4);
        } else {
            z[i].Tore = static_cast<std::uint16_t>(800 + i);
            z[i].Elfmetertore = w;
            z[i].Freistosstore = static_cast<std::uint16_t>(i % 5);
            z[i].Kopfballtore = static_cast<std::uint16_t>(i % 7);
            z[i].Eigentore = static_cast<std::uint16_t>(i % 2);
        }
    }
    return z;
}

// Lines 1 to n of AusgabeZeilen as written (CR LF, Windows-1252).
QByteArray exportiert(int zeilen) {
    QByteArray text;
    for (int i = 1; i <= zeilen; ++i) text += QByteArray::fromStdString(AusgabeZeilen[i].bytes()) + "\r\n";
    AusgabeZeilen.freigeben();
    return text;
}

// The lines of the text that start with "Seite " after blanks, by line number (from 1).
std::vector<int> seitenZeilen(const QByteArray& text) {
    std::vector<int> z;
    const QList<QByteArray> zeilen = text.split('\n');
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].trimmed().startsWith("Seite ")) z.push_back(i + 1);
    }
    return z;
}

struct ExportFall {
    const char* name;
    int zeilen;
    std::vector<int> seiten;  // the lines of the page numbers
};

template <typename Zeile>
void pruefeExporte(const char* art, int item, const std::vector<ExportFall>& faelle) {
    for (const ExportFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int n = LigaHistorie<Zeile>::TextExport(reihen<Zeile>(f.zeilen), QStringLiteral("Testliga"), item);
        const QByteArray text = exportiert(n);
        EXPECT_EQ(seitenZeilen(text), f.seiten);
        EXPECT_EQ(n, f.seiten.back());
        for (const QByteArray& zeile : text.split('\n')) EXPECT_LE(zeile.size(), 81);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/liga_%1_%2.txt").arg(QString::fromLatin1(art)).arg(f.zeilen),
                      text);
    }
}

TEST(LigaHistorieExport, SpectatorsPageAfter51RowsThen51AndGrowBeyond102) {
    pruefeExporte<TLigaZuschauerZeile>("zuschauer", 3, {{"51", 51, {60}}, {"52", 52, {60, 121}},
                                                         {"110", 110, {60, 121, 182}}});
}

TEST(LigaHistorieExport, PenaltiesPageAfter45Rows) {
    pruefeExporte<TLigaElfmeterZeile>("elfmeter", 1, {{"3", 3, {60}}, {"45", 45, {60}}, {"46", 46, {60, 121}}});
    // A season without missed penalties leaves that column blank, one without penalties shows 0.
    std::vector<TLigaElfmeterZeile> z(1);
    z[0].Saison.set("2001/02");
    const int n = LigaElfmeterHistorie::TextExport(z, QStringLiteral("Testliga"), 1);
    ASSERT_EQ(n, 60);
    EXPECT_EQ(AusgabeZeilen[14].text(), QStringLiteral("     2001/02        0").leftJustified(80, u' '));
    AusgabeZeilen.freigeben();
}

TEST(LigaHistorieExport, CardsAndGoalsPageAfter46Rows) {
    pruefeExporte<TLigaKartenZeile>("karten", 4, {{"46", 46, {60}}, {"47", 47, {60, 121}}});
    pruefeExporte<TLigaToreZeile>("tore", 5, {{"46", 46, {60}}, {"47", 47, {60, 121}}, {"150", 150, {60, 121, 182, 243}}});
}

}  // namespace

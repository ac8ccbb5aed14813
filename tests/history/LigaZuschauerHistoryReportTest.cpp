// The spectator history report in its two modes on recorded documents of a source that stands
// in for the printing view: the sort titles, the club title and the league column only for a
// club, the columns further left for the league, thousands dots, and a club's rows of two
// leagues over three pages naming the league at its first row and at the first row of each
// page; the documents of both modes against their golden files.

#include <gtest/gtest.h>

#include <map>

#include <QRegularExpression>

#include "history/LigaZuschauerHistoryReport.h"
#include "platform/Report.h"
#include "support/Golden.h"

namespace {

// The tests set the public fields directly. The row count is taken from the vector itself, so it
// cannot disagree with the rows handed out.
class Quelle : public ZuschauerHistoryQuelle {
public:
    QString kopf = QStringLiteral("Oberliga Nord");
    int sortierung = 0;
    QString verein = QStringLiteral("VfB Oldenburg");
    std::vector<ZuschauerHistoryZeile> zeilen;

    QString Kopfzeile() const override { return kopf; }
    int Sortierung() const override { return sortierung; }
    QString Verein() const override { return verein; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen.size()); }
    // Rows are counted from 1 as the report asks for them, one more than the vector's index. A
    // number outside 1 to the count gives an empty row, which is static because the caller
    // receives a reference.
    const ZuschauerHistoryZeile& HoleZeile(int k) const override {
        static const ZuschauerHistoryZeile leer{};
        return k >= 1 && k <= Zeilenanzahl() ? zeilen[static_cast<std::size_t>(k - 1)] : leer;
    }
};

// `n` seasons from 1950/51; the first `ersteLiga` in "Oberliga Nord", the others in
// "Regionalliga Nord".
Quelle Saisons(int n, int ersteLiga) {
    Quelle q;
    for (int k = 1; k <= n; ++k) {
        // The numbers follow from k: row 1 is 1950/51 with 1007 spectators and an average of 43.
        // The modulo carries the century, so row 50 reads 1999/00, and the padding keeps the
        // leading zero.
        q.zeilen.push_back({k <= ersteLiga ? QStringLiteral("Oberliga Nord") : QStringLiteral("Regionalliga Nord"),
                            QStringLiteral("%1/%2").arg(1949 + k).arg((50 + k) % 100, 2, 10, QLatin1Char('0')),
                            std::int64_t{1000} * k * k + 7, std::int64_t{40} * k + 3});
    }
    return q;
}

// Mode and row count are set before the report is built. The finished document is returned by
// value, as the report object ends with this function.
report::ReportDokument Dokument(const Quelle& q, std::uint8_t modus) {
    TLigaZuschauerHistoryReport bericht(q);
    bericht.SetzeModus(modus);
    bericht.SetzeZeilenanzahl(q.Zeilenanzahl());
    return bericht.Erstelle()->erstelle();
}

// Anchored at both ends, so it finds only texts that are a season and nothing else, which is how
// the tests recognise a row.
const QRegularExpression SaisonMuster(QStringLiteral("^\\d{4}/\\d{2}$"));

// The texts of a page with their left edges in the report's pixels, the margin taken off.
std::vector<std::pair<int, QString>> Texte(const report::ReportSeite& seite) {
    std::vector<std::pair<int, QString>> texte;
    // The 10 mm margin in pixels at 96 to the inch, about 37.8. Without taking it off, the league
    // column expected at 45 would be found near 83.
    const double rand = 10 / 25.4 * 96;
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* t = std::get_if<report::TextEintrag>(&e)) texte.emplace_back(qRound(t->rahmen.left() - rand), t->text);
    return texte;
}

// Writes one line per text with its left edge padded to four places, so a column that moves shows
// up in the golden file as well as a changed word. Lines and pictures are not recorded.
QByteArray Mitschrift(const report::ReportDokument& dok) {
    QString text;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        text += QStringLiteral("=== Seite %1\n").arg(s);
        for (const auto& [x, t] : Texte(dok.seite(s))) text += QStringLiteral("%1 |%2|\n").arg(x, 4).arg(t);
    }
    return text.toUtf8();
}

TEST(LigaZuschauerHistoryReportTest, SortTitlesByItem) {
    // Items 0 and 1 share the season title, and item 4 stands for a value outside the known
    // orders, which has no title.
    const char* titel[] = {"Liga Zuschauer Historie, sortiert nach Saison", "Liga Zuschauer Historie, sortiert nach Saison",
                           "Liga Zuschauer Historie, sortiert nach Zuschauerzahlen",
                           "Liga Zuschauer Historie, sortiert nach Zuschauerschnitt", ""};
    for (int item = 0; item <= 4; ++item) {
        EXPECT_EQ(TLigaZuschauerHistoryReport::SortTitel(item), QString::fromLatin1(titel[item])) << item;
        for (const std::uint8_t modus : {TLigaZuschauerHistoryReport::ModusLiga, TLigaZuschauerHistoryReport::ModusVerein}) {
            Quelle q = Saisons(3, 3);
            q.sortierung = item;
            const QStringList texte = Dokument(q, modus).seite(1).texte();
            EXPECT_EQ(texte[0], QStringLiteral("Oberliga Nord"));
            // For item 4 the title searched for is empty, so this also demands that the report
            // puts no empty text on the page in its place.
            EXPECT_EQ(texte.contains(QString::fromLatin1(titel[item])), item < 4) << item << " in mode " << int(modus);
        }
    }
}

TEST(LigaZuschauerHistoryReportTest, TheLeagueHasNoClubTitleNoLeagueColumnAndItsColumnsStandLeft) {
    const Quelle q = Saisons(12, 12);
    const report::ReportDokument liga = Dokument(q, TLigaZuschauerHistoryReport::ModusLiga);
    ASSERT_EQ(liga.seitenAnzahl(), 1);
    const auto texte = Texte(liga.seite(1));
    int gefunden = 0;
    for (const auto& [x, t] : texte) {
        EXPECT_NE(t, QStringLiteral("Liga"));
        EXPECT_FALSE(t.startsWith(QStringLiteral("Zuschauerstatistik")));
        // The season column is the measure of the shift: 177 here against 307 in the club's mode,
        // 130 pixels further left because the league column is gone.
        if (SaisonMuster.match(t).hasMatch()) {
            EXPECT_EQ(x, 177) << t.toStdString();
        }
        // The heads of the counts stand over their columns, right-aligned as the numbers.
        const std::map<QString, int> koepfe{{QStringLiteral("Saison"), 177},
                                            {QStringLiteral("Zuschauer Gesamt"), 236},
                                            {QStringLiteral("Zuschauerschnitt"), 407}};
        if (const auto k = koepfe.find(t); k != koepfe.end()) {
            EXPECT_EQ(x, k->second) << t.toStdString();
            ++gefunden;
        }
    }
    // The loop above checks only the heads it meets, so a missing one would pass unnoticed there;
    // the count makes sure that all three were seen.
    EXPECT_EQ(gefunden, 3);
    // The page heading and the league of every row are the same text here. Exactly one occurrence
    // therefore shows that the rows do not print their league.
    int kopf = 0;
    for (const auto& [x, t] : texte) kopf += t == QStringLiteral("Oberliga Nord") ? 1 : 0;
    EXPECT_EQ(kopf, 1);
    EXPECT_TRUE(liga.seite(1).enthaelt(QStringLiteral("144.007"))) << "12 * 12 * 1000 + 7 with a dot";
    // The average of row 12: 40 * 12 + 3.
    EXPECT_TRUE(liga.seite(1).enthaelt(QStringLiteral("483")));

    const report::ReportDokument verein = Dokument(q, TLigaZuschauerHistoryReport::ModusVerein);
    EXPECT_TRUE(verein.seite(1).enthaelt(QStringLiteral("Zuschauerstatistik für VfB Oldenburg")));
    EXPECT_TRUE(verein.seite(1).enthaelt(QStringLiteral("Liga")));
    for (const auto& [x, t] : Texte(verein.seite(1))) {
        if (SaisonMuster.match(t).hasMatch()) {
            EXPECT_EQ(x, 307) << t.toStdString();
        }
        if (t == QStringLiteral("Liga")) {
            EXPECT_EQ(x, 45);
        }
    }
}

TEST(LigaZuschauerHistoryReportTest, AClubsTwoLeaguesAreNamedAtTheirFirstRowAndAtTheFirstRowOfEveryPage) {
    // The league changes between rows 60 and 61, away from a page break, so the change and the
    // page starts can be counted separately.
    Quelle q = Saisons(110, 60);
    // Index 4 is row 5, on the first page. Its generated count would be 25007; seven digits need
    // two dots.
    q.zeilen[4].Zuschauer = 1234567;
    const report::ReportDokument dok = Dokument(q, TLigaZuschauerHistoryReport::ModusVerein);
    ASSERT_EQ(dok.seitenAnzahl(), 3);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("1.234.567")));
    int gelistet = 0;
    int ligen = 0;
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const auto texte = Texte(dok.seite(s));
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Seite %1").arg(s)));
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Zuschauerstatistik für VfB Oldenburg")));
        bool ersteZeile = true;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const auto& [x, t] = texte[i];
            // A text at 45 that is not the column head is a league name. It comes before the
            // season of its own row, so the row it belongs to is the number listed so far plus
            // one.
            if (x == 45 && t != QStringLiteral("Liga")) {
                ++ligen;
                ASSERT_LT(i + 1, texte.size());
                const int zeile = gelistet + 1;
                EXPECT_TRUE(ersteZeile || zeile == 61) << "a league named at row " << zeile;
                EXPECT_EQ(t, zeile <= 60 ? QStringLiteral("Oberliga Nord") : QStringLiteral("Regionalliga Nord"));
            }
            if (SaisonMuster.match(t).hasMatch()) {
                if (ersteZeile) {
                    // The text directly before a page's first season must be the league; for later
                    // rows of the page that text may belong to the row above.
                    EXPECT_EQ(texte[i - 1].first, 45) << "the first row of the page names its league";
                }
                ersteZeile = false;
                ++gelistet;
            }
        }
    }
    EXPECT_EQ(gelistet, 110);
    // Were row 61 also the first row of a page, the two reasons would fall together and only three
    // names would be printed.
    EXPECT_EQ(ligen, 4) << "rows 1 and 61 and the first rows of pages 2 and 3";
}

TEST(LigaZuschauerHistoryReportTest, TheDocumentsOfBothModes) {
    // Both documents come from the same source, so the golden files differ only by what the mode
    // changes. Fifty rows include the change of league at row 31 and the turn of the century in
    // the last row.
    Quelle q = Saisons(50, 30);
    q.sortierung = 3;
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_historie_liga.txt"),
                  Mitschrift(Dokument(q, TLigaZuschauerHistoryReport::ModusLiga)));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_historie_verein.txt"),
                  Mitschrift(Dokument(q, TLigaZuschauerHistoryReport::ModusVerein)));
}

}  // namespace

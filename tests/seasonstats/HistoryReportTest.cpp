// The penalty, card and goal reports in their three modes, on recorded documents of a source
// that stands in for the printing view: the sort titles per report, mode and item, the total
// boxes on the first page only, the captions and the mode's bands on every page, counts of 0,
// the own goals of other clubs in brackets with the footer note in mode 3, and the documents of
// each report and mode against their golden files.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <memory>

#include "platform/Report.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaKartenHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "support/Golden.h"

namespace {

// The view a report reads, with what each mode shows.
class Quelle : public HistoryReportQuelle {
public:
    // These defaults serve a Quelle that is set up by hand; BeispielQuelle overwrites the heading,
    // totals, notes, titles and club. Sortierung stays 0 unless a test sets it.
    QString kopf = QStringLiteral("Bundesliga Saison 2003/04");
    int sortierung = 0;
    QStringList summen;
    QString hinweis;
    QString gesamtTitel;
    QString verein;
    QString eigentoreHinweis;
    std::vector<HistoryReportZeile> zeilen;

    QString Kopfzeile() const override { return kopf; }
    // Only reports the item number. The rows keep the order in which they were pushed, so a test
    // that changes sortierung changes the title, not the order this source delivers.
    int Sortierung() const override { return sortierung; }
    QStringList Summen() const override { return summen; }
    QString Hinweis() const override { return hinweis; }
    QString GesamtTitel() const override { return gesamtTitel; }
    QString Verein() const override { return verein; }
    QString EigentoreHinweis() const override { return eigentoreHinweis; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen.size()); }
    // Rows are counted from 1, as the reports ask for them: k = 1 gives zeilen[0], k = 90 gives
    // zeilen[89]. For 0, a negative k or one past the end an empty row comes back instead of an
    // access outside the vector.
    const HistoryReportZeile& HoleZeile(int k) const override {
        // Static because the method returns a reference, which must still refer to a living row
        // after the call.
        static const HistoryReportZeile leer{};
        return k >= 1 && k <= Zeilenanzahl() ? zeilen[static_cast<std::size_t>(k - 1)] : leer;
    }
};

// Selects the report class in NeuerReport, the sample totals in BeispielQuelle and the
// expectations in the loops below. A new value needs a case in NeuerReport and Name as well.
enum class Art { Elfmeter, Karten, Tore };

std::unique_ptr<HistoryReport> NeuerReport(Art art, const HistoryReportQuelle& q) {
    switch (art) {
        case Art::Elfmeter: return std::make_unique<TLigaElfmeterHistoryReport>(q);
        case Art::Karten: return std::make_unique<TLigaKartenHistoryReport>(q);
        case Art::Tore: return std::make_unique<TLigaToreHistoryReport>(q);
    }
    // Reached only with a value outside the enumeration. The callers use the pointer without a
    // check, so each enumerator must have its case above.
    return nullptr;
}

// The name goes into the failure traces and also into the golden file names, so changing a string
// here makes the last test look for other files. It has to stay within Latin-1, since that test
// converts it with fromLatin1.
const char* Name(Art art) {
    switch (art) {
        case Art::Elfmeter: return "elfmeter";
        case Art::Karten: return "karten";
        case Art::Tore: return "tore";
    }
    return "";
}

// A source of `n` rows for a report of `art` in `modus`: row k holds k % 4 in the first count
// (so every fourth row a 0), k % 3 in the second and k % 5 and the following in the others;
// the goals of a club also 1 in 3 own goals of other clubs.
Quelle BeispielQuelle(Art art, std::uint8_t modus, int n) {
    Quelle q;
    // Only the season mode names a season in its heading. The sort title test expects this text as
    // the very first one on the page.
    q.kopf = modus == HistoryReport::ModusSaison ? QStringLiteral("Bundesliga Saison 2003/04") : QStringLiteral("Bundesliga");
    // Read from the top: goals in the league or club mode have three totals, goals in the season
    // mode five, penalties and cards three in any mode. The first total, 301 or 112, is larger
    // than any count or matchday in the rows, so finding it on a page points to the totals box.
    q.summen = art == Art::Tore && modus != HistoryReport::ModusSaison ? QStringList{"301", "22", "7"}
               : art == Art::Tore                                        ? QStringList{"301", "22", "14", "35", "7"}
                                                                          : QStringList{"112", "85", "27"};
    // This note, the overall title, the club and the own goal note are filled in for all modes.
    // That way the tests can show that a report leaves out what does not belong to its mode, and
    // not merely that the source had nothing to offer.
    q.hinweis = QStringLiteral("Die angezeigten Statistikdaten beinhalten die Daten der Hauptrunde, sowie die Auf- und "
                               "Abstiegsrunde der 2. Bundesliga Nord.");
    q.gesamtTitel = QStringLiteral("Gesamtstatistik nach 12 Jahren Bundesliga");
    q.verein = QStringLiteral("Borussia Dortmund");
    q.eigentoreHinweis = QStringLiteral("In Klammern: Eigentore anderer Vereine für Borussia Dortmund.");
    // Starts at 1 so that the row pushed for k is the one HoleZeile(k) returns.
    for (int k = 1; k <= n; ++k) {
        HistoryReportZeile z;
        z.Spieltag = k;
        // The second part is the following year in two digits, padded with a zero: k = 1 gives
        // 1961/62, k = 39 gives 1999/00 because (61 + 39) % 100 is 0, and k = 90 gives 2050/51.
        // The page test recognises its rows by this four plus two digit form.
        z.Saison = QStringLiteral("%1/%2").arg(1960 + k).arg((61 + k) % 100, 2, 10, QLatin1Char('0'));
        // Row 4, for example, holds 0, 1, 4, 0, 4, and row 6 holds 2, 0, 1, 0, 0, so zeros turn up
        // in different columns.
        z.Werte = {k % 4, k % 3, k % 5, k % 2, k % 6};
        // Set for all reports and modes, in rows 3, 6, 9 and so on. Only the goals of a club may
        // print it, which the bracket test checks from both sides.
        z.AndereEigentore = k % 3 == 0 ? 1 : 0;
        q.zeilen.push_back(z);
    }
    return q;
}

// Builds a fresh report for each call, so nothing carries over between modes or between two states
// of the same source. The mode has to be one of 1 to 3, as SetzeModus refuses others and the
// report would stay at 0. The row count is handed over separately from the source and is taken
// from it here, so both agree.
report::ReportDokument Dokument(Art art, std::uint8_t modus, const Quelle& q) {
    const std::unique_ptr<HistoryReport> bericht = NeuerReport(art, q);
    bericht->SetzeModus(modus);
    bericht->SetzeZeilenanzahl(q.Zeilenanzahl());
    return bericht->Erstelle()->erstelle();
}

// Every text of the document, page by page, with its left edge.
QByteArray Mitschrift(const report::ReportDokument& dok) {
    QString text;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        text += QStringLiteral("=== Seite %1\n").arg(s);
        for (const report::Eintrag& e : dok.seite(s).eintraege) {
            // Entries that are neither text nor picture are left out, and so are top edges and
            // sizes; a golden file notices changes of wording, order, page and left edge only. A
            // text at 56.7 is written as "  57 |Saison|", and the bars keep leading and trailing
            // blanks visible. The text is filled in by the last arg, so a percent sign inside it
            // is not taken for a place marker.
            if (const auto* t = std::get_if<report::TextEintrag>(&e))
                text += QStringLiteral("%1 |%2|\n").arg(qRound(t->rahmen.left()), 4).arg(t->text);
            if (std::holds_alternative<report::BildEintrag>(e)) text += QStringLiteral("   Bild\n");
        }
    }
    return text.toUtf8();
}

// For matches by prefix or another condition, where the exact text is unknown or must not be
// there. A page without texts gives false.
bool Enthaelt(const report::ReportSeite& seite, const std::function<bool(const QString&)>& wie) {
    for (const QString& t : seite.texte())
        if (wie(t)) return true;
    return false;
}

TEST(HistoryReportTest, SortTitlesPerReportModeAndItem) {
    struct Fall {
        Art art;
        std::uint8_t modus;
        int item;
        const char* titel;
    };
    // The item numbers shift between the modes. In mode 1 item 0 has no title and items 1 to 3 are
    // the three counts; in modes 2 and 3 item 1 is the season, the counts move to 2 to 4, and item
    // 0 gives the same title as item 1 where it is listed. Item 2 of the penalties is thus the
    // converted ones in mode 1, but the total in modes 2 and 3.
    const Fall faelle[] = {
        {Art::Elfmeter, 1, 0, ""},
        {Art::Elfmeter, 1, 1, "Saison Elfmeter Überblick, sortiert nach gesamt Elfmeter"},
        {Art::Elfmeter, 1, 2, "Saison Elfmeter Überblick, sortiert nach verwandelte Elfmeter"},
        {Art::Elfmeter, 1, 3, "Saison Elfmeter Überblick, sortiert nach verschossene Elfmeter"},
        {Art::Elfmeter, 2, 0, "Liga Elfmeter Historie, sortiert nach Saison"},
        {Art::Elfmeter, 2, 1, "Liga Elfmeter Historie, sortiert nach Saison"},
        {Art::Elfmeter, 2, 2, "Liga Elfmeter Historie, sortiert nach gesamt Elfmeter"},
        {Art::Elfmeter, 2, 3, "Liga Elfmeter Historie, sortiert nach verwandelte Elfmeter"},
        {Art::Elfmeter, 2, 4, "Liga Elfmeter Historie, sortiert nach verschossene Elfmeter"},
        {Art::Elfmeter, 3, 0, "Liga Elfmeter Historie eines Vereins, sortiert nach Saison"},
        {Art::Elfmeter, 3, 1, "Liga Elfmeter Historie eines Vereins, sortiert nach Saison"},
        {Art::Elfmeter, 3, 2, "Liga Elfmeter Historie eines Vereins, sortiert nach gesamt Elfmeter"},
        {Art::Elfmeter, 3, 3, "Liga Elfmeter Historie eines Vereins, sortiert nach verwandelte Elfmeter"},
        {Art::Elfmeter, 3, 4, "Liga Elfmeter Historie eines Vereins, sortiert nach verschossene Elfmeter"},
        {Art::Karten, 1, 0, ""},
        {Art::Karten, 1, 1, "Saison Karten Überblick, sortiert nach Gelbe Karten"},
        {Art::Karten, 1, 2, "Saison Karten Überblick, sortiert nach Gelbe-Rote Karten"},
        {Art::Karten, 1, 3, "Saison Karten Überblick, sortiert nach Rote Karten"},
        {Art::Karten, 2, 1, "Liga Karten Historie, sortiert nach Saison"},
        {Art::Karten, 2, 2, "Liga Karten Historie, sortiert nach Gelben Karten"},
        {Art::Karten, 2, 3, "Liga Karten Historie, sortiert nach Gelb-Roten Karten"},
        {Art::Karten, 2, 4, "Liga Karten Historie, sortiert nach Roten Karten"},
        {Art::Karten, 3, 0, "Liga Karten Historie eines Verein, sortiert nach Saison"},
        {Art::Karten, 3, 2, "Liga Karten Historie eines Verein, sortiert nach Gelben Karten"},
        {Art::Karten, 3, 3, "Liga Karten Historie eines Verein, sortiert nach Gelb-Roten Karten"},
        {Art::Karten, 3, 4, "Liga Karten Historie eines Verein, sortiert nach Roten Karten"},
        {Art::Tore, 1, 0, ""},
        {Art::Tore, 1, 1, "Saison Tore Überblick, sortiert nach Tore Gesamt"},
        {Art::Tore, 1, 2, "Saison Tore Überblick, sortiert nach Elfmetertore"},
        {Art::Tore, 1, 3, "Saison Tore Überblick, sortiert nach Eigentore"},
        {Art::Tore, 2, 1, "Liga Tore Historie, sortiert nach Saison"},
        {Art::Tore, 2, 2, "Liga Tore Historie, sortiert nach Tore Gesamt"},
        {Art::Tore, 2, 3, "Liga Tore Historie, sortiert nach Elfmetertore"},
        {Art::Tore, 2, 4, "Liga Tore Historie, sortiert nach Eigentore"},
        {Art::Tore, 3, 1, "Liga Tore Historie eines Vereins, sortiert nach Saison"},
        {Art::Tore, 3, 2, "Liga Tore Historie eines Vereins, sortiert nach Tore Gesamt"},
        {Art::Tore, 3, 3, "Liga Tore Historie eines Vereins, sortiert nach Elfmetertore"},
        {Art::Tore, 3, 4, "Liga Tore Historie eines Vereins, sortiert nach Eigentore"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Name(f.art)) + " " + std::to_string(f.modus) + " " + std::to_string(f.item));
        Quelle q = BeispielQuelle(f.art, f.modus, 3);
        // The item reaches the report in two ways: as an argument to SortTitel and through the
        // source when the document is built. Both must lead to the same title.
        q.sortierung = f.item;
        const QString titel = QString::fromUtf8(f.titel);
        EXPECT_EQ(NeuerReport(f.art, q)->SortTitel(f.modus, f.item), titel);
        const report::ReportDokument dok = Dokument(f.art, f.modus, q);
        const QStringList texte = dok.seite(1).texte();
        // Guards the two index accesses below; a page with fewer texts ends the test here.
        ASSERT_GE(texte.size(), 2);
        EXPECT_EQ(texte[0], q.kopf);
        // Without a title the second text is whatever the page prints next, so the test can only
        // demand that it is no sort title.
        if (titel.isEmpty()) {
            EXPECT_FALSE(texte[1].contains(QStringLiteral("sortiert"))) << "no title line text";
        } else {
            EXPECT_EQ(texte[1], titel);
        }
    }
}

TEST(HistoryReportTest, TotalsOnTheFirstPageCaptionsAndTheModesBandsOnEveryPage) {
    for (const Art art : {Art::Elfmeter, Art::Karten, Art::Tore}) {
        for (const std::uint8_t modus : {HistoryReport::ModusSaison, HistoryReport::ModusLiga, HistoryReport::ModusVerein}) {
            SCOPED_TRACE(std::string(Name(art)) + " " + std::to_string(modus));
            // Enough rows for a first page, at least one page in the middle and a last one, which
            // the assertion below makes sure of.
            const Quelle q = BeispielQuelle(art, modus, 90);
            const report::ReportDokument dok = Dokument(art, modus, q);
            ASSERT_GE(dok.seitenAnzahl(), 3);
            const QString spalte = modus == HistoryReport::ModusSaison ? QStringLiteral("Spieltag") : QStringLiteral("Saison");
            // Counted across all pages and compared after the page loop, because how the rows
            // spread over the pages is not fixed here.
            int zeilen = 0;
            for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
                SCOPED_TRACE(s);
                const report::ReportSeite& seite = dok.seite(s);
                EXPECT_TRUE(seite.enthaelt(q.kopf));
                EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
                // The totals box: its first total on the first page only.
                EXPECT_EQ(seite.enthaelt(q.summen[0]), s == 1);
                // All three conditions must hold together: page 1 of the goals in the league mode
                // has the title, page 2 does not, and the cards have it in no mode.
                EXPECT_EQ(seite.enthaelt(q.gesamtTitel), s == 1 && modus == HistoryReport::ModusLiga && art != Art::Karten);
                // The column captions.
                if (art == Art::Tore) {
                    EXPECT_TRUE(seite.enthaelt(spalte + QStringLiteral("     Tore Gesamt     Elfmetertore")));
                    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Freistoßtore     Kopfballtore     Eigentore")));
                } else {
                    EXPECT_TRUE(seite.enthaelt(spalte));
                }
                if (art == Art::Karten) {
                    int bilder = 0;
                    // Each comparison adds 0 or 1. The counter starts anew on every page, so the
                    // pictures must be repeated with the captions.
                    for (const report::Eintrag& e : seite.eintraege) bilder += std::holds_alternative<report::BildEintrag>(e);
                    EXPECT_EQ(bilder, 3) << "the three card pictures";
                }
                if (art == Art::Elfmeter) {
                    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Verschossene Elfmeter")));
                }
                EXPECT_EQ(seite.enthaelt(q.hinweis), modus == HistoryReport::ModusSaison) << "the round note";
                const QString vortext = art == Art::Elfmeter ? QStringLiteral("Elfmeterstatistik für ")
                                        : art == Art::Karten ? QStringLiteral("Kartenstatistik für ")
                                                             : QStringLiteral("Torstatistik für ");
                EXPECT_EQ(seite.enthaelt(vortext + q.verein), modus == HistoryReport::ModusVerein);
                EXPECT_EQ(seite.enthaelt(q.eigentoreHinweis), modus == HistoryReport::ModusVerein && art == Art::Tore);
                for (const QString& t : seite.texte()) {
                    // A row is recognised by its first column alone: blanks, digits and a dot for
                    // a matchday, or a whole text such as 1961/62 for a season. The anchors keep
                    // out the heading "Bundesliga Saison 2003/04", which merely contains a season.
                    // A row lost or printed twice at a page break would move the sum away from 90.
                    const bool zeile = modus == HistoryReport::ModusSaison
                                           ? QRegularExpression(QStringLiteral("^ +\\d+\\.$")).match(t).hasMatch()
                                           : QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}$")).match(t).hasMatch();
                    zeilen += zeile ? 1 : 0;
                }
            }
            EXPECT_EQ(zeilen, 90) << "every row once";
        }
    }
}

TEST(HistoryReportTest, CountsOf0AreLeftEmptyExceptThePenalties) {
    for (const Art art : {Art::Elfmeter, Art::Karten, Art::Tore}) {
        SCOPED_TRACE(Name(art));
        Quelle q = BeispielQuelle(art, HistoryReport::ModusSaison, 1);
        // Letters in place of numbers, so that no total can be mistaken for a count in the row.
        q.summen = art == Art::Tore ? QStringList{"a", "b", "c", "d", "e"} : QStringList{"a", "b", "c"};
        q.zeilen[0].Werte = {0, 0, 0, 0, 0};
        const QStringList texte = Dokument(art, HistoryReport::ModusSaison, q).seite(1).texte();
        // Counts texts that are exactly "0", so a 10 or a 2003/04 does not matter. With all five
        // values at 0, the penalty row still prints a single 0, the other two reports none.
        EXPECT_EQ(texte.count(QStringLiteral("0")), art == Art::Elfmeter ? 1 : 0);
        EXPECT_TRUE(texte.contains(art == Art::Karten ? QStringLiteral("       1.") : QStringLiteral("        1.")))
            << "the matchday after seven blanks (cards) or eight";
        // A second digit takes the place of two blanks, not one: seven become five for the cards,
        // eight become six for the others.
        q.zeilen[0].Spieltag = 12;
        EXPECT_TRUE(Dokument(art, HistoryReport::ModusSaison, q)
                        .seite(1)
                        .texte()
                        .contains(art == Art::Karten ? QStringLiteral("     12.") : QStringLiteral("      12.")));
    }
}

TEST(HistoryReportTest, AClubsGoalsShowOtherClubsOwnGoalsInBracketsAndTheNoteInTheFooter) {
    Quelle q = BeispielQuelle(Art::Tore, HistoryReport::ModusVerein, 6);
    const report::ReportDokument verein = Dokument(Art::Tore, HistoryReport::ModusVerein, q);
    const QStringList texte = verein.seite(1).texte();
    EXPECT_EQ(texte.count(QStringLiteral("(1)")), 2) << "rows 3 and 6";
    EXPECT_TRUE(verein.seite(1).enthaelt(q.eigentoreHinweis));
    EXPECT_TRUE(verein.seite(1).enthaelt(QStringLiteral("Torstatistik für Borussia Dortmund")));

    // Without the view's note the footer stays empty above the rule.
    q.eigentoreHinweis.clear();
    // The note itself is now cleared and can no longer be searched for, hence the search by its
    // opening words.
    EXPECT_FALSE(Enthaelt(Dokument(Art::Tore, HistoryReport::ModusVerein, q).seite(1),
                          [](const QString& t) { return t.startsWith(QStringLiteral("In Klammern")); }));

    // The other modes print no brackets and no note, whatever the rows hold.
    for (const std::uint8_t modus : {HistoryReport::ModusSaison, HistoryReport::ModusLiga}) {
        Quelle andere = BeispielQuelle(Art::Tore, modus, 6);
        // Copied out, because the document is a temporary that is gone at the end of this
        // statement.
        const report::ReportSeite seite = Dokument(Art::Tore, modus, andere).seite(1);
        // The cast makes the mode appear as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_FALSE(Enthaelt(seite, [](const QString& t) { return t.startsWith(u'('); })) << int(modus);
        EXPECT_FALSE(seite.enthaelt(andere.eigentoreHinweis));
    }

    // A long club name: the title is cut to 90 characters.
    q.verein = QString(100, u'x');
    // The words before the name take 17 characters, with the ü counting as one in a QString, which
    // leaves 90 - 17 = 73 of the 100 x.
    EXPECT_TRUE(Dokument(Art::Tore, HistoryReport::ModusVerein, q)
                    .seite(1)
                    .enthaelt(QStringLiteral("Torstatistik für ") + QString(90 - 17, u'x')));
}

TEST(HistoryReportTest, ModesOutsideOneToThreeAreRefused) {
    const Quelle q = BeispielQuelle(Art::Karten, HistoryReport::ModusSaison, 2);
    // Built directly rather than through Dokument, since the test reads the mode and row count
    // back from the report.
    TLigaKartenHistoryReport bericht(q);
    EXPECT_EQ(bericht.Modus(), 0);
    bericht.SetzeModus(4);
    EXPECT_EQ(bericht.Modus(), 0);
    bericht.SetzeModus(HistoryReport::ModusVerein);
    // A refused value leaves the last accepted mode in place; it does not put the report back to
    // 0.
    bericht.SetzeModus(0);
    EXPECT_EQ(bericht.Modus(), HistoryReport::ModusVerein);
    // A negative row count is taken as 0, unlike a refused mode, which changes nothing.
    bericht.SetzeZeilenanzahl(-3);
    EXPECT_EQ(bericht.Zeilenanzahl(), 0);
}

TEST(HistoryReportTest, TheDocumentsOfEachReportAndMode) {
    for (const Art art : {Art::Elfmeter, Art::Karten, Art::Tore}) {
        for (const std::uint8_t modus : {HistoryReport::ModusSaison, HistoryReport::ModusLiga, HistoryReport::ModusVerein}) {
            SCOPED_TRACE(std::string(Name(art)) + " " + std::to_string(modus));
            Quelle q = BeispielQuelle(art, modus, 45);
            // Item 2 has a title in every mode, so all nine documents contain a sort line.
            q.sortierung = 2;
            // One file per report and mode, named by Name and the mode number. A deliberate change
            // of a text, its order or its left edge needs the matching files renewed.
            ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/report_%1_%2.txt").arg(QString::fromLatin1(Name(art))).arg(modus),
                          Mitschrift(Dokument(art, modus, q)));
        }
    }
}

}  // namespace

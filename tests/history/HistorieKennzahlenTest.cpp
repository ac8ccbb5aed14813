// The titles the league and the club histories give their text files and printouts for every
// sort item of every kind, their column titles, and the shared sort on rows built here: the season orders, the
// number columns and the cards' older-season-first rule for equal counts.

#include <gtest/gtest.h>

#include <array>

#include "history/HistorieKennzahlen.h"
#include "history/LigaHistorie.h"
#include "history/VereinsHistorie.h"

namespace {

// Each call builds its own history, so no earlier sort can carry over into the title. Sortiere has
// to run before ExportTitel, because the title names the order that was chosen last.
template <typename Historie>
QString titelBei(int item) {
    Historie h;
    h.Sortiere(item);
    return h.ExportTitel();
}

TEST(HistorieTitel, EverySortItemOfEveryKindNamesItsOrder) {
    struct Fall {
        QString titel;
        const char* erwartet;
    };
    // The item numbers are offset between the two families. The league views have two season
    // orders, 1 and 2, and their number columns start at 3; the club views have one season order,
    // so theirs start at 2. "gesamt Elfmeter" is therefore item 3 for the league and item 2 for a
    // club. Items outside the range, such as 9, 4 for the club's spectators or 0, fall back to the
    // season title.
    const std::array faelle{
        Fall{titelBei<LigaElfmeterHistorie>(1), "Liga Elfmeter Historie, sortiert nach Saison"},
        Fall{titelBei<LigaElfmeterHistorie>(2), "Liga Elfmeter Historie, sortiert nach Saison"},
        Fall{titelBei<LigaElfmeterHistorie>(3), "Liga Elfmeter Historie, sortiert nach gesamt Elfmeter"},
        Fall{titelBei<LigaElfmeterHistorie>(4), "Liga Elfmeter Historie, sortiert nach verwandelte Elfmeter"},
        Fall{titelBei<LigaElfmeterHistorie>(5), "Liga Elfmeter Historie, sortiert nach verschossene Elfmeter"},
        Fall{titelBei<LigaKartenHistorie>(3), "Liga Karten Historie, sortiert nach Gelben Karten"},
        Fall{titelBei<LigaKartenHistorie>(4), "Liga Karten Historie, sortiert nach Gelb-Roten Karten"},
        Fall{titelBei<LigaKartenHistorie>(5), "Liga Karten Historie, sortiert nach Roten Karten"},
        Fall{titelBei<LigaToreHistorie>(2), "Liga Tore Historie, sortiert nach Saison"},
        Fall{titelBei<LigaToreHistorie>(3), "Liga Tore Historie, sortiert nach Tore Gesamt"},
        Fall{titelBei<LigaToreHistorie>(4), "Liga Tore Historie, sortiert nach Elfmetertore"},
        Fall{titelBei<LigaToreHistorie>(5), "Liga Tore Historie, sortiert nach Eigentore"},
        Fall{titelBei<LigaToreHistorie>(9), "Liga Tore Historie, sortiert nach Saison"},
        Fall{titelBei<VereinsZuschauerHistorie>(1), "Liga Zuschauer Historie eines Vereins, sortiert nach Saison"},
        Fall{titelBei<VereinsZuschauerHistorie>(2),
             "Liga Zuschauer Historie eines Vereins, sortiert nach Zuschauerzahlen"},
        Fall{titelBei<VereinsZuschauerHistorie>(3),
             "Liga Zuschauer Historie eines Vereins, sortiert nach Zuschauerschnitt"},
        Fall{titelBei<VereinsZuschauerHistorie>(4), "Liga Zuschauer Historie eines Vereins, sortiert nach Saison"},
        Fall{titelBei<VereinsElfmeterHistorie>(2),
             "Liga Elfmeter Historie eines Vereins, sortiert nach gesamt Elfmeter"},
        Fall{titelBei<VereinsElfmeterHistorie>(4),
             "Liga Elfmeter Historie eines Vereins, sortiert nach verschossene Elfmeter"},
        Fall{titelBei<VereinsKartenHistorie>(0), "Liga Karten Historie eines Verein, sortiert nach Saison"},
        Fall{titelBei<VereinsKartenHistorie>(3), "Liga Karten Historie eines Verein, sortiert nach Gelb-Roten Karten"},
        Fall{titelBei<VereinsToreHistorie>(3), "Liga Tore Historie eines Vereins, sortiert nach Elfmetertore"},
        Fall{titelBei<VereinsToreHistorie>(4), "Liga Tore Historie eines Vereins, sortiert nach Eigentore"},
    };
    // The titles were already computed while the array was built, so this loop only compares. The
    // printed index counts from zero in the order of the list above.
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(faelle[i].titel, QString::fromUtf8(faelle[i].erwartet)) << i;
    }
}

TEST(HistorieTitel, ColumnTitlesOfTheLeagueAndTheClubViews) {
    const QStringList zuschauer{QStringLiteral("Saison"), QStringLiteral("Zuschauer Gesamt"),
                                QStringLiteral("Schnitt pro Spiel")};
    EXPECT_EQ(LigaZuschauerHistorie::Spaltentitel(), zuschauer);
    // The club view puts "Liga" in front of the league's columns, which moves each spectator
    // column one place to the right.
    EXPECT_EQ(VereinsZuschauerHistorie::Spaltentitel(), QStringList{QStringLiteral("Liga")} + zuschauer)
        << "the club's spectators come from several leagues";
    EXPECT_EQ(LigaKartenHistorie::Spaltentitel(), VereinsKartenHistorie::Spaltentitel());
    // The extra parentheses keep the macro from splitting the braced list at its commas. The three
    // card columns have empty titles but must still be there, so the list has four entries.
    EXPECT_EQ(LigaKartenHistorie::Spaltentitel(), (QStringList{QStringLiteral("Saison"), {}, {}, {}}));
    // Joining with a bar checks the wording, the order and the number of columns in one
    // comparison.
    EXPECT_EQ(VereinsElfmeterHistorie::Spaltentitel().join(u'|'),
              QStringLiteral("Saison|Gesamt Elfmeter|Verwandelte Elfmeter|Verschossene Elfmeter"));
    EXPECT_EQ(LigaToreHistorie::Spaltentitel().join(u'|'),
              QStringLiteral("Saison|Tore Gesamt|Elfmetertore|Freistoßtore|Kopfballtore|Eigentore"));
    EXPECT_EQ(VereinsToreHistorie::Spaltentitel(), LigaToreHistorie::Spaltentitel());
}

// Fills only the first and the third number column. The sort cases below therefore use yellow and
// red and leave out the column between them.
TLigaKartenZeile karten(const char* saison, std::uint16_t gelb, std::uint16_t rot) {
    TLigaKartenZeile z;
    z.Saison.set(saison);
    z.Gelb = gelb;
    z.Rot = rot;
    return z;
}

// Turns the row order into one string, so that a wrong order shows up whole in the failure
// message. The trim removes the blank after the last season, and an empty list gives an empty
// string.
QString saisons(const std::vector<TLigaKartenZeile>& zeilen) {
    QString s;
    for (const TLigaKartenZeile& z : zeilen) s += z.Saison.q() + u' ';
    return s.trimmed();
}

TEST(HistorieSortierung, SeasonOrdersAndNumberColumnsFromTheFirstNumberItem) {
    const std::vector<TLigaKartenZeile> zeilen{karten("2001/02", 5, 1), karten("1999/00", 7, 0),
                                               karten("2003/04", 5, 2), karten("2000/01", 5, 0)};
    struct Fall {
        int item;
        // The item number at which the number columns begin; smaller items are season orders. The
        // column follows from the distance: item 5 from 3 and item 4 from 2 both lie two past the
        // start and sort by red cards.
        int ersteKennzahl;
        const char* erwartet;
    };
    // Red counts are 2, 1, 0 and 0 for 2003/04, 2001/02, 1999/00 and 2000/01, so the two zeros
    // show the tie rule. Yellow puts 1999/00 first with 7, then the three seasons with 5 from old
    // to new, which happens to match the order of item 2.
    const std::array faelle{
        Fall{1, 3, "2003/04 2001/02 2000/01 1999/00"},
        Fall{2, 3, "1999/00 2000/01 2001/02 2003/04"},
        // Equal yellow counts: the older season first.
        Fall{3, 3, "1999/00 2000/01 2001/02 2003/04"},
        Fall{5, 3, "2003/04 2001/02 1999/00 2000/01"},
        Fall{0, 2, "2003/04 2001/02 2000/01 1999/00"},
        Fall{4, 2, "2003/04 2001/02 1999/00 2000/01"},
    };
    for (const Fall& f : faelle) {
        // The sort works in place, so each case takes a new copy and starts from the same mixed
        // order.
        std::vector<TLigaKartenZeile> z = zeilen;
        historie::Sortiere<HistorieArt::Karten>(z, f.item, f.ersteKennzahl);
        EXPECT_EQ(saisons(z), QString::fromLatin1(f.erwartet)) << f.item << " from " << f.ersteKennzahl;
    }
}

}  // namespace

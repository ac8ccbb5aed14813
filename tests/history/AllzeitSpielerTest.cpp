// The kit of the all-time player lists: who counts as still playing, the squads of every season
// without the rounds of the split season, players fetched by number across the chunks of 750,
// the names the lists show, the padded cells and the paged text file with and without active
// players.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>
#include <set>
#include <string>

#include "AllzeitLiga.h"
#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "history/AllzeitSpieler.h"
#include "seasonstats/SaisonMasken.h"

namespace {

TSpieler satzAus(const fixtur::Spieler& s) {
    TSpieler satz;
    const QByteArray bytes = fixtur::spielerSatz(7, s);
    std::memcpy(static_cast<void*>(&satz), bytes.constData(), sizeof satz);
    return satz;
}

TEST(AllzeitSpieler, APlayerStillPlaysWhenHisLastSeasonIsTheNewestSquadSeasonAsAWholeText) {
    struct Fall {
        const char* letzte;
        const char* neueste;
        bool aktiv;
    };
    const Fall faelle[] = {
        {"2005/06", "2005/06", true}, {"2005", "2005", true},       {"2005/0", "2005/06", false},
        {"2005/06", "2005", false},   {"2004/05", "2005/06", false}, {"", "", false},
        {"2005/06", "", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(IstAktiv(f.letzte, f.neueste), f.aktiv) << f.letzte << " / " << f.neueste;
}

TEST(AllzeitSpieler, NamesAsTheListsShowThem) {
    struct Fall {
        fixtur::Spieler s;
        const char* datum;
        const char* name;
    };
    const Fall faelle[] = {
        {{.nachname = "M\xFCller", .vorname = "Gerd", .neuerName = "Meier", .neuerNameAb = "20050101"}, "99999999",
         "Meier, Gerd (geb. M\xFCller)"},
        {{.nachname = "M\xFCller", .vorname = "Gerd", .neuerName = "Meier", .neuerNameAb = "20050101"}, "20050101",
         "M\xFCller, Gerd"},
        {{.nachname = "M\xFCller", .vorname = "Gerd", .neuerName = "Meier", .neuerNameAb = "20050101"}, "20050102",
         "Meier, Gerd (geb. M\xFCller)"},
        {{.nachname = "da Silva", .vorname = "Ailton", .kuenstler = "Ailton"}, "20050101", "da Silva, Ailton  (Ailton)"},
        {{.nachname = "Nascimento", .kuenstler = "Pel\xE9"}, "99999999", "Nascimento  (Pel\xE9)"},
        {{.nachname = "Neu", .vorname = "Udo", .neuerName = "Alt", .neuerNameAb = "20100101", .kuenstler = "Ud"},
         "20000101", "Neu, Udo"},
    };
    for (const Fall& f : faelle) {
        const TSpieler satz = satzAus(f.s);
        const TListenSpieler mit = ListenSpieler(7, &satz, true);
        EXPECT_EQ(AllzeitName(mit, QString::fromLatin1(f.datum)), QString::fromLatin1(f.name)) << f.name;
        const TListenSpieler ohne = ListenSpieler(7, &satz);
        EXPECT_FALSE(AllzeitName(ohne, QString::fromLatin1(f.datum)).contains(QStringLiteral("  ("))) << f.name;
    }
    const TListenSpieler keiner = ListenSpieler(9, nullptr);
    EXPECT_EQ(keiner.SpielerNummer, 9);
    EXPECT_EQ(AllzeitName(keiner, ImmerNeuerName), QString());
}

TEST(AllzeitSpieler, RanksAndCountsArePaddedByTheirDigits) {
    EXPECT_EQ(RangZelle(1), QStringLiteral("      1."));
    EXPECT_EQ(RangZelle(12), QStringLiteral("    12."));
    EXPECT_EQ(RangZelle(123), QStringLiteral("  123."));
    EXPECT_EQ(RangZelle(1000), QStringLiteral("1000."));
    EXPECT_EQ(WertZelle(5), QStringLiteral("      5"));
    EXPECT_EQ(WertZelle(55, 3), QStringLiteral("       55"));
    EXPECT_EQ(WertZelle(65535), QStringLiteral("65535"));
}

// A row of the ranking tests: its key, its stored surname and its place before sorting.
struct Rangzeile {
    std::uint16_t schluessel;
    std::string_view nachname;
    std::size_t platz;
};

// The places of `zeilen` in the order the program's selection sort leaves them (key descending,
// equal keys by the stored surname's bytes), and in the orders AllzeitFolge gives, from the
// surnames and from the rows given as entries (the surnames' first bytes as numbers).
struct Rangfolgen {
    std::vector<std::size_t> auswahl;
    std::vector<std::size_t> allzeit;
    std::vector<std::size_t> ausEintraegen;
};
Rangfolgen rangfolgen(const std::vector<Rangzeile>& zeilen) {
    std::vector<Rangzeile> sortiert = zeilen;
    auswahlSortiere(sortiert, [](const Rangzeile& spaeter, const Rangzeile& bisher) {
        return spaeter.schluessel > bisher.schluessel ||
               (spaeter.schluessel == bisher.schluessel && spaeter.nachname < bisher.nachname);
    });
    Rangfolgen f;
    std::vector<std::uint16_t> werte;
    std::vector<std::string_view> nachnamen;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        f.auswahl.push_back(sortiert[k].platz);
        werte.push_back(zeilen[k].schluessel);
        nachnamen.push_back(zeilen[k].nachname);
    }
    f.allzeit = AllzeitFolge(werte, nachnamen);
    std::vector<AllzeitEintrag> eintraege;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        eintraege.push_back(AllzeitEintrag::Von(werte[k], nachnamen[k]));
    }
    for (const std::uint32_t k : AllzeitFolge(eintraege, [&nachnamen](std::uint32_t k) { return nachnamen[k]; })) {
        f.ausEintraegen.push_back(k);
    }
    return f;
}

// The ranked lists order their rows by a key descending, equal keys by the stored surname, as
// the program's selection sort does: equal rows included, and surnames alike in their first
// bytes, shorter than others or holding zero bytes.
TEST(AllzeitSpieler, RanksRowsAsTheSelectionSortByKeyThenStoredSurname) {
    const std::array namen{std::string_view(""),        std::string_view("A"),       std::string_view("Ab"),
                           std::string_view("Ab\0", 3), std::string_view("Ab\0c", 4), std::string_view("Abcdef"),
                           std::string_view("Abcdefg"), std::string_view("Abcdefh"), std::string_view("abcdef"),
                           std::string_view("\xFC"),    std::string_view("\x7F"),    std::string_view("Z"),
                           // Equal in their first 13 bytes: told apart by the bytes and lengths beyond.
                           std::string_view("Schmidtbauerx"), std::string_view("Schmidtbauerxa"),
                           std::string_view("Schmidtbauerxb"), std::string_view("Schmidtbauerxab"),
                           std::string_view("Schmidtbauerx\0", 14), std::string_view("Schmidtbauerxa\xFF"),
                           std::string_view("Schmidtbauerxaaaaaaaaaaaa")};
    const std::array schluessel{std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{255},
                                std::uint16_t{256}, std::uint16_t{65535}};
    std::mt19937 zufall(74);
    for (const std::size_t anzahl : std::array<std::size_t, 6>{0, 1, 2, 5, 40, 300}) {
        for (const std::size_t arten : std::array<std::size_t, 3>{1, 3, namen.size()}) {
            std::vector<Rangzeile> zeilen;
            for (std::size_t k = 0; k < anzahl; ++k) {
                const std::size_t werte = arten < 3 ? 1 : schluessel.size();
                zeilen.push_back({schluessel[zufall() % werte], namen[zufall() % arten], k});
            }
            const Rangfolgen f = rangfolgen(zeilen);
            EXPECT_EQ(f.allzeit, f.auswahl) << anzahl << " rows, " << arten << " names";
            EXPECT_EQ(f.ausEintraegen, f.auswahl) << anzahl << " rows, " << arten << " names";
        }
    }
}

// Keys close together are counted, keys far apart sorted; runs of one key long and short, many
// rows sharing a surname, names alike in their first eight bytes or shorter: the order stays
// that of the selection sort.
TEST(AllzeitSpieler, RanksRowsAsTheSelectionSortWhateverTheSpreadOfTheKeys) {
    struct Fall {
        std::uint16_t kleinster;  // keys drawn from kleinster to kleinster + spanne - 1
        std::uint16_t spanne;
        std::size_t arten;        // the first `arten` surnames
        std::size_t anzahl;
    };
    const std::array namen{std::string_view("Meier"),     std::string_view("Maier"),    std::string_view("Meier\0", 6),
                           std::string_view("Meierhofe"), std::string_view("Meierhofa"), std::string_view("Meierho"),
                           std::string_view("M"),         std::string_view(""),         std::string_view("\xE4ger")};
    const std::array faelle{
        Fall{1, 1, 1, 60},       // one run of one surname
        Fall{1, 1, 9, 200},      // one long run sorted by surname
        Fall{30, 3, 9, 200},     // long runs of a few keys
        Fall{1, 400, 9, 720},    // mostly short runs
        Fall{1, 400, 2, 720},
        Fall{100, 2000, 9, 300}, // keys too far apart to be counted
        Fall{0, 65535, 3, 50},
        Fall{65533, 3, 9, 40},   // the highest keys
    };
    std::mt19937 zufall(7474);
    for (const Fall& f : faelle) {
        std::vector<Rangzeile> zeilen;
        for (std::size_t k = 0; k < f.anzahl; ++k) {
            const auto wert = static_cast<std::uint16_t>(f.kleinster + zufall() % f.spanne);
            zeilen.push_back({wert, namen[zufall() % f.arten], k});
        }
        const Rangfolgen folgen = rangfolgen(zeilen);
        EXPECT_EQ(folgen.allzeit, folgen.auswahl) << "keys from " << f.kleinster << ", " << f.spanne << " values, " << f.arten
                                  << " surnames, " << f.anzahl << " rows";
        EXPECT_EQ(folgen.ausEintraegen, folgen.auswahl) << "keys from " << f.kleinster << ", " << f.spanne << " values";
    }
}

// Many distinct surnames, most of them alike in their first eight bytes and of one length (so
// that they share their prefix and crowd together when looked up), next to a few that repeat:
// each is told apart from the others and the order stays that of the selection sort.
TEST(AllzeitSpieler, RanksRowsAsTheSelectionSortAmongManyDistinctSurnames) {
    std::vector<std::string> namen;
    for (int i = 0; i < 600; ++i) {
        namen.push_back("Meierhof" + std::string(1, static_cast<char>('a' + i % 26)) +
                        std::string(1, static_cast<char>('a' + i / 26)));
    }
    for (const std::string_view n : std::array{std::string_view("Meierhof"), std::string_view("Meierhofa"),
                                               std::string_view("Meierhofaa\0", 11), std::string_view("Meierho"),
                                               std::string_view("M\xFCller")}) {
        namen.emplace_back(n);
    }
    std::mt19937 zufall(4774);
    for (const std::uint16_t spanne : std::array<std::uint16_t, 3>{1, 5, 60000}) {
        std::vector<Rangzeile> zeilen;
        for (std::size_t k = 0; k < 900; ++k) {
            // Every third row takes one of the last, repeating surnames.
            const std::size_t n = k % 3 == 0 ? namen.size() - 1 - zufall() % 5 : zufall() % namen.size();
            zeilen.push_back({static_cast<std::uint16_t>(zufall() % spanne), namen[n], k});
        }
        const Rangfolgen f = rangfolgen(zeilen);
        EXPECT_EQ(f.allzeit, f.auswahl) << spanne << " key values";
        EXPECT_EQ(f.ausEintraegen, f.auswahl) << spanne << " key values";
        // No two rows equal in key and surname: each surname once, in a shuffled order.
        std::vector<Rangzeile> einzeln;
        for (std::size_t k = 0; k < namen.size(); ++k) {
            einzeln.push_back({static_cast<std::uint16_t>(zufall() % spanne), namen[(k * 7) % namen.size()], k});
        }
        const Rangfolgen e = rangfolgen(einzeln);
        EXPECT_EQ(e.allzeit, e.auswahl) << spanne << " key values, distinct surnames";
        EXPECT_EQ(e.ausEintraegen, e.auswahl) << spanne << " key values, distinct surnames";
    }
}

// Groups of rows equal in key and surname of every size from two to well beyond thirty, among
// rows of other keys and surnames and beside a second group of the same key: each group's rows
// take the places the selection sort's exchanges give them, whatever the largest group.
TEST(AllzeitSpieler, RanksEqualRowsAsTheSelectionSortWhateverTheSizeOfTheirGroups) {
    const std::array namen{std::string_view("Meier"), std::string_view("Maier"), std::string_view("Meierhofer"),
                           std::string_view("Schulz")};
    std::mt19937 zufall(7400);
    for (const std::size_t gruppe : std::array<std::size_t, 7>{2, 3, 16, 31, 32, 33, 90}) {
        std::vector<Rangzeile> zeilen;
        // The group's rows (key 7, "Meier") and a smaller one (key 7, "Meierhofer") spread among
        // rows of other keys and names.
        for (std::size_t k = 0; k < gruppe; ++k) zeilen.push_back({7, namen[0], 0});
        for (std::size_t k = 0; k < gruppe / 2 + 1; ++k) zeilen.push_back({7, namen[2], 0});
        for (std::size_t k = 0; k < 3 * gruppe + 10; ++k) {
            zeilen.push_back({static_cast<std::uint16_t>(zufall() % 12), namen[1 + zufall() % 3], 0});
        }
        std::shuffle(zeilen.begin(), zeilen.end(), zufall);
        for (std::size_t k = 0; k < zeilen.size(); ++k) zeilen[k].platz = k;
        const Rangfolgen f = rangfolgen(zeilen);
        EXPECT_EQ(f.allzeit, f.auswahl) << "groups of " << gruppe;
        EXPECT_EQ(f.ausEintraegen, f.auswahl) << "groups of " << gruppe;
    }
}

// A text field's first eight bytes read whatever its length: the same number as the bytes of its
// text give, the bytes beyond the length left out, a damaged length byte read as the capacity.
TEST(AllzeitSpieler, TheSurnamePrefixOfARecordFieldIsThatOfItsText) {
    PString<25> feld{};
    std::memset(feld.zeichen, 'x', sizeof feld.zeichen);  // bytes beyond the length that must not count
    for (const std::string_view text : std::array{std::string_view(""), std::string_view("M"),
                                                  std::string_view("M\xFCller"), std::string_view("Meierho"),
                                                  std::string_view("Meierhof"), std::string_view("Meierhofa"),
                                                  std::string_view("Ab\0", 3), std::string_view("\xFF\xFF\xFF")}) {
        feld.set(text);
        EXPECT_EQ(NamensPraefix(feld), achtBytesAlsZahl(text)) << text;
    }
    feld.set("Schmidtbauerxaaaaaaaaaaaa");
    feld.laenge = 200;
    EXPECT_EQ(NamensPraefix(feld), achtBytesAlsZahl("Schmidtb"));
    feld.laenge = 3;
    EXPECT_EQ(NamensPraefix(feld), achtBytesAlsZahl("Sch"));
}

class AllzeitKit : public AllzeitLiga {};

TEST_F(AllzeitKit, TheNewestSquadSeasonIsThatOfTheLeagueFamily) {
    erzeuge(2);
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 6, .ersteSaison = 2005, .ligaName = "Zweite", .ligaExt = "002",
                     .spielerProVerein = 16, .details = false, .stammExt = "001"});
    oeffne();
    EXPECT_EQ(NeuesteKaderSaison(), "2005/06") << "the related league's squad counts";
    QFile::remove(zweite.datenPfad + QStringLiteral("2005-06N.002"));
    EXPECT_EQ(NeuesteKaderSaison(), "2002/03");
    for (const std::string& s : liga.saisons) QFile::remove(liga.datenPfad + QString::fromStdString(Saisondateiname(s, 'N', "001")));
    EXPECT_EQ(NeuesteKaderSaison(), "");
}

TEST_F(AllzeitKit, TheSquadsOfAllSeasonsLeaveOutTheRoundsOfTheSplitSeason) {
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 12, .seed = 2, .ersteSaison = 1990,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    // Each squad file names its season by the player of its one entry.
    const std::pair<std::string, std::string> dateien[] = {
        {"1990/91", "010"}, {"1991/92", "010"}, {"1991/92", "011"}, {"1992/93", "010"}};
    for (std::size_t i = 0; i < std::size(dateien); ++i) {
        fixtur::SaisonFixtur f(liga.datenPfad, dateien[i].first, dateien[i].second);
        f.kader('A', 1, static_cast<std::uint16_t>(100 + i));
        f.schreibe();
    }
    oeffne();
    const std::uint16_t offenerKader = Kader[1].SpielerNummer;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(AlleSaisonsMaske('N'));
    ASSERT_EQ(liste.AnzahlSaisons(), 4);
    std::vector<std::string> gelesen;
    std::vector<std::uint16_t> spieler;
    std::vector<std::pair<int, int>> fortschritt;
    FuerJedeKaderSaison(
        liste, [&fortschritt](int k, int n) { fortschritt.emplace_back(k, n); },
        [&](const TLigaSaisonEintrag& e, std::span<const TKaderEintrag> kader) {
            gelesen.push_back(e.Saison.str() + "." + e.LigaExt.str());
            ASSERT_EQ(kader.size(), 1u) << "the squad of this season alone";
            spieler.push_back(kader[0].SpielerNummer);
        });
    EXPECT_EQ(gelesen, (std::vector<std::string>{"1990/91.010", "1991/92.010", "1992/93.010"}));
    EXPECT_EQ(spieler, (std::vector<std::uint16_t>{100, 101, 103}));
    EXPECT_EQ(fortschritt, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(Kader[1].SpielerNummer, offenerKader) << "the open season's squad stays loaded";
}

TEST_F(AllzeitKit, PlayersAreFetchedByNumberAcrossTheChunksOf750) {
    erzeuge(1);
    std::vector<fixtur::Spieler> spieler;
    for (int nr = 1; nr <= 1600; ++nr) {
        fixtur::Spieler s;
        s.nachname = "Spieler" + std::to_string(nr);
        s.geburt = "01011980";
        if (nr == 750 || nr == 1501) s.status = 'D';
        if (nr == 751) s.bild = "";
        if (nr == 749) s.bild = "Foto749";
        spieler.push_back(s);
    }
    schreibeSpieler(spieler);
    oeffne();
    SaisonSpieler[1].SpielerNummer = 4711;
    const std::vector<std::uint16_t> nummern = {1, 749, 750, 751, 1500, 1501, 1502, 1600, 1601, 0, 751, 3000};
    const std::map<std::uint16_t, TSpieler> geholt = AllzeitSpielerHolen(nummern);
    std::set<std::uint16_t> schluessel;
    for (const auto& [nummer, s] : geholt) {
        schluessel.insert(nummer);
        EXPECT_EQ(s.SpielerNummer, nummer);
        EXPECT_EQ(s.Nachname.str(), "Spieler" + std::to_string(nummer)) << "no name shifts past a deleted player";
    }
    EXPECT_EQ(geholt.at(751).Bild.str(), "") << "the record as stored";
    EXPECT_EQ(AllzeitBildname(ListenSpieler(751, &geholt.at(751))), QStringLiteral("NONE"))
        << "a blank picture gets the name of none";
    EXPECT_EQ(AllzeitBildname(ListenSpieler(749, &geholt.at(749))), QStringLiteral("Foto749"));
    EXPECT_EQ(schluessel, (std::set<std::uint16_t>{1, 749, 751, 1500, 1502, 1600}));
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 4711) << "the season-player buffer as it was";
}

// An export of `n` rows "Zeile k" of which the rows in `aktiv` are marked.
int exportiere(int n, const std::set<int>& aktiv) {
    AllzeitExport aus(80, 85, 85, 85);
    aus.kopf(1).einfuegen(1, QStringLiteral("Kopf"));
    aus.kopfRegel(3);
    aus.kopfRegel(7);
    for (int k = 1; k <= n; ++k) aus.zeile(aktiv.count(k) > 0).einfuegen(7, QStringLiteral("Zeile %1").arg(k));
    return aus.abschliessen();
}

QString zeile(int z) { return AusgabeZeilen[z].text(); }

TEST(AllzeitExport, PagesOf49RowsWithTheActivePlayersNoteOnlyWhereOneIsListed) {
    const QString regel(85, u'_');
    // 49 rows fill one page: the rule at L + 4 and the page number at L + 5.
    ASSERT_EQ(exportiere(49, {}), 61);
    EXPECT_EQ(zeile(56).trimmed(), QStringLiteral("Zeile 49"));
    for (int z = 57; z <= 59; ++z) EXPECT_TRUE(zeile(z).trimmed().isEmpty()) << z;
    EXPECT_EQ(zeile(60), regel);
    EXPECT_EQ(zeile(61), QString(78, u' ') + QStringLiteral("Seite 1"));
    EXPECT_EQ(zeile(3), regel);

    // An active row: the note at L + 2, the rule and the number a line earlier.
    ASSERT_EQ(exportiere(49, {10}), 60);
    EXPECT_TRUE(zeile(57).trimmed().isEmpty());
    EXPECT_EQ(zeile(58).trimmed(), QStringLiteral("** Spieler ist noch aktiv"));
    EXPECT_EQ(zeile(59), regel);
    EXPECT_EQ(zeile(60).trimmed(), QStringLiteral("Seite 1"));

    // 50 rows: a second page after a blank line and the header, closed where a full page is;
    // only the page of the active row carries the note.
    ASSERT_EQ(exportiere(50, {50}), 61 + 1 + 7 + 49 + 4);
    EXPECT_EQ(zeile(60), regel);
    EXPECT_EQ(zeile(61).trimmed(), QStringLiteral("Seite 1"));
    EXPECT_TRUE(zeile(62).trimmed().isEmpty());
    EXPECT_EQ(zeile(63).trimmed(), QStringLiteral("Kopf"));
    EXPECT_EQ(zeile(65), regel);
    EXPECT_EQ(zeile(70).trimmed(), QStringLiteral("Zeile 50"));
    for (int z = 71; z <= 119; ++z) EXPECT_TRUE(zeile(z).trimmed().isEmpty()) << z;
    EXPECT_EQ(zeile(120).trimmed(), QStringLiteral("** Spieler ist noch aktiv"));
    EXPECT_EQ(zeile(122), QString(78, u' ') + QStringLiteral("Seite 2"));

    // Page 10: its number ends at column 85 like every other.
    const int n = exportiere(9 * 49 + 1, {});
    EXPECT_EQ(zeile(n), QString(77, u' ') + QStringLiteral("Seite 10"));
    EXPECT_EQ(zeile(n - 62), QString(78, u' ') + QStringLiteral("Seite 9"));

    // No rows: the header alone.
    EXPECT_EQ(exportiere(0, {}), 7);
    EXPECT_EQ(zeile(7), regel);
    AusgabeZeilen.freigeben();
}

}  // namespace

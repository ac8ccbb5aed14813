// The incremental name search of the player lists: which keystrokes read the list again and
// which only move the selection, on a reader that records its calls.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SpielerTestliga.h"
#include "players/SpielerNamenSuche.h"

namespace {

TSpieler spieler(const char* nachname, const char* neuerName = "") {
    return spielerAus(1, {.nachname = nachname, .neuerName = neuerName});
}

// The database of the cases: the reader lists every player whose surname or later name begins
// with the key (upper-cased), in this order; for the key "S" it lists 750 players "SA…", as a
// full list does.
const std::vector<TSpieler>& datenbank() {
    static const std::vector<TSpieler> liste = {spieler("Bauer"),  spieler("Maier"),          spieler("Mueller"),
                                                spieler("Murr"),   spieler("Kahn", "Muster"), spieler("Schmidt"),
                                                spieler("Schulz"), spieler("Scholl")};
    return liste;
}

struct Zaehlleser {
    std::vector<QString>* aufrufe;
    std::vector<TSpieler> operator()(const QString& s) const {
        aufrufe->push_back(s);
        std::vector<TSpieler> treffer;
        if (s == QStringLiteral("S")) {
            for (int i = 0; i < 750; ++i) treffer.push_back(spieler(("SA" + std::to_string(i)).c_str()));
            return treffer;
        }
        for (const TSpieler& t : datenbank()) {
            if (t.Nachname.q().toUpper().startsWith(s) || t.NeuerName.q().toUpper().startsWith(s)) treffer.push_back(t);
        }
        return treffer;
    }
};

struct Taste {
    const char* text;  // the search field after the keystroke
    bool gelesen;      // the list is read again
    const char* wahl;  // the surname of the hit selected; nullptr: the selection stays
};

struct SuchFall {
    const char* beschreibung;
    std::vector<Taste> tasten;
};

TEST(SpielerNamenSuche, KeystrokesReadTheListOrMoveTheSelection) {
    const SuchFall faelle[] = {
        {"one letter reads", {{"m", true, "Maier"}}},
        {"a further letter moves", {{"M", true, "Maier"}, {"MU", false, "Mueller"}, {"MUR", false, "Murr"}}},
        {"the later name counts", {{"M", true, "Maier"}, {"MUS", false, "Kahn"}}},
        {"no match keeps the selection", {{"M", true, "Maier"}, {"MX", false, nullptr}}},
        {"another first letter reads", {{"M", true, "Maier"}, {"MU", false, "Mueller"}, {"B", true, "Bauer"}}},
        {"a text typed whole reads once", {{"MU", true, "Mueller"}, {"MUE", false, "Mueller"}}},
        {"back to one letter reads", {{"M", true, "Maier"}, {"MU", false, "Mueller"}, {"M", true, "Maier"}}},
        {"an emptied field reads anew", {{"M", true, "Maier"}, {"", false, nullptr}, {"MU", true, "Mueller"}}},
        {"blanks and case", {{" mu ", true, "Mueller"}, {" mur", false, "Murr"}}},
        {"a full list reads again below three letters",
         {{"S", true, "SA0"}, {"SC", true, "Schmidt"}, {"SCH", false, "Schmidt"}, {"SCHU", false, "Schulz"}}},
        {"a full list stays from three letters on", {{"S", true, "SA0"}, {"SA1", false, "SA1"}}},
        {"no hit reads at every letter", {{"X", true, nullptr}, {"XY", true, nullptr}}},
    };
    for (const SuchFall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        std::vector<QString> aufrufe;
        SpielerNamenSuche suche(Zaehlleser{&aufrufe});
        for (const Taste& t : fall.tasten) {
            SCOPED_TRACE(t.text);
            const std::size_t vorher = aufrufe.size();
            const SpielerNamenSuche::Schritt schritt = suche.Eingabe(QString::fromLatin1(t.text));
            EXPECT_EQ(schritt.neuGelesen, t.gelesen);
            EXPECT_EQ(aufrufe.size() - vorher, t.gelesen ? 1u : 0u);
            if (t.gelesen) {
                EXPECT_EQ(aufrufe.back(), SpielerNamenSuche::Schluessel(QString::fromLatin1(t.text)));
            }
            EXPECT_EQ(schritt.geleert, std::strlen(t.text) == 0);
            if (t.wahl == nullptr) {
                EXPECT_EQ(schritt.auswahl, -1);
            } else {
                ASSERT_GE(schritt.auswahl, 0);
                EXPECT_EQ(suche.Treffer()[static_cast<std::size_t>(schritt.auswahl)].Nachname.q(),
                          QString::fromLatin1(t.wahl));
            }
        }
    }
}

TEST(SpielerNamenSuche, TheKeyIsUpperCasedCutAndTrimmed) {
    const std::pair<const char*, const char*> faelle[] = {
        {"  mü ller ", "Mü LLER"},  // letters a to z only
        {"abcdefghijklmnopqrstuvwxyzabcd  x", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {"   ", ""},
    };
    for (const auto& [text, schluessel] : faelle) {
        EXPECT_EQ(SpielerNamenSuche::Schluessel(QString::fromUtf8(text)), QString::fromUtf8(schluessel)) << text;
    }
}

class SpielerNamenSucheDatei : public SpielerTestliga {};

// The standard reader: names, later and artist names beginning with the key, sorted by name.
TEST_F(SpielerNamenSucheDatei, TheStandardReaderScansThePlayerFile) {
    legeSpielerAn({{.nachname = "Weber", .vorname = "Willi"},
                   {.nachname = "Abel", .vorname = "Anton", .neuerName = "Wagner", .neuerNameAb = "19990101"},
                   {.nachname = "Wolf", .vorname = "Werner"},
                   {.status = 'D'},
                   {.nachname = "Mann", .vorname = "Max"}});
    SpielerNamenSuche suche;
    const SpielerNamenSuche::Schritt schritt = suche.Eingabe(QStringLiteral("w"));
    ASSERT_TRUE(schritt.neuGelesen);
    std::vector<std::uint16_t> nummern;
    for (const TSpieler& s : suche.Treffer()) nummern.push_back(s.SpielerNummer);
    EXPECT_EQ(nummern, (std::vector<std::uint16_t>{2, 1, 3}));
    EXPECT_EQ(schritt.auswahl, 0) << "the later name begins with the key";
    // The first hit's stored surname begins with another letter: the next letter reads again.
    const SpielerNamenSuche::Schritt weiter = suche.Eingabe(QStringLiteral("WO"));
    EXPECT_TRUE(weiter.neuGelesen);
    ASSERT_EQ(suche.Treffer().size(), 1u);
    EXPECT_EQ(suche.Treffer()[0].SpielerNummer, 3);
    EXPECT_EQ(weiter.auswahl, 0);
}

}  // namespace

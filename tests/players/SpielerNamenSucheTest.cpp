// The incremental name search of the player lists: which keystrokes read the list again and
// which only move the selection, on a reader that records its calls; the readers of the player
// file in both modes, a player beyond a cut list, and the one-player mode.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SpielerTestliga.h"
#include "core/SpielerDatei.h"
#include "players/SpielerNamenSuche.h"

namespace {

TSpieler spieler(const char* nachname, const char* neuerName = "") {
    return spielerAus(1, {.nachname = nachname, .neuerName = neuerName});
}

// The database of the cases: the reader lists every player whose surname or later name begins
// with the key (upper-cased), in this order; for the key "S" it lists 750 players "SA0" to
// "SA749", as a full list does, and for a key beginning with "SA" those of them that begin with
// it.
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
        if (s == QStringLiteral("S") || s.startsWith(QStringLiteral("SA"))) {
            for (int i = 0; i < 750; ++i) {
                const std::string name = "SA" + std::to_string(i);
                if (QString::fromStdString(name).startsWith(s)) treffer.push_back(spieler(name.c_str()));
            }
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
        {"a full list reads again at every further letter",
         {{"S", true, "SA0"}, {"SA1", true, "SA1"}, {"SA12", false, "SA12"}}},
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

class SpielerNamenSucheDatei : public SpielerTestliga {
protected:
    // Replaces the player file by the records 1, 2, ... given, with their career games.
    void legeAn(const std::vector<SpielerFix>& spieler, const std::vector<std::uint16_t>& spiele) {
        QByteArray bytes;
        for (std::size_t i = 0; i < spieler.size(); ++i) {
            ByteBuilder satz(256);
            const QByteArray fix = spielerSatz(static_cast<std::uint16_t>(i + 1), spieler[i]);
            for (qsizetype o = 0; o < fix.size(); ++o) satz.ch(static_cast<std::size_t>(o), fix.at(o));
            if (i < spiele.size()) satz.u16(166, spiele[i]);
            bytes += satz.bytes();
        }
        schreibeDateiBytes(spielerDatei(), bytes);
    }
};

std::vector<std::uint16_t> nummernVon(const std::vector<TSpieler>& liste) {
    std::vector<std::uint16_t> nummern;
    for (const TSpieler& s : liste) nummern.push_back(s.SpielerNummer);
    return nummern;
}

struct DateiTaste {
    const char* text;
    bool gelesen;
    std::vector<std::uint16_t> nummern;  // the hits afterwards, in their order
    const char* wahl;                    // the surname selected; nullptr: the selection stays
    bool vergessen = false;              // Vergessen before the keystroke
    std::vector<SpielerFix> neueDatei = {};  // the player file replaced before the keystroke
};

struct DateiFall {
    const char* beschreibung;
    char modus;
    std::vector<SpielerFix> spieler;
    std::vector<std::uint16_t> spiele;  // career games of the records
    std::vector<DateiTaste> tasten;
};

// The readers of the player file: names, later and artist names beginning with the key, sorted
// by name; the hits stand in SaisonSpieler from element 1 as well.
TEST_F(SpielerNamenSucheDatei, TheFileReadersScanThePlayerFileInTheirMode) {
    const std::vector<SpielerFix> mSpieler = {{.nachname = "Maier"},
                                              {.nachname = "Mayer"},
                                              {.nachname = "Moll", .kuenstler = "Mago"},
                                              {.nachname = "Berg", .kuenstler = "Mino"},
                                              {.nachname = "Kurz"}};
    const DateiFall faelle[] = {
        {"later names count; a first hit of another stored letter reads again",
         'S',
         {{.nachname = "Weber", .vorname = "Willi"},
          {.nachname = "Abel", .vorname = "Anton", .neuerName = "Wagner", .neuerNameAb = "19990101"},
          {.nachname = "Wolf", .vorname = "Werner"},
          {.status = 'D'},
          {.nachname = "Mann", .vorname = "Max"}},
         {},
         {{"w", true, {2, 1, 3}, "Abel"}, {"WO", true, {3}, "Wolf"}}},
        {"artist names count; a first hit of another stored letter reads again",
         'S',
         mSpieler,
         {},
         {{"m", true, {4, 1, 2, 3}, "Maier"}, {"ma", true, {1, 2, 3}, "Maier"}}},
        {"further letters move the selection; an emptied text forgets the list",
         'S',
         mSpieler,
         {},
         {{"Ma", true, {1, 2, 3}, "Maier"}, {"May", false, {1, 2, 3}, "Mayer"}, {"", false, {}, nullptr}}},
        {"a forgotten list is read again with the next letter",
         'S',
         {{.nachname = "Maier"}, {.nachname = "Mayer"}},
         {},
         {{"m", true, {1, 2}, "Maier"},
          {"MA", false, {1, 2}, "Maier", false, {{.nachname = "Maier"}, {.nachname = "Mayer"}, {.nachname = "Mahler"}}},
          {"MAH", true, {3}, "Mahler", true}}},
        {"mode S lists players with career games", 'S', mSpieler, {0, 12, 0}, {{"m", true, {4, 1, 2, 3}, "Maier"}}},
        {"mode D lists only players without career games",
         'D',
         mSpieler,
         {0, 12, 0},
         {{"m", true, {4, 1, 3}, "Maier"}, {"MAY", true, {}, nullptr}}},
    };
    for (const DateiFall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        legeAn(fall.spieler, fall.spiele);
        SpielerNamenSuche suche(fall.modus);
        for (const DateiTaste& t : fall.tasten) {
            SCOPED_TRACE(t.text);
            if (!t.neueDatei.empty()) legeAn(t.neueDatei, {});
            if (t.vergessen) suche.Vergessen();
            const SpielerNamenSuche::Schritt schritt = suche.Eingabe(QString::fromLatin1(t.text));
            EXPECT_EQ(schritt.neuGelesen, t.gelesen);
            EXPECT_EQ(schritt.geleert, std::strlen(t.text) == 0);
            EXPECT_EQ(suche.Gesucht(), std::strlen(t.text) != 0);
            EXPECT_EQ(nummernVon(suche.Treffer()), t.nummern);
            EXPECT_EQ(suche.Anzahl(), static_cast<int>(t.nummern.size()));
            if (t.gelesen) {
                for (std::size_t i = 0; i < t.nummern.size(); ++i) {
                    EXPECT_EQ(SaisonSpieler[i + 1].SpielerNummer, t.nummern[i]);
                }
                EXPECT_EQ(SaisonSpieler[t.nummern.size() + 1].SpielerNummer, 0);
            }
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

// More players beginning with "SC" than the list has places, the one "SCH…" player stored after
// them: while the last reading was cut, every further letter reads the file again, so he is
// offered; a list that was not cut is only narrowed.
TEST_F(SpielerNamenSucheDatei, APlayerBeyondACutListIsFoundByAFurtherLetter) {
    std::vector<std::string> namen;
    for (int i = 0; i < 800; ++i) namen.push_back("Scala" + std::to_string(i));
    std::vector<SpielerFix> spieler;
    for (const std::string& n : namen) spieler.push_back({.nachname = n.c_str()});
    spieler.push_back({.nachname = "Schubert"});
    legeAn(spieler, {});
    SpielerNamenSuche suche('S');
    for (const char* text : {"S", "SC"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(suche.Eingabe(QString::fromLatin1(text)).neuGelesen);
        EXPECT_EQ(suche.Anzahl(), 750) << "the list is cut";
    }
    const SpielerNamenSuche::Schritt sch = suche.Eingabe(QStringLiteral("SCH"));
    EXPECT_TRUE(sch.neuGelesen);
    EXPECT_EQ(nummernVon(suche.Treffer()), (std::vector<std::uint16_t>{801}));
    EXPECT_EQ(sch.auswahl, 0);
    const SpielerNamenSuche::Schritt schu = suche.Eingabe(QStringLiteral("SCHU"));
    EXPECT_FALSE(schu.neuGelesen);
    EXPECT_EQ(schu.auswahl, 0);
}

// The one-player mode reads the player the opener put into SaisonSpieler[1] again from the
// file, whatever the text; a player no longer stored gives no hit.
TEST_F(SpielerNamenSucheDatei, OnePlayerModeReadsTheGivenPlayerAgain) {
    struct Fall {
        const char* beschreibung;
        bool geloescht;     // the player's record deleted in the file meanwhile
        bool mitNachname;   // the text is his surname (else "x")
        int anzahl;
        int auswahl;
    };
    const Fall faelle[] = {
        {"his surname selects him", false, true, 1, 0},
        {"another text lists him without selecting", false, false, 1, -1},
        {"a deleted player gives no hit", true, true, 0, -1},
    };
    const QByteArray datei = leseDateiBytes(spielerDatei());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        QByteArray jetzt = datei;
        if (fall.geloescht) jetzt.replace(6 * 256, 256, spielerSatz(7, {.status = 'D'}));
        schreibeDateiBytes(spielerDatei(), jetzt);
        const std::optional<TSpieler> gespeichert = LeseSpieler(7);
        ASSERT_EQ(gespeichert.has_value(), !fall.geloescht);
        ClearSaisonSpieler();
        SaisonSpieler[1].SpielerNummer = 7;
        SaisonSpieler[1].Nachname.setQ(QStringLiteral("Alt"));
        const QString text = fall.mitNachname && gespeichert ? gespeichert->Nachname.q() : QStringLiteral("x");
        SpielerNamenSuche suche(SpielerNamenSuche::LeseEinenSpieler);
        const SpielerNamenSuche::Schritt s = suche.Eingabe(text);
        EXPECT_TRUE(s.neuGelesen);
        EXPECT_EQ(s.auswahl, fall.auswahl);
        ASSERT_EQ(suche.Anzahl(), fall.anzahl);
        if (gespeichert) {
            const QByteArray erwartet(reinterpret_cast<const char*>(&*gespeichert), sizeof(TSpieler));
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&suche.Treffer()[0]), sizeof(TSpieler)), erwartet);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&SaisonSpieler[1]), sizeof(TSpieler)), erwartet);
        }
    }
}

// A player of the list changed in SaisonSpieler: the search takes the list over without reading,
// and the next letter compares with the changed first surname.
TEST_F(SpielerNamenSucheDatei, AListChangedInSaisonSpielerIsTakenOver) {
    legeAn({{.nachname = "Maier"}, {.nachname = "Mayer"}}, {});
    SpielerNamenSuche suche(SpielerNamenSuche::Dateileser('S'));
    ASSERT_TRUE(suche.Eingabe(QStringLiteral("M")).neuGelesen);
    SaisonSpieler[1] = SaisonSpieler[2];
    SaisonSpieler[2] = TSpieler{};
    suche.UebernimmSaisonSpieler();
    EXPECT_EQ(nummernVon(suche.Treffer()), (std::vector<std::uint16_t>{2}));
    const SpielerNamenSuche::Schritt weiter = suche.Eingabe(QStringLiteral("MAY"));
    EXPECT_FALSE(weiter.neuGelesen) << "the list was taken over, not forgotten";
    EXPECT_EQ(weiter.auswahl, 0);
    SaisonSpieler[1].Nachname.setQ(QStringLiteral("Zander"));
    suche.UebernimmSaisonSpieler();
    EXPECT_TRUE(suche.Eingabe(QStringLiteral("MAYE")).neuGelesen) << "the first surname begins with another letter";
    EXPECT_EQ(nummernVon(suche.Treffer()), (std::vector<std::uint16_t>{2}));
}

}  // namespace

/*
 * Checks how a champion entry typed by the user is tested for faults and stored in the champion
 * file of a small generated league. EingabePruefen is given texts alone, while SpeichereNeu and
 * SpeichereAenderung work on a TNationaleChampion over the open season's data directory. The
 * result is read from the raw bytes of the file, so the tests also pin its record layout. A season
 * has to be open before the store is made, because the store takes extension and directory from
 * LigaControl.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "seasonextras/ChampionEingabe.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

class ChampionEingabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        store = std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    }
    void TearDown() override { SchliesseSaison(); }
    // Reads the file anew at each call, so a test sees what was saved and not what the store holds
    // in memory.
    QByteArray datei() const {
        return leseDateiBytes(liga.datenPfad + QStringLiteral("Champion.") + QString::fromStdString(liga.ligaExt));
    }
    TChampionEingabe eingabe(const QString& jahr, const QString& verein, const QString& bemerkung = {}) const {
        TChampionEingabe e;
        e.Jahr = jahr;
        e.Verein = verein;
        e.Bemerkung = bemerkung;
        return e;
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::unique_ptr<TNationaleChampion> store;
};

// Each refused case has a single fault. The extension is recognised in capitals and small letters
// alike (TEAM.Bmp), and a backslash counts as a directory like a slash. For an accepted input the
// feld of the case is not looked at.
TEST(EingabePruefen, TheFirstFaultWithItsTextAndField) {
    struct Fall {
        const char* jahr;
        const char* verein;
        const char* wappen;
        const char* foto;
        const char* text;  // empty: accepted
        ChampionFeld feld;
    } faelle[] = {
        {"", "A", "", "", "Bitte geben Sie eine Saison / Jahr ein.", ChampionFeld::Jahr},
        {"19x5", "A", "", "", "Fehlerhafte Saison / Jahr eingabe.", ChampionFeld::Jahr},
        {"1995", "", "", "", "Bitte wählen Sie eine Verein aus.", ChampionFeld::Verein},
        {"1995", "A", "", "team.jpg", "Bitte das \"Mannschaftsfoto\" ohne die Datei Erweiterung angegeben.", ChampionFeld::Foto},
        {"1995", "A", "", "TEAM.Bmp", "Bitte das \"Mannschaftsfoto\" ohne die Datei Erweiterung angegeben.", ChampionFeld::Foto},
        {"1995", "A", "..\\x", "", "Das Vereinswappen muss ein Dateiname ohne Verzeichnis sein.", ChampionFeld::Wappen},
        {"1995", "A", "", "a/b", "Das Mannschaftsfoto muss ein Dateiname ohne Verzeichnis sein.", ChampionFeld::Foto},
        {"1995", "A", "WAPPEN", "team", "", ChampionFeld::Jahr},
        {"1999/00", "A", "", "", "", ChampionFeld::Jahr},
    };
    for (const Fall& f : faelle) {
        TChampionEingabe e;
        e.Jahr = QString::fromUtf8(f.jahr);
        e.Verein = QString::fromUtf8(f.verein);
        e.Wappen = QString::fromUtf8(f.wappen);
        e.Foto = QString::fromUtf8(f.foto);
        const auto fehler = EingabePruefen(e);
        if (*f.text == 0) {
            EXPECT_FALSE(fehler) << f.jahr << f.foto;
            continue;
        }
        ASSERT_TRUE(fehler) << f.jahr << f.foto;
        EXPECT_EQ(fehler->Text, QString::fromUtf8(f.text));
        EXPECT_EQ(fehler->Feld, f.feld);
    }
}

TEST_F(ChampionEingabeTest, NewTitlesAreStoredWithTheirRemarkAndAYearOnlyOnce) {
    const QString club = liga.vereinsNamen[0];
    ASSERT_FALSE(SpeichereNeu(*store, 'M', QStringLiteral("Meister"), eingabe(QStringLiteral("1995"), club, QStringLiteral("  Knapp  "))));
    // A second save of the year while the editor stays open is refused against the live store.
    const auto fehler = SpeichereNeu(*store, 'M', QStringLiteral("Meister"), eingabe(QStringLiteral("1995"), QStringLiteral("Neuer FC")));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Text, QStringLiteral("Für die Saison / Jahr 1995 ist bereits ein Meister vorhanden."));
    // Another kind may hold the year; a typed club is kept by name.
    ASSERT_FALSE(SpeichereNeu(*store, 'P', QStringLiteral("Pokalsieger"), eingabe(QStringLiteral("1995"), QStringLiteral("Neuer FC"))));

    const QByteArray d = datei();
    // Two titles and one remark of 208 bytes each: the refused second title for 1995 left no
    // record, and the remark is a record of its own.
    ASSERT_EQ(d.size(), 3 * 208);
    // Titles first (year, then kind), then the remark.
    EXPECT_EQ(d.mid(0, 3), QByteArray("SM\x01", 3));
    // Strings start with a length byte. The literal is split because the digits of the year would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(d.mid(3, 5), QByteArray("\x04" "1995"));
    // The club number is stored low byte first in bytes 8 and 9. A club typed by name has 0 there
    // and its name from byte 12 on.
    EXPECT_EQ(static_cast<std::uint8_t>(d[8]) | static_cast<std::uint8_t>(d[9]) << 8, VereinsNummerVonName(club));
    // Byte 11 marks a title that has a remark.
    EXPECT_EQ(d[11], 1);
    EXPECT_EQ(d.mid(208, 2), QByteArray("SP"));
    EXPECT_EQ(d[208 + 8], 0);
    EXPECT_EQ(d.mid(208 + 12, 9), QByteArray("\x08Neuer FC"));
    EXPECT_EQ(d[208 + 11], 0);
    EXPECT_EQ(d.mid(416, 2), QByteArray("IM"));
    EXPECT_EQ(d.mid(418, 5), QByteArray("\x04" "1995"));
    // 416 + 7: the remark text starts after the two kind letters and the year and ends with a zero
    // byte; the spaces typed around it are gone.
    EXPECT_EQ(d.mid(423, 6), QByteArray("Knapp\0", 6));

    const std::vector<TVereinsWahl> wahl = LadeVereinsliste(*store);
    // The typed club enters the choice list through its stored title, and only once.
    EXPECT_EQ(std::count_if(wahl.begin(), wahl.end(), [](const TVereinsWahl& w) { return w.Name == QStringLiteral("Neuer FC"); }), 1);
    EXPECT_TRUE(std::is_sorted(wahl.begin(), wahl.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; }));
}

TEST_F(ChampionEingabeTest, AChangeReplacesRemovesOrAddsTheRemarkAndChecksAChangedYear) {
    const QString club = liga.vereinsNamen[1];
    ASSERT_FALSE(SpeichereNeu(*store, 'M', QStringLiteral("Meister"), eingabe(QStringLiteral("1995"), club, QStringLiteral("Alt"))));
    ASSERT_FALSE(SpeichereNeu(*store, 'M', QStringLiteral("Meister"), eingabe(QStringLiteral("1996"), club)));
    store->FilterArt(QStringLiteral("M"));
    TChampionEintrag alt = store->Suche(QStringLiteral("1995"));
    TChampionBemerkung altB = store->Suche2(QStringLiteral("1995"));

    // The year of another title is refused.
    auto fehler = SpeichereAenderung(*store, 'M', QStringLiteral("Meister"), alt, altB, eingabe(QStringLiteral("1996"), club));
    ASSERT_TRUE(fehler);
    // The remark replaced.
    ASSERT_FALSE(SpeichereAenderung(*store, 'M', QStringLiteral("Meister"), alt, altB, eingabe(QStringLiteral("1995"), club, QStringLiteral("Neu"))));
    EXPECT_EQ(datei().mid(2 * 208, 2), QByteArray("IM"));
    EXPECT_EQ(datei().mid(2 * 208 + 7, 4), QByteArray("Neu\0", 4));
    // The remark emptied: removed, the title's flag cleared.
    store->FilterArt(QStringLiteral("M"));
    // Loaded again because the last save changed the stored records, and a change is made against
    // the old title and remark passed in.
    alt = store->Suche(QStringLiteral("1995"));
    altB = store->Suche2(QStringLiteral("1995"));
    ASSERT_FALSE(SpeichereAenderung(*store, 'M', QStringLiteral("Meister"), alt, altB, eingabe(QStringLiteral("1995"), club)));
    EXPECT_EQ(datei().size(), 2 * 208);
    EXPECT_EQ(datei()[11], 0);
    // A remark given to a title without one is added.
    store->FilterArt(QStringLiteral("M"));
    alt = store->Suche(QStringLiteral("1996"));
    // The empty remark record says that the title had none, so the new one is added, and byte 11
    // of the second title is set.
    ASSERT_FALSE(SpeichereAenderung(*store, 'M', QStringLiteral("Meister"), alt, TNationaleChampion::LeererEintrag2(),
                                    eingabe(QStringLiteral("1996"), club, QStringLiteral("Spät"))));
    EXPECT_EQ(datei().size(), 3 * 208);
    EXPECT_EQ(datei()[208 + 11], 1);
}

TEST_F(ChampionEingabeTest, AComputedTitleStaysComputed) {
    // Put in directly through the store with VonHand left as the empty entry has it, whereas a
    // title from SpeichereNeu has a 1 in byte 2. After the change that byte must still be 0,
    // although photo and double were edited.
    TChampionEintrag t = TNationaleChampion::LeererEintrag();
    t.Satzart = 'S';
    t.Titelart = 'M';
    t.Jahr = "2002";
    t.Verein = liga.vereine[2];
    ASSERT_TRUE(store->Hinzufuegen(t));
    TChampionEingabe e = eingabe(QStringLiteral("2002"), liga.vereinsNamen[2]);
    e.Foto = QStringLiteral("team02");
    e.Double = true;
    ASSERT_FALSE(SpeichereAenderung(*store, 'M', QStringLiteral("Meister"), t, TNationaleChampion::LeererEintrag2(), e));
    const QByteArray d = datei();
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(d[10], 1);
    EXPECT_EQ(d.mid(43, 7), QByteArray("\x06team02"));
}

}  // namespace

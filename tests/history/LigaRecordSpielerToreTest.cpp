// The record players and record scorers on player files built byte by byte: the key of each
// list, equal keys by the stored surname whatever name is shown, deleted records, the active
// mark, a player file read in several chunks, the text files against their golden files and the
// printout per list.

#include <QFile>
#include <array>
#include <cstring>
#include <optional>
#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "history/LigaRecordSpielerTore.h"
#include "history/LigaRecordSpielerToreReport.h"
#include "platform/Report.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "support/MeldungsRecorder.h"

namespace {

// Seven players whose career totals, stored names and last seasons are set so that each rule of
// the two lists has a case of its own.
class LigaRecordSpielerToreTest : public AllzeitLiga {
protected:
    // Two seasons (the newest 2002/03); players with their career totals.
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(2);
        // Numbers follow the position. Zander is shown as Abel but sorted as Zander; number 3 is
        // deleted and would lead with 300 games; Huber has goals but no games, Ohne has neither.
        // The last season of number 5 is one character short. The byte C4 is the letter Ä in the
        // single-byte text of the file.
        schreibeSpieler({
            {.nachname = "Zander", .vorname = "Udo", .letzteSaison = "2002/03", .spiele = 100, .tore = 5,
             .letzterVerein = verein(0), .neuerName = "Abel", .neuerNameAb = "20100101"},
            {.nachname = "Meier", .vorname = "Hans", .letzteSaison = "2001/02", .spiele = 100, .letzterVerein = verein(1)},
            {.status = 'D', .spiele = 300},
            {.nachname = "Huber", .vorname = "Sepp", .letzteSaison = "2002/03", .tore = 7, .letzterVerein = verein(2)},
            {.nachname = "\xC4rger", .vorname = "Kai", .letzteSaison = "2002/0", .spiele = 250, .tore = 12,
             .letzterVerein = verein(3)},
            {.nachname = "meier", .vorname = "Lutz", .letzteSaison = "2002/03", .spiele = 100, .letzterVerein = verein(0)},
            {.nachname = "Ohne", .vorname = "Einsatz", .letzteSaison = "2002/03"},
        });
        oeffne();
    }
    // The mode chooses whether games or goals are the key, so it is set before the computation.
    LigaRecordSpielerTore rechne(std::uint8_t modus) {
        LigaRecordSpielerTore r;
        r.SetzeModus(modus);
        r.BerechneStatistik();
        return r;
    }
    // Gives the names as shown, which may differ from the surnames the list is sorted by.
    static std::vector<QString> namen(const LigaRecordSpielerTore& r) {
        std::vector<QString> n;
        for (const TRekordSpielerZeile& z : r.Zeilen()) n.push_back(LigaRecordSpielerTore::Name(z));
        return n;
    }
};

// After the 250 games of number 5 come three players with 100. The first bytes of their stored
// surnames decide: M, then Z, then the small m. Sorted by the name shown, Abel would stand before
// Meier.
TEST_F(LigaRecordSpielerToreTest, RecordPlayersByGamesEqualGamesByTheStoredSurname) {
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    EXPECT_EQ(namen(r), (std::vector<QString>{QStringLiteral("Ärger, Kai"), QStringLiteral("Meier, Hans"),
                                              QStringLiteral("Abel, Udo (geb. Zander)"), QStringLiteral("meier, Lutz")}))
        << "Meier, Zander and meier by the bytes of the stored surname; the deleted record and the players "
           "without games give no row";
    std::vector<int> aktiv;
    for (const TRekordSpielerZeile& z : r.Zeilen()) aktiv.push_back(z.Aktiv);
    EXPECT_EQ(aktiv, (std::vector<int>{0, 0, 1, 1})) << "\"2002/0\" is not the newest season 2002/03";
    EXPECT_TRUE(r.AktivGelistet());
    EXPECT_EQ(r.Zellen(3), (QStringList{QStringLiteral("      3."), QStringLiteral("Abel, Udo (geb. Zander)"),
                                        QStringLiteral("  100"), liga.vereinsNamen[0], QStringLiteral(" ")}));
    // The player number is the position of his record in the file, not his rank.
    EXPECT_EQ(r.Zeilen()[0].Spieler().SpielerNummer, 5);
    EXPECT_EQ(r.Kopfzeile(), QStringLiteral("Testliga"));
    EXPECT_EQ(r.Seitenanzahl(), 1);
}

// The rows show the player file as the computation read it: a list moved elsewhere keeps them,
// a change of the file shows at the next computation; a row asked for beyond the list is empty.
TEST_F(LigaRecordSpielerToreTest, TheRowsShowThePlayerFileAsTheComputationReadIt) {
    // The player file is replaced and the result moved after the computation. Names, clubs and
    // keys must still come from what was read before, so rows may depend neither on the file nor
    // on where the moved object used to be.
    LigaRecordSpielerTore erste = rechne(RekordModus::Spiele);
    const std::vector<QString> vorher = namen(erste);
    schreibeSpieler({{.nachname = "Neu", .vorname = "Nils", .letzteSaison = "2002/03", .spiele = 1}});
    const LigaRecordSpielerTore bewegt = std::move(erste);
    EXPECT_EQ(namen(bewegt), vorher);
    EXPECT_EQ(bewegt.Schluessel(bewegt.HoleZeile(1)), 250);
    EXPECT_EQ(bewegt.HoleZeile(1).LetzterVerein(), verein(3));
    // One past the last row gives an empty row with number 0 instead of an access outside the
    // list.
    const TRekordSpielerZeile& leer = bewegt.HoleZeile(bewegt.Zeilenanzahl() + 1);
    EXPECT_EQ(leer.Spieler().SpielerNummer, 0);
    EXPECT_TRUE(leer.Spieler().Nachname.empty());
    EXPECT_EQ(leer.KarriereSpiele(), 0);
    EXPECT_EQ(leer.Aktiv, 0);
    // A new computation reads the file again and finds the single player now in it.
    EXPECT_EQ(namen(rechne(RekordModus::Spiele)), (std::vector<QString>{QStringLiteral("Neu, Nils")}));
}

// Each computation takes the newest squad season as the directory holds it then: a squad file
// of a newer season put there (or taken away) by another program between two computations.
TEST_F(LigaRecordSpielerToreTest, TheActiveMarkFollowsTheNewestSquadFileOfEachComputation) {
    // Computes anew on each call, so the three results below differ only by the files then in the
    // directory.
    const auto aktiv = [this] {
        const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
        std::vector<int> a;
        for (const TRekordSpielerZeile& z : r.Zeilen()) a.push_back(z.Aktiv);
        return a;
    };
    ASSERT_EQ(aktiv(), (std::vector<int>{0, 0, 1, 1}));
    // The file is empty. Its name alone makes 2003/04 the newest season, and since no player's
    // last season is 2003/04, nobody is active until it is removed.
    const QString neuer = liga.datenPfad + QStringLiteral("2003-04n.001");
    schreibeDateiBytes(neuer, QByteArray());
    EXPECT_EQ(aktiv(), (std::vector<int>{0, 0, 0, 0}));
    ASSERT_TRUE(QFile::remove(neuer));
    EXPECT_EQ(aktiv(), (std::vector<int>{0, 0, 1, 1}));
}

// Goals 12, 7 and 5 give the order. Hans Meier leads others in the list of games but has no goal
// and therefore no row here.
TEST_F(LigaRecordSpielerToreTest, RecordScorersByGoalsAPlayerWithGoalsButNoGamesIncluded) {
    const LigaRecordSpielerTore r = rechne(RekordModus::Tore);
    EXPECT_EQ(namen(r), (std::vector<QString>{QStringLiteral("Ärger, Kai"), QStringLiteral("Huber, Sepp"),
                                              QStringLiteral("Abel, Udo (geb. Zander)")}));
    EXPECT_EQ(r.Schluessel(r.Zeilen()[1]), 7);
    EXPECT_EQ(r.Zellen(2)[2], QStringLiteral("      7"));
}

TEST_F(LigaRecordSpielerToreTest, TheContextAndTheOpenSeasonStayAsTheyWere) {
    // Remembered before the computation, to compare the squad in memory afterwards.
    const std::uint16_t kader = Kader[1].SpielerNummer;
    rechne(RekordModus::Spiele);
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.str(), "2002/03");
    EXPECT_EQ(Kader[1].SpielerNummer, kader);
}

// The file is removed while the league is open. The computation gives an empty list, and an empty
// list has 0 pages, not one blank page.
TEST_F(LigaRecordSpielerToreTest, AMissingPlayerFileGivesNoRow) {
    ASSERT_TRUE(QFile::remove(liga.datenPfad + QStringLiteral("Spieler.001")));
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    EXPECT_TRUE(r.Zeilen().empty());
    EXPECT_FALSE(r.AktivGelistet());
    EXPECT_EQ(r.Seitenanzahl(), 0);
}

TEST_F(LigaRecordSpielerToreTest, APlayerFileOfMoreThan750RecordsGivesTheSameRowsAsOnePass) {
    // The 1694 fillers have no games and give no row; they only push the interesting records
    // apart.
    std::vector<fixtur::Spieler> spieler(1700, fixtur::Spieler{.nachname = "Leer"});
    // The first and last record and both sides of the borders after 750 and 1500, where a record
    // could be lost, read twice or given the wrong number.
    const int mit[] = {1, 750, 751, 1500, 1501, 1700};
    for (const int nr : mit) {
        // The number of games equals the player number, so the list must run through the numbers
        // backwards.
        spieler[static_cast<std::size_t>(nr - 1)] = {.nachname = "S" + std::to_string(nr), .spiele = static_cast<std::uint16_t>(nr)};
    }
    // Index 749 is player 750, the last before a border. Although he is left out, the next one
    // must keep the number 751.
    spieler[749].status = 'D';
    schreibeSpieler(spieler);
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    std::vector<std::uint16_t> nummern;
    for (const TRekordSpielerZeile& z : r.Zeilen()) nummern.push_back(z.Spieler().SpielerNummer);
    EXPECT_EQ(nummern, (std::vector<std::uint16_t>{1700, 1501, 1500, 751, 1}));
    // The name and the number of the last record must still belong together after the whole file
    // has been read.
    EXPECT_EQ(r.Zeilen()[0].Spieler().Nachname.str(), "S1700");
}

TEST_F(LigaRecordSpielerToreTest, TheTextFilesOfBothLists) {
    for (const auto& [modus, golden] : {std::pair{RekordModus::Spiele, "rekordspieler.txt"},
                                         std::pair{RekordModus::Tore, "rekordtorjaeger.txt"}}) {
        const LigaRecordSpielerTore r = rechne(modus);
        const QByteArray text = datei(r.SchreibeTextExport());
        const QList<QByteArray> zeilen = text.split('\n');
        ASSERT_GE(zeilen.size(), 61);
        // The lines of this list are 85 columns wide: 8 letters and 77 blanks.
        EXPECT_EQ(zeilen[0], QByteArray("Testliga") + QByteArray(77, ' ') + "\r");
        // 86 allows for the CR that the split leaves at the end of each line.
        for (int z = 0; z < 60; ++z) EXPECT_LE(zeilen[z].size(), 86) << "cut to 85: line " << z + 1;
        // 78 blanks and the 7 characters of "Seite 1" end exactly at column 85.
        EXPECT_EQ(zeilen[59], QByteArray(78, ' ') + "Seite 1\r") << "ends at column 85";
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(golden), text);
    }
}

TEST_F(LigaRecordSpielerToreTest, ThePrintoutOfEachList) {
    // One case per list: its title, the heading of its value column, and the heading of the other
    // list, which must not appear.
    struct Fall {
        std::uint8_t modus;
        const char* titel;
        const char* wert;
        const char* nichtWert;
    };
    const Fall faelle[] = {{RekordModus::Spiele, "Die Rekord Spieler", "Spiele", " Tore"},
                           {RekordModus::Tore, "Die Rekord Torjäger", " Tore", "Spiele"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        const LigaRecordSpielerTore r = rechne(f.modus);
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueLigaRecordSpielerToreReport(bericht, r, f.modus);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        const report::ReportSeite& seite = dok.seite(1);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Testliga")));
        EXPECT_TRUE(seite.enthaelt(QString::fromUtf8(f.titel)));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Nr.  Spielername")));
        EXPECT_TRUE(seite.enthaelt(QString::fromLatin1(f.wert)));
        // "Spiele" is also the beginning of "Spielername", which stands on both printouts. The
        // check therefore relies on enthaelt comparing whole text entries and not parts of them.
        EXPECT_FALSE(seite.enthaelt(QString::fromLatin1(f.nichtWert)));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Letzter Verein")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Abel, Udo (geb. Zander)")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite 1")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("1.")));
    }
}

// Only the last of 50 players is active, so he falls on the second page in both outputs. The
// printout breaks after 43 rows, the text file after 49.
TEST_F(LigaRecordSpielerToreTest, ThePrintedNoteStandsOnlyOnPagesWithAnActivePlayer) {
    std::vector<fixtur::Spieler> spieler;
    for (int nr = 1; nr <= 50; ++nr) {
        // The games fall from 199 to 150 as the number rises, so rank and number agree: rank 50 is
        // S150, the active one.
        spieler.push_back({.nachname = "S" + std::to_string(100 + nr), .letzteSaison = nr == 50 ? "2002/03" : "2001/02",
                           .spiele = static_cast<std::uint16_t>(200 - nr)});
    }
    schreibeSpieler(spieler);
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    ASSERT_EQ(r.Zeilenanzahl(), 50);
    EXPECT_EQ(r.Seitenanzahl(), 2);
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaRecordSpielerToreReport(bericht, r, RekordModus::Spiele);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    // Rank 43 on the first page and 44 not on it fix the page break of the printout.
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("43.")));
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("44.")));
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Seite 2")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Die Rekord Spieler")));

    // The text file: 49 rows on the first page, the 50th on the second, closed where a full page is.
    const QList<QByteArray> zeilen = datei(r.SchreibeTextExport()).split('\n');
    // Page 1 without a note takes 61 lines, then a blank one. Page 2 has 7 lines of heading, room
    // for 49 rows and 4 closing lines; the last 1 is the empty piece after the final line end.
    ASSERT_EQ(zeilen.size(), 61 + 1 + 7 + 49 + 4 + 1);
    EXPECT_TRUE(zeilen[55].startsWith("  49. S149 "));
    EXPECT_TRUE(zeilen[60].contains("Seite 1"));
    // Page 2 starts at index 62, so its first row is at 62 + 7 = 69.
    EXPECT_TRUE(zeilen[69].startsWith("  50. S150 **"));
    EXPECT_TRUE(zeilen[119].startsWith("** Spieler ist noch aktiv"));
    EXPECT_TRUE(zeilen[121].endsWith("Seite 2\r"));
}

// A player is active when his last season, as the record's text gives it, equals the newest
// squad season (2002/03) as a whole: neither a shorter season nor bytes stored beyond the text
// count; a damaged length byte reads the whole field.
TEST_F(LigaRecordSpielerToreTest, TheActiveMarkComparesTheLastSeasonAsAWholeText) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    struct Fall {
        const char* saison;
        int laenge;      // the stored length byte; -1 as the text gives it
        const char* dahinter;  // bytes stored after the text in the field
        int aktiv;
    };
    // In the second case the bytes of the field spell "2002/03", but the length byte says 6, so
    // the text is "2002/0" and the player is not active. In the fourth, a length of 200 makes the
    // reader take the whole field, which is the newest season again.
    const std::array faelle{
        Fall{"2002/03", -1, "", 1},  Fall{"2002/0", -1, "3", 0}, Fall{"2002", -1, "/03", 0},
        Fall{"2002/03", 200, "", 1}, Fall{"2002/03", 0, "", 0},  Fall{"2002/04", -1, "", 0},
        Fall{"2002/03", 6, "", 0},   Fall{"", -1, "2002/03", 0},
    };
    std::vector<fixtur::Spieler> spieler;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // With equal names only the falling number of games orders the list, so row i belongs to
        // case i.
        spieler.push_back({.nachname = "Spieler", .vorname = "Jan", .letzteSaison = faelle[i].saison,
                           .spiele = static_cast<std::uint16_t>(100 - i)});
    }
    schreibeSpieler(spieler);
    const QString pfad = liga.datenPfad + QStringLiteral("Spieler.") + QString::fromStdString(liga.ligaExt);
    // The fixture writes well-formed records, so the damage is put into the finished file
    // afterwards.
    QByteArray bytes = leseDateiBytes(pfad);
    constexpr std::size_t LetzteSaison = 158;  // the field's length byte; its characters follow
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // The records follow each other from the start of the file without a header. The field
        // begins with its length byte, and the text starts one byte later.
        char* feld = bytes.data() + i * sizeof(TSpieler) + LetzteSaison;
        const std::size_t text = std::strlen(faelle[i].saison);
        // Text and extra bytes together come to at most 7 characters, the length of a full season.
        std::memcpy(feld + 1 + text, faelle[i].dahinter, std::strlen(faelle[i].dahinter));
        // Cases with -1 keep the length the fixture stored.
        if (faelle[i].laenge >= 0) feld[0] = static_cast<char>(faelle[i].laenge);
    }
    schreibeDateiBytes(pfad, bytes);
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    // Stops on a wrong row count, since the loop below reaches the rows by index.
    ASSERT_EQ(r.Zeilen().size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(r.Zeilen()[i].Aktiv, faelle[i].aktiv) << "row " << i + 1 << ": " << faelle[i].saison;
    }
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

}  // namespace

// A first name or birth date of blanks only comes as empty, byte for byte as the reader of a
// single record gives it (the name then shows no first name); other texts stay as stored.
TEST_F(LigaRecordSpielerToreTest, BlankFirstNamesAndBirthDatesComeAsTheRecordReaderGivesThem) {
    // Blanks only, ordinary texts, and two edge cases: a first name made of a tab and a control
    // character, which must come as empty too, and a birth date that merely begins with a blank,
    // which must stay as it is.
    schreibeSpieler({
        {.nachname = "Blank", .vorname = "   ", .geburt = "        ", .letzteSaison = "2001/02", .spiele = 9},
        {.nachname = "Voll", .vorname = "Jan", .geburt = "01021970", .letzteSaison = "2001/02", .spiele = 8},
        {.nachname = "Tab", .vorname = "\t\x01", .geburt = " 1", .letzteSaison = "2001/02", .spiele = 7},
    });
    const LigaRecordSpielerTore r = rechne(RekordModus::Spiele);
    ASSERT_EQ(r.Zeilen().size(), 3u);
    for (const TRekordSpielerZeile& z : r.Zeilen()) {
        const TListenSpieler spieler = z.Spieler();
        // Reads the same player again through the reader for single records and takes its result
        // as the standard.
        const std::optional<TSpieler> satz = LeseSpieler(spieler.SpielerNummer);
        ASSERT_TRUE(satz.has_value());
        // Compares the whole stored field, including its length and the bytes behind the text. Two
        // empty texts with different leftover bytes would fail.
        EXPECT_EQ(std::memcmp(&spieler.Vorname, &satz->Vorname, sizeof(satz->Vorname)), 0) << satz->Nachname.str();
        EXPECT_EQ(std::memcmp(&spieler.Geburtsdatum, &satz->Geburtsdatum, sizeof(satz->Geburtsdatum)), 0)
            << satz->Nachname.str();
    }
    EXPECT_TRUE(r.Zeilen()[0].Spieler().Vorname.empty());
    EXPECT_TRUE(r.Zeilen()[0].Spieler().Geburtsdatum.empty());
    EXPECT_EQ(r.Zeilen()[1].Spieler().Geburtsdatum.str(), "01021970");
    EXPECT_TRUE(r.Zeilen()[2].Spieler().Vorname.empty());
    EXPECT_EQ(r.Zeilen()[2].Spieler().Geburtsdatum.str(), " 1");
    EXPECT_EQ(LigaRecordSpielerTore::Name(r.Zeilen()[1]), QStringLiteral("Voll, Jan"));
    // Without a first name the comma is dropped as well.
    EXPECT_FALSE(LigaRecordSpielerTore::Name(r.Zeilen()[0]).contains(u','));
}

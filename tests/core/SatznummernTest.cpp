/*
 * Builds small player, referee and coach files in which one record carries a number that does not
 * belong to its place, then runs searches, loads and saves against them. The builders set only the
 * bytes a case needs, the fixture points the global LigaControl at a temporary directory, and each
 * table row pairs a file's bytes with the action to run on it. The loops write the file first,
 * start recording messages and then run the action. Saves must be refused with the file unchanged,
 * reads by number must skip the wrong record, and a message that appears must name the file.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TrainerDatei.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

// The person files address a record by the number it carries. A record whose stored number is
// not that of its place is damaged: it is neither taken for the record a number names nor
// written over the record at the place its number names.

namespace {

// A player record's number counts from 1, so number n belongs at place n - 1: the record with
// number 2 starts at byte 256.
QByteArray spieler(std::uint16_t nummer, std::string_view name) {
    ByteBuilder b(256);
    b.ch(0, 'A').u16(2, nummer).pstr(6, 25, name);
    return b.bytes();
}

// The same number goes into the record number at offset 0 and the referee number at offset 4, so a
// wrong `satz` makes both wrong.
QByteArray schiri(std::uint16_t satz, std::string_view name) {
    ByteBuilder b(500);
    b.u16(0, satz).ch(2, 'A').ch(3, 'S').u16(4, satz).pstr(7, 25, name);
    return b.bytes();
}

// Here `satz` is the record's place counted from 0, while `nummer` is the coach's own number and
// need not follow the place. `stationenSatz` is the place of the coach's station record.
QByteArray trainer(std::uint16_t satz, std::uint16_t nummer, std::string_view name, std::uint16_t stationenSatz = 0) {
    ByteBuilder b(1200);
    b.ch(0, 'T').u16(2, satz).ch(4, 'A').u16(6, nummer).pstr(8, 25, name).u16(1198, stationenSatz);
    return b.bytes();
}

// A station record shares the coach file and its record size; 'S' instead of 'T' at offset 0 tells
// the two apart, and `nummer` names the coach it belongs to.
QByteArray stationen(std::uint16_t satz, std::uint16_t nummer) {
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer);
    return b.bytes();
}

// LigaControl is global, so it is cleared before and after each test; otherwise a path into a
// deleted temporary directory would reach the next test.
class Satznummern : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        ClearLigaControl();
        LigaControl.StammPfad = tmp_.path();
        LigaControl.StammExt = "017";
    }
    void TearDown() override { ClearLigaControl(); }

    // The extension has to match LigaControl.StammExt, or the code under test would look for a
    // different file.
    QString datei(const char* praefix) const { return tmp_.path() + u'/' + QString::fromLatin1(praefix) + ".017"; }

    QTemporaryDir tmp_;
};

// One row of a table: `tat` runs only after `inhalt` has been written to the file named by
// `praefix`.
struct Art {
    const char* praefix;
    QByteArray inhalt;
    std::function<void()> tat;
};

// In each file the record at place 2, "Verirrt", carries the number of place 0. Found by a
// search and saved with "Update", it would overwrite "Erster".
TEST_F(Satznummern, AnUpdateOfARecordWhoseNumberNamesAnotherPlaceIsRefusedAndWritesNothing) {
    const Art arten[] = {
        {"Spieler", spieler(1, "Erster") + spieler(2, "Zweiter") + spieler(1, "Verirrt"),
         [] {
             std::uint16_t n = 0;
             SucheSpieler("VERIRRT", "", "", 'S', n);
             ASSERT_EQ(n, 1);
             // The search leaves its hit in SaisonSpieler[1], but the save takes the record from
             // SpielerPuffer, so it is copied there before the change.
             SpielerPuffer = SaisonSpieler[1];
             SpielerPuffer.KarriereSpiele = 99;
             SchreibeSpieler("Update");
         }},
        {"Schiedsrichter", schiri(1, "Erster") + schiri(2, "Zweiter") + schiri(1, "Verirrt"),
         [] {
             std::uint16_t n = 0;
             std::vector<TSchiedsrichter> liste(1);
             SchiedsrichterAbfrage(QStringLiteral("VERIRRT"), "SearchName", n, liste);
             ASSERT_EQ(n, 1);
             liste[1].EinsaetzeSchiedsrichter = 99;
             // Only elements 0 and 1 are passed; results start at element 1.
             SchreibeSchiedsrichter("Update", std::span<const TSchiedsrichter>(liste).first(2));
         }},
        {"Trainer", trainer(0, 1, "Erster") + trainer(1, 2, "Zweiter") + trainer(0, 3, "Verirrt"),
         [] {
             std::uint16_t n = 0;
             std::vector<TTrainer> t(1);
             std::vector<TTrainerStationen> s(2);
             std::vector<TTrainerErfolge> e(2);
             TrainerAbfrage(QStringLiteral("VERIRRT"), "SearchName", n, t, s, e);
             ASSERT_EQ(n, 1);
             t[1].Spiele = 99;
             SchreibeTrainer("Update", 0, t[1], s[1], e[1]);
         }},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.praefix);
        schreibeDateiBytes(datei(art.praefix), art.inhalt);
        MeldungsRecorder meldungen;
        QString meldung;
        // Without an exception `meldung` stays empty and the check below fails, so a save that
        // silently does nothing does not pass either.
        try {
            art.tat();
        } catch (const IoFehler& f) {
            meldung = f.meldung();
        }
        EXPECT_TRUE(meldung.contains(QStringLiteral("Es wurde nichts geschrieben."))) << meldung.toStdString();
        // Comparing the whole file covers both places at risk: place 0, which the number names,
        // and place 2, where the record lies.
        EXPECT_EQ(leseDateiBytes(datei(art.praefix)), art.inhalt);
        // The search that found the record named the damaged file, once.
        ASSERT_EQ(meldungen.anzahl(), 1u);
        EXPECT_TRUE(meldungen.letzterText().contains(datei(art.praefix)));
    }
}

// Read by its number, a place whose record carries another number gives nothing.
TEST_F(Satznummern, ARecordCarryingAnotherNumberIsNotTakenForTheOneItsPlaceNames) {
    const Art arten[] = {
        {"Spieler", spieler(1, "Erster") + spieler(2, "Zweiter") + spieler(1, "Verirrt"),
         [] {
             ClearSaisonSpieler();
             SaisonSpieler[1].SpielerNummer = 2;
             // Number 3 leads to place 2, whose record carries 1, so the load leaves this element
             // with number 0.
             SaisonSpieler[2].SpielerNummer = 3;
             LadeSaisonSpieler();
             EXPECT_EQ(SaisonSpieler[1].Nachname.str(), "Zweiter");
             EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 0);
         }},
        {"Spieler", spieler(1, "Erster") + ByteBuilder(256).ch(0, 'D').u16(2, 1).bytes() + spieler(3, "Dritter"),
         [] {
             std::uint16_t n = 9;
             SucheSpieler("", "", "", 'X', n);
             EXPECT_EQ(n, 0) << "a deleted record carrying another number is no free number";
         }},
        {"Schiedsrichter", schiri(1, "Erster") + schiri(2, "Zweiter") + schiri(1, "Verirrt"),
         [] {
             std::uint16_t n = 0;
             std::vector<TSchiedsrichter> liste(1);
             // Element 0 carries the search key: number 3 names place 2, where "Verirrt" carries
             // 1.
             liste[0].SchiedsrichterNummer = 3;
             SchiedsrichterAbfrage(QString(), "SearchNummer", n, liste);
             EXPECT_EQ(n, 0);
         }},
        {"Trainer", trainer(0, 1, "Erster", 1) + stationen(7, 1) + trainer(2, 2, "Zweiter", 3) + stationen(3, 2),
         [] {
             for (const std::uint16_t nummer : {1, 2}) {
                 std::uint16_t n = 0;
                 std::vector<TTrainer> t(1);
                 std::vector<TTrainerStationen> s;
                 std::vector<TTrainerErfolge> e;
                 t[0].TrainerNummer = nummer;
                 TrainerAbfrage(QString(), "SearchTrainerNr", n, t, s, e);
                 EXPECT_EQ(n, 1);
                 // Coach 1 points to place 1, whose station record carries 7, so it is dropped and
                 // the list stays empty. Coach 2 points to place 3, which carries 3: one result
                 // plus the unused element 0 makes 2.
                 EXPECT_EQ(s.size(), nummer == 1 ? 0u : 2u) << "coach " << nummer;
             }
             std::uint16_t n = 0;
             std::vector<TTrainer> t(1);
             std::vector<TTrainerStationen> s;
             std::vector<TTrainerErfolge> e;
             TrainerAbfrage(QString(), "TrainerNationalitaet", n, t, s, e);
             EXPECT_EQ(n, 2);
             ASSERT_EQ(s.size(), 2u);
             EXPECT_EQ(s[1].TrainerNummer, 2);
         }},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.praefix);
        schreibeDateiBytes(datei(art.praefix), art.inhalt);
        MeldungsRecorder meldungen;
        art.tat();
        // A damaged file is named, once; a deleted record is no person whose number could be wrong.
        EXPECT_LE(meldungen.anzahl(), 1u);
        for (const QString& text : meldungen.texte()) EXPECT_TRUE(text.contains(datei(art.praefix)));
    }
}

}  // namespace

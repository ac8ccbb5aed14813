/*
 * Small builders turn plain values into fixed-size binary records, and a gtest fixture joins these
 * into the files of a temporary program directory. Coach data forms a chain: the coach record
 * names its station record, which names its success record, with 0 given where none follows. SetUp
 * fills the global league list and writes club and season files but no coach file; a test adds
 * those with `trainerDatei` or `schreibeRehbein` and calls `oeffneBundesliga` if it needs an open
 * season. TearDown closes the season and resets the globals.
 */
#pragma once
// A program directory of four leagues whose files are built byte by byte at their documented
// offsets: the league index in memory, club files, season records and coach files.
//
//   Bundesliga   001  own files, BRD, seasons 1995/96 to 1998/99
//   Regionalliga 002  linked to 001 (its clubs and coaches are 001's), seasons 1996/97 to 1998/99
//   Serie A      010  own files, ITA, seasons 1999/00 and 2000/01
//   Allsvenskan  020  own files, SWE, calendar-year seasons 1996 to 1998
//
// Otto Rehbein is recorded in the coach files of 001 and 010 (and spelt in capitals, and born
// on another day, in 020's): see `schreibeRehbein`.

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TTrainer.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace historie {

// `satz` has to equal the record's position in its file, counted from 0, since records refer to
// each other by it; `nummer` identifies the coach. The text members are only views, so the text
// behind them must live until the record is built.
struct Trainer {
    std::uint16_t satz = 0;
    std::uint16_t nummer = 0;
    std::string_view nachname = "";
    std::string_view vorname = "";
    // Day first, as in 09081938, unlike the station dates, which begin with the year.
    std::string_view geburtsdatum = "";
    std::uint16_t spiele = 0;
    std::string_view spitzname = "";
    std::string_view nationalitaet = "";
    // Position of the coach's station record in the same file, stored in the last two bytes of the
    // 1200.
    std::uint16_t stationenSatz = 0;
};

inline QByteArray trainerSatz(const Trainer& t) {
    ByteBuilder b(1200);
    b.ch(0, 'T').u16(2, t.satz).ch(4, 'A').u16(6, t.nummer);
    // Each string field takes one byte more than its maximum length: 25 characters at offset 8
    // fill the bytes up to 33, and the next field starts at 34. A changed length would therefore
    // shift everything behind it.
    b.pstr(8, 25, t.nachname).pstr(34, 15, t.vorname).pstr(50, 8, t.geburtsdatum).pstr(59, 20, "NONE");
    b.u16(1080, t.spiele).pstr(1082, 15, t.spitzname).pstr(1098, 3, t.nationalitaet).u16(1198, t.stationenSatz);
    return b.bytes();
}

// Dates may be a year, a year and month, or a full day: "1995", "199507", "19990701". The end
// stays empty for a station without one.
struct Station {
    std::string_view beginn = "";
    std::string_view ende = "";
    std::uint16_t verein = 0;
    std::uint8_t funktion = 0;
    std::uint16_t siege = 0;
    std::uint16_t unentschieden = 0;
    std::uint16_t niederlagen = 0;
};

// Stations given with their slot number 1 to 35.
inline QByteArray stationenSatz(std::uint16_t satz, std::uint16_t nummer,
                                std::initializer_list<std::pair<int, Station>> belegung, std::uint16_t erfolgeSatz) {
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer).u16(1198, erfolgeSatz);
    for (const auto& [slot, st] : belegung) {
        // Each station takes 34 bytes after a 6-byte head: slot 1 starts at 6, slot 2 at 40, and
        // slot 35 at 1162, ending just before the link at 1198. Slot 0 would make the unsigned
        // offset wrap around. Slots not given are not written, which is how a gap between stations
        // is made.
        const std::size_t off = 6 + 34 * static_cast<std::size_t>(slot - 1);
        b.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein).u8(off + 20, st.funktion);
        b.u16(off + 22, st.siege).u16(off + 24, st.unentschieden).u16(off + 26, st.niederlagen);
    }
    return b.bytes();
}

struct Erfolg {
    std::string_view jahr = "";
    std::uint16_t verein = 0;
    std::vector<int> titel;  // the flags set (0 to 15)
};

// Successes are packed from the first slot without gaps, in the order given. At most 35 fit into
// the 1200 bytes, and nothing checks this here.
inline QByteArray erfolgeSatz(std::uint16_t satz, std::uint16_t nummer, const std::vector<Erfolg>& erfolge) {
    ByteBuilder b(1200);
    b.ch(0, 'E').u16(2, satz).u16(4, nummer);
    for (std::size_t i = 0; i < erfolge.size(); ++i) {
        const std::size_t off = 6 + 34 * i;
        b.pstr(off, 8, erfolge[i].jahr).u16(off + 10, erfolge[i].verein);
        // Flag 0 lies 13 bytes into the success and flag 15 at 28, so flag 9 of the first success
        // is written at 6 + 13 + 9 = 28.
        for (const int t : erfolge[i].titel) b.u8(off + 13 + static_cast<std::size_t>(t), 1);
    }
    return b.bytes();
}

inline QByteArray ligaSatz(std::string_view name, std::string_view ext, std::string_view land,
                           std::string_view verzeichnis, std::string_view stammExt) {
    ByteBuilder b(600);
    // `ext` is the league's own extension, while `stammExt` names the league whose club and coach
    // files it uses. The Regionalliga has 002 and 001 here, the other three the same value twice.
    // The directory is stored with a drive letter, but the fixture writes below its base path, so
    // the part after the drive must agree with the folders made there.
    b.pstr(0, 44, name).pstr(45, 3, ext).pstr(49, 3, land).ch(53, 'M').pstr(54, 75, verzeichnis);
    b.pstr(130, 3, stammExt).pstr(286, 75, "Z:\\BILDER\\TRAINER\\").ch(441, ' ');
    return b.bytes();
}

// Club records have no type letter and no link; a club file is just these 120-byte blocks in a
// row, so four clubs make 480 bytes.
inline QByteArray vereinSatz(std::uint16_t nummer, std::string_view name) {
    ByteBuilder b(120);
    b.u16(0, nummer).pstr(2, 30, name).pstr(33, 15, "NONE").pstr(62, 15, "NONE");
    return b.bytes();
}

// A season record: extension, season, club count and the club numbers in slots 1...
inline QByteArray saisonSatz(std::string_view ext, std::string_view saison, const std::vector<std::uint16_t>& vereine) {
    ByteBuilder b(200);
    // The count is stored in one byte and taken from the list itself, so it cannot disagree with
    // the numbers written below.
    b.pstr(0, 3, ext).pstr(4, 7, saison).u8(12, static_cast<std::uint8_t>(vereine.size())).ch(20, 'M');
    b.pstr(21, 3, "310").ch(25, 'N');
    // Two bytes per club from offset 90: three clubs lie at 90, 92 and 94. The record has room for
    // 55.
    for (std::size_t slot = 0; slot < vereine.size(); ++slot) b.u16(90 + 2 * slot, vereine[slot]);
    return b.bytes();
}

class HistorienLigen : public ::testing::Test {
protected:
    void SetUp() override {
        // Everything after this writes into the directory. A fatal failure in SetUp makes gtest
        // skip the test body, so no test runs on a half-built directory.
        ASSERT_TRUE(tmp.isValid());
        SetzeBasisPfad(tmp.path());
        for (const char* v : {"DATEN/BL", "DATEN/RL", "DATEN/IT", "DATEN/SE", "Flaggen"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(v)));
        // Index 0 is an empty league, so the real ones have indices 1 to 4 and `AnzahlLigen` is
        // one less than the list's size.
        LigaListe.assign(1, TLiga{});
        for (const QByteArray& l : {ligaSatz("Bundesliga", "001", "BRD", "Z:\\DATEN\\BL\\", "001"),
                                    ligaSatz("Regionalliga", "002", "BRD", "Z:\\DATEN\\RL\\", "001"),
                                    ligaSatz("Serie A", "010", "ITA", "Z:\\DATEN\\IT\\", "010"),
                                    ligaSatz("Allsvenskan", "020", "SWE", "Z:\\DATEN\\SE\\", "020")}) {
            // The length is given explicitly because the record contains zero bytes; a view made
            // from the pointer alone would end at the first one.
            LigaListe.push_back(ByteBuilder(600).raw(0, std::string_view(l.constData(), 600)).als<TLiga>());
        }
        AnzahlLigen = 4;

        // VfL Delta plays only in the Regionalliga seasons but is listed here, because that league
        // has no club file of its own.
        vereine("BL", "001", {{300, "FC Alpha"}, {301, "SV Beta"}, {302, "TSV Gamma"}, {310, "VfL Delta"}});
        vereine("IT", "010", {{500, "AC Torino"}, {501, "US Lecce"}});
        vereine("SE", "020", {{700, "IFK Norrby"}, {701, "AIK Solna"}});
        saison("BL", "001", "1995/96", {300, 301, 302});
        saison("BL", "001", "1996/97", {300, 301, 302});
        // TSV Gamma is missing here and appears in the Regionalliga file of the same season, then
        // returns in 1998/99 while SV Beta goes the other way. A club's league can therefore only
        // be told season by season.
        saison("BL", "001", "1997/98", {300, 301});
        saison("BL", "001", "1998/99", {300, 302});
        saison("RL", "002", "1996/97", {310});
        // Number 999 is in no club file, so this season contains a club whose name cannot be
        // found.
        saison("RL", "002", "1997/98", {302, 310, 999});
        saison("RL", "002", "1998/99", {301, 310});
        saison("IT", "010", "1999/00", {500, 501});
        saison("IT", "010", "2000/01", {500, 501});
        saison("SE", "020", "1996", {700, 701});
        saison("SE", "020", "1997", {700, 701});
        saison("SE", "020", "1998", {700});
    }

    // The season is closed while the league list and base path it was opened with are still in
    // place. After that the globals are reset, so no later test sees a directory that is about to
    // be deleted.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QString pfad(const char* verzeichnis, const QString& name) const {
        return tmp.path() + QStringLiteral("/DATEN/") + QString::fromLatin1(verzeichnis) + u'/' + name;
    }

    void vereine(const char* verzeichnis, const char* ext,
                 std::initializer_list<std::pair<std::uint16_t, std::string_view>> liste) const {
        QByteArray bytes;
        for (const auto& [nummer, name] : liste) bytes += vereinSatz(nummer, name);
        schreibeDateiBytes(pfad(verzeichnis, QStringLiteral("Mannschaft.") + QString::fromLatin1(ext)), bytes);
    }

    void saison(const char* verzeichnis, const char* ext, const std::string& name,
                const std::vector<std::uint16_t>& vereine) const {
        // A slash cannot be part of a file name, so "1998/99" becomes "1998-99C.001", while a
        // calendar year such as "1996" stays as it is and gives "1996C.020". The record inside
        // keeps the slash.
        const std::string stamm = name.size() == 7 ? name.substr(0, 4) + "-" + name.substr(5, 2) : name;
        schreibeDateiBytes(pfad(verzeichnis, QString::fromStdString(stamm + "C." + ext)),
                           saisonSatz(ext, name, vereine));
    }

    // Records are joined in the order given, which fixes their positions: record 3 starts at byte
    // 3600. A record inserted in the middle would make the `satz` values and links behind it
    // wrong.
    void trainerDatei(const char* verzeichnis, const char* ext, const std::vector<QByteArray>& saetze) const {
        QByteArray bytes;
        for (const QByteArray& s : saetze) bytes += s;
        schreibeDateiBytes(pfad(verzeichnis, QStringLiteral("Trainer.") + QString::fromLatin1(ext)), bytes);
    }

    // Otto Rehbein: in 001's file a national post from 2001 in slot 1 (his latest), TSV Gamma
    // 1998/99, an empty slot, SV Beta from July 1995 to 30 June 1997 with titles, and TSV Gamma
    // as interim coach in 1997/98, when it played in the Regionalliga; in 010's file AC Torino
    // 1999 to 2001. In 020's file his name in capitals, and one born on another day.
    void schreibeRehbein() const {
        // The chain runs from Rehbein's record 2 to stations 3 and successes 4. With Meier ahead
        // of him he has coach number 3 here but 1 in 010's file, so only name and birth date
        // connect the two. The 1997 titles with SV Beta are split over two successes, flags 0 and
        // 4 in one and flag 2 in the other, so whoever reads that season has to merge them.
        trainerDatei(
            "BL", "001",
            {trainerSatz({.satz = 0,
                          .nummer = 1,
                          .nachname = "Meier",
                          .vorname = "Hans",
                          .geburtsdatum = "01011950",
                          .spiele = 3,
                          .stationenSatz = 1}),
             stationenSatz(1, 1, {{1, {.beginn = "1995", .verein = 300, .funktion = 1, .siege = 3}}}, 0),
             trainerSatz({.satz = 2,
                          .nummer = 3,
                          .nachname = "Rehbein",
                          .vorname = "Otto",
                          .geburtsdatum = "09081938",
                          .spiele = 120,
                          .nationalitaet = "BRD",
                          .stationenSatz = 3}),
             stationenSatz(3, 3,
                           {{1, {.beginn = "2001", .verein = 0, .funktion = 9}},
                            {2,
                             {.beginn = "199807",
                              .ende = "20000630",
                              .verein = 302,
                              .funktion = 1,
                              .siege = 10,
                              .unentschieden = 5,
                              .niederlagen = 3}},
                            {4,
                             {.beginn = "199507",
                              .ende = "19970630",
                              .verein = 301,
                              .funktion = 1,
                              .siege = 20,
                              .unentschieden = 8,
                              .niederlagen = 6}},
                            {5, {.beginn = "19970701", .ende = "199806", .verein = 302, .funktion = 3, .siege = 1}}},
                           4),
             erfolgeSatz(4, 3, {{"2002", 0, {9}}, {"1997", 301, {0, 4}}, {"1997", 301, {2}}, {"1996", 301, {3, 6}}})});
        // His station covers both Serie A seasons on disk, its 12 + 9 + 9 results add up to the 30
        // games, and the link of 0 means no titles.
        trainerDatei("IT", "010",
                     {trainerSatz({.satz = 0,
                                   .nummer = 1,
                                   .nachname = "Rehbein",
                                   .vorname = "Otto",
                                   .geburtsdatum = "09081938",
                                   .spiele = 30,
                                   .nationalitaet = "BRD",
                                   .stationenSatz = 1}),
                      stationenSatz(1, 1,
                                    {{1,
                                      {.beginn = "19990701",
                                       .ende = "20010630",
                                       .verein = 500,
                                       .funktion = 1,
                                       .siege = 12,
                                       .unentschieden = 9,
                                       .niederlagen = 9}}},
                                    0)});
        // Each of these two differs from the real Rehbein in one part of the key: the first in the
        // spelling of the surname, the second in the day, 10 instead of 09.
        trainerDatei("SE", "020",
                     {trainerSatz({.satz = 0,
                                   .nummer = 1,
                                   .nachname = "REHBEIN",
                                   .vorname = "Otto",
                                   .geburtsdatum = "09081938",
                                   .spiele = 7,
                                   .stationenSatz = 1}),
                      stationenSatz(1, 1, {{1, {.beginn = "1996", .verein = 700, .funktion = 1}}}, 0),
                      trainerSatz({.satz = 2,
                                   .nummer = 3,
                                   .nachname = "Rehbein",
                                   .vorname = "Otto",
                                   .geburtsdatum = "10081938",
                                   .spiele = 9,
                                   .stationenSatz = 3}),
                      stationenSatz(3, 3, {{1, {.beginn = "1997", .verein = 701, .funktion = 1}}}, 0)});
    }

    // Opens the season 1998/99 of the Bundesliga, as the program would have it open.
    void oeffneBundesliga() const {
        // League and season are chosen before the load, which takes no arguments and so depends on
        // this global state.
        WaehleLiga("Bundesliga");
        LigaControl.Saison = "1998/99";
        LadeOffeneSaisonNeu();
    }

    static TTrainer trainer(std::string_view nachname, std::string_view vorname, std::string_view geburtsdatum,
                            std::string_view nationalitaet = "") {
        // Coach number and record links stay zero, so such a coach can be matched to one in the
        // files only by his personal data.
        TTrainer t{};
        t.Datensatzart = 'T';
        t.Nachname = nachname;
        t.Vorname = vorname;
        t.Geburtsdatum = geburtsdatum;
        t.Nationalitaet = nationalitaet;
        t.Bild = "NONE";
        return t;
    }
    // Surname, first name, birth date and nationality equal those written for 001 and 010 by
    // `schreibeRehbein`; change them together.
    static TTrainer rehbein() { return trainer("Rehbein", "Otto", "09081938", "BRD"); }

    // As a member it outlives TearDown and removes the directory when the fixture is destroyed.
    QTemporaryDir tmp;
};

}  // namespace historie

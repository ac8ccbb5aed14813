// Damaged player, coach and referee files: every reader gives back the persons it can read and
// the user learns once which file is damaged.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/BeschaedigteDatei.h"
#include "core/Bytes.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using Nummern = std::set<int>;

// ---- the files, record by record from the documented layouts ----

// A player record: status "A" and the number given (that of its place when the file is whole).
ByteBuilder spieler(std::uint16_t nummer, std::string_view nachname) {
    // Each pstr field takes a length byte plus its maximum length: the surname at 6 holds 25
    // characters and ends at 31, so the first name starts at 32. A later u8 on the offset replaces
    // just the length.
    ByteBuilder b(256);
    b.ch(0, 'A').u16(2, nummer).ch(4, 'M').pstr(6, 25, nachname).pstr(32, 20, "Max").pstr(74, 20, "NONE");
    b.pstr(95, 8, "01021970").pstr(139, 3, "BRD");
    return b;
}

// Coach, stations and successes records share one file and one size of 1200 bytes. satz is the
// record's place counted from 0, and stationen is the place of the linked stations record. Place 0
// holds a coach here, which leaves 0 free to mean no link.
ByteBuilder trainer(std::uint16_t satz, std::uint16_t nummer, std::string_view nachname, std::uint16_t stationen) {
    ByteBuilder b(1200);
    b.ch(0, 'T').u16(2, satz).ch(4, 'A').u16(6, nummer).pstr(8, 25, nachname).pstr(34, 15, "Max");
    b.pstr(59, 20, "NONE").pstr(1098, 3, "BRD").u16(1198, stationen);
    return b;
}

// Fills only the first of the 35 stations. Its end year lies 9 bytes after its start (15 - 6), so
// the same field of the last station is at 6 + 34 * 34 + 9 = 1171, still before the link to the
// successes record at 1198.
ByteBuilder stationen(std::uint16_t satz, std::uint16_t nummer, std::uint16_t erfolge) {
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer).u16(1198, erfolge);
    b.pstr(6, 8, "1990").pstr(15, 8, "1995").u16(24, 3).u8(26, 1);
    return b;
}

// The number at byte 4 names the coach the record belongs to; a link that arrives at a record with
// a different number there is one of the damages below.
ByteBuilder erfolge(std::uint16_t satz, std::uint16_t nummer) {
    ByteBuilder b(1200);
    b.ch(0, 'E').u16(2, satz).u16(4, nummer).pstr(6, 8, "1992").u16(16, 3);
    return b;
}

// Referee records are counted from 1, unlike those of the coaches. haupt points back from a
// continuation to its head record and folge points forward from the head to the continuation; 0
// stands for no link.
ByteBuilder schiri(std::uint16_t satz, std::uint16_t nummer, std::string_view name, std::uint16_t haupt,
                   std::uint16_t folge) {
    ByteBuilder b(500);
    b.u16(0, satz).ch(2, 'A').ch(3, 'S').u16(4, nummer).pstr(7, 25, name).pstr(33, 15, "Max");
    b.pstr(186, 25, "NONE").u16(468, haupt).u16(470, folge);
    return b;
}

// A record's place follows from its position in the list alone, so the list order has to agree
// with the record numbers written into the builders, except where a case breaks this on purpose.
QByteArray zusammen(const std::vector<ByteBuilder>& saetze) {
    QByteArray bytes;
    for (const ByteBuilder& s : saetze) bytes += s.bytes();
    return bytes;
}

// Players 1 Albers, 2 Brehme and 3 Cramer; Cramer's record is the one damaged.
QByteArray spielerDatei(const ByteBuilder& cramer) {
    return zusammen({spieler(1, "Albers"), spieler(2, "Brehme"), cramer});
}

// Coaches 1 Albers (record 0, stations 1, successes 2), 4 Brehme (record 3, stations 4) and 6
// Cramer (record 5, stations 6); Cramer's records are the ones damaged.
QByteArray trainerDatei(const ByteBuilder& cramer, const ByteBuilder& cramerStationen) {
    // Seven records, places 0 to 6, with Cramer at 5 and his stations at 6. A link to 40 or 50
    // therefore points behind the end, and a record appended to the result gets place 7.
    return zusammen({trainer(0, 1, "Albers", 1), stationen(1, 1, 2), erfolge(2, 1), trainer(3, 4, "Brehme", 4),
                     stationen(4, 4, 0), cramer, cramerStationen});
}

// Referees 1 Albers, 2 Brehme (continued in record 3) and 4 Cramer (continued in record 5);
// Cramer's head record is the one damaged.
QByteArray schiriDatei(const ByteBuilder& cramer) {
    // Cramer comes fourth and so is record 4, followed by his continuation as record 5, which
    // points back to 4.
    return zusammen({schiri(1, 1, "Albers", 0, 0), schiri(2, 2, "Brehme", 0, 3), schiri(3, 2, "Brehme", 2, 0),
                     cramer, schiri(5, 4, "Cramer", 4, 0)});
}

// The first bytes of one more record: the file ends within it.
QByteArray angeschnitten(const ByteBuilder& satz) { return satz.bytes().left(static_cast<qsizetype>(satz.size() / 3)); }

enum class Art { Spieler, Trainer, Schiedsrichter };

// bytes is a plain function pointer, so the lambdas in the table must not capture anything. The
// file content is built only when a test's SetUp calls it.
struct Schaden {
    const char* name;
    Art art;
    QByteArray (*bytes)();
    // The damage lies in a link that only a reader passing the linked records, or following
    // the link, sees.
    bool imVerweis;
};

// Each case spoils one thing and leaves the records of Albers and Brehme alone, since the test
// demands those two from every reader. Cutting appends a third of a record: three players of 256
// bytes plus 85 give 853 bytes, no multiple of the record size. The names become part of the test
// names, so they may hold only letters, digits and underscores.
const Schaden kSchaeden[] = {
    // Players: the numbers a record carries are the links of the player file.
    {"SpielerAbgeschnitten", Art::Spieler,
     [] { return spielerDatei(spieler(3, "Cramer")) + angeschnitten(spieler(4, "Dietz")); }, false},
    {"SpielerNummerHinterDemEnde", Art::Spieler, [] { return spielerDatei(spieler(9, "Cramer")); }, false},
    {"SpielerNummerEinesAnderen", Art::Spieler, [] { return spielerDatei(spieler(2, "Cramer")); }, false},
    {"SpielerLaengeUeberDemFeld", Art::Spieler, [] { return spielerDatei(spieler(3, "Cramer").u8(6, 200)); }, false},
    // Coaches.
    {"TrainerAbgeschnitten", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 6), stationen(6, 6, 0)) + angeschnitten(trainer(7, 8, "Dietz", 0)); },
     false},
    {"TrainerStationenHinterDemEnde", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 40), stationen(6, 6, 0)); }, true},
    {"TrainerStationenEinesAnderen", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 4), stationen(6, 6, 0)); }, true},
    {"TrainerErfolgeHinterDemEnde", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 6), stationen(6, 6, 50)); }, true},
    {"TrainerErfolgeEinesAnderen", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 6), stationen(6, 6, 2)); }, true},
    {"TrainerLaengeUeberDemFeld", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 6).u8(34, 99), stationen(6, 6, 0)); }, false},
    // The end of the last of 35 stations (34 bytes each from byte 6), and the year of the last of
    // 30 successes (34 bytes each from byte 6) of a successes record added at the end.
    {"TrainerStationLaengeUeberDemFeld", Art::Trainer,
     [] { return trainerDatei(trainer(5, 6, "Cramer", 6), stationen(6, 6, 0).u8(6 + 34 * 34 + 9, 9)); }, true},
    {"TrainerErfolgLaengeUeberDemFeld", Art::Trainer,
     [] {
         // The stations record links to place 7, where the appended successes record lands. The
         // 30th success starts at 6 + 29 * 34 = 992 with the length byte of its year; 9 is one
         // more than the 8 characters the field holds.
         return trainerDatei(trainer(5, 6, "Cramer", 6), stationen(6, 6, 7)) + erfolge(7, 6).u8(6 + 29 * 34, 9).bytes();
     },
     true},
    // Referees.
    {"SchiedsrichterAbgeschnitten", Art::Schiedsrichter,
     [] { return schiriDatei(schiri(4, 4, "Cramer", 0, 5)) + angeschnitten(schiri(6, 6, "Dietz", 0, 0)); }, false},
    {"SchiedsrichterFolgesatzHinterDemEnde", Art::Schiedsrichter,
     [] { return schiriDatei(schiri(4, 4, "Cramer", 0, 40)); }, false},
    {"SchiedsrichterFolgesatzEinesAnderen", Art::Schiedsrichter,
     [] { return schiriDatei(schiri(4, 4, "Cramer", 0, 3)); }, true},
    {"SchiedsrichterNummerEinesAnderen", Art::Schiedsrichter,
     [] { return schiriDatei(schiri(2, 4, "Cramer", 0, 5)); }, false},
    {"SchiedsrichterLaengeUeberDemFeld", Art::Schiedsrichter,
     [] { return schiriDatei(schiri(4, 4, "Cramer", 0, 5).u8(7, 77)); }, false},
};

// ---- the readers, each giving the numbers of the persons it read ----

Nummern ausSaisonSpielern(std::uint16_t anzahl) {
    // SaisonSpieler is a global list used from index 1, so the loop includes anzahl itself. Being
    // a set, the result ignores order and repeated numbers.
    Nummern n;
    for (std::size_t i = 1; i <= anzahl; ++i) n.insert(SaisonSpieler[i].SpielerNummer);
    return n;
}

// Number 3 is the damaged player. It is asked for as well, so that readers working by number come
// across the damage.
const std::array<std::uint16_t, 3> kSpielerNummern = {1, 2, 3};

// The test calls lies three times in a row, so each reader has to set up its request and any
// global list anew on every call.
struct Leser {
    const char* name;
    Art art;
    std::function<Nummern()> lies;
    // Passes every record or follows the links of the persons it reads.
    bool siehtVerweise;
};

// Element 0 carries the request, here the number sought, and the results follow from index 1. The
// element is zeroed first so that no other field holds a leftover value.
std::vector<TTrainer> trainerListe(std::uint16_t nummer) {
    std::vector<TTrainer> liste(1);
    nullen(liste[0]);
    liste[0].TrainerNummer = nummer;
    return liste;
}

// For commands that need neither a name nor a number: the name is empty and the number in element
// 0 is 0.
Nummern trainerAbfrage(const char* befehl) {
    std::vector<TTrainer> t = trainerListe(0);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), befehl, anzahl, t, s, e);
    Nummern n;
    for (std::size_t i = 1; i <= anzahl; ++i) n.insert(t[i].TrainerNummer);
    return n;
}

// Brings readers with very different interfaces down to one set of person numbers, so a single
// test can judge them all. A new reader needs only an entry here to be run against every damage of
// its kind it can see.
const std::vector<Leser> kLeser = {
    {"SucheSpieler", Art::Spieler,
     [] {
         std::uint16_t anzahl = 0;
         SucheSpieler("", "", "", 'S', anzahl);
         return ausSaisonSpielern(anzahl);
     },
     true},
    {"DurchlaufeSpielerDatei", Art::Spieler,
     [] {
         Nummern n;
         DurchlaufeSpielerDatei([&](std::uint16_t nummer, const TSpieler&) { n.insert(nummer); });
         return n;
     },
     true},
    {"LeseSpielerNachNummern", Art::Spieler,
     [] {
         Nummern n;
         for (const auto& [nummer, s] : LeseSpielerNachNummern(kSpielerNummern)) n.insert(nummer);
         return n;
     },
     true},
    {"LadeSaisonSpieler", Art::Spieler,
     [] {
         // LadeSaisonSpieler works from the numbers already in the list, so the list is emptied
         // and slots 1 to 3 are filled before the call. Without the clearing, entries of an
         // earlier reading could be counted.
         ClearSaisonSpieler();
         for (std::size_t i = 0; i < kSpielerNummern.size(); ++i) SaisonSpieler[i + 1].SpielerNummer = kSpielerNummern[i];
         LadeSaisonSpieler();
         Nummern n;
         // No count is returned here; the first slot with number 0 ends the list. The bound is
         // tested first, so a full list is not read past its last slot.
         for (std::size_t i = 1; i <= MaxSaisonSpieler && SaisonSpieler[i].SpielerNummer != 0; ++i) {
             n.insert(SaisonSpieler[i].SpielerNummer);
         }
         return n;
     },
     true},
    {"LeseSpieler", Art::Spieler,
     [] {
         Nummern n;
         // One lookup per number, yet the test still allows a single message for all three
         // together.
         for (const std::uint16_t nummer : kSpielerNummern) {
             if (LeseSpieler(nummer)) n.insert(nummer);
         }
         return n;
     },
     true},
    {"AlleTrainer", Art::Trainer, [] { return trainerAbfrage("AlleTrainer"); }, true},
    {"SearchName", Art::Trainer,
     [] {
         Nummern n;
         // Three separate queries, each with fresh lists, because the results are appended to the
         // lists behind the request element.
         for (const char* name : {"Albers", "Brehme", "Cramer"}) {
             std::vector<TTrainer> t = trainerListe(0);
             std::vector<TTrainerStationen> s;
             std::vector<TTrainerErfolge> e;
             std::uint16_t anzahl = 0;
             TrainerAbfrage(QString::fromLatin1(name), "SearchName", anzahl, t, s, e);
             for (std::size_t i = 1; i <= anzahl; ++i) n.insert(t[i].TrainerNummer);
         }
         return n;
     },
     true},
    {"SearchTrainerNr", Art::Trainer,
     [] {
         Nummern n;
         // In this file a coach's number is the place of the record plus 1: places 0, 3 and 5 give
         // 1, 4 and 6.
         for (const std::uint16_t nummer : {1, 4, 6}) {
             std::vector<TTrainer> t = trainerListe(nummer);
             std::vector<TTrainerStationen> s;
             std::vector<TTrainerErfolge> e;
             std::uint16_t anzahl = 0;
             TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
             // t[1] is read only when one coach was found; after a search without a result the
             // list may hold just the request element.
             if (anzahl == 1) n.insert(t[1].TrainerNummer);
         }
         return n;
     },
     true},
    {"TrainerKurzAbfrage", Art::Trainer,
     [] {
         std::vector<TTrainerKurz> t(1);
         std::vector<TTrainerStationKurz> s;
         const std::array<std::uint16_t, 3> filter = {0, 0, 0};
         const std::uint16_t anzahl = TrainerKurzAbfrage("AlleTrainer", filter, t, s);
         Nummern n;
         for (std::size_t i = 1; i <= anzahl; ++i) n.insert(t[i].TrainerNummer);
         return n;
     },
     true},
    {"LeseTrainerDatei", Art::Trainer,
     [] {
         const TTrainerDateiSaetze saetze = LeseTrainerDatei();
         Nummern n;
         // The records come in file order with all three kinds mixed, so the kind is checked
         // before a record is taken as a coach.
         for (std::size_t i = 0; i < saetze.Anzahl(); ++i) {
             if (saetze.Art(i) == 'T') n.insert(saetze.Trainer(i).TrainerNummer);
         }
         return n;
     },
     true},
    {"DurchlaufeTrainerDatei", Art::Trainer,
     [] {
         Nummern n;
         DurchlaufeTrainerDatei([&](const TTrainer& t) { n.insert(t.TrainerNummer); }, {});
         return n;
     },
     true},
    {"AlleSchiri", Art::Schiedsrichter,
     [] {
         std::vector<TSchiedsrichter> liste(1);
         std::uint16_t anzahl = 0;
         SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, liste);
         Nummern n;
         for (std::size_t i = 1; i <= anzahl; ++i) n.insert(liste[i].SchiedsrichterNummer);
         return n;
     },
     true},
    {"SearchNummer", Art::Schiedsrichter,
     [] {
         Nummern n;
         for (const std::uint16_t nummer : {1, 2, 4}) {
             std::vector<TSchiedsrichter> liste(1);
             // As with the coaches, element 0 carries the number sought and the hits start at
             // index 1.
             liste[0].SchiedsrichterNummer = nummer;
             std::uint16_t anzahl = 0;
             SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
             for (std::size_t i = 1; i <= anzahl; ++i) n.insert(liste[i].SchiedsrichterNummer);
         }
         return n;
     },
     true},
    {"LeseSchiedsrichterNachNummern", Art::Schiedsrichter,
     [] {
         // Number 3 is left out because record 3 is Brehme's continuation and not a person of its
         // own.
         const std::array<std::uint16_t, 3> nummern = {1, 2, 4};
         Nummern n;
         for (const auto& [nummer, s] : LeseSchiedsrichterNachNummern(nummern)) n.insert(nummer);
         return n;
     },
     false},
};

// The persons whose records are whole: every reader gives them back.
Nummern unversehrt(Art art) {
    // Cramer, number 3, 6 or 4 depending on the file, is missing from these sets: whether a reader
    // still gives him back depends on the damage and is not prescribed.
    switch (art) {
        case Art::Spieler: return {1, 2};
        case Art::Trainer: return {1, 4};
        case Art::Schiedsrichter: return {1, 2};
    }
    return {};
}

// The extension has to match the StammExt that SetUp sets, or the readers would look for a
// different file than the one written.
QString dateiname(Art art) {
    switch (art) {
        case Art::Spieler: return QStringLiteral("Spieler.017");
        case Art::Trainer: return QStringLiteral("Trainer.017");
        case Art::Schiedsrichter: return QStringLiteral("Schiedsrichter.017");
    }
    return {};
}

// Points into the two constant tables, which last as long as the program, so the copies gtest
// keeps of the parameter stay valid.
struct Fall {
    const Schaden* schaden;
    const Leser* leser;
};

// gtest finds this overload by the argument's type and prints both names in a failure instead of
// the bytes of two pointers.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.schaden->name << " / " << fall.leser->name; }

// Pairs each damage with the readers of its file that can notice it. A reader blind to links would
// report nothing, while the test demands one message. This gives 4 * 5 player cases, 8 * 6 coach
// cases and 5 * 3 - 1 referee cases, 82 in all.
std::vector<Fall> alleFaelle() {
    std::vector<Fall> faelle;
    for (const Schaden& s : kSchaeden) {
        for (const Leser& l : kLeser) {
            if (l.art == s.art && (l.siehtVerweise || !s.imVerweis)) faelle.push_back({&s, &l});
        }
    }
    return faelle;
}

// Puts one damaged file into a fresh temporary directory and points the global LigaControl at it,
// which is how the readers, called without any path, find the file.
class BeschaedigtePersonenDatei : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        ClearLigaControl();
        // The file name is appended directly, so the path has to end with a slash. Path and
        // extension are set after ClearLigaControl, which would otherwise wipe them.
        LigaControl.StammPfad = tmp_.path() + QStringLiteral("/");
        LigaControl.StammExt.set("017");
        pfad_ = LigaControl.StammPfad + dateiname(GetParam().schaden->art);
        schreibeDateiBytes(pfad_, GetParam().schaden->bytes());
    }
    // LigaControl and SaisonSpieler are global and would carry this case's path and players into
    // the next test.
    void TearDown() override {
        ClearLigaControl();
        ClearSaisonSpieler();
    }

    QTemporaryDir tmp_;
    QString pfad_;
};

TEST_P(BeschaedigtePersonenDatei, GivesTheReadablePersonsAndNamesTheFileOnce) {
    const Leser& leser = *GetParam().leser;
    // Has to exist before the first reading, or the message that reading raises would not be
    // counted.
    MeldungsRecorder meldungen;
    const Nummern gelesen = leser.lies();
    // Asks for containment and not equality, because a reader may also return Cramer, for instance
    // when only a link of his is broken.
    for (const int nummer : unversehrt(GetParam().schaden->art)) EXPECT_TRUE(gelesen.contains(nummer)) << nummer;
    // Stops the test when there is no message, since front() below needs at least one.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen().front().art, meldung::Art::Warnung);
    EXPECT_TRUE(meldungen.letzterText().contains(pfad_)) << meldungen.letzterText().toStdString();
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("beschädigt")));

    // Read again, as a view that draws itself anew: no second box.
    EXPECT_EQ(leser.lies(), gelesen);
    EXPECT_EQ(meldungen.anzahl(), 1u);

    // A season opened afresh says it again.
    VergissBeschaedigteDateien();
    // Only the message matters now, so the result is dropped; the count rises from 1 to 2 because
    // the file was forgotten just before.
    leser.lies();
    EXPECT_EQ(meldungen.anzahl(), 2u);
}

INSTANTIATE_TEST_SUITE_P(JederLeser, BeschaedigtePersonenDatei, ::testing::ValuesIn(alleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             // gtest requires unique names here, which the pair of damage and
                             // reader provides, as in SpielerAbgeschnitten_SucheSpieler.
                             return std::string(info.param.schaden->name) + "_" + info.param.leser->name;
                         });

}  // namespace

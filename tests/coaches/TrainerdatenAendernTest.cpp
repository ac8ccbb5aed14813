// Changing a coach without the window, on coach files built record by record: the list lines
// and their order, a coach loaded with his records, and the save that rewrites his records in
// place, gives his successes a record or frees it, and moves his picture reference.

#include <gtest/gtest.h>

#include "coaches/TrainerFixtur.h"
#include "coaches/TrainerListen.h"
#include "coaches/TrainerdatenAendern.h"
#include "core/IoFehler.h"
#include "support/MeldungsRecorder.h"

namespace {

// Value-initialisation sets all title counters to zero, so the result is one success with exactly
// one title, counted once; `titel` is the index into `Titel`.
TTrainerErfolg erfolg(const char* jahr, std::uint16_t verein, int titel) {
    TTrainerErfolg e{};
    e.Jahr = jahr;
    e.VereinsNummer = verein;
    e.Titel[titel] = 1;
    return e;
}

// The tests work on the coach file itself and compare whole records with freshly built ones, so a
// stray old byte in a rewritten record shows up as a difference.
class TrainerAendernDatei : public TrainerDateiFixtur {
protected:
    // Coach 1 (records 1 and 2, successes as given by `eLink`), record 0 free, a coach 2 after.
    void schreibeMitErfolgen(std::uint16_t eLink, std::vector<QByteArray> rest) {
        // A record's place in this list is its number in the file, so the `satz` values must
        // follow the order: 0 free, 1 the coach, 2 his stations.
        std::vector<QByteArray> saetze{
            freierTrainerSatz(),
            trainerSatz({.satz = 1, .nummer = 1, .nachname = "Hitzfeld", .vorname = "Ottmar", .bild = "ottmar",
                         .bemerkung = "alt", .spiele = 312, .stationenSatz = 2}),
            stationenSatz(2, 1,
                          {{1, {.beginn = "1998", .verein = 3, .funktion = 1, .siege = 40}},
                           {2, {.beginn = "1991", .ende = "1997", .verein = 5, .funktion = 1, .abgang = 2}}},
                          eLink),
        };
        // `rest` starts at record 3, so its first record has to be built with number 3. A caller
        // that passes `eLink` = 3 must put the successes record first.
        saetze.insert(saetze.end(), rest.begin(), rest.end());
        schreibeTrainerDatei(saetze);
    }
    TGeladenerTrainer lade() {
        const std::optional<TGeladenerTrainer> g = LadeTrainer(1);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void; `value_or`
        // below then hands back an empty coach instead of reading an absent value.
        EXPECT_TRUE(g.has_value());
        return g.value_or(TGeladenerTrainer{});
    }
};

TEST_F(TrainerAendernDatei, ANewSuccessTakesAFreeRecordOtherThanZeroElseOneAtTheEnd) {
    // Both cases end in record 5 for different reasons: in the first it is the free record between
    // 4 and 6, in the second the file ends with record 4 and the new one is appended.
    const struct {
        const char* fall;
        bool freierSatz;
        std::uint16_t eSatz;
    } faelle[] = {{"free record 5", true, 5}, {"no free record", false, 5}};
    for (const auto& f : faelle) {
        schreibeMitErfolgen(0, {trainerSatz({.satz = 3, .nummer = 2, .nachname = "Rehhagel", .stationenSatz = 4}),
                                stationenSatz(4, 2, {}, 0)});
        if (f.freierSatz) {
            // The old bytes are read before the file is written anew. The free record becomes 5
            // and coach 3 takes 6 and 7, so the free one lies in the middle of the file and cannot
            // be confused with an append.
            QByteArray alt = leseDateiBytes(datei());
            schreibeDateiBytes(datei(), alt + freierTrainerSatz() + trainerSatz({.satz = 6, .nummer = 3,
                                                                                    .nachname = "Daum",
                                                                                    .stationenSatz = 7}) +
                                            stationenSatz(7, 3, {}, 0));
        }
        const int vorher = saetze();
        const TGeladenerTrainer g = lade();
        ASSERT_TRUE(g.fehler.isEmpty()) << f.fall;
        TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
        SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen), {erfolg("1997", 3, trainertitel::ChampionsLeague)},
                                   g);
        // With the free record the file keeps its 8 records; without it 5 become 6.
        EXPECT_EQ(saetze(), f.freierSatz ? vorher : vorher + 1) << f.fall;
        EXPECT_EQ(satz(0), freierTrainerSatz()) << f.fall << ": record 0 is never taken";
        EXPECT_EQ(satz(f.eSatz),
                  erfolgeSatz(f.eSatz, 1, {{1, {.jahr = "1997", .verein = 3, .titel = {trainertitel::ChampionsLeague}}}}))
            << f.fall;
        // The link is the last two bytes of the record, low byte first, so 5 is stored as 05 00.
        // The explicit length 2 is needed because the second byte is a zero, which would otherwise
        // end the literal.
        EXPECT_EQ(satz(2).mid(1198), QByteArray("\x05\x00", 2)) << f.fall << ": the stations record links to it";
        EXPECT_EQ(satz(1), trainerSatz({.satz = 1, .nummer = 1, .nachname = "Hitzfeld", .vorname = "Ottmar",
                                        .bild = "ottmar", .bemerkung = "alt", .spiele = 312, .stationenSatz = 2}))
            << f.fall << ": numbers, match count and link kept";
    }
}

TEST_F(TrainerAendernDatei, SuccessesRewrittenInPlaceLeaveNoStaleSlotAndTheLastDeletedFreesTheRecord) {
    // Five filled slots, of which the last two are deleted below; slots 4 and 5 are the ones that
    // could keep stale bytes.
    const QByteArray fuenf = erfolgeSatz(
        3, 1,
        {{1, {.jahr = "2001", .verein = 3, .titel = {trainertitel::Meister, trainertitel::ChampionsLeague}}},
         {2, {.jahr = "2000", .verein = 3, .titel = {trainertitel::Meister}}},
         {3, {.jahr = "1999", .verein = 3, .titel = {trainertitel::Pokalsieger}}},
         {4, {.jahr = "1997", .verein = 5, .titel = {trainertitel::FifaKlubWm, trainertitel::Weltpokal}}},
         {5, {.jahr = "1996", .verein = 5, .ausland = 1, .titel = {trainertitel::FifaKlubWm}}}});
    schreibeMitErfolgen(3, {fuenf});
    TGeladenerTrainer g = lade();
    ASSERT_TRUE(g.erfolgeGelesen);
    std::vector<TTrainerErfolg> erfolge = ErfolgeAusSatz(g.erfolge);
    ASSERT_EQ(erfolge.size(), 5u);
    // The indexes count from 0, so 4 is the success of 1996 and 3 that of 1997. The higher one
    // goes first: after deleting 3 only four would be left and index 4 would no longer exist.
    LoescheErfolg(erfolge, 4);
    LoescheErfolg(erfolge, 3);
    std::vector<TTrainerStation> stationen = StationenAusSatz(g.stationen);
    LoescheStation(stationen, 1);
    const TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
    SpeichereGeaenderteTrainer(e, stationen, erfolge, g);
    ASSERT_EQ(saetze(), 4);
    // The expected record is built with three slots only, so the comparison also fails if anything
    // of the old fourth or fifth success is still there.
    EXPECT_EQ(satz(3), erfolgeSatz(3, 1,
                                   {{1, {.jahr = "2001", .verein = 3,
                                         .titel = {trainertitel::Meister, trainertitel::ChampionsLeague}}},
                                    {2, {.jahr = "2000", .verein = 3, .titel = {trainertitel::Meister}}},
                                    {3, {.jahr = "1999", .verein = 3, .titel = {trainertitel::Pokalsieger}}}}));
    EXPECT_EQ(satz(2), stationenSatz(2, 1, {{1, {.beginn = "1998", .verein = 3, .funktion = 1, .siege = 40}}}, 3));

    // `g` still holds the state from before the first save, with five successes and two stations,
    // so the coach is loaded again before the next change. `e` can be used again, since no
    // personal field was changed.
    g = lade();
    SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen), {}, g);
    // The record stays in its place as a free one, and the stations record must drop its link to
    // it at the same time; a link left at 3 would point to a free record.
    EXPECT_EQ(satz(3), freierTrainerSatz()) << "no success left: the record is free";
    EXPECT_EQ(satz(2), stationenSatz(2, 1, {{1, {.beginn = "1998", .verein = 3, .funktion = 1, .siege = 40}}}, 0));
}

TEST_F(TrainerAendernDatei, APersonalChangeRewritesTheFieldsAndNoOldByteOfThem) {
    schreibeMitErfolgen(0, {});
    const TGeladenerTrainer g = lade();
    TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
    EXPECT_EQ(e.bild, QStringLiteral("ottmar"));
    e.status = 1;
    // The new names are shorter than the old ones on purpose: if only the length and the new
    // letters were written, the "feld" of "Hitzfeld" would remain behind "Hitz".
    e.nachname = QStringLiteral("Hitz");
    e.vorname = QStringLiteral("Ott");
    e.spitzname = QStringLiteral("General");
    e.geburtsdatum = QStringLiteral("12.01.1949");
    e.nationalitaet = QStringLiteral("Deutschland");
    e.bemerkung = QStringLiteral("neu");
    SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen), {}, g);
    // Three inputs are stored in another form: status 1 as 'I', the date without its dots, and
    // "Deutschland" as "BRD". The match count 312 and the link to record 2 must come through the
    // save unchanged.
    EXPECT_EQ(satz(1), trainerSatz({.satz = 1, .status = 'I', .nummer = 1, .nachname = "Hitz", .vorname = "Ott",
                                    .geburtsdatum = "12011949", .bild = "ottmar", .bemerkung = "neu", .spiele = 312,
                                    .spitzname = "General", .nationalitaet = "BRD", .stationenSatz = 2}));
}

TEST_F(TrainerAendernDatei, ThePictureReferenceMovesBetweenTheRecordAndZusatzInfo) {
    schreibeMitErfolgen(0, {});
    DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;

    // Record to the store.
    TGeladenerTrainer g = lade();
    EXPECT_FALSE(g.bildSeparat);
    TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
    // Only the flag changes, the picture name stays "ottmar"; the save has to see from the flag
    // alone that the reference moves.
    e.bildSeparat = true;
    SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen), {}, g);
    // The picture field is 21 bytes from offset 59, a length byte and 20 characters. Once the name
    // is in the store, the record holds "NONE" there.
    EXPECT_EQ(satz(1).mid(59, 21), ByteBuilder(21).pstr(0, 20, "NONE").bytes());
    EXPECT_EQ(leseDateiBytes(zusatzInfo()), zusatzBildSatz('T', 1, "ottmar"));

    // And back: the store's reference opens with the box checked; unchecked, the name goes into
    // the record and the reference is deleted.
    g = lade();
    EXPECT_TRUE(g.bildSeparat);
    e = TrainerEingabenAus(g.trainer, g.bildSeparat);
    EXPECT_TRUE(e.bildSeparat);
    EXPECT_EQ(e.bild, QStringLiteral("ottmar"));
    e.bildSeparat = false;
    SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen), {}, g);
    EXPECT_EQ(satz(1).mid(59, 21), ByteBuilder(21).pstr(0, 20, "ottmar").bytes());
    // Deleting does not shorten the store: the one record stays, marked 'D', with number 0 and a
    // blank name.
    EXPECT_EQ(leseDateiBytes(zusatzInfo()), zusatzBildSatz('D', 0, std::string(20, ' ')));
}

// A link to a record that is not his is loaded as absent and nothing is written.
TEST_F(TrainerAendernDatei, ALinkToAnotherCoachsOrKindsRecordIsNeverWrittenOver) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // The file has the records 0 to 4. Record 3 is coach 2 himself, 40 lies far past the end, and
    // 4 holds the stations of coach 2; in the last case the stations link 2 is right, so only the
    // successes link is at fault.
    const struct {
        const char* fall;
        std::uint16_t sLink;
        std::uint16_t eLink;
    } faelle[] = {
        {"stations link to a coach record", 3, 0},
        {"stations link past the end", 40, 0},
        {"successes link to another coach's stations", 2, 4},
    };
    for (const auto& f : faelle) {
        schreibeTrainerDatei({
            freierTrainerSatz(),
            trainerSatz({.satz = 1, .nummer = 1, .nachname = "Hitzfeld", .stationenSatz = f.sLink}),
            stationenSatz(2, 1, {{1, {.beginn = "1998", .verein = 3}}}, f.eLink),
            trainerSatz({.satz = 3, .nummer = 2, .nachname = "Rehhagel", .stationenSatz = 4}),
            stationenSatz(4, 2, {{1, {.beginn = "1972", .verein = 5}}}, 0),
        });
        const QByteArray vorher = leseDateiBytes(datei());
        const TGeladenerTrainer g = lade();
        EXPECT_FALSE(g.fehler.isEmpty()) << f.fall;
        TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
        // A changed surname makes a partial save visible: if record 1 were written before the
        // links are checked, the byte comparison below would fail.
        e.nachname = QStringLiteral("Neu");
        EXPECT_THROW(SpeichereGeaenderteTrainer(e, StationenAusSatz(g.stationen),
                                                {erfolg("1997", 3, trainertitel::Meister)}, g),
                     IoFehler)
            << f.fall;
        EXPECT_EQ(leseDateiBytes(datei()), vorher) << f.fall;
    }
    // The messages of the three cases are collected together, so this asks for at least one in
    // all; the loop then checks the wording of those that came.
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST(TrainerAendernListe, LinesWithTheNicknameBeforeTheFirstNameAndTheBirthDate) {
    const struct {
        const char* vorname;
        const char* spitzname;
        const char* geburt;
        const char* zeile;
    } faelle[] = {
        {"Ottmar", "General", "12011949", "Hitzfeld, General (12.01.1949)"},
        {"Ottmar", "", "12011949", "Hitzfeld, Ottmar (12.01.1949)"},
        {"", "", "", "Hitzfeld"},
        {"", "General", "", "Hitzfeld, General"},
    };
    for (const auto& f : faelle) {
        TTrainerKurz k{};
        k.Nachname = "Hitzfeld";
        k.Vorname = f.vorname;
        k.Spitzname = f.spitzname;
        k.Geburtsdatum = f.geburt;
        EXPECT_EQ(TrainerListenZeile(k), QString::fromLatin1(f.zeile));
    }
}

TEST(TrainerAendernListe, SortedBySurnameThenFirstNameIgnoringLetterCase) {
    std::vector<TTrainerKurz> liste(4);
    // Sorting by character code would put "MEIER" before "Meier" before "meier", and "Berta"
    // before "anton". The expected order Kurt, anton, Berta, Zeno comes out only if case is
    // ignored in both names.
    const char* namen[][2] = {{"meier", "Zeno"}, {"Meier", "anton"}, {"Adam", "Kurt"}, {"MEIER", "Berta"}};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        liste[i] = TTrainerKurz{};
        liste[i].Nachname = namen[i][0];
        liste[i].Vorname = namen[i][1];
    }
    SortiereTrainerListe(liste);
    QStringList vornamen;
    for (const TTrainerKurz& k : liste) vornamen << k.Vorname.q();
    EXPECT_EQ(vornamen, (QStringList{"Kurt", "anton", "Berta", "Zeno"}));
}

}  // namespace

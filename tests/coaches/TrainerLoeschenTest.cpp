// Deleting coaches: only coaches without a recorded match are offered; deleting frees the coach
// record and the stations and successes records that are his (kind and number checked, so a
// damaged link never frees another coach's records) and removes his picture reference.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <vector>

#include "TrainerFixtur.h"
#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerLoeschen.h"
#include "core/TSeparateDatenClass.h"
#include "support/MeldungsRecorder.h"

namespace {

class TrainerLoeschenTest : public TrainerDateiFixtur {
protected:
    // Abel (no matches) with stations and successes; Adler (5 matches); Arnold (no matches),
    // whose link names Adler's stations record; Bauer without stations; Albers, whose link names
    // a successes record of Abel's; Ahrens, whose link lies behind the end of the file.
    std::vector<QByteArray> datei() const {
        return {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Abel", .vorname = "Anton", .geburtsdatum = "01021960",
                             .stationenSatz = 1}),
                stationenSatz(1, 1, {{1, {.beginn = "1990", .verein = 3}}}, 2),
                erfolgeSatz(2, 1, {{1, {.jahr = "1991", .verein = 3, .titel = {0}}}}),
                trainerSatz({.satz = 3, .nummer = 2, .nachname = "Adler", .spiele = 5, .stationenSatz = 4}),
                stationenSatz(4, 2, {{1, {.beginn = "1995", .verein = 4}}}, 0),
                trainerSatz({.satz = 5, .nummer = 3, .nachname = "Arnold", .stationenSatz = 4}),
                trainerSatz({.satz = 6, .nummer = 4, .nachname = "Bauer"}),
                trainerSatz({.satz = 7, .nummer = 5, .nachname = "Albers", .stationenSatz = 2}),
                trainerSatz({.satz = 8, .nummer = 6, .nachname = "Ahrens", .stationenSatz = 40})};
    }

    static QStringList zeilen(const std::vector<TTrainer>& liste) {
        QStringList z;
        for (const TTrainer& t : liste) z << TrainerAuswahlZeile(t);
        return z;
    }
};

TEST_F(TrainerLoeschenTest, OnlyCoachesWithoutMatchesAreOfferedSortedByName) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    schreibeTrainerDatei(datei());
    EXPECT_EQ(zeilen(TrainerOhneEinsatz(QStringLiteral("A"))),
              (QStringList{QStringLiteral("Abel, Anton (01.02.1960)"), QStringLiteral("Ahrens"),
                           QStringLiteral("Albers"), QStringLiteral("Arnold")}));
    EXPECT_EQ(zeilen(TrainerOhneEinsatz(QStringLiteral("AD"))), QStringList{}) << "Adler has matches";
    EXPECT_EQ(zeilen(TrainerOhneEinsatz(QStringLiteral("B"))), QStringList{QStringLiteral("Bauer")});
    EXPECT_EQ(TrainerLoeschenFrage(QStringLiteral("Bauer")),
              QStringLiteral("Soll der ausgewählt Trainer \rBauer\rwirklich aus der Datenbank gelöscht werden ?"));
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(TrainerLoeschenTest, DeletingFreesTheCoachAndOnlyTheRecordsThatAreHis) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    struct Fall {
        const char* name;
        std::uint16_t nummer;
        TrainerLoeschung ergebnis;
        std::vector<int> frei;  // the records that become free; every other stays as it was
    };
    const std::vector<Fall> faelle = {
        {"all three records", 1, TrainerLoeschung::Geloescht, {0, 1, 2}},
        {"a link to another coach's stations", 3, TrainerLoeschung::KetteBeschaedigt, {5}},
        {"a link to a successes record", 5, TrainerLoeschung::KetteBeschaedigt, {7}},
        {"no stations", 4, TrainerLoeschung::Geloescht, {6}},
        {"a link behind the file", 6, TrainerLoeschung::Geloescht, {8}},
        {"an unknown number", 99, TrainerLoeschung::NichtGefunden, {}},
    };
    for (const Fall& f : faelle) {
        const std::vector<QByteArray> vorher = datei();
        schreibeTrainerDatei(vorher);
        EXPECT_EQ(LoescheTrainer(f.nummer), f.ergebnis) << f.name;
        ASSERT_EQ(saetze(), static_cast<int>(vorher.size())) << f.name;
        for (int nr = 0; nr < saetze(); ++nr) {
            const bool frei = std::find(f.frei.begin(), f.frei.end(), nr) != f.frei.end();
            EXPECT_EQ(satz(nr), frei ? freierTrainerSatz() : vorher[static_cast<std::size_t>(nr)])
                << f.name << ", record " << nr;
        }
    }
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(TrainerLoeschenTest, DeletingRemovesTheCoachsPictureReferenceOnly) {
    schreibeTrainerDatei(datei());
    schreibeDateiBytes(zusatzInfo(), zusatzBildSatz('T', 1, "abel") + zusatzBildSatz('T', 4, "bauer"));
    DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;
    EXPECT_EQ(LoescheTrainer(1), TrainerLoeschung::Geloescht);
    const TSeparateDaten zusatz(LigaControl.StammPfad, "017");
    EXPECT_EQ(zusatz.TrainerBild(1, "017"), QStringLiteral("NONE"));
    EXPECT_EQ(zusatz.TrainerBild(4, "017"), QStringLiteral("bauer"));
    EXPECT_EQ(leseDateiBytes(zusatzInfo()).mid(50), zusatzBildSatz('T', 4, "bauer"));
}

}  // namespace

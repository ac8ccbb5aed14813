// Entering a new coach without the window: the checks of the personal data (the picture name a
// plain file name), the coaches of the same surname offered as duplicates, the records a new
// coach takes, and his records against ones built offset by offset.

#include <gtest/gtest.h>

#include <optional>

#include "coaches/TrainerFixtur.h"
#include "coaches/TrainerNeu.h"
#include "core/IoFehler.h"
#include "players/PersonenBild.h"
#include "support/MeldungsRecorder.h"

namespace {

TEST(TrainerEingabePruefung, SurnameAndAPlainPictureNameWithoutExtension) {
    const QString name = QStringLiteral("Bitte geben Sie einen Namen ein.");
    const QString endung = QStringLiteral("Bitte das \"Trainerbild\" ohne die Datei Erweiterung angegeben.");
    // The surname is checked before the picture: an empty surname with "hitzfeld.jpg" reports the
    // surname. A picture extension is found in any letter case and also in the middle, as in
    // "a.JPG.alt". Path parts, a drive prefix and ".." get a message of their own.
    const struct {
        const char* nachname;
        const char* bild;
        std::optional<QString> text;
        TrainerFeld feld;
    } faelle[] = {
        {"", "hitzfeld.jpg", name, TrainerFeld::Nachname},
        {"  ", "", name, TrainerFeld::Nachname},
        {"Hitzfeld", "hitzfeld.jpg", endung, TrainerFeld::Bild},
        {"Hitzfeld", "HITZ.Bmp", endung, TrainerFeld::Bild},
        {"Hitzfeld", "a.JPG.alt", endung, TrainerFeld::Bild},
        {"Hitzfeld", "..", BildnameUngueltigText(), TrainerFeld::Bild},
        {"Hitzfeld", "../hitzfeld", BildnameUngueltigText(), TrainerFeld::Bild},
        {"Hitzfeld", "bilder/hitzfeld", BildnameUngueltigText(), TrainerFeld::Bild},
        {"Hitzfeld", "bilder\\hitzfeld", BildnameUngueltigText(), TrainerFeld::Bild},
        {"Hitzfeld", "c:hitzfeld", BildnameUngueltigText(), TrainerFeld::Bild},
        {"Hitzfeld", "", std::nullopt, {}},
        {"Hitzfeld", "hitzfeld_1998", std::nullopt, {}},
    };
    for (const auto& f : faelle) {
        TTrainerEingaben e;
        e.nachname = QString::fromLatin1(f.nachname);
        e.bild = QString::fromLatin1(f.bild);
        const TTrainerPruefung p = PruefeTrainerEingabe(e);
        // This has to stop the test on a mismatch, because the text is dereferenced below and is
        // empty for accepted input.
        ASSERT_EQ(p.ok, !f.text.has_value()) << f.nachname << " " << f.bild;
        if (p.ok) continue;
        EXPECT_EQ(p.text, *f.text) << f.bild;
        EXPECT_EQ(p.feld, f.feld) << f.bild;
    }
}

TEST(TrainerDuplikat, FirstInitialCaseSensitiveAndBirthDateEachOnlyWhenTyped) {
    TTrainer max{};
    max.Vorname.setQ(QStringLiteral("Max"));
    // Dates are stored as day, month and year in eight digits without dots, and the typed date is
    // passed in the same form.
    max.Geburtsdatum.setQ(QStringLiteral("01011960"));
    // Both conditions must hold as far as they were typed: Kurt with Max's birth date is no
    // candidate, and neither is Moritz with another date. An empty field excludes nobody.
    const struct {
        const char* vorname;
        const char* geburt;
        bool kandidat;
    } faelle[] = {
        {"Moritz", "", true},          // same initial, no date typed
        {"Moritz", "02021962", false}, // same initial, other date
        {"Moritz", "01011960", true},
        {"", "", true},                // nothing typed: every one of the surname
        {"", "01011960", true},
        {"", "02021962", false},
        {"moritz", "", false},         // the initial's letter case counts
        {"Kurt", "01011960", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IstDuplikatKandidat(max, QString::fromLatin1(f.vorname), QString::fromLatin1(f.geburt)), f.kandidat)
            << f.vorname << " " << f.geburt;
    }
}

class TrainerNeuDatei : public TrainerDateiFixtur {};

TEST_F(TrainerNeuDatei, CandidatesShareTheSurnameUpperCasedInAToZOnlyInFileOrder) {
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Mustermann", .vorname = "Max", .geburtsdatum = "01011960",
                     .stationenSatz = 1}),
        stationenSatz(1, 1, {}, 0),
        trainerSatz({.satz = 2, .nummer = 2, .nachname = "MUSTERMANN", .vorname = "Moritz", .geburtsdatum = "02021962",
                     .stationenSatz = 3}),
        stationenSatz(3, 2, {}, 0),
        trainerSatz({.satz = 4, .nummer = 3, .nachname = "Mustermann", .vorname = "Kurt", .stationenSatz = 5}),
        stationenSatz(5, 3, {}, 0),
        trainerSatz({.satz = 6, .nummer = 4, .nachname = "M\xDCller", .vorname = "Max", .stationenSatz = 7}),
        stationenSatz(7, 4, {}, 0),
    });
    // The names are decoded as Latin-1, where \xDC is Ü and \xFC is ü. "Datum" is the button's
    // text while no date is chosen and counts as no date, whereas "02.02.1962" has to match the
    // stored "02021962". For Moritz without a date, coach 3 drops out because Kurt has another
    // initial.
    const struct {
        const char* nachname;
        const char* vorname;
        const char* geburt;  // as the date button shows it
        std::vector<std::uint16_t> nummern;
    } faelle[] = {
        {"mustermann", "Moritz", "Datum", {1, 2}},
        {"Mustermann", "Moritz", "02.02.1962", {2}},
        {"Mustermann", "", "Datum", {1, 2, 3}},
        {"Mustermann", "Max", "01.01.1960", {1}},
        {"M\xFCller", "Max", "Datum", {}},  // an umlaut's letter case is not matched
        {"M\xDCller", "Max", "Datum", {4}},
        {"Beckenbauer", "", "Datum", {}},
    };
    for (const auto& f : faelle) {
        TTrainerEingaben e;
        e.nachname = QString::fromLatin1(f.nachname);
        e.vorname = QString::fromLatin1(f.vorname);
        e.geburtsdatum = QString::fromLatin1(f.geburt);
        std::vector<std::uint16_t> nummern;
        for (const TTrainer& t : DuplikatKandidaten(e)) nummern.push_back(t.TrainerNummer);
        EXPECT_EQ(nummern, f.nummern) << f.nachname << " " << f.vorname << " " << f.geburt;
    }
}

TEST_F(TrainerNeuDatei, AllocationOfNumberAndRecords) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // Builds a coach and the stations record directly behind him, with the link set to satz + 1
    // and the same coach number in both records.
    const auto paar = [](std::uint16_t satz, std::uint16_t nummer) {
        return std::vector<QByteArray>{
            trainerSatz({.satz = satz, .nummer = nummer, .nachname = "A", .stationenSatz = std::uint16_t(satz + 1)}),
            stationenSatz(std::uint16_t(satz + 1), nummer, {}, 0)};
    };
    std::vector<QByteArray> zwanzig;
    // The step of two gives ten coaches, numbered 1 to 10, in the even records 0 to 18, and their
    // stations in the odd ones.
    for (std::uint16_t i = 0; i < 20; i += 2) {
        for (const QByteArray& s : paar(i, std::uint16_t(i / 2 + 1))) zwanzig.push_back(s);
    }
    std::vector<QByteArray> mitFreiemSieben = zwanzig;
    // Record 7 held the stations of coach 4, whose link now leads to a free record.
    mitFreiemSieben[7] = freierTrainerSatz();
    std::vector<QByteArray> nurNullFrei = zwanzig;
    nurNullFrei[0] = freierTrainerSatz();
    // The expected values are coach number, coach record and stations record. The number is the
    // count of records plus one, not the highest coach number plus one: 20 records give 21
    // although the last coach is 10. With record 7 free the coach goes there and only the stations
    // are appended, as record 20. A free record 0 is passed over, so both are appended as 20 and
    // 21.
    const struct {
        const char* fall;
        std::optional<std::vector<QByteArray>> datei;
        TTrainerZuteilung erwartet;
    } faelle[] = {
        {"no file", std::nullopt, {1, 0, 1}},
        {"no free record", zwanzig, {21, 20, 21}},
        {"free record 7", mitFreiemSieben, {21, 7, 20}},
        {"only record 0 free", nurNullFrei, {21, 20, 21}},
    };
    for (const auto& f : faelle) {
        // The file of the previous case is removed first, so that a case without a file really
        // meets none.
        QFile::remove(datei());
        if (f.datei) schreibeTrainerDatei(*f.datei);
        const TTrainerZuteilung z = NeueTrainerZuteilung();
        EXPECT_EQ(z.nummer, f.erwartet.nummer) << f.fall;
        EXPECT_EQ(z.trainerSatz, f.erwartet.trainerSatz) << f.fall;
        EXPECT_EQ(z.stationenSatz, f.erwartet.stationenSatz) << f.fall;
    }
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(TrainerNeuDatei, TheRecordsOfANewCoachOffsetByOffset) {
    TTrainerEingaben e;
    // Status 1 is stored as the letter 'I'; the untouched default gives 'A', as the last check of
    // this test shows.
    e.status = 1;
    e.nachname = QStringLiteral("Müller");
    e.vorname = QStringLiteral("Hans");
    e.spitzname = QStringLiteral("Hansi");
    e.geburtsdatum = QStringLiteral("04.03.1955");
    e.nationalitaet = QStringLiteral("Deutschland");
    e.bild = QStringLiteral("mueller");
    e.bemerkung = QStringLiteral("Zeile 1\r\nZeile 2");
    // The braces zero the fields that are not set, which matters because the finished record is
    // compared byte by byte. The second station leaves out its end and the reason for leaving to
    // show that these stay empty.
    TTrainerStation st{};
    st.Beginn.setQ(QStringLiteral("199507"));
    st.Ende.setQ(QStringLiteral("2004"));
    st.VereinsNummer = 12;
    st.Trainerfunktion = 99;
    st.Trainerabgang = 3;
    TTrainerStation zweite{};
    zweite.Beginn.setQ(QStringLiteral("1990"));
    zweite.VereinsNummer = 4;
    zweite.Trainerfunktion = 1;

    // Coach 21 goes to record 7 and his stations to record 20. The coach record must therefore
    // link to 20, and the stations record must carry the number 21, which is how a reader can tell
    // whose it is.
    const TTrainerZuteilung z{21, 7, 20};
    const TTrainer t = NeuerTrainerSatz(e, z);
    // The struct's memory is compared directly with the record bytes, so a shifted field, a
    // changed size or leftover bytes all show up. On the way the date loses its dots, the nation's
    // name becomes its code "BRD", and the ü becomes the single byte \xFC.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&t), sizeof t),
              trainerSatz({.satz = 7, .status = 'I', .nummer = 21, .nachname = "M\xFCller", .vorname = "Hans",
                           .geburtsdatum = "04031955", .bild = "mueller", .bemerkung = "Zeile 1\r\nZeile 2",
                           .spitzname = "Hansi", .nationalitaet = "BRD", .stationenSatz = 20}));
    const TTrainerStationen s = NeuerStationenSatz({st, zweite}, z);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&s), sizeof s),
              stationenSatz(20, 21,
                            {{1, {.beginn = "199507", .ende = "2004", .verein = 12, .funktion = 99, .abgang = 3}},
                             {2, {.beginn = "1990", .verein = 4, .funktion = 1}}},
                            0));

    // No picture or the separate store: "NONE"; no date: empty; no nationality: empty.
    const struct {
        const char* bild;
        bool separat;
        const char* erwartet;
    } bilder[] = {{"", false, "NONE"}, {"mueller", true, "NONE"}, {"mueller", false, "mueller"}};
    // A picture name reaches the coach record only when one was typed and the separate store is
    // not chosen; "mueller" with bildSeparat set still gives "NONE".
    for (const auto& b : bilder) {
        TTrainerEingaben k;
        k.nachname = QStringLiteral("Müller");
        k.bild = QString::fromLatin1(b.bild);
        k.bildSeparat = b.separat;
        const TTrainer r = NeuerTrainerSatz(k, {1, 0, 1});
        EXPECT_EQ(r.Bild.str(), b.erwartet) << b.bild << b.separat;
        EXPECT_EQ(r.Geburtsdatum.str(), "");
        EXPECT_EQ(r.Nationalitaet.str(), "");
        EXPECT_EQ(r.TrainerStatus, 'A');
    }
}

TEST_F(TrainerNeuDatei, SavingWritesTheCoachAfterTheDuplicateDialogSaidOneAndThePictureToZusatzInfo) {
    schreibeTrainerDatei({
        freierTrainerSatz(),
        trainerSatz({.satz = 1, .nummer = 1, .nachname = "Mustermann", .vorname = "Max", .stationenSatz = 2}),
        stationenSatz(2, 1, {}, 0),
        freierTrainerSatz(),
    });
    const QByteArray vorher = leseDateiBytes(datei());
    TTrainerEingaben e;
    e.nachname = QStringLiteral("Mustermann");
    e.vorname = QStringLiteral("Moritz");
    e.bild = QStringLiteral("moritz");
    e.bildSeparat = true;
    std::vector<std::vector<TTrainer>> gefragt;
    // Only the value 1 is shown to mean "save as a new coach"; 4 ends the attempt. The dialog
    // captures this variable by reference, so changing it later changes the answer of the same
    // dialog.
    std::uint8_t antwort = 4;
    const auto dialog = [&](const std::vector<TTrainer>& kandidaten) {
        gefragt.push_back(kandidaten);
        return antwort;
    };

    // Max and Moritz share surname and initial, so the dialog is asked with Max as its one
    // candidate. The question has to come before any writing: neither the coach file nor the file
    // with the picture references may change.
    EXPECT_FALSE(SpeichereNeuenTrainer(e, {}, dialog).gespeichert);
    ASSERT_EQ(gefragt.size(), 1u);
    ASSERT_EQ(gefragt[0].size(), 1u);
    EXPECT_EQ(gefragt[0][0].TrainerNummer, 1);
    EXPECT_EQ(leseDateiBytes(datei()), vorher) << "a cancelled duplicate check writes nothing";
    EXPECT_FALSE(QFile::exists(zusatzInfo()));

    antwort = 1;
    const TTrainerNeuErgebnis r = SpeichereNeuenTrainer(e, {}, dialog);
    EXPECT_TRUE(r.gespeichert);
    // Four records were in the file, so the number is 4 + 1 = 5. The coach takes the free record
    // 3, and his stations are appended as record 4.
    EXPECT_EQ(r.nummer, 5);
    ASSERT_EQ(saetze(), 5);
    EXPECT_EQ(satz(0), freierTrainerSatz()) << "record 0 is never reused";
    EXPECT_EQ(satz(3), trainerSatz({.satz = 3, .nummer = 5, .nachname = "Mustermann", .vorname = "Moritz",
                                    .stationenSatz = 4}));
    EXPECT_EQ(satz(4), stationenSatz(4, 5, {}, 0));
    // With bildSeparat set the picture name goes to this file under the kind 'T' and the coach's
    // number, and the coach record above carries no picture name.
    EXPECT_EQ(leseDateiBytes(zusatzInfo()), zusatzBildSatz('T', 5, "moritz"));

    e.nachname = QStringLiteral("Beckenbauer");
    e.bildSeparat = false;
    EXPECT_TRUE(SpeichereNeuenTrainer(e, {}, dialog).gespeichert);
    EXPECT_EQ(gefragt.size(), 2u) << "no coach of the surname: no dialog";
    // Record 3 is now taken and the free record 0 is not used, so coach and stations are both
    // appended: 5 + 2 = 7.
    EXPECT_EQ(saetze(), 7);
}

TEST_F(TrainerNeuDatei, AMissingDirectoryIsAnErrorAndNothingIsWritten) {
    LigaControl.StammPfad = tmp.path() + QStringLiteral("/fehlt/");
    TTrainerEingaben e;
    e.nachname = QStringLiteral("Mustermann");
    // The dialog would agree to saving, so the exception can come only from the missing directory.
    // The directory must not be created on the way either, which the last check confirms.
    EXPECT_THROW(SpeichereNeuenTrainer(e, {}, [](const std::vector<TTrainer>&) { return std::uint8_t{1}; }), IoFehler);
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/fehlt")).exists());
}

}  // namespace

// Entering a new player into the squad of the open season and changing a squad player: the
// checks of the input, the record and squad entry the input gives, the player number, and the
// two saves on files built from the byte layouts.

#include <QDir>
#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "SpielerTestliga.h"
#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSpieler.h"
#include "players/SpielerNeu.h"
#include "players/VerifyEingabe.h"
#include "support/MeldungsRecorder.h"

namespace {

using Art = TSpeicherErgebnis::Art;
using F = SpielerNeuFeld;

// The smallest input that passes the checks: a club and a surname, with the other fields left at
// their defaults. A table row changes what it names on a fresh copy, so a refusal comes from that
// change and not from a second gap in the input.
TSpielerEingaben gueltig() {
    TSpielerEingaben e;
    e.verein = QStringLiteral("Verein");
    e.nachname = QStringLiteral("Kowalski");
    return e;
}

// One row of the check table. `aendere` edits the valid input in place, `text` is the whole
// message expected, and `feld` is the control the message belongs to. `feld` is compared for
// refused input only.
struct PruefFall {
    const char* beschreibung;
    std::function<void(TSpielerEingaben&)> aendere;
    bool ok;
    QString text;
    F feld;
};

// The messages are compared as whole strings, so a changed character, quote or umlaut in the
// checking code fails the rows that use it. Several rows share one text, which is why the texts
// stand outside the table.
const QString TextVerein = QStringLiteral("Bitte wählen Sie eine Mannschaft aus!");
const QString TextName = QStringLiteral("Bitte geben Sie einen Namen ein.");
const QString TextNeuerName = QStringLiteral("Bitte geben Sie einen neuen Namen ein.");
const QString TextNationalitaet = QStringLiteral("Die 1. und 2. Nationalität kann nicht identisch sein.");
const QString TextNummer = QStringLiteral("Die Rückennummer muß numerisch sein");
const QString TextSeit = QStringLiteral("Fehlerhafte Eingabe von \"Im Verein ab Saison\".");
const QString TextBild = QStringLiteral("Bitte das \"Spielerbild\" ohne die Datei Erweiterung angegeben.");

TEST(SpielerNeuPruefung, ChecksRunInOrderAndNameTheirControl) {
    // The \r is the line break inside the message and part of the comparison.
    const QString bildPfad = QStringLiteral("Der Bildname ist kein einfacher Dateiname.\r"
                                            "Er darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.");
    // Most rows break one rule. Three break two rules at once and fix the order of the checks: the
    // club comes before the name, the name before the shirt number, and the extension of a picture
    // name before its path, so "a/b.jpg" gets the extension message although it also holds a
    // slash.
    const PruefFall faelle[] = {
        {"valid", [](TSpielerEingaben&) {}, true, {}, F::ComboBox1},
        {"no club", [](TSpielerEingaben& e) { e.verein.clear(); }, false, TextVerein, F::ComboBox1},
        {"no club before no name", [](TSpielerEingaben& e) { e.verein.clear(); e.nachname.clear(); }, false, TextVerein,
         F::ComboBox1},
        {"no name", [](TSpielerEingaben& e) { e.nachname = QStringLiteral("  "); }, false, TextName, F::Edit1},
        {"new-name date without new name",
         [](TSpielerEingaben& e) { e.neuerNameAb = QStringLiteral("01.07.2000"); }, false, TextNeuerName, F::Edit3},
        {"new name without date", [](TSpielerEingaben& e) { e.neuerName = QStringLiteral("Maier"); }, true, {},
         F::ComboBox1},
        {"same nationalities",
         [](TSpielerEingaben& e) { e.nationalitaet1 = e.nationalitaet2 = QStringLiteral("Deutschland"); }, false,
         TextNationalitaet, F::ComboBox3},
        {"both blank entries", [](TSpielerEingaben& e) { e.nationalitaet1 = e.nationalitaet2 = QStringLiteral(" "); },
         true, {}, F::ComboBox1},
        {"shirt number with a letter", [](TSpielerEingaben& e) { e.rueckennummer = QStringLiteral("7a"); }, false,
         TextNummer, F::Edit5},
        {"negative shirt number", [](TSpielerEingaben& e) { e.rueckennummer = QStringLiteral("-1"); }, false,
         TextNummer, F::Edit5},
        {"shirt number", [](TSpielerEingaben& e) { e.rueckennummer = QStringLiteral("12"); }, true, {}, F::ComboBox1},
        {"season of wrong years", [](TSpielerEingaben& e) { e.imVereinSeit = QStringLiteral("1991/93"); }, false,
         TextSeit, F::Edit6},
        {"two-digit year", [](TSpielerEingaben& e) { e.imVereinSeit = QStringLiteral("91"); }, false, TextSeit,
         F::Edit6},
        {"season", [](TSpielerEingaben& e) { e.imVereinSeit = QStringLiteral("1991/92"); }, true, {}, F::ComboBox1},
        {"picture with extension", [](TSpielerEingaben& e) { e.bild = QStringLiteral("foto.jpg"); }, false, TextBild,
         F::Edit7},
        {"picture with upper-case extension", [](TSpielerEingaben& e) { e.bild = QStringLiteral("FOTO.BMP"); }, false,
         TextBild, F::Edit7},
        {"picture with a path", [](TSpielerEingaben& e) { e.bild = QStringLiteral("../foto"); }, false, bildPfad,
         F::Edit7},
        {"picture with a backslash", [](TSpielerEingaben& e) { e.bild = QStringLiteral("a\\b"); }, false, bildPfad,
         F::Edit7},
        {"picture with a drive", [](TSpielerEingaben& e) { e.bild = QStringLiteral("c:foto"); }, false, bildPfad,
         F::Edit7},
        {"picture name", [](TSpielerEingaben& e) { e.bild = QStringLiteral("kowalski_1"); }, true, {}, F::ComboBox1},
        {"extension before a path", [](TSpielerEingaben& e) { e.bild = QStringLiteral("a/b.jpg"); }, false, TextBild,
         F::Edit7},
        {"no name before a wrong shirt number",
         [](TSpielerEingaben& e) { e.nachname.clear(); e.rueckennummer = QStringLiteral("x"); }, false, TextName,
         F::Edit1},
    };
    for (const PruefFall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        // Built anew for each row, because the change of one row would otherwise still be in the
        // input of the next.
        TSpielerEingaben e = gueltig();
        f.aendere(e);
        const TEingabePruefung p = PruefeEingabe(e);
        EXPECT_EQ(p.ok, f.ok);
        EXPECT_EQ(p.text, f.text);
        // Accepted rows carry ComboBox1 merely to fill the column, so their control is not
        // compared.
        if (!f.ok) {
            EXPECT_EQ(p.feld, f.feld);
        }
    }
}

// The flag follows from where the year of joining lies relative to the season. For 1991/92, the
// year 1990 gives 'M', 1991 gives a blank, 1992 gives 'R', and 1993 or no input gives a blank
// again.
TEST(SpielerNeuKennung, NewSquadEntryFlagFromSeasonAndInClubSince) {
    struct Fall {
        const char* saison;
        const char* seit;
        char kennung;
    };
    // "1990/91" counts like 1990, so a season may stand in place of a year. The rows of 1999/00
    // cross the century: the second year has to come out as 2000 for the 'R'. A season of a single
    // year, such as "1992", gives a blank whatever the input says.
    const Fall faelle[] = {
        {"1991/92", "1990", 'M'},    {"1991/92", "1991", ' '}, {"1991/92", "1992", 'R'},
        {"1991/92", "1991/92", ' '}, {"1991/92", "1990/91", 'M'}, {"1991/92", "1993", ' '},
        {"1991/92", "", ' '},        {"1999/00", "2000", 'R'},  {"1999/00", "1998", 'M'},
        {"1992", "1990", ' '},       {"1992", "1993", ' '},     {"1992", "", ' '},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KaderKennung(QString::fromLatin1(f.saison), QString::fromLatin1(f.seit)), f.kennung)
            << f.saison << " " << f.seit;
    }
}

// Changing a player also looks at the old year and the old flag, so the results differ from those
// for a new entry. With 1991/92, an unchanged 1990 keeps its blank, while 1990 in place of 1991
// gives 'M'.
TEST(SpielerNeuKennung, ChangedSquadEntryFlag) {
    struct Fall {
        const char* saison;
        const char* neu;
        const char* alt;
        char bisher;
        char kennung;
    };
    // 1992 in the season 1991/92 gives 'R' when it was there before, but 'M' when it replaces
    // 1991. Clearing the year clears the flag in both kinds of season. In the one-year season 1992
    // a changed year leaves the old 'R' standing.
    const Fall faelle[] = {
        {"1991/92", "1990", "1990", ' ', ' '},    {"1991/92", "1990", "1991", ' ', 'M'},
        {"1991/92", "1992", "1992", 'M', 'R'},    {"1991/92", "1991/92", "1990", 'R', 'M'},
        {"1991/92", "1992", "1991", ' ', 'M'},    {"1991/92", "", "1990", 'M', ' '},
        {"1992", "1990", "1991", 'R', 'R'},       {"1992", "", "1991", 'R', ' '},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(GeaenderteKaderKennung(QString::fromLatin1(f.saison), QString::fromLatin1(f.neu),
                                         QString::fromLatin1(f.alt), f.bisher),
                  f.kennung)
            << f.saison << " " << f.neu << " " << f.alt;
    }
    // The two digits after the slash are completed to a full year, 1999/00 to 2000 and not 1900.
    // Without a slash there is no second year and the result is empty.
    EXPECT_EQ(ZweitesSaisonJahr(QStringLiteral("1999/00")), QStringLiteral("2000"));
    EXPECT_EQ(ZweitesSaisonJahr(QStringLiteral("1999")), QString());
}

// The nationality lists begin with the blank entry and order the countries as a reader looks
// for them: Ägypten among the A, Österreich among the O, not after Zypern.
TEST(SpielerNeuNationen, CountriesInTheOrderOfTheirNamesUmlautsAsBaseLetters) {
    const QStringList namen = NationalitaetenEintraege();
    // Stops the test on a short list, since the lines below read entries by index.
    ASSERT_GT(namen.size(), 100);
    // The blank entry is one space, not an empty string. It is the same value that the check table
    // accepts for both nationalities at once.
    EXPECT_EQ(namen.first(), QStringLiteral(" "));
    // Starts at 2 so that the first pair compared is entries 1 and 2, which leaves the blank entry
    // at 0 out of the ordering. Equal neighbours are allowed.
    for (qsizetype i = 2; i < namen.size(); ++i) EXPECT_LE(VergleicheNamen(namen[i - 1], namen[i]), 0) << namen[i].toStdString();
    // By character code the umlauts would come after Z. Read as base letters, "Ag" comes before
    // "Al", and Österreich falls between Norwegen and Pakistan.
    EXPECT_LT(namen.indexOf(QStringLiteral("Ägypten")), namen.indexOf(QStringLiteral("Albanien")));
    EXPECT_LT(namen.indexOf(QStringLiteral("Österreich")), namen.indexOf(QStringLiteral("Pakistan")));
    EXPECT_LT(namen.indexOf(QStringLiteral("Norwegen")), namen.indexOf(QStringLiteral("Österreich")));
}

// The club number 0x0102 and the player number 513, which is 0x0201, have two different bytes
// each. A swapped byte order in one of them, or the two numbers exchanged, therefore shows up in
// the comparison.
TEST(SpielerNeuKader, NewSquadEntryBytes) {
    TSpieler s;
    // The record is cleared before single fields are set, so that nothing undefined can reach the
    // entry built from it.
    nullen(s);
    s.SpielerNummer = 513;
    s.Spielerposition = 'M';
    // The first 'M' of the expected bytes is the flag passed in here, the last one the position
    // taken from the player record. "1990/91" uses the full seven characters of its field.
    const TKaderEintrag k = NeuerKaderEintrag(s, 0x0102, QStringLiteral("1990/91"), 'M', 23);
    EXPECT_EQ(bytesVon(k), kaderSatz('A', 'M', 0x0102, 513, "1990/91", 23, 'M'));
}

// Base of the tests that save a new player. It pairs one filled-in input with the 256 bytes that
// input must give, so a change to one of the two needs the matching change in the other.
class SpielerNeuSpeichern : public SpielerTestliga {
protected:
    // The input of a player whom the generated league does not know.
    TSpielerEingaben neuerSpieler() const {
        TSpielerEingaben e;
        e.verein = vereinsName(0);
        e.nachname = QStringLiteral("Zyszczak");
        // Longer than the field on purpose: 23 characters for a field of 20. The expected record
        // holds the name cut after "Maximil", which is exactly 20 characters with the umlaut
        // counted as one.
        e.vorname = QStringLiteral("Bartholomäus-Maximilian");
        e.neuerName = QStringLiteral("Zyszczak-Öz");
        e.neuerNameAb = QStringLiteral("01.07.2003");
        e.kuenstlername = QStringLiteral("Barti");
        e.geburtsdatum = QStringLiteral("24.12.1979");
        e.nationalitaet1 = QStringLiteral("Polen");
        e.nationalitaet2 = QStringLiteral(" ");
        // Index 3 of the position list, which is stored as the letter 'M'.
        e.position = 3;
        e.rueckennummer = QStringLiteral("23");
        // The year before the season 2001/02, which is why the squad entries expected for this
        // player carry the flag 'M'.
        e.imVereinSeit = QStringLiteral("2000");
        e.bild = QStringLiteral("zyszczak");
        return e;
    }

    // The record the input above gives as player `nr`.
    QByteArray erwarteterSatz(std::uint16_t nr) const {
        // A text field takes one length byte and then its full width, so the next field starts at
        // offset + 1 + width: 6 + 1 + 25 = 32, then 32 + 1 + 20 = 53, and so on. The club number
        // stands at the even offset 148.
        ByteBuilder b(256);
        // Umlauts are single bytes in the file, \xE4 for ä and \xD6 for Ö.
        b.ch(0, 'A').u16(2, nr).ch(4, 'M').pstr(6, 25, "Zyszczak").pstr(32, 20, "Bartholom\xE4us-Maximil");
        // The two dates are stored in different orders: the birth date as day, month, year
        // (24121979), the date of the new name below as year, month, day (20030701). The
        // nationality is reduced to a three-letter code, and the blank second one leaves its field
        // empty.
        b.pstr(53, 20, "Barti").pstr(74, 20, "zyszczak").pstr(95, 8, "24121979").pstr(104, 25, "Zyszczak-\xD6z");
        b.pstr(130, 8, "20030701").pstr(139, 3, "POL").u16(148, verein(0)).pstr(150, 7, "2000");
        b.pstr(158, 7, "2001/02");
        return b.bytes();
    }

    // Passed to the save where no duplicate is expected. Being called is already the failure; the
    // cancel result is returned because the callback has to return one.
    static std::uint8_t keinDuplikat(const QString&) {
        ADD_FAILURE() << "the duplicate dialog was asked";
        return TVerifyEingabeLogik::ErgebnisAbbruch;
    }
};

// Covers the step from input to record without a file. Club, year of joining and last season
// belong to this step as well, since they are part of the expected record.
TEST_F(SpielerNeuSpeichern, TransfersEveryFieldOfTheInput) {
    struct Fall {
        int position;
        char buchstabe;
    };
    // The position index selects a letter: 1 to 4 give T, A, M and S. No selection (-1) is stored
    // as a blank, the empty first entry (0) as a zero byte.
    for (const Fall f : {Fall{-1, ' '}, Fall{0, '\0'}, Fall{1, 'T'}, Fall{2, 'A'}, Fall{3, 'M'}, Fall{4, 'S'}}) {
        TSpieler s;
        nullen(s);
        TSpielerEingaben e = neuerSpieler();
        e.position = f.position;
        UebertrageEingaben(e, s);
        // The transfer sets neither number nor status. The number is therefore expected as 0 and
        // the status byte is set back to 0 below.
        QByteArray erwartet = erwarteterSatz(0);
        erwartet[4] = f.buchstabe;
        erwartet[0] = 0;
        EXPECT_EQ(bytesVon(s), erwartet) << f.position;
    }
    TSpieler s;
    nullen(s);
    TSpielerEingaben e = neuerSpieler();
    // "Datum" is what a date field shows while no date is entered. It must end up as an empty date
    // and not as text in the record.
    e.neuerNameAb = e.geburtsdatum = QStringLiteral("Datum");
    e.nationalitaet1 = QString();
    // A missing picture name is stored as the word "NONE", unlike the other texts, which stay
    // empty.
    e.bild.clear();
    UebertrageEingaben(e, s);
    EXPECT_TRUE(s.NeuerNameAb.empty());
    EXPECT_TRUE(s.Geburtsdatum.empty());
    EXPECT_TRUE(s.Nationalitaet1.empty());
    EXPECT_EQ(s.Bild.str(), "NONE");
}

// The number of a player is the position of his record counted from 1. A new player takes the
// highest deleted number, or the one after the last record when none is deleted.
TEST_F(SpielerNeuSpeichern, NumberAllocationOnPlayerFiles) {
    struct Fall {
        const char* beschreibung;
        std::optional<std::vector<SpielerFix>> datei;  // none: no file
        std::uint16_t nummer;
        bool wiederverwendet;
    };
    const SpielerFix a{.nachname = "Alt"};
    const SpielerFix d{.status = 'D'};
    // In the fourth row records 2 and 4 are deleted and 4 is chosen. In the second the file exists
    // but holds no record, which gives 1 just as the missing file does.
    const Fall faelle[] = {
        {"no player file", std::nullopt, 1, false},
        {"empty player file", std::vector<SpielerFix>{}, 1, false},
        {"none deleted", std::vector<SpielerFix>{a, a, a, a, a}, 6, false},
        {"deleted records", std::vector<SpielerFix>{a, d, a, d, a}, 4, true},
        {"last record deleted", std::vector<SpielerFix>{a, a, d}, 3, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        // Removes the generated file and that of the row before, so the row without a file really
        // has none.
        QFile::remove(spielerDatei());
        if (f.datei) legeSpielerAn(*f.datei);
        const TNeueSpielerNummer n = NeueSpielerNummer();
        EXPECT_EQ(n.nummer, f.nummer);
        EXPECT_EQ(n.wiederverwendet, f.wiederverwendet);
    }
}

// The generated league has 64 players and no deleted one, so the new player becomes number 65 and
// his record is added at the end of the file.
TEST_F(SpielerNeuSpeichern, NewPlayerIsAppendedAndGetsHisSquadEntry) {
    MeldungsRecorder meldungen;
    const int vorher = kaderEintraegeImFile();
    const TSpeicherErgebnis r = SpeichereNeuenSpieler(neuerSpieler(), keinDuplikat);
    EXPECT_EQ(r.art, Art::Gespeichert);
    EXPECT_EQ(r.text, QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison 2001/02 aufgenommen."));

    // An ASSERT, because the record read next lies at the end of the file: 65 records of 256
    // bytes.
    ASSERT_EQ(leseDateiBytes(spielerDatei()).size(), 65 * 256);
    EXPECT_EQ(spielerBytes(65), erwarteterSatz(65));
    EXPECT_EQ(kaderEintraegeImFile(), vorher + 1);
    const std::vector<QByteArray> eintraege = kaderBytes(65);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0], kaderSatz('A', 'M', verein(0), 65, "2000", 23, 'M'));
    // The squad file stays sorted by club, and the season was read again from it.
    const QByteArray datei = leseDateiBytes(kaderDatei());
    // Squad entries are 70 bytes long with the club number at offset 2. With o at the start of an
    // entry, o - 68 is the club number of the entry before it: for o = 70 the offsets 2 and 72 are
    // compared.
    for (qsizetype o = 70; o + 70 <= datei.size(); o += 70) EXPECT_LE(u16an(datei, o - 68), u16an(datei, o + 2));
    EXPECT_TRUE(KaderEintragVon(verein(0), 65).has_value());
    EXPECT_EQ(LigaControl.Saison, std::string_view("2001/02"));
}

TEST_F(SpielerNeuSpeichern, NewPlayerTakesTheHighestDeletedNumberInPlace) {
    MeldungsRecorder meldungen;
    // A full file of ordinary records. The indexes 9 and 39 changed below are the players 10 and
    // 40, and of these two the save must choose 40.
    std::vector<SpielerFix> kartei(64, SpielerFix{.nachname = "Alt"});
    kartei[9] = SpielerFix{.status = 'D'};
    kartei[39] = SpielerFix{.status = 'D'};
    legeSpielerAn(kartei);
    // The squad is emptied, because the generated one may already hold an entry for number 40 and
    // the test counts exactly one at the end.
    legeKaderAn({});
    const QByteArray vorher = leseDateiBytes(spielerDatei());
    ASSERT_EQ(SpeichereNeuenSpieler(neuerSpieler(), keinDuplikat).art, Art::Gespeichert);
    const QByteArray nachher = leseDateiBytes(spielerDatei());
    ASSERT_EQ(nachher.size(), vorher.size());
    // Player 40 occupies the 256 bytes from 39 * 256 on. The parts before and after are compared
    // too, so writing in place must leave the neighbouring records alone.
    EXPECT_EQ(nachher.mid(39 * 256, 256), erwarteterSatz(40));
    EXPECT_EQ(nachher.left(39 * 256), vorher.left(39 * 256));
    EXPECT_EQ(nachher.mid(40 * 256), vorher.mid(40 * 256));
    EXPECT_EQ(kaderBytes(40).size(), 1u);
}

// With the separate store the picture name goes into a file of its own and the player record says
// "NONE". The reference is tied to the player by his number.
TEST_F(SpielerNeuSpeichern, TheSeparatePictureStoreTakesThePictureName) {
    MeldungsRecorder meldungen;
    TSpielerEingaben e = neuerSpieler();
    e.bildSeparat = true;
    ASSERT_EQ(SpeichereNeuenSpieler(e, keinDuplikat).art, Art::Gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(65), 74), QByteArray("NONE"));
    ByteBuilder referenz(50);
    // The reference has 50 bytes: two text fields of 20 characters, each with its length byte,
    // start at 8 and 29, and 29 + 21 = 50. The second is filled with blanks up to its full width
    // rather than left empty.
    referenz.ch(0, 'S').u16(2, 65).pstr(4, 3, "001").pstr(8, 20, "zyszczak").pstr(29, 20, std::string(20, ' '));
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()), referenz.bytes());

    // Ticked with a blank picture name: "NONE" in the record and no reference.
    TSpielerEingaben ohne = neuerSpieler();
    // Another surname than the player saved just above, since `keinDuplikat` fails the test as
    // soon as the save asks about a duplicate.
    ohne.nachname = QStringLiteral("Zbikowski");
    ohne.bild.clear();
    ohne.bildSeparat = true;
    ASSERT_EQ(SpeichereNeuenSpieler(ohne, keinDuplikat).art, Art::Gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(66), 74), QByteArray("NONE"));
    // Still the size of one reference, the one of the first player.
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()).size(), 50);
}

TEST_F(SpielerNeuSpeichern, AFullSquadWritesNothing) {
    MeldungsRecorder meldungen;
    std::vector<QByteArray> voll;
    // Fills all 750 places, spread over four clubs and the players 1 to 64. Entry 64 is player 1
    // again, so the numbers stay within the player file.
    for (int i = 0; i < 750; ++i) voll.push_back(kaderSatz('A', ' ', verein(i % 4), static_cast<std::uint16_t>(i % 64 + 1), "2001", 0, 'M'));
    legeKaderAn(voll);
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    const QByteArray kader = leseDateiBytes(kaderDatei());
    // The room in the squad has to be checked before the player record is written. Otherwise the
    // player file would gain a record whose squad entry has no place, and the comparison of the
    // files below would fail.
    const TSpeicherErgebnis r = SpeichereNeuenSpieler(neuerSpieler(), keinDuplikat);
    EXPECT_EQ(r.art, Art::KaderVoll);
    EXPECT_EQ(r.text, QStringLiteral("Der Spielerkader der Saison 2001/02 ist voll: alle 750 Kadereinträge sind "
                                     "belegt.\rDer Spieler wurde nicht gespeichert."));
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
}

TEST_F(SpielerNeuSpeichern, ACancelledDuplicateDialogWritesNothing) {
    MeldungsRecorder meldungen;
    const TSpieler erster = LeseSpieler(1).value();
    TSpielerEingaben e = neuerSpieler();
    // The names of player 1 together with an unset birth date make the input match an existing
    // player, which brings up the question about a duplicate.
    e.nachname = erster.Nachname.q();
    e.vorname = erster.Vorname.q();
    e.geburtsdatum = QStringLiteral("Datum");
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    const QByteArray kader = leseDateiBytes(kaderDatei());
    int gefragt = 0;
    // The callback stands in for the dialog and runs in the middle of the save. By then the save
    // must have put the players to choose from into `SaisonSpieler`, because the dialog logic
    // reads its list from there.
    const TSpeicherErgebnis r = SpeichereNeuenSpieler(e, [&](const QString& verein) {
        ++gefragt;
        EXPECT_EQ(verein, vereinsName(0));
        TVerifyEingabeLogik dialog;
        dialog.SetzeModus(1);
        dialog.LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
        EXPECT_FALSE(dialog.Kandidaten().empty());
        EXPECT_EQ(dialog.Kandidaten().front().SpielerNummer, 1);
        // Closing without a choice is the cancel. The result is read after it.
        dialog.Schliessen();
        return dialog.Ergebnis();
    });
    // The question is put once, and the cancel is not followed by a second one.
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(r.art, Art::Abgebrochen);
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
}

// The player taken from the duplicate dialog: player 1 of the fixture file.
class SpielerAusDatenbank : public SpielerNeuSpeichern {
protected:
    // Player 1 last belonged to `verein(3)`, a different club from the one in the input. The last
    // season is a parameter because it decides whether the save may update his record.
    void legeAn(const char* letzteSaison) {
        std::vector<SpielerFix> kartei(64, SpielerFix{.nachname = "Alt"});
        kartei[0] = SpielerFix{.nachname = "Kowalski", .vorname = "Jan", .geburt = "01021975", .position = 'A',
                               .verein = verein(3), .seit = "1999", .letzteSaison = letzteSaison};
        legeSpielerAn(kartei);
    }
    // Just enough to find the player: the surname, one letter of the first name and no birth date.
    // The saved record keeps "Jan", his birth date and his position, while club, year and shirt
    // number come from this input.
    TSpielerEingaben eingabe() const {
        TSpielerEingaben e = neuerSpieler();
        e.nachname = QStringLiteral("Kowalski");
        e.vorname = QStringLiteral("J");
        e.geburtsdatum = QStringLiteral("Datum");
        e.imVereinSeit = QStringLiteral("2001");
        return e;
    }
    // Takes the first candidate, as the dialog does.
    static std::uint8_t nimmErsten(const QString&) {
        TVerifyEingabeLogik dialog;
        dialog.SetzeModus(1);
        dialog.LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
        // Choosing comes before reading the result, as the result is what tells the save to use
        // the chosen player instead of creating one.
        EXPECT_TRUE(dialog.UebernehmeAuswahl(0));
        return dialog.Ergebnis();
    }
};

// An existing squad entry blocks the player with the status 'A', 'G' or 'V'. A transferred player,
// status 'T', may join another club in the same season.
TEST_F(SpielerAusDatenbank, APlayerInASquadIsRefusedUnlessTransferred) {
    struct Fall {
        char status;
        bool abgelehnt;
    };
    for (const Fall f : {Fall{'A', true}, Fall{'G', true}, Fall{'V', true}, Fall{'T', false}}) {
        SCOPED_TRACE(f.status);
        MeldungsRecorder meldungen;
        // Both files are written again for each row, since an accepted save changes them.
        legeAn("2000/01");
        legeKaderAn({kaderSatz(f.status, ' ', verein(1), 1, "1999", 4, 'A')});
        const QByteArray spieler = leseDateiBytes(spielerDatei());
        const TSpeicherErgebnis r = SpeichereNeuenSpieler(eingabe(), nimmErsten);
        if (f.abgelehnt) {
            EXPECT_EQ(r.art, Art::BereitsImKader);
            // The club named is that of the squad entry, `verein(1)`, and not the one in the
            // player's record, `verein(3)`.
            EXPECT_EQ(r.text, QStringLiteral("Der Spieler Kowalski, Jan ist bereits im Kader von ") + vereinsName(1) +
                                  QStringLiteral(".\rAus diesem Grund kann er nicht noch einmal aufgenommen werden."));
            EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
            EXPECT_EQ(kaderEintraegeImFile(), 1);
            continue;
        }
        EXPECT_EQ(r.art, Art::Gespeichert);
        const std::vector<QByteArray> eintraege = kaderBytes(1);
        ASSERT_EQ(eintraege.size(), 2u);
        // The position 'A' comes from his record although the input has index 3, which would be
        // 'M'. The flag is blank because 2001 is the first year of the season.
        const QByteArray neu = kaderSatz('A', ' ', verein(0), 1, "2001", 23, 'A');
        // The entry of the old club stays beside the new one, so there are two. The test accepts
        // them in either order.
        EXPECT_TRUE(eintraege[0] == neu || eintraege[1] == neu);
        // The record moves on to this season and club.
        QByteArray satz = spielerSatz(1, SpielerFix{.nachname = "Kowalski", .vorname = "Jan", .geburt = "01021975",
                                                     .position = 'A', .verein = verein(0), .seit = "2001",
                                                     .letzteSaison = "2001/02"});
        EXPECT_EQ(spielerBytes(1), satz);
        EXPECT_EQ(leseDateiBytes(spielerDatei()).size(), 64 * 256) << "no new record";
    }
}

// The record names 2003/04, which is later than the open season 2001/02. Entering the player into
// the older season must not set his record back, so the squad entry is the one thing written.
TEST_F(SpielerAusDatenbank, APlayerOfALaterSeasonKeepsHisRecord) {
    MeldungsRecorder meldungen;
    legeAn("2003/04");
    legeKaderAn({});
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    ASSERT_EQ(SpeichereNeuenSpieler(eingabe(), nimmErsten).art, Art::Gespeichert);
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
    const std::vector<QByteArray> eintraege = kaderBytes(1);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0], kaderSatz('A', ' ', verein(0), 1, "2001", 23, 'A'));
}

TEST_F(SpielerNeuSpeichern, AFailingSquadWriteLeavesTheCompletePlayerAndSaysSo) {
    MeldungsRecorder meldungen;
    const QByteArray kader = leseDateiBytes(kaderDatei());
    // A directory where the squad save puts its temporary file.
    ASSERT_TRUE(QDir(liga.datenPfad).mkpath(QStringLiteral("2001-02N.TMP/gesperrt")));
    try {
        SpeichereNeuenSpieler(neuerSpieler(), keinDuplikat);
        ADD_FAILURE() << "no error";
    } catch (const IoFehler& fehler) {
        // Only the end is compared. The beginning is the message of the file error itself, to
        // which the save adds what has been stored and what has not.
        EXPECT_TRUE(fehler.meldung().endsWith(QStringLiteral(
            "\rDer Spieler wurde in die Spieler Datenbank aufgenommen, hat aber keinen Eintrag im Kader der Saison "
            "2001/02.")));
    }
    // The player is written before the squad, so his record is complete when the second write
    // fails and is not taken back.
    EXPECT_EQ(spielerBytes(65), erwarteterSatz(65));
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
    EXPECT_FALSE(KaderEintragVon(verein(0), 65).has_value()) << "the squad in memory is the file's";
    EXPECT_EQ(LigaControl.Saison, std::string_view("2001/02"));
}

// Base of the tests that change player 1 of the first club. It prepares the call as the squad view
// would, with the season open, the player in the season list and his record handed over.
class SpielerAendern : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        // Needs the season opened by the base class, because the entry is looked up in the squad
        // in memory. What is kept is the index into `Kader`.
        eintrag = KaderEintragVon(verein(0), 1).value();
        // The squad view holds the club's players and hands the chosen one over.
        ClearSaisonSpieler();
        SaisonSpieler[1] = LeseSpieler(1).value();
        aufruf.verein = verein(0);
        aufruf.spieler = 1;
        // A copy of the record as it was at the call. A test that writes another player file has
        // to renew both this copy and the season list.
        aufruf.uebergeben = SaisonSpieler[1];
    }
    TSpielerEingaben eingaben() const {
        // Reads the squad entry at the time of the call, so input built after a save shows the
        // values just saved.
        return AenderungsEingaben(aufruf.uebergeben, &Kader[eintrag], vereinsName(0), false);
    }

    std::size_t eintrag = 0;
    TAenderungsAufruf aufruf;
};

TEST_F(SpielerAendern, TheInputShowsTheRecordAndTheSquadEntry) {
    const TSpieler& s = aufruf.uebergeben;
    const TSpielerEingaben e = eingaben();
    EXPECT_EQ(e.nachname, s.Nachname.q().trimmed());
    // The stored day, month and year get their dots back: 01021975 is shown as 01.02.1975.
    EXPECT_EQ(e.geburtsdatum, s.Geburtsdatum.q().mid(0, 2) + u'.' + s.Geburtsdatum.q().mid(2, 2) + u'.' +
                                  s.Geburtsdatum.q().mid(4));
    EXPECT_EQ(e.neuerNameAb, QStringLiteral("Datum"));
    EXPECT_EQ(e.kaderStatus, 0);
    EXPECT_EQ(e.position, 1) << "goalkeeper";
    EXPECT_EQ(e.rueckennummer, QStringLiteral("1"));
    EXPECT_EQ(e.imVereinSeit, QStringLiteral("2001/02"));
    EXPECT_TRUE(e.bild.isEmpty()) << "NONE shows no name";

    // A copy, so that trying the four statuses leaves the squad in memory as it was.
    TKaderEintrag k = Kader[eintrag];
    struct Fall {
        char status;
        int index;
    };
    for (const Fall f : {Fall{'A', 0}, Fall{'G', 1}, Fall{'T', 2}, Fall{'V', 3}}) {
        k.KaderStatus = f.status;
        EXPECT_EQ(AenderungsEingaben(s, &k, {}, false).kaderStatus, f.index);
    }
}

TEST_F(SpielerAendern, SavesRecordAndSquadEntry) {
    struct Fall {
        int index;
        char status;
    };
    // The status list gives A, G, T and V for 0 to 3. No selection (-1) counts as 'A'.
    for (const Fall f : {Fall{-1, 'A'}, Fall{0, 'A'}, Fall{1, 'G'}, Fall{2, 'T'}, Fall{3, 'V'}}) {
        SCOPED_TRACE(f.index);
        TSpielerEingaben e = eingaben();
        e.vorname = QStringLiteral("Jörg");
        e.kaderStatus = f.index;
        e.position = 4;
        e.rueckennummer = QStringLiteral("19");
        e.imVereinSeit = QStringLiteral("2000");
        ASSERT_EQ(SpeichereGeaenderteDaten(e, aufruf).art, Art::Gespeichert);
        const QByteArray satz = spielerBytes(1);
        EXPECT_EQ(pstrAn(satz, 32), QByteArray("J\xF6rg"));
        EXPECT_EQ(u8an(satz, 4), 'S');
        // The record takes club, year and season as well, since no later season is stored in it.
        EXPECT_EQ(u16an(satz, 148), verein(0));
        EXPECT_EQ(pstrAn(satz, 150), QByteArray("2000"));
        EXPECT_EQ(pstrAn(satz, 158), QByteArray("2001/02"));
        EXPECT_EQ(SaisonSpieler[1].Vorname.q(), QStringLiteral("Jörg")) << "the season's players change too";
        const std::vector<QByteArray> eintraege = kaderBytes(1);
        ASSERT_EQ(eintraege.size(), 1u);
        // The shorter text keeps the bytes after it, as every text field of a record does.
        QByteArray erwartet = kaderSatz(f.status, 'M', verein(0), 1, "2001/02", 19, 'S');
        // The field held "2001/02" and now gets the length 4 and "2000" in the bytes 7 to 10. The
        // bytes 11 to 13 still hold "/02", and the length byte is what ends the text.
        erwartet[6] = 4;
        erwartet.replace(7, 4, "2000");
        EXPECT_EQ(eintraege[0], erwartet);
        // Sets the status in memory back, so the next row starts from an active player and not
        // from one transferred or loaned by this row.
        Kader[eintrag].KaderStatus = 'A';
    }
}

TEST_F(SpielerAendern, AnOlderSeasonDoesNotTakeThePlayerBack) {
    // The player's record already names a later season and another club.
    std::vector<SpielerFix> kartei(64, SpielerFix{.nachname = "Alt"});
    kartei[0] = SpielerFix{.nachname = "Kowalski", .vorname = "Jan", .verein = verein(2), .seit = "2003",
                           .letzteSaison = "2003/04"};
    legeSpielerAn(kartei);
    // The list and the call still hold the record read in `SetUp`, before the file was replaced.
    SaisonSpieler[1] = LeseSpieler(1).value();
    aufruf.uebergeben = SaisonSpieler[1];
    TSpielerEingaben e = eingaben();
    e.vorname = QStringLiteral("Johann");
    ASSERT_EQ(SpeichereGeaenderteDaten(e, aufruf).art, Art::Gespeichert);
    const QByteArray satz = spielerBytes(1);
    // Personal data such as the first name is updated even so. Club, year and last season keep the
    // values of the later season.
    EXPECT_EQ(pstrAn(satz, 32), QByteArray("Johann"));
    EXPECT_EQ(pstrAn(satz, 158), QByteArray("2003/04"));
    EXPECT_EQ(u16an(satz, 148), verein(2));
    EXPECT_EQ(pstrAn(satz, 150), QByteArray("2003"));
    EXPECT_EQ(pstrAn(kaderBytes(1)[0], 6), QByteArray("2001/02")) << "the squad entry takes the input";
}

TEST_F(SpielerAendern, NoPlayerNoWrite) {
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    const QByteArray kader = leseDateiBytes(kaderDatei());
    // Zero stands for no player chosen. The record handed over is still filled, so the refusal has
    // to come from this number.
    aufruf.spieler = 0;
    const TSpeicherErgebnis r = SpeichereGeaenderteDaten(eingaben(), aufruf);
    EXPECT_EQ(r.art, Art::KeinSpieler);
    EXPECT_EQ(r.text, QStringLiteral("Es ist kein Spieler zur Änderung ausgewählt.\rEs wurde nichts gespeichert."));
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
}

TEST_F(SpielerAendern, PictureReferenceIsSetAndRemoved) {
    TSpielerEingaben e = eingaben();
    e.bild = QStringLiteral("jan_k");
    e.bildSeparat = true;
    ASSERT_EQ(SpeichereGeaenderteDaten(e, aufruf).art, Art::Gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(1), 74), QByteArray("NONE"));
    EXPECT_EQ(SaisonSpieler[1].Bild.str(), "jan_k") << "the season list keeps the name it shows";
    ByteBuilder referenz(50);
    referenz.ch(0, 'S').u16(2, 1).pstr(4, 3, "001").pstr(8, 20, "jan_k").pstr(29, 20, std::string(20, ' '));
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()), referenz.bytes());

    e.bildSeparat = false;
    // Tells the save that the player had a separate picture when the window was opened. Together
    // with the cleared tick in the input this means that the reference has to go.
    aufruf.bildSeparat = true;
    ASSERT_EQ(SpeichereGeaenderteDaten(e, aufruf).art, Art::Gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(1), 74), QByteArray("jan_k"));
    ByteBuilder frei(50);
    // The reference is not cut out of the file: it stays in place with the status 'D', blanked
    // texts and no player number, and the file keeps its 50 bytes.
    frei.ch(0, 'D').pstr(4, 3, "   ").pstr(8, 20, std::string(20, ' ')).pstr(29, 20, std::string(20, ' '));
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()), frei.bytes());
}

TEST_F(SpielerAendern, AFailingSquadWriteKeepsTheSquadAsTheFileHoldsIt) {
    const QByteArray kader = leseDateiBytes(kaderDatei());
    // A copy for the comparison at the end. After the failed write the entry in memory must equal
    // it again, or the shirt number 44 would be shown although the file does not hold it.
    const TKaderEintrag vorher = Kader[eintrag];
    ASSERT_TRUE(QDir(liga.datenPfad).mkpath(QStringLiteral("2001-02N.TMP/gesperrt")));
    TSpielerEingaben e = eingaben();
    e.vorname = QStringLiteral("Johann");
    e.rueckennummer = QStringLiteral("44");
    try {
        SpeichereGeaenderteDaten(e, aufruf);
        ADD_FAILURE() << "no error";
    } catch (const IoFehler& fehler) {
        EXPECT_TRUE(fehler.meldung().endsWith(
            QStringLiteral("\rDie Spielerdaten wurden gespeichert, der Kadereintrag aber nicht.")));
    }
    // The player record is saved first here too and keeps the new name.
    EXPECT_EQ(pstrAn(spielerBytes(1), 32), QByteArray("Johann"));
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
    EXPECT_EQ(bytesVon(Kader[eintrag]), bytesVon(vorher));
}

}  // namespace

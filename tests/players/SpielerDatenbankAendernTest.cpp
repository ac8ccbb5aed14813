// Changing a stored player without a window: the list line, the rename guard, the record the
// input gives (every byte the dialog does not show kept) and the save with its picture reference.

#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/IoFehler.h"
#include "core/SpielerDatei.h"
#include "core/TSeparateDatenClass.h"
#include "core/VereinsLookups.h"
#include "players/SpielerDatenbankAendern.h"
#include "support/MeldungsRecorder.h"

namespace {

// Copies the raw memory of the record, so a comparison also covers reserved bytes that have no
// accessor. It can be set against the 256 bytes of a place in the player file only because
// TSpieler has the same layout.
QByteArray bytesVon(const TSpieler& s) { return QByteArray(reinterpret_cast<const char*>(&s), sizeof(TSpieler)); }

// Input is derived from the stored record and then altered field by field, so each test names only
// what it changes.
class SpielerDatenbankAendernTest : public SpielerTestliga {
protected:
    // The input that shows the record unchanged.
    TSpielerAenderung unveraendert(std::uint16_t nr) {
        // A player that cannot be read marks the test as failed but does not stop it: the input is
        // then built from an empty record. The second argument of AenderungAusSatz is the state of
        // the box for a separately kept picture, here not ticked.
        const std::optional<TSpieler> s = LeseSpieler(nr);
        EXPECT_TRUE(s.has_value());
        return AenderungAusSatz(s.value_or(TSpieler{}), false);
    }
    // Loads the player alone into SaisonSpieler[1].
    void alsAuswahl(std::uint16_t nr) {
        // SpeichereSpielerAenderung takes an index into SaisonSpieler, not a player number, so the
        // tests pass 1 whichever player was loaded. Clearing first leaves no entries of an earlier
        // selection behind slot 1. The value() call throws if the player does not exist.
        ClearSaisonSpieler();
        SaisonSpieler[1] = LeseSpieler(nr).value();
    }
};

// The brackets hold position and club, joined by a comma if both are there, and stay as "()" if
// neither is. First name and birth date are added before them only when present.
TEST_F(SpielerDatenbankAendernTest, ListLineHasItsBracketsAlways) {
    struct Fall {
        SpielerFix spieler;
        bool mitVerein;
        QString erwartet;
    };
    // The club's name comes from the fixture, so it is put into the expected lines at run time.
    const QString vereinText = vereinsName(0);
    // The last case reaches the limit of 70 characters. Its full line has 25 + 2 + 20 + 2 + 10 + 1
    // + 12 = 72, so the last two are cut and it ends in "(Mittelfel", without the closing bracket.
    const Fall faelle[] = {
        {{.nachname = "Maier"}, false, QStringLiteral("Maier ()")},
        {{.nachname = "Maier", .vorname = "Udo"}, false, QStringLiteral("Maier, Udo ()")},
        {{.nachname = "Maier", .vorname = "Udo", .geburt = "03041975"}, false, QStringLiteral("Maier, Udo, 03.04.1975 ()")},
        {{.nachname = "Maier", .position = 'T'}, false, QStringLiteral("Maier (Tor)")},
        {{.nachname = "Maier", .position = 'S'}, true, QStringLiteral("Maier (Sturm, ") + vereinText + QStringLiteral(")")},
        {{.nachname = "Maier"}, true, QStringLiteral("Maier (") + vereinText + QStringLiteral(")")},
        {{.nachname = "Abcdefghijklmnopqrstuvwxy", .vorname = "Abcdefghijklmnopqrst", .geburt = "01011990",
          .position = 'M'},
         false, QStringLiteral("Abcdefghijklmnopqrstuvwxy, Abcdefghijklmnopqrst, 01.01.1990 (Mittelfeld)").left(70)},
    };
    for (const Fall& f : faelle) {
        SpielerFix s = f.spieler;
        // Club number 0 means no club and gives no club text.
        s.verein = f.mitVerein ? verein(0) : 0;
        EXPECT_EQ(SpielerAendernListenZeile(spielerAus(1, s)), f.erwartet) << f.erwartet.toStdString();
    }
}

TEST_F(SpielerDatenbankAendernTest, RenameGuard) {
    // The three are addressed below as players 1 to 3, in the order of this list. The file holds
    // one byte per character, so ü is written as \xFC here, while the input carries it as a
    // QString; the guard has to match the two.
    legeSpielerAn({{.nachname = "M\xFCller", .vorname = "Anton", .geburt = "01011980"},
                   {.nachname = "M\xFCller", .vorname = "Karl", .geburt = "01011980"},
                   {.nachname = "Schulz", .vorname = "Egon", .geburt = "02021982"}});
    struct Fall {
        const char* beschreibung;
        std::uint16_t spieler;
        std::function<void(TSpielerAenderung&)> aendere;
        bool vergeben;
    };
    // A name counts as taken only if surname, first name and birth date all agree with another
    // player. Müller, Anton is taken with 01.01.1980 but free with 05.05.1985. The case that
    // changes only the games shows that a player's own record does not count as a namesake.
    const Fall faelle[] = {
        {"first name changed to a namesake's", 2, [](TSpielerAenderung& e) { e.vorname = QStringLiteral("Anton"); }, true},
        {"surname changed to another player's", 3,
         [](TSpielerAenderung& e) {
             e.nachname = QStringLiteral("Müller");
             e.vorname = QStringLiteral("Karl");
             e.geburtsdatum = QStringLiteral("01.01.1980");
         },
         true},
        {"fields other than names", 2, [](TSpielerAenderung& e) { e.spiele = QStringLiteral("12"); }, false},
        {"a new name of nobody", 2, [](TSpielerAenderung& e) { e.nachname = QStringLiteral("Zander"); }, false},
        {"another birth date", 2,
         [](TSpielerAenderung& e) {
             e.vorname = QStringLiteral("Anton");
             e.geburtsdatum = QStringLiteral("05.05.1985");
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        ClearSaisonSpieler();
        // Player 3 stands in slot 1 as a marker. If the guard used the shared array for its search
        // and did not restore it, slot 1 would change or a hit would remain in slot 2, where
        // number 0 means empty.
        SaisonSpieler[1] = LeseSpieler(3).value();
        TSpielerAenderung e = unveraendert(f.spieler);
        f.aendere(e);
        EXPECT_EQ(NameSchonVergeben(f.spieler, e), f.vergeben);
        // SaisonSpieler is as it was.
        EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 3);
        EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 0);
    }
}

TEST_F(SpielerDatenbankAendernTest, RefusedRenameWritesNothing) {
    MeldungsRecorder meldungen;
    legeSpielerAn({{.nachname = "M\xFCller", .vorname = "Anton", .geburt = "01011980"},
                   {.nachname = "M\xFCller", .vorname = "Karl", .geburt = "01011980"}});
    // The whole file is compared, so a write to any other record would show as well.
    const QByteArray vorher = leseDateiBytes(spielerDatei());
    alsAuswahl(2);
    TSpielerAenderung e = unveraendert(2);
    e.vorname = QStringLiteral("Anton");
    EXPECT_FALSE(SpeichereSpielerAenderung(1, e, false).gespeichert);
    EXPECT_EQ(leseDateiBytes(spielerDatei()), vorher);
}

TEST_F(SpielerDatenbankAendernTest, RebuildKeepsEveryByteTheDialogDoesNotShow) {
    // A stored record with its reserved bytes, last season and trailing bytes set.
    ByteBuilder b(256);
    // The x at +1 and the y at +5 are reserved bytes that the input does not carry. They must come
    // out of the rebuild unchanged, as must the number at +147 and the last season at +158.
    b.ch(0, 'A').ch(1, 'x').u16(2, 1).ch(4, 'A').ch(5, 'y').pstr(6, 25, "Alt").pstr(32, 20, "Vor");
    b.pstr(53, 20, "Kuenstler").pstr(74, 20, "altbild").pstr(95, 8, "01011970").pstr(104, 25, "Neu");
    b.pstr(130, 8, "19990101").pstr(139, 3, "BRD").pstr(143, 3, "AUT").u8(147, 7).u16(148, verein(1));
    b.pstr(150, 7, "1995").pstr(158, 7, "1999/00").u16(166, 100).u16(168, 20);
    // Each byte from 170 on holds its own offset, which fits into one byte up to 255. A tail that
    // was cleared or moved by even one place would therefore differ.
    for (std::size_t o = 170; o < 256; ++o) b.u8(o, static_cast<std::uint8_t>(o));
    schreibeDateiBytes(spielerDatei(), b.bytes());
    const TSpieler gespeichert = LeseSpieler(1).value();

    TSpielerAenderung e = AenderungAusSatz(gespeichert, false);
    // The record stores a three-letter code and the input shows the country's name, so BRD has to
    // be translated here and translated back when the record is built.
    EXPECT_EQ(e.nationalitaet1, QStringLiteral("Deutschland"));
    e.nachname = QStringLiteral("Berger");
    e.vorname = QStringLiteral("Paul");
    e.neuerName.clear();
    // "Datum" is accepted as no date as long as the new name is empty, and the field at +130 then
    // becomes empty. A real date without a new name is refused, as the input checks below show.
    e.neuerNameAb = QStringLiteral("Datum");
    e.kuenstlername.clear();
    e.geburtsdatum = QStringLiteral("24.12.1979");
    // A single blank stands for no nationality, so the stored AUT becomes an empty text.
    e.nationalitaet2 = QStringLiteral(" ");
    e.bild = QStringLiteral("berger");
    e.imVereinSeit = QStringLiteral("1998");
    e.letzterVerein = vereinsName(2);
    // Position 4 is stored as the letter S.
    e.position = 4;
    // An empty number field is stored as 0, so the 100 games do not survive.
    e.spiele.clear();
    e.tore = QStringLiteral("7");
    ASSERT_TRUE(PruefeAenderung(e).ok);

    // Fields the input empties are left out here, since the builder's zero bytes already are an
    // empty text: artist name, new name, its date and the second nationality.
    ByteBuilder erwartet(256);
    erwartet.ch(0, 'A').ch(1, 'x').u16(2, 1).ch(4, 'S').ch(5, 'y').pstr(6, 25, "Berger").pstr(32, 20, "Paul");
    erwartet.pstr(74, 20, "berger").pstr(95, 8, "24121979").pstr(139, 3, "BRD").u8(147, 7).u16(148, verein(2));
    erwartet.pstr(150, 7, "1998").pstr(158, 7, "1999/00").u16(166, 0).u16(168, 7);
    for (std::size_t o = 170; o < 256; ++o) erwartet.u8(o, static_cast<std::uint8_t>(o));
    // The texts keep the bytes behind their length as stored.
    QByteArray gebaut = bytesVon(BaueGeaendertenSatz(gespeichert, e));
    const QByteArray soll = erwartet.bytes();
    struct Feld {
        int von, laenge;
    };
    // Each length is the length byte plus the text's capacity, for example 1 + 25 for the surname
    // at +6.
    for (const Feld f : {Feld{6, 26}, Feld{32, 21}, Feld{53, 21}, Feld{74, 21}, Feld{95, 9}, Feld{104, 26},
                         Feld{130, 9}, Feld{139, 4}, Feld{143, 4}, Feld{150, 8}, Feld{158, 8}}) {
        // The length byte is read as unsigned, and only it and the used characters are compared.
        // For "Berger" these are 7 of the 26 bytes. The emptied artist name compares just its
        // length 0, so the letters of "Kuenstler" may still stand behind it.
        const int n = static_cast<std::uint8_t>(gebaut[f.von]);
        EXPECT_EQ(gebaut.mid(f.von, 1 + n), soll.mid(f.von, 1 + n)) << f.von;
        // Filling with zeros of the same length, rather than removing, keeps the offsets of the
        // fields that follow.
        gebaut.replace(f.von, f.laenge, QByteArray(f.laenge, '\0'));
    }
    QByteArray sollOhneTexte = soll;
    for (const Feld f : {Feld{6, 26}, Feld{32, 21}, Feld{53, 21}, Feld{74, 21}, Feld{95, 9}, Feld{104, 26},
                         Feld{130, 9}, Feld{139, 4}, Feld{143, 4}, Feld{150, 8}, Feld{158, 8}})
        sollOhneTexte.replace(f.von, f.laenge, QByteArray(f.laenge, '\0'));
    // With the texts blanked on both sides, this covers all that is left: status, position,
    // numbers, reserved bytes and the tail.
    EXPECT_EQ(gebaut, sollOhneTexte);

    // Saved, the file holds the record.
    MeldungsRecorder meldungen;
    alsAuswahl(1);
    const TAenderungsErgebnis r = SpeichereSpielerAenderung(1, e, false);
    ASSERT_TRUE(r.gespeichert);
    // Rows count from 0 and SaisonSpieler from 1, so slot 1 is row 0.
    EXPECT_EQ(r.zeile, 0);
    EXPECT_EQ(spielerBytes(1), bytesVon(BaueGeaendertenSatz(gespeichert, e)));
    // A save also has to bring the entry in memory up to date, since the list line is made from
    // it.
    EXPECT_EQ(SaisonSpieler[1].Nachname.str(), "Berger");
}

TEST_F(SpielerDatenbankAendernTest, ARecordCarryingAnotherNumberIsNotWrittenOver) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    legeSpielerAn({{.nachname = "Erster"}, {.nachname = "Zweiter"}});
    // The second place holds a record that carries the number 7.
    QByteArray datei = leseDateiBytes(spielerDatei());
    // The second record starts at byte 256 and its number is a little-endian word at +2. Setting
    // the low byte turns 2 into 7 while the record stays in place 2.
    datei[256 + 2] = 7;
    schreibeDateiBytes(spielerDatei(), datei);
    ClearSaisonSpieler();
    // The selection is built directly instead of being read from the damaged place, and carries
    // the number 2 that belongs there.
    SaisonSpieler[1] = spielerAus(2, {.nachname = "Zweiter"});
    TSpielerAenderung e = AenderungAusSatz(SaisonSpieler[1], false);
    e.nachname = QStringLiteral("Dritter");
    // The exception must come before both the write and the update of the slot: the file and the
    // surname in memory are checked to be the old ones.
    EXPECT_THROW(SpeichereSpielerAenderung(1, e, false), IoFehler);
    EXPECT_EQ(leseDateiBytes(spielerDatei()), datei);
    EXPECT_EQ(SaisonSpieler[1].Nachname.str(), "Zweiter");
    // The loop below would also pass with no message at all, so at least one is demanded first.
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(SpielerDatenbankAendernTest, InputChecksInTheirOrder) {
    const TSpielerAenderung gut = unveraendert(1);
    ASSERT_TRUE(PruefeAenderung(gut).ok);
    struct Fall {
        std::function<void(TSpielerAenderung&)> aendere;
        QString text;
        AendernFeld feld;
    };
    // Each case spoils a copy of a valid input in one respect and names the field the refusal must
    // point to.
    const Fall faelle[] = {
        {[](TSpielerAenderung& e) { e.nachname.clear(); }, QStringLiteral("Bitte geben Sie einen Namen ein."),
         AendernFeld::Edit2},
        {[](TSpielerAenderung& e) {
             e.neuerName.clear();
             e.neuerNameAb = QStringLiteral("01.07.2003");
         },
         QStringLiteral("Bitte geben Sie einen neuen Namen ein."), AendernFeld::Edit4},
        {[](TSpielerAenderung& e) { e.nationalitaet1 = e.nationalitaet2 = QStringLiteral("Polen"); },
         QStringLiteral("Die 1. und 2. Nationalität kann nicht identisch sein."), AendernFeld::ComboBox1},
        {[](TSpielerAenderung& e) { e.bild = QStringLiteral("foto.jpg"); },
         QStringLiteral("Bitte das \"Spielerbild\" ohne die Datei Erweiterung angegeben."), AendernFeld::Edit6},
        {[](TSpielerAenderung& e) { e.bild = QStringLiteral("../foto"); }, QString(), AendernFeld::Edit6},
        {[](TSpielerAenderung& e) { e.imVereinSeit = QStringLiteral("19"); },
         QStringLiteral("Fehlerhafte Eingabe von \"Im Verein ab Saison\"."), AendernFeld::Edit7},
    };
    for (const Fall& f : faelle) {
        TSpielerAenderung e = gut;
        f.aendere(e);
        const TAendernPruefung p = PruefeAenderung(e);
        EXPECT_FALSE(p.ok);
        // An empty expected text means that the wording is not compared. For "../foto" only the
        // refusal and its field are fixed.
        if (!f.text.isEmpty()) {
            EXPECT_EQ(p.text, f.text);
        }
        EXPECT_EQ(p.feld, f.feld);
    }
    // The blank first nationality twice is no error.
    TSpielerAenderung e = gut;
    e.nationalitaet1 = e.nationalitaet2 = QStringLiteral(" ");
    EXPECT_TRUE(PruefeAenderung(e).ok);
}

// The three parts build on each other: the first save creates the reference, the second must keep
// it and the third removes it. Each part reloads player 5, so it starts from what the save before
// really wrote.
TEST_F(SpielerDatenbankAendernTest, PictureReferenceSetKeptAndRemoved) {
    MeldungsRecorder meldungen;
    // Builds a new store object for each call, so the answer does not depend on an object made
    // before the save.
    const auto referenz = [this] {
        return TSeparateDaten(LigaControl.StammPfad, LigaControl.StammExt.sv()).SpielerBild(5, LigaControl.StammExt.sv());
    };
    // Kept in the separate store: the record holds "NONE".
    alsAuswahl(5);
    TSpielerAenderung e = unveraendert(5);
    e.bild = QStringLiteral("portrait");
    e.bildSeparat = true;
    ASSERT_TRUE(SpeichereSpielerAenderung(1, e, false).gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(5), 74), QByteArray("NONE"));
    // The store then holds exactly one 50-byte record: mark S, player number at +2, picture name
    // at +8 and a second text of 20 blanks at +29.
    ByteBuilder satz(50);
    satz.ch(0, 'S').u16(2, 5).pstr(4, 3, "001").pstr(8, 20, "portrait").pstr(29, 20, std::string(20, ' '));
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()), satz.bytes());

    // Chosen again: the picture comes from the store, the box stays ticked, a save keeps it.
    alsAuswahl(5);
    // The record itself says only "NONE". WaehleSpieler replaces that with the name from the store
    // and reports through bildSeparat where it came from.
    const TGewaehlterSpieler gewaehlt = WaehleSpieler(SaisonSpieler[1]);
    EXPECT_TRUE(gewaehlt.bildSeparat);
    EXPECT_EQ(gewaehlt.spieler.Bild.str(), "portrait");
    // The slot takes over the resolved record, as the change then starts from the picture name and
    // not from "NONE".
    SaisonSpieler[1] = gewaehlt.spieler;
    TSpielerAenderung wieder = AenderungAusSatz(gewaehlt.spieler, gewaehlt.bildSeparat);
    EXPECT_TRUE(wieder.bildSeparat);
    ASSERT_TRUE(SpeichereSpielerAenderung(1, wieder, true).gespeichert);
    EXPECT_EQ(referenz(), QStringLiteral("portrait"));

    // The box cleared: the name goes into the record and the reference is removed.
    alsAuswahl(5);
    // Only the box changes; the input still carries "portrait", which is how the name gets back
    // into the record. The last argument is true in this save and the one before, where a
    // reference already exists, and false where there was none.
    wieder.bildSeparat = false;
    ASSERT_TRUE(SpeichereSpielerAenderung(1, wieder, true).gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(5), 74), QByteArray("portrait"));
    EXPECT_EQ(referenz(), QStringLiteral("NONE"));
    // Removing a reference marks its record with D; the record itself stays in the file.
    EXPECT_EQ(leseDateiBytes(zusatzInfoDatei()).at(0), 'D');
}

}  // namespace

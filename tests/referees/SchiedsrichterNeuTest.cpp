// Entering a new referee without the window: the checks in their order, the record number
// (first deleted record, else after the last one, 1 for a missing file), the record against one
// built offset by offset (also over a reused record that still holds bytes), a missing
// directory and a write the file layer refuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/IoFehler.h"
#include "players/PersonenBild.h"
#include "referees/SchiedsrichterNeu.h"
#include "referees/SchiriFixtur.h"
#include "support/MeldungsRecorder.h"

namespace {

using SchiedsrichterNeuTest = SchiriDateiTest;

// The least input the checks accept: function index 0 and a name, the same as the case {0, "Merk",
// ""} below. The file tests use it where the content of the record does not matter.
TSchiedsrichterNeuEingabe gueltig() {
    TSchiedsrichterNeuEingabe e;
    e.Funktion = 0;
    e.Name = QStringLiteral("Merk");
    return e;
}

TEST(SchiedsrichterNeuPruefung, ChecksInTheirOrder) {
    const QString funktion = QStringLiteral("Bitte wählen Sie die Schiedsrichter Funktion aus.");
    const QString name = QStringLiteral("Bitte geben Sie einen Namen ein.");
    const QString endung = QStringLiteral("Bitte das \"Schiedsrichterbild\" ohne die Datei Erweiterung angegeben.");
    // The first rows break several rules at once to fix the order: {-1, "", "a.jpg"} breaks all
    // three and must give the text for the function, {0, "   ", "a.jpg"} the one for the name.
    // From the third row on only the picture name is at issue. std::nullopt stands for no
    // objection, and feld is then not compared.
    const struct {
        int funktionIndex;
        const char* name;
        const char* bild;
        std::optional<QString> text;
        SchiriNeuFeld feld;
    } faelle[] = {
        {-1, "", "a.jpg", funktion, SchiriNeuFeld::Funktion},
        {0, "   ", "a.jpg", name, SchiriNeuFeld::Name},
        {1, "Merk", "merk.jpg", endung, SchiriNeuFeld::Bild},
        {2, "Merk", "MERK.Bmp", endung, SchiriNeuFeld::Bild},
        {2, "Merk", "a.jpg.alt", endung, SchiriNeuFeld::Bild},
        {0, "Merk", "../merk", BildnameUngueltigText(), SchiriNeuFeld::Bild},
        {0, "Merk", "bilder/merk", BildnameUngueltigText(), SchiriNeuFeld::Bild},
        {0, "Merk", "c:merk", BildnameUngueltigText(), SchiriNeuFeld::Bild},
        {0, "Merk", "", std::nullopt, {}},
        {2, "Merk", "merk_2004", std::nullopt, {}},
    };
    for (const auto& f : faelle) {
        TSchiedsrichterNeuEingabe e;
        e.Funktion = f.funktionIndex;
        e.Name = QString::fromLatin1(f.name);
        e.Bild = QString::fromLatin1(f.bild);
        // Trimming comes first, as it turns the name of three blanks into an empty one.
        const auto einwand = PruefeNeuenSchiedsrichter(Getrimmt(e));
        // Has to be an ASSERT: with an objection where none is expected, the loop would go on to
        // read the empty f.text.
        ASSERT_EQ(einwand.has_value(), f.text.has_value()) << f.name << " " << f.bild;
        if (!einwand) continue;
        EXPECT_EQ(einwand->Text, *f.text);
        EXPECT_EQ(einwand->Feld, f.feld);
    }
}

TEST(SchiedsrichterNeuPruefung, TrimmedFieldsAndTheRemarkAsTyped) {
    TSchiedsrichterNeuEingabe e;
    e.Name = QStringLiteral("  Merk ");
    e.Vorname = QStringLiteral(" Markus");
    e.Wohnort = QStringLiteral("Otterbach  ");
    e.Verband = QStringLiteral(" Südwest ");
    e.Verein = QStringLiteral(" 1. FC ");
    e.Bild = QStringLiteral(" merk ");
    e.Bemerkung = QStringLiteral(" Zahnarzt\r\n");
    const TSchiedsrichterNeuEingabe t = Getrimmt(e);
    // Joined by bars, the six fields are compared in one go, and a blank left at either end would
    // show. The remark is compared with the input instead, leading blank and line break included.
    EXPECT_EQ(t.Name + u'|' + t.Vorname + u'|' + t.Wohnort + u'|' + t.Verband + u'|' + t.Verein + u'|' + t.Bild,
              QStringLiteral("Merk|Markus|Otterbach|Südwest|1. FC|merk"));
    EXPECT_EQ(t.Bemerkung, e.Bemerkung);
}

TEST_F(SchiedsrichterNeuTest, TheRecordOffsetByOffset) {
    TSchiedsrichterNeuEingabe e;
    e.Status = 1;
    e.Funktion = 2;
    e.Doktor = true;
    e.Name = QStringLiteral("Müller");
    e.Vorname = QStringLiteral("Hans-Peter");
    e.Geburtsdatum = QStringLiteral("01.02.1960");
    e.Wohnort = QStringLiteral("Bad Münstereifel");
    e.Verband = QStringLiteral("Mittelrhein");
    e.Verein = QStringLiteral("SV Rhenania");
    e.Bild = QStringLiteral("mueller_h");
    e.Bemerkung = QStringLiteral("Zeile 1\r\nZeile 2");
    // The strings follow each other by length byte and room, for example 7 + 1 + 25 = 33 and 33 +
    // 1 + 15 = 49. The number 7 stands at 0 and again at 4, the birth date loses its points
    // ("01.02.1960" becomes "01021960"), and ü is the single byte FC. A digit or a letter from a
    // to f straight after \xFC would be read as part of the escape, so such a name needs a split
    // literal.
    const QByteArray erwartet = ByteBuilder(500)
                                    .u16(0, 7)
                                    .ch(2, 'I')
                                    .ch(3, 'B')
                                    .u16(4, 7)
                                    .u8(6, 1)
                                    .pstr(7, 25, "M\xFCller")
                                    .pstr(33, 15, "Hans-Peter")
                                    .pstr(49, 8, "01021960")
                                    .pstr(93, 40, "Bad M\xFCnstereifel")
                                    .pstr(134, 25, "Mittelrhein")
                                    .pstr(160, 25, "SV Rhenania")
                                    .pstr(186, 25, "mueller_h")
                                    .raw(212, "Zeile 1\r\nZeile 2")
                                    .bytes();
    EXPECT_EQ(bytesVon(NeuerSchiedsrichterSatz(e, 7)), erwartet);

    // Between them the rows use both status indexes and all three function indexes, so each letter
    // of the two mappings is checked at least once.
    const struct {
        int status;
        int funktion;
        char statusByte;
        char funktionByte;
    } codes[] = {{0, 0, 'A', 'S'}, {1, 1, 'I', 'L'}, {0, 2, 'A', 'B'}};
    for (const auto& c : codes) {
        TSchiedsrichterNeuEingabe k = gueltig();
        k.Status = c.status;
        k.Funktion = c.funktion;
        const QByteArray b = bytesVon(NeuerSchiedsrichterSatz(k, 1));
        EXPECT_EQ(b[2], c.statusByte);
        EXPECT_EQ(b[3], c.funktionByte);
        EXPECT_EQ(pstr(b, 49), QByteArray()) << "no birth date: empty, not \"Datum\"";
        EXPECT_EQ(pstr(b, 186), QByteArray("NONE")) << "no picture";
    }
}

TEST_F(SchiedsrichterNeuTest, AMissingFileGivesNumberOne) {
    // Nothing is written beforehand, so the save has to create the file itself.
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 1);
    ASSERT_EQ(inhalt().size(), 500);
    EXPECT_EQ(inhalt(), bytesVon(NeuerSchiedsrichterSatz(gueltig(), 1)));
}

TEST_F(SchiedsrichterNeuTest, AnEmptyFileGivesNumberOne) {
    // Here the file exists with zero records, and numbering still starts at 1.
    schreibe({});
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 1);
    EXPECT_EQ(inhalt().size(), 500);
}

TEST_F(SchiedsrichterNeuTest, TheFirstDeletedRecordIsReusedInPlace) {
    std::vector<QByteArray> saetze;
    // Numbers count from 1 and the vector from 0, so record 5 is saetze[4] in the replacement
    // below.
    for (std::uint16_t nr = 1; nr <= 12; ++nr) {
        saetze.push_back(nr == 5 ? geloeschterSatz(5) : schiriBytes({.satz = nr, .name = QStringLiteral("X")}));
    }
    // A deleted record whose bytes were not cleared: the new referee does not inherit them.
    saetze[4] = schiriBytes({.satz = 5, .status = 'D', .nummer = 0, .neuerName = QStringLiteral("Alt"),
                             .einsaetze = 77, .ersteSaison = "1990", .assistent = 3, .vierter = 2, .haupt = 9,
                             .folge = 11})
                    .bytes();
    schreibe(saetze);
    const QByteArray vorher = inhalt();
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 5);
    ASSERT_EQ(inhalt().size(), 12 * 500);
    // The comparison with a freshly built record shows that all 500 bytes are replaced, with the
    // old counters, the later name and the link to 11 among them.
    EXPECT_EQ(satz(5), bytesVon(NeuerSchiedsrichterSatz(gueltig(), 5)));
    // Records 1 to 4 are the first 2000 bytes, records 6 to 12 start at byte 2500.
    EXPECT_EQ(inhalt().left(4 * 500), vorher.left(4 * 500));
    EXPECT_EQ(inhalt().mid(5 * 500), vorher.mid(5 * 500));
}

TEST_F(SchiedsrichterNeuTest, OfTwoDeletedRecordsTheFirstInFileOrder) {
    std::vector<QByteArray> saetze;
    for (std::uint16_t nr = 1; nr <= 8; ++nr) {
        saetze.push_back(nr == 3 || nr == 7 ? geloeschterSatz(nr) : schiriBytes({.satz = nr, .name = QStringLiteral("X")}));
    }
    schreibe(saetze);
    // Each save uses up one place: 3 is live after the first call, so the second finds 7, and with
    // no deleted record left the third appends 8 + 1 = 9.
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 3);
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 7);
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 9);
    EXPECT_EQ(inhalt().size(), 9 * 500);
    EXPECT_EQ(u16(satz(9), 0), 9);
    EXPECT_EQ(u16(satz(9), 4), 9);
}

TEST_F(SchiedsrichterNeuTest, AMissingDirectoryIsAnErrorAndNothingIsWritten) {
    // The save takes its directory from the global LigaControl; here that points to a folder below
    // tmp_ that does not exist.
    LigaControl.StammPfad = tmp_.filePath(QStringLiteral("fehlt"));
    EXPECT_THROW(SpeichereNeuenSchiedsrichter(gueltig()), IoFehler);
    // The failed save must not create the directory on its way either.
    EXPECT_FALSE(QDir(tmp_.filePath(QStringLiteral("fehlt"))).exists());
}

TEST_F(SchiedsrichterNeuTest, AWriteTheFileLayerRefusesChangesNothing) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // Record 2 is deleted, but record 1 carries its number too: reusing it is refused.
    schreibe({schiriBytes({.satz = 2, .name = QStringLiteral("Verrutscht")}), geloeschterSatz(2)});
    const QByteArray vorher = inhalt();
    EXPECT_THROW(SpeichereNeuenSchiedsrichter(gueltig()), IoFehler);
    EXPECT_EQ(inhalt(), vorher);
    // Needed before the loop, which would pass without checking anything if no message had been
    // recorded.
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(SchiedsrichterNeuTest, ADeletedRecordAtAnotherPlaceThanItsNumberIsNotReused) {
    schreibe({schiriBytes({.satz = 1, .name = QStringLiteral("A")}), geloeschterSatz(5)});
    // The number comes from the count of records, two in the file and so 3, not from the highest
    // number found, which would give 5 + 1 = 6.
    EXPECT_EQ(SpeichereNeuenSchiedsrichter(gueltig()), 3);
    EXPECT_EQ(inhalt().size(), 3 * 500);
}

}  // namespace

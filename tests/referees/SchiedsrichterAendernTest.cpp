// Changing a referee without the window, on referee files built in the test: the chain loaded
// into the edit area, the checks in their order, the three residence cases with the
// continuation record reused, appended, deleted or kept (links and bytes at their offsets),
// the picture reference moved between the record and the separate store, and the mended
// faults: a separately stored picture name longer than the store keeps, and a continuation
// the file layer refuses, which leaves every file as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/IoFehler.h"
#include "core/TSeparateDatenClass.h"
#include "players/PersonenBild.h"
#include "referees/SchiedsrichterAendern.h"
#include "referees/SchiriFixtur.h"
#include "support/MeldungsRecorder.h"

namespace {

// Every test starts from five 500-byte records: 1 is Merk without a continuation, 2 is deleted, 3
// is Fandel with his continuation in 4, and 5 is Kraft. The expected record numbers rest on this
// layout: 2 is the one free record and 3/4 the one chain, so inserting or reordering a record
// shifts the links asserted below.
class SchiedsrichterAendernTest : public SchiriDateiTest {
protected:
    void SetUp() override {
        SchiriDateiTest::SetUp();
        schreibe({merk(), geloeschterSatz(2), fandel(), fandelFrueher(),
                  schiriBytes({.satz = 5, .name = QStringLiteral("Kraft")}).bytes()});
    }

    // The remark is built with an explicit length of 9, so the stored text includes its trailing
    // NUL; loading must give "Zahnarzt" without it. The 1200 yellow cards need both bytes of the
    // counter, and the fourth official's count of 5 is there to show that a save keeps a value the
    // tests never edit.
    static QByteArray merk() {
        return schiriBytes({.satz = 1, .name = QStringLiteral("Merk"), .vorname = QStringLiteral("Markus"),
                            .geburtsdatum = "15031962", .wohnort = QStringLiteral("Otterbach"),
                            .verband = QStringLiteral("Südwest"), .verein = QStringLiteral("1. FC K"),
                            .bemerkung = std::string("Zahnarzt\0", 9), .einsaetze = 338, .gelb = 1200,
                            .ersteSaison = "1988", .letzteSaison = "2008", .vierter = 5})
            .bytes();
    }
    // The head of a moved referee holds the current residence, Kyllburg, and points to record 4
    // with `folge`.
    static QByteArray fandel() {
        return schiriBytes({.satz = 3, .funktion = 'B', .name = QStringLiteral("Fandel"),
                            .vorname = QStringLiteral("Walter"), .wohnort = QStringLiteral("Kyllburg"),
                            .verband = QStringLiteral("Rheinland"), .verein = QStringLiteral("SV Kyllburg"),
                            .folge = 4})
            .bytes();
    }
    // The continuation holds the earlier residence and no name. It refers back to its head twice,
    // through `nummer` (offset 4) and `haupt` (offset 468); both have to say 3.
    static QByteArray fandelFrueher() {
        return schiriBytes({.satz = 4, .status = 'A', .funktion = 'B', .nummer = 3, .wohnort = QStringLiteral("Trier"),
                            .verband = QStringLiteral("Rheinland"), .verein = QStringLiteral("SV Trier"), .haupt = 3})
            .bytes();
    }

    // Loads the referee, lets `aendern` change the edit area and saves it.
    TSchiedsrichter speichere(std::uint16_t nummer, const std::function<void(TSchiedsrichterAenderung&)>& aendern) {
        // The chain is read from the file on each call, so a second call in the same test works on
        // what the first one saved.
        const TSchiedsrichterKette kette = LadeSchiedsrichterKette(nummer);
        TSchiedsrichterAenderung e = AenderungAus(kette);
        aendern(e);
        // The input is prepared before it is checked, because the checks expect trimmed text and
        // filled counters. The same prepared copy is then saved. A failed EXPECT does not stop the
        // helper, so the save still runs and the test reports both results.
        e = Vorbereitet(e);
        EXPECT_FALSE(PruefeAenderung(e).has_value());
        return SpeichereAenderung(kette, e);
    }

    QString zusatzInfo() const { return tmp_.filePath(QStringLiteral("ZusatzInfo.017")); }
    // Asks the separate store directly instead of going through the chain loader, so the tests can
    // tell where a name really lies. For a referee whose picture was moved back into the record it
    // answers "NONE".
    QString separatesBild(std::uint16_t nummer) const {
        return TSeparateDaten(tmp_.path(), "017").SchiedsrichterBild(nummer, "017");
    }
};

// With a continuation, the plain residence fields take the earlier place from record 4 and the
// "Neuer-" fields the current one from the head. Without one, the head's residence goes into the
// plain fields and the "Neuer-" fields stay empty, as Merk shows further down.
TEST_F(SchiedsrichterAendernTest, TheChainFillsTheEditArea) {
    const TSchiedsrichterKette kette = LadeSchiedsrichterKette(3);
    ASSERT_EQ(kette.Glieder, 2);
    EXPECT_EQ(u16(bytesVon(kette.Folge), 0), 4);
    const TSchiedsrichterAenderung e = AenderungAus(kette);
    EXPECT_EQ(e.Funktion, 2);
    EXPECT_EQ(e.Wohnort + u'|' + e.Verband + u'|' + e.Verein, QStringLiteral("Trier|Rheinland|SV Trier"));
    EXPECT_EQ(e.NeuerWohnort + u'|' + e.NeuerVerband + u'|' + e.NeuerVerein,
              QStringLiteral("Kyllburg|Rheinland|SV Kyllburg"));
    // Fandel has no stored birth date; the edit area then shows the word "Datum" in place of an
    // empty text. Saving has to turn that word back into an empty date.
    EXPECT_EQ(e.Geburtsdatum, QStringLiteral("Datum"));

    const TSchiedsrichterAenderung m = AenderungAus(LadeSchiedsrichterKette(1));
    EXPECT_EQ(m.Status, 0);
    EXPECT_EQ(m.Funktion, 0);
    EXPECT_EQ(m.Geburtsdatum, QStringLiteral("15.03.1962"));
    EXPECT_EQ(m.NeuerNameAb, QStringLiteral("Datum"));
    EXPECT_EQ(m.Wohnort, QStringLiteral("Otterbach"));
    EXPECT_EQ(m.NeuerWohnort, QString());
    EXPECT_EQ(m.Bemerkung, QStringLiteral("Zahnarzt"));
    // Joining the fields with a bar checks three of them at once while still showing which one is
    // wrong. The red cards, not set in the record, load as "0" and not as an empty text.
    EXPECT_EQ(m.Einsaetze + u'|' + m.GelbeKarten + u'|' + m.RoteKarten, QStringLiteral("338|1200|0"));
    EXPECT_EQ(m.ErstesJahr + u'|' + m.LetztesJahr, QStringLiteral("1988|2008"));
    EXPECT_EQ(m.Bild, QString()) << "no picture: empty field";
    EXPECT_FALSE(m.BildSeparat);

    EXPECT_EQ(LadeSchiedsrichterKette(9).Glieder, 0) << "beyond the file";
}

// Status 'A' gives index 0 and the function letters 'S' and 'L' give 0 and 1. The row with 'X' in
// both fields shows the fallback: an unknown letter ends at the last index, 1 for the status and 2
// for the function. The chain is put together in memory, so no file is needed.
TEST(SchiedsrichterAenderung, StatusAndFunctionCodes) {
    const struct {
        char status;
        char funktion;
        int statusIndex;
        int funktionIndex;
    } faelle[] = {{'A', 'S', 0, 0}, {'I', 'L', 1, 1}, {'I', 'B', 1, 2}, {'X', 'X', 1, 2}};
    for (const auto& f : faelle) {
        TSchiedsrichterKette k;
        k.Kopf = schiriSatz({.satz = 1, .status = f.status, .funktion = f.funktion, .name = QStringLiteral("N")});
        k.Glieder = 1;
        const TSchiedsrichterAenderung e = AenderungAus(k);
        EXPECT_EQ(e.Status, f.statusIndex) << f.status;
        EXPECT_EQ(e.Funktion, f.funktionIndex) << f.funktion;
    }
}

// Trimming comes before the test for emptiness: a counter of one space becomes empty and then "0".
// Years are trimmed too, but an empty year stays empty, since the later check treats two empty
// years as valid and would reject a "0" for not having four digits.
TEST(SchiedsrichterAenderung, PreparedInputTrimmedWithEmptyCountersZero) {
    TSchiedsrichterAenderung e;
    e.Name = QStringLiteral("  Merk ");
    e.NeuerWohnort = QStringLiteral(" ");
    e.Einsaetze = QStringLiteral(" ");
    e.GelbeKarten = QStringLiteral("12");
    e.ErstesJahr = QStringLiteral(" 1988 ");
    const TSchiedsrichterAenderung p = Vorbereitet(e);
    EXPECT_EQ(p.Name, QStringLiteral("Merk"));
    EXPECT_EQ(p.NeuerWohnort, QString());
    // The appearances were a single space and the other four counters were not set at all; both
    // kinds must end as "0".
    for (const QString& z : {p.Einsaetze, p.GelbRoteKarten, p.RoteKarten, p.Elfmeter, p.AssistentEinsaetze}) {
        EXPECT_EQ(z, QStringLiteral("0"));
    }
    EXPECT_EQ(p.GelbeKarten, QStringLiteral("12"));
    EXPECT_EQ(p.ErstesJahr, QStringLiteral("1988"));
    EXPECT_EQ(p.LetztesJahr, QString()) << "years stay empty";
}

// Each case changes one valid input (Merk, 1988 to 2008) and names the first objection with the
// field it belongs to. `PruefeAenderung` returns one objection at most, so the order of its checks
// decides which message the user sees when several inputs are wrong.
TEST(SchiedsrichterAenderung, ChecksInTheirOrder) {
    using F = SchiriAenderFeld;
    const QString vier = QStringLiteral("Bitte geben Sie eine 4-stellige Jahreszahl ein.");
    const QString gross = QStringLiteral("Die eingegebene Jahreszahl ist zu groß.");
    const QString halb = QStringLiteral("Der Einsatz Zwischen ist nicht komplett.");
    const QString halbA = QStringLiteral("Der Assistenten Einsatz Zwischen ist nicht komplett.");
    // An empty `text` means that the input is accepted; `feld` is then not compared.
    const struct {
        const char* was;
        std::function<void(TSchiedsrichterAenderung&)> aendern;
        std::optional<QString> text;
        F feld;
    } faelle[] = {
        {"valid", [](auto&) {}, std::nullopt, {}},
        {"name blank", [](auto& e) { e.Name.clear(); }, QStringLiteral("Bitte geben Sie einen Namen ein."), F::Name},
        {"date without new name", [](auto& e) { e.NeuerNameAb = QStringLiteral("01.07.1999"); },
         QStringLiteral("Bitte geben Sie einen neuen Namen ein."), F::NeuerName},
        {"new name without date", [](auto& e) { e.NeuerName = QStringLiteral("Merk-Neu"); }, std::nullopt, {}},
        {"picture with extension", [](auto& e) { e.Bild = QStringLiteral("merk.jpg"); },
         QStringLiteral("Bitte das \"Schiedsrichterbild\" ohne die Datei Erweiterung angegeben."), F::Bild},
        {"picture not a plain name", [](auto& e) { e.Bild = QStringLiteral("..\\merk"); }, BildnameUngueltigText(),
         F::Bild},
        {"separate picture of 21 characters",
         [](auto& e) {
             // The limit of 20 belongs to the separate store. 21 characters are refused with the
             // flag set and 20 are accepted, while 25 without the flag pass because the name then
             // goes into the record.
             e.Bild = QString(21, u'm');
             e.BildSeparat = true;
         },
         QStringLiteral("Das Schiedsrichterbild darf höchstens 20 Zeichen lang sein, wenn es in der separaten "
                        "Datei gespeichert wird."),
         F::Bild},
        {"separate picture of 20 characters",
         [](auto& e) {
             e.Bild = QString(20, u'm');
             e.BildSeparat = true;
         },
         std::nullopt, {}},
        {"picture of 25 characters in the record", [](auto& e) { e.Bild = QString(25, u'm'); }, std::nullopt, {}},
        {"first year of three digits", [](auto& e) { e.ErstesJahr = QStringLiteral("198"); }, vier, F::ErstesJahr},
        {"last year not a number", [](auto& e) { e.LetztesJahr = QStringLiteral("20x8"); }, vier, F::LetztesJahr},
        {"last year missing", [](auto& e) { e.LetztesJahr.clear(); }, halb, F::ErstesJahr},
        {"first year missing", [](auto& e) { e.ErstesJahr.clear(); }, halb, F::ErstesJahr},
        {"first after last",
         [](auto& e) {
             e.ErstesJahr = QStringLiteral("1998");
             e.LetztesJahr = QStringLiteral("1995");
         },
         gross, F::ErstesJahr},
        {"no years", [](auto& e) { e.ErstesJahr.clear(), e.LetztesJahr.clear(); }, std::nullopt, {}},
        {"assistant first year", [](auto& e) { e.AssistentErstesJahr = QStringLiteral("85"); }, vier,
         F::AssistentErstesJahr},
        {"assistant last year",
         [](auto& e) {
             // The first year has to be valid here, or its own check would answer before the last
             // year is looked at.
             e.AssistentErstesJahr = QStringLiteral("1985");
             e.AssistentLetztesJahr = QStringLiteral("199");
         },
         vier, F::AssistentLetztesJahr},
        {"assistant years incomplete", [](auto& e) { e.AssistentLetztesJahr = QStringLiteral("1990"); }, halbA,
         F::AssistentErstesJahr},
        {"assistant first after last",
         [](auto& e) {
             e.AssistentErstesJahr = QStringLiteral("1991");
             e.AssistentLetztesJahr = QStringLiteral("1990");
         },
         gross, F::AssistentErstesJahr},
        {"referee years before assistant years",
         [](auto& e) {
             // Two faults at once: 2009 lies after 2008, and the assistant's last year is missing.
             // The objection to the referee's years must come back, which proves that they are
             // checked first.
             e.ErstesJahr = QStringLiteral("2009");
             e.AssistentErstesJahr = QStringLiteral("1985");
         },
         gross, F::ErstesJahr},
    };
    for (const auto& f : faelle) {
        TSchiedsrichterAenderung e;
        e.Name = QStringLiteral("Merk");
        e.ErstesJahr = QStringLiteral("1988");
        e.LetztesJahr = QStringLiteral("2008");
        f.aendern(e);
        const auto einwand = PruefeAenderung(Vorbereitet(e));
        // This has to be an ASSERT: the lines below dereference both optionals, which is only
        // allowed once they are known to be filled or empty together.
        ASSERT_EQ(einwand.has_value(), f.text.has_value()) << f.was;
        if (!einwand) continue;
        EXPECT_EQ(einwand->Text, *f.text) << f.was;
        EXPECT_EQ(einwand->Feld, f.feld) << f.was;
    }
}

// The move splits the residence: the old place goes into a continuation and the new one into the
// head. The deleted record 2 is taken for it, so the file keeps its five records, and head and
// continuation point at each other with 2 at offset 470 and 1 at offset 468.
TEST_F(SchiedsrichterAendernTest, AMoveOfARefereeWithoutContinuationTakesTheFirstDeletedRecord) {
    const TSchiedsrichter kopf =
        speichere(1, [](TSchiedsrichterAenderung& e) { e.NeuerWohnort = QStringLiteral("Kaiserslautern"); });
    EXPECT_EQ(kopf.Folgesatz, 2);
    ASSERT_EQ(inhalt().size(), 5 * 500);
    const QByteArray k = satz(1);
    EXPECT_EQ(pstr(k, 93), QByteArray("Kaiserslautern"));
    EXPECT_EQ(pstr(k, 134), QByteArray()) << "the empty new association";
    EXPECT_EQ(pstr(k, 160), QByteArray()) << "the empty new club";
    EXPECT_EQ(u16(k, 470), 2);
    EXPECT_EQ(u16(k, 468), 0);
    EXPECT_EQ(pstr(k, 7), QByteArray("Merk"));
    EXPECT_EQ(u16(k, 458), 5) << "the fourth official's count is kept";
    // The whole record is compared, so a name, date or counter copied over from the head would
    // show up as well. The literal "S\xFC" "dwest" is split because a hex escape takes in every
    // hex digit that follows, and the "d" of "dwest" is one.
    const QByteArray folge = ByteBuilder(500)
                                 .u16(0, 2)
                                 .ch(2, 'A')
                                 .u16(4, 1)
                                 .pstr(93, 40, "Otterbach")
                                 .pstr(134, 25, "S\xFC" "dwest")
                                 .pstr(160, 25, "1. FC K")
                                 .u16(468, 1)
                                 .bytes();
    EXPECT_EQ(satz(2), folge);

    // Opened again: the earlier residence above, the current one in the "Neuer-" fields.
    const TSchiedsrichterAenderung e = AenderungAus(LadeSchiedsrichterKette(1));
    EXPECT_EQ(e.Wohnort + u'|' + e.Verband + u'|' + e.Verein, QStringLiteral("Otterbach|Südwest|1. FC K"));
    EXPECT_EQ(e.NeuerWohnort + u'|' + e.NeuerVerband + u'|' + e.NeuerVerein, QStringLiteral("Kaiserslautern||"));
}

// Neither of the two records is free, so the continuation becomes record 3 and the file grows by
// 500 bytes to 1500.
TEST_F(SchiedsrichterAendernTest, WithoutADeletedRecordTheContinuationGoesAfterTheLast) {
    schreibe({merk(), schiriBytes({.satz = 2, .name = QStringLiteral("B")}).bytes()});
    speichere(1, [](TSchiedsrichterAenderung& e) {
        e.NeuerWohnort = QStringLiteral("Kaiserslautern");
        e.NeuerVerein = QStringLiteral("FCK");
    });
    ASSERT_EQ(inhalt().size(), 3 * 500);
    EXPECT_EQ(u16(satz(1), 470), 3);
    EXPECT_EQ(u16(satz(3), 0), 3);
    EXPECT_EQ(u16(satz(3), 468), 1);
    EXPECT_EQ(pstr(satz(3), 93), QByteArray("Otterbach"));
    EXPECT_EQ(pstr(satz(1), 160), QByteArray("FCK"));
}

// With all three "Neuer-" fields empty there is no move left. The earlier residence returns to the
// head, the link becomes 0, and record 4 is overwritten as a deleted record so that it can be used
// again.
TEST_F(SchiedsrichterAendernTest, ClearingTheNewResidenceDeletesTheContinuation) {
    speichere(3, [](TSchiedsrichterAenderung& e) {
        e.NeuerWohnort.clear();
        e.NeuerVerband.clear();
        e.NeuerVerein.clear();
    });
    const QByteArray k = satz(3);
    EXPECT_EQ(pstr(k, 93), QByteArray("Trier"));
    EXPECT_EQ(pstr(k, 160), QByteArray("SV Trier"));
    EXPECT_EQ(u16(k, 470), 0);
    EXPECT_EQ(satz(4), geloeschterSatz(4));
    // The next move reuses it, after the deleted record 2.
    speichere(5, [](TSchiedsrichterAenderung& e) {
        // Kraft has no stored residence, so both halves of the move are entered here.
        e.Wohnort = QStringLiteral("A");
        e.NeuerWohnort = QStringLiteral("B");
    });
    EXPECT_EQ(u16(satz(5), 470), 2);
    // Records 2 and 4 were both free. The move above took 2, the lower one, so this one gets 4 and
    // the file still has five records.
    speichere(1, [](TSchiedsrichterAenderung& e) { e.NeuerWohnort = QStringLiteral("Kaiserslautern"); });
    EXPECT_EQ(u16(satz(1), 470), 4);
    EXPECT_EQ(inhalt().size(), 5 * 500);
}

// The mirror of the case above: the earlier residence is emptied, the head keeps Kyllburg, and the
// continuation has nothing left to hold.
TEST_F(SchiedsrichterAendernTest, ClearingTheEarlierResidenceKeepsTheNewOneAndDeletesTheContinuation) {
    speichere(3, [](TSchiedsrichterAenderung& e) {
        e.Wohnort.clear();
        e.Verband.clear();
        e.Verein.clear();
    });
    const QByteArray k = satz(3);
    EXPECT_EQ(pstr(k, 93), QByteArray("Kyllburg"));
    EXPECT_EQ(pstr(k, 160), QByteArray("SV Kyllburg"));
    EXPECT_EQ(u16(k, 470), 0);
    EXPECT_EQ(satz(4), geloeschterSatz(4));
}

// When both residences remain, record 4 is rewritten in its place. The changed plain field belongs
// to the continuation, so "Wittlich" must appear there while the head still says "Kyllburg". Both
// back references must survive the rewrite.
TEST_F(SchiedsrichterAendernTest, AKeptMoveUpdatesTheContinuationWithItsLinks) {
    speichere(3, [](TSchiedsrichterAenderung& e) {
        e.Status = 1;
        e.Wohnort = QStringLiteral("Wittlich");
    });
    const QByteArray k = satz(3);
    const QByteArray f = satz(4);
    EXPECT_EQ(k[2], 'I');
    EXPECT_EQ(u16(k, 470), 4);
    EXPECT_EQ(pstr(k, 93), QByteArray("Kyllburg"));
    EXPECT_EQ(f[2], 'I') << "the continuation takes the head's status";
    EXPECT_EQ(u16(f, 4), 3);
    EXPECT_EQ(u16(f, 468), 3);
    EXPECT_EQ(pstr(f, 93), QByteArray("Wittlich"));
    EXPECT_EQ(pstr(f, 160), QByteArray("SV Trier"));
}

// Record 1 is the only one that may change. The birth date is overwritten with the word "Datum",
// which has to clear the stored 15031962; the date of the new name still has that word from
// loading and is stored empty too.
TEST_F(SchiedsrichterAendernTest, ARefereeWithoutMoveWritesHisHeadOnly) {
    const QByteArray vorher = inhalt();
    speichere(1, [](TSchiedsrichterAenderung& e) {
        e.Name = QStringLiteral("Merk-Neu");
        e.NeuerName = QStringLiteral("Mark");
        e.Einsaetze.clear();
        e.GelbeKarten = QStringLiteral("1201");
        e.Geburtsdatum = QStringLiteral("Datum");
    });
    const QByteArray k = satz(1);
    EXPECT_EQ(pstr(k, 7), QByteArray("Merk-Neu"));
    EXPECT_EQ(pstr(k, 58), QByteArray("Mark"));
    EXPECT_EQ(pstr(k, 84), QByteArray()) << "a new name without date keeps the date empty";
    EXPECT_EQ(pstr(k, 49), QByteArray());
    EXPECT_EQ(u16(k, 414), 0) << "an empty counter is saved as 0";
    EXPECT_EQ(u16(k, 416), 1201);
    EXPECT_EQ(inhalt().mid(500), vorher.mid(500));
}

// The two dates are stored in different orders. The date of the new name puts the year first, so
// 01.07.1999 becomes 19990701; the birth date puts the day first, so 02.03.1961 becomes 02031961.
// Swapping the masks would still give eight digits, but a wrong date.
TEST_F(SchiedsrichterAendernTest, DatesAreStoredInTheirMasks) {
    speichere(1, [](TSchiedsrichterAenderung& e) {
        e.NeuerName = QStringLiteral("Mark");
        e.NeuerNameAb = QStringLiteral("01.07.1999");
        e.Geburtsdatum = QStringLiteral("02.03.1961");
    });
    EXPECT_EQ(pstr(satz(1), 84), QByteArray("19990701"));
    EXPECT_EQ(pstr(satz(1), 49), QByteArray("02031961"));
}

// A separately kept picture leaves "NONE" at offset 186 of the record and puts the name into a
// 50-byte entry, which finds its referee by the letter 'R' and the number at offset 2. Loading
// then takes the name from the store and sets the flag.
TEST_F(SchiedsrichterAendernTest, ThePictureMovesBetweenTheRecordAndTheSeparateStore) {
    speichere(1, [](TSchiedsrichterAenderung& e) {
        e.Bild = QStringLiteral("merk_2004");
        e.BildSeparat = true;
    });
    EXPECT_EQ(pstr(satz(1), 186), QByteArray("NONE"));
    EXPECT_EQ(separatesBild(1), QStringLiteral("merk_2004"));
    const QByteArray eintrag = leseDateiBytes(zusatzInfo());
    ASSERT_EQ(eintrag.size(), 50);
    EXPECT_EQ(eintrag[0], 'R');
    EXPECT_EQ(u16(eintrag, 2), 1);
    EXPECT_EQ(pstr(eintrag, 4), QByteArray("017"));
    EXPECT_EQ(pstr(eintrag, 8), QByteArray("merk_2004"));

    const TSchiedsrichterKette kette = LadeSchiedsrichterKette(1);
    EXPECT_TRUE(kette.BildAusTabelle);
    const TSchiedsrichterAenderung e = AenderungAus(kette);
    EXPECT_EQ(e.Bild, QStringLiteral("merk_2004"));
    EXPECT_TRUE(e.BildSeparat);

    // Only the flag is changed. The name written back into the record is the one the loader
    // fetched from the store, and the store then answers "NONE" for this referee.
    speichere(1, [](TSchiedsrichterAenderung& e) { e.BildSeparat = false; });
    EXPECT_EQ(pstr(satz(1), 186), QByteArray("merk_2004"));
    EXPECT_EQ(separatesBild(1), QStringLiteral("NONE"));
    EXPECT_FALSE(LadeSchiedsrichterKette(1).BildAusTabelle);
}

TEST_F(SchiedsrichterAendernTest, APictureNameOfTwentyFiveCharactersGoesIntoTheRecordWhole) {
    speichere(1, [](TSchiedsrichterAenderung& e) { e.Bild = QString(25, u'm'); });
    EXPECT_EQ(pstr(satz(1), 186), QByteArray(25, 'm'));
    EXPECT_FALSE(QFile::exists(zusatzInfo()));
}

TEST_F(SchiedsrichterAendernTest, ARefusedContinuationLeavesEveryFileAsItWas) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // The third record carries the number 4, which the new continuation would get.
    schreibe({merk(), schiriBytes({.satz = 2, .name = QStringLiteral("B")}).bytes(),
              schiriBytes({.satz = 4, .name = QStringLiteral("Verrutscht")}).bytes()});
    const QByteArray vorher = inhalt();
    const TSchiedsrichterKette kette = LadeSchiedsrichterKette(1);
    TSchiedsrichterAenderung e = AenderungAus(kette);
    // A move and a separate picture are entered together, so the save would have to write the
    // continuation, the head and the picture store. The refusal of the continuation must come
    // before either of the others is written, or a link or a picture entry would be left behind.
    e.NeuerWohnort = QStringLiteral("Kaiserslautern");
    e.Bild = QStringLiteral("merk");
    e.BildSeparat = true;
    e = Vorbereitet(e);
    EXPECT_THROW(SpeichereAenderung(kette, e), IoFehler);
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_FALSE(QFile::exists(zusatzInfo())) << "the picture store is not touched";
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(SchiedsrichterAendernTest, AMissingDirectoryIsAnError) {
    // The chain is loaded while the directory is still there, so the exception can come from
    // saving alone. Saving must not create the missing directory.
    const TSchiedsrichterKette kette = LadeSchiedsrichterKette(1);
    LigaControl.StammPfad = tmp_.filePath(QStringLiteral("fehlt"));
    EXPECT_THROW(SpeichereAenderung(kette, Vorbereitet(AenderungAus(kette))), IoFehler);
    EXPECT_FALSE(QDir(LigaControl.StammPfad).exists());
}

// Works on records in memory. Emptying the one "Neuer-" field is enough, since this head has no
// association or club. The 9 appearances in the continuation must be gone afterwards, because the
// record has to equal a deleted one that keeps just its number 4.
TEST(SchiedsrichterAenderung, AContinuationNoLongerNeededBecomesADeletedRecord) {
    TSchiedsrichterKette k;
    k.Kopf = schiriSatz({.satz = 3, .name = QStringLiteral("Fandel"), .wohnort = QStringLiteral("Kyllburg"), .folge = 4});
    k.Folge = schiriSatz({.satz = 4, .nummer = 3, .wohnort = QStringLiteral("Trier"), .einsaetze = 9, .haupt = 3});
    k.Glieder = 2;
    TSchiedsrichterAenderung e = AenderungAus(k);
    e.NeuerWohnort.clear();
    bool gefragt = false;
    // The callback supplies the number for a new continuation. It notes that it was called, since
    // asking for a number here would reserve a record that nobody needs.
    const TSchiedsrichterPaar paar = GeaendertesPaar(k, Vorbereitet(e), [&gefragt] {
        gefragt = true;
        return std::uint16_t{0};
    });
    EXPECT_FALSE(gefragt) << "no new record number";
    EXPECT_EQ(bytesVon(paar.Folge), geloeschterSatz(4));
    EXPECT_EQ(paar.Kopf.Folgesatz, 0);
}

}  // namespace

// The duplicate dialog's decisions without its window: texts per mode, candidate lines, the
// lists it loads and the record it hands back.

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

#include "SpielerTestliga.h"
#include "core/Bytes.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"
#include "core/VereinsLookups.h"
#include "players/VerifyEingabe.h"

namespace {

using L = TVerifyEingabeLogik;

// Only modes 2, 3 and 4 insert the league name into their text. Mode 0 stands for a mode without a
// text and must give an empty string, not the text of another mode.
TEST(VerifyEingabeTexte, ExplanationPerMode) {
    struct Fall {
        std::uint8_t modus;
        QString text;
    };
    // The comparison is exact, so the carriage returns in mode 1 and the run of blanks in "aus
    // welcher" belong to the expected text. Tidying them here alone makes the test fail.
    const Fall faelle[] = {
        {1, QStringLiteral("Der von Ihnen eingegebene Spieler ist bereits in der Datenbank vorhanden, bzw. ein Spieler "
                           "mit einem ähnlichen Namen wurde gefunden.\r\rSie können nun den vorhanden Spieler aus der "
                           "Liste, oder Ihre Eingabe, übernehmen.")},
        {2, QStringLiteral("Der von Ihnen ausgewählte Spieler, ist bereits in der Datenbank der 1. Bundesliga "
                           "vorhanden. Bitte wählen Sie aus, ob der Spieler aus der anderen Liga transferiert werden "
                           "soll.")},
        {3, QStringLiteral("Der von Ihnen ausgewählte Spieler, ist bereits in der Datenbank der 1. Bundesliga "
                           "vorhanden. Bitte wählen Sie aus, aus       welcher Liga der Spieler übernommen werden "
                           "soll.")},
        {4, QStringLiteral("Der von Ihnen ausgewählte Spieler, ist bereits in der Datenbank der 1. Bundesliga "
                           "vorhanden. Bitte wählen Sie aus, aus       welcher Liga der Spieler übernommen werden "
                           "soll.")},
        {5, QStringLiteral("Der von Ihnen eingegebene Trainer, ist bereits in der Datenbank vorhanden, bzw. ein "
                           "Trainer mit einem gleichen Namen wurde gefunden. Sie haben nun die Möglichkeit Ihre "
                           "Eingabe zu übernehmen oder abbrechen.")},
        {0, QString()},
    };
    for (const Fall& f : faelle) {
        // A new object for each row keeps the mode and texts of one case out of the next.
        L d;
        d.SetzeModus(f.modus);
        d.SetzeLigaName(QStringLiteral("1. Bundesliga"));
        EXPECT_EQ(d.HinweisText(), f.text) << int(f.modus);
    }
}

TEST(VerifyEingabeTexte, NameLinePerMode) {
    // Modes 3 and 4 take their line from this global record, not from the name text, so it must be
    // filled before the loop. Modes 1 and 2 use the name text, and mode 5 has a fixed line.
    SpielerPuffer = spielerAus(7, {.nachname = "Kowalski", .vorname = "Jan", .geburt = "01021975"});
    struct Fall {
        std::uint8_t modus;
        QString zeile;
    };
    const Fall faelle[] = {
        {1, QStringLiteral("Spieler für VfL Bochum auswählen.")},
        {2, QStringLiteral("VfL Bochum")},
        {3, QStringLiteral("Kowalski, Jan 01.02.1975")},
        {4, QStringLiteral("Kowalski, Jan 01.02.1975")},
        {5, QStringLiteral("Gefunden Trainer in der Datenbank !")},
        {0, QString()},
    };
    for (const Fall& f : faelle) {
        L d;
        d.SetzeModus(f.modus);
        d.SetzeNamenText(QStringLiteral("VfL Bochum"));
        EXPECT_EQ(d.UeberschriftText(), f.zeile) << int(f.modus);
    }
    // Zeroes the shared record so that later tests do not start with Kowalski in it. The cast to
    // void* keeps the compiler from warning about memset on a class type.
    std::memset(static_cast<void*>(&SpielerPuffer), 0, sizeof(TSpieler));
}

TEST(VerifyEingabeTexte, SettersCutTheirTexts) {
    L d;
    // League names hold 40 characters. The 41 characters of the second name test the limit just
    // one past its end.
    d.SetzeLigaName(QString(50, u'L'));
    d.SetzeAndereLigaName(QString(41, u'A'));
    EXPECT_EQ(d.LigaName(), QString(40, u'L'));
    EXPECT_EQ(d.AndereLigaName(), QString(40, u'A'));
    // The name text has its own limit of 75 characters.
    d.SetzeNamenText(QString(80, u'N'));
    EXPECT_EQ(d.NamenText(), QString(75, u'N'));
    // Setting a player replaces the name text with one built from the record: surname, first name
    // and the birth date with dots.
    d.SetzeSpieler(spielerAus(3, {.nachname = "Kowalski", .vorname = "Jan", .geburt = "01021975"}));
    EXPECT_EQ(d.NamenText(), QStringLiteral("Kowalski, Jan 01.02.1975"));
    // The built text is cut at 75 as well. Surname 25, comma and blank 2, first name 20, two
    // blanks and bracket 3, artist name 20, closing bracket 1 and a blank 1 make 72, so only the
    // three characters "01." of the date still fit.
    d.SetzeSpieler(spielerAus(3, {.nachname = "Mustermann-Schmidt-Hubert", .vorname = "Karl-Heinz-Friedrich",
                                  .geburt = "01021975", .kuenstler = "Der Lange vom Rhein!"}));
    EXPECT_EQ(d.NamenText(),
              QStringLiteral("Mustermann-Schmidt-Hubert, Karl-Heinz-Friedrich  (Der Lange vom Rhein!) 01."));
}

// Exactly one of the pairs "liste and eingabe" or "gefunden and uebernehme" is offered in modes 1
// to 4, while mode 5 keeps only the input. Cancelling is possible in each of them.
TEST(VerifyEingabeTexte, ButtonsPerMode) {
    struct Fall {
        std::uint8_t modus;
        bool gefunden, uebernehme, liste, eingabe;
        QString titel;
    };
    const Fall faelle[] = {
        {1, false, false, true, true, QStringLiteral("Spielerauswahl")},
        {2, false, false, true, true, QStringLiteral("Spielerauswahl")},
        {3, true, true, false, false, QStringLiteral("Spielerauswahl")},
        {4, true, true, false, false, QStringLiteral("Spielerauswahl")},
        {5, false, false, false, true, QStringLiteral("Trainerauswahl")},
    };
    for (const Fall& f : faelle) {
        L d;
        d.SetzeModus(f.modus);
        d.SetzeLigaName(QStringLiteral("2. Bundesliga"));
        d.SetzeAndereLigaName(QStringLiteral("Regionalliga Nord"));
        const L::Schaltflaechen k = d.OrdneSchaltflaechen();
        EXPECT_EQ(k.gefunden, f.gefunden) << int(f.modus);
        EXPECT_EQ(k.uebernehme, f.uebernehme) << int(f.modus);
        EXPECT_EQ(k.liste, f.liste) << int(f.modus);
        EXPECT_EQ(k.eingabe, f.eingabe) << int(f.modus);
        EXPECT_TRUE(k.abbrechen);
        EXPECT_EQ(k.titel, f.titel);
        // The two captions are checked only in modes 3 and 4, where their buttons are offered. The
        // replace button names the league of the dialog, the other button the other league.
        if (f.gefunden) {
            EXPECT_EQ(k.gefundenText, QStringLiteral("&Ersetze Spieler mit dem Spieler aus 2. Bundesliga"));
            EXPECT_EQ(k.uebernehmeText, QStringLiteral("Übernehme &Spieler aus der Regionalliga Nord"));
        }
    }
}

TEST(VerifyEingabeListe, PlayerListEndsAtNumberZeroAndIsACopy) {
    std::vector<TSpieler> liste;
    // Number 12 stands behind the zero and must not become a candidate, which shows that the zero
    // ends the list and is not merely skipped.
    for (std::uint16_t nr : {4, 9, 0, 12}) liste.push_back(spielerAus(nr, {.nachname = "Meier"}));
    // Set explicitly, so that the end mark does not depend on what the helper makes of a number 0.
    liste[2].SpielerNummer = 0;
    L d;
    d.SetzeModus(1);
    d.LadeSpielerListe(liste);
    // Changed after loading: the candidate must still have number 4, so the dialog cannot be
    // holding a reference to the caller's vector.
    liste[0].SpielerNummer = 99;
    ASSERT_EQ(d.Kandidaten().size(), 2u);
    EXPECT_EQ(d.Kandidaten()[0].SpielerNummer, 4);
    EXPECT_EQ(d.Kandidaten()[1].SpielerNummer, 9);
    EXPECT_EQ(d.Zeilen(), (std::vector<QString>{QStringLiteral("Meier"), QStringLiteral("Meier")}));
}

TEST(VerifyEingabeListe, CoachListGivesCandidatesWithTheCoachNumber) {
    std::vector<TTrainer> trainer(5);
    // Starts each record from zero bytes, so that fields not set below are empty.
    for (TTrainer& t : trainer) std::memset(static_cast<void*>(&t), 0, sizeof(TTrainer));
    trainer[0].TrainerNummer = 77;  // element 0 is not a coach
    trainer[0].Nachname = "Niemand";
    // Index 0 is unused and index 3 gets number 0 as the end mark. Rehhagel becomes number 11 and
    // Hitzfeld 12, while Daum with number 14 lies behind the end mark and must not appear.
    const char* namen[] = {"", "Rehhagel", "Hitzfeld", "", "Daum"};
    for (std::size_t i = 1; i < trainer.size(); ++i) {
        trainer[i].TrainerNummer = i == 3 ? 0 : static_cast<std::uint16_t>(10 + i);
        trainer[i].Nachname = namen[i];
        trainer[i].Vorname = "Otto";
        trainer[i].Geburtsdatum = "09081938";
        trainer[i].Nationalitaet = "BRD";
    }
    L d;
    d.SetzeModus(5);
    // The count 99 is far beyond the five elements. Loading must end at number zero in element 3,
    // which leaves elements 1 and 2.
    d.LadeTrainerListe(trainer, 99);
    ASSERT_EQ(d.Kandidaten().size(), 2u);
    // The coach number is put into the player number of the candidate, as coaches are held in the
    // same record type as players.
    EXPECT_EQ(d.Kandidaten()[0].SpielerNummer, 11);
    EXPECT_EQ(d.Kandidaten()[1].SpielerNummer, 12);
    EXPECT_EQ(d.Kandidaten()[1].Nachname.str(), "Hitzfeld");
    EXPECT_EQ(d.Kandidaten()[1].Vorname.str(), "Otto");
    EXPECT_EQ(d.Kandidaten()[1].Geburtsdatum.str(), "09081938");
    EXPECT_EQ(d.Zeilen()[0], QStringLiteral("Rehhagel, Otto, 09.08.1938"));

    L zwei;
    zwei.SetzeModus(5);
    // One candidate for a count of 1, although element 0 is no coach: the count refers to coaches
    // from element 1 on, not to array elements.
    zwei.LadeTrainerListe(trainer, 1);
    EXPECT_EQ(zwei.Kandidaten().size(), 1u) << "the count bounds the list";
}

TEST(VerifyEingabeAuswahl, TakingALineHandsTheRecordOverAndClosing) {
    L d;
    d.SetzeModus(1);
    std::vector<TSpieler> liste = {spielerAus(4, {.nachname = "Meier", .seit = "1999"}),
                                   spielerAus(9, {.nachname = "Meier", .vorname = "Uwe", .seit = "1998/99"})};
    // A status other than 'A', so that the check below proves that taking the line sets it.
    liste[1].SpielerStatus = ' ';
    d.LadeSpielerListe(liste);
    // Zeroed first, so that the refused choice below can be seen to leave the record alone.
    std::memset(static_cast<void*>(&SpielerPuffer), 0, sizeof(TSpieler));
    // Row -1 means that no line is selected. The call returns false, the decision stays open and
    // nothing is written to the global record.
    EXPECT_FALSE(d.UebernehmeAuswahl(-1));
    EXPECT_EQ(d.Ergebnis(), L::ErgebnisOffen);
    EXPECT_EQ(SpielerPuffer.SpielerNummer, 0);
    EXPECT_EQ(L::KeineAuswahlText(), QStringLiteral("Bitte einen Spieler aus der Liste auswählen."));

    ASSERT_TRUE(d.UebernehmeAuswahl(1));
    EXPECT_EQ(d.Ergebnis(), L::ErgebnisGefunden);
    // The expected record is the candidate with just two changes, the status and the emptied
    // joining date. Comparing all bytes also catches a field lost in the copying, which single
    // field checks would miss.
    TSpieler erwartet = liste[1];
    erwartet.SpielerStatus = 'A';
    erwartet.ImVereinSeit.clear();
    EXPECT_EQ(bytesVon(SpielerPuffer), bytesVon(erwartet));
    // Closing turns only an open decision into a cancel. The window is closed after each
    // successful choice too, so without this rule every choice would end as a cancel.
    d.Schliessen();
    EXPECT_EQ(d.Ergebnis(), L::ErgebnisGefunden) << "closing after a decision keeps it";
    std::memset(static_cast<void*>(&SpielerPuffer), 0, sizeof(TSpieler));

    for (std::uint8_t modus = 1; modus <= 5; ++modus) {
        L offen;
        offen.SetzeModus(modus);
        offen.Schliessen();
        EXPECT_EQ(offen.Ergebnis(), L::ErgebnisAbbruch) << int(modus);
    }
    // Neither of these two decisions needs a mode, a list or a selected line. They set only the
    // result and leave it to the caller to fetch the data.
    L eingabe;
    eingabe.EingabeUebernehmen();
    EXPECT_EQ(eingabe.Ergebnis(), L::ErgebnisEingabe);
    L andere;
    andere.AndereLigaUebernehmen();
    EXPECT_EQ(andere.Ergebnis(), L::ErgebnisAndereLiga);
}

// The candidate lines contain club names, so these cases need the league of the fixture, from
// which verein() and vereinsName() supply a number and its matching name.
class VerifyEingabeZeilen : public SpielerTestliga {};

TEST_F(VerifyEingabeZeilen, CandidateLines) {
    const std::uint16_t v = verein(1);
    const QString club = vereinsName(1);
    struct Fall {
        const char* beschreibung;
        std::uint8_t modus;
        SpielerFix spieler;
        QString zeile;
    };
    // The bracket appears when there is a position or a club. An unknown letter such as 'X' counts
    // as a position with an empty text, so the comma stays: "(, club)". A zero byte counts as no
    // position, so no bracket appears. Mode 5 drops the bracket even when both values are set.
    const Fall faelle[] = {
        {"later name with its date", 1,
         {.nachname = "Schmidt", .vorname = "Anna", .geburt = "01021970", .position = 'A', .verein = v,
          .neuerName = "M\xFCller", .neuerNameAb = "19990101"},
         QStringLiteral("Müller, Anna (geb. Schmidt), 01.02.1970 (Abwehr, ") + club + QStringLiteral(")")},
        {"artist name only", 1, {.nachname = "Coimbra", .vorname = "Arthur", .geburt = "03031953", .position = 'M',
                                 .kuenstler = "Zico"},
         QStringLiteral("Coimbra, Arthur  (Zico), 03.03.1953 (Mittelfeld)")},
        {"club without position", 1, {.nachname = "Meier", .verein = v},
         QStringLiteral("Meier (") + club + QStringLiteral(")")},
        {"position only", 1, {.nachname = "Meier", .position = 'T'}, QStringLiteral("Meier (Tor)")},
        {"unknown position letter", 1, {.nachname = "Meier", .position = 'X', .verein = v},
         QStringLiteral("Meier (, ") + club + QStringLiteral(")")},
        {"neither", 1, {.nachname = "Meier", .vorname = "Uwe"}, QStringLiteral("Meier, Uwe")},
        {"zero position byte", 1, {.nachname = "Meier", .position = '\0'}, QStringLiteral("Meier")},
        {"mode 5 without position and club", 5,
         {.nachname = "Rehhagel", .vorname = "Otto", .geburt = "09081938", .position = 'S', .verein = v},
         QStringLiteral("Rehhagel, Otto, 09.08.1938")},
        {"mode 2 names the club of the league given", 2, {.nachname = "Meier", .position = 'S', .verein = v},
         QStringLiteral("Meier (Sturm, ") + VereinsNameInLiga(v, liga.ligaName) + QStringLiteral(")")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        L d;
        d.SetzeModus(f.modus);
        d.SetzeLigaName(QString::fromStdString(liga.ligaName));
        EXPECT_EQ(d.KandidatenZeile(spielerAus(5, f.spieler)), f.zeile);
    }
    // In mode 2 the club is looked up in the league named, not in the open league.
    L andere;
    andere.SetzeModus(2);
    andere.SetzeLigaName(QStringLiteral("Keine Liga"));
    // A league that does not exist yields an empty club name, but the player still has a club
    // number, so the comma stays in front of the closing bracket.
    EXPECT_EQ(andere.KandidatenZeile(spielerAus(5, {.nachname = "Meier", .position = 'S', .verein = v})),
              QStringLiteral("Meier (Sturm, )"));
}

}  // namespace

// Every list of names the program shows or prints, over the names "adler SC", "Bären 08",
// "Ölberg SV", "Zell FC", "1. FC Aue" and "FC Aue" stored as the files store them (Windows-1252):
// a list that orders names as a reader does gives the program's one name order (case ignored,
// umlauts as their base letters, whatever the locale); a list whose order the program defines
// by character code keeps that order. The expected orders are written out here, not computed by
// the program's comparison. A scan of the sources finds every name comparison outside the pieces
// allowed for it, so that a new list with an order of its own fails here too.

#include <QDir>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "clubs/GlobaleSuche.h"
#include "clubs/Vereinsdaten.h"
#include "clubs/Vereinserfolge.h"
#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerGegenVerein.h"
#include "coaches/TrainerGlobaleSuche.h"
#include "coaches/TrainerStationDetail.h"
#include "coaches/TrainerdatenAendern.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/KaderDatei.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/PersonenLookups.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaSortClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"
#include "core/VereinsLookups.h"
#include "history/LigaMeistenElfmeter.h"
#include "history/LigaMeistenSaisonTore.h"
#include "matchdetails/SpielerListe.h"
#include "players/SpielerChronik.h"
#include "players/SpielerGlobaleSuche.h"
#include "players/SpielerHistorie.h"
#include "players/SpielerUebernahme.h"
#include "referees/GlobaleSchiedsrichterSuche.h"
#include "results/Kreuztabelle.h"
#include "results/NachholspieleUeberblick.h"
#include "results/SaisonRestprogrammForm.h"
#include "seasonextras/Champions.h"
#include "seasonstats/SaisonLigen.h"
#include "support/TestLiga.h"
#include "shell/LigaNeuForm.h"
#include "shell/LigaVerwaltung.h"
#include "shell/SaisonVerwaltung.h"
#include "shell/SpielplanSeite.h"

namespace {

// The names in the order the lists are given them: no order of its own.
const QStringList Namen = {QStringLiteral("Zell FC"), QStringLiteral("Ölberg SV"), QStringLiteral("adler SC"),
                           QStringLiteral("FC Aue"),  QStringLiteral("Bären 08"),  QStringLiteral("1. FC Aue")};

// The program's name order: case ignored, "ä" as "a" and "Ö" as "o", digits before letters.
const QStringList EineOrdnung = {QStringLiteral("1. FC Aue"), QStringLiteral("adler SC"), QStringLiteral("Bären 08"),
                                 QStringLiteral("FC Aue"),    QStringLiteral("Ölberg SV"), QStringLiteral("Zell FC")};
// By the stored character codes: capitals before small letters, an umlaut after every plain letter.
const QStringList CodeOrdnung = {QStringLiteral("1. FC Aue"), QStringLiteral("Bären 08"), QStringLiteral("FC Aue"),
                                 QStringLiteral("Zell FC"),   QStringLiteral("adler SC"), QStringLiteral("Ölberg SV")};
// By character code after upper-casing the letters a to z only: "ADLER SC" among the capitals, "Ö" last.
const QStringList GrossCodeOrdnung = {QStringLiteral("1. FC Aue"), QStringLiteral("adler SC"), QStringLiteral("Bären 08"),
                                      QStringLiteral("FC Aue"),    QStringLiteral("Zell FC"),  QStringLiteral("Ölberg SV")};

// The three expected lists differ pairwise in where "adler SC" and "Ölberg SV" stand: places 2 and
// 5 for Eine, 5 and 6 for Code, 2 and 6 for GrossCode. A test name set without a small initial
// letter and an umlaut initial could no longer tell the orders apart.
enum class Ordnung { Eine, Code, GrossCode };

// Returns a reference to one of the constants above, which live as long as the program, so callers
// may keep it without copying.
const QStringList& erwartet(Ordnung o) {
    switch (o) {
        case Ordnung::Eine: return EineOrdnung;
        case Ordnung::Code: return CodeOrdnung;
        case Ordnung::GrossCode: return GrossCodeOrdnung;
    }
    // Every enumerator returns inside the switch; this line only gives a value cast from outside
    // the enumeration a defined result, since running off the end of a function that returns a
    // value is undefined.
    return EineOrdnung;
}

// A list as a failure shows it.
std::string text(const QStringList& liste) { return liste.join(QStringLiteral(" | ")).toStdString(); }

// The test names in a list, in its order; other entries left out.
QStringList nurTestnamen(const QStringList& liste) {
    // An entry counts only if it equals a test name as a whole, case included, so placeholders and
    // generated names in a list fall away. Duplicates stay: a list that shows "FC Aue" twice
    // yields seven entries and fails against the six expected ones, just as a list that lacks a
    // name does.
    QStringList r;
    for (const QString& e : liste) {
        if (Namen.contains(e)) r << e;
    }
    return r;
}

// One parameter of the test below. The label is a pointer to a string literal, so copies of the
// struct stay valid, and namen builds and sorts its rows only when it is called in the test body,
// not when the table is set up.
struct Listenquelle {
    const char* liste;
    Ordnung ordnung;
    std::function<QStringList()> namen;  // the names as the list orders them
};

// GoogleTest finds this operator through the namespace of Listenquelle and uses it to print the
// parameter of a failed test; without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Listenquelle& q) { return os << q.liste; }

// The fixture holds no state of its own. Sources that fill program-wide data therefore have to
// clear it themselves, as the two season player entries do.
class ZeilenOrdnung : public ::testing::TestWithParam<Listenquelle> {};

// Both orders are joined into one text, so a single check covers count, content and sequence, and
// a failure shows the two complete orders side by side.
TEST_P(ZeilenOrdnung, SortsTheNamesAsItsOrderSays) {
    const Listenquelle& q = GetParam();
    EXPECT_EQ(text(q.namen()), text(erwartet(q.ordnung))) << q.liste;
}

// ---- rows built from the names, sorted by the list's own sort ----

template <typename Zeile, typename Setze, typename Sortiere, typename Lies>
QStringList sortiereZeilen(Setze setze, Sortiere sortiere, Lies lies) {
    // Callers name only the row type; the three callables are deduced. The row type has to be
    // default-constructible, because the vector is made at full size before any name is set.
    std::vector<Zeile> zeilen(static_cast<std::size_t>(Namen.size()));
    for (qsizetype i = 0; i < Namen.size(); ++i) {
        zeilen[static_cast<std::size_t>(i)] = Zeile{};
        // Fields that setze leaves alone are the same in all rows, so the field holding the name
        // is what decides the order. Rows enter the sort as Namen lists them, which matches none
        // of the expected orders: a sort that does nothing fails.
        setze(zeilen[static_cast<std::size_t>(i)], Namen[i]);
    }
    sortiere(zeilen);
    QStringList r;
    // The rows are read back through lies after the sort, so the result shows where whole rows
    // ended up and not merely a sorted copy of the names.
    for (const Zeile& z : zeilen) r << lies(z);
    return r;
}

// The first name is the same for all players, so it can neither decide the order nor hide a wrong
// comparison of the surnames. Position and number stay as nullen leaves them; entries that need
// them set them afterwards.
TSpieler spielerNamens(const QString& nachname) {
    TSpieler s{};
    nullen(s);
    s.Nachname.setQ(nachname);
    s.Vorname.setQ(QStringLiteral("Max"));
    return s;
}

// For referees the surname sits in the field Name, which is also what the entries read back; the
// common first name again keeps ties out of the result.
TSchiedsrichter schiedsrichterNamens(const QString& name) {
    TSchiedsrichter s{};
    nullen(s);
    s.Name.setQ(name);
    s.Vorname.setQ(QStringLiteral("Max"));
    return s;
}

// The sorts share names such as SortiereNachName and SortiereTreffer and are picked by the row
// type or the order enumeration passed in. An entry's Ordnung records what its list is defined to
// do, so changing it changes the specification, not just the test.
const Listenquelle Zeilenquellen[] = {
    // players
    {"player search, by name", Ordnung::Eine,
     [] {
         return sortiereZeilen<TSpielerSuchTreffer>(
             [](TSpielerSuchTreffer& t, const QString& n) { t.Spieler = spielerNamens(n); },
             [](auto& z) { SortiereNachName(z); }, [](const TSpielerSuchTreffer& t) { return t.Spieler.Nachname.q(); });
     }},
    {"player search, by league", Ordnung::Code,
     [] {
         // Only the league name is set, so the players in the rows are all alike and cannot
         // influence the result.
         return sortiereZeilen<TSpielerSuchTreffer>(
             [](TSpielerSuchTreffer& t, const QString& n) { t.LigaName.setQ(n); },
             [](auto& z) { SortiereNachLiga(z); }, [](const TSpielerSuchTreffer& t) { return t.LigaName.q(); });
     }},
    {"player search, by league then surname", Ordnung::Code,
     [] {
         // The same sort as in the entry before, but now the league names are all equal and the
         // surname decides as the second key. That key goes by character code, unlike the search
         // by name, which gives the reader's order for the same surnames.
         return sortiereZeilen<TSpielerSuchTreffer>(
             [](TSpielerSuchTreffer& t, const QString& n) { t.Spieler = spielerNamens(n); },
             [](auto& z) { SortiereNachLiga(z); }, [](const TSpielerSuchTreffer& t) { return t.Spieler.Nachname.q(); });
     }},
    {"players taken over from another league, by name", Ordnung::Eine,
     [] {
         return sortiereZeilen<TUebernahmeEintrag>(
             [](TUebernahmeEintrag& e, const QString& n) { e.Spieler = spielerNamens(n); },
             [](auto& z) { SortiereNachNamen(z); }, [](const TUebernahmeEintrag& e) { return e.Spieler.Nachname.q(); });
     }},
    {"squad of another league, by position then name", Ordnung::Eine,
     [] {
         // All players share the same position, so they fall into one group and the name alone
         // orders them. The flag passed to the sort picks the name rule: true gives the reader's
         // order here, false gives the order by code in the next entry.
         return sortiereZeilen<TUebernahmeEintrag>(
             [](TUebernahmeEintrag& e, const QString& n) { e.Spieler = spielerNamens(n); },
             [](auto& z) { SortiereNachPositionsgruppe(z, true); },
             [](const TUebernahmeEintrag& e) { return e.Spieler.Nachname.q(); });
     }},
    {"squad of another league's last season, by position then name (by code)", Ordnung::Code,
     [] {
         // With false, "adler SC" moves from second place to fifth, behind "Zell FC", because
         // small letters have higher codes than capitals.
         return sortiereZeilen<TUebernahmeEintrag>(
             [](TUebernahmeEintrag& e, const QString& n) { e.Spieler = spielerNamens(n); },
             [](auto& z) { SortiereNachPositionsgruppe(z, false); },
             [](const TUebernahmeEintrag& e) { return e.Spieler.Nachname.q(); });
     }},
    {"player lists of the match editor, by name", Ordnung::Eine,
     [] {
         return sortiereZeilen<TSpielerListenEintrag>([](TSpielerListenEintrag& e, const QString& n) { e.Nachname = n; },
                                                      [](auto& z) { SortiereNachName(z); },
                                                      [](const TSpielerListenEintrag& e) { return e.Nachname; });
     }},
    {"club's player chronicle, by name", Ordnung::Eine,
     [] {
         // The rows do not go through sortiereZeilen because the chronicle keeps its own list:
         // they are handed over by Mische, ordered by Sortiere and read back through Chronik.
         std::vector<TSpielerChronikZeile> zeilen;
         for (const QString& n : Namen) {
             TSpielerChronikZeile z;
             z.Nachname = n;
             z.Vorname = QStringLiteral("Max");
             // The size before the insertion runs from 0 to 5, giving the birth dates 01011980 to
             // 01011985 in the sequence of Namen. Each row thus stands for a different person, and
             // an order by birth date would come out as Namen and fail.
             z.Geburtsdatum = QStringLiteral("0101198%1").arg(zeilen.size());
             z.StammExt = QStringLiteral("001");
             zeilen.push_back(z);
         }
         SpielerChronik chronik;
         // The value equals the StammExt given to every row and is set before Mische; keep the two
         // alike when changing either.
         chronik.SetzeOffeneStammExt(QStringLiteral("001"));
         chronik.Mische(zeilen);
         chronik.Sortiere(SpielerChronik::NachName);
         QStringList r;
         for (const TSpielerChronikZeile& z : chronik.Chronik()) r << z.Nachname;
         return r;
     }},
    {"club's player chronicle, equal games by surname", Ordnung::Eine,
     [] {
         std::vector<TSpielerChronikZeile> zeilen;
         for (const QString& n : Namen) {
             TSpielerChronikZeile z;
             z.Nachname = n;
             z.Geburtsdatum = QStringLiteral("0101198%1").arg(zeilen.size());
             z.StammExt = QStringLiteral("001");
             // Equal totals for all rows make the first key of NachSpieleGesamt a tie, so the
             // surname has to settle the order.
             z.GesamtSpiele = 3;
             zeilen.push_back(z);
         }
         SpielerChronik chronik;
         chronik.SetzeOffeneStammExt(QStringLiteral("001"));
         chronik.Mische(zeilen);
         chronik.Sortiere(SpielerChronik::NachSpieleGesamt);
         QStringList r;
         for (const TSpielerChronikZeile& z : chronik.Chronik()) r << z.Nachname;
         return r;
     }},
    {"season players, by display name", Ordnung::Eine,
     [] {
         // SaisonSpieler is shared by the whole program. It is cleared before filling, so that
         // players left by an earlier test cannot mix in, and again after reading, so that none of
         // these reach a later one.
         ClearSaisonSpieler();
         for (qsizetype i = 0; i < Namen.size(); ++i) {
             TSpieler s = spielerNamens(Namen[i]);
             // Slots and player numbers start at 1: "Zell FC" at index 0 becomes player 1 in slot
             // 1, "1. FC Aue" player 6 in slot 6. The reading loop after the sort runs from 1 to 6
             // for the same reason.
             s.SpielerNummer = static_cast<std::uint16_t>(i + 1);
             SaisonSpieler[static_cast<std::size_t>(i + 1)] = s;
         }
         // The sort rearranges the shared array itself, so the new order is read by walking the
         // slots, not the player numbers.
         SortiereSaisonSpieler('N');
         QStringList r;
         for (qsizetype i = 1; i <= Namen.size(); ++i) r << SaisonSpieler[static_cast<std::size_t>(i)].Nachname.q();
         ClearSaisonSpieler();
         return r;
     }},
    {"season players, by position then surname (by code)", Ordnung::Code,
     [] {
         ClearSaisonSpieler();
         for (qsizetype i = 0; i < Namen.size(); ++i) {
             TSpieler s = spielerNamens(Namen[i]);
             s.SpielerNummer = static_cast<std::uint16_t>(i + 1);
             // One position for all six makes the first key of the sort 'P' equal, which leaves
             // the order to the surname, here by character code.
             s.Spielerposition = 'A';
             SaisonSpieler[static_cast<std::size_t>(i + 1)] = s;
         }
         SortiereSaisonSpieler('P');
         QStringList r;
         for (qsizetype i = 1; i <= Namen.size(); ++i) r << SaisonSpieler[static_cast<std::size_t>(i)].Nachname.q();
         ClearSaisonSpieler();
         return r;
     }},
    {"player history, league sums", Ordnung::Eine,
     [] {
         // The player is only there because the history is constructed from one. Its leagues are
         // put straight into Ligen, so the sort is tested without reading any season.
         SpielerHistorie historie(spielerNamens(QStringLiteral("Muster")));
         for (const QString& n : Namen) {
             THistorieLiga liga;
             liga.LigaName = n;
             historie.Ligen.push_back(liga);
         }
         historie.SortiereLigaSummen();
         QStringList r;
         for (const THistorieLiga& l : historie.Ligen) r << l.LigaName;
         return r;
     }},
    // coaches
    {"coach search, by name", Ordnung::Eine,
     [] {
         return sortiereZeilen<TTrainerSuchTreffer>([](TTrainerSuchTreffer& t, const QString& n) { t.Nachname.setQ(n); },
                                                    [](auto& z) { SortiereNachName(z); },
                                                    [](const TTrainerSuchTreffer& t) { return t.Nachname.q(); });
     }},
    {"coach search, by league", Ordnung::Code,
     [] {
         // As with the player search, the league column goes by character code although the same
         // list sorted by coach name follows the reader's order.
         return sortiereZeilen<TTrainerSuchTreffer>([](TTrainerSuchTreffer& t, const QString& n) { t.LigaName.setQ(n); },
                                                    [](auto& z) { SortiereNachLiga(z); },
                                                    [](const TTrainerSuchTreffer& t) { return t.LigaName.q(); });
     }},
    {"coach data change, name search list", Ordnung::Eine,
     [] {
         return sortiereZeilen<TTrainerKurz>(
             [](TTrainerKurz& t, const QString& n) {
                 nullen(t);
                 t.Nachname.setQ(n);
             },
             [](auto& z) { SortiereTrainerListe(z); }, [](const TTrainerKurz& t) { return t.Nachname.q(); });
     }},
    {"coach picker, by name (by code)", Ordnung::Code,
     [] {
         // This overload of SortiereNachName takes a span, which does not own the coaches, so the
         // sort works directly on the vector's elements.
         return sortiereZeilen<TTrainer>(
             [](TTrainer& t, const QString& n) {
                 nullen(t);
                 t.Nachname.setQ(n);
             },
             [](auto& z) { SortiereNachName(std::span<TTrainer>(z)); }, [](const TTrainer& t) { return t.Nachname.q(); });
     }},
    // referees
    {"referees, by display name", Ordnung::Eine,
     [] {
         // Slot 0 is a placeholder and the referees fill slots 1 to 6. The count passed to the
         // sort is therefore the size less one, 7 - 1 = 6, and reading starts at 1; passing the
         // full size would count the placeholder as a referee.
         std::vector<TSchiedsrichter> liste(1);
         nullen(liste[0]);
         for (const QString& n : Namen) liste.push_back(schiedsrichterNamens(n));
         SortiereSchiedsrichterNachName(liste, liste.size() - 1);
         QStringList r;
         for (std::size_t i = 1; i < liste.size(); ++i) r << liste[i].Name.q();
         return r;
     }},
    {"referee search, by name", Ordnung::Eine,
     [] {
         return sortiereZeilen<TSchiedsrichterTreffer>(
             [](TSchiedsrichterTreffer& t, const QString& n) { t.Schiedsrichter = schiedsrichterNamens(n); },
             [](auto& z) { SortiereTreffer(z, SchiriTrefferOrdnung::Name); },
             [](const TSchiedsrichterTreffer& t) { return t.Schiedsrichter.Name.q(); });
     }},
    {"referee search, by league", Ordnung::Eine,
     [] {
         return sortiereZeilen<TSchiedsrichterTreffer>(
             [](TSchiedsrichterTreffer& t, const QString& n) {
                 // Every hit gets the same referee, so only the league name can separate the rows.
                 // Unlike the player and coach searches, this league order is the reader's order.
                 t.Schiedsrichter = schiedsrichterNamens(QStringLiteral("Muster"));
                 t.LigaName = n;
             },
             [](auto& z) { SortiereTreffer(z, SchiriTrefferOrdnung::Liga); },
             [](const TSchiedsrichterTreffer& t) { return t.LigaName; });
     }},
    // clubs
    {"club search, by club name (by code)", Ordnung::Code,
     [] {
         // SortiereTreffer is overloaded for club and referee hits. With club hits both the club
         // name and the league name go by character code.
         return sortiereZeilen<TVereinsTreffer>([](TVereinsTreffer& t, const QString& n) { t.VereinsName = n; },
                                                [](auto& z) { SortiereTreffer(z, TrefferOrdnung::Vereinsname); },
                                                [](const TVereinsTreffer& t) { return t.VereinsName; });
     }},
    {"club search, by league (by code)", Ordnung::Code,
     [] {
         return sortiereZeilen<TVereinsTreffer>([](TVereinsTreffer& t, const QString& n) { t.LigaName = n; },
                                                [](auto& z) { SortiereTreffer(z, TrefferOrdnung::Liga); },
                                                [](const TVereinsTreffer& t) { return t.LigaName; });
     }},
    {"titles ranking, by club", Ordnung::Eine,
     [] {
         return sortiereZeilen<TVereinsTitel>([](TVereinsTitel& t, const QString& n) { t.Name = n; },
                                              [](auto& z) { SortiereVereinsTitel(z, NachMannschaft); },
                                              [](const TVereinsTitel& t) { return t.Name; });
     }},
    {"titles ranking, equal totals by club", Ordnung::Eine,
     [] {
         return sortiereZeilen<TVereinsTitel>(
             [](TVereinsTitel& t, const QString& n) {
                 t.Name = n;
                 // The total is the same for every club, so ranking by number of titles ends in a
                 // tie that the club name resolves.
                 t.Gesamt = 2;
             },
             [](auto& z) { SortiereVereinsTitel(z, NachAnzahlTitel); }, [](const TVereinsTitel& t) { return t.Name; });
     }},
    {"champions list, by club (by code)", Ordnung::Code,
     [] {
         return sortiereZeilen<TChampionEintrag>(
             [](TChampionEintrag& e, const QString& n) {
                 nullen(e);
                 e.Name.setQ(n);
                 // The same year in every row keeps the year from deciding anything between two
                 // clubs.
                 e.Jahr = "2000";
             },
             [](auto& z) { SortiereNachVerein(z); }, [](const TChampionEintrag& e) { return e.Name.q(); });
     }},
    {"cross table (letters a to z upper-cased, by code)", Ordnung::GrossCode,
     [] {
         // The only list held to GrossCode. "adler SC" is compared as "ADLER SC" and so comes
         // before "Bären 08", while "Ö" (0xD6) still lies above "Z" (0x5A) and goes last.
         return sortiereZeilen<TKreuztabellenZeile>([](TKreuztabellenZeile& z, const QString& n) { z.Name = n; },
                                                    [](auto& z) { Kreuztabelle::SortiereVereine(z); },
                                                    [](const TKreuztabellenZeile& z) { return z.Name; });
     }},
    {"most goals in a season, by club", Ordnung::Eine,
     [] {
         return sortiereZeilen<TMeistenSaisonToreZeile>(
             [](TMeistenSaisonToreZeile& z, const QString& n) { z.VereinsName = n; },
             [](auto& z) { LigaMeistenSaisonTore::SortiereZeilen(z, SaisonToreOrdnung::Mannschaft); },
             [](const TMeistenSaisonToreZeile& z) { return z.VereinsName; });
     }},
    // leagues
    {"postponed matches of all leagues, by league (by code)", Ordnung::Code,
     [] {
         // Apart from the league name the matches are identical, so no date or club can take part
         // in the order.
         return sortiereZeilen<TOffenesSpiel>([](TOffenesSpiel& s, const QString& n) { s.LigaName = n; },
                                              [](auto& z) { SortiereOffeneSpieleNachLiga(z); },
                                              [](const TOffenesSpiel& s) { return s.LigaName; });
     }},
};

// A new entry in the table becomes a test without further registration. GoogleTest numbers the
// tests by position in the table, so an entry put in the middle shifts the numbers of those after
// it.
INSTANTIATE_TEST_SUITE_P(Zeilen, ZeilenOrdnung, ::testing::ValuesIn(Zeilenquellen));

// ---- lists of a league whose clubs, players and fellow leagues bear the names ----

// A league "Bären 08" with six clubs and, in the index, five more leagues named by the other
// names; the clubs are named in the club file's order Namen, and one player of each club bears
// a name of them and has converted a penalty in the newest season.
class NamenLiga : public ::testing::Test {
protected:
    // Runs once for all tests of the fixture and writes the leagues to disk; each test then opens
    // them afresh in SetUp. The steps depend on one another: generate the files, open the newest
    // season, rename in it, save, close.
    static void SetUpTestSuite() {
        verzeichnis_ = new QTemporaryDir;
        const QString pfad = verzeichnis_->path();
        // Six clubs match the six entries of Namen, because the loop below uses the club's index
        // as the index of its name. More clubs than names would read past the end of the list.
        const TestLiga::Daten liga = TestLiga::erzeuge(
            pfad, {.saisons = 2, .vereine = 6, .seed = 41, .ligaName = cp1252::vonQString(LigaName), .details = false});
        // The leagues other than LigaName take the extensions "002" to "006", the number padded to
        // three digits. It also serves as the seed, so each of them is generated from a seed of
        // its own.
        int ext = 2;
        for (const QString& name : Namen) {
            if (name == LigaName) continue;
            TestLiga::erzeuge(pfad, {.saisons = 1, .vereine = 4, .seed = static_cast<std::uint64_t>(ext),
                                     .ligaName = cp1252::vonQString(name),
                                     .ligaExt = QStringLiteral("%1").arg(ext, 3, 10, QChar(u'0')).toStdString(),
                                     .details = false});
            ++ext;
        }
        // A failed ASSERT leaves only the function it stands in, so the rest of the preparation is
        // skipped rather than run on a season that is not open.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        for (std::size_t k = 0; k < liga.vereine.size(); ++k) {
            const std::uint16_t verein = liga.vereine[k];
            // The club is renamed in the program-wide list of the open season; VereinsIndex turns
            // the club number into its position there. The new name reaches the disk only with
            // SpeichereMannschaften after the loop.
            Mannschaften[static_cast<std::size_t>(VereinsIndex(verein))].Name.setQ(Namen[static_cast<qsizetype>(k)]);
            const std::uint16_t spieler = liga.spielerDesVereins.at(verein).front();
            std::optional<TSpieler> s = LeseSpieler(spieler);
            ASSERT_TRUE(s);
            s->Nachname.setQ(Namen[static_cast<qsizetype>(k)]);
            // With both other name fields emptied, Nachname is the only surname the record
            // carries, so no generated name can be shown or sorted in its place.
            s->NeuerName.clear();
            s->Kuenstlername.clear();
            // SchreibeSpieler takes no record, only the kind of write, and works from
            // SpielerPuffer. The buffer has to hold the changed player immediately before the
            // call.
            SpielerPuffer = *s;
            SchreibeSpieler("Update");
            // Every squad entry with the player's number gets exactly one converted penalty. The
            // equal counts are what make the penalty test below depend on its tie-break by
            // surname.
            for (TKaderEintrag& e : Kader) {
                if (e.SpielerNummer == spieler) e.LigaZaehler.Elfmetertore = 1;
            }
        }
        // Club names and penalty counts have so far been changed only in memory, so both saves
        // have to come before SchliesseSaison.
        ASSERT_TRUE(SpeichereMannschaften());
        SpeichereKader();
        ligaName_ = liga.ligaName;
        saison_ = liga.saisons.back();
        SchliesseSaison();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the directory with the generated leagues, so
        // this may happen only after the last test has closed its season. The base path is reset
        // next, as it would otherwise still name a directory that is gone.
        delete verzeichnis_;
        SetzeBasisPfad(QString());
    }
    void SetUp() override {
        // The order matters: the base path tells the program where the files are, the league index
        // is loaded from there, and only then can the season be opened by its league name.
        SetzeBasisPfad(verzeichnis_->path());
        ASSERT_TRUE(LadeLigaDat());
        ASSERT_TRUE(OeffneSaison(ligaName_, saison_));
    }
    void TearDown() override {
        SchliesseSaison();
        // The league list counts from 1, so its empty state is one default entry in slot 0
        // together with a count of 0. Both are reset together, so that no league of this directory
        // shows up in later tests.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
    }

    // It has to be spelled exactly as in Namen: the loop in SetUpTestSuite skips this name when it
    // creates the fellow leagues, and the open league itself supplies the sixth name.
    static inline const QString LigaName = QStringLiteral("Bären 08");
    static inline QTemporaryDir* verzeichnis_ = nullptr;
    static inline std::string ligaName_;
    static inline std::string saison_;
};

// Keeps the order of the pairs and drops the number beside each name, so that lists of different
// shapes can be checked by the same comparison.
QStringList namenDer(const std::vector<std::pair<QString, int>>& liste) {
    QStringList r;
    for (const auto& [name, index] : liste) r << name;
    return r;
}

QStringList namenDer(const std::vector<TLiga>& ligen) {
    QStringList r;
    for (const TLiga& l : ligen) r << l.LigaName.q();
    return r;
}

// Reads the entries from top to bottom as the window offers them, so any sorting done while the
// box was filled is part of what is tested.
QStringList eintraege(const QComboBox* box) {
    QStringList r;
    for (int i = 0; i < box->count(); ++i) r << box->itemText(i);
    return r;
}

TEST_F(NamenLiga, ClubListsGiveTheOneOrder) {
    // The list of clubs not yet placed belongs to a page for a given matchday. The matchday is set
    // and a new page begun before Liste is read, so no club has been placed yet.
    SpielplanSeite seite;
    seite.SetzeSpieltag(1);
    seite.NeueSeite();
    const struct {
        const char* liste;
        QStringList namen;
    } listen[] = {
        {"clubs of the open season", SaisonVereinsnamen()},
        {"clubs of today with their former names", AktuelleVereineMitNamenskette()},
        {"clubs of the club file", SortierteVereinsnamen()},
        {"clubs to choose for a season", WaehlbareVereine({})},
        {"clubs of the season's statistics", SaisonVereinsliste(30)},
        {"club of a coach's station", TrainerVereinsEintraege()},
        {"clubs of the coach against a club", TrainerGegenVerein::Vereinsliste()},
        {"clubs of the player chronicle", SpielerChronik::VereinsListe()},
        {"clubs not yet placed in the fixture entry", seite.Liste()},
    };
    // The lists may also hold entries that are not test names, which is why they are filtered
    // first. EXPECT lets the loop go on, so one run reports every list that is out of order.
    for (const auto& l : listen) EXPECT_EQ(text(nurTestnamen(l.namen)), text(EineOrdnung)) << l.liste;
}

TEST_F(NamenLiga, LeagueListsGiveTheOneOrder) {
    const struct {
        const char* liste;
        QStringList namen;
    } listen[] = {
        {"leagues to change or delete", namenDer(LigenNachName())},
        {"leagues to open a season of", SichtbareLigen()},
        {"other leagues with files of their own", namenDer(LigenMitGleichenDateien())},
    };
    for (const auto& l : listen) {
        QStringList erwartet = EineOrdnung;
        // The open league is left out of the list of other leagues, so five names are expected
        // instead of six. The string_view compares the characters, not the pointers; if the label
        // in the table is reworded, this text has to follow.
        if (std::string_view(l.liste) == "other leagues with files of their own") erwartet.removeAll(LigaName);
        EXPECT_EQ(text(nurTestnamen(l.namen)), text(erwartet)) << l.liste;
    }
}

TEST_F(NamenLiga, WindowListsGiveTheOneOrder) {
    TSaisonRestprogramm restprogramm;
    // The box is read only after show(), so whatever the window fills in on being shown is
    // included. The window for a new league below is read straight after construction instead.
    restprogramm.show();
    auto* box = restprogramm.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    // findChild returns null if no box has that object name; the assertion ends the test before
    // the pointer is used.
    ASSERT_TRUE(box);
    EXPECT_EQ(text(nurTestnamen(eintraege(box))), text(EineOrdnung)) << "remaining programme";

    TLigaNeu liga;
    auto* verknuepfung = liga.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_TRUE(verknuepfung);
    EXPECT_EQ(text(nurTestnamen(eintraege(verknuepfung))), text(EineOrdnung)) << "leagues to share files with";

    // The countries: a name with an umlaut among its base letter's names, whatever the case.
    auto* land = liga.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_TRUE(land);
    // The same countries are checked in two places, the box of the window and the list used for
    // nationalities, so the two cannot drift apart in order unnoticed.
    for (const QStringList& laender : {eintraege(land), NationalitaetenEintraege()}) {
        const qsizetype oesterreich = laender.indexOf(QStringLiteral("Österreich"));
        const qsizetype polen = laender.indexOf(QStringLiteral("Polen"));
        const qsizetype norwegen = laender.indexOf(QStringLiteral("Norwegen"));
        // indexOf gives -1 for a missing entry, and -1 would pass as smaller than the position of
        // "Polen". Presence is therefore asserted before positions are compared.
        ASSERT_GE(oesterreich, 0) << laender.join(u'|').toStdString();
        ASSERT_GE(polen, 0);
        ASSERT_GE(norwegen, 0);
        // By character code "Österreich" would stand after "Polen" and every other name with a
        // plain initial. Between "Norwegen" and "Polen" it can only stand if "Ö" is ordered as
        // "O".
        EXPECT_LT(norwegen, oesterreich);
        EXPECT_LT(oesterreich, polen) << laender.join(u'|').toStdString();
    }
}

TEST_F(NamenLiga, PenaltiesOfAllSeasonsByNameGiveTheOneOrder) {
    LigaMeistenElfmeter liste;
    liste.SetzeModus(LigaMeistenElfmeter::Modus::Verwandelt);
    {
        // The block ends the lifetime of wache as soon as the statistics are computed, before any
        // row is read or sorted.
        const KontextWache wache;
        liste.BerechneStatistik();
    }
    // Called anew after each sort, since it reads the rows in their present order. Rows count from
    // 1 up to and including Zeilenanzahl.
    const auto namen = [&liste] {
        QStringList r;
        for (int k = 1; k <= liste.Zeilenanzahl(); ++k) r << liste.HoleZeile(k).Spieler.Nachname.q();
        return r;
    };
    // Exactly the six players given a penalty in SetUpTestSuite may appear. A further player would
    // upset the expected lists, so the test stops here rather than report a wrong order.
    ASSERT_EQ(liste.Zeilenanzahl(), Namen.size());
    liste.Sortiere(LigaMeistenElfmeter::Ordnung::Name);
    EXPECT_EQ(text(namen()), text(EineOrdnung)) << "by name";
    // All six have the same number of penalties, so the next two sorts are decided by their
    // tie-breaks alone. Those follow different rules: by total the reader's order, by converted
    // penalties the character code.
    liste.Sortiere(LigaMeistenElfmeter::Ordnung::Gesamt);
    EXPECT_EQ(text(namen()), text(EineOrdnung)) << "equal penalties by surname";
    liste.Sortiere(LigaMeistenElfmeter::Ordnung::Elfmeter);
    EXPECT_EQ(text(namen()), text(CodeOrdnung)) << "equal converted penalties by surname, by code";
}

// ---- every name comparison of the sources is in a place allowed for it ----

const QString Quellen = QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../src"));

// The kinds of comparison that order names by a rule of their own: the platform's locale
// comparison, Qt's sorts, case-insensitive compares, and compares of name fields by character
// code, by text helpers or by keys. The one name order itself (VergleicheNamen, SortiereNamen,
// NamenSortierschluessel) is not among them.
const std::vector<std::pair<const char*, QRegularExpression>>& Vergleichsarten() {
    // The expressions are built once, on the first call, and reused for every line of every
    // source. Their sequence settles only which label a line gets, because the scan stops at the
    // first match.
    static const std::vector<std::pair<const char*, QRegularExpression>> arten = {
        {"locale", QRegularExpression(QStringLiteral(R"(localeAwareCompare|QCollator)"))},
        {"Qt sort", QRegularExpression(QStringLiteral(
                        R"(\.sort\(\s*(Qt::CaseInsensitive)?\s*\)|setSortingEnabled\(\s*true|sortItems\(|QSortFilterProxyModel|InsertAlphabetically)"))},
        {"case", QRegularExpression(QStringLiteral(R"(compare\([^;]*Qt::CaseInsensitive\)\s*[<>]|toCaseFolded\(\)\s*[<>])"))},
        {"code", QRegularExpression(QStringLiteral(
                     R"([\w.]*(Name|name)\w*(\.(sv|q|str)\(\))?\s(<|>|\.compare\()\s*[\w.]*(Name|name))"))},
        {"code", QRegularExpression(QStringLiteral(R"([\w.]*(Name|name)\w*(\.(sv|q|str)\(\))?\.compare\([\w.]*(Name|name))"))},
        {"bytes", QRegularExpression(QStringLiteral(R"(vonQString\([^)]*(Name|name)[^)]*\)\s*[<>])"))},
        {"text", QRegularExpression(QStringLiteral(R"(vergleicheText\([^)]*(Name|name))"))},
        {"key", QRegularExpression(QStringLiteral(R"([sS]chluessel\w*\([^()]*\)\s+[<>]\s+\w*[sS]chluessel)"))},
        {"key", QRegularExpression(QStringLiteral(R"([sS]chluessel\w*\[[^\]]*\]\s+[<>]\s|[sS]chluessel\w*\[[^\]]*\]\.compare)"))},
        {"key", QRegularExpression(QStringLiteral(R"(GrossAscii\([^)]*(Name|name)[^)]*\)\s+[<>])"))},
    };
    return arten;
}

// Each place that compares names by a rule of its own, with the number of such lines and why:
// the order its list is defined by, or that it orders no list of names.
struct ErlaubteStelle {
    // The exact number of matching source lines in the file, not an upper limit. The reason beside
    // it is used only in the failure messages.
    int zeilen;
    const char* grund;
};
// The keys are paths relative to the source directory with forward slashes, as relativeFilePath
// returns them; a key written otherwise would never be found.
const std::map<QString, ErlaubteStelle>& ErlaubteStellen() {
    static const std::map<QString, ErlaubteStelle> stellen = {
        {"clubs/GlobaleSuche.cpp", {4, "club search: league and club names compared as texts, by code"}},
        {"coaches/AmtszeitSortierung.h", {1, "longest terms: a key of surname, birth date and start, by code"}},
        {"coaches/TrainerAuswahl.cpp", {2, "coach picker: surname and first name by code"}},
        {"coaches/TrainerDatenbank.cpp", {2, "coach database: ranks of its fields' keys (names by NamenSortierschluessel, the others by code)"}},
        {"coaches/TrainerErfolgsstatistik.cpp", {1, "coach successes: equal counts by surname upper-cased a to z, by code"}},
        {"coaches/TrainerGegenVerein.cpp", {1, "coach against a club: a key of surname and first name, by code"}},
        {"coaches/TrainerGlobaleSuche.cpp", {5, "coach search: by league by code; the name order through ranks of NamenSortierschluessel"}},
        {"coaches/TrainerHistorie.cpp", {1, "coach history: league names by code"}},
        {"core/BildLookups.cpp", {1, "picture file names, no names of clubs or persons"}},
        {"core/PersonenLookups.cpp", {2, "referee name order: keys of NamenSortierschluessel"}},
        {"core/TLigaSaisonListClass.cpp", {2, "season list: equal seasons by league name as text; file names"}},
        {"core/TLigaSortClass.cpp", {2, "season players by position: surname and first name by code"}},
        {"history/LigaMeistenElfmeter.cpp", {1, "most converted penalties: equal counts by surname by code"}},
        {"history/LigaMeistenPlatzverweise.cpp", {1, "most sendings-off: equal counts by surname by code"}},
        {"history/LigaTorschuetzenkoenige.cpp", {1, "top scorers: stored surnames compared as texts, by code"}},
        {"matchdetails/DetailEreignisse.cpp", {1, "match events by minute, no names"}},
        {"matchdetails/Ereignisarten.cpp", {1, "kinds of goals and cards, no names"}},
        {"platform/HilfeFenster.cpp", {2, "help page titles, below the layer of the name order"}},
        {"players/SpielerGlobaleSuche.cpp", {4, "player search: by league as byte strings; equal names by league as byte strings"}},
        {"players/SpielerHistorie.cpp", {1, "player history: rows grouped by club before merging, no order shown"}},
        {"players/SpielerUebernahme.cpp", {2, "squad of another league's earlier season: surname and first name by code"}},
        {"players/SpielerkaderDatenbank.cpp", {2, "squad from the database: surname and first name by code"}},
        {"referees/SchiedsrichterDatenbank.cpp", {1, "referee database: equal counts by the stored name, byte by byte"}},
        {"referees/SchiedsrichterPlatzverweise.cpp", {1, "sendings-off of a referee: by player name in byte order"}},
        {"referees/SchiedsrichterSaisonEinsaetze.cpp", {1, "referees of a season: equal counts by surname by code"}},
        {"results/Kreuztabelle.cpp", {1, "cross table: names upper-cased a to z, by code"}},
        {"results/Tabellenordnung.cpp", {2, "league table: equal rows by name as byte strings"}},
        {"seasonextras/ChampionEingabe.cpp", {1, "champion editor: club list in byte order"}},
        {"seasonextras/Champions.cpp", {1, "champions: by club in byte order"}},
        {"seasonstats/SaisonElfmeterhelden.cpp", {1, "penalty saves: equal counts by surname by code"}},
        {"seasonstats/SaisonKartenMannschaft.cpp", {1, "cards of the clubs: equal counts by club name by code"}},
        {"seasonstats/SaisonZuschauerTabelle.cpp", {1, "spectator table: club names compared as texts, by code"}},
        {"shell/SaisonVerwaltung.cpp", {1, "season names of a directory"}},
        {"shell/SelectBildLogik.cpp", {1, "picture file names, no names of clubs or persons"}},
    };
    return stellen;
}

TEST(NamenOrdnungQuellen, EveryNameComparisonOfItsOwnIsAPlaceAllowedForIt) {
    std::map<QString, QStringList> gefunden;
    QDirIterator it(Quellen, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int dateien = 0;
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString datei = QDir(Quellen).relativeFilePath(pfad);
        // This file is left out because the one name order is implemented there and has to compare
        // names itself.
        if (datei == QStringLiteral("core/NamenVergleich.cpp")) continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        ++dateien;
        int nummer = 0;
        for (const QByteArray& roh : f.readAll().split('\n')) {
            // Counted before comment lines are skipped, so that the number in a failure message is
            // the line's number in the file.
            ++nummer;
            const QString zeile = QString::fromUtf8(roh).trimmed();
            // Only lines that begin with a comment sign are skipped. A line of code with a comment
            // behind it is matched whole, comment included.
            if (zeile.startsWith(QStringLiteral("//"))) continue;
            for (const auto& [art, muster] : Vergleichsarten()) {
                if (!muster.match(zeile).hasMatch()) continue;
                // The two texts are filled in by one call of arg, which replaces both places in a
                // single pass. Source lines often contain "%1" themselves; with separate calls
                // such a mark in the quoted line could be replaced as well.
                gefunden[datei] << QStringLiteral("%1 (%2): %3").arg(nummer).arg(QLatin1String(art), zeile);
                // A line counts once even if several patterns fit it, which is what the line
                // numbers in ErlaubteStellen rely on.
                break;
            }
        }
    }
    // If the path led nowhere, nothing would be found and each allowed file would be reported as
    // no longer comparing names. The lower bound ends the test first with the actual reason.
    ASSERT_GT(dateien, 300) << "the sources were not found below " << Quellen.toStdString();
    for (const auto& [datei, zeilen] : gefunden) {
        const auto erlaubt = ErlaubteStellen().find(datei);
        // A file without an entry is reported and the loop moves on, so one run names all of them.
        // The continue is also needed because the iterator points at no entry and may not be
        // dereferenced below.
        if (erlaubt == ErlaubteStellen().end()) {
            ADD_FAILURE() << datei.toStdString() << " compares names by a rule of its own; use VergleicheNamen or "
                          << "SortiereNamen, or name the order its list is defined by here:\n"
                          << zeilen.join(u'\n').toStdString();
            continue;
        }
        // Deviations in both directions fail. With 4 lines allowed for clubs/GlobaleSuche.cpp, a
        // fifth means a new comparison to justify, and a third means the entry has to be lowered,
        // or a later addition would slip in under the old number.
        EXPECT_EQ(zeilen.size(), erlaubt->second.zeilen)
            << datei.toStdString() << " (" << erlaubt->second.grund << "):\n" << zeilen.join(u'\n').toStdString();
    }
    // The opposite direction: files without a match have no key in gefunden, so the loop above
    // never sees them. A renamed file fails twice, here under its old path and above under its new
    // one.
    for (const auto& [datei, stelle] : ErlaubteStellen()) {
        EXPECT_TRUE(gefunden.count(datei)) << datei.toStdString() << " no longer compares names (" << stelle.grund
                                           << "): take it off the list";
    }
}

}  // namespace

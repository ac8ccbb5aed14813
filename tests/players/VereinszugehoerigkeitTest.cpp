// The club-membership recalculation: the stays of one player at a club as a table of cases, and
// the whole run on hand-built squads of four seasons of a generated league whose first club takes
// a new name in the third season: the squad entries' in-club-since texts and the player records,
// a deleted record among the players, and a second run that leaves every byte as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "SpielerTestliga.h"
#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "core/Saisondatei.h"
#include "players/VereinszugehoerigkeitBerechnung.h"
#include "core/Schreibstoerung.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

using imverein::BerechneImVereinAb;
using imverein::FuehreZusammen;
using imverein::SortiereSaisons;
using imverein::TSpielerTabelle;
using imverein::TVereinsSaison;

// One season of the player at the club, as a row of the case table. abgang is the status that may
// end a stay, kennung the mark of the squad entry: 'R' for joined during the season, 'M' for a
// year entered by hand.
struct Eintrag {
    const char* saison;
    char abgang;
    char kennung;
    const char* hand;  // the year entered by hand ('M')
};

// erwartet runs parallel to eintraege: its text at position i is the in-club-since text of the
// season at position i. The seasons must be listed in ascending order, because the test hands them
// to the calculation without sorting them.
struct Fall {
    const char* name;
    std::vector<Eintrag> eintraege;
    std::vector<std::string> erwartet;
};

// A leaving status still belongs to the stay it ends: with 'T' in 2002/03 that season keeps 2001,
// and 2003/04 starts anew with 2003. The mark 'R' moves the start to the second year of the
// season, so 1999/00 gives 2000 and 2000/01 gives 2001, while the calendar-year season 2001 stays
// 2001. A hand year inside a running stay is written when it is earlier, but does not become the
// start: after 2001 and the hand year 1990, the later hand year 2010 gives 2001 again.
const Fall kFaelle[] = {
    {"three seasons without leaving",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", ' ', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2001", "2001"}},
    {"a transfer ends the stay",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", 'T', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2001", "2003"}},
    {"loan and contract end too",
     {{"2001/02", 'G', ' ', ""}, {"2002/03", 'V', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2002", "2003"}},
    {"a missing season", {{"2001/02", ' ', ' ', ""}, {"2003/04", ' ', ' ', ""}}, {"2001", "2003"}},
    {"joined during the season", {{"1999/00", ' ', 'R', ""}, {"2000/01", ' ', ' ', ""}}, {"2000", "2000"}},
    {"joined during a season of the century", {{"2000/01", ' ', 'R', ""}, {"2001/02", ' ', ' ', ""}}, {"2001", "2001"}},
    {"joined during a calendar-year season", {{"2001", ' ', 'R', ""}, {"2002", ' ', ' ', ""}}, {"2001", "2001"}},
    {"a year entered by hand restarts the counter",
     {{"2001/02", ' ', 'M', "1995"}, {"2002/03", ' ', ' ', ""}},
     {"1995", "2002"}},
    {"a hand text that is no year counts as year 0",
     {{"2001/02", ' ', 'M', "ab95"}, {"2002/03", ' ', ' ', ""}},
     {"ab95", "2002"}},
    {"a hand year is kept when earlier",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", ' ', 'M', "1990"}, {"2003/04", ' ', 'M', "2010"}},
     {"2001", "1990", "2001"}},
    {"an empty hand text starts no stay",
     {{"2001/02", ' ', 'M', ""}, {"2002/03", ' ', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"", "2002", "2002"}},
    {"a hand text longer than a year starts with its first four characters",
     {{"2001/02", ' ', 'M', "1995ab"}, {"2002/03", ' ', 'M', "1996"}, {"2003/04", ' ', ' ', ""}},
     {"1995", "1996", "2003"}},
    {"hand texts compare by their bytes as unsigned",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", ' ', 'M', "\xE9t\xE9"}, {"2003/04", ' ', 'M', "!"}},
     {"2001", "2001", "!"}},
    {"other statuses do not end the stay",
     {{"2001/02", 'A', ' ', ""}, {"2002/03", 'X', ' ', ""}, {"2003/04", '\0', ' ', ""}, {"2004/05", ' ', ' ', ""}},
     {"2001", "2001", "2001", "2001"}},
    {"after a hand year a gap and a loan each end the stay",
     {{"2001/02", ' ', 'M', "1999"}, {"2002/03", ' ', ' ', ""}, {"2004/05", 'G', ' ', ""}, {"2005/06", ' ', ' ', ""}},
     {"1999", "2002", "2004", "2005"}},
};

// Runs the calculation on each row of the table and compares all texts of a case at once, so a
// failure shows the whole sequence beside the expected one, with the name of the case.
TEST(Vereinszugehoerigkeit, StaysOfOnePlayer) {
    for (const Fall& f : kFaelle) {
        TSpielerTabelle t;
        for (const Eintrag& e : f.eintraege) {
            TVereinsSaison s;
            s.Saison = e.saison;
            s.Abgang = e.abgang;
            s.KaderKennung = e.kennung;
            // The text goes in only with the mark 'M'. Entries without it start empty, so whatever
            // text they have afterwards comes from the calculation.
            s.ImVereinAb = e.kennung == 'M' ? e.hand : "";
            t.Saisons.push_back(s);
        }
        BerechneImVereinAb(t);
        std::vector<std::string> ist;
        for (const TVereinsSaison& s : t.Saisons) ist.push_back(s.ImVereinAb);
        EXPECT_EQ(ist, f.erwartet) << f.name;
    }
}

// Tables with a player record are merged when the personal data agree, tables without one are not.
// Two merges in a row are needed to see this, as the second has to find its person among the
// tables of the first.
TEST(Vereinszugehoerigkeit, MergesTheSamePersonAndKeepsPlayersWithoutRecordApart) {
    // First name and birth date are the same for all tables, so just the surname and the record
    // flag decide whether two of them are one person.
    const auto tabelle = [](std::uint16_t nr, bool satz, const char* name, const char* saison) {
        TSpielerTabelle t;
        t.Spielernummer = nr;
        t.MitSatz = satz;
        t.Nachname = name;
        t.Vorname = "Jan";
        t.Geburtsdatum = "01011980";
        TVereinsSaison s;
        s.Saison = saison;
        t.Saisons.push_back(s);
        return t;
    };
    // The first call leaves three tables: 2 and 3 have equal personal data but no record. In the
    // second call number 9 joins number 1, while "adler" in lower case becomes a table of its own,
    // which makes four.
    std::vector<TSpielerTabelle> gesamt;
    FuehreZusammen(gesamt, {tabelle(1, true, "Adler", "2003/04"), tabelle(2, false, "", "2003/04"),
                            tabelle(3, false, "", "2002/03")});
    FuehreZusammen(gesamt, {tabelle(9, true, "Adler", "2001/02"), tabelle(8, true, "adler", "2001/02")});
    ASSERT_EQ(gesamt.size(), 4u) << "case counts, players without record stay apart";
    EXPECT_EQ(gesamt[0].Saisons.size(), 2u);
    // The merged table got 2003/04 first and 2001/02 with the second call, so the sort has to turn
    // them round. The number stays that of the table that was there first, 1 and not 9.
    SortiereSaisons(gesamt[0]);
    EXPECT_EQ(gesamt[0].Saisons[0].Saison, "2001/02");
    EXPECT_EQ(gesamt[0].Spielernummer, 1);
}

// The order of the entries after the sort is the selection sort's, ties included (the same
// season in two leagues, a season twice), for short and long lists, sorted or not.
TEST(Vereinszugehoerigkeit, SortsTheEntriesAsTheSelectionSortDoes) {
    // A fixed seed, and std::mt19937 yields the same numbers on all platforms, so a failing list
    // can be produced again.
    std::mt19937 zufall(7);
    for (const std::size_t anzahl : {0u, 1u, 2u, 5u, 31u, 32u, 33u, 60u, 120u}) {
        for (int variante = 0; variante < 3; ++variante) {
            TSpielerTabelle t;
            for (std::size_t i = 0; i < anzahl; ++i) {
                TVereinsSaison s;
                // Variant 0 is already sorted and has each year twice: entries 0 and 1 get 1960,
                // entries 2 and 3 get 1961. The other variants draw from the twelve years 1960 to
                // 1971, so lists of more than twelve entries are bound to contain ties.
                const unsigned jahr = variante == 0 ? 1960 + static_cast<unsigned>(i) / 2 : 1960 + zufall() % 12;
                // Adding 100 and cutting off the first digit keeps the leading zero of the second
                // year: 1960 gives 161 and "1960/61", 1999 gives 100 and "1999/00".
                s.Saison = std::to_string(jahr) + "/" + std::to_string((jahr + 1) % 100 + 100).substr(1);
                s.LigaExt = "00" + std::to_string(zufall() % 3);
                s.ImVereinAb = std::to_string(i);  // marks the entry
                t.Saisons.push_back(s);
            }
            // Copied before either sort runs, since both work in place and must start from the
            // same order.
            TSpielerTabelle erwartet = t;
            // Compares the season alone. The league extension is left out on purpose of the
            // comparison, so entries of one season in different leagues count as ties and their
            // order depends on the algorithm.
            auswahlSortiere(erwartet.Saisons,
                            [](const TVereinsSaison& a, const TVereinsSaison& b) { return a.Saison < b.Saison; });
            SortiereSaisons(t);
            std::vector<std::string> ist;
            std::vector<std::string> soll;
            for (const TVereinsSaison& s : t.Saisons) ist.push_back(s.ImVereinAb);
            for (const TVereinsSaison& s : erwartet.Saisons) soll.push_back(s.ImVereinAb);
            // Comparing the marks and not the seasons is what makes the order of ties visible: two
            // swapped entries of one season would have equal season texts.
            EXPECT_EQ(ist, soll) << anzahl << " entries, variant " << variante;
        }
    }
}

// The recalculation as the dialog's first version ran it: club after club, every season's files
// of every league read again for each club, and every squad file and changed record written for
// each club.
std::vector<TSpielerTabelle> sammleDirekt(std::uint16_t c) {
    // Builds one table per player number for the club c of the open league, in the order in which
    // the players first turn up. The seasons are left in the order of the season list; sorting is
    // up to the caller, after tables of other leagues have been merged in.
    std::vector<TSpielerTabelle> tabellen;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The season data and the squad are globals shared by all seasons, so they are emptied
        // before each load and nothing of the previous season can be counted for this one.
        ClearSaisonDaten();
        ClearKader();
        // c is overwritten, so the number found for one season is the starting point for the next.
        // In this way the club is followed when a name change gives it another number.
        c = VereinsNummerZurSaison(e.Saison.sv(), c);
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        bool dabei = false;
        // Slots 1 to 24 hold the club numbers of the season. The test for c != 0 keeps a club
        // without a number in this season from matching a slot that holds 0.
        for (std::size_t k = 1; k <= 24; ++k) dabei |= c != 0 && SaisonDaten.VereinsNummern[k] == c;
        if (!dabei) continue;
        LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        for (const TKaderEintrag& k : Kader) {
            // Player number 0 is no player. Without this test such entries would all be gathered
            // in one table as if they were one person.
            if (k.VereinsNummer != c || k.SpielerNummer == 0) continue;
            TVereinsSaison v;
            v.Saison = e.Saison.str();
            v.LigaExt = e.LigaExt.str();
            // A status outside AbgangStatus becomes a blank, so the calculation sees just those
            // that end a stay.
            v.Abgang = AbgangStatus.enthaelt(k.KaderStatus) ? k.KaderStatus : ' ';
            v.KaderKennung = k.KaderKennung;
            // The text of an entry without 'M' is the result of an earlier run and is not read
            // back. Taking it over would let old results flow into the new calculation.
            if (k.KaderKennung == 'M') v.ImVereinAb = k.ImVereinSeit.str();
            auto t = std::find_if(tabellen.begin(), tabellen.end(),
                                  [&k](const TSpielerTabelle& x) { return x.Spielernummer == k.SpielerNummer; });
            if (t == tabellen.end()) {
                tabellen.emplace_back();
                tabellen.back().Spielernummer = k.SpielerNummer;
                // emplace_back may move the tables in memory, which makes the iterator from the
                // search invalid, so it is taken again from the end.
                t = tabellen.end() - 1;
            }
            t->Saisons.push_back(v);
        }
    }
    // The personal data are read once per player, after all seasons. A table whose record can't be
    // read doesn't get MitSatz set, and FuehreZusammen then has no person to match it by.
    for (TSpielerTabelle& t : tabellen) {
        if (const auto s = LeseSpieler(t.Spielernummer)) {
            t.MitSatz = true;
            t.Nachname = s->Nachname.str();
            t.Vorname = s->Vorname.str();
            t.Geburtsdatum = s->Geburtsdatum.str();
        }
    }
    return tabellen;
}

// The reference run. It resets the player records, then takes each club of today through four
// steps: collect its seasons from the open league and from the leagues sharing its files, merge
// them by person, calculate the stays, and write them into squads and player records. Much of this
// goes through the global LigaControl, which has to be set back to the open league after each
// change of league or season.
void direkt() {
    KontextWache wache;
    const TLigaControl offen = LigaControl;
    // The seasons whose squads are written are listed once, up front, while LigaControl still
    // stands on the open league; the list is used again for each club.
    std::vector<TLigaSaisonEintrag> saisonliste;
    {
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*N."));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) saisonliste.push_back(liste.Eintrag(i));
    }
    // The search over all names delivers in n the upper end of the record numbers, which count
    // from 1. Numbers for which LeseSpieler returns nothing are passed over and so not written.
    std::uint16_t n = 0;
    SucheSpieler({}, {}, {}, 'A', n);
    for (std::uint16_t nr = 1; nr <= n; ++nr) {
        if (auto s = LeseSpieler(nr)) {
            // The reset must come before any club is handled. Records are later updated only by a
            // season greater than the stored one, and an empty text is less than any season; an
            // old 2004/05 left standing would block all results up to that season.
            s->LetzterVerein = 0;
            s->LetzteSaison.clear();
            s->ImVereinSeit.clear();
            // SchreibeSpieler gets no record as an argument, so the changed one has to be put into
            // the global buffer first.
            SpielerPuffer = *s;
            SchreibeSpieler("Update");
        }
    }
    // The loop walks over a copy, because its body clears and reloads the global club list for
    // each league it visits.
    const auto vereine = std::make_unique<TMannschaftsListe>(Mannschaften);
    for (const TMannschaft& m : *vereine) {
        if (m.VereinsNummer == 0 || !IstAktuellerVerein(*vereine, m)) continue;
        const QString k = VereinsNamenskette(m.VereinsNummer);
        const QString name = NameVorKlammer(k);
        std::vector<TSpielerTabelle> gesamt;
        // The open league goes first. Its tables are then the ones others are merged into, so a
        // person known in several leagues keeps the player number of the open league.
        FuehreZusammen(gesamt, sammleDirekt(VereinsNummerVonName(name)));
        for (const TLiga& l : LigenMitGleichenDateien()) {
            WaehleLiga(l.LigaName.sv());
            // Women's and men's leagues can share club names, so a league of the other kind is
            // skipped. LigaControl stays switched here; it is set back after the loop.
            if (LigaControl.FrauenLiga != offen.FrauenLiga) continue;
            ClearMannschaften();
            LadeMannschaften();
            // Another league may number the club differently, so it is looked up by name in that
            // league's own list: first by the name before the bracket, then by the one inside it,
            // last by the short name. If all three give 0, the league contributes nothing.
            std::uint16_t c = VereinsNummerVonName(name);
            if (c == 0) c = VereinsNummerVonName(TextInKlammer(k));
            if (c == 0) c = VereinsNummerVonKurzname(name);
            if (c != 0) FuehreZusammen(gesamt, sammleDirekt(c));
        }
        // The club list must be that of the open league again before the squads are written, as
        // the club number for each season is looked up in it by name.
        LigaControl = offen;
        ClearMannschaften();
        LadeMannschaften();
        for (TSpielerTabelle& t : gesamt) {
            // Sorting has to precede the calculation, which walks the seasons in order to find
            // gaps and ended stays; merged tables hold the seasons of one source after those of
            // another.
            SortiereSaisons(t);
            BerechneImVereinAb(t);
        }
        for (const TLigaSaisonEintrag& e : saisonliste) {
            const std::uint16_t c = VereinsNummerZurSaison(e.Saison.sv(), VereinsNummerVonName(name));
            std::vector<std::pair<std::uint16_t, std::string>> zeilen;
            for (const TSpielerTabelle& t : gesamt) {
                for (const TVereinsSaison& v : t.Saisons) {
                    // Season and league must both agree, since a merged table can hold the same
                    // season from two leagues. The break limits each person to one row per squad
                    // file, the first in sorted order.
                    if (v.Saison != e.Saison.str() || v.LigaExt != e.LigaExt.str()) continue;
                    zeilen.emplace_back(t.Spielernummer, v.ImVereinAb);
                    break;
                }
            }
            ClearSaisonDaten();
            ClearKader();
            LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            for (const auto& [nr, seit] : zeilen) {
                for (TKaderEintrag& eintrag : Kader) {
                    // The club number is compared too, because a player who changed clubs during
                    // the season has an entry at each. The break leaves a second entry at the same
                    // club with its old text.
                    if (eintrag.SpielerNummer != nr || eintrag.VereinsNummer != c) continue;
                    eintrag.ImVereinSeit.set(seit);
                    break;
                }
            }
            // SpeichereKader takes no target, so league and season are set in LigaControl before
            // the call. Otherwise the loaded squad would be saved as that of the open season.
            WaehleLigaNachExt(e.LigaExt.sv());
            LigaControl.Saison = e.Saison;
            SpeichereKader();
            for (const auto& [nr, seit] : zeilen) {
                auto s = LeseSpieler(nr);
                // Season texts compare correctly as strings, for example "2003/04" < "2004/05".
                // The comparison is strict: if two clubs have a player in the same season, the
                // club handled first keeps the record.
                if (!s || s->Nachname.q().trimmed().isEmpty() || !(s->LetzteSaison.str() < e.Saison.str())) continue;
                s->LetzterVerein = c;
                s->LetzteSaison = e.Saison;
                s->ImVereinSeit.set(seit);
                SpielerPuffer = *s;
                SchreibeSpieler("Update");
            }
            LigaControl = offen;
        }
    }
    wache.beende();
}

// A league of eight seasons with careers and a name change, a league of its own files sharing
// persons and club names, and a women's league sharing them too: the squad and player files of
// the first league after the run, which must equal those of the club-by-club run.
std::vector<QByteArray> generiertUndGerechnet(bool effizient) {
    // The directory is deleted when the function returns, so the result is handed back as file
    // contents and not as paths.
    QTemporaryDir tmp;
    // The seeds are fixed, so both calls of this function start from identical files and
    // differences can only come from the way of calculating.
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 8, .vereine = 6, .seed = 21, .details = false,
                                                              .namensaenderung = 4, .karrieren = true});
    TestLiga::erzeuge(tmp.path(), {.saisons = 6, .vereine = 6, .seed = 22, .ersteSaison = 2003, .ligaName = "Zweite",
                                   .ligaExt = "002", .details = false, .karrieren = true, .personenAus = "001"});
    TestLiga::erzeuge(tmp.path(), {.saisons = 6, .vereine = 6, .seed = 23, .ersteSaison = 2003, .ligaName = "Frauen",
                                   .ligaExt = "003", .details = false, .personenAus = "001", .frauenLiga = true});
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    // Hand-entered years here and there, as users keep them.
    for (std::size_t i = 0; i < a.saisons.size(); i += 3) {
        const QString datei = a.datenPfad + cp1252::zuQString(Saisondateiname(a.saisons[i], 'N', a.ligaExt));
        QByteArray d = leseDateiBytes(datei);
        // Squad entries are 70 bytes long; the step marks every seventh one, in every third season
        // file.
        for (qsizetype o = 0; o + 70 <= d.size(); o += 7 * 70) {
            // Byte 1 of an entry is its mark, byte 6 the length of the in-club-since text and its
            // characters start at byte 7. Four characters replace four, so the entries behind keep
            // their offsets.
            d[o + 1] = 'M';
            d[o + 6] = 4;
            d.replace(o + 7, 4, "1999");
        }
        schreibeDateiBytes(datei, d);
    }
    if (effizient) VereinszugehoerigkeitErmitteln();
    else direkt();
    std::vector<QByteArray> dateien;
    for (const std::string& s : a.saisons) {
        dateien.push_back(leseDateiBytes(a.datenPfad + cp1252::zuQString(Saisondateiname(s, 'N', a.ligaExt))));
    }
    // The player file goes in last; the comparing test relies on this when it leaves out the last
    // element to look at squads alone.
    dateien.push_back(leseDateiBytes(LigaControl.StammPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q()));
    SchliesseSaison();
    return dateien;
}

// Both ways run on freshly generated, equal data, and the files are compared byte by byte.
TEST(Vereinszugehoerigkeit, ReadingEachFileOnceGivesTheClubByClubResult) {
    const std::vector<QByteArray> effizient = generiertUndGerechnet(true);
    const std::vector<QByteArray> einzeln = generiertUndGerechnet(false);
    ASSERT_EQ(effizient.size(), einzeln.size());
    for (std::size_t i = 0; i < effizient.size(); ++i) EXPECT_EQ(effizient[i], einzeln[i]) << i;
    // Two runs that left empty files would be equal as well. Counting the squad entries with a
    // text of four characters rules that out; the player file is left out as its records have
    // another layout.
    int stays = 0;
    for (std::size_t i = 0; i + 1 < effizient.size(); ++i) {
        for (qsizetype o = 0; o + 70 <= effizient[i].size(); o += 70) stays += effizient[i][o + 6] == 4 ? 1 : 0;
    }
    EXPECT_GT(stays, 0);
}

// Gives each test a generated league of its own in a temporary directory, with the last of four
// seasons open. The tests then replace the generated squads and players by small ones written by
// hand and have to reopen the season before they start the run.
class VereinszugehoerigkeitLauf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Kept so that TearDown can put it back; the variable belongs to the whole process and
        // would otherwise point later tests to a deleted directory.
        vorher_ = qgetenv("FEDRANO_HOME");
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 4, .spielerProVerein = 16, .details = false,
                                              .namensaenderung = 3});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        a_ = liga.namensaenderung.alt;
        neu_ = liga.namensaenderung.neu;
        ASSERT_NE(a_, 0);
        b_ = liga.vereine[1];
        // The squads below are written with fixed season texts, so the expected years hold only if
        // the name change falls in 2003/04.
        ASSERT_EQ(liga.namensaenderung.saison, "2003/04");
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

    // Takes the league extension from LigaControl, so a season has to be open when this is called.
    QString kaderDatei(const std::string& saison) const {
        return liga.datenPfad + cp1252::zuQString(Saisondateiname(saison, 'N', LigaControl.LigaExt.sv()));
    }
    QString spielerDatei() const { return LigaControl.StammPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q(); }

    // Players 1 (deleted) and 2 to 6, and the squads of the four seasons.
    void legeAn() {
        // A player's number is the position of his record in the file, counted from 1. The deleted
        // record takes number 1, which is why the five players begin at 2.
        QByteArray spieler = spielerSatz(1, {.status = 'D'});
        // Adler starts with an outdated club, year and season, so the test also shows that old
        // values are replaced and not just empty ones filled.
        const SpielerFix fix[] = {{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980", .verein = 77,
                                   .seit = "1970", .letzteSaison = "1999/00"},
                                  {.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"},
                                  {.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"},
                                  {.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"},
                                  {.nachname = "Ebert", .vorname = "Tim", .geburt = "05051984"}};
        for (std::uint16_t i = 0; i < 5; ++i) spieler += spielerSatz(static_cast<std::uint16_t>(i + 2), fix[i]);
        schreibeDateiBytes(spielerDatei(), spieler);
        const std::uint16_t a34 = neu_;  // the first club under its new name from 2003/04 on
        // The leading arguments are status, mark, club number, player number and in-club-since
        // text. The squads are laid out for one case per player: 2 stays throughout, 3 leaves with
        // 'T' in 2002/03 but is there again, 4 is missing in 2002/03, 5 has a hand year, and 6
        // joins during 2002/03 and changes to the other club during 2003/04.
        schreibe("2001/02", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('A', ' ', a_, 3, "", 2, 'A'),
                             kaderSatz('A', ' ', b_, 1, "", 3, 'A'), kaderSatz('A', ' ', b_, 4, "", 4, 'M')});
        schreibe("2002/03", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('T', ' ', a_, 3, "", 2, 'A'),
                             kaderSatz('A', 'M', b_, 5, "1995", 5, 'S'), kaderSatz('A', 'R', a_, 6, "", 6, 'S')});
        schreibe("2003/04", {kaderSatz('A', ' ', a34, 2, "", 1, 'T'), kaderSatz('A', ' ', a34, 3, "", 2, 'A'),
                             kaderSatz('A', ' ', b_, 4, "", 4, 'M'), kaderSatz('A', ' ', b_, 5, "", 5, 'S'),
                             kaderSatz('T', ' ', a34, 6, "", 6, 'S'), kaderSatz('A', 'R', b_, 6, "", 7, 'S')});
        schreibe("2004/05", {kaderSatz('A', ' ', a34, 2, "", 1, 'T'), kaderSatz('A', ' ', b_, 6, "", 7, 'S')});
        // The season was opened before these files were replaced, so it is opened again over the
        // new ones. A failing assertion here ends this function but not the calling test.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // Replaces the whole squad file of the season. An empty list gives an empty file, which takes
    // the generated squad out of the calculation.
    void schreibe(const std::string& saison, const std::vector<QByteArray>& eintraege) {
        QByteArray bytes;
        for (const QByteArray& e : eintraege) bytes += e;
        schreibeDateiBytes(kaderDatei(saison), bytes);
    }

    // In-club-since of the squad entries of `saison`, in file order.
    std::vector<QByteArray> seit(const std::string& saison) const {
        std::vector<QByteArray> texte;
        const QByteArray d = leseDateiBytes(kaderDatei(saison));
        // Steps through entries of 70 bytes and reads the length-prefixed text at byte 6; the
        // expected lists of the tests therefore follow the order in which the entries were
        // written.
        for (qsizetype o = 0; o + 70 <= d.size(); o += 70) texte.push_back(pstrAn(d, o + 6));
        return texte;
    }
    // Records are 256 bytes long and numbered from 1, so player 2 starts at byte 256.
    QByteArray satz(std::uint16_t nr) const { return leseDateiBytes(spielerDatei()).mid((nr - 1) * 256, 256); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    // Number of the first club before its name change; neu_ is its number from 2003/04 on, and b_
    // is a second club that keeps its name.
    std::uint16_t a_ = 0;
    std::uint16_t neu_ = 0;
    std::uint16_t b_ = 0;

private:
    QByteArray vorher_;
};

// Goes through the squads of legeAn season by season, then the player records, and finally repeats
// the run.
TEST_F(VereinszugehoerigkeitLauf, WritesTheStaysIntoTheSquadsAndTheLatestIntoTheRecords) {
    legeAn();
    QStringList texte;
    const VereinszugehoerigkeitErgebnis e =
        VereinszugehoerigkeitErmitteln([&texte](const QString& t, bool) { texte << t; });
    EXPECT_TRUE(e.Fehler.isEmpty());
    EXPECT_EQ(texte.first(), QStringLiteral("Zurücksetzen der Spieler Datenbank"));
    EXPECT_TRUE(texte.contains(liga.namensaenderung.neuerName)) << "the club under its newest name";
    EXPECT_EQ(seit("2001/02"), (std::vector<QByteArray>{"2001", "2001", "2001", "2001"}));
    // The third text is the hand year 1995, which the run keeps. Player 6 carries the mark 'R' in
    // 2002/03, so his stay starts in the second year, 2003.
    EXPECT_EQ(seit("2002/03"), (std::vector<QByteArray>{"2001", "2001", "1995", "2003"}));
    // Player 6 appears twice: at his old club the stay from 2003 goes on, at the new one 'R' in
    // 2003/04 gives 2004. Player 5 gets 2003, as the hand year of the season before does not carry
    // over.
    EXPECT_EQ(seit("2003/04"), (std::vector<QByteArray>{"2001", "2003", "2003", "2003", "2003", "2004"}))
        << "followed through the name change; a gap, a transfer and a hand year restart the stay";
    EXPECT_EQ(seit("2004/05"), (std::vector<QByteArray>{"2001", "2004"}));
    // Third entry of the file, byte 1. If the mark were lost, the next run would no longer take
    // 1995 as entered by hand.
    EXPECT_EQ(leseDateiBytes(kaderDatei("2002/03"))[70 * 2 + 1], 'M') << "the mark entered by hand stays";

    struct Satz {
        std::uint16_t nr;
        std::uint16_t verein;
        const char* saison;
        const char* seit;
    };
    // Each record has the club, season and stay of the player's latest squad entry. For player 6
    // that is the second club in 2004/05, with the start year 2004.
    const Satz erwartet[] = {{2, neu_, "2004/05", "2001"}, {3, neu_, "2003/04", "2003"}, {4, b_, "2003/04", "2003"},
                             {5, b_, "2003/04", "2003"},   {6, b_, "2004/05", "2004"}};
    for (const Satz& s : erwartet) {
        const QByteArray r = satz(s.nr);
        // In a player record the last club is at byte 148, the in-club-since text at 150 and the
        // last season at 158.
        EXPECT_EQ(u16an(r, 148), s.verein) << s.nr;
        EXPECT_EQ(pstrAn(r, 158), QByteArray(s.saison)) << s.nr;
        EXPECT_EQ(pstrAn(r, 150), QByteArray(s.seit)) << s.nr;
    }
    EXPECT_EQ(satz(1)[0], 'D') << "the deleted record is not written";
    EXPECT_EQ(u16an(satz(1), 148), 0);

    // A second run over unchanged squads writes the same bytes.
    std::vector<QByteArray> vorher;
    // Taken after the first run, so this compares run against run and not against the hand-written
    // squads.
    for (const std::string& s : liga.saisons) vorher.push_back(leseDateiBytes(kaderDatei(s)));
    const QByteArray spielerVorher = leseDateiBytes(spielerDatei());
    VereinszugehoerigkeitErmitteln();
    for (std::size_t i = 0; i < liga.saisons.size(); ++i) {
        EXPECT_EQ(leseDateiBytes(kaderDatei(liga.saisons[i])), vorher[i]) << liga.saisons[i];
    }
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spielerVorher);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back()) << "the open season given back";
}

TEST_F(VereinszugehoerigkeitLauf, TwoRecordsOfOnePersonKeepTheFirstRecordsSeasonsAhead) {
    // Players 2 and 3 are one person. His table holds the seasons of record 2, then those of
    // record 3, and is sorted so: in 2002/03 the entry of record 2 comes first, although record
    // 3 stands before it in the squad, and its stay is the one written.
    QByteArray spieler = spielerSatz(1, {.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"});
    spieler += spielerSatz(2, {.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"});
    spieler += spielerSatz(3, {.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"});
    schreibeDateiBytes(spielerDatei(), spieler);
    schreibe("2001/02", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('A', ' ', a_, 3, "", 2, 'T')});
    schreibe("2002/03", {kaderSatz('A', 'M', a_, 3, "1990", 2, 'T'), kaderSatz('A', ' ', a_, 2, "", 1, 'T')});
    // The last two seasons are emptied, otherwise the generated squads in them would add stays to
    // the same player numbers.
    schreibe("2003/04", {});
    schreibe("2004/05", {});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    VereinszugehoerigkeitErmitteln();
    // The table carries number 2, so only entries of player 2 are written. Those of player 3 keep
    // what they had: the empty text in 2001/02 and the hand year 1990 in 2002/03.
    EXPECT_EQ(seit("2001/02"), (std::vector<QByteArray>{"2001", ""}));
    EXPECT_EQ(seit("2002/03"), (std::vector<QByteArray>{"1990", "2001"}));
    EXPECT_EQ(u16an(satz(2), 148), a_);
    EXPECT_EQ(pstrAn(satz(2), 158), QByteArray("2002/03"));
    EXPECT_EQ(pstrAn(satz(2), 150), QByteArray("2001"));
    EXPECT_EQ(u16an(satz(3), 148), 0) << "the second record of the person takes no stay";
    EXPECT_EQ(pstrAn(satz(3), 158), QByteArray());
}

// Squads whose clubs take turns in the file, with a player listed twice at one club in one
// season: each club's players are found wherever they stand, and of the two entries only the
// first takes the stay; the second keeps its text.
TEST_F(VereinszugehoerigkeitLauf, ClubsTakingTurnsAndAPlayerListedTwice) {
    QByteArray spieler;
    const std::array<SpielerFix, 4> fix = {{{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"},
                                            {.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"},
                                            {.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"},
                                            {.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"}}};
    for (std::uint16_t i = 0; i < 4; ++i) spieler += spielerSatz(static_cast<std::uint16_t>(i + 1), fix[i]);
    schreibeDateiBytes(spielerDatei(), spieler);
    // Player 2 stands twice at the first club. His second entry has the text 1950 without the mark
    // 'M', so the year counts for nothing in the calculation and merely shows whether the entry
    // was touched.
    schreibe("2001/02", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('A', ' ', b_, 3, "", 2, 'A'),
                         kaderSatz('A', ' ', a_, 2, "1950", 1, 'T'), kaderSatz('A', ' ', b_, 1, "", 3, 'M'),
                         kaderSatz('A', ' ', a_, 4, "", 4, 'S')});
    schreibe("2002/03", {kaderSatz('A', ' ', b_, 3, "", 2, 'A'), kaderSatz('A', ' ', a_, 2, "", 1, 'T'),
                         kaderSatz('A', ' ', b_, 4, "", 4, 'S')});
    schreibe("2003/04", {});
    schreibe("2004/05", {});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    VereinszugehoerigkeitErmitteln();
    EXPECT_EQ(seit("2001/02"), (std::vector<QByteArray>{"2001", "2001", "1950", "2001", "2001"}));
    // Player 4 was at the first club in 2001/02 and is at the second now. Stays are counted per
    // club, so his starts with 2002, although he has played without a gap.
    EXPECT_EQ(seit("2002/03"), (std::vector<QByteArray>{"2001", "2001", "2002"}));
    const std::array<std::tuple<std::uint16_t, std::uint16_t, const char*, const char*>, 4> erwartet = {{
        {1, b_, "2001/02", "2001"},
        {2, a_, "2002/03", "2001"},
        {3, b_, "2002/03", "2001"},
        {4, b_, "2002/03", "2002"}}};
    // Player 1 is missing in 2002/03, so his record keeps 2001/02 as its last season; the others
    // move on to 2002/03.
    for (const auto& [nr, verein, saison, text] : erwartet) {
        EXPECT_EQ(u16an(satz(nr), 148), verein) << nr;
        EXPECT_EQ(pstrAn(satz(nr), 158), QByteArray(saison)) << nr;
        EXPECT_EQ(pstrAn(satz(nr), 150), QByteArray(text)) << nr;
    }
}

// A club that took back its former name: its record and the record of the name in between
// name each other as predecessor and successor, so neither has no successor. It is a club of
// today all the same: its players' stays run through both changes, and their records get its
// latest season (before, the club was left out, and the reset took its players' last club).
TEST_F(VereinszugehoerigkeitLauf, AClubThatTookBackItsNameIsFollowedThroughBothChanges) {
    legeAn();
    TMannschaft& basis = Mannschaften[VereinsIndex(a_)];
    TMannschaft& zwischen = Mannschaften[VereinsIndex(neu_)];
    // Each of the two records now points to the other in both directions, so following the
    // successors goes round in a circle and has no last record.
    basis.Vorgaenger = basis.Nachfolger = neu_;
    basis.NameZurueck = 1;
    basis.NamensaenderungSaison.set("2004/05");
    zwischen.Vorgaenger = zwischen.Nachfolger = a_;
    ASSERT_EQ(zwischen.NamensaenderungSaison.str(), "2003/04");
    // Saved to file because the season is reopened below, and the run should find the changed
    // clubs there as it would in a real league.
    ASSERT_TRUE(SpeichereMannschaften());
    // The open season is the last one, 2004/05, in which the club plays under its former name
    // again. Its number has to change in the season data as well as in the squad, or the club
    // would not count as taking part.
    for (int k = 1; k <= 24; ++k) {
        if (SaisonDaten.VereinsNummern[k] == neu_) SaisonDaten.VereinsNummern[k] = a_;
    }
    ASSERT_TRUE(SpeichereSaisonDaten());
    schreibe("2004/05", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('A', ' ', b_, 6, "", 7, 'S')});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    VereinszugehoerigkeitErmitteln();
    EXPECT_EQ(seit("2001/02"), (std::vector<QByteArray>{"2001", "2001", "2001", "2001"}));
    EXPECT_EQ(seit("2003/04"), (std::vector<QByteArray>{"2001", "2003", "2003", "2003", "2003", "2004"}));
    // Player 2 went through a_, neu_ and a_ again and still has 2001, so neither change of number
    // was taken for a change of club.
    EXPECT_EQ(seit("2004/05"), (std::vector<QByteArray>{"2001", "2004"}));
    // Player 3 was last in a squad in 2003/04, when the club had its name in between, so his
    // record names neu_ and not a_.
    const std::array<std::tuple<std::uint16_t, std::uint16_t, const char*, const char*>, 3> erwartet = {{
        {2, a_, "2004/05", "2001"},
        {3, neu_, "2003/04", "2003"},
        {6, b_, "2004/05", "2004"}}};
    for (const auto& [nr, verein, saison, text] : erwartet) {
        EXPECT_EQ(u16an(satz(nr), 148), verein) << nr;
        EXPECT_EQ(pstrAn(satz(nr), 158), QByteArray(saison)) << nr;
        EXPECT_EQ(pstrAn(satz(nr), 150), QByteArray(text)) << nr;
    }
}

// The run's files are replaced one after the other at its end, the player file first, then the
// squads by season. A failure among them leaves each file old or new; when some are new, the
// message says that another run completes the recalculation, and another run does; when none
// is, it says that nothing was saved.
TEST_F(VereinszugehoerigkeitLauf, AFailedSaveSaysThatAnotherRunCompletesIt) {
    legeAn();
    // The order is that in which the run replaces the files. The intermediate states below are
    // built from it, as the first so many files being new.
    QStringList dateien{spielerDatei()};
    for (const std::string& s : liga.saisons) dateien << kaderDatei(s);
    const auto stand = [&dateien] {
        std::vector<QByteArray> bytes;
        for (const QString& d : dateien) bytes.push_back(leseDateiBytes(d));
        return bytes;
    };
    const std::vector<QByteArray> vorher = stand();
    VereinszugehoerigkeitErmitteln();
    const std::vector<QByteArray> nachher = stand();
    // A file that the run left unchanged would look old and new at once, and the states after a
    // failure could not be told apart.
    for (qsizetype i = 0; i < dateien.size(); ++i)
        ASSERT_NE(nachher[static_cast<std::size_t>(i)], vorher[static_cast<std::size_t>(i)]) << dateien[i].toStdString();
    const auto oeffne = [this] {
        SchliesseSaison();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    };
    // Puts back the bytes from before the run and reopens the season, so that nothing of the
    // previous run remains in memory or on disk.
    const auto zuruecksetzen = [&] {
        for (qsizetype i = 0; i < dateien.size(); ++i) schreibeDateiBytes(dateien[i], vorher[static_cast<std::size_t>(i)]);
        oeffne();
    };
    zuruecksetzen();

    const QString erneut = QStringLiteral("\rDie Vereinszugehörigkeit der Spieler ist nicht vollständig gespeichert. "
                                          "Die Ermittlung kann erneut gestartet werden.");
    std::vector<Zwischenstand> zwischenstaende;
    // With five files this gives four mixed states, from the player file alone being new to all
    // but the last squad. The state with no new file is not among them, as it has a message of its
    // own.
    for (qsizetype neu = 1; neu < dateien.size(); ++neu) {
        std::vector<bool> welche(static_cast<std::size_t>(dateien.size()), false);
        std::fill_n(welche.begin(), neu, true);
        zwischenstaende.push_back({welche, erneut});
    }
    // Returns the number of write steps, which is used below to make precisely the last one fail.
    const int schritte = PruefeJedenSchreibfehler(dateien, oeffne, [] { VereinszugehoerigkeitErmitteln(); },
                                                  zwischenstaende, QStringLiteral("\rEs wurde nichts gespeichert."));

    // The last rename failed: every file but the last squad new; another run completes them.
    zuruecksetzen();
    {
        // Lives only inside this block, so the disturbance is gone when the run is started again.
        Schreibstoerung stoerung(schritte);
        EXPECT_THROW(VereinszugehoerigkeitErmitteln(), IoFehler);
        ASSERT_TRUE(stoerung.Ausgeloest());
    }
    std::vector<QByteArray> gemischt = nachher;
    gemischt.back() = vorher.back();
    ASSERT_TRUE(stand() == gemischt);
    // Started from the mixed files without a reset. It must reach the same bytes as an undisturbed
    // run, although the player file and most squads already hold new results.
    VereinszugehoerigkeitErmitteln();
    EXPECT_TRUE(stand() == nachher);
}

}  // namespace

// The coaches of the open season and their dismissals: the season's date window and file mask,
// the matchday range of a term and its texts (table of matchday lists), the scan on a coach file
// built record by record (bare years at both edges of the window, a coach whose latest post is
// national, interim coaches and terms without a reason, a term ending before the first match,
// a club idle on a matchday), the scan on the generator's careers against a count of their
// stations, the paged text files (golden files beside the test) and the printouts.

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "coaches/TrainerHistorie.h"
#include "coaches/TrainerSaison.h"
#include "coaches/TrainerSaisonEntlassungen.h"
#include "coaches/TrainerSaisonReport.h"
#include "coaches/TrainerSaisonScan.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "support/DruckBild.h"
#include "support/Golden.h"
#include "coaches/TrainerSaisonFixtur.h"

namespace {

using saisontrainer::SaisonTrainerLiga;
using saisontrainer::Station;
using saisontrainer::Trainer;

struct FensterFall {
    const char* saison;
    const char* von;
    const char* bis;
    const char* maske;
};

TEST(TrainerSaisonRegeln, WindowAndMatchdayFileOfTheSeason) {
    const FensterFall faelle[] = {
        {"2003/04", "20030701", "20040631", "2003-04E."},
        {"1991/92", "19910701", "19920631", "1991-92E."},
        {"1999/00", "19990701", "20000631", "1999-00E."},
        {"2004", "20040101", "20041231", "2004E."},
    };
    for (const FensterFall& f : faelle) {
        const TSaisonfenster fenster = Saisonfenster(QString::fromLatin1(f.saison));
        EXPECT_EQ(fenster.Von, QString::fromLatin1(f.von)) << f.saison;
        EXPECT_EQ(fenster.Bis, QString::fromLatin1(f.bis)) << f.saison;
        EXPECT_EQ(SpieltagDateiMaske(QString::fromLatin1(f.saison)), QString::fromLatin1(f.maske)) << f.saison;
    }
}

struct BereichFall {
    std::vector<std::uint8_t> tage;
    int isoErster, erster, letzter, isoLetzter;
    const char* text;
    const char* export_;
};

TEST(TrainerSaisonRegeln, MatchdayRangeAndItsTexts) {
    const BereichFall faelle[] = {
        // contiguous
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 0, 1, 17, 0, "         1. - 17.", " 1. - 17."},
        // isolated first
        {{1, 3, 4, 5}, 1, 3, 5, 0, "    1. / 3. -   5.", " 3. - 5."},
        // isolated last
        {{20, 21, 22, 34}, 0, 20, 22, 34, "   20. - 22. / 34.", "20. - 22."},
        // both
        {{1, 3, 4, 5, 9}, 1, 3, 5, 9, " 1. / 3. -   5. / 9.", " 3. - 5."},
        // none
        {{}, 0, 0, 0, 0, " ", " "},
        // one matchday; an unordered list
        {{5}, 0, 5, 5, 0, "         5. -   5.", " 5. - 5."},
        {{12, 10, 11}, 0, 10, 12, 0, "       10. - 12.", "10. - 12."},
        // two apart: the first stands alone
        {{2, 9}, 2, 9, 9, 0, "    2. / 9. -   9.", " 9. - 9."},
    };
    for (const BereichFall& f : faelle) {
        const TSpieltagsBereich b = SpieltagsBereich(f.tage);
        const std::string fall = std::to_string(f.tage.size()) + " matchdays from " +
                                 (f.tage.empty() ? std::string("-") : std::to_string(f.tage.front()));
        EXPECT_EQ(b.IsolierterErster, f.isoErster) << fall;
        EXPECT_EQ(b.Erster, f.erster) << fall;
        EXPECT_EQ(b.Letzter, f.letzter) << fall;
        EXPECT_EQ(b.IsolierterLetzter, f.isoLetzter) << fall;
        EXPECT_EQ(SpieltagText(b), QString::fromLatin1(f.text)) << fall;
        EXPECT_EQ(ExportSpieltagText(b), QString::fromLatin1(f.export_)) << fall;
    }
}

TEST(TrainerSaisonRegeln, MatchdayCellOfADismissal) {
    const std::pair<int, const char*> faelle[] = {
        {0, "Vor Saisonbeginn"}, {1, "              1."}, {9, "              9."},
        {12, "            12."},   {99, "            99."}, {100, " "},
    };
    for (const auto& [tag, text] : faelle) EXPECT_EQ(NachSpieltagText(tag), QString::fromLatin1(text)) << tag;
}

// The matchdays of the open season on which the club's slot is dated within the term, compared
// as texts.
std::vector<std::uint8_t> tageImAmt(std::uint16_t v, const QString& beginn,
                                    const QString& ende, const std::function<QString(std::uint16_t, int)>& datum) {
    std::vector<std::uint8_t> tage;
    for (int tag = 1; tag <= SaisonDaten.AnzahlSpieltage; ++tag) {
        const QString d = datum(v, tag);
        if (!d.isEmpty() && beginn <= d && (ende.isEmpty() || ende >= d)) tage.push_back(static_cast<std::uint8_t>(tag));
    }
    return tage;
}

class TrainerSaisonScanTest : public SaisonTrainerLiga {
protected:
    void SetUp() override {
        erzeuge(6);
        const auto& c = verein;
        trainer = {
            {1, "Anfang", "Anton", {{1, "2002", "", c[0], 1, 0}}},
            {2, "Ende", "Emil", {{1, "2001", datumS(c[1], 4), c[1], 1, 1}}},
            {3, "Folger", "Fritz", {{1, datumS(c[1], 5), "", c[1], 1, 0}}},
            // Ends with the bare year before the window: no candidate.
            {4, "Jahr", "Jens", {{1, "2000", "2002", c[2], 1, 1}}},
            // Ends with the bare year inside the window: 2002's matches are his, none of 2003.
            {5, "Jahrzwei", "Jan", {{1, "2002", "2003", c[2], 1, 2}}},
            // His latest post is national: the club term behind it counts.
            {6, "Verband", "Viktor", {{1, "2004", "", 0, 9, 0}, {2, "200207", "200306", c[3], 1, 3}}},
            {7, "Interim", "Ingo", {{1, datumS(c[4], 3), datumS(c[4], 5), c[4], 3, 1}}},
            {8, "Ohnegrund", "Otto", {{1, "2001", datumS(c[5], 6), c[5], 1, 0}}},
            // Left before the club's first match of the season.
            {9, "Vorher", "Volker", {{1, "2000", "20020710", c[5], 1, 1}}},
            // Left on the window's first day: not inside it.
            {10, "Kante", "Karl", {{1, "2001", "20020701", c[4], 2, 2}}},
            {11, "Ohne", "Olaf", {}, true},
            // Co-trainer, then head coach at the same club.
            {12, "Zwei", "Zacharias", {{1, datumS(c[0], 6), "", c[0], 1, 0}, {2, "2001", datumS(c[0], 5), c[0], 2, 7}}},
            // Left on the window's last day but one.
            {13, "Spaet", "Sven", {{1, "2002", "20030630", c[2], 2, 6}}},
        };
        schreibe(trainer);
    }

    std::vector<Trainer> trainer;
};

QString spieltagsText(const std::vector<std::uint8_t>& tage) { return SpieltagText(SpieltagsBereich(tage)); }

TEST_F(TrainerSaisonScanTest, EveryTermOfTheSeasonWithItsMatchdaysAndReason) {
    const auto d = [this](std::uint16_t v, int tag) { return datum(v, tag); };
    ASSERT_EQ(SaisonDaten.AnzahlSpieltage, 10);
    ASSERT_GT(datum(verein[5], 1), QStringLiteral("20020710")) << "the first match lies after 10 July";
    TrainerSaison saison;
    saison.Ermittle();
    EXPECT_EQ(LigaControl.Saison, "2002/03") << "the open season is back";
    EXPECT_EQ(SaisonDaten.Saison, "2002/03");
    saison.Sortiere(TrainerSaisonSortierung::Trainername);

    struct Erwartet {
        const char* name;
        int verein;
        const char* funktion;
        QString tage;
        const char* bemerkung;
    };
    const auto tage = [&](int c, const QString& von, const QString& bis) {
        return spieltagsText(tageImAmt(verein[static_cast<std::size_t>(c)], von, bis, d));
    };
    const std::vector<Erwartet> erwartet = {
        {"Anfang, Anton", 0, "Cheftrainer", "         1. - 10.", " "},
        {"Ende, Emil", 1, "Cheftrainer", "         1. -   4.", "Vorzeitig Entlassen"},
        {"Folger, Fritz", 1, "Cheftrainer", "         5. - 10.", " "},
        {"Interim, Ingo", 4, "Interimstrainer", "         3. -   5.", "Vorzeitig Entlassen"},
        {"Jahrzwei, Jan", 2, "Cheftrainer", tage(2, "2002", "2003"), " "},
        {"Kante, Karl", 4, "Co-Trainer", " ", "Vom Traineramt zurückgetreten"},
        {"Ohnegrund, Otto", 5, "Cheftrainer", "         1. -   6.", " "},
        {"Spaet, Sven", 2, "Co-Trainer", "         1. - 10.", "Beurlaubt"},
        {"Verband, Viktor", 3, "Cheftrainer", "         1. - 10.", "Vertrag wurde aufgelöst"},
        {"Vorher, Volker", 5, "Cheftrainer", " ", "Vorzeitig Entlassen"},
        {"Zwei, Zacharias", 0, "Cheftrainer", "         6. - 10.", " "},
        {"Zwei, Zacharias", 0, "Co-Trainer", "         1. -   5.", "Neue Aufgabe im Verein"},
    };
    ASSERT_EQ(saison.Anzahl(), static_cast<int>(erwartet.size()));
    // Equal names keep the order of the selection sort; compare the two of Zacharias as a set.
    std::set<std::tuple<QString, QString, QString, QString, QString>> gefunden, soll;
    for (int r = 1; r <= saison.Anzahl(); ++r) {
        const QStringList z = saison.Zellen(r);
        ASSERT_EQ(z.size(), 6);
        gefunden.insert({z[1], z[2], z[3], z[4], z[5]});
        const Erwartet& e = erwartet[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(z[0], LaufendeNummer(r));
        EXPECT_EQ(z[1], QString::fromUtf8(e.name)) << r;
        soll.insert({QString::fromUtf8(e.name), VereinsName(verein[static_cast<std::size_t>(e.verein)]),
                     QString::fromUtf8(e.funktion), e.tage, QString::fromUtf8(e.bemerkung)});
    }
    EXPECT_EQ(gefunden, soll);
    EXPECT_FALSE(saison.MitRunde());
    ASSERT_NE(saison.TrainerMitNummer(6), nullptr);
    EXPECT_EQ(saison.TrainerMitNummer(6)->Nachname.q(), QStringLiteral("Verband"));
    EXPECT_EQ(saison.TrainerMitNummer(4), nullptr) << "not listed";
}

TEST_F(TrainerSaisonScanTest, SortedByClubThenFirstMatchday) {
    TrainerSaison saison;
    saison.Ermittle();
    saison.Sortiere(TrainerSaisonSortierung::Verein);
    for (int r = 2; r <= saison.Anzahl(); ++r) {
        const TTrainerSaisonEintrag& a = saison.Eintrag(r - 1);
        const TTrainerSaisonEintrag& b = saison.Eintrag(r);
        const int v = VergleicheNamen(a.VereinsName, b.VereinsName);
        EXPECT_TRUE(v < 0 || (v == 0 && a.ErsterSpieltag <= b.ErsterSpieltag)) << r;
    }
}

TEST_F(TrainerSaisonScanTest, DismissalsInsideTheSeasonByMatchday) {
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    EXPECT_EQ(LigaControl.Saison, "2002/03");
    e.SortiereNachSpieltag();
    // Not listed: Jahr (ended before the window), Interim (interim coach), Ohnegrund (no reason),
    // Kante (on the window's first day), Anfang, Folger and Zwei's open term (still in office).
    int im2002 = 0;
    for (int tag = 1; tag <= 10; ++tag) im2002 += datum(verein[2], tag).startsWith(QStringLiteral("2002"));
    struct Erwartet {
        const char* name;
        int tag;
        const char* bemerkung;
    };
    const std::vector<Erwartet> erwartet = {
        {"Vorher, Volker", 0, "Vorzeitig Entlassen"},
        {"Ende, Emil", 4, "Vorzeitig Entlassen"},
        {"Zwei, Zacharias", 5, "Neue Aufgabe im Verein"},
        {"Jahrzwei, Jan", im2002, "Vom Traineramt zurückgetreten"},
        {"Verband, Viktor", 10, "Vertrag wurde aufgelöst"},
        {"Spaet, Sven", 10, "Beurlaubt"},
    };
    ASSERT_EQ(e.Anzahl(), static_cast<int>(erwartet.size()));
    std::multiset<std::tuple<QString, int, QString>> gefunden, soll;
    for (int r = 1; r <= e.Anzahl(); ++r) {
        const QStringList z = e.Zellen(r);
        gefunden.insert({z[1], e.Eintrag(r).Spieltag, z[4]});
        const Erwartet& x = erwartet[static_cast<std::size_t>(r - 1)];
        soll.insert({QString::fromUtf8(x.name), x.tag, QString::fromUtf8(x.bemerkung)});
        EXPECT_EQ(z[3], NachSpieltagText(e.Eintrag(r).Spieltag));
        if (r > 1) {
            EXPECT_LE(e.Eintrag(r - 1).Spieltag, e.Eintrag(r).Spieltag);
        }
    }
    EXPECT_EQ(gefunden, soll);
    EXPECT_EQ(e.Zellen(1)[3], QStringLiteral("Vor Saisonbeginn"));
    // The text file: the first entry on line 9, "Saisonbeginn" at column 59; the fifth one's
    // matchday at column 64.
    const int zeilen = e.SchreibeTextExport(QStringLiteral("2002/03"));
    EXPECT_EQ(zeilen, 60);
    EXPECT_EQ(AusgabeZeilen[9].text().mid(58, 12), QStringLiteral("Saisonbeginn"));
    EXPECT_EQ(AusgabeZeilen[9].text().left(20), QStringLiteral(" 1. Vorher, Volker  "));
    EXPECT_EQ(AusgabeZeilen[13].text().mid(63, 3), QStringLiteral("10."));
    EXPECT_EQ(AusgabeZeilen[60].text().mid(92), QStringLiteral("Seite 1"));
    AusgabeZeilen.freigeben();
}

// More stations records than coach records (records left behind by a damaged file): every one is
// read, none is taken for a coach of another number.
TEST_F(TrainerSaisonScanTest, MoreStationsRecordsThanCoaches) {
    std::vector<Trainer> mehr;
    for (std::uint16_t n = 50; n < 60; ++n) mehr.push_back({n, "", "", {{1, "2002", "", verein[0], 1, 0}}, false, true});
    mehr.push_back({1, "Anfang", "Anton", {{1, "2002", "", verein[0], 1, 0}}});
    schreibe(mehr);
    TrainerSaison saison;
    saison.Ermittle();
    ASSERT_EQ(saison.Anzahl(), 1);
    EXPECT_EQ(saison.Zellen(1)[1], QStringLiteral("Anfang, Anton"));
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    EXPECT_EQ(e.Anzahl(), 0);
}

// Both scans read the open season's matchdays from memory and give the open season back as it
// was: its season record, its matchdays and the context stack; the lists are those of a scan
// that reads every season from its files (the other tests here).
TEST_F(TrainerSaisonScanTest, BothScansLeaveTheOpenSeasonInMemoryAsItWas) {
    const TSaisonDaten saisonVorher = SaisonDaten;
    const auto spieltageVorher = Spieltage;
    const int tiefe = LigaControlTiefe();
    TrainerSaison saison;
    saison.Ermittle();
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    EXPECT_GT(saison.Anzahl(), 0);
    EXPECT_GT(e.Anzahl(), 0);
    EXPECT_EQ(std::memcmp(&SaisonDaten, &saisonVorher, sizeof SaisonDaten), 0);
    EXPECT_EQ(std::memcmp(&Spieltage, &spieltageVorher, sizeof Spieltage), 0);
    EXPECT_EQ(LigaControlTiefe(), tiefe);
    EXPECT_EQ(LigaControl.Saison, "2002/03");
}

// A season of five clubs: one club is idle on each matchday, and its idle matchday counts no
// match for the matchday after which its coach left.
class TrainerSaisonSpielfrei : public SaisonTrainerLiga {
protected:
    void SetUp() override { erzeuge(5); }
};

TEST_F(TrainerSaisonSpielfrei, AnIdleMatchdayShiftsTheMatchdayOfADismissal) {
    const std::uint16_t c = verein[0];
    // The club's idle matchdays up to matchday 8 in the open season.
    int frei = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison == "2002/03" && s.gast == 0 && s.heim == c && s.spieltag <= 8) ++frei;
    }
    ASSERT_GT(frei, 0) << "the seed makes the club idle before matchday 8";
    schreibe({{1, "Frei", "Felix", {{1, "2001", datumS(c, 8), c, 1, 1}}}});
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    ASSERT_EQ(e.Anzahl(), 1);
    EXPECT_EQ(e.Eintrag(1).Spieltag, 8 - frei) << "left after matchday 8, idle on " << frei << " matchdays before";

    TrainerSaison saison;
    saison.Ermittle();
    ASSERT_EQ(saison.Anzahl(), 1);
    EXPECT_EQ(saison.Zellen(1)[4], QStringLiteral("         1. -   8.")) << "in charge on the idle matchday too";
}

TEST_F(TrainerSaisonSpielfrei, NoMatchdayFileYetGivesNoEntries) {
    schreibe({{1, "Frei", "Felix", {{1, "2001", "", verein[0], 1, 0}}}});
    const QString datei = pfad::datei(liga.datenPfad, QStringLiteral("2002-03E.") + QString::fromStdString(liga.ligaExt));
    ASSERT_TRUE(QFile::remove(datei));
    TrainerSaison saison;
    saison.Ermittle();
    EXPECT_EQ(saison.Anzahl(), 0);
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    EXPECT_EQ(e.Anzahl(), 0);
}

}  // namespace

namespace {

// Two coaches with `n` terms between them, each at a club of the season from 2002: with
// `abgang`, each ended with the bare year 2003 and that reason.
std::vector<Trainer> vieleStationen(const std::vector<std::uint16_t>& vereine, int n, std::uint8_t abgang) {
    std::vector<Trainer> t = {{1, "Viel", "Volker", {}}, {2, "Mehr", "", {}}};
    for (int i = 0; i < n; ++i) {
        Trainer& wer = t[i < 35 ? 0 : 1];
        wer.stationen.push_back({static_cast<int>(wer.stationen.size()) + 1, "2002", abgang ? "2003" : "",
                                 vereine[static_cast<std::size_t>(i) % vereine.size()], 1, abgang});
    }
    return t;
}

class TrainerSaisonExport : public SaisonTrainerLiga {
protected:
    void SetUp() override { erzeuge(6); }

    QByteArray saisonExport(int n) {
        schreibe(vieleStationen(verein, n, 0));
        TrainerSaison saison;
        saison.Ermittle();
        EXPECT_EQ(saison.Anzahl(), n);
        saison.Sortiere(TrainerSaisonSortierung::Verein);
        EXPECT_EQ(saison.Seiten(), n <= 36 ? 1 : 2);
        const QString datei = tmp.filePath(QStringLiteral("saison.txt"));
        SchreibeTextDatei(datei, saison.SchreibeTextExport(LigaControl.Saison.q()));
        return leseDateiBytes(datei);
    }
    QByteArray entlassungenExport(int n) {
        schreibe(vieleStationen(verein, n, 1));
        TrainerSaisonEntlassungen e;
        e.Ermittle();
        EXPECT_EQ(e.Anzahl(), n);
        e.SortiereNachSpieltag();
        const QString datei = tmp.filePath(QStringLiteral("entlassungen.txt"));
        SchreibeTextDatei(datei, e.SchreibeTextExport(LigaControl.Saison.q()));
        return leseDateiBytes(datei);
    }
};

TEST_F(TrainerSaisonExport, ThirtySixTermsFillAPageTheThirtySeventhOpensTheNext) {
    for (const int n : {36, 37}) {
        const QByteArray text = saisonExport(n);
        EXPECT_EQ(text.count("Seite "), n / 37 + 1) << n;
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainersaison_%1.txt").arg(n), text);
    }
}

TEST_F(TrainerSaisonExport, MoreThanFiftyDismissalsGoOnOnTheNextPage) {
    for (const int n : {50, 51}) {
        const QByteArray text = entlassungenExport(n);
        const QList<QByteArray> zeilen = text.split('\n');
        EXPECT_EQ(text.count("Seite "), n / 51 + 1) << n;
        EXPECT_TRUE(zeilen.value(58).startsWith(QByteArray(100, '_'))) << "the rule on line 59";
        EXPECT_TRUE(zeilen.value(59).contains("Seite 1")) << "the page on line 60";
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerentlassungen_%1.txt").arg(n), text);
    }
}

report::ReportDokument druckeZeilen(const std::vector<QStringList>& zeilen, bool entlassungen,
                                    const QString& liga) {
    report::Report bericht(entlassungen ? QPageLayout::Portrait : QPageLayout::Landscape);
    const auto zeile = [&zeilen](int k) { return zeilen.at(static_cast<std::size_t>(k - 1)); };
    if (entlassungen) {
        BaueTrainerSaisonEntlassungenReport(bericht, static_cast<int>(zeilen.size()), zeile, liga,
                                            QStringLiteral("1991/92"));
    } else {
        BaueTrainerSaisonReport(bericht, static_cast<int>(zeilen.size()), zeile, liga, QStringLiteral("1991/92"));
    }
    return bericht.erstelle();
}

const report::TextEintrag* textEintrag(const report::ReportSeite& seite, const QString& text) {
    for (const report::Eintrag& e : seite.eintraege) {
        if (const auto* t = std::get_if<report::TextEintrag>(&e); t && t->text == text) return t;
    }
    return nullptr;
}

TEST(TrainerSaisonDruck, ARangeStandsRightAlignedAnyOtherTextLeftAlignedInItsPlace) {
    const std::vector<QStringList> zeilen = {
        {QStringLiteral("  1."), QStringLiteral("Abel, Anton"), QStringLiteral("SV Nord"), QStringLiteral("Cheftrainer"),
         QStringLiteral("         1. - 17."), QStringLiteral("Vorzeitig Entlassen")},
        {QStringLiteral("  2."), QStringLiteral("Bebel, Bert"), QStringLiteral("SV Süd"), QStringLiteral("Co-Trainer"),
         QStringLiteral("Vor Saisonbeginn"), QStringLiteral(" ")},
    };
    const report::ReportDokument dok = druckeZeilen(zeilen, false, QStringLiteral("2. Bundesliga Nord"));
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("2. Bundesliga Nord")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Alle Trainer der Saison 1991/92")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite 1")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("1.")));
    const report::TextEintrag* bereich = textEintrag(seite, QStringLiteral("1. - 17."));
    const report::TextEintrag* frei = textEintrag(seite, QStringLiteral("Vor Saisonbeginn"));
    ASSERT_NE(bereich, nullptr);
    ASSERT_NE(frei, nullptr);
    EXPECT_TRUE(bereich->flags & Qt::AlignRight);
    EXPECT_FALSE(frei->flags & Qt::AlignRight);
    EXPECT_LT(frei->rahmen.left(), bereich->rahmen.right() - 100) << "left, where the range stands";
}

TEST(TrainerSaisonDruck, DismissalsPrintPortraitWithoutPageNumber) {
    std::vector<QStringList> zeilen;
    for (int r = 1; r <= 60; ++r) {
        zeilen.push_back({LaufendeNummer(r), QStringLiteral("Name %1").arg(r), QStringLiteral("SV Nord"),
                          NachSpieltagText(r % 12), QStringLiteral("Beurlaubt")});
    }
    const report::ReportDokument dok = druckeZeilen(zeilen, true, QStringLiteral("Bundesliga"));
    ASSERT_GE(dok.seitenAnzahl(), 2);
    EXPECT_EQ(dok.ausrichtung(), QPageLayout::Portrait);
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Trainer Entlassungen in der Saison 1991/92"))) << s;
        EXPECT_FALSE(dok.seite(s).texte().join(u'|').contains(QStringLiteral("Seite "))) << s;
    }
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Vor Saisonbeginn")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("1.")));
}

// The matchday of a dismissal prints right-aligned, and its head stands over it: both end at the
// same edge.
TEST(TrainerSaisonDruck, TheMatchdayHeadEndsWhereItsNumbersEnd) {
    std::vector<QStringList> zeilen;
    for (int r = 1; r <= 12; ++r) {
        zeilen.push_back({LaufendeNummer(r), QStringLiteral("Name %1").arg(r), QStringLiteral("SV Nord"),
                          NachSpieltagText(r + 10), QStringLiteral("Beurlaubt")});
    }
    const report::ReportDokument dok = druckeZeilen(zeilen, true, QStringLiteral("Bundesliga"));
    double kopf = 0;
    std::vector<double> spieltage;
    for (const druckbild::GezeichneterText& t : druckbild::TexteDerSeite(dok, 1)) {
        if (t.text == QStringLiteral("Spieltag")) kopf = t.box.right();
        if (t.text.endsWith(u'.') && t.text.size() == 3 && t.rahmen.left() > 100) spieltage.push_back(t.box.right());
    }
    ASSERT_EQ(spieltage.size(), 12u);
    for (const double rechts : spieltage) EXPECT_NEAR(kopf, rechts, 2);
}

// The round league's base league names the printout; the grid's note names it once however
// often the list is sorted.
TEST_F(TrainerSaisonScanTest, TheLeagueShownIsTheBaseLeagueOfARound) {
    EXPECT_EQ(TrainerSaisonLigaName(), LigaControl.LigaName.q());
    const TLigaControl vorher = LigaControl;
    LigaControl.RundenStammExt = LigaControl.LigaExt;
    LigaControl.LigaName = "Testliga Aufstiegsrunde";
    EXPECT_EQ(TrainerSaisonLigaName(), QString::fromStdString(liga.ligaName));
    LigaControl = vorher;
}

}  // namespace

namespace {

// The first year of the season a station date falls in (seasons over two years; a bare year is
// the season beginning in it).
int ersteJahr(const QString& datum) {
    const int jahr = datum.left(4).toInt();
    return datum.size() >= 6 && datum.mid(4, 2).toInt() < 7 ? jahr - 1 : jahr;
}

using Schluessel = std::tuple<std::uint16_t, std::uint16_t, QString, int, int>;

// The generator's careers: every club term of a coach who has a club term reaching the season
// gives an entry when the season lies within its period, with its reason when no later season
// of its club does; checked against the stations as the generator wrote them, in an early and
// in the newest season, with the matchdays of each entry counted from the season's matchdays.
TEST(TrainerSaisonKarrieren, EntriesMatchACountOfTheWrittenStations) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 6, .vereine = 8, .seed = 41, .ersteSaison = 2001, .trainerKarrieren = true});
    const int letztesJahr = std::stoi(liga.saisons.back().substr(0, 4));
    int mitVerbandZuletzt = 0;
    for (const std::string& saison : {liga.saisons[2], liga.saisons.back()}) {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
        const int jahr = std::stoi(saison.substr(0, 4));
        const TSaisonfenster f = Saisonfenster(QString::fromStdString(saison));
        std::multiset<Schluessel> soll;
        for (const TestLiga::TrainerKarriere& k : liga.trainerKarrieren) {
            const bool kandidat = std::any_of(k.stationen.begin(), k.stationen.end(), [&](const auto& s) {
                return s.verein != 0 && (s.ende.isEmpty() || s.ende >= f.Von) && s.beginn <= f.Bis;
            });
            if (!kandidat) continue;
            for (const auto& s : k.stationen) {
                if (s.verein == 0 || s.beginn.isEmpty()) continue;
                const int von = ersteJahr(s.beginn);
                const int bis = s.ende.isEmpty() ? 9999 : ersteJahr(s.ende);
                if (jahr < von || jahr > bis) continue;
                soll.insert({k.nummer, s.verein, s.beginn, s.funktion, std::min(bis, letztesJahr) == jahr ? s.abgang : 0});
                if (k.stationen.front().verein == 0) ++mitVerbandZuletzt;
            }
        }
        TrainerSaison ts;
        ts.Ermittle();
        std::multiset<Schluessel> gefunden;
        for (int r = 1; r <= ts.Anzahl(); ++r) {
            const TTrainerSaisonEintrag& e = ts.Eintrag(r);
            gefunden.insert({e.TrainerNummer, e.VereinsNummer, e.Beginn, e.Funktion, e.Abgang});
            const auto d = [](std::uint16_t v, int tag) {
                return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), SpielDatumVonVerein(tag, v));
            };
            EXPECT_EQ(ts.Zellen(r)[4], spieltagsText(tageImAmt(e.VereinsNummer, e.Beginn, e.Ende, d)))
                << saison << " row " << r;
        }
        EXPECT_EQ(gefunden, soll) << saison;
        EXPECT_GT(ts.Anzahl(), 0) << saison;
        SchliesseSaison();
    }
    EXPECT_GT(mitVerbandZuletzt, 0) << "a coach whose latest post is national keeps his club terms";
}

}  // namespace

namespace {

// The first club is renamed from 2003/04 on; the rename moved the open station of its coach,
// in office since 2001, to the new number (as the name change does with open stations).
class TrainerSaisonUmbenannt : public SaisonTrainerLiga {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 17, .namensaenderung = 3});
        ASSERT_NE(liga.namensaenderung.neu, 0);
        schreibe({{1, "Treu", "Tom", {{1, "20010701", "", liga.namensaenderung.neu}}},
                  {2, "Frueh", "Fred", {{1, "20010701", "20021231", liga.namensaenderung.neu, 1, 1}}}});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, "2002/03"));
    }
};

TEST_F(TrainerSaisonUmbenannt, ATermAtTheRenamedClubShowsInTheSeasonsUnderItsFormerNameAndInHisCareer) {
    const std::uint16_t alt = liga.namensaenderung.alt;
    const auto spielt = [](std::uint16_t v) {
        return std::find(SaisonDaten.VereinsNummern.begin(), SaisonDaten.VereinsNummern.end(), v) !=
               SaisonDaten.VereinsNummern.end();
    };
    ASSERT_TRUE(spielt(alt));
    ASSERT_FALSE(spielt(liga.namensaenderung.neu));
    TrainerSaison saison;
    saison.Ermittle();
    saison.Sortiere(TrainerSaisonSortierung::Trainername);
    ASSERT_EQ(saison.Anzahl(), 2) << "both terms belong to 2002/03, when the club had its former name";
    EXPECT_EQ(saison.Eintrag(2).VereinsNummer, alt);
    EXPECT_EQ(saison.Zellen(2).value(2), VereinsName(alt));
    EXPECT_EQ(saison.Zellen(2).value(4), QStringLiteral("         1. - ") + QString::number(SaisonDaten.AnzahlSpieltage) + u'.')
        << "its matchdays are the club's under the number of the season";

    TrainerSaisonEntlassungen entlassungen;
    entlassungen.Ermittle();
    ASSERT_EQ(entlassungen.Anzahl(), 1);
    EXPECT_EQ(entlassungen.Eintrag(1).VereinsNummer, alt);
    EXPECT_GT(entlassungen.Eintrag(1).Spieltag, 0) << "the club's matches up to the end of his term";

    // His career: every season of the term, the club under the name of each.
    const TTrainer* treu = saison.TrainerMitNummer(1);
    ASSERT_NE(treu, nullptr);
    TrainerHistorie historie(*treu);
    historie.Ermittle();
    std::vector<QString> zeilen;
    for (const TTrainerHistorienZeile& z : historie.Zeilen()) zeilen.push_back(z.Saison + u' ' + z.Verein);
    EXPECT_EQ(zeilen, (std::vector<QString>{QStringLiteral("2001/02 ") + VereinsName(alt),
                                            QStringLiteral("2002/03 ") + VereinsName(alt),
                                            QStringLiteral("2003/04 ") + liga.namensaenderung.neuerName}));
}

}  // namespace

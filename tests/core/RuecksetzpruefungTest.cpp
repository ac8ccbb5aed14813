// The check of the routines that reset the open league's and season's records: an argument that
// lies inside what the routine resets is reported (in Debug builds, which the tests are), and
// the routines take what they need by value before they reset, so that they still do right when
// a caller hands them such a view.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackupSaison.h"
#include "core/LigaDat.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/StatistikDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"
#include "LigaTestdaten.h"
#include "support/Ruecksetzberichte.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;
using ruecksetzen::Satz;

#ifdef NDEBUG
// GTEST_SKIP returns from the function it stands in, so the macro has to be used directly in a
// test body and before the first check.
#define NUR_MIT_PRUEFUNG() GTEST_SKIP() << "the check is left out of release builds"
#else
#define NUR_MIT_PRUEFUNG() (void)0
#endif

// Gives a view of the object's own memory without copying, so its address range is what gets
// tested. Data that a member keeps elsewhere, such as the characters of a QString, is outside this
// range.
template <typename T>
std::string_view speicherVon(const T& global) {
    return {reinterpret_cast<const char*>(&global), sizeof(T)};
}

// Several globals may share one Satz: SpielDetails stands for four entries here. The name is the
// text expected in the report, so it must be spelled as the check prints it.
struct Global {
    Satz satz;
    const char* name;
    std::string_view bytes;
};

// Only addresses and sizes are taken here, so the table does not depend on whether the globals
// have been constructed yet.
const Global globale[] = {
    {Satz::LigaControl, "LigaControl", speicherVon(LigaControl)},
    {Satz::SaisonDaten, "SaisonDaten", speicherVon(SaisonDaten)},
    {Satz::Spieltage, "Spieltage", speicherVon(Spieltage)},
    {Satz::Mannschaften, "Mannschaften", speicherVon(Mannschaften)},
    {Satz::Kader, "Kader", speicherVon(Kader)},
    {Satz::SaisonSpieler, "SaisonSpieler", speicherVon(SaisonSpieler)},
    {Satz::SpielerPuffer, "SpielerPuffer", speicherVon(SpielerPuffer)},
    {Satz::SpielDetails, "SpielIndex", speicherVon(SpielIndex)},
    {Satz::SpielDetails, "Aufstellungen", speicherVon(Aufstellungen)},
    {Satz::SpielDetails, "BemerkungsZeilen", speicherVon(BemerkungsZeilen)},
    {Satz::SpielDetails, "SpielTrainer", speicherVon(SpielTrainer)},
    {Satz::Starttabelle, "Starttabelle", speicherVon(Starttabelle)},
    {Satz::Sportgericht, "Sportgericht", speicherVon(Sportgericht)},
    {Satz::SpielplanZusatz, "SpielplanZusatz", speicherVon(SpielplanZusatz)},
};

TEST(Ruecksetzpruefung, AViewIsReportedWhereItTouchesARecordTheRoutineResets) {
    NUR_MIT_PRUEFUNG();
    Ruecksetzberichte berichte;
    for (const Global& g : globale) {
        SCOPED_TRACE(g.name);
        const std::string_view mitte = g.bytes.substr(g.bytes.size() / 2, 1);
        // The literal comes first to show that arguments are counted from 1 and that the number
        // names the offending one, not merely the call.
        ruecksetzen::PruefeArgumente(g.satz, "Probe", std::string_view("frei"), mitte);
        // Fetching the reports also empties the collection; otherwise the next count would be 4
        // and not 3.
        const auto gefunden = berichte.nimm();
        ASSERT_EQ(gefunden.size(), 1u);
        EXPECT_EQ(gefunden[0], std::string("Probe: argument 2 lies inside ") + g.name +
                                   ", which the routine resets; pass a copy");

        // The first and the last byte belong to it, an empty view at its first byte too.
        ruecksetzen::PruefeArgumente(g.satz, "Probe", g.bytes.substr(0, 1), g.bytes.substr(g.bytes.size() - 1),
                                     g.bytes.substr(0, 0));
        EXPECT_EQ(berichte.nimm().size(), 3u);

        // Records the routine does not reset, and a copy, are not reported.
        const Satz anderer = g.satz == Satz::LigaControl ? Satz::SaisonDaten : Satz::LigaControl;
        ruecksetzen::PruefeArgumente(anderer, "Probe", mitte, std::string(g.bytes.substr(0, 8)));
        EXPECT_TRUE(berichte.nimm().empty());
    }
    // A null pointer names no record, so even the check against the whole open season stays
    // silent.
    ruecksetzen::PruefeArgumente(ruecksetzen::OffeneSaison, "Probe", static_cast<const TSpieler*>(nullptr));
    EXPECT_TRUE(berichte.nimm().empty());
}

TEST(Ruecksetzpruefung, ViewsSpansPointersAndReferencesAreFoundByWhatTheyName) {
    NUR_MIT_PRUEFUNG();
    Ruecksetzberichte berichte;
    const TSpieler* zeiger = &SaisonSpieler[750];
    const std::span<const TKaderEintrag> liste(Kader.begin() + 10, 5);
    const TMannschaft& verein = Mannschaften[3];
    // The three record kinds are joined into one set. Arguments 4 and 5 do lie in globals, but in
    // SaisonDaten and LigaControl, which are not in the set, so three reports are expected and not
    // five.
    ruecksetzen::PruefeArgumente(Satz::SaisonSpieler | Satz::Kader | Satz::Mannschaften, "Probe", zeiger, liste, verein,
                                 SaisonDaten.Saison.sv(), LigaControl.DatenPfad);
    const auto gefunden = berichte.nimm();
    ASSERT_EQ(gefunden.size(), 3u);
    EXPECT_NE(gefunden[0].find("argument 1 lies inside SaisonSpieler"), std::string::npos);
    EXPECT_NE(gefunden[1].find("argument 2 lies inside Kader"), std::string::npos);
    EXPECT_NE(gefunden[2].find("argument 3 lies inside Mannschaften"), std::string::npos);

    // A QString of the context is named by the reference to it, not by its characters.
    ruecksetzen::PruefeArgumente(Satz::LigaControl, "Probe", LigaControl.DatenPfad);
    EXPECT_EQ(berichte.nimm().size(), 1u);
    // The copy shares its characters with the original through QString's implicit sharing, but the
    // object itself is a local. It passes because the check goes by the object's address.
    const QString kopie = LigaControl.DatenPfad;
    ruecksetzen::PruefeArgumente(Satz::LigaControl, "Probe", kopie);
    EXPECT_TRUE(berichte.nimm().empty());
}

// Two leagues; the open one's club 5 took a new crest in the open season.
class Ruecksetzende : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        // The base class comes first because the paths below build on its directory. After that
        // the order is fixed too: the league list must be written before it is loaded, and loaded
        // before a league can be chosen.
        MitProgrammverzeichnis::SetUp();
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")),
                           kopfSatz() + ligaSatz({.name = "Offene Liga", .ext = "001", .datenPfad = "Z:\\OFFEN\\"}) +
                               ligaSatz({.name = "Andere Liga", .ext = "002", .datenPfad = "Z:\\ANDERE\\"}));
        ASSERT_TRUE(LadeLigaDat());
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("OFFEN")));
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("ANDERE")));
        // Club 5 has the crest NEU and, for seasons before 2000/01, ALT. A lookup for 2000/01
        // therefore gives NEU.BMP and one for 1999/00 gives ALT.BMP.
        schreibeDateiBytes(basis(QStringLiteral("OFFEN/Mannschaft.001")),
                           mannschaftSatz(5, "FC Wechsel", "NEU", 0, 0, "", "ALT", "2000/01"));
        // The other league uses the same club number under another name, so the number alone does
        // not identify a club.
        schreibeDateiBytes(basis(QStringLiteral("ANDERE/Mannschaft.002")), mannschaftSatz(5, "Anderer Klub"));
        WaehleLiga("Offene Liga");
        // Set after the league is chosen, because WaehleLiga resets LigaControl and with it the
        // season.
        LigaControl.Saison = "2000/01";
    }
};

TEST_F(Ruecksetzende, ACrestLookupComparesTheSeasonItWasGivenEvenAsAViewOfTheContext) {
    Ruecksetzberichte berichte;
    // Both texts are views into LigaControl, which the lookup resets on its way. A comparison with
    // the view after the reset would no longer see 2000/01, so the right crest shows that the
    // value was taken beforehand.
    EXPECT_EQ(WappenDatei(LigaControl.Saison.sv(), 5, LigaControl.LigaName.sv()), QStringLiteral("NEU.BMP"));
    EXPECT_EQ(WappenDatei(LigaControl.Saison.str(), 5, LigaControl.LigaName.str()), QStringLiteral("NEU.BMP"));
    EXPECT_EQ(WappenDatei("1999/00", 5, "Offene Liga"), QStringLiteral("ALT.BMP"));
    // The lookups must leave the caller's open season in place.
    EXPECT_EQ(LigaControl.Saison.str(), "2000/01");
#ifndef NDEBUG
    const auto gefunden = berichte.nimm();
    ASSERT_FALSE(gefunden.empty());
    // Searching backwards from position 0 makes this a test for the beginning of the text. Only
    // the first report is compared, since the league name is a view as well and may add another.
    EXPECT_EQ(gefunden[0].rfind("WappenDatei: argument 1 lies inside LigaControl", 0), 0u) << gefunden[0];
#endif
}

TEST_F(Ruecksetzende, EachResettingRoutineReportsAViewOfWhatItResets) {
    NUR_MIT_PRUEFUNG();
    const struct {
        const char* routine;
        // The arguments are built when the function is called and not when the table is set up, so
        // they see the league and season that the loop has just prepared.
        std::function<void()> mitSicht;
        std::function<void()> mitKopie;
    } faelle[] = {
        {"WaehleLiga", [] { WaehleLiga(LigaControl.LigaName.sv()); },
         [] { WaehleLiga(LigaControl.LigaName.str()); }},
        {"WaehleLigaNachExt", [] { WaehleLigaNachExt(LigaControl.LigaExt.sv()); },
         [] { WaehleLigaNachExt(LigaControl.LigaExt.str()); }},
        {"OeffneSaison", [] { OeffneSaison(LigaControl.LigaName.sv(), LigaControl.Saison.sv()); },
         [] { OeffneSaison(LigaControl.LigaName.str(), LigaControl.Saison.str()); }},
        {"LadeSaisonDaten", [] { LadeSaisonDaten(SaisonDaten.Saison.sv(), "001", LigaControl.DatenPfad); },
         [] { LadeSaisonDaten(SaisonDaten.Saison.str(), "001", LigaControl.DatenPfad); }},
        {"LadeSpieltage",
         [] { LadeSpieltage("2000/01", speicherVon(Spieltage[1]).substr(0, 3), LigaControl.DatenPfad); },
         [] {
             // The same three bytes are passed as in the view case, but in a temporary string that
             // lives until the call returns, so the address is the one difference.
             LadeSpieltage("2000/01", std::string(speicherVon(Spieltage[1]).substr(0, 3)), LigaControl.DatenPfad);
         }},
        {"LadeKader", [] { LadeKader(Kader[1].ImVereinSeit.sv(), "001", LigaControl.DatenPfad); },
         [] { LadeKader(Kader[1].ImVereinSeit.str(), "001", LigaControl.DatenPfad); }},
        {"LadeStarttabelle",
         [] { LadeStarttabelle("2000/01", speicherVon(Starttabelle[1]).substr(0, 3), LigaControl.DatenPfad); },
         [] {
             LadeStarttabelle("2000/01", std::string(speicherVon(Starttabelle[1]).substr(0, 3)), LigaControl.DatenPfad);
         }},
        {"WappenDatei", [] { WappenDatei(LigaControl.Saison.sv(), 5, "Offene Liga"); },
         [] { WappenDatei(LigaControl.Saison.str(), 5, "Offene Liga"); }},
        {"VereinsNameInLiga", [] { VereinsNameInLiga(5, LigaControl.LigaName.sv()); },
         [] { VereinsNameInLiga(5, LigaControl.LigaName.str()); }},
        {"VereinsNummerInLiga", [] { VereinsNummerInLiga(QStringLiteral("FC Wechsel"), LigaControl.LigaName.sv()); },
         [] { VereinsNummerInLiga(QStringLiteral("FC Wechsel"), LigaControl.LigaName.str()); }},
        {"StelleSaisonSpielerWiederHer",
         [] { StelleSaisonSpielerWiederHer(std::span<const TSpieler>(&SaisonSpieler[1], 3), 2); },
         [] { StelleSaisonSpielerWiederHer(std::vector<TSpieler>(3), 2); }},
        {"SichereSaisonSpieler", [] { SichereSaisonSpieler(std::span<TSpieler>(&SaisonSpieler[4], 3), 2); },
         [] {
             // The buffer is a named variable because a span of writable elements cannot be made
             // from a temporary vector; the restoring case above reads only and can use one.
             std::vector<TSpieler> puffer(3);
             SichereSaisonSpieler(puffer, 2);
         }},
    };
    Ruecksetzberichte berichte;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.routine);
        // Prepared anew before both calls, since the routine under test resets these records. The
        // season follows the league because choosing a league resets it.
        WaehleLiga("Offene Liga");
        LigaControl.Saison = "2000/01";
        SaisonDaten.Saison = "2000/01";
        f.mitSicht();
        const auto gefunden = berichte.nimm();
        // The number of reports is left open, as some cases hand over two views, for instance
        // league name and season for OeffneSaison.
        ASSERT_FALSE(gefunden.empty());
        EXPECT_EQ(gefunden[0].rfind(std::string(f.routine) + ": argument", 0), 0u) << gefunden[0];

        WaehleLiga("Offene Liga");
        LigaControl.Saison = "2000/01";
        SaisonDaten.Saison = "2000/01";
        f.mitKopie();
        // This also covers the preparation: choosing the league by a literal must not leave a
        // report either.
        EXPECT_TRUE(berichte.nimm().empty());
    }
    // The records are globals that outlive the test, and some cases above open a season, so it is
    // closed for the tests that follow.
    SchliesseSaison();
}

}  // namespace

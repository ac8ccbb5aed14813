// The leagues and clubs of the open season the season views walk: which entries of the season
// list hold the open league's own season, and the club list of a season view in the program's
// name order.

#include <gtest/gtest.h>

#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "seasonstats/SaisonLigen.h"

namespace {

TLigaSaisonEintrag Eintrag(const char* ext, const char* rundenStamm = "") {
    TLigaSaisonEintrag e;
    e.LigaExt.set(ext);
    e.RundenStammExt.set(rundenStamm);
    e.IstRundenliga = *rundenStamm != '\0' ? 1 : 0;
    return e;
}

TEST(SaisonLigen, TheOpenLeagueItsBaseAndTheirRoundsHoldTheOpenSeason) {
    struct Fall {
        const char* offen;
        const char* offenStamm;  // the open league's base when it is a round
        TLigaSaisonEintrag eintrag;
        bool gehoert;
    };
    const Fall faelle[] = {
        {"010", "", Eintrag("010"), true},
        {"010", "", Eintrag("011", "010"), true},
        {"010", "", Eintrag("002"), false},          // a league of the family with its own season
        {"010", "", Eintrag("021", "020"), false},   // a round of another group
        {"011", "010", Eintrag("010"), true},        // opened in a round: its group
        {"011", "010", Eintrag("012", "010"), true}, // and the other round
        {"011", "010", Eintrag("002"), false},
    };
    const TLigaControl vorher = LigaControl;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.offen << " / " << f.eintrag.LigaExt.str());
        LigaControl.LigaExt.set(f.offen);
        LigaControl.RundenStammExt.set(f.offenStamm);
        EXPECT_EQ(GehoertZurOffenenSaison(f.eintrag), f.gehoert);
    }
    LigaControl = vorher;
}

TEST(SaisonLigen, TheClubListIsInTheProgramsNameOrderEachClubOnce) {
    const TSaisonDaten saisonVorher = SaisonDaten;
    const TMannschaftsListe vereineVorher = Mannschaften;
    const char* const namen[] = {"zweite Mannschaft", "Ülzener SV", "Verl", "Aachen", "Verl"};
    SaisonDaten.AnzahlVereine = 5;
    for (int i = 1; i <= 5; ++i) {
        Mannschaften[i] = TMannschaft{};
        Mannschaften[i].VereinsNummer = static_cast<std::uint16_t>(i);
        Mannschaften[i].Name.setQ(QString::fromUtf8(namen[i - 1]));
        SaisonDaten.VereinsNummern[i] = static_cast<std::uint16_t>(i);
    }
    EXPECT_EQ(SaisonVereinsliste(-1), (QStringList{QStringLiteral("Aachen"), QStringLiteral("Ülzener SV"),
                                                   QStringLiteral("Verl"), QStringLiteral("zweite Mannschaft")}));
    EXPECT_EQ(SaisonVereinsliste(4), (QStringList{QStringLiteral("Aach"), QStringLiteral("Ülze"), QStringLiteral("Verl"),
                                                  QStringLiteral("zwei")}));
    SaisonDaten = saisonVorher;
    Mannschaften = vereineVorher;
}

}  // namespace

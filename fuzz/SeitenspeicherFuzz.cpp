// The readers and queries of the side stores of a season (rulings, fixture extras, club
// cautions, bonus points, European participations), the champions file and the two
// picture-reference files.
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/TBilderSpezialClass.h"
#include "core/TBonuspunkteClass.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSeparateDatenClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/TVerwarnungenVereinClass.h"

// The whole input is written as each of the eight files. Every store then has a step of its own,
// so a file that one reader rejects does not keep the others from running.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.beginne({"2000-01G.001", "2000-01F.001", "2000-01V.001", "2000-01B.001", "2000-01U.001", "Champion.001",
               "ZusatzInfo.001", "BilderInfo.001"},
              daten, groesse);
    const QString& dir = u.verzeichnis();

    versuche([&] {
        // The file is opened first; the filter then takes its argument from entry 1, so it works
        // on values out of the input instead of fixed ones.
        Sportgericht.Oeffnen("2000/01", "001", dir);
        Sportgericht.Filtern(Sportgericht.Eintrag(1));
        TUrteil urteil;
        Sportgericht.SucheSpiel(0, urteil);
    });
    versuche([&] {
        SpielplanZusatz.Oeffnen("2000/01", "001", dir);
        // The match and club numbers for the three queries come from the entry just read, again to
        // reach them with values from the input.
        const TSpielplanZusatzEintrag e = SpielplanZusatz.Eintrag(0);
        SpielplanZusatz.AnstossText(e.SpielNummer);
        SpielplanZusatz.OrteDesVereins(e.HeimVerein);
        SpielplanZusatz.StandardOrt(e.HeimVerein);
    });
    versuche([&] {
        TVerwarnungenVerein v("2000/01", "001", dir);
        const TVereinsVerwarnung satz = v.Eintrag(1);
        v.FilterVerein(satz.HeimVerein);
        // Pure output variables, handed to Summen without a start value; nothing here reads them
        // afterwards.
        std::uint8_t gelb, gelbRot, rot;
        v.Summen(satz.SpielNummer, gelb, gelbRot, rot);
    });
    versuche([&] {
        TBonuspunkte b("2000/01", "001", dir);
        // The matchday to filter by is the one stored in entry 1.
        b.FilterSpieltag(b.Eintrag(1).Spieltag);
    });
    versuche([&] {
        TUEFA_Wettbewerb w("2000/01", "001", dir);
        const TWettbewerbsAnzeige a = w.Eintrag(1);
        w.FilterVerein(a.Verein);
        w.NamenFuerSaison(a.Wettbewerb);
    });
    versuche([&] {
        TNationaleChampion c("001", dir);
        c.FilterArt(QStringLiteral("M"));
        // Read after the filter is set; its year is the search key of the next call.
        const TChampionEintrag t = c.Eintrag(1);
        c.Suche2(t.Jahr.q());
    });
    // The picture stores are temporaries that live for a single query, each with the fixed number
    // 1.
    versuche([&] { TSeparateDaten(dir, "001").SpielerBild(1, "001"); });
    versuche([&] { TBilderSpezial(dir, "001").SchiedsrichterBild(1); });
    return 0;
}

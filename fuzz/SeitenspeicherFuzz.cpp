// The readers and queries of the side stores of a season (rulings, fixture extras, club
// cautions, bonus points, European participations), the champions file and the two
// picture-reference files.
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/IoFehler.h"
#include "core/TBilderSpezialClass.h"
#include "core/TBonuspunkteClass.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSeparateDatenClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/TVerwarnungenVereinClass.h"

namespace {

template <typename F>
void ohneIoFehler(F f) {
    try {
        f();
    } catch (const IoFehler&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.leere();
    // The same bytes as every file: each store reads records of its own size.
    for (const char* name : {"2000-01G.001", "2000-01F.001", "2000-01V.001", "2000-01B.001", "2000-01U.001",
                             "Champion.001", "ZusatzInfo.001", "BilderInfo.001"}) {
        u.schreibe(QString::fromLatin1(name), daten, groesse);
    }
    const QString& dir = u.verzeichnis();

    ohneIoFehler([&] {
        Sportgericht.Oeffnen("2000/01", "001", dir);
        Sportgericht.Filtern(Sportgericht.Eintrag(1));
        TUrteil urteil;
        Sportgericht.SucheSpiel(0, urteil);
    });
    ohneIoFehler([&] {
        SpielplanZusatz.Oeffnen("2000/01", "001", dir);
        const TSpielplanZusatzEintrag e = SpielplanZusatz.Eintrag(0);
        SpielplanZusatz.AnstossText(e.SpielNummer);
        SpielplanZusatz.OrteDesVereins(e.HeimVerein);
        SpielplanZusatz.StandardOrt(e.HeimVerein);
    });
    ohneIoFehler([&] {
        TVerwarnungenVerein v("2000/01", "001", dir);
        const TVereinsVerwarnung satz = v.Eintrag(1);
        v.FilterVerein(satz.HeimVerein);
        std::uint8_t gelb, gelbRot, rot;
        v.Summen(satz.SpielNummer, gelb, gelbRot, rot);
    });
    ohneIoFehler([&] {
        TBonuspunkte b("2000/01", "001", dir);
        b.FilterSpieltag(b.Eintrag(1).Spieltag);
    });
    ohneIoFehler([&] {
        TUEFA_Wettbewerb w("2000/01", "001", dir);
        const TWettbewerbsAnzeige a = w.Eintrag(1);
        w.FilterVerein(a.Verein);
        w.NamenFuerSaison(a.Wettbewerb);
    });
    ohneIoFehler([&] {
        TNationaleChampion c("001", dir);
        c.FilterArt(QStringLiteral("M"));
        const TChampionEintrag t = c.Eintrag(1);
        c.Suche2(t.Jahr.q());
    });
    ohneIoFehler([&] { TSeparateDaten(dir, "001").SpielerBild(1, "001"); });
    ohneIoFehler([&] { TBilderSpezial(dir, "001").SchiedsrichterBild(1); });
    return 0;
}

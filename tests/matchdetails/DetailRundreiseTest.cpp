// Every played match of a generated league, opened in the editor's working copy and given back
// as detail groups, equals its stored records in every byte the editor writes.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "core/SaisonOeffnen.h"
#include "core/TSpielDetails.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/DetailGruppen.h"
#include "matchdetails/DetailLaden.h"
#include "support/TestLiga.h"

namespace {

// The differences the editor makes on purpose, by record kind and byte offset:
//   52, 53  the chain link, written by the file layer;
//   "A" 1   the line-up mark: the generator leaves it blank, the editor writes "T";
//   "U" 36 to 43  the bench numbers: the generator stores the bench index, the editor numbers
//           the bench places 51... (home) and 151... (away) in order of the minute.
std::string unterschied(const TDetailDatensatz& erwartet, const TDetailDatensatz& ist, int seite) {
    TDetailDatensatz e = erwartet;
    if (e.Detailart == 'A') e.Aufstellung.Kennzeichen = 'T';
    if (e.Detailart == 'U') {
        for (int l = 1; l <= 4; ++l) {
            if (e.Auswechslung.SpielerRaus[l] != 0) {
                e.Auswechslung.Banknummern[l] = static_cast<std::uint16_t>((seite == 1 ? 50 : 150) + l);
            }
        }
    }
    const auto* a = reinterpret_cast<const unsigned char*>(&e);
    const auto* b = reinterpret_cast<const unsigned char*>(&ist);
    for (int i = 0; i < 52; ++i) {
        if (a[i] != b[i]) {
            return std::string("kind ") + e.Detailart + " byte " + std::to_string(i) + ": " + std::to_string(a[i]) +
                   " != " + std::to_string(b[i]);
        }
    }
    return {};
}

template <std::size_t N>
void vergleiche(const Arr1<TDetailDatensatz, N>& erwartet, const Arr1<TDetailDatensatz, N>& ist, const char* gruppe,
                const std::string& spiel) {
    for (int i = 1; i <= static_cast<int>(N); ++i) {
        const std::string u = unterschied(erwartet[i], ist[i], i);
        EXPECT_TRUE(u.empty()) << spiel << " " << gruppe << " " << i << ": " << u;
    }
}

}  // namespace

TEST(DetailRundreise, JedesGespielteSpielKommtUnveraendertZurueck) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 27});
    int gepruefte = 0;
    for (const std::string& saison : liga.saisons) {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.saison != saison || !s.gespielt) continue;
            const std::string spiel = saison + " match " + std::to_string(s.spielnummer);
            TDetailpuffer puffer;
            puffer.SetzeSpieltag(static_cast<std::uint16_t>(s.spieltag));
            puffer.SetzeSpielNummer(s.spielnummer);
            puffer.SetzeTore(QString::number(s.heimTore), QString::number(s.gastTore));
            const TSpielAnzeige anzeige = LadeSpiel(puffer);
            ASSERT_TRUE(anzeige.SpielGefunden) << spiel;
            ASSERT_TRUE(puffer.DetailsVorhanden) << spiel;
            EXPECT_FALSE(anzeige.Ueberzaehlig);
            EXPECT_FALSE(puffer.DetailsGeaendert) << spiel << ": stored coaches are taken as they are";
            ZeigeTore(puffer);
            ZeigeVerwarnungen(puffer);
            EXPECT_EQ(puffer.HoleTore(1), QString::number(s.heimTore)) << spiel;
            EXPECT_EQ(puffer.HoleTore(2), QString::number(s.gastTore)) << spiel;

            const TSpielDetailGruppen gespeichert = GeladeneSpielDetails();
            const TGefuellteDetails neu = FuelleDetailgruppen(puffer, gespeichert);
            vergleiche(gespeichert.Aufstellungen, neu.Gruppen.Aufstellungen, "line-up", spiel);
            vergleiche(gespeichert.Auswechslungen, neu.Gruppen.Auswechslungen, "substitutions", spiel);
            vergleiche(gespeichert.Ereignisse, neu.Gruppen.Ereignisse, "events", spiel);
            vergleiche(gespeichert.BemerkungsZeilen, neu.Gruppen.BemerkungsZeilen, "remarks", spiel);
            EXPECT_EQ(unterschied(gespeichert.VerschosseneElfmeter, neu.Gruppen.VerschosseneElfmeter, 0), "") << spiel;
            EXPECT_EQ(unterschied(gespeichert.SpielSchiedsrichter, neu.Gruppen.SpielSchiedsrichter, 0), "") << spiel;
            EXPECT_EQ(unterschied(gespeichert.SpielTrainer, neu.Gruppen.SpielTrainer, 0), "") << spiel;
            for (const int g : {0, 1, 2, 3, 4, 5, 7})
                EXPECT_EQ(neu.Anzahlen[g], puffer.Detailanzahlen[g]) << spiel << " " << g;
            EXPECT_EQ(neu.Anzahlen[8], puffer.Detailanzahlen[9]) << spiel;
            ++gepruefte;
        }
    }
    EXPECT_GT(gepruefte, 80);
}

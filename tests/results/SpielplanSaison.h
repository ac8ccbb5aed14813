#pragma once
// A small season of five clubs (one idle per matchday) over six matchdays with fixtures, three
// of them played, for the fixture views: a sports-court ruling on matchday 4, a match moved to
// the Sunday, kick-off times, a venue and an organiser's match number, and a matchday on which
// club 1 has no slot at all.

#include <string>

#include "core/TLigaControl.h"
#include "core/TSportgerichtClass.h"
#include "TabellenSaison.h"

namespace spielplantest {

// A fixture-extras record (130 bytes) with kick-off, match-number text and venue.
inline QByteArray zusatz(std::uint16_t spielNummer, std::uint8_t spieltag, const std::string& stunde,
                         const std::string& minute, const std::string& nummer, const std::string& ort) {
    ByteBuilder b(130);
    b.u16(0, spielNummer).u8(2, spieltag).pstr(6, 2, stunde).pstr(9, 2, minute).pstr(12, 15, nummer);
    b.raw(28, ort);
    return b.bytes();
}

class SpielplanSaison : public tabellentest::TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        LigaControl.LigaName.set("Testliga");
        vereine({{1, "Aachen"}, {2, "Bochum"}, {3, "Celle"}, {4, "Dresden"}, {5, "Essen"}});
        SaisonDaten.SpieleProSpieltag = 3;
        SaisonDaten.AnzahlSpieltage = 10;
        SaisonDaten.AktuellerSpieltag = 4;
        LigaControl.LetzterSpielplanSpieltag = 6;
        const char* daten[] = {"02082003", "09082003", "16082003", "23082003", "30082003", "06092003"};
        for (int m = 1; m <= 6; ++m) spieltagsDatum(m, daten[m - 1]);
        spiel(1, 1, 1, 1, 2, 2, 1, 1, "02082003");
        spiel(1, 2, 2, 3, 4, 1, 1, 1, "02082003");
        spiel(1, 3, 3, 5, 0, 0, 0, 0, "");
        spiel(2, 1, 4, 2, 3, 0, 2, 1, "09082003");
        spiel(2, 2, 5, 4, 5, 1, 0, 1, "09082003");
        spiel(2, 3, 6, 1, 0, 0, 0, 0, "");
        spiel(3, 1, 7, 3, 1, 2, 2, 1, "17082003");  // moved to the Sunday
        spiel(3, 2, 8, 2, 5, 3, 0, 1, "16082003");
        spiel(3, 3, 9, 4, 0, 0, 0, 0, "");
        spiel(4, 1, 10, 1, 4, 0, 3, 1, "23082003");
        spiel(4, 2, 11, 2, 5, 0, 0, 0, "23082003");
        spiel(4, 3, 12, 3, 0, 0, 0, 0, "");
        spiel(5, 1, 13, 5, 1, 0, 0, 0, "30082003");
        spiel(5, 2, 14, 2, 4, 0, 0, 0, "30082003");
        spiel(5, 3, 15, 3, 0, 0, 0, 0, "");
        spiel(6, 1, 16, 2, 3, 0, 0, 0, "06092003");
        spiel(6, 2, 17, 4, 5, 0, 0, 0, "06092003");
        urteile({tabellentest::Urteil{.art = Urteilsart::Ergebniswertung, .spieltag = 4, .verein1 = 1, .verein2 = 4,
                                      .spielNummer = 10, .tore1 = 2, .tore2 = 0}});
        anstosszeiten({zusatz(1, 1, "15", "30", "", ""), zusatz(13, 5, "18", "00", "A-13", "Stadion Essen"),
                       zusatz(7, 3, "15", "30", "B-7", "")});
    }
};

}  // namespace spielplantest

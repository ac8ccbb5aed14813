#pragma once
// Fills the in-memory detail groups of the loaded match for tests of the statistics upkeep,
// and builds the records of the person and statistics files byte by byte at their documented
// offsets.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/TSpielDetails.h"
#include "support/ByteBuilder.h"

namespace bau {

inline void leereDetails() {
    ClearSpielIndex();
    ClearSpielDetails();
}

inline void aufstellung(int seite, std::uint16_t verein, const std::array<std::uint16_t, 11>& spieler) {
    TDetailDatensatz& satz = Aufstellungen[seite];
    satz.Detailart = 'A';
    satz.Aufstellung.VereinsNummer = verein;
    for (int i = 1; i <= 11; ++i) satz.Aufstellung.SpielerNummern[i] = spieler[static_cast<std::size_t>(i - 1)];
}

inline void wechsel(int seite, int platz, std::uint16_t verein, std::uint16_t raus, std::uint16_t rein) {
    TDetailDatensatz& satz = Auswechslungen[seite];
    satz.Detailart = 'U';
    satz.Auswechslung.VereinsNummern[platz] = verein;
    satz.Auswechslung.SpielerRaus[platz] = raus;
    satz.Auswechslung.SpielerRein[platz] = rein;
}

// Event `platz` (1 to 5) of record `satz` of Ereignisse; the record takes kind 'T' or 'V'.
inline void ereignis(int satz, int platz, char art, std::uint16_t verein, std::uint16_t spieler, std::uint8_t kind,
                     std::uint8_t laufend = 0, std::uint8_t minute = 10) {
    Ereignisse[satz].Detailart = art;
    TSpielEreignis& e = Ereignisse[satz].Ereignis.Eintrag[platz];
    e.VereinsNummer = verein;
    e.SpielerNummer = spieler;
    e.Art = kind;
    e.Minute = minute;
    e.LaufendeZahl = laufend;
}

inline void fehlelfmeter(int platz, std::uint16_t verein, std::uint16_t schuetze) {
    VerschosseneElfmeter.Detailart = 'E';
    VerschosseneElfmeter.Elfmeter.VereinsNummern[platz] = verein;
    VerschosseneElfmeter.Elfmeter.Schuetzen[platz] = schuetze;
}

inline void schiedsrichter(std::uint16_t s, std::uint16_t a1, std::uint16_t a2, std::uint16_t vierter) {
    SpielSchiedsrichter.Detailart = 'S';
    SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = s;
    SpielSchiedsrichter.Schiedsrichter.Assistent1 = a1;
    SpielSchiedsrichter.Schiedsrichter.Assistent2 = a2;
    SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = vierter;
}

inline void trainer(std::uint16_t heimTrainer, std::uint16_t gastTrainer, std::uint16_t heimVerein,
                    std::uint16_t gastVerein) {
    SpielTrainer.Detailart = 'I';
    SpielTrainer.Trainer.HeimTrainer = heimTrainer;
    SpielTrainer.Trainer.GastTrainer = gastTrainer;
    SpielTrainer.Trainer.HeimVerein = heimVerein;
    SpielTrainer.Trainer.GastVerein = gastVerein;
}

// A 70-byte squad entry with its league (+17) and relegation (+27) counter groups; the
// reserved bytes carry a pattern.
using Zaehler = std::array<std::uint8_t, 10>;
inline QByteArray kaderSatz(char status, std::uint16_t verein, std::uint16_t spieler, const Zaehler& liga = {},
                            const Zaehler& relegation = {}) {
    ByteBuilder b(70, '\x3C');
    b.ch(0, status).ch(1, ' ').u16(2, verein).u16(4, spieler).pstr(6, 7, "2003/04").u8(14, 9).ch(15, 'M').u8(16, 0);
    for (std::size_t i = 0; i < 10; ++i) {
        b.u8(17 + i, liga[i]);
        b.u8(27 + i, relegation[i]);
        b.u8(37 + i, 0x77);
    }
    return b.bytes();
}

// A 256-byte player record with its career games (+166) and goals (+168).
inline QByteArray spielerSatz(std::uint16_t nummer, std::string_view name, std::uint16_t spiele, std::uint16_t tore) {
    ByteBuilder b(256, '\x21');
    b.ch(0, 'A').ch(1, ' ').u16(2, nummer).ch(4, 'M').ch(5, ' ').pstr(6, 25, name).pstr(32, 20, "Max");
    b.pstr(95, 8, "01011980").u16(148, 7).u16(166, spiele).u16(168, tore);
    return b.bytes();
}

// The referee counters of a 500-byte referee record, at +414 to +458.
struct SchiriZaehler {
    std::uint16_t einsaetze = 0, gelb = 0, gelbRot = 0, rot = 0, elfmeter = 0;
    std::string_view ersteSaison{}, letzteSaison{};
    std::uint16_t assistent = 0;
    std::string_view ersteAssistent{}, letzteAssistent{};
    std::uint16_t vierter = 0;
};

inline QByteArray schiedsrichterSatz(std::uint16_t satznummer, std::uint16_t nummer, std::string_view name,
                                     const SchiriZaehler& z, std::uint16_t hauptsatz = 0, std::uint16_t folgesatz = 0) {
    ByteBuilder b(500, '\x2E');
    b.u16(0, satznummer).ch(2, 'A').ch(3, 'S').u16(4, nummer).u8(6, 0).pstr(7, 25, name).pstr(33, 15, "Hans");
    b.u8(212, 0);
    b.u16(414, z.einsaetze).u16(416, z.gelb).u16(418, z.gelbRot).u16(420, z.rot).u16(422, z.elfmeter);
    b.pstr(424, 7, z.ersteSaison).pstr(432, 7, z.letzteSaison);
    b.u16(440, z.assistent).pstr(442, 7, z.ersteAssistent).pstr(450, 7, z.letzteAssistent);
    b.u16(458, z.vierter).u16(468, hauptsatz).u16(470, folgesatz);
    return b.bytes();
}

// A 24-byte matchday statistics record.
struct TagZaehler {
    std::int32_t zuschauer = 0;
    std::uint16_t gelb = 0;
    std::uint8_t gelbRot = 0, rot = 0, elfmeter = 0, verschossen = 0, eigentore = 0, kopfball = 0, freistoss = 0;
};

inline QByteArray spieltagSatz(std::uint8_t spieltag, const TagZaehler& z, char status = 'A', char fuellung = 0) {
    ByteBuilder b(24, fuellung);
    b.ch(0, status).u8(1, spieltag).i32(4, z.zuschauer).u16(8, z.gelb).u8(10, z.gelbRot).u8(11, z.rot);
    b.u8(12, z.elfmeter).u8(13, z.verschossen).u8(14, z.eigentore).u8(15, z.kopfball).u8(16, z.freistoss);
    return b.bytes();
}

// A 10-byte scorer record.
inline QByteArray torschuetzenSatz(char status, std::uint8_t spieltag, std::uint16_t spiel, std::uint16_t spieler,
                                   std::uint16_t verein, std::uint8_t tore, std::uint8_t reserviert = 0) {
    ByteBuilder b(10);
    b.ch(0, status).u8(1, spieltag).u16(2, spiel).u16(4, spieler).u16(6, verein).u8(8, tore).u8(9, reserviert);
    return b.bytes();
}

inline std::uint16_t wort(const QByteArray& b, qsizetype off) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[off]) |
                                      (static_cast<unsigned char>(b[off + 1]) << 8));
}

// (club, player, card kind, running count) of every caution event of a match, read from the
// bytes of the detail index (12-byte records: match number +2, first detail record +10) and
// of the detail file (54-byte records: kind +0, events from +2 of 10 bytes with club +0,
// player +4, kind +6 and running count +8, next record +52).
using Karte = std::tuple<int, int, int, int>;
inline std::vector<Karte> gespeicherteKarten(const QByteArray& index, const QByteArray& details, std::uint16_t spiel) {
    std::vector<Karte> karten;
    for (qsizetype off = 0; off + 12 <= index.size(); off += 12) {
        if (index[off] != 'A' || wort(index, off + 2) != spiel) continue;
        int schritte = 0;
        for (std::uint16_t r = wort(index, off + 10); r != 0 && ++schritte <= 66; r = wort(details, r * 54 + 52)) {
            const qsizetype satz = r * 54;
            if (details[satz] != 'V') continue;
            for (qsizetype e = satz + 2; e < satz + 52; e += 10) {
                if (wort(details, e + 4) == 0) continue;
                karten.emplace_back(wort(details, e), wort(details, e + 4), static_cast<unsigned char>(details[e + 6]),
                                    static_cast<unsigned char>(details[e + 8]));
            }
        }
    }
    return karten;
}

}  // namespace bau

#pragma once
// The records the player views read, built byte by byte at their documented offsets: squad
// entries, season records and matchdays, the detail index and detail chains of matches, and the
// relegation file with its main records and chains. Files are written as a whole.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace spielerdateien {

// Ten counters of a group: games, substituted out, substituted in, goals, own goals, penalty
// goals, missed penalties, yellow, yellow-red, red.
using Zaehler = std::array<std::uint8_t, 10>;

// A 70-byte squad entry: status +0, mark +1, club +2, player +4, in club since +6 (string[7]),
// shirt +14, position +15, league counters +17, relegation counters +27.
inline QByteArray kaderEintrag(char status, std::uint16_t verein, std::uint16_t spieler, const Zaehler& liga = {},
                               const Zaehler& relegation = {}) {
    ByteBuilder b(70);
    b.ch(0, status).ch(1, 'M').u16(2, verein).u16(4, spieler).pstr(6, 7, "2001/02").u8(14, 7).ch(15, 'M');
    for (std::size_t i = 0; i < 10; ++i) {
        b.u8(17 + i, liga[i]);
        b.u8(27 + i, relegation[i]);
    }
    return b.bytes();
}

// A 200-byte season record: extension +0, season +4, clubs +12, matchdays +26, current matchday
// +27, matches per matchday +28, substitutions +29, status letters +65, club numbers +90.
inline QByteArray saisonSatz(std::string_view ext, std::string_view saison, const std::vector<std::uint16_t>& vereine,
                             std::uint8_t spieltage, std::uint8_t spiele) {
    ByteBuilder b(200);
    b.pstr(0, 3, ext).pstr(4, 7, saison).u8(12, static_cast<std::uint8_t>(vereine.size())).ch(20, 'M');
    b.pstr(21, 3, "310").ch(25, 'N').u8(26, spieltage).u8(27, spieltage).u8(28, spiele).u8(29, 3);
    for (std::size_t i = 0; i < 24; ++i) b.ch(65 + i, ' ');
    for (std::size_t i = 0; i < vereine.size(); ++i) b.u16(90 + 2 * i, vereine[i]);
    return b.bytes();
}

struct Paarung {
    std::uint16_t nummer;
    std::uint16_t heim;
    std::uint16_t gast;
    std::uint8_t status = 1;
};

// A 226-byte matchday: number +0, date +1, twelve matches of 18 bytes from +10 (number +0, home
// +2, away +4, goals +6 and +7, date +8, status +17).
inline QByteArray spieltagSatz(std::uint8_t tag, const std::vector<Paarung>& paarungen) {
    ByteBuilder b(226);
    b.u8(0, tag).pstr(1, 8, "01092001");
    for (std::size_t j = 0; j < paarungen.size(); ++j) {
        const std::size_t o = 10 + 18 * j;
        b.u16(o, paarungen[j].nummer).u16(o + 2, paarungen[j].heim).u16(o + 4, paarungen[j].gast);
        b.u8(o + 6, 1).u8(o + 7, 0).pstr(o + 8, 8, "01092001").u8(o + 17, paarungen[j].status);
    }
    return b.bytes();
}

// Detail records of 54 bytes without their link (+52), which the chain writers set.
inline QByteArray aufstellung(std::uint16_t verein, const std::vector<std::uint16_t>& elf) {
    ByteBuilder b(54);
    b.ch(0, 'A').ch(1, ' ').u16(2, verein);
    for (std::size_t i = 0; i < elf.size() && i < 11; ++i) b.u16(4 + 2 * i, elf[i]);
    for (std::size_t i = 0; i < 11; ++i) b.ch(26 + i, ' ');
    return b.bytes();
}

struct Wechsel {
    int platz;  // 1 to 4
    std::uint16_t verein;
    std::uint16_t raus;
    std::uint16_t rein;
    std::uint8_t minute;
};

// "U": clubs +4, players off +12, players on +28, minutes +44, four slots each.
inline QByteArray auswechslungen(const std::vector<Wechsel>& wechsel) {
    ByteBuilder b(54);
    b.ch(0, 'U');
    for (const Wechsel& w : wechsel) {
        const std::size_t k = static_cast<std::size_t>(w.platz - 1);
        b.u16(4 + 2 * k, w.verein).u16(12 + 2 * k, w.raus).u16(28 + 2 * k, w.rein).u8(44 + k, w.minute);
    }
    return b.bytes();
}

struct Ereignis {
    std::uint16_t verein;
    std::uint16_t spieler;
    std::uint8_t art;  // Torart for "T", Kartenart for "V"
    std::uint8_t minute;
    std::uint8_t heimTore = 0;  // the running score after a goal
    std::uint8_t gastTore = 0;
};

// "T" or "V": five events of 10 bytes from +2 (club +0, running score +2 and +3, player +4,
// kind +6, minute +7).
inline QByteArray ereignisse(char art, const std::vector<Ereignis>& liste) {
    ByteBuilder b(54);
    b.ch(0, art);
    for (std::size_t i = 0; i < liste.size() && i < 5; ++i) {
        const std::size_t o = 2 + 10 * i;
        b.u16(o, liste[i].verein).u8(o + 2, liste[i].heimTore).u8(o + 3, liste[i].gastTore);
        b.u16(o + 4, liste[i].spieler).u8(o + 6, liste[i].art).u8(o + 7, liste[i].minute);
    }
    return b.bytes();
}

// "E": clubs +2 and takers +14, six words each.
inline QByteArray fehlelfmeter(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& schuetzen) {
    ByteBuilder b(54);
    b.ch(0, 'E');
    for (std::size_t i = 0; i < schuetzen.size() && i < 6; ++i) {
        b.u16(2 + 2 * i, schuetzen[i].first).u16(14 + 2 * i, schuetzen[i].second);
    }
    return b.bytes();
}

inline void verkette(QByteArray& satz, std::uint16_t naechster) {
    satz[52] = static_cast<char>(naechster & 0xFF);
    satz[53] = static_cast<char>(naechster >> 8);
}

struct Spiel {
    std::uint16_t nummer;
    std::vector<QByteArray> details;
};

// The detail index (12-byte records: "A" +0, match +2, spectators +4, first record +10) and the
// detail file (record 0 unused, each match's records chained in order) of `stamm` ("2001-02")
// and `ext` in `verzeichnis`.
inline void schreibeDetails(const QString& verzeichnis, const QString& stamm, const QString& ext,
                            const std::vector<Spiel>& spiele) {
    QByteArray index;
    QByteArray details(54, '\0');
    std::uint16_t naechster = 1;
    for (const Spiel& s : spiele) {
        ByteBuilder i(12);
        i.ch(0, 'A').u16(2, s.nummer).i32(4, 12000).u16(10, s.details.empty() ? 0 : naechster);
        index += i.bytes();
        for (std::size_t k = 0; k < s.details.size(); ++k) {
            QByteArray satz = s.details[k];
            verkette(satz, k + 1 < s.details.size() ? static_cast<std::uint16_t>(naechster + 1) : 0);
            details += satz;
            ++naechster;
        }
    }
    schreibeDateiBytes(verzeichnis + stamm + QStringLiteral("I.") + ext, index);
    schreibeDateiBytes(verzeichnis + stamm + QStringLiteral("D.") + ext, details);
}

struct Relegationsspiel {
    std::uint16_t nummer;
    std::uint16_t heim;
    std::string heimExt;
    std::uint16_t gast;
    std::string gastExt;
    std::vector<QByteArray> details;
};

// The relegation file: record 0 unused; each main record ("P" +0, match +2, date +4, goals +19
// and +20, clubs +22 and +24, their league extensions +26 and +30, first detail record +52)
// followed by its chain.
inline void schreibeRelegation(const QString& datei, const std::vector<Relegationsspiel>& spiele) {
    QByteArray bytes(54, '\0');
    std::uint16_t nummer = 1;
    for (const Relegationsspiel& s : spiele) {
        const std::uint16_t erster = s.details.empty() ? 0 : static_cast<std::uint16_t>(nummer + 1);
        ByteBuilder h(54);
        h.ch(0, 'P').u16(2, s.nummer).pstr(4, 8, "01062002").pstr(13, 5, "9000").u8(19, 1).u8(20, 1);
        h.u16(22, s.heim).u16(24, s.gast).pstr(26, 3, s.heimExt).pstr(30, 3, s.gastExt).u8(34, 1).u16(52, erster);
        bytes += h.bytes();
        ++nummer;
        for (std::size_t k = 0; k < s.details.size(); ++k) {
            QByteArray satz = s.details[k];
            verkette(satz, k + 1 < s.details.size() ? static_cast<std::uint16_t>(nummer + 1) : 0);
            bytes += satz;
            ++nummer;
        }
    }
    schreibeDateiBytes(datei, bytes);
}

}  // namespace spielerdateien

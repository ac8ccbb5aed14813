#pragma once
// Season files for tests of the statistics views, built byte by byte at the offsets of the file
// layouts, never through the program's writers: matchday statistics (letter S), the detail
// index (I) with its chains of detail records (D) holding chosen goals, cautions and missed
// penalties or line-ups and substitutions, squad entries (N), sports-court rulings (G) and club
// cautions (V); and the records of a player file.
//
//     fixtur::SaisonFixtur f(liga.datenPfad, "2001/02", "001");
//     f.spieltag(1, {.zuschauer = 25000}).spieltag(3, {.zuschauer = 1234567});
//     f.spiel(7, 31000, {fixtur::tor(12, 401, 1, 17), fixtur::karte(13, 402, 1, 60)});
//     f.schreibe();     // 2001-02S.001, 2001-02I.001, 2001-02D.001 (only the kinds used)

#include <QDir>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/Saisondatei.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace fixtur {

// The counters of a 24-byte matchday statistics record.
struct TagZaehler {
    std::int32_t zuschauer = 0;
    std::uint16_t gelb = 0;
    std::uint8_t gelbRot = 0, rot = 0, elfmeter = 0, verschossen = 0, eigentore = 0, kopfball = 0, freistoss = 0;
};

// status +0, matchday +1, spectators +4 (32-bit), yellow +8 (16-bit), yellow-red +10, red +11,
// penalty goals +12, missed penalties +13, own goals +14, headers +15, free kicks +16.
inline QByteArray spieltagSatz(std::uint8_t spieltag, const TagZaehler& z, char status = 'A') {
    ByteBuilder b(24);
    b.ch(0, status).u8(1, spieltag).i32(4, z.zuschauer).u16(8, z.gelb).u8(10, z.gelbRot).u8(11, z.rot);
    b.u8(12, z.elfmeter).u8(13, z.verschossen).u8(14, z.eigentore).u8(15, z.kopfball).u8(16, z.freistoss);
    return b.bytes();
}

// A 12-byte index record: status +0, match number +2, spectators +4 (32-bit), first detail
// record +10.
inline QByteArray indexSatz(char status, std::uint16_t spiel, std::int32_t zuschauer, std::uint16_t ersterSatz) {
    ByteBuilder b(12);
    b.ch(0, status).u16(2, spiel).i32(4, zuschauer).u16(10, ersterSatz);
    return b.bytes();
}

// One goal ("T") or caution ("V") of a match; a missed penalty ("E") uses club, player (the
// taker), minute and keeper.
struct Ereignis {
    char satzart = 'T';
    std::uint16_t verein = 0;
    std::uint16_t spieler = 0;
    std::uint8_t art = 1;  // Torart or Kartenart
    std::uint8_t minute = 10;
    std::uint8_t laufend = 0;  // the running count of a caution
    std::uint16_t torhueter = 0;
};
inline Ereignis tor(std::uint16_t verein, std::uint16_t spieler, std::uint8_t torart, std::uint8_t minute) {
    return {'T', verein, spieler, torart, minute, 0, 0};
}
inline Ereignis karte(std::uint16_t verein, std::uint16_t spieler, std::uint8_t kartenart, std::uint8_t minute,
                      std::uint8_t laufend = 1) {
    return {'V', verein, spieler, kartenart, minute, laufend, 0};
}
inline Ereignis fehlschuss(std::uint16_t verein, std::uint16_t schuetze, std::uint8_t minute,
                           std::uint16_t torhueter = 0) {
    return {'E', verein, schuetze, 0, minute, 0, torhueter};
}

// A 54-byte detail record: kind +0, next record +52. "T" and "V": five events of ten bytes from
// +2 (club +0, goals home +2 and away +3, player +4, kind +6, minute +7, running count +8).
// "E": six entries, clubs from +2, takers from +14, minutes from +26, keepers from +32.
inline QByteArray detailSatz(char art, const std::vector<Ereignis>& ereignisse, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, art).u16(52, naechster);
    for (std::size_t i = 0; i < ereignisse.size(); ++i) {
        const Ereignis& e = ereignisse[i];
        if (art == 'E') {
            b.u16(2 + 2 * i, e.verein).u16(14 + 2 * i, e.spieler).u8(26 + i, e.minute).u16(32 + 2 * i, e.torhueter);
        } else {
            const std::size_t off = 2 + 10 * i;
            b.u16(off, e.verein).u16(off + 4, e.spieler).u8(off + 6, e.art).u8(off + 7, e.minute).u8(off + 8, e.laufend);
        }
    }
    return b.bytes();
}

// Record 0 of a detail file, never used: "D", a text of 50 blanks.
inline QByteArray leererDetailsatz() {
    ByteBuilder b(54);
    b.ch(0, 'D').pstr(1, 50, std::string(50, ' '));
    return b.bytes();
}

// The ten counters of a kind of match in a squad entry.
struct KaderZaehler {
    std::uint8_t spiele = 0, ausgewechselt = 0, eingewechselt = 0, tore = 0, eigentore = 0, elfmetertore = 0,
                 verschossen = 0, gelb = 0, gelbRot = 0, rot = 0;
};

// A 70-byte squad entry: status +0, mark +1, club +2, player +4, in club since +6 (string[7]),
// shirt +14, position +15, league counters +17, relegation counters +27.
inline QByteArray kaderSatz(char status, std::uint16_t verein, std::uint16_t spieler, const KaderZaehler& liga = {},
                            const KaderZaehler& relegation = {}) {
    ByteBuilder b(70);
    b.ch(0, status).ch(1, ' ').u16(2, verein).u16(4, spieler).pstr(6, 7, "").u8(14, 0).ch(15, ' ');
    const auto zaehler = [&b](std::size_t off, const KaderZaehler& z) {
        const std::uint8_t werte[] = {z.spiele, z.ausgewechselt, z.eingewechselt, z.tore, z.eigentore,
                                      z.elfmetertore, z.verschossen, z.gelb, z.gelbRot, z.rot};
        for (std::size_t i = 0; i < 10; ++i) b.u8(off + i, werte[i]);
    };
    zaehler(17, liga);
    zaehler(27, relegation);
    return b.bytes();
}

// A 250-byte ruling: kind +0, matchday +1, clubs +2 and +4, points deducted +6, penalty points
// +7, goals deducted +8, match number +12, ruled goals +14 and +15.
struct Urteil {
    std::uint8_t art = 1;
    std::uint8_t spieltag = 1;
    std::uint16_t verein1 = 0, verein2 = 0;
    std::uint8_t punkte = 0, tore = 0;
    std::uint16_t spiel = 0;
    std::uint8_t tore1 = 0, tore2 = 0;
    std::uint8_t strafpunkte = 0;
};
inline QByteArray urteilSatz(const Urteil& u) {
    ByteBuilder b(250);
    b.u8(0, u.art).u8(1, u.spieltag).u16(2, u.verein1).u16(4, u.verein2).u8(6, u.punkte).u8(8, u.tore);
    b.u16(12, u.spiel).u8(14, u.tore1).u8(15, u.tore2).u8(7, u.strafpunkte);
    return b.bytes();
}

// A 14-byte club caution: matchday +0, match +2, home +4, away +6, yellow home +8 and away +9,
// yellow-red +10 and +11, red +12 and +13.
struct Verwarnung {
    std::uint8_t spieltag = 1;
    std::uint16_t spiel = 0, heim = 0, gast = 0;
    std::uint8_t gelbHeim = 0, gelbGast = 0, gelbRotHeim = 0, gelbRotGast = 0, rotHeim = 0, rotGast = 0;
};
inline QByteArray verwarnungSatz(const Verwarnung& v) {
    ByteBuilder b(14);
    b.u8(0, v.spieltag).u16(2, v.spiel).u16(4, v.heim).u16(6, v.gast).u8(8, v.gelbHeim).u8(9, v.gelbGast);
    b.u8(10, v.gelbRotHeim).u8(11, v.gelbRotGast).u8(12, v.rotHeim).u8(13, v.rotGast);
    return b.bytes();
}

// A player record's fields that the all-time lists read.
struct Spieler {
    char status = 'A';
    std::string nachname{};
    std::string vorname{};
    std::string geburt{};  // "TTMMJJJJ"
    std::string letzteSaison{};
    std::uint16_t spiele = 0;  // career games
    std::uint16_t tore = 0;    // career goals
    std::uint16_t letzterVerein = 0;
    std::string neuerName{};
    std::string neuerNameAb{};  // "JJJJMMTT"
    std::string kuenstler{};
    std::string nation = "BRD";
    std::string bild = "NONE";
};

// A 256-byte player record: status +0, number +2, surname +6 (string[25]), first name +32
// (string[20]), artist name +53 (string[20]), picture +74 (string[20]), birth date +95
// (string[8]), later name +104 (string[25]) and its date +130 (string[8]), nationalities +139
// and +143 (string[3]), last club +148, last season +158 (string[7]), career games +166 and goals
// +168. A deleted record is zero but for its status and number.
inline QByteArray spielerSatz(std::uint16_t nummer, const Spieler& s) {
    ByteBuilder b(256);
    b.ch(0, s.status).u16(2, nummer);
    if (s.status == 'D') return b.bytes();
    b.ch(1, ' ').ch(4, ' ').ch(5, ' ').pstr(6, 25, s.nachname).pstr(32, 20, s.vorname).pstr(53, 20, s.kuenstler);
    b.pstr(74, 20, s.bild).pstr(95, 8, s.geburt).pstr(104, 25, s.neuerName).pstr(130, 8, s.neuerNameAb);
    b.pstr(139, 3, s.nation).pstr(143, 3, "").u16(148, s.letzterVerein).pstr(150, 7, "").pstr(158, 7, s.letzteSaison);
    b.u16(166, s.spiele).u16(168, s.tore);
    return b.bytes();
}

// The player file of records 1, 2, ... in this order (the number of each is its place).
inline QByteArray spielerDatei(const std::vector<Spieler>& spieler) {
    QByteArray datei;
    for (std::size_t i = 0; i < spieler.size(); ++i) datei += spielerSatz(static_cast<std::uint16_t>(i + 1), spieler[i]);
    return datei;
}

// One side of a match with details: its club, the players of its line-up (up to 11) and the
// players it brought on (up to 4).
struct Seite {
    std::uint16_t verein = 0;
    std::vector<std::uint16_t> elf{};
    std::vector<std::uint16_t> eingewechselt{};
};

// A line-up record "A": club +2, eleven players from +4 (16-bit), their marks +26, positions
// +41; next record +52.
inline QByteArray aufstellungSatz(const Seite& seite, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, 'A').ch(1, ' ').u16(2, seite.verein).u16(52, naechster);
    for (std::size_t i = 0; i < seite.elf.size() && i < 11; ++i) {
        b.u16(4 + 2 * i, seite.elf[i]).ch(26 + i, ' ').u8(41 + i, static_cast<std::uint8_t>(i + 1));
    }
    return b.bytes();
}

// A substitution record "U": clubs from +4, players going off from +12, their places +20,
// players coming on from +28, bench numbers +36, minutes +44 (four of each); next record +52.
// The player going off is the side's first of the line-up.
inline QByteArray wechselSatz(const Seite& seite, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, 'U').u16(52, naechster);
    for (std::size_t i = 0; i < seite.eingewechselt.size() && i < 4; ++i) {
        b.u16(4 + 2 * i, seite.verein).u16(12 + 2 * i, seite.elf.empty() ? 0 : seite.elf[0]).u16(20 + 2 * i, 1);
        b.u16(28 + 2 * i, seite.eingewechselt[i]).u16(36 + 2 * i, static_cast<std::uint16_t>(50 + i)).u8(44 + i, 60);
    }
    return b.bytes();
}

// The files of one season of one league, collected record by record and written together.
class SaisonFixtur {
public:
    SaisonFixtur(QString verzeichnis, std::string saison, std::string ext)
        : verzeichnis_(std::move(verzeichnis)), saison_(std::move(saison)), ext_(std::move(ext)) {}

    SaisonFixtur& spieltag(std::uint8_t tag, const TagZaehler& z, char status = 'A') {
        return satz('S', spieltagSatz(tag, z, status));
    }
    // A match with its index record and, for its events, a chain of detail records: goals,
    // cautions (five to a record) and missed penalties (six to a record).
    SaisonFixtur& spiel(std::uint16_t nummer, std::int32_t zuschauer, const std::vector<Ereignis>& ereignisse = {}) {
        std::vector<std::pair<char, std::vector<Ereignis>>> saetze;
        for (const char art : {'T', 'V', 'E'}) {
            const std::size_t jeSatz = art == 'E' ? 6 : 5;
            for (const Ereignis& e : ereignisse) {
                if (e.satzart != art) continue;
                if (saetze.empty() || saetze.back().first != art || saetze.back().second.size() == jeSatz)
                    saetze.push_back({art, {}});
                saetze.back().second.push_back(e);
            }
        }
        if (dateien_['D'].isEmpty() && !saetze.empty()) dateien_['D'] = leererDetailsatz();
        auto naechsterSatz = static_cast<std::uint16_t>(dateien_['D'].size() / 54);
        const std::uint16_t erster = saetze.empty() ? 0 : naechsterSatz;
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            const std::uint16_t folge = i + 1 < saetze.size() ? static_cast<std::uint16_t>(naechsterSatz + 1) : 0;
            dateien_['D'] += detailSatz(saetze[i].first, saetze[i].second, folge);
            ++naechsterSatz;
        }
        return satz('I', indexSatz('A', nummer, zuschauer, erster));
    }
    // A match with its line-ups and substitutions: its index record and a chain of a line-up
    // record per side, then a substitution record per side that brought players on.
    SaisonFixtur& aufstellungen(std::uint16_t nummer, const std::vector<Seite>& seiten) {
        std::vector<std::pair<char, const Seite*>> kette;
        for (const Seite& seite : seiten) kette.push_back({'A', &seite});
        for (const Seite& seite : seiten) {
            if (!seite.eingewechselt.empty()) kette.push_back({'U', &seite});
        }
        if (dateien_['D'].isEmpty()) dateien_['D'] = leererDetailsatz();
        const auto erster = static_cast<std::uint16_t>(dateien_['D'].size() / 54);
        for (std::size_t i = 0; i < kette.size(); ++i) {
            const std::uint16_t folge = i + 1 < kette.size() ? static_cast<std::uint16_t>(erster + i + 1) : 0;
            dateien_['D'] += kette[i].first == 'A' ? aufstellungSatz(*kette[i].second, folge)
                                                   : wechselSatz(*kette[i].second, folge);
        }
        return satz('I', indexSatz('A', nummer, 0, kette.empty() ? 0 : erster));
    }
    SaisonFixtur& kader(char status, std::uint16_t verein, std::uint16_t spieler, const KaderZaehler& liga = {}) {
        return satz('N', kaderSatz(status, verein, spieler, liga));
    }
    SaisonFixtur& urteil(const Urteil& u) { return satz('G', urteilSatz(u)); }
    SaisonFixtur& verwarnung(const Verwarnung& v) { return satz('V', verwarnungSatz(v)); }
    // Any record of a kind as it is (a damaged one, say).
    SaisonFixtur& satz(char art, const QByteArray& bytes) {
        dateien_[art] += bytes;
        return *this;
    }

    // The file of kind `art`, named by the rule of the season files.
    QString datei(char art) const {
        return QDir(verzeichnis_).filePath(cp1252::zuQString(Saisondateiname(saison_, art, ext_)));
    }
    // Writes (replaces) the file of every kind a record was given for.
    void schreibe() const {
        for (const auto& [art, bytes] : dateien_) schreibeDateiBytes(datei(art), bytes);
    }

private:
    QString verzeichnis_;
    std::string saison_;
    std::string ext_;
    std::map<char, QByteArray> dateien_;
};

}  // namespace fixtur

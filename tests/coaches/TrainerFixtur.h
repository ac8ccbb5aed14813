#pragma once
// Coach files for the tests of the coach editors, built record by record from the documented
// offsets of the 1200-byte coach records, in a temporary directory that is the current league's
// person directory ("Trainer.017", "ZusatzInfo.017").
//
// Coach record: kind at 0, record number 2, status 4, coach number 6, surname string[25] at 8,
// first name string[15] at 34, birth date string[8] at 50, picture string[20] at 59, remark
// (zero-terminated, 1000 bytes) at 80, match count 1080, nickname string[15] at 1082,
// nationality string[3] at 1098, stations link 1198.
// Stations record: kind 0, record number 2, coach number 4, 35 slots of 34 bytes from 6
// (start string[8] +0, end string[8] +9, club +18, function +20, reason +21, won +22, drawn +24,
// lost +26), successes link 1198.
// Successes record: kind 0, record number 2, coach number 4, 30 slots of 34 bytes from 6 (year
// string[8] +0, club +10, abroad +12, sixteen title flags +13).
// Free record: "D" and 1199 blanks.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Datenverfuegbarkeit.h"
#include "core/TLigaControl.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

struct TrainerFelder {
    std::uint16_t satz = 0;
    char status = 'A';
    std::uint16_t nummer = 0;
    std::string_view nachname = "";
    std::string_view vorname = "";
    std::string_view geburtsdatum = "";
    std::string_view bild = "NONE";
    std::string_view bemerkung = "";
    std::uint16_t spiele = 0;
    std::string_view spitzname = "";
    std::string_view nationalitaet = "";
    std::uint16_t stationenSatz = 0;
};

inline QByteArray trainerSatz(const TrainerFelder& t) {
    ByteBuilder b(1200);
    b.ch(0, 'T').u16(2, t.satz).ch(4, t.status).u16(6, t.nummer);
    b.pstr(8, 25, t.nachname).pstr(34, 15, t.vorname).pstr(50, 8, t.geburtsdatum).pstr(59, 20, t.bild);
    b.raw(80, t.bemerkung);
    b.u16(1080, t.spiele).pstr(1082, 15, t.spitzname).pstr(1098, 3, t.nationalitaet).u16(1198, t.stationenSatz);
    return b.bytes();
}

struct StationFelder {
    std::string_view beginn = "";
    std::string_view ende = "";
    std::uint16_t verein = 0;
    std::uint8_t funktion = 0;
    std::uint8_t abgang = 0;
    std::uint16_t siege = 0;
    std::uint16_t unentschieden = 0;
    std::uint16_t niederlagen = 0;
};

inline std::size_t slotOffset(int slot) { return 6 + 34 * static_cast<std::size_t>(slot - 1); }

// Stations given with their slot number 1 to 35.
inline QByteArray stationenSatz(std::uint16_t satz, std::uint16_t nummer,
                                std::initializer_list<std::pair<int, StationFelder>> belegung,
                                std::uint16_t erfolgeSatz) {
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer).u16(1198, erfolgeSatz);
    for (const auto& [slot, st] : belegung) {
        const std::size_t off = slotOffset(slot);
        b.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein);
        b.u8(off + 20, st.funktion).u8(off + 21, st.abgang);
        b.u16(off + 22, st.siege).u16(off + 24, st.unentschieden).u16(off + 26, st.niederlagen);
    }
    return b.bytes();
}

struct ErfolgFelder {
    std::string_view jahr = "";
    std::uint16_t verein = 0;
    std::uint8_t ausland = 0;
    std::initializer_list<int> titel = {};  // the flags set (0 to 15)
};

// Successes given with their slot number 1 to 30.
inline QByteArray erfolgeSatz(std::uint16_t satz, std::uint16_t nummer,
                              std::initializer_list<std::pair<int, ErfolgFelder>> belegung) {
    ByteBuilder b(1200);
    b.ch(0, 'E').u16(2, satz).u16(4, nummer);
    for (const auto& [slot, e] : belegung) {
        const std::size_t off = slotOffset(slot);
        b.pstr(off, 8, e.jahr).u16(off + 10, e.verein).u8(off + 12, e.ausland);
        for (const int t : e.titel) b.u8(off + 13 + static_cast<std::size_t>(t), 1);
    }
    return b.bytes();
}

inline QByteArray freierTrainerSatz() {
    ByteBuilder b(1200, ' ');
    b.ch(0, 'D');
    return b.bytes();
}

// A reference of the user's picture store: kind, person number, league, picture, 20 blanks.
inline QByteArray zusatzBildSatz(char art, std::uint16_t nummer, std::string_view bild) {
    ByteBuilder b(50);
    b.ch(0, art).u16(2, nummer).pstr(4, 3, art == 'D' ? "   " : "017").pstr(8, 20, bild);
    b.pstr(29, 20, std::string(20, ' '));
    return b.bytes();
}

class TrainerDateiFixtur : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ClearLigaControl();
        LigaControl.StammPfad = tmp.path() + QStringLiteral("/");
        LigaControl.StammExt.set("017");
        DatenVerfuegbarkeit.fill(0);
    }
    void TearDown() override {
        ClearLigaControl();
        DatenVerfuegbarkeit.fill(0);
    }

    QString datei() const { return tmp.filePath(QStringLiteral("Trainer.017")); }
    QString zusatzInfo() const { return tmp.filePath(QStringLiteral("ZusatzInfo.017")); }
    void schreibeTrainerDatei(const std::vector<QByteArray>& saetze) const {
        QByteArray bytes;
        for (const QByteArray& s : saetze) bytes += s;
        schreibeDateiBytes(datei(), bytes);
    }
    QByteArray satz(int nummer) const { return leseDateiBytes(datei()).mid(nummer * 1200, 1200); }
    int saetze() const { return static_cast<int>(leseDateiBytes(datei()).size() / 1200); }

    QTemporaryDir tmp;
};

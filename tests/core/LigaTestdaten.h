#pragma once
// Records of the league index, the season files and the club file, built byte by byte at the
// documented offsets. Bytes beyond a text's length and reserved bytes get patterns, so a
// test also sees whether they are carried unchanged.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ByteBuilder.h"

namespace testdaten {

// The record T holding the bytes of a fixture record.
template <typename T>
T satz(const QByteArray& bytes) {
    if (bytes.size() != static_cast<qsizetype>(sizeof(T))) throw std::logic_error("record size differs from the fixture");
    T t;
    std::memcpy(static_cast<void*>(&t), bytes.constData(), sizeof(T));
    return t;
}

struct LigaFelder {
    std::string name{};
    std::string ext{};
    std::string land = "BRD";
    char modus = 'M';
    std::string datenPfad{};
    std::string stammExt{};  // empty: the league's own extension
    std::string spielerPfad{};
    std::string schiriPfad{};
    std::string trainerPfad{};
    std::string championPfad{};
    std::uint8_t unterdruecken = 0;
    std::uint8_t frauen = 0;
    std::uint8_t junioren = 0;
    char klasse = 0;
};

inline QByteArray ligaSatz(const LigaFelder& f) {
    ByteBuilder b(600, '~');
    b.pstr(0, 44, f.name)
        .pstr(45, 3, f.ext)
        .pstr(49, 3, f.land)
        .ch(53, f.modus)
        .pstr(54, 75, f.datenPfad)
        .pstr(130, 3, f.stammExt.empty() ? f.ext : f.stammExt)
        .pstr(134, 75, f.spielerPfad)
        .pstr(210, 75, f.schiriPfad)
        .pstr(286, 75, f.trainerPfad)
        .pstr(362, 75, f.championPfad)
        .u8(438, f.unterdruecken)
        .u8(439, f.frauen)
        .u8(440, f.junioren)
        .ch(441, f.klasse)
        .pstr(442, 20, "MEISTERSCHALE")
        .pstr(463, 20, "NEUESCHALE")
        .pstr(484, 4, "1999")
        .pstr(489, 20, "DFBPOKAL")
        .pstr(510, 20, "")
        .pstr(531, 4, "");
    for (std::size_t i = 536; i < 600; ++i) b.u8(i, static_cast<std::uint8_t>(0x80 + i % 64));
    return b.bytes();
}

inline QByteArray kopfSatz() {
    ByteBuilder b(600);
    b.raw(0, "FEDRANO-KOPF");
    for (std::size_t i = 100; i < 600; i += 7) b.u8(i, static_cast<std::uint8_t>(i));
    return b.bytes();
}

// A season record of `saison` and `ext` with `spieltage` matchdays and every other field set.
inline ByteBuilder saisonSatz(const std::string& ext, const std::string& saison, std::uint8_t spieltage) {
    ByteBuilder b(200, '~');
    b.pstr(0, 3, ext)
        .pstr(4, 7, saison)
        .u8(12, 18)
        .u8(13, 17)
        .u8(14, 3)
        .u8(15, 4)
        .u8(16, 5)
        .u8(17, 2)
        .u8(18, 1)
        .u8(19, 6)
        .ch(20, 'M')
        .pstr(21, 3, "310")
        .ch(25, 'N')
        .u8(26, spieltage)
        .u8(27, 2)
        .u8(28, 9)
        .u8(29, 3)
        .u8(30, 16)
        .pstr(31, 3, "002")
        .u8(35, 3)
        .u8(36, 17)
        .pstr(37, 3, "")
        .u8(41, 0)
        .u8(42, 1)
        .u8(43, 0x43)
        .u8(89, 0x89)
        .u8(138, 0x38);
    const std::string status = "MP   N A    XYZIR       ";
    b.raw(65, status);
    for (std::size_t slot = 0; slot < 24; ++slot) b.u16(90 + 2 * slot, static_cast<std::uint16_t>(slot < 18 ? 300 + slot : 0));
    return b;
}

struct Spiel {
    std::uint16_t nummer;
    std::uint16_t heim;
    std::uint16_t gast;
    std::uint8_t heimTore;
    std::uint8_t gastTore;
    std::string datum;
    std::uint8_t status;
};

inline QByteArray spieltagSatz(std::uint8_t nummer, const std::string& datum, const std::vector<Spiel>& spiele) {
    ByteBuilder b(226, '~');
    b.u8(0, nummer).pstr(1, 8, datum);
    for (std::size_t j = 0; j < 12; ++j) {
        const std::size_t off = 10 + 18 * j;
        const Spiel s = j < spiele.size() ? spiele[j] : Spiel{0, 0, 0, 0, 0, "", 0};
        b.u16(off, s.nummer)
            .u16(off + 2, s.heim)
            .u16(off + 4, s.gast)
            .u8(off + 6, s.heimTore)
            .u8(off + 7, s.gastTore)
            .pstr(off + 8, 8, s.datum)
            .u8(off + 17, s.status);
    }
    return b.bytes();
}

// The bytes of an empty matchday slot as the file has it when no fixtures were entered.
inline QByteArray leererSpieltagSatz() { return spieltagSatz(0, "", {}); }

inline QByteArray mannschaftSatz(std::uint16_t nummer, const std::string& name, const std::string& wappen = "NONE",
                                 std::uint16_t vorgaenger = 0, std::uint16_t nachfolger = 0,
                                 const std::string& aenderung = "", const std::string& altesWappen = "NONE",
                                 const std::string& wappenAb = "", std::uint8_t zurueck = 0) {
    ByteBuilder b(120, '~');
    b.u16(0, nummer)
        .pstr(2, 30, name)
        .pstr(33, 15, wappen)
        .u8(49, 0x49)
        .u16(50, vorgaenger)
        .u16(52, nachfolger)
        .pstr(54, 7, aenderung)
        .pstr(62, 15, altesWappen)
        .pstr(78, 7, wappenAb)
        .u8(86, zurueck);
    return b.bytes();
}

}  // namespace testdaten

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Bytes.h"
#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"

namespace testdaten {

// A program directory "Fedrano/" in a temporary directory as BasisPfad, and every global of
// the league index, the context and the season model back at its start state.
class MitProgrammverzeichnis : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Fedrano")));
        SetzeBasisPfad(tmp.path() + QStringLiteral("/Fedrano"));
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        nullen(LigaDatKopf);
        ClearLigaControl();
        nullen(SaisonDaten);
        for (TSpieltag& tag : Spieltage) nullen(tag);
        ClearMannschaften();
    }
    void TearDown() override { SetzeBasisPfad(QString()); }

    // A path below the program directory.
    QString basis(const QString& rest) const { return BasisPfad + rest; }

    QTemporaryDir tmp;
};

}  // namespace testdaten

#pragma once
// Referee files for the tests of the referee windows, built record by record from the
// documented offsets of the 500-byte referee record, in a temporary directory that is the
// current league's person directory ("Schiedsrichter.017").

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "core/Cp1252.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

struct SchiriFelder {
    std::uint16_t satz = 0;
    char status = 'A';
    char funktion = 'S';
    std::uint16_t nummer = 0;  // 0: the record number
    std::uint8_t doktor = 0;
    QString name{};
    QString vorname{};
    std::string geburtsdatum{};
    QString neuerName{};
    std::string neuerNameAb{};
    QString wohnort{};
    QString verband{};
    QString verein{};
    QString bild = QStringLiteral("NONE");
    std::string bemerkung{};
    std::uint16_t einsaetze = 0;
    std::uint16_t gelb = 0;
    std::uint16_t gelbRot = 0;
    std::uint16_t rot = 0;
    std::uint16_t elfmeter = 0;
    std::string ersteSaison{};
    std::string letzteSaison{};
    std::uint16_t assistent = 0;
    std::string ersteSaisonAssistent{};
    std::string letzteSaisonAssistent{};
    std::uint16_t vierter = 0;
    std::uint16_t haupt = 0;
    std::uint16_t folge = 0;
};

inline std::string cp(const QString& text) { return cp1252::vonQString(text); }

inline ByteBuilder schiriBytes(const SchiriFelder& f) {
    ByteBuilder b(500);
    b.u16(0, f.satz).ch(2, f.status).ch(3, f.funktion).u16(4, f.nummer != 0 ? f.nummer : f.satz).u8(6, f.doktor);
    b.pstr(7, 25, cp(f.name)).pstr(33, 15, cp(f.vorname)).pstr(49, 8, f.geburtsdatum);
    b.pstr(58, 25, cp(f.neuerName)).pstr(84, 8, f.neuerNameAb);
    b.pstr(93, 40, cp(f.wohnort)).pstr(134, 25, cp(f.verband)).pstr(160, 25, cp(f.verein));
    b.pstr(186, 25, cp(f.bild)).raw(212, f.bemerkung);
    b.u16(414, f.einsaetze).u16(416, f.gelb).u16(418, f.gelbRot).u16(420, f.rot).u16(422, f.elfmeter);
    b.pstr(424, 7, f.ersteSaison).pstr(432, 7, f.letzteSaison);
    b.u16(440, f.assistent).pstr(442, 7, f.ersteSaisonAssistent).pstr(450, 7, f.letzteSaisonAssistent);
    b.u16(458, f.vierter).u16(468, f.haupt).u16(470, f.folge);
    return b;
}

inline TSchiedsrichter schiriSatz(const SchiriFelder& f) { return schiriBytes(f).als<TSchiedsrichter>(); }

// A deleted record as it should be: its number, "D", every other byte zero.
inline QByteArray geloeschterSatz(std::uint16_t satz) { return ByteBuilder(500).u16(0, satz).ch(2, 'D').bytes(); }

inline int u16(const QByteArray& b, qsizetype o) {
    return static_cast<std::uint8_t>(b[o]) | static_cast<std::uint8_t>(b[o + 1]) << 8;
}
inline QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, static_cast<std::uint8_t>(b[o])); }

// The current league's person directory is a temporary directory holding the referee file.
class SchiriDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        LigaControl.StammPfad = tmp_.path();
        LigaControl.StammExt.set("017");
        LigaControl.SchiedsrichterBilderPfad = tmp_.filePath(QStringLiteral("bilder"));
        DatenVerfuegbarkeit.fill(0);
    }
    void TearDown() override {
        ClearLigaControl();
        DatenVerfuegbarkeit.fill(0);
    }

    QString datei() const { return tmp_.filePath(QStringLiteral("Schiedsrichter.017")); }
    void schreibe(const std::vector<QByteArray>& saetze) const {
        QByteArray bytes;
        for (const QByteArray& s : saetze) bytes += s;
        schreibeDateiBytes(datei(), bytes);
    }
    QByteArray inhalt() const { return leseDateiBytes(datei()); }
    // Record `nr` (from 1) of the file.
    QByteArray satz(int nr) const { return inhalt().mid((nr - 1) * 500, 500); }

    QTemporaryDir tmp_;
};

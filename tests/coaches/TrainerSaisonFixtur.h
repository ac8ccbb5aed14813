#pragma once
// A generated league whose coach file the test writes itself, record by record at the
// documented offsets: "T" records (+0 kind, +2 record number, +4 status, +6 coach number,
// +8 surname, +34 first name, +50 birth date, +59 picture, +1198 stations record) and "S"
// records (+0 kind, +2 record number, +4 coach number, 35 stations of 34 bytes from +6: +0
// start, +9 end, +18 club, +20 function, +21 reason).

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace saisontrainer {

struct Station {
    int slot = 1;
    std::string beginn;
    std::string ende;
    std::uint16_t verein = 0;
    std::uint8_t funktion = 1;
    std::uint8_t abgang = 0;
};

struct Trainer {
    std::uint16_t nummer = 0;
    std::string nachname;
    std::string vorname;
    std::vector<Station> stationen;
    bool ohneStationen = false;  // no "S" record
    bool nurStationen = false;   // an "S" record without a "T" record
};

// The coach file: each coach's "T" record followed by his "S" record.
inline QByteArray trainerDatei(const std::vector<Trainer>& trainer) {
    QByteArray bytes;
    std::uint16_t satz = 0;
    for (const Trainer& t : trainer) {
        if (t.nurStationen) {
            ByteBuilder s(1200);
            s.ch(0, 'S').u16(2, satz++).u16(4, t.nummer);
            for (const Station& st : t.stationen) {
                const std::size_t off = 6 + 34 * static_cast<std::size_t>(st.slot - 1);
                s.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein);
                s.u8(off + 20, st.funktion).u8(off + 21, st.abgang);
            }
            bytes += s.bytes();
            continue;
        }
        ByteBuilder b(1200);
        const std::uint16_t eigener = satz++;
        b.ch(0, 'T').u16(2, eigener).ch(4, 'A').u16(6, t.nummer).pstr(8, 25, t.nachname).pstr(34, 15, t.vorname);
        b.pstr(50, 8, "01011960").pstr(59, 20, "NONE");
        b.u16(1198, t.ohneStationen ? 0 : satz);
        bytes += b.bytes();
        if (t.ohneStationen) continue;
        ByteBuilder s(1200);
        s.ch(0, 'S').u16(2, satz++).u16(4, t.nummer);
        for (const Station& st : t.stationen) {
            const std::size_t off = 6 + 34 * static_cast<std::size_t>(st.slot - 1);
            s.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein);
            s.u8(off + 20, st.funktion).u8(off + 21, st.abgang);
        }
        bytes += s.bytes();
    }
    return bytes;
}

class SaisonTrainerLiga : public ::testing::Test {
protected:
    // Three seasons 2001/02 to 2003/04 of `vereine` clubs; 2002/03 is opened.
    void erzeuge(int vereine) {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = vereine, .seed = 17});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, "2002/03"));
        for (int slot = 1; slot <= vereine; ++slot) verein.push_back(SaisonDaten.VereinsNummern[slot]);
    }
    void TearDown() override { SchliesseSaison(); }

    // The date "JJJJMMTT" of the club's slot on the matchday of the open season.
    QString datum(std::uint16_t v, int tag) const {
        return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), SpielDatumVonVerein(tag, v));
    }
    std::string datumS(std::uint16_t v, int tag) const { return datum(v, tag).toStdString(); }

    void schreibe(const std::vector<Trainer>& trainer) {
        for (const QString& d : liga.dateien) {
            if (QFileInfo(d).fileName().startsWith(QStringLiteral("Trainer."))) {
                schreibeDateiBytes(d, trainerDatei(trainer));
                return;
            }
        }
        FAIL() << "the league has no coach file";
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::vector<std::uint16_t> verein;  // the club slots of 2002/03, from 0
};

}  // namespace saisontrainer

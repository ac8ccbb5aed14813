#pragma once
// A generated league of four clubs with sixteen players each and its season 2001/02 open, in
// a temporary program directory; helpers that build player and squad files from the byte
// layouts and read records back at their offsets.
//
// Player record (256 bytes): +0 status, +2 word number, +4 position, +6 surname[25],
// +32 first name[20], +53 artist name[20], +74 picture[20], +95 birth date[8], +104 new
// name[25], +130 its date[8], +139 nationality[3], +143 nationality[3], +148 word last club,
// +150 in club since[7], +158 last season[7], +166 word games, +168 word goals.
// Squad entry (70 bytes): +0 status, +1 flag, +2 word club, +4 word player, +6 in club
// since[7], +14 shirt number, +15 position, +16 byte 0, +17 three counter groups of 10.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

// The fields of a player record a fixture sets.
struct SpielerFix {
    char status = 'A';
    const char* nachname = "";
    const char* vorname = "";
    const char* geburt = "";
    char position = ' ';
    std::uint16_t verein = 0;
    const char* seit = "";
    const char* letzteSaison = "";
    const char* kuenstler = "";
    const char* neuerName = "";
    const char* neuerNameAb = "";
};

// The bytes of player record `nr`; a deleted record is zero but for its status and number.
inline QByteArray spielerSatz(std::uint16_t nr, const SpielerFix& s) {
    ByteBuilder b(256);
    b.ch(0, s.status).u16(2, nr);
    if (s.status == 'D') return b.bytes();
    b.ch(1, ' ').ch(4, s.position).ch(5, ' ').pstr(6, 25, s.nachname).pstr(32, 20, s.vorname);
    b.pstr(53, 20, s.kuenstler).pstr(74, 20, "NONE").pstr(95, 8, s.geburt).pstr(104, 25, s.neuerName);
    b.pstr(130, 8, s.neuerNameAb).pstr(139, 3, "BRD").u16(148, s.verein).pstr(150, 7, s.seit);
    b.pstr(158, 7, s.letzteSaison);
    return b.bytes();
}

// The record of those bytes.
inline TSpieler spielerAus(std::uint16_t nr, const SpielerFix& s) {
    TSpieler satz;
    const QByteArray bytes = spielerSatz(nr, s);
    std::memcpy(static_cast<void*>(&satz), bytes.constData(), sizeof(TSpieler));
    return satz;
}

// The bytes of a squad entry with cleared counters.
inline QByteArray kaderSatz(char status, char kennung, std::uint16_t verein, std::uint16_t spieler, const char* seit,
                            std::uint8_t rueckennummer, char position) {
    ByteBuilder b(70);
    b.ch(0, status).ch(1, kennung).u16(2, verein).u16(4, spieler).pstr(6, 7, seit).u8(14, rueckennummer);
    b.ch(15, position);
    return b.bytes();
}

inline int u8an(const QByteArray& b, qsizetype o) { return static_cast<std::uint8_t>(b[o]); }
inline int u16an(const QByteArray& b, qsizetype o) { return u8an(b, o) | u8an(b, o + 1) << 8; }
inline QByteArray pstrAn(const QByteArray& b, qsizetype o) { return b.mid(o + 1, u8an(b, o)); }

class SpielerTestliga : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .spielerProVerein = 16, .details = false});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        oeffne();
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

    void oeffne() { ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back())); }

    QString spielerDatei() const { return LigaControl.StammPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q(); }
    QString kaderDatei() const {
        return liga.datenPfad + cp1252::zuQString(Saisondateiname(LigaControl.Saison.sv(), 'N', LigaControl.LigaExt.sv()));
    }
    QString zusatzInfoDatei() const {
        return LigaControl.StammPfad + QStringLiteral("ZusatzInfo.") + LigaControl.StammExt.q();
    }

    // Replaces the player file by the records 1, 2, ... given; the season is opened again.
    void legeSpielerAn(const std::vector<SpielerFix>& spieler) {
        QByteArray bytes;
        for (std::size_t i = 0; i < spieler.size(); ++i) bytes += spielerSatz(static_cast<std::uint16_t>(i + 1), spieler[i]);
        schreibeDateiBytes(spielerDatei(), bytes);
    }
    // Replaces the squad file by the entries given and opens the season again.
    void legeKaderAn(const std::vector<QByteArray>& eintraege) {
        QByteArray bytes;
        for (const QByteArray& e : eintraege) bytes += e;
        schreibeDateiBytes(kaderDatei(), bytes);
        oeffne();
    }

    QByteArray spielerBytes(std::uint16_t nr) const {
        return leseDateiBytes(spielerDatei()).mid((nr - 1) * 256, 256);
    }
    // The squad file's entries of the player.
    std::vector<QByteArray> kaderBytes(std::uint16_t spieler) const {
        std::vector<QByteArray> treffer;
        const QByteArray datei = leseDateiBytes(kaderDatei());
        for (qsizetype o = 0; o + 70 <= datei.size(); o += 70) {
            if (u16an(datei, o + 4) == spieler) treffer.push_back(datei.mid(o, 70));
        }
        return treffer;
    }
    int kaderEintraegeImFile() const { return static_cast<int>(leseDateiBytes(kaderDatei()).size() / 70); }

    std::uint16_t verein(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }
    QString vereinsName(int i) const { return liga.vereinsNamen[static_cast<std::size_t>(i)]; }

    QTemporaryDir tmp;
    TestLiga::Daten liga;

private:
    QByteArray vorher_;
};

#pragma once
// A small open season "2003/04" of league "017" in a temporary data directory, for the table
// engine: clubs, matches and matchday dates are set in memory; the rulings, bonus points,
// start values and kick-off times are written as files, byte by byte at their documented
// offsets, and read through the season's stores.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace tabellentest {

// A ruling record (250 bytes) at the offsets of the rulings file.
struct Urteil {
    std::uint8_t art = 0;
    std::uint8_t spieltag = 0;
    std::uint16_t verein1 = 0;
    std::uint16_t verein2 = 0;
    std::uint8_t punktabzug = 0;
    std::uint8_t torabzug = 0;
    std::uint8_t direkterVergleich = 0;
    std::uint8_t freiwillig = 0;
    std::uint8_t naechsterAufgestiegen = 0;
    std::uint16_t spielNummer = 0;
    std::uint8_t tore1 = 0;
    std::uint8_t tore2 = 0;
    std::string wertung{};  // kind 4: "X0" or "0X"
    std::uint8_t vonSpieltag = 0;
    std::uint8_t bisSpieltag = 0;

    QByteArray bytes() const {
        ByteBuilder b(250);
        b.u8(0, art).u8(1, spieltag).u16(2, verein1).u16(4, verein2).u8(6, punktabzug).u8(8, torabzug);
        b.u8(9, direkterVergleich).u8(10, freiwillig).u8(11, naechsterAufgestiegen).u16(12, spielNummer);
        b.u8(14, tore1).u8(15, tore2);
        if (!wertung.empty()) b.raw(16, wertung);
        if (art == Urteilsart::SpielAnnuliert) b.u8(18, vonSpieltag).u8(19, bisSpieltag);
        return b.bytes();
    }
};

// A bonus-points record (10 bytes).
inline QByteArray bonus(std::uint8_t spieltag, std::uint16_t spielNummer, std::uint16_t heim, std::uint16_t gast,
                        std::int8_t bonusHeim, std::int8_t bonusGast) {
    ByteBuilder b(10);
    b.u8(0, spieltag).u16(2, spielNummer).u16(4, heim).u16(6, gast);
    b.u8(8, static_cast<std::uint8_t>(bonusHeim)).u8(9, static_cast<std::uint8_t>(bonusGast));
    return b.bytes();
}

// A start-table record (14 bytes, seven words).
inline QByteArray startzeile(std::uint16_t verein, std::uint16_t spiele, std::uint16_t siege,
                             std::uint16_t unentschieden, std::uint16_t niederlagen, std::uint16_t tore,
                             std::uint16_t gegentore) {
    ByteBuilder b(14);
    b.u16(0, verein).u16(2, spiele).u16(4, siege).u16(6, unentschieden).u16(8, niederlagen).u16(10, tore);
    b.u16(12, gegentore);
    return b.bytes();
}

// A fixture-extras record (130 bytes) with a kick-off time.
inline QByteArray anstoss(std::uint16_t spielNummer, std::uint8_t spieltag, const std::string& stunde,
                          const std::string& minute) {
    ByteBuilder b(130);
    b.u16(0, spielNummer).u8(2, spieltag).pstr(6, 2, stunde).pstr(9, 2, minute);
    return b.bytes();
}

inline QByteArray verkettet(const std::vector<QByteArray>& saetze) {
    QByteArray alle;
    for (const QByteArray& s : saetze) alle += s;
    return alle;
}

class TabellenSaison : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        ClearLigaControl();
        LigaControl.DatenPfad = tmp_.path() + QStringLiteral("/");
        LigaControl.LigaExt.set("017");
        LigaControl.Saison.set("2003/04");
        ClearSaisonDaten();
        ClearSpieltage();
        SaisonDaten.LigaExt.set("017");
        SaisonDaten.Saison.set("2003/04");
        SaisonDaten.Punktesystem.set("310");
        SaisonDaten.SpieleProSpieltag = 12;
        SaisonDaten.AnzahlSpieltage = 34;
        SaisonDaten.AktuellerSpieltag = 34;
        oeffneStores();
    }
    void TearDown() override {
        Sportgericht.Leeren();
        SpielplanZusatz.Leeren();
        ClearSaisonDaten();
        ClearSpieltage();
        ClearMannschaften();
        ClearLigaControl();
    }

    void oeffneStores() {
        Sportgericht.Oeffnen("2003/04", "017", LigaControl.DatenPfad);
        SpielplanZusatz.Oeffnen("2003/04", "017", LigaControl.DatenPfad);
    }
    QString datei(const char* name) const { return LigaControl.DatenPfad + QString::fromLatin1(name); }

    // The season's clubs: numbers in the club slots and the league's club list with their names.
    void vereine(const std::vector<std::pair<std::uint16_t, std::string>>& liste) {
        vereine_ = liste;
        SaisonDaten.AnzahlVereine = static_cast<std::uint8_t>(liste.size());
        ClearMannschaften();
        for (long long slot = 1; slot <= 24; ++slot) SaisonDaten.VereinsNummern[slot] = 0;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const auto nr = static_cast<long long>(i + 1);
            SaisonDaten.VereinsNummern[nr] = liste[i].first;
            SaisonDaten.VereinsStatus[nr] = ' ';
            Mannschaften[nr].VereinsNummer = liste[i].first;
            Mannschaften[nr].Name.set(liste[i].second);
        }
    }
    // The status letter of a club's slot ("I" or "R" withdraw it).
    void status(std::uint16_t verein, char buchstabe) {
        for (long long slot = 1; slot <= 24; ++slot) {
            if (SaisonDaten.VereinsNummern[slot] == verein) SaisonDaten.VereinsStatus[slot] = buchstabe;
        }
        if (buchstabe == 'I' || buchstabe == 'R') zurueckgezogen_.push_back(verein);
    }

    static void spiel(int spieltag, int slot, std::uint16_t nummer, std::uint16_t heim, std::uint16_t gast,
                      int heimTore, int gastTore, std::uint8_t status = 1, const char* datum = "") {
        TSpieltag& tag = Spieltage[spieltag];
        tag.Spieltagnummer = static_cast<std::uint8_t>(spieltag);
        TSpielpaarung& p = tag.Paarungen[slot];
        p.Spielnummer = nummer;
        p.HeimVerein = heim;
        p.GastVerein = gast;
        p.HeimTore = static_cast<std::uint8_t>(heimTore);
        p.GastTore = static_cast<std::uint8_t>(gastTore);
        p.Spielstatus = status;
        p.Datum.set(datum);
    }
    static void spieltagsDatum(int spieltag, const char* datum) { Spieltage[spieltag].Datum.set(datum); }

    void urteile(const std::vector<Urteil>& liste) {
        std::vector<QByteArray> saetze;
        for (const Urteil& u : liste) saetze.push_back(u.bytes());
        schreibeDateiBytes(datei("2003-04G.017"), verkettet(saetze));
        oeffneStores();
    }
    void bonuspunkte(const std::vector<QByteArray>& saetze) {
        schreibeDateiBytes(datei("2003-04B.017"), verkettet(saetze));
    }
    void starttabelle(const std::vector<QByteArray>& saetze) {
        schreibeDateiBytes(datei("2003-04Z.017"), verkettet(saetze));
    }
    void anstosszeiten(const std::vector<QByteArray>& saetze) {
        schreibeDateiBytes(datei("2003-04F.017"), verkettet(saetze));
        oeffneStores();
    }

    // Rows 1 to n for the clubs in slot order, as a caller of the engine sets them.
    std::vector<TTabellenZeile> leereTabelle() const {
        std::vector<TTabellenZeile> zeilen(vereine_.size() + 1);
        ClearTabellenZeilen(zeilen, vereine_.size());
        for (std::size_t i = 0; i < vereine_.size(); ++i) {
            TTabellenZeile& z = zeilen[i + 1];
            z.EigenerRang = 1;
            z.VereinsNummer = vereine_[i].first;
            z.Name.set(vereine_[i].second);
            for (const std::uint16_t v : zurueckgezogen_) {
                if (v == z.VereinsNummer) z.Zurueckgezogen = 1;
            }
        }
        return zeilen;
    }

    // The table of a kind over matchdays `von` to `bis`, built the way every caller builds it.
    std::vector<TTabellenZeile> tabelle(Tabellenart art, int von, int bis) const {
        std::vector<TTabellenZeile> zeilen = leereTabelle();
        const TPunkteregel regel = PunkteregelDerSaison();
        TSpieltagsSpiele spiele;
        for (int m = von; m <= bis; ++m) {
            TSpieltagTabelleNeu::LadeSpieltag(m, spiele);
            TSpieltagTabelleNeu::BerechneTabelle(m, static_cast<int>(vereine_.size()), regel.Sieg, regel.Unentschieden,
                                                 art, spiele, zeilen);
        }
        TSpieltagTabelleNeu::SortiereTabelle(static_cast<int>(vereine_.size()), zeilen);
        return zeilen;
    }

private:
    QTemporaryDir tmp_;
    std::vector<std::pair<std::uint16_t, std::string>> vereine_;
    std::vector<std::uint16_t> zurueckgezogen_;
};

// A row as one line: name, matches, wins-draws-losses, goals, points:minus points and a "="
// for a row that shares the rank of the row above.
inline std::string zeilenText(const TTabellenZeile& z) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "%s%s %d %d-%d-%d %d:%d %d:%d", z.EigenerRang ? "" : "=", z.Name.str().c_str(),
                  z.Spiele, z.Siege, z.Unentschieden, z.Niederlagen, z.Tore, z.Gegentore, z.Punkte, z.Minuspunkte);
    return puffer;
}

inline std::vector<std::string> tabellenText(const std::vector<TTabellenZeile>& zeilen) {
    std::vector<std::string> text;
    for (std::size_t i = 1; i < zeilen.size(); ++i) text.push_back(zeilenText(zeilen[i]));
    return text;
}

}  // namespace tabellentest

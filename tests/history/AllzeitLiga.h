#pragma once
// The league the tests of the all-time player lists build on: a generated league (TestLiga)
// whose player file and squad files a test replaces by records built byte by byte
// (support/StatistikFixtur.h), opened as the user has it open, and the text file of a list
// read back as written.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TextExport.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

class AllzeitLiga : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // A league of `saisons` seasons from 2001/02 of four clubs, without match details.
    void erzeuge(int saisons, std::string name = "Testliga", std::string ext = "001") {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = saisons, .vereine = 4, .seed = 5, .ligaName = std::move(name),
                                              .ligaExt = std::move(ext), .spielerProVerein = 16, .details = false});
    }
    // Replaces the league's player file.
    void schreibeSpieler(const std::vector<fixtur::Spieler>& spieler) const {
        schreibeDateiBytes(liga.datenPfad + QStringLiteral("Spieler.") + QString::fromStdString(liga.ligaExt),
                           fixtur::spielerDatei(spieler));
    }
    // A squad file of the league of its own entries (it replaces the generated one).
    fixtur::SaisonFixtur saison(const std::string& saison) const {
        return fixtur::SaisonFixtur(liga.datenPfad, saison, liga.ligaExt);
    }
    // Opens the league's newest season.
    void oeffne() const { ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back())); }
    std::uint16_t verein(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }

    // Writes lines 1 to `zeilen` of AusgabeZeilen to a file and reads its bytes back.
    QByteArray datei(int zeilen) {
        const QString pfad = tmp.filePath(QStringLiteral("liste.txt"));
        SchreibeTextDatei(pfad, zeilen);
        AusgabeZeilen.freigeben();
        return leseDateiBytes(pfad);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

#pragma once
// A generated league of six clubs with one open season of ten matchdays (three matches each)
// in a temporary program directory, for the season-extras tests.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

class SaisonTestliga : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), optionen());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        ASSERT_EQ(SaisonDaten.AnzahlSpieltage, 10);
        ASSERT_EQ(SaisonDaten.SpieleProSpieltag, 3);
    }
    void TearDown() override { SchliesseSaison(); }

    virtual TestLiga::Optionen optionen() const { return {.saisons = 1, .vereine = 6, .seed = 4, .details = false}; }

    // The bytes of a season file of the open season (empty when there is none).
    QByteArray saisonDatei(char art) const {
        const QString pfad = liga.datenPfad + QString::fromStdString(Saisondateiname(LigaControl.Saison.str(), art,
                                                                                      LigaControl.LigaExt.str()));
        return QFile::exists(pfad) ? leseDateiBytes(pfad) : QByteArray();
    }

    std::uint16_t verein(int i) const { return liga.vereine[std::size_t(i)]; }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

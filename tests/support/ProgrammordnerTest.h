#pragma once
// A test that writes generated leagues into a temporary program directory and opens their
// seasons: after each test the open season is closed, the league index emptied and the base
// path reset.
//
//     class MeineTests : public ProgrammordnerTest {};
//     TEST_F(MeineTests, ...) { const TestLiga::Daten d = TestLiga::erzeuge(tmp.path(), {}); ... }

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"

class ProgrammordnerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
};

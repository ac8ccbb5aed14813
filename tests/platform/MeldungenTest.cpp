/*
 * Checks that error messages and yes/no questions arrive at the installed recorder with their
 * kind, text and buttons, and that its prepared answer comes back to the caller.
 */
#include <gtest/gtest.h>

#include "platform/Meldungen.h"
#include "support/MeldungsRecorder.h"

namespace {

TEST(Meldungen, ReachTheInstalledHandlerWithKindTextAndAnswer) {
    // The answers are used up by questions only: the error before them takes none, so the first
    // question gets Ja.
    MeldungsRecorder rec({meldung::Antwort::Ja, meldung::Antwort::Nein});
    meldung::fehler(QStringLiteral("Fehler beim lesen der Liga.dat Datei."));
    EXPECT_TRUE(meldung::frageJaNein(QStringLiteral("Wollen Sie das Fedrano Programm beenden ?")));
    EXPECT_FALSE(meldung::frageJaNein(QStringLiteral("Noch einmal?")));
    ASSERT_EQ(rec.anzahl(), 3u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(rec.meldungen()[0].knoepfe, meldung::Knoepfe::Ok);
    EXPECT_EQ(rec.meldungen()[1].knoepfe, meldung::Knoepfe::JaNein);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Noch einmal?"));
}

}  // namespace

// Writing the text file of an output dialog: the lines in the file, the line store freed after
// writing, and the user told the outcome either way.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/TextExport.h"
#include "shell/TextAusgabe.h"
#include "support/MeldungsRecorder.h"

namespace {

// Runs SchreibeTextAusgabe with a filler that puts two lines into the shared AusgabeZeilen store
// and returns their count. One test gives a writable path, the other a path in a folder that does
// not exist. Both then check the file, the message caught by the recorder and that the store is
// back to length 0.
int FuelleZweiZeilen() {
    AusgabeZeilen.vorbereiten(2, 5);
    AusgabeZeilen[1].einfuegen(1, QStringLiteral("Köln"));
    AusgabeZeilen[2].einfuegen(2, QStringLiteral("1:0"));
    return 2;
}

TEST(TextAusgabe, WritesTheLinesFreesTheStoreAndSaysSo) {
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("liste.txt"));
    MeldungsRecorder meldungen;

    EXPECT_TRUE(SchreibeTextAusgabe(datei, FuelleZweiZeilen));

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Text is inserted into the five blanks, not laid over them: "Köln" gives 4 + 5 = 9
    // characters, "1:0" at position 2 gives 1 + 3 + 4 = 8. The ö is one byte.
    EXPECT_EQ(f.readAll(), QByteArray("K\xf6ln     \r\n 1:0    \r\n"));
    EXPECT_EQ(AusgabeZeilen.laenge(), 0);
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Information);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
}

TEST(TextAusgabe, AFileThatCannotBeWrittenIsReportedAndTheStoreFreed) {
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("fehlt/liste.txt"));
    MeldungsRecorder meldungen;

    EXPECT_FALSE(SchreibeTextAusgabe(datei, FuelleZweiZeilen));

    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(AusgabeZeilen.laenge(), 0);
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_FALSE(meldungen.letzterText().startsWith(QStringLiteral("Die Datei wurde erstellt")));
}

}  // namespace

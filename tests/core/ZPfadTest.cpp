#include <QDir>
#include <gtest/gtest.h>

#include "core/ZPfad.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

class ZPfad : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/BundesLiga")));
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Bilder")));
    }
};

struct Von {
    const char* gespeichert;
    const char* erwartet;  // "@" stands for BasisPfad; empty: refused
};

TEST_F(ZPfad, StoredPathsBecomeNativeDirectories) {
    const Von faelle[] = {
        {"Z:\\DATEN\\BUNDESLIGA\\", "@Daten/BundesLiga/"},
        {"z:\\daten\\bundesliga", "@Daten/BundesLiga/"},
        {"Z:\\BILDER\\NEU\\", "@Bilder/NEU/"},  // a part that does not exist keeps its spelling
        {"Z:\\", "@"},
        {"Z:", "@"},
        {"Z:DATEN\\", "@Daten/"},
        {"DATEN\\BUNDESLIGA\\", "@Daten/BundesLiga/"},  // relative to the program directory
        {"Z:\\..\\..\\", ""},
        {"Z:\\DATEN\\..\\..\\ETC\\", ""},
        {"Z:\\\\x", ""},
        {"..\\X\\", ""},
        {"D:\\LIGEN\\OBERLIGA\\", ""},  // no other drive exists here
        {"c:\\x", ""},
        {"", ""},
    };
    for (const Von& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        QString erwartet = QString::fromLatin1(f.erwartet);
        erwartet.replace(u'@', BasisPfad);
        EXPECT_EQ(VonZPfad(QString::fromLatin1(f.gespeichert)), erwartet);
    }
    // An absolute native path as stored by this program, found without regard to case.
    EXPECT_EQ(VonZPfad(tmp.path() + QStringLiteral("/fedrano/DATEN")), basis(QStringLiteral("Daten/")));
    EXPECT_EQ(VonZPfad(QStringLiteral("/srv/ligen/daten")), QStringLiteral("/srv/ligen/daten/"));
    // A NUL in a stored path comes from a damaged record.
    EXPECT_EQ(VonZPfad(QString::fromLatin1("Z:\\DA\0TEN\\", 10)), QString());

    SetzeBasisPfad(QString());
    EXPECT_EQ(VonZPfad(QStringLiteral("Z:\\DATEN\\")), QString());
}

// The same stored paths are resolved at every opening of a season; what the disk holds and
// the program directory of the moment decide each time.
TEST_F(ZPfad, RepeatedStoredPathsFollowTheDiskAndTheProgramDirectory) {
    const QString gespeichert = QStringLiteral("Z:\\DATEN\\BUNDESLIGA\\");
    EXPECT_EQ(VonZPfad(gespeichert), basis(QStringLiteral("Daten/BundesLiga/")));

    // Renamed in another letter case, then spelt exactly as stored.
    ASSERT_TRUE(QDir(BasisPfad).rename(QStringLiteral("Daten"), QStringLiteral("dATEN")));
    EXPECT_EQ(VonZPfad(gespeichert), basis(QStringLiteral("dATEN/BundesLiga/")));
    ASSERT_TRUE(QDir(BasisPfad).rename(QStringLiteral("dATEN/BundesLiga"), QStringLiteral("dATEN/BUNDESLIGA")));
    ASSERT_TRUE(QDir(BasisPfad).rename(QStringLiteral("dATEN"), QStringLiteral("DATEN")));
    EXPECT_EQ(VonZPfad(gespeichert), basis(QStringLiteral("DATEN/BUNDESLIGA/")));

    // Another program directory: the same stored text names a directory below it.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Zweites/Daten/Bundesliga")));
    SetzeBasisPfad(tmp.path() + QStringLiteral("/Zweites"));
    EXPECT_EQ(VonZPfad(gespeichert), basis(QStringLiteral("Daten/Bundesliga/")));
    EXPECT_EQ(VonZPfad(QStringLiteral("Z:\\..\\")), QString());
    SetzeBasisPfad(QString());
    EXPECT_EQ(VonZPfad(gespeichert), QString());
}

struct Zu {
    QString pfad;
    std::optional<QString> gespeichert;
};

TEST_F(ZPfad, NativeDirectoriesGetTheirStoredForm) {
    const QString lang(80, u'x');
    const Zu faelle[] = {
        {basis(QStringLiteral("Daten/BundesLiga/")), QStringLiteral("Z:\\DATEN\\BUNDESLIGA\\")},
        {basis(QStringLiteral("Daten/BundesLiga")), QStringLiteral("Z:\\DATEN\\BUNDESLIGA")},
        {BasisPfad.toUpper() + QStringLiteral("daten/"), QStringLiteral("Z:\\DATEN\\")},
        {BasisPfad, QStringLiteral("Z:\\")},
        {BasisPfad.chopped(1), QStringLiteral("Z:\\")},
        {basis(QStringLiteral("Daten/../Bilder/./s\u00fcd/")), QStringLiteral("Z:\\BILDER\\S\u00fcD\\")},
        {tmp.path() + QStringLiteral("/FedranoAlt/x/"), tmp.path() + QStringLiteral("/FedranoAlt/x/")},
        {QStringLiteral("/srv/ligen/"), QStringLiteral("/srv/ligen/")},
        {QStringLiteral("D:/LIGEN/OBERLIGA/"), QStringLiteral("D:\\LIGEN\\OBERLIGA\\")},
        {QString(), QString()},
        // Too long for the stored field, or not storable: refused, never cut.
        {basis(lang), std::nullopt},
        {QStringLiteral("/") + lang, std::nullopt},
        {QStringLiteral("/srv/\u2713/"), std::nullopt},
    };
    for (const Zu& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        EXPECT_EQ(ZuZPfad(f.pfad), f.gespeichert);
    }
    const QString genau75 = QStringLiteral("/") + QString(74, u'y');
    EXPECT_EQ(ZuZPfad(genau75), genau75);
    EXPECT_EQ(ZuZPfad(basis(QString(72, u'y'))), QStringLiteral("Z:\\") + QString(72, u'Y'));
}

TEST_F(ZPfad, StoredAndNativeFormsConvertBackAndForth) {
    for (const QString& p : {basis(QStringLiteral("Daten/BundesLiga/")), BasisPfad, basis(QStringLiteral("Bilder/"))}) {
        const auto gespeichert = ZuZPfad(p);
        ASSERT_TRUE(gespeichert);
        EXPECT_EQ(VonZPfad(*gespeichert), p);
    }
}

TEST_F(ZPfad, DriveOfAPathTypedByTheUser) {
    const std::pair<const char*, bool> faelle[] = {
        {"Z:\\DATEN\\", true}, {"z:\\", true}, {"Zweite", true}, {"/srv/ligen/", true},
        {"D:\\LIGEN\\", false}, {"C:\\", false}, {"DATEN\\", false}, {"", false},
    };
    for (const auto& [pfad, gueltig] : faelle) EXPECT_EQ(LaufwerkGueltig(QString::fromLatin1(pfad)), gueltig) << pfad;
}

TEST_F(ZPfad, SeasonFilesAreFoundWithoutRegardToCase) {
    const QString daten = basis(QStringLiteral("Daten/BundesLiga/"));
    schreibeDateiBytes(daten + QStringLiteral("2003-04c.017"), "x");
    schreibeDateiBytes(daten + QStringLiteral("2004N.017"), "x");
    ASSERT_TRUE(QDir(daten).mkpath(QStringLiteral("2003-04E.017")));  // a directory, not a file

    EXPECT_TRUE(SaisonDateiVorhanden(daten, "2003/04", 'C', "017"));
    EXPECT_TRUE(SaisonDateiVorhanden(basis(QStringLiteral("DATEN/BUNDESLIGA")), "2003/04", 'C', "017"));
    EXPECT_FALSE(SaisonDateiVorhanden(daten, "2003/04", 'C', "018"));
    EXPECT_FALSE(SaisonDateiVorhanden(daten, "2003/04", 'E', "017"));
    EXPECT_TRUE(SaisonDateiVorhanden(daten, "2004", 'N', "017"));
    EXPECT_FALSE(SaisonDateiVorhanden(daten, "20045", 'N', "017"));  // readers take the season as given
    EXPECT_FALSE(SaisonDateiVorhanden(basis(QStringLiteral("fehlt/")), "2004", 'N', "017"));
    EXPECT_FALSE(SaisonDateiVorhanden(QString(), "2004", 'N', "017"));
}

}  // namespace

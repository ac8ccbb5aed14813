#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Hilfe.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

struct OeffnerAttrappe {
    std::vector<QUrl> urls;
    hilfe::Oeffner vorher;
    OeffnerAttrappe() {
        vorher = hilfe::setzeOeffner([this](const QUrl& u) {
            urls.push_back(u);
            return true;
        });
    }
    ~OeffnerAttrappe() { hilfe::setzeOeffner(vorher); }
};

TEST(Hilfe, OpensTheHelpFileBesideTheProgramInAnyLetterCase) {
    QTemporaryDir tmp;
    schreibeDateiBytes(tmp.filePath(QStringLiteral("FEDRANO.CHM")), "ITSF");
    OeffnerAttrappe oeffner;
    MeldungsRecorder rec;
    EXPECT_TRUE(hilfe::pruefeDatei(tmp.path()));
    hilfe::zeige(tmp.path() + u'/', 0);
    ASSERT_EQ(oeffner.urls.size(), 1u);
    EXPECT_EQ(oeffner.urls[0], QUrl::fromLocalFile(tmp.filePath(QStringLiteral("FEDRANO.CHM"))));
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(Hilfe, AMissingHelpFileIsReportedWithItsPathAndNothingIsOpened) {
    QTemporaryDir tmp;
    OeffnerAttrappe oeffner;
    MeldungsRecorder rec;
    const QString erwartet =
        QStringLiteral("Hilfe-Datei nicht gefunden\r") + tmp.path() + QStringLiteral("/fedrano.chm");
    EXPECT_FALSE(hilfe::pruefeDatei(tmp.path() + u'/'));
    hilfe::zeige(tmp.path(), 1020);
    EXPECT_TRUE(oeffner.urls.empty());
    ASSERT_EQ(rec.anzahl(), 2u);
    EXPECT_EQ(rec.texte(), (std::vector<QString>{erwartet, erwartet}));
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Information);
}

}  // namespace

// scripts/demo-league.sh on a copy of the project with stand-ins for cmake, the package check
// and the generator: it reuses a build that has the tools, and configures a build of its own
// only when there is none; either way it builds the generator target alone and runs it on the
// program directory.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kSkript = QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../scripts/demo-league.sh"));

void schreibe(const QString& pfad, const QByteArray& inhalt, bool ausfuehrbar = false) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    if (ausfuehrbar) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ReadOwner);
}

QStringList zeilen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(DemoLigaSkript, ReusesABuildWithTheToolsAndBuildsOnlyTheGenerator) {
    struct Fall {
        const char* name;
        bool vorhanden;     // build/debug has the tests switched on
        const char* build;  // the build used
    };
    for (const Fall& f : {Fall{"existing build", true, "build/debug"}, Fall{"no build", false, "build/demo"}}) {
        SCOPED_TRACE(f.name);
        QTemporaryDir tmp;
        const QString wurzel = tmp.filePath(QStringLiteral("projekt"));
        QFile quelle(kSkript);
        ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
        schreibe(wurzel + QStringLiteral("/scripts/demo-league.sh"), quelle.readAll(), true);
        QFile bauen(QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../scripts/build-target.sh")));
        ASSERT_TRUE(bauen.open(QIODevice::ReadOnly));
        schreibe(wurzel + QStringLiteral("/scripts/build-target.sh"), bauen.readAll());
        schreibe(wurzel + QStringLiteral("/scripts/deps.sh"), "FEDRANO_PACKAGES=()\nensure_packages() { :; }\n");
        // cmake notes each call; a build call leaves a generator that notes where it was run.
        const QString protokoll = tmp.filePath(QStringLiteral("cmake.log"));
        const QString lauf = tmp.filePath(QStringLiteral("demoliga.log"));
        schreibe(tmp.filePath(QStringLiteral("bin/cmake")),
                 QStringLiteral("#!/usr/bin/env bash\n"
                                "echo \"$*\" >>'%1'\n"
                                "if [ \"$1\" = --build ]; then\n"
                                "  mkdir -p \"$2/tests\"\n"
                                "  printf '#!/usr/bin/env bash\\necho \"$0 $*\" >>%2\\n' >\"$2/tests/demoliga\"\n"
                                "  chmod +x \"$2/tests/demoliga\"\n"
                                "fi\n")
                     .arg(protokoll, lauf)
                     .toUtf8(),
                 true);
        if (f.vorhanden)
            schreibe(wurzel + QStringLiteral("/build/debug/CMakeCache.txt"), "FEDRANO_TESTS:BOOL=ON\n");
        const QString ziel = tmp.filePath(QStringLiteral("programm"));

        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("PATH"), tmp.filePath(QStringLiteral("bin")) + u':' + umgebung.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral("bash"), {wurzel + QStringLiteral("/scripts/demo-league.sh"), ziel});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

        const QString build = wurzel + u'/' + QString::fromLatin1(f.build);
        const QStringList aufrufe = zeilen(protokoll);
        ASSERT_EQ(aufrufe.size(), f.vorhanden ? 1 : 2) << aufrufe.join(u'\n').toStdString();
        if (!f.vorhanden) {
            EXPECT_TRUE(aufrufe[0].startsWith(QStringLiteral("-S ") + wurzel + QStringLiteral(" -B ") + build));
        }
        EXPECT_TRUE(aufrufe.last().startsWith(QStringLiteral("--build ") + build + QStringLiteral(" --target demoliga")))
            << aufrufe.last().toStdString();
        EXPECT_EQ(zeilen(lauf), QStringList{build + QStringLiteral("/tests/demoliga ") + ziel});
        EXPECT_TRUE(QDir(ziel + QStringLiteral("/WAPPEN/klein")).exists());
    }
}

}  // namespace

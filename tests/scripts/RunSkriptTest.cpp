// ./run.sh on a copy of the project with stand-ins for cmake and the package check: without a
// display it stops at once, naming the packages that run it under Xvfb, before it installs or
// builds anything; with one it builds the program, creates the program directory on the first
// run and starts the program with the arguments it was given. Without a terminal (as here: its
// output goes to a pipe) it names the build's log and tells every tenth of the build.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kSkript = QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../run.sh"));
const QString kBauSkript = QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../scripts/build-target.sh"));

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

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// A copy of run.sh in a project of stand-ins: the package check and cmake note each call in a
// log; a build call prints 20 steps as ninja does and leaves a program that notes its arguments,
// or, with FEHLSCHLAG set, fails after 3 steps.
class RunSkript {
public:
    RunSkript() {
        schreibe(wurzel() + QStringLiteral("/run.sh"), inhalt(kSkript), true);
        schreibe(wurzel() + QStringLiteral("/scripts/build-target.sh"), inhalt(kBauSkript));
        schreibe(wurzel() + QStringLiteral("/scripts/deps.sh"),
                 QStringLiteral("FEDRANO_PACKAGES=(paket)\nensure_packages() { echo \"ensure_packages $*\" >>'%1'; }\n")
                     .arg(protokoll())
                     .toUtf8());
        schreibe(tmp_.filePath(QStringLiteral("bin/cmake")),
                 QStringLiteral("#!/usr/bin/env bash\n"
                                "echo \"cmake $*\" >>'%1'\n"
                                "if [ \"$1\" = --build ]; then\n"
                                "  for i in $(seq 1 20); do\n"
                                "    echo \"[$i/20] Building CXX object $i.o\"\n"
                                "    [ -n \"${FEHLSCHLAG:-}\" ] && [ $i = 3 ] && { echo 'FAILED: 3.o'; exit 1; }\n"
                                "  done\n"
                                "  printf '#!/usr/bin/env bash\\necho \"fedrano $*\" >>%1\\n' >\"$2/fedrano\"\n"
                                "  chmod +x \"$2/fedrano\"\n"
                                "fi\n")
                     .arg(protokoll())
                     .toUtf8(),
                 true);
    }

    QString wurzel() const { return tmp_.filePath(QStringLiteral("projekt")); }
    QString protokoll() const { return tmp_.filePath(QStringLiteral("aufrufe.log")); }
    QString programmordner() const { return tmp_.filePath(QStringLiteral("programm")); }

    // Runs the script with `anzeige` as DISPLAY (none when empty) and no Wayland display.
    QProcess& starte(const QString& anzeige, const QStringList& argumente, bool fehlschlag = false) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        if (fehlschlag) umgebung.insert(QStringLiteral("FEHLSCHLAG"), QStringLiteral("1"));
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!anzeige.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
        umgebung.insert(QStringLiteral("FEDRANO_HOME"), programmordner());
        umgebung.insert(QStringLiteral("PATH"),
                        tmp_.filePath(QStringLiteral("bin")) + u':' + umgebung.value(QStringLiteral("PATH")));
        prozess_.setProcessEnvironment(umgebung);
        prozess_.start(QStringLiteral("bash"), QStringList{wurzel() + QStringLiteral("/run.sh")} + argumente);
        EXPECT_TRUE(prozess_.waitForFinished(60000));
        return prozess_;
    }

private:
    QTemporaryDir tmp_;
    QProcess prozess_;
};

TEST(RunSkript, WithoutADisplayStopsBeforeInstallingOrBuildingAndNamesXvfbAndXauth) {
    RunSkript skript;
    QProcess& p = skript.starte(QString(), {});
    EXPECT_NE(p.exitCode(), 0);
    const QString meldung = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(meldung.contains(QStringLiteral("No display found"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("apt-get install xvfb xauth"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh")))
        << meldung.toStdString();
    EXPECT_EQ(zeilen(skript.protokoll()), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(skript.wurzel() + QStringLiteral("/build/release")));
    EXPECT_FALSE(QFileInfo::exists(skript.programmordner()));
}

TEST(RunSkript, WithADisplayBuildsCreatesTheProgramDirectoryAndStartsTheProgram) {
    RunSkript skript;
    QProcess& p = skript.starte(QStringLiteral(":99"), {QStringLiteral("--eins"), QStringLiteral("zwei")});
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const QString build = skript.wurzel() + QStringLiteral("/build/release");
    const QStringList aufrufe = zeilen(skript.protokoll());
    ASSERT_EQ(aufrufe.size(), 4) << aufrufe.join(u'\n').toStdString();
    EXPECT_EQ(aufrufe[0], QStringLiteral("ensure_packages paket"));
    EXPECT_TRUE(aufrufe[1].startsWith(QStringLiteral("cmake -S ") + skript.wurzel() + QStringLiteral(" -B ") + build))
        << aufrufe[1].toStdString();
    EXPECT_TRUE(aufrufe[2].startsWith(QStringLiteral("cmake --build ") + build + QStringLiteral(" --target fedrano")))
        << aufrufe[2].toStdString();
    EXPECT_EQ(aufrufe[3], QStringLiteral("fedrano --eins zwei"));

    QFile index(skript.programmordner() + QStringLiteral("/LIGA.DAT"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), QByteArray(600, '\0'));
    for (const char* ordner : {"WAPPEN/klein", "Flaggen", "BMP"})
        EXPECT_TRUE(QDir(skript.programmordner() + u'/' + QLatin1String(ordner)).exists()) << ordner;
}

TEST(RunSkript, WithoutATerminalNamesTheBuildLogAndTellsEveryTenthOfTheBuild) {
    RunSkript skript;
    QProcess& p = skript.starte(QStringLiteral(":99"), {});
    EXPECT_EQ(p.exitCode(), 0);
    const QString build = skript.wurzel() + QStringLiteral("/build/release");
    QStringList erwartet{QStringLiteral("building Fedrano in %1; its output goes to %1/build.log").arg(build)};
    for (int zehntel = 1; zehntel <= 10; ++zehntel)
        erwartet << QStringLiteral("building Fedrano: %1 % (%2 of 20 steps)").arg(zehntel * 10).arg(zehntel * 2);
    QStringList gesagt = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    gesagt.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("created ")); });
    EXPECT_EQ(gesagt, erwartet);
    const QStringList log = zeilen(build + QStringLiteral("/build.log"));
    ASSERT_EQ(log.size(), 20);
    EXPECT_EQ(log.last(), QStringLiteral("[20/20] Building CXX object 20.o"));

    // A failed build shows the end of its log and starts nothing.
    RunSkript gescheitert;
    QProcess& q = gescheitert.starte(QStringLiteral(":99"), {}, true);
    EXPECT_NE(q.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(q.readAllStandardOutput()).endsWith(QStringLiteral("FAILED: 3.o\n")));
    EXPECT_FALSE(zeilen(gescheitert.protokoll()).last().startsWith(QStringLiteral("fedrano")));
}

}  // namespace

/*
 * Gives tests byte-exact reading and writing of files, a snapshot of a directory tree and the way
 * back to it, a check for the program's font, and a guard that lowers the effective user. Read and
 * write errors are reported to GoogleTest rather than thrown, so a test goes on after them with
 * empty bytes or an unfinished file.
 */
#include "support/TestDateien.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Schriften.h"

QByteArray leseDateiBytes(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pfad.toStdString();
        return {};
    }
    return f.readAll();
}

void schreibeDateiBytes(const QString& pfad, const QByteArray& bytes) {
    // Opening a file for writing creates the file but not the directories above it.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

std::map<QString, QByteArray> DateienUnter(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien[pfad] = leseDateiBytes(pfad);
    }
    return dateien;
}

void StelleDateienWiederHer(const QString& verzeichnis, const std::map<QString, QByteArray>& stand) {
    // The loop runs over a snapshot taken beforehand, so removing files does not disturb it.
    for (const auto& [pfad, bytes] : DateienUnter(verzeichnis))
        if (!stand.count(pfad)) QFile::remove(pfad);
    for (const auto& [pfad, bytes] : stand) schreibeDateiBytes(pfad, bytes);
}

void erwarteEchteSchrift() {
    ASSERT_TRUE(QFontDatabase::families().contains(schriften::familie()))
        << "no " << schriften::familie().toStdString()
        << " font: text would be drawn as empty boxes (scripts/deps.sh installs it)";
}

// Only the effective user id changes; the real one stays root, which lets the destructor switch
// back.
AlsGewoehnlicherBenutzer::AlsGewoehnlicherBenutzer() : root_(::geteuid() == 0) {
    if (root_) {
        EXPECT_EQ(::seteuid(65534), 0);
    }
}

AlsGewoehnlicherBenutzer::~AlsGewoehnlicherBenutzer() {
    if (root_) {
        EXPECT_EQ(::seteuid(0), 0);
    }
}

#pragma once
// The full data of the checks that open views on the demo leagues (support/DemoLigen.h): written
// once per run, under CTest by the setup test FensterPruefungDaten into FEDRANO_FENSTERDATEN,
// otherwise by the first check that needs them in the process; each check works on a copy of its
// own.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "support/DemoLigen.h"

namespace fensterdaten {

// The program directory of the full data.
inline QString VolleDaten() {
    static QTemporaryDir eigenes;
    static const QString pfad = [] {
        const QString vorgabe = qEnvironmentVariable("FEDRANO_FENSTERDATEN");
        if (!vorgabe.isEmpty() && QFileInfo::exists(vorgabe + QStringLiteral("/LIGA.DAT"))) return vorgabe;
        demo::SchreibeLigen(eigenes.path());
        return eigenes.path();
    }();
    return pfad;
}

// Copies every file below `von` into `nach`, keeping the folders.
inline void kopiere(const QString& von, const QString& nach) {
    QDirIterator it(von, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString ziel = nach + u'/' + QDir(von).relativeFilePath(datei);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ziel).path()));
        ASSERT_TRUE(QFile::copy(datei, ziel)) << ziel.toStdString();
    }
}

}  // namespace fensterdaten

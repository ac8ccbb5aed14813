#pragma once
// The full data of the checks that open views on the demo leagues (support/DemoLigen.h): written
// once per run, under CTest by the setup test FensterPruefungDaten into FEDRANO_FENSTERDATEN,
// otherwise by the first check that needs them in the process; each check works on a copy of its
// own. And what the window checks share: the running season open on such a copy, and the wait for
// what a window computes once it shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"
#include "support/TestLigaGenerator.h"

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

// The running season of the full data's first league, open in a copy of its own, with
// FEDRANO_HOME on the copy.
class OffeneLiga {
public:
    OffeneLiga() : vorher_(qgetenv("FEDRANO_HOME")) {
        kopiere(VolleDaten(), tmp_.path());
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
        SetzeBasisPfad(tmp_.path());
        EXPECT_TRUE(LadeLigaDat());
        const TestLiga::Optionen erste = demo::Ligen().front();
        EXPECT_TRUE(OeffneSaison(erste.ligaName,
                                 testliga::saisonName(erste.ersteSaison + erste.saisons - 1).toStdString()));
    }
    ~OffeneLiga() {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    OffeneLiga(const OffeneLiga&) = delete;
    OffeneLiga& operator=(const OffeneLiga&) = delete;

private:
    QTemporaryDir tmp_;
    QByteArray vorher_;
};

// Waits until what the window computes after showing is in: its single-shot timers have run.
inline void WarteAufDasErgebnis(const QWidget& w) {
    const auto rechnet = [&w] {
        const QList<QTimer*> timer = w.findChildren<QTimer*>();
        return std::any_of(timer.begin(), timer.end(), [](const QTimer* t) { return t->isSingleShot() && t->isActive(); });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rechnet(); }, 60000)) << "the window is still computing";
}

}  // namespace fensterdaten

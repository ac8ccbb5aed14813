/*
 * Compares bytes exactly and, when they differ, reports just the first differing line, counted
 * from 1. The rewrite branch returns before any comparison, so such a run checks nothing.
 */
#include "support/Golden.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/TestDateien.h"

void ErwarteGolden(const QString& goldenDatei, const QByteArray& inhalt) {
    if (qEnvironmentVariableIntValue("FEDRANO_GOLDEN_NEU") == 1) {
        schreibeDateiBytes(goldenDatei, inhalt);
        return;
    }
    ASSERT_TRUE(QFileInfo::exists(goldenDatei)) << "golden file missing: " << goldenDatei.toStdString();
    const QByteArray erwartet = leseDateiBytes(goldenDatei);
    if (erwartet == inhalt) return;
    const QList<QByteArray> a = erwartet.split('\n');
    const QList<QByteArray> b = inhalt.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y) {
            ADD_FAILURE() << QFileInfo(goldenDatei).fileName().toStdString() << " line " << i + 1 << "\n  expected: ["
                          << x.toStdString() << "]\n  actual:   [" << y.toStdString() << "]";
            return;
        }
    }
}

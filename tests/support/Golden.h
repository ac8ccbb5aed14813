#pragma once
// Compares an output with its golden file beside the test. A missing golden file fails the
// test; with FEDRANO_GOLDEN_NEU=1 in the environment the golden file is (re)written instead,
// to be looked at and committed.

#include <QByteArray>
#include <QString>

void ErwarteGolden(const QString& goldenDatei, const QByteArray& inhalt);

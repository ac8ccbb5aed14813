#pragma once
// Small helpers for tests that work with files in a temporary directory.

#include <QByteArray>
#include <QString>

QByteArray leseDateiBytes(const QString& pfad);
void schreibeDateiBytes(const QString& pfad, const QByteArray& bytes);
// Fails the calling test when the default font is not a real font (Qt draws empty boxes then).
void erwarteEchteSchrift();

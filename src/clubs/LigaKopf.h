#pragma once
// The head of the club windows: the current league's name in large bold type and, beside it,
// the league's flag (hidden when the league has none).

#include <QLabel>

struct LigaKopf {
    QLabel* Liga;
    QLabel* Flagge;
};

LigaKopf BaueLigaKopf(QWidget* eltern, const QString& ligaName, const QString& flaggenName);

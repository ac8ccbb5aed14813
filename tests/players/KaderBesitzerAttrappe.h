#pragma once
// Stands in for the window that opens the squad tool window over its squad: it counts how often
// the tool window has it read the squad again.

#include <QWidget>

#include "shell/KaderBesitzer.h"

class KaderBesitzerAttrappe : public QWidget, public KaderBesitzer {
public:
    void LadeKaderNeu(bool) override { ++aufrufe; }

    int aufrufe = 0;
};

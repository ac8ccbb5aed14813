#pragma once
// The demo leagues (support/DemoLigen.h) for the checks that open every view on them: written
// once into a directory of their own, with FEDRANO_HOME on it while it lives, and the seasons the
// views are opened on.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "support/DemoLigen.h"

class DemoVerzeichnis {
public:
    DemoVerzeichnis() : vorher_(qgetenv("FEDRANO_HOME")) {
        ligen = demo::SchreibeLigen(tmp_.path());
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
    }
    ~DemoVerzeichnis() { qputenv("FEDRANO_HOME", vorher_); }
    DemoVerzeichnis(const DemoVerzeichnis&) = delete;
    DemoVerzeichnis& operator=(const DemoVerzeichnis&) = delete;

    // The newest and the last completed season of the Oberliga and the last completed season of
    // the Verbandsliga (the one with relegation matches), as league and season.
    std::vector<std::pair<std::string, std::string>> GeoeffneteSaisons() const {
        return {{ligen.at(0).ligaName, ligen.at(0).saisons.back()}, letzteAbgeschlossene(ligen.at(0)),
                letzteAbgeschlossene(ligen.at(1))};
    }

    std::vector<TestLiga::Daten> ligen;

private:
    static std::pair<std::string, std::string> letzteAbgeschlossene(const TestLiga::Daten& liga) {
        for (auto s = liga.saisonInhalte.rbegin(); s != liga.saisonInhalte.rend(); ++s)
            if (s->abgeschlossen) return {liga.ligaName, s->name};
        ADD_FAILURE() << liga.ligaName << " has no completed season";
        return {liga.ligaName, liga.saisons.back()};
    }

    QTemporaryDir tmp_;
    QByteArray vorher_;
};

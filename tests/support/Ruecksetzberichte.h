#pragma once
// Collects the reports of core/Ruecksetzpruefung.h while it lives, instead of failing the test,
// for tests that hand a routine a view of what it resets on purpose.

#include <string>
#include <vector>

#include "core/Ruecksetzpruefung.h"

class Ruecksetzberichte {
public:
    Ruecksetzberichte()
        : vorher_(ruecksetzen::SetzeMelder([this](const std::string& bericht) { berichte_.push_back(bericht); })) {}
    ~Ruecksetzberichte() { ruecksetzen::SetzeMelder(std::move(vorher_)); }
    Ruecksetzberichte(const Ruecksetzberichte&) = delete;
    Ruecksetzberichte& operator=(const Ruecksetzberichte&) = delete;

    // The reports so far, emptied.
    std::vector<std::string> nimm() { return std::exchange(berichte_, {}); }

private:
    std::vector<std::string> berichte_;
    ruecksetzen::Melder vorher_;
};

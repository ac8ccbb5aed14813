#pragma once
// Takes the documents the program prints while it lives, in place of the printer
// (platform/ReportDruckziel.h).
//
//     const Druckfang fang;
//     klicke(w, "DruckenButton");
//     ASSERT_EQ(fang.gedruckt.size(), 1u);

#include <vector>

#include "platform/ReportDruckziel.h"

class Druckfang {
public:
    Druckfang() : vorher_(report::setzeDruckZiel([this](const report::ReportDokument& d) { gedruckt.push_back(d); })) {}
    ~Druckfang() { report::setzeDruckZiel(std::move(vorher_)); }
    Druckfang(const Druckfang&) = delete;
    Druckfang& operator=(const Druckfang&) = delete;

    std::vector<report::ReportDokument> gedruckt;

private:
    report::DruckZiel vorher_;
};

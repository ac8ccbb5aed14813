#pragma once
// Answers the print previews (platform/Druckvorschau.h) that open while it lives, up to `anzahl`
// of them, each with its "Drucken" (or, given "SchliessenButton", closed without printing);
// `treffer()` counts them.
//
//     Vorschaudruck vorschau;
//     klicke(w, "DruckenButton");
//     EXPECT_EQ(vorschau.treffer(), 1);

#include <QPushButton>

#include "platform/Druckvorschau.h"
#include "support/ModalHelfer.h"

class Vorschaudruck : public ModalHelfer<Druckvorschau> {
public:
    explicit Vorschaudruck(int anzahl = 1, const char* knopf = "DruckenButton")
        : ModalHelfer([knopf](Druckvorschau* v) { v->findChild<QPushButton*>(QLatin1String(knopf))->click(); },
                      anzahl) {}
};

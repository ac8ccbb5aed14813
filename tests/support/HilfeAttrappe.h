#pragma once
// Closes the help window before and after a test and tells which page it shows.

#include "platform/Hilfe.h"
#include "platform/HilfeFenster.h"

class HilfeAttrappe {
public:
    HilfeAttrappe() { hilfe::schliesse(); }
    ~HilfeAttrappe() { hilfe::schliesse(); }
    HilfeAttrappe(const HilfeAttrappe&) = delete;
    HilfeAttrappe& operator=(const HilfeAttrappe&) = delete;

    // The context of the page the help window shows; -1 while no help window is open.
    int kontext() const {
        const HilfeFenster* f = hilfe::fenster();
        return f && f->isVisible() ? f->kontext() : -1;
    }
    void schliesse() { hilfe::schliesse(); }
};

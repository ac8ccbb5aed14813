#pragma once
// Stands in for the print and save dialogs while it lives: each call is recorded and answered
// with the next prepared choice (the last one again when the list runs out).

#include <deque>
#include <vector>

#include "platform/AusgabeDialoge.h"

class AusgabeDialogAttrappe {
public:
    AusgabeDialogAttrappe() {
        vorherDruck_ = ausgabe::setzeDruckDialog([this](QWidget*, const ausgabe::DruckVorgabe& v) {
            vorgaben.push_back(v);
            return naechste(druckWahlen);
        });
        vorherDatei_ = ausgabe::setzeTextDateiDialog([this](QWidget*) {
            ++dateiDialoge;
            return naechste(dateiNamen);
        });
    }
    ~AusgabeDialogAttrappe() {
        ausgabe::setzeDruckDialog(std::move(vorherDruck_));
        ausgabe::setzeTextDateiDialog(std::move(vorherDatei_));
    }
    AusgabeDialogAttrappe(const AusgabeDialogAttrappe&) = delete;
    AusgabeDialogAttrappe& operator=(const AusgabeDialogAttrappe&) = delete;

    std::deque<ausgabe::DruckWahl> druckWahlen;
    std::deque<QString> dateiNamen;
    std::vector<ausgabe::DruckVorgabe> vorgaben;
    int dateiDialoge = 0;

private:
    template <class T>
    static T naechste(std::deque<T>& liste) {
        if (liste.empty()) return T{};
        T t = liste.front();
        if (liste.size() > 1) liste.pop_front();
        return t;
    }

    ausgabe::DruckDialog vorherDruck_;
    ausgabe::TextDateiDialog vorherDatei_;
};

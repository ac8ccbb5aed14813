/*
 * Looks players up by number in the loaded records; Satz and Name both go through Finde and turn
 * its nullptr into an empty record or text.
 */
#include "seasonstats/SpielerSaetze.h"

const TSpieler* SpielerSaetze::Finde(std::uint16_t nummer) const {
    return saetze_.finde(nummer);
}

TSpieler SpielerSaetze::Satz(std::uint16_t nummer) const {
    if (const TSpieler* satz = Finde(nummer)) return *satz;
    TSpieler leer{};
    return leer;
}

QString SpielerSaetze::Name(std::uint16_t nummer) const {
    const TSpieler* satz = Finde(nummer);
    if (satz == nullptr) return {};
    const QString vorname = satz->Vorname.q();
    return satz->Nachname.q() + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
}

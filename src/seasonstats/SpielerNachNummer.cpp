#include "seasonstats/SpielerNachNummer.h"

#include "core/SpielerDatei.h"

std::map<std::uint16_t, TSpieler> LadeSpielerNachNummer(std::span<const std::uint16_t> nummern) {
    return LeseSpielerNachNummern(nummern);
}

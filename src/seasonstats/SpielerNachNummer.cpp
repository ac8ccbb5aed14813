/*
 * Hands the numbers to the core reader and returns its answer unchanged.
 */
#include "seasonstats/SpielerNachNummer.h"

#include "core/SpielerDatei.h"

SpielerNachNummern LadeSpielerNachNummer(std::span<const std::uint16_t> nummern) {
    return LeseSpielerSaetzeNachNummern(nummern);
}

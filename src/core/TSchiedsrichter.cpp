/*
 * Zeroes referee records one by one; an empty span changes nothing.
 */
#include "core/TSchiedsrichter.h"

#include "core/Bytes.h"

void ClearSchiedsrichterListe(std::span<TSchiedsrichter> liste) {
    for (TSchiedsrichter& s : liste) nullen(s);
}

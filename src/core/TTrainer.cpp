/*
 * Builds one blank-filled record whose first byte marks it as free.
 */
#include "core/TTrainer.h"

#include <cstring>

TTrainerFreierSatz FreierTrainerSatz() {
    TTrainerFreierSatz satz;
    satz.Datensatzart = 'D';
    std::memset(satz.Leer, ' ', sizeof satz.Leer);
    return satz;
}

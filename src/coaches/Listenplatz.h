#pragma once
// Room made ahead in a list that grows piece by piece (the longest terms in office, league by
// league).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace amtszeit {

// Room in `liste` for `n` elements; grown at least twofold, so that room made league by league
// moves the elements only a few times.
template <typename T>
void platzFuer(std::vector<T>& liste, std::size_t n) {
    if (n > liste.capacity()) liste.reserve(std::max(n, 2 * liste.capacity()));
}

}  // namespace amtszeit

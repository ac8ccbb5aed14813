#pragma once
// A fixed-capacity array numbered from 1 to N, as the data model numbers its arrays.
// Every index is checked: a number read from a file can never reach beyond the array.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, std::size_t N>
struct Arr1 {
    T elemente[N];

    static constexpr std::size_t groesse = N;

    static constexpr bool gueltig(long long i) { return i >= 1 && i <= static_cast<long long>(N); }

    T& operator[](long long i) {
        pruefe(i);
        return elemente[i - 1];
    }
    const T& operator[](long long i) const {
        pruefe(i);
        return elemente[i - 1];
    }

    T* begin() { return elemente; }
    T* end() { return elemente + N; }
    const T* begin() const { return elemente; }
    const T* end() const { return elemente + N; }

private:
    static void pruefe(long long i) {
        if (!gueltig(i)) {
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        }
    }
};

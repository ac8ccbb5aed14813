#pragma once
// An allocator for lists of records that are read over as soon as the list has their places:
// elements made without a value are left as they come instead of being set to zero first.
//
//     std::vector<TKaderEintrag, OhneVorbelegung<TKaderEintrag>> eintraege(anzahl);  // then read

#include <memory>
#include <new>
#include <utility>

template <typename T>
struct OhneVorbelegung : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = OhneVorbelegung<U>;
    };
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

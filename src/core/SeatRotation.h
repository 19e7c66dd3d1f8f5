#pragma once
// Seat rotation of per-seat lists, for the guest views of the seat games:
// element i of the result is element (i + offset) mod n of the source, so
// rotating by the viewer's seat puts the viewer's entry at index 0, the next
// seat's at 1, and so on (the same turn as relativeSeat). Offsets are seat
// numbers; an offset of n or more wraps round; an empty list stays empty.

#include <array>
#include <cstddef>
#include <vector>

namespace zv {

template <class T>
std::vector<T> rotated(const std::vector<T>& list, std::size_t offset) {
    const std::size_t n = list.size();
    if (n == 0) return list;
    std::vector<T> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(list[(i + offset) % n]);
    return out;
}

// The same for a fixed-size per-seat list.
template <class T, std::size_t N>
std::array<T, N> rotated(const std::array<T, N>& list, std::size_t offset) {
    if constexpr (N == 0) {
        return list;
    } else {
        std::array<T, N> out;
        for (std::size_t i = 0; i < N; ++i) out[i] = list[(i + offset) % N];
        return out;
    }
}

}  // namespace zv

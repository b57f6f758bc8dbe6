#pragma once

#include <array>
#include <cstdint>

// The reference permutation of improved noise, stored twice so that a wrapped
// lattice coordinate plus up to 255 more stays inside.
extern const std::array<uint8_t, 512> simplexPerm;

// For each six-bit comparison code of the four 4D cell offsets (x>y, x>z, y>z,
// x>w, y>w, z>w from the top bit down), each offset's rank among the four: how
// many of the other three it exceeds. Codes no strict order produces hold zeros.
using SimplexRanks = std::array<uint8_t, 4>;
extern const std::array<SimplexRanks, 64> simplexOrder4;

// The six-bit comparison code of four values, in the bit order above.
template <typename FourValues>
constexpr int simplexComparisonCode(const FourValues& v) {
    return (v[0] > v[1]) * 32 + (v[0] > v[2]) * 16 + (v[1] > v[2]) * 8 + (v[0] > v[3]) * 4 +
           (v[1] > v[3]) * 2 + (v[2] > v[3]) * 1;
}

/*
 * Implements a linear congruential generator on one global state, and seeding replaces that state.
 * An installed source takes over the draws but not the seeding, so the generator's sequence
 * resumes where it stopped once the source is removed.
 */
#include "platform_random.h"

#include <cstdint>

namespace {

// Constant-initialised: the game's static records draw before main runs.
uint32_t generatorState = 1;
PlatformRandSource randSource = nullptr;

}  // namespace

int platformRand() {
    if (randSource) {
        return randSource();
    }
    generatorState = generatorState * 214013u + 2531011u;
    // The shift and mask keep 15 bits of the state, so draws fall in 0..32767.
    return static_cast<int>((generatorState >> 16) & 0x7FFF);
}

void platformSrand(unsigned int seed) {
    generatorState = seed;
}

void platformSetRandSource(PlatformRandSource source) {
    randSource = source;
}

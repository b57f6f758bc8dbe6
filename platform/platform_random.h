#pragma once

#include <cstdint>

// The Windows runtime's generator: draws 0..32767, starting state 1, so draws
// made before any seeding are the same on every run.
constexpr int PLATFORM_RAND_MAX = 32767;
int platformRand();
void platformSrand(unsigned int seed);
// One step of that generator on a state of the caller's: advances it and returns the draw.
int platformRandStep(uint32_t& state);

// Seam for tests: a source of scripted draws; nullptr restores the generator.
using PlatformRandSource = int (*)();
void platformSetRandSource(PlatformRandSource source);

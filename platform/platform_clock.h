#pragma once

#include <cstdint>

// Millisecond counters in place of the Windows timer calls: both wrap at 2^32.
uint32_t platformMilliseconds();  // the multimedia timer
uint32_t platformTickCount();     // milliseconds since the system started
void platformSleepMs(int ms);

// Seams for tests: a replacement counter or sleeper; nullptr restores the real one.
using PlatformClockSource = uint32_t (*)();
using PlatformSleeper = void (*)(int ms);
void platformSetClockSource(PlatformClockSource source);
void platformSetSleeper(PlatformSleeper sleeper);

/*
 * Provides millisecond counters read from POSIX clocks, plus a sleep; a function installed through
 * the setters can replace either. platformMilliseconds reads the monotonic clock and
 * platformTickCount the boot-time clock, and both truncate to 32 bits. The sleep calls nanosleep
 * again with the remaining time after each interruption.
 */
#include "platform_clock.h"

#include <time.h>

namespace {

// Constant-initialised, so static constructors may read the clock at any time.
PlatformClockSource clockSource = nullptr;
PlatformSleeper sleeper = nullptr;

uint32_t readMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Example: 5 s and 250000000 ns give 5250 ms; the cast then keeps the low 32 bits.
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + now.tv_nsec / 1000000;
    return static_cast<uint32_t>(ms);
}

}  // namespace

uint32_t platformMilliseconds() {
    return clockSource ? clockSource() : readMilliseconds(CLOCK_MONOTONIC);
}

uint32_t platformTickCount() {
    return clockSource ? clockSource() : readMilliseconds(CLOCK_BOOTTIME);
}

void platformSleepMs(int ms) {
    if (sleeper) {
        sleeper(ms);
        return;
    }
    // An installed sleeper gets every value, even zero or negative ones.
    if (ms <= 0) {
        return;
    }
    timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

void platformSetClockSource(PlatformClockSource source) {
    clockSource = source;
}

void platformSetSleeper(PlatformSleeper replacement) {
    sleeper = replacement;
}

#include "ofTime.h"

#include <ctime>

#include "platform_clock.h"

namespace {

uint32_t ofElapsedStartMs = platformMilliseconds();

// Unsigned, so the difference stays right across the counter's wrap.
uint32_t elapsedMs() {
    return platformMilliseconds() - ofElapsedStartMs;
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

}  // namespace

uint32_t ofGetSystemMs() {
    return platformMilliseconds();
}

void ofRestartElapsedClock() {
    ofElapsedStartMs = platformMilliseconds();
}

int ofGetElapsedMs() {
    return static_cast<int>(elapsedMs());
}

// Taken unsigned: a run past 2^31 ms keeps counting up instead of turning negative.
float ofGetElapsedSeconds() {
    return static_cast<float>(elapsedMs() / 1000.0);
}

int ofGetLocalSecond() {
    return localNow().tm_sec;
}

int ofGetLocalMinute() {
    return localNow().tm_min;
}

int ofGetLocalHour() {
    return localNow().tm_hour;
}

int ofGetLocalYear() {
    return localNow().tm_year + 1900;
}

int ofGetLocalMonth() {
    return localNow().tm_mon + 1;
}

int ofGetLocalDayOfMonth() {
    return localNow().tm_mday;
}

int ofGetLocalWeekday() {
    return localNow().tm_wday;
}

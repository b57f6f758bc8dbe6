/*
 * Draws floats from the platform generator and spreads them over ranges. Each draw is scaled by
 * drawScale, stretched over a span and shifted to the lower bound. Reseeding passes either the
 * tick count or a given seed to the platform seed call.
 */
#include "ofRandom.h"

#include <cmath>

#include "ofAppRunner.h"
#include "platform_clock.h"
#include "platform_random.h"

namespace {

// One draw unit as a fraction of a span: a draw of 16384 between 0 and 10 gives 16384 * 10 / 32768
// = 5.
constexpr float drawScale = 1.0f / 32768.0f;

}  // namespace

void ofReseedRandom() {
    platformSrand(platformTickCount());
}

void ofReseedRandom(int seed) {
    platformSrand(static_cast<unsigned int>(seed));
}

float ofRandomBetween(float a, float b) {
    if (a == b) {
        return a;
    }
    // The bounds are sorted, so (5, 2) and (2, 5) draw from the same range, with 2 as the included
    // end.
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    const float span = hi - lo;
    const float scaled = static_cast<float>(platformRand()) * span;
    const float result = scaled * drawScale + lo;
    // Rounding can reach hi when hi is large against the span; callers rely on [lo, hi).
    return result < hi ? result : std::nextafter(hi, lo);
}

float ofRandomSigned() {
    return static_cast<float>(platformRand()) * drawScale * 2.0f - 1.0f;
}

float ofRandomUnit() {
    return static_cast<float>(platformRand()) * drawScale;
}

float ofRandomX() {
    return ofRandomBetween(0.0f, static_cast<float>(ofWindowWidth()));
}

float ofRandomY() {
    return ofRandomBetween(0.0f, static_cast<float>(ofWindowHeight()));
}

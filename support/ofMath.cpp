/*
 * Stateless numeric helpers. ofMap and ofNormalizeToUnit clamp through ofClampToRange, ofDistance
 * takes the root of ofDistanceSquared, and ofMap alone logs, through ofWriteLog.
 */
#include "ofMath.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "ofLog.h"

// For example, n = 5 doubles 1, 2, 4 and stops at 8; zero or a negative n gives 1.
int ofRoundUpToPow2(int n) {
    // Doubling in 64 bits, capped, cannot overflow or loop for ever.
    constexpr int64_t largest = int64_t{1} << 30;
    int64_t power = 1;
    while (power < n && power < largest) {
        power *= 2;
    }
    return static_cast<int>(power);
}

// When min exceeds max the min test wins, so clamping 5 to (10, 0) gives 10.
float ofClampToRange(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float ofNormalizeToUnit(float value, float min, float max) {
    // For example, 15 in 10..20 gives 0.5, and 25 clamps to 1.
    return ofClampToRange((value - min) / (max - min), 0, 1);
}

float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax,
            bool clamp) {
    // Input ends closer than FLT_EPSILON count as an empty range.
    if (std::fabs(inputMin - inputMax) < FLT_EPSILON) {
        ofWriteLog(OF_WARNING,
                   "ofMap: avoiding possible divide by zero, check inputMin and inputMax\n");
        return outputMin;
    }
    const float out =
        (value - inputMin) / (inputMax - inputMin) * (outputMax - outputMin) + outputMin;
    if (!clamp) {
        return out;
    }
    // Ordering the ends lets a reversed output range such as 200..100 still clamp correctly.
    const float low = outputMin <= outputMax ? outputMin : outputMax;
    const float high = outputMin <= outputMax ? outputMax : outputMin;
    return ofClampToRange(out, low, high);
}

float ofDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt(ofDistanceSquared(x1, y1, x2, y2));
}

float ofDistanceSquared(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

int ofSignOf(float value) {
    if (value > 0) {
        return 1;
    }
    return value < 0 ? -1 : 0;
}

bool ofIsBetween(float value, float min, float max) {
    return min <= value && value <= max;
}

float ofToDegrees(float radians) {
    // Multiplies by degrees per radian in double, then narrows to float.
    return static_cast<float>(radians * 57.29577951308232);
}

float ofToRadians(float degrees) {
    return static_cast<float>(degrees * 0.017453292519943295);
}

float ofMixLinear(float a, float b, float t) {
    // t of 0 gives a and 1 gives b; values outside 0..1 extrapolate, so (10, 20, 0.25) gives 12.5.
    return a + (b - a) * t;
}

#include "sepia.h"

#include <algorithm>

#include "ofDrawState.h"

namespace {

struct Rgb {
    float r, g, b;
};

// Three stops, so that the middle tones stay warm rather than grey.
constexpr Rgb kDark{38, 25, 14};
constexpr Rgb kMiddle{160, 118, 76};
constexpr Rgb kPale{247, 236, 212};

Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

void setSepia(float tone, int alpha) {
    tone = std::clamp(tone, 0.0f, 1.0f);
    const Rgb c = tone < 0.5f ? mix(kDark, kMiddle, tone * 2) : mix(kMiddle, kPale, tone * 2 - 1);
    ofSetDrawColor(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), alpha);
}

/*
 * Tests the numeric helpers in ofMath: rounding to powers of two, mapping between ranges with
 * optional clamping, clamping, normalizing, range checks, distances, sign, angle conversion and
 * linear mixing. Edge cases are pinned down, such as empty or reversed ranges, NaN and the limits
 * of int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ofMath.h"
#include "stdout_capture.h"

namespace {

TEST(MathTest, RoundUpToPowerOfTwo) {
    struct Case {
        int n;
        int power;
    };
    // Zero and negatives give 1. Above 1 << 30 the next power would not fit in an int, so the
    // result stays 1 << 30, even for INT_MAX.
    for (const Case& c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{64, 64},
                          Case{65, 128}, Case{1 << 30, 1 << 30}, Case{(1 << 30) + 1, 1 << 30},
                          Case{std::numeric_limits<int>::max(), 1 << 30},
                          Case{std::numeric_limits<int>::min(), 1}}) {
        EXPECT_EQ(ofRoundUpToPow2(c.n), c.power) << c.n;
    }
}

TEST(MathTest, MapBetweenRanges) {
    struct Case {
        float value, inMin, inMax, outMin, outMax;
        bool clamp;
        float result;
    };
    // Clamping keeps the result inside the output range even when that range runs downward
    // (200..100). A reversed input range 10..0 maps 5 to 0.5.
    for (const Case& c :
         {Case{5, 0, 10, 100, 200, false, 150}, Case{15, 0, 10, 100, 200, false, 250},
          Case{15, 0, 10, 100, 200, true, 200}, Case{-5, 0, 10, 100, 200, true, 100},
          Case{15, 0, 10, 200, 100, true, 100}, Case{-5, 0, 10, 200, 100, true, 200},
          Case{5, 10, 0, 0, 1, false, 0.5f}}) {
        EXPECT_FLOAT_EQ(ofMap(c.value, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.result)
            << c.value << " " << c.outMin << ".." << c.outMax;
    }
}

TEST(MathTest, MapWarnsOnAnEmptyInputRange) {
    float mapped = 0;
    // Equal input bounds warn and return outMin, here 7, instead of dividing by zero.
    EXPECT_EQ(capturedStdout([&] { mapped = ofMap(1, 3, 3, 7, 9, false); }),
              "OF_WARNING: ofMap: avoiding possible divide by zero, check inputMin and "
              "inputMax\n\n");
    EXPECT_FLOAT_EQ(mapped, 7);
    // A difference of exactly FLT_EPSILON is a usable range.
    EXPECT_EQ(capturedStdout([&] { mapped = ofMap(0.5f, 0, 1.1920929e-07f, 0, 1, false); }), "");
    // 0.5 / 1.1920929e-07 is 0.5 / 2^-23, which is 2^22 = 4194304.
    EXPECT_FLOAT_EQ(mapped, 4194304.0f);
}

TEST(MathTest, ClampNormalizeAndBetween) {
    EXPECT_FLOAT_EQ(ofClampToRange(-1, 0, 10), 0);
    EXPECT_FLOAT_EQ(ofClampToRange(11, 0, 10), 10);
    EXPECT_FLOAT_EQ(ofClampToRange(5, 0, 10), 5);
    EXPECT_FLOAT_EQ(ofClampToRange(-1, 10, 0), 10);  // min is tested first

    EXPECT_FLOAT_EQ(ofNormalizeToUnit(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(ofNormalizeToUnit(-5, 0, 10), 0);
    EXPECT_FLOAT_EQ(ofNormalizeToUnit(15, 0, 10), 1);
    // With a zero-width range, values above it give 1, below give 0, and a value equal to both
    // bounds gives 0/0, which is NaN.
    EXPECT_FLOAT_EQ(ofNormalizeToUnit(4, 3, 3), 1);
    EXPECT_FLOAT_EQ(ofNormalizeToUnit(2, 3, 3), 0);
    EXPECT_TRUE(std::isnan(ofNormalizeToUnit(3, 3, 3)));

    EXPECT_TRUE(ofIsBetween(1, 1, 2));
    EXPECT_TRUE(ofIsBetween(2, 1, 2));
    EXPECT_FALSE(ofIsBetween(2.5f, 1, 2));
    // Reversed bounds contain nothing, so 1.5 is not between 2 and 1.
    EXPECT_FALSE(ofIsBetween(1.5f, 2, 1));
}

TEST(MathTest, SmallHelpers) {
    EXPECT_FLOAT_EQ(ofDistance(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(ofDistanceSquared(1, 1, 4, 5), 25);
    EXPECT_EQ(ofSignOf(2.5f), 1);
    EXPECT_EQ(ofSignOf(-0.1f), -1);
    EXPECT_EQ(ofSignOf(0), 0);
    // NaN is neither above nor below zero, so its sign is 0.
    EXPECT_EQ(ofSignOf(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_FLOAT_EQ(ofToDegrees(static_cast<float>(M_PI)), 180);
    EXPECT_FLOAT_EQ(ofToRadians(90), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(ofMixLinear(10, 20, 0.25f), 12.5f);
    // Mixing does not clamp: 10 + (20 − 10) × 2 = 30.
    EXPECT_FLOAT_EQ(ofMixLinear(10, 20, 2), 30);
}

}  // namespace

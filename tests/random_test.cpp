/*
 * Tests the random helpers over a platform generator: seeded draws stay in 0..PLATFORM_RAND_MAX,
 * and the float helpers scale one draw into a range. ScriptedRandom installs scriptedSource for
 * each test, so every draw returns scriptedDraw and bumps drawsTaken. Tests set the draw before
 * each call and read the count to show that some calls draw nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ofRandom.h"
#include "platform_random.h"

namespace {

int scriptedDraw = 0;
int drawsTaken = 0;

int scriptedSource() {
    ++drawsTaken;
    return scriptedDraw;
}

// Replaces the generator with one fixed draw for the length of a test.
class ScriptedRandom : public testing::Test {
  protected:
    void SetUp() override {
        drawsTaken = 0;
        platformSetRandSource(scriptedSource);
    }
    void TearDown() override { platformSetRandSource(nullptr); }
};

// Pins the first five draws after seeding with 1, so reseeding must restart exactly this sequence.
TEST(Random, SequenceFromSeedOneMatchesTheWindowsRuntime) {
    ofReseedRandom(1);
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) {
        EXPECT_EQ(platformRand(), value);
    }
}

TEST(Random, DrawsStayWithinFifteenBits) {
    ofReseedRandom(12345);
    for (int i = 0; i < 100000; ++i) {
        const int draw = platformRand();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, PLATFORM_RAND_MAX);
    }
}

TEST(Random, SameSeedSameDraws) {
    ofReseedRandom(77);
    const float first = ofRandomBetween(0, 100);
    ofReseedRandom(77);
    EXPECT_EQ(ofRandomBetween(0, 100), first);
}

struct BetweenCase {
    float a, b;
    int draw;
    float expected;
};

TEST_F(ScriptedRandom, BetweenScalesOneDraw) {
    // Each case traces a + (b - a) × draw / 32768, with the bounds put in order first: 0..3 at
    // 10922 gives 3 × 10922 / 32768 = 0.99993896, and -1..1 at 16384 gives -1 + 2 × 0.5 = 0.
    const BetweenCase cases[] = {
        {2, 10, 0, 2.0f},
        {10, 2, 0, 2.0f},
        {2, 10, 32767, 2.0f + 8.0f * 32767.0f / 32768.0f},
        {10, 2, 32767, 2.0f + 8.0f * 32767.0f / 32768.0f},
        {0, 3, 10922, 0.99993896f},
        {-1, 1, 16384, 0.0f},
    };
    for (const BetweenCase& c : cases) {
        scriptedDraw = c.draw;
        EXPECT_FLOAT_EQ(ofRandomBetween(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }
}

TEST_F(ScriptedRandom, TruncatedResultStaysBelowUpperBound) {
    struct Range {
        float lo, hi;
    };
    // At 16777215 a float has no fraction bits left, so adding 32767/32768 would round up to
    // 16777216; the result must still stay below hi.
    for (const Range r : {Range{0, 3}, Range{1000, 1001}, Range{16777215, 16777216}}) {
        for (int draw : {0, 16384, 32767}) {
            scriptedDraw = draw;
            const float value = ofRandomBetween(r.lo, r.hi);
            EXPECT_GE(value, r.lo);
            EXPECT_LT(value, r.hi) << "draw " << draw;
        }
    }
    scriptedDraw = 32767;
    EXPECT_EQ(static_cast<int>(ofRandomBetween(0, 3)), 2);
    EXPECT_EQ(static_cast<int>(ofRandomBetween(1000, 1001)), 1000);
}

TEST_F(ScriptedRandom, EqualBoundsTakeNoDraw) {
    EXPECT_EQ(ofRandomBetween(5, 5), 5.0f);
    EXPECT_EQ(drawsTaken, 0);
}

// Signed maps a draw d to -1 + 2d/32768 and unit maps it to d/32768, so at 32767 neither reaches
// 1.
TEST_F(ScriptedRandom, SignedAndUnit) {
    scriptedDraw = 0;
    EXPECT_EQ(ofRandomSigned(), -1.0f);
    EXPECT_EQ(ofRandomUnit(), 0.0f);
    scriptedDraw = 16384;
    EXPECT_EQ(ofRandomSigned(), 0.0f);
    EXPECT_EQ(ofRandomUnit(), 0.5f);
    scriptedDraw = 32767;
    EXPECT_FLOAT_EQ(ofRandomSigned(), 0.99993896f);
    EXPECT_FLOAT_EQ(ofRandomUnit(), 0.99996948f);
}

TEST_F(ScriptedRandom, WindowRangesWithoutWindowDrawNothing) {
    EXPECT_EQ(ofRandomX(), 0.0f);
    EXPECT_EQ(ofRandomY(), 0.0f);
    EXPECT_EQ(drawsTaken, 0);
}

}  // namespace

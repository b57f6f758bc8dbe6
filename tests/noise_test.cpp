/*
 * Checks the simplex noise functions and the tables behind them. The permutation must hold 256
 * distinct entries stored twice, and the four-dimensional order table must give ranks for each
 * strict ordering code. Signed noise must hit exact known values, stay within [-1, 1] and survive
 * extreme inputs. The unit variants are checked only as the signed value mapped by value * 0.5 +
 * 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "ofNoise.h"
#include "ofNoiseTables.h"

namespace {

TEST(NoiseTablesTest, PermutationIsTheReferenceOneStoredTwice) {
    // A set built from the first 256 entries having size 256 proves they contain no duplicate. The
    // loop below then requires the upper 256 entries to mirror the lower ones entry by entry.
    EXPECT_EQ(std::set<int>(simplexPerm.begin(), simplexPerm.begin() + 256).size(), 256u);
    const int start[] = {151, 160, 137, 91, 90, 15};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(simplexPerm[i], start[i]);
    }
    EXPECT_EQ(simplexPerm[255], 180);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(simplexPerm[256 + i], simplexPerm[i]);
    }
}

TEST(NoiseTablesTest, OrderTableHoldsRanksForEveryStrictOrder) {
    struct Row {
        int code;
        SimplexRanks ranks;
    };
    for (const Row& row : {Row{0, {0, 1, 2, 3}}, Row{1, {0, 1, 3, 2}}, Row{2, {0, 0, 0, 0}},
                           Row{3, {0, 2, 3, 1}}, Row{63, {3, 2, 1, 0}}}) {
        EXPECT_EQ(simplexOrder4[row.code], row.ranks) << row.code;
    }
    int filled = 0;
    for (const SimplexRanks& ranks : simplexOrder4) {
        // Code 2 maps to all zeros, so a zero row marks a code that is no strict order. Exactly 24
        // rows are non-zero, one for each ordering of four values (4! = 24).
        filled += ranks != SimplexRanks{0, 0, 0, 0};
    }
    EXPECT_EQ(filled, 24);
}

TEST(NoiseTest, OneDimensionalValues) {
    for (float whole : {-3.0f, -1.0f, 0.0f, 1.0f, 2.0f, 255.0f}) {
        // Whole-number arguments yield exactly zero, including 255 at the top of the table and the
        // negative ones.
        EXPECT_EQ(ofSimplexNoiseSigned(whole), 0.0f) << whole;
    }
    struct Case {
        float x;
        float value;
    };
    for (const Case& c : {Case{0.5f, 0.27685546875f}, Case{-0.5f, -0.11865234375f},
                          Case{255.5f, -0.11865234375f}}) {
        // 255.5 and -0.5 give the same value, so lattice positions 255 and -1 land on the same
        // table entries.
        EXPECT_FLOAT_EQ(ofSimplexNoiseSigned(c.x), c.value) << c.x;
    }
    // 0.27685546875 * 0.5 + 0.5 = 0.638427734375, which is the signed value at 0.5 mapped into [0,
    // 1].
    EXPECT_FLOAT_EQ(ofSimplexNoiseUnit(0.5f), 0.638427734375f);
}

TEST(NoiseTest, HigherDimensionsToFourDecimals) {
    EXPECT_NEAR(ofSimplexNoiseSigned(0.5f, 0.25f), -0.5841f, 5e-5);
    EXPECT_NEAR(ofSimplexNoiseSigned(-0.5f, -0.25f), -0.0710f, 5e-5);
    EXPECT_NEAR(ofSimplexNoiseSigned(0.5f, 0.25f, 0.75f), 0.4619f, 5e-5);
    EXPECT_NEAR(ofSimplexNoiseSigned(0.5f, 0.25f, 0.75f, 0.1f), -0.1943f, 5e-5);
    EXPECT_FLOAT_EQ(ofSimplexNoiseUnit(0.5f, 0.25f),
                    ofSimplexNoiseSigned(0.5f, 0.25f) * 0.5f + 0.5f);
    EXPECT_FLOAT_EQ(ofSimplexNoiseUnit(0.5f, 0.25f, 0.75f),
                    ofSimplexNoiseSigned(0.5f, 0.25f, 0.75f) * 0.5f + 0.5f);
    EXPECT_FLOAT_EQ(ofSimplexNoiseUnit(0.5f, 0.25f, 0.75f, 0.1f),
                    ofSimplexNoiseSigned(0.5f, 0.25f, 0.75f, 0.1f) * 0.5f + 0.5f);
}

TEST(NoiseTest, StaysInRangeOverAGrid) {
    for (float x = -20; x < 20; x += 0.37f) {
        for (float y = -5; y < 5; y += 0.61f) {
            EXPECT_LE(std::fabs(ofSimplexNoiseSigned(x, y)), 1.0f);
            EXPECT_LE(std::fabs(ofSimplexNoiseSigned(x, y, x - y)), 1.0f);
            EXPECT_LE(std::fabs(ofSimplexNoiseSigned(x, y, y * 0.5f, x * 0.3f)), 1.0f);
        }
    }
}

// Huge, infinite and not-a-number arguments must not reach an undefined
// conversion; the sanitizer build checks that.
TEST(NoiseTest, ExtremeArgumentsAreSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 5e9 and 3e38 lie far beyond the 32-bit int range of about 2.1e9, and infinities and NaN have
    // no integer value at all.
    for (float v : {nan, inf, -inf, 3e38f, -3e38f, 5e9f, -5e9f}) {
        SCOPED_TRACE(v);
        ofSimplexNoiseSigned(v);
        ofSimplexNoiseSigned(v, 0.5f);
        ofSimplexNoiseSigned(0.5f, v, 0.25f);
        ofSimplexNoiseSigned(0.5f, 0.25f, 0.75f, v);
    }
    // A NaN coordinate comes back as NaN; the calls above only have to return.
    EXPECT_TRUE(std::isnan(ofSimplexNoiseSigned(nan, 0.5f)));
    EXPECT_EQ(ofSimplexNoiseSigned(5e9f), 0.0f);  // floats that large are whole numbers
}

}  // namespace

/*
 * Checks the text helpers one table of cases at a time: formatting integers and fixed-point
 * doubles, parsing text into int and float, splitting on delimiter sets, and the version string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ofTextConversions.h"
#include "ofVersion.h"

namespace {

TEST(TextConversions, IntegersBecomePlainDecimal) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-42, "-42"},
        {1941, "1941"},
        {1234567, "1234567"},
        {-2147483647 - 1, "-2147483648"},
    };
    // The most negative int is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit in an int.
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ofFormatNumber(value), expected);
    }
}

TEST(TextConversions, DoublesUseFixedNotation) {
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    // Rounding carries into the integer part, so 59.999 at two places gives 60.00. Precision 0
    // drops the point.
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {3.14159, 0, "3"},      {-0.5, 3, "-0.500"},
        {59.999, 2, "60.00"}, {1e7, 1, "10000000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ofFormatNumber(c.value, c.precision), c.expected) << c.value;
    }
}

TEST(TextConversions, TextToNumbers) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Leading blanks are skipped and trailing text is ignored. A sign separated from its digits
    // gives 0. The int parse stops at the point and clamps to the int range, while the float parse
    // keeps the full value.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {"  -17abc", -17, -17.0f},
        {"+8", 8, 8.0f},
        {"2.75", 2, 2.75f},
        {"abc", 0, 0.0f},  // not a number
        {"", 0, 0.0f},
        {"- 5", 0, 0.0f},
        {"99999999999", 2147483647, 99999999999.0f},  // out of int range: clamped
        {"-99999999999", -2147483647 - 1, -99999999999.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ofParseInt(c.text), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(ofParseFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(TextConversions, TokenizeKeepsMaximalRuns) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    };
    // Runs of delimiters count as one, and no empty pieces are kept. An empty delimiter set
    // returns the whole text as one piece, and empty or delimiter-only text gives no pieces.
    const Case cases[] = {
        {"a,,b;c;;", ",;", {"a", "b", "c"}},
        {";;a", ";", {"a"}},
        {"abc", "", {"abc"}},
        {"", "", {}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"one two  three", " ", {"one", "two", "three"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ofTokenize(c.text, c.delimiters), c.pieces) << c.text;
    }
}

TEST(TextConversions, VersionText) {
    EXPECT_EQ(ofGetVersionText(), "of version: 6\n");
}

}  // namespace

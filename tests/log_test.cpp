/*
 * Tests that `ofWriteLog` drops messages below the threshold set by `ofSetLogThreshold`. It
 * prefixes the named levels, prints other levels without a prefix, and prints the text form
 * without treating it as a format.
 */
#include <gtest/gtest.h>

#include <string>

#include "ofLog.h"
#include "stdout_capture.h"

namespace {

// Restores the threshold to `OF_WARNING` afterwards, the level the later tests in this file
// expect.
std::string captureLog(int threshold, int level, const char* message) {
    ofSetLogThreshold(threshold);
    std::string out = capturedStdout([&] { ofWriteLog(level, "%s %d", message, 7); });
    ofSetLogThreshold(OF_WARNING);
    return out;
}

struct LogCase {
    int threshold;
    int level;
    const char* expected;
};

TEST(Log, PrefixesThresholdAndOddLevels) {
    // Level 7 has no name and prints bare. Level -1 is below `OF_VERBOSE` and is dropped, yet it
    // prints bare once the threshold is lowered to -5.
    const LogCase cases[] = {
        {OF_WARNING, OF_VERBOSE, ""},
        {OF_WARNING, OF_NOTICE, ""},
        {OF_WARNING, OF_WARNING, "OF_WARNING: msg 7\n"},
        {OF_WARNING, OF_ERROR, "OF_ERROR: msg 7\n"},
        {OF_WARNING, OF_FATAL_ERROR, "OF_FATAL_ERROR: msg 7\n"},
        {OF_WARNING, 7, "msg 7\n"},
        {OF_ERROR, OF_WARNING, ""},
        {OF_VERBOSE, OF_VERBOSE, "OF_VERBOSE: msg 7\n"},
        {OF_VERBOSE, OF_NOTICE, "OF_NOTICE: msg 7\n"},
        {OF_VERBOSE, -1, ""},
        {-5, -1, "msg 7\n"},
    };
    for (const LogCase& c : cases) {
        EXPECT_EQ(captureLog(c.threshold, c.level, "msg"), c.expected)
            << "threshold " << c.threshold << " level " << c.level;
    }
}

TEST(Log, TextFormPrintsPercentSignsUnchanged) {
    EXPECT_EQ(capturedStdout([] { ofWriteLog(OF_ERROR, std::string("100% done %d")); }),
              "OF_ERROR: 100% done %d\n");
}

// The format's own newline is kept and the log adds another, which leaves an empty line.
TEST(Log, FormatEndingInNewlineLeavesEmptyLine) {
    EXPECT_EQ(capturedStdout([] { ofWriteLog(OF_WARNING, "line\n"); }), "OF_WARNING: line\n\n");
}

}  // namespace

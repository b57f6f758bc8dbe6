/*
 * Tests parseGeography and readGeography with a hand-written text that shows the format. A "#
 * region" line gives four numbers, a "> Kind ... Level n" header opens each line, and "lon lat"
 * points follow it. Malformed texts must be refused, and the file on disk and a missing file are
 * checked too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "geography.h"

namespace {

// Wraps the text in a stream so parseGeography can read it like a file.
bool parse(const std::string& text, Geography& out) {
    std::istringstream in(text);
    return parseGeography(in, out);
}

TEST(GeographyReading, ReadsRegionShoresAndRivers) {
    Geography g;
    // The first comment line is skipped, and the level is still read from the header even though
    // "Level" comes after a '#'.
    ASSERT_TRUE(
        parse("# made by hand\n# region 8 52 40 62\n"
              "> Shore Bin # 72, Level 2\n10.5 41.25\n11 42\n"
              "> River Bin # 74, Level 1\n20 50\n",
              g));
    EXPECT_DOUBLE_EQ(g.box.west, 8);
    EXPECT_DOUBLE_EQ(g.box.east, 52);
    EXPECT_DOUBLE_EQ(g.box.south, 40);
    EXPECT_DOUBLE_EQ(g.box.north, 62);
    ASSERT_EQ(g.lines.size(), 2u);
    EXPECT_EQ(g.lines[0].kind, GeoKind::Shore);
    EXPECT_EQ(g.lines[0].level, 2);
    ASSERT_EQ(g.lines[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(g.lines[0].points[0].lon, 10.5);
    EXPECT_DOUBLE_EQ(g.lines[0].points[0].lat, 41.25);
    EXPECT_EQ(g.lines[1].kind, GeoKind::River);
    EXPECT_EQ(g.lines[1].points.size(), 1u);
}

// Every case must be refused. The three lines set beforehand must still be there, so a failed
// parse leaves out as it was.
TEST(GeographyReading, RefusesMalformedTextAndLeavesTheResult) {
    const char* const cases[] = {
        "> Shore Level 1\n1 2\n",                         // no region
        "# region 8 52 40\n",                             // region short of a number
        "# region 52 8 40 62\n",                          // west of east reversed
        "# region 8 52 40 62\n1 2\n",                     // point before any header
        "# region 8 52 40 62\n> Border Level 1\n",        // unknown kind
        "# region 8 52 40 62\n> Shore Bin # 1\n",         // no level
        "# region 8 52 40 62\n> Shore Level 1\nten 2\n",  // not a number
    };
    for (const char* text : cases) {
        Geography g;
        g.lines.resize(3);
        EXPECT_FALSE(parse(text, g)) << text;
        EXPECT_EQ(g.lines.size(), 3u) << text;
    }
}

// The extract on disk must reach at least longitude 12 to 49 and latitude 43 to 61, and it must
// hold both shores and rivers.
TEST(GeographyReading, TheCommittedExtractCoversTheTheatre) {
    Geography g;
    ASSERT_TRUE(readGeography("tools/pictures/geography.txt", g));
    EXPECT_LE(g.box.west, 12);
    EXPECT_GE(g.box.east, 49);
    EXPECT_LE(g.box.south, 43);
    EXPECT_GE(g.box.north, 61);
    bool shores = false;
    bool rivers = false;
    for (const GeoLine& line : g.lines) {
        (line.kind == GeoKind::Shore ? shores : rivers) = true;
    }
    EXPECT_TRUE(shores);
    EXPECT_TRUE(rivers);
}

TEST(GeographyReading, AMissingFileFails) {
    Geography g;
    EXPECT_FALSE(readGeography("tools/pictures/no-such-file.txt", g));
}

}  // namespace

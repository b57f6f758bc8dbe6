/*
 * Tests how glyph outlines become point contours: simplifyContour thinning a polyline at a 0.3
 * tolerance, extractOutlineContours walking a hand-built FreeType outline into pixel contours with
 * y turned down, and the font handing out contours per character. The outline cases sample the
 * same curves locally and compare the walk's result with simplifyContour of those samples, so they
 * fix how the walk samples each arc and leave the thinning to its own test. The trace tests switch
 * the global traceContours on around captured stdout and must switch it back off, or later tests
 * would print the walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_probe.h"
#include "ofGlyphContours.h"
#include "ofTrueTypeFont.h"
#include "stdout_capture.h"

namespace {

struct P {
    float x, y;
};

ofContour contourOf(const std::vector<P>& points) {
    ofContour contour;
    for (const P& p : points) {
        contour.emplace_back(p.x, p.y);
    }
    return contour;
}

// ASSERT_EQ ends this helper on a size mismatch, so the loop never indexes past either contour;
// the 1e-4 tolerance absorbs float rounding from the curve sampling and the division by 64.
void expectSameContour(const ofContour& actual, const ofContour& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << "point " << i;
        EXPECT_EQ(actual[i].z, 0.0f);
    }
}

// With tolerance 0.3, a point 0.2 off the chord is dropped and one 0.4 off is kept; a point on the
// chord's line but projecting before its start or past its end is kept; the last point always
// stays, even when it lies near the one before.
TEST(SimplifyContour, DropsNearPointsAndPointsNearTheChord) {
    const struct {
        const char* name;
        std::vector<P> points;
        std::vector<P> kept;
    } cases[] = {
        {"one point", {{3, 4}}, {{3, 4}}},
        {"second point too near",
         {{0, 0}, {0.2f, 0}, {10, 10}, {20, 0}},
         {{0, 0}, {10, 10}, {20, 0}}},
        {"near last point still ends the contour",
         {{0, 0}, {10, 0}, {10, 0.2f}},
         {{0, 0}, {10, 0.2f}}},
        {"0.2 off the chord", {{0, 0}, {5, 0.2f}, {10, 0}}, {{0, 0}, {10, 0}}},
        {"0.4 off the chord", {{0, 0}, {5, 0.4f}, {10, 0}}, {{0, 0}, {5, 0.4f}, {10, 0}}},
        {"before the chord's start", {{0, 0}, {-1, 0}, {10, 0}}, {{0, 0}, {-1, 0}, {10, 0}}},
        {"past the chord's end", {{0, 0}, {11, 0}, {10, 0}}, {{0, 0}, {11, 0}, {10, 0}}},
        {"a bend in a line",
         {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}},
         {{0, 0}, {10, 0}, {10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameContour(simplifyContour(contourOf(c.points), 0.3f), contourOf(c.kept));
    }
}

// An outline built by hand, in 26.6 units with y up as FreeType gives it.
struct Outline {
    // ends holds, for each contour, the index of its last point, as FreeType's contours array
    // does.
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> ends;

    // The returned FT_Outline borrows the vectors' storage, so this Outline must outlive it and
    // its vectors must not be resized while it is in use.
    FT_Outline view() {
        FT_Outline outline{};
        outline.n_contours = static_cast<short>(ends.size());
        outline.n_points = static_cast<short>(points.size());
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = ends.data();
        return outline;
    }
};

// Tag values as FreeType uses them: ON for a point on the curve, CUBIC and CONIC for control
// points.
constexpr char ON = 1, CUBIC = 2, CONIC = 0;

// Pixels with y down, from outline units.
P px(FT_Vector v) {
    // Divides 26.6 units by 64 and negates y, so (640, 1280) becomes (10, -20).
    return {v.x / 64.0f, -v.y / 64.0f};
}

// A quadratic Bézier at t, the curve a conic arc follows.
P mix(P a, P b, P c, float t) {
    const float u = 1 - t;
    return {u * u * a.x + 2 * t * u * b.x + t * t * c.x,
            u * u * a.y + 2 * t * u * b.y + t * t * c.y};
}

P mid(P a, P b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Samples t in eighths, both ends included, so 9 points; the point pushed before and the end
// pushed after repeat the arc's ends, as the walk is expected to emit them.
void addConic(std::vector<P>& raw, P from, P control, P to) {
    for (int i = 0; i <= 8; ++i) {
        raw.push_back(mix(from, control, to, i / 8.0f));
    }
}

// The cubic arc in sevenths, 8 points with both ends.
void addCubic(std::vector<P>& raw, P from, P c1, P c2, P to) {
    for (int i = 0; i <= 7; ++i) {
        const float t = i / 7.0f, u = 1 - t;
        raw.push_back(
            {u * u * u * from.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * to.x,
             u * u * u * from.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * to.y});
    }
}

TEST(ExtractOutlineContours, SamplesArcsBetweenPointsOnTheCurve) {
    // In pixels: a (0, 0), b (10, -20), c (20, 0), d (20, 10).
    const FT_Vector a{0, 0}, b{640, 1280}, c{1280, 0}, d{1280, -640};
    struct Case {
        const char* name;
        Outline outline;
        std::vector<P> raw;  // the walk's points before thinning
    };
    // wrapped starts empty because its first point is the implied one, not a point from the
    // outline.
    std::vector<P> conic{px(a)}, cubic{px(a)}, doubleConic{px(a)}, wrapped;
    addConic(conic, px(a), px(b), px(c));
    conic.push_back(px(c));
    addCubic(cubic, px(a), px(b), px(c), px(d));
    cubic.push_back(px(d));
    // Two conic controls in a row imply a point on the curve midway between them, so the walk is
    // two arcs joined at mid(b, c) = (15, -10).
    addConic(doubleConic, px(a), px(b), mid(px(b), px(c)));
    addConic(doubleConic, mid(px(b), px(c)), px(c), px(d));
    doubleConic.push_back(px(d));
    // Begins and ends off the curve: the first arc starts midway between the two.
    addConic(wrapped, mid(px(b), px(d)), px(b), px(c));
    wrapped.push_back(px(c));
    // The closing arc returns to the implied start, mid(b, d) = (15, -5).
    addConic(wrapped, px(c), px(d), mid(px(b), px(d)));
    Case cases[] = {
        {"one point on the curve", {{a}, {ON}, {0}}, {px(a)}},
        {"conic", {{a, b, c}, {ON, CONIC, ON}, {2}}, conic},
        {"conic with the tag's high bits set", {{a, b, c}, {ON | 0x18, 3, ON | 0x20}, {2}}, conic},
        {"cubic", {{a, b, c, d}, {ON, CUBIC, CUBIC, ON}, {3}}, cubic},
        {"two conic controls in a row", {{a, b, c, d}, {ON, CONIC, CONIC, ON}, {3}}, doubleConic},
        {"first and last off the curve", {{b, c, d}, {CONIC, ON, CONIC}, {2}}, wrapped},
    };
    // Not const: view() hands out data() of each case's vectors.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ofContour> contours = extractOutlineContours(c.outline.view());
        ASSERT_EQ(contours.size(), 1u);
        expectSameContour(contours[0], simplifyContour(contourOf(c.raw), 0.3f));
    }
}

TEST(ExtractOutlineContours, KeepsContoursApartAndSurvivesBadEnds) {
    const FT_Vector a{0, 0}, b{640, 0}, c{640, 640};
    // Ends {0, 2} split the points into a contour of a alone and one of b and c, which come out as
    // (10, 0) and (10, -10).
    Outline two{{a, b, c}, {ON, ON, ON}, {0, 2}};
    const std::vector<ofContour> contours = extractOutlineContours(two.view());
    ASSERT_EQ(contours.size(), 2u);
    expectSameContour(contours[0], contourOf({{0, 0}}));
    expectSameContour(contours[1], contourOf({{10, 0}, {10, -10}}));

    Outline none{};
    EXPECT_TRUE(extractOutlineContours(none.view()).empty());
    // Ends that go backwards still yield one entry per contour, the second empty; an end past the
    // last point still yields its contour.
    Outline backwards{{a, b, c}, {ON, ON, ON}, {2, 1}};
    const std::vector<ofContour> damaged = extractOutlineContours(backwards.view());
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_TRUE(damaged[1].empty());
    Outline pastTheEnd{{a, b}, {ON, ON}, {5}};
    ASSERT_EQ(extractOutlineContours(pastTheEnd.view()).size(), 1u);
}

TEST(ExtractOutlineContours, TracesTheWalkWhenAsked) {
    Outline outline{{{0, 0}, {64, 128}, {128, 0}}, {ON, CONIC, ON}, {2}};
    // Reset right after the capture so no later test inherits the trace.
    traceContours = true;
    const std::string log = capturedStdout([&] { extractOutlineContours(outline.view()); });
    traceContours = false;
    EXPECT_EQ(log,
              "--NEW CONTOUR\n\n"
              "flag[0] is set to 1 - regular point - 0.000000 0.000000 \n"
              "flag[1] is set to 0 - control point \n"
              "- bit 2 is set to 0 - conic- \n"
              "--- conicPoint point is 64.000000 -128.000000 \n"
              "--- last point is 0.000000 0.000000 \n"
              "--- next point is 128.000000 0.000000 \n"
              "flag[2] is set to 1 - regular point - 128.000000 0.000000 \n");
}

TEST(FontContours, HandedOutByCharacterOnlyWhenMade) {
    FontProbe font;
    // The last argument asks for contours; without it the lookup below logs an error.
    font.loadFont(testFontPath, 24, true, false, true);
    std::string log = capturedStdout([&] {
        EXPECT_TRUE(font.getCharacterAsPoints(32).empty());
        EXPECT_TRUE(font.getCharacterAsPoints(128).empty());
        // Code 32, 128 and a negative code each give an empty result without logging anything.
        EXPECT_TRUE(font.getCharacterAsPoints(-40).empty());
    });
    EXPECT_EQ(log, "");
    ASSERT_EQ(font.contourGlyphCount(), 95u);
    // The letter A: its outer edge and the triangle inside, on and above the baseline and
    // within the em square, 32 pixels at 24 points.
    const std::vector<ofContour> letterA = font.getCharacterAsPoints('A');
    ASSERT_EQ(letterA.size(), 2u);
    for (const ofContour& contour : letterA) {
        EXPECT_GE(contour.size(), 3u);
        for (const ofPoint& p : contour) {
            // y runs down from the baseline, so the glyph lies at y 0 or below; the 0.5 allows for
            // rounding at the baseline and at the left edge.
            EXPECT_LE(p.y, 0.5f);
            EXPECT_GE(p.y, -32.0f);
            EXPECT_GE(p.x, -0.5f);
            EXPECT_LE(p.x, 32.0f);
        }
    }
    EXPECT_EQ(font.getCharacterAsPoints('.').size(), 1u);

    FontProbe allCodes;
    // With the fourth argument true, contours cover 256 codes instead of 95.
    allCodes.loadFont(testFontPath, 24, true, true, true);
    ASSERT_EQ(allCodes.contourGlyphCount(), 256u);
    EXPECT_EQ(allCodes.getCharacterAsPoints(0xE9).size(), 3u);  // e with an acute accent
    EXPECT_TRUE(allCodes.getCharacterAsPoints(0xA0).empty());   // a blank

    FontProbe plain;
    plain.loadFont(testFontPath, 24);
    log = capturedStdout([&] { EXPECT_TRUE(plain.getCharacterAsPoints('A').empty()); });
    EXPECT_EQ(log,
              "OF_ERROR: getCharacterAsPoints: contours not created,  call loadFont with "
              "makeContours set to true\n");
}

TEST(FontContours, LoadingTracesEachCharacterWhenAsked) {
    ofTrueTypeFont font;
    traceContours = true;
    const std::string log =
        capturedStdout([&] { font.loadFont(testFontPath, 12, true, false, true); });
    traceContours = false;
    // rfind at position 0 checks that the log starts with this text: the first character traced is
    // '!', and '~' appears later.
    EXPECT_EQ(log.rfind("\n\ncharacter !: \n--NEW CONTOUR\n\nflag[0] is set to 1", 0), 0u);
    EXPECT_NE(log.find("\n\ncharacter ~: \n"), std::string::npos);
}

}  // namespace

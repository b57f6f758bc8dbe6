/*
 * Runs the whole life of the lazily built circle table in one ordered case, because its first
 * build happens only once per process. The case draws outline circles and counts their points
 * after each change to the point count, a style save and restore, and a rebuild of the default
 * table.
 */
#include <gtest/gtest.h>

#include "gl_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofStyleStack.h"

// The unit-circle table is built lazily once per process, so its whole life is
// one test here.

namespace {

// One fewer than the vertices of the first line strip, or 0 when no strip was drawn.
size_t outlineCirclePoints() {
    const auto strips = lineStrips(captureFeedback([] { ofRenderCircle(100, 100, 20); }));
    return strips.empty() ? 0 : strips[0].size() - 1;
}

TEST(CircleTableTest, FirstCircleBuildsTheDefaultTableAndLaterCountsStay) {
    ensureGlWindow();
    usePixelProjection();
    ofDisableFill();
    EXPECT_EQ(ofActiveStyle().circlePointCount, 20);
    ofSaveStyle();  // carries 20, although no table of 20 exists

    // The first circle builds the default table of 22 even though the style held 20, and the style
    // count follows the table.
    EXPECT_EQ(outlineCirclePoints(), 22u);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 22);

    struct Step {
        int count;
        size_t points;
    };
    // Counts below 2 keep the table there is, counts above 1024 are clamped to 1024, and 2 to 1024
    // are taken as given.
    for (const Step& step : {Step{22, 22}, Step{1, 22}, Step{0, 22}, Step{-7, 22}, Step{5000, 1024},
                             Step{2, 2}, Step{1024, 1024}, Step{64, 64}}) {
        SCOPED_TRACE(step.count);
        ofSetCirclePointCount(step.count);
        EXPECT_EQ(outlineCirclePoints(), step.points);
        EXPECT_EQ(ofActiveStyle().circlePointCount, static_cast<int>(step.points));
    }

    // Restoring reapplies the saved 20, which builds a table of 20; the default build brings back
    // 22.
    ofRestoreStyle();
    EXPECT_EQ(outlineCirclePoints(), 20u);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 20);
    ofBuildDefaultCircleTable();
    EXPECT_EQ(outlineCirclePoints(), 22u);
}

}  // namespace

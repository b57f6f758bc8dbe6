#include <gtest/gtest.h>

#include "gl_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"

namespace {

// A resolution set before the first circle is kept: the default table is not built.
TEST(CircleResolutionTest, CountSetBeforeTheFirstCircleStays) {
    ensureGlWindow();
    usePixelProjection();
    ofSetCirclePointCount(40);
    ofEnableFill();
    const FeedbackCapture capture = captureFeedback([] { ofRenderEllipse(100, 100, 40, 20); });
    ASSERT_EQ(capture.drawCalls.size(), 1u);
    EXPECT_EQ(capture.drawCalls[0].count, 40);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 40);
}

}  // namespace

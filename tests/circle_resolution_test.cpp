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
    const auto items = captureFeedback([] { ofRenderEllipse(100, 100, 40, 20); });
    EXPECT_EQ(itemsWithToken(items, GL_POLYGON_TOKEN).size(), 38u);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 40);
}

}  // namespace

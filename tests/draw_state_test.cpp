/*
 * Checks the draw state functions, which set GL state and mirror each value into the active style,
 * and the style stack that saves and reapplies them. Each case starts from a default style applied
 * in SetUp. Some cases read GL directly, through the current colour, enable flags, blend factors
 * and the attribute stack depth. Others read the mirrors and the captured error output.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gl_checks.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "ofGraphicsDefaults.h"
#include "ofPrimitives.h"
#include "ofStyleStack.h"
#include "stdout_capture.h"

namespace {

// The current GL colour, with each channel between 0 and 1.
std::array<float, 4> currentGlColor() {
    std::array<float, 4> color{};
    glGetFloatv(GL_CURRENT_COLOR, color.data());
    return color;
}

void expectStyleColor(float r, float g, float b, float a) {
    const ofColor& color = ofActiveStyle().color;
    EXPECT_FLOAT_EQ(color.r, r);
    EXPECT_FLOAT_EQ(color.g, g);
    EXPECT_FLOAT_EQ(color.b, b);
    EXPECT_FLOAT_EQ(color.a, a);
}

class DrawStateTest : public ::testing::Test {
  protected:
    // Applying a default style first keeps one case's colour, modes and flags out of the next.
    void SetUp() override {
        ensureGlWindow();
        ofApplyStyle(ofStyle());
    }
};

TEST_F(DrawStateTest, DrawColorClampsEachChannel) {
    // Channels are clamped to 0..255 before GL gets them: 300 becomes 1, -5 becomes 0, and 128
    // becomes 128/255. Alpha is 255 when it is not given.
    ofSetDrawColor(300, -5, 128);
    const std::array<float, 4> gl = currentGlColor();
    EXPECT_FLOAT_EQ(gl[0], 1.0f);
    EXPECT_FLOAT_EQ(gl[1], 0.0f);
    EXPECT_NEAR(gl[2], 128 / 255.0, 1e-6);
    EXPECT_FLOAT_EQ(gl[3], 1.0f);
    expectStyleColor(255, 0, 128, 255);

    // An alpha of -1 is clamped to 0 in GL and in the mirror alike.
    ofSetDrawColor(10, 20, 30, -1);
    EXPECT_FLOAT_EQ(currentGlColor()[3], 0.0f);
    expectStyleColor(10, 20, 30, 0);
}

// Exactly: a style applied back truncates its channels, so 127.99998 would become 127.
TEST_F(DrawStateTest, EveryChannelValueIsStoredAsItselfAndSurvivesARestore) {
    for (int value = 0; value <= 255; ++value) {
        ofSetDrawColor(value, value, value, value);
        ofSaveStyle();
        ofSetDrawColor(0, 0, 0, 0);
        ofRestoreStyle();
        EXPECT_EQ(ofActiveStyle().color.r, static_cast<float>(value));
        EXPECT_EQ(ofActiveStyle().color.a, static_cast<float>(value));
    }
}

TEST_F(DrawStateTest, HexColorIgnoresBitsAboveTheBlueGreenRed) {
    // Only the low 24 bits count, so 0xFF8040 gives 255, 128, 64 with alpha 255, even from a
    // negative int.
    for (int rgb : {0xFF8040, 0x7FFF8040, static_cast<int>(0xAAFF8040u)}) {
        ofSetDrawColor(1, 2, 3, 4);
        ofSetDrawColorHex(rgb);
        expectStyleColor(255, 128, 64, 255);
    }
}

TEST_F(DrawStateTest, FillOriginWidthAndWindingMirrorIntoTheStyle) {
    ofDisableFill();
    EXPECT_EQ(ofFillMode(), ofFillModeOutline);
    EXPECT_FALSE(ofActiveStyle().filled);
    ofEnableFill();
    EXPECT_EQ(ofFillMode(), ofFillModeFill);
    EXPECT_TRUE(ofActiveStyle().filled);

    ofSetRectOrigin(1);
    // Writing the mirror directly does not change the origin the setter keeps.
    ofActiveStyle().rectOrigin = 7;
    // A rejected value still rewrites the mirror from the kept origin, 1.
    ofSetRectOrigin(2);  // ignored, but the mirror is still refreshed
    EXPECT_EQ(ofGetRectOrigin(), 1);
    EXPECT_EQ(ofActiveStyle().rectOrigin, 1);

    ofSetStrokeWidth(3.0f);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 3.0f);
    EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, 3.0f);

    // The mode number is passed through unchanged to the getter and the mirror.
    ofSetPolyMode(100131);
    EXPECT_EQ(ofPolyMode(), 100131);
    EXPECT_EQ(ofActiveStyle().polyMode, 100131);
}

TEST_F(DrawStateTest, WindingRuleOutsideTheFiveIsLoggedAndIgnored) {
    // A valid mode is set first, so each rejected value can be seen to leave it in place while
    // printing one error line.
    ofSetPolyMode(100134);
    for (int mode : {0, 100129, 100135}) {
        EXPECT_EQ(capturedStdout([&] { ofSetPolyMode(mode); }),
                  "OF_ERROR:  error in ofSetPolyMode\n");
        EXPECT_EQ(ofPolyMode(), 100134);
        EXPECT_EQ(ofActiveStyle().polyMode, 100134);
    }
}

TEST_F(DrawStateTest, BlendingSwitchesGlAndTheMirror) {
    ofEnableBlending();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(ofActiveStyle().blending);
    ofDisableBlending();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(ofActiveStyle().blending);
}

TEST_F(DrawStateTest, LineSmoothingFlagTouchesNoGlState) {
    // The stack depth is compared to show that the flag alone pushes nothing onto GL.
    const int depth = attribStackDepth();
    ofEnableLineSmoothing();
    EXPECT_TRUE(ofLineSmoothing());
    EXPECT_TRUE(ofActiveStyle().smoothing);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_EQ(attribStackDepth(), depth);
    ofDisableLineSmoothing();
    EXPECT_FALSE(ofLineSmoothing());
    EXPECT_FALSE(ofActiveStyle().smoothing);
}

TEST_F(DrawStateTest, SmoothingWrapperPopsOnlyWhatItPushed) {
    const int depth = attribStackDepth();
    // The wrapper pushes one attribute set and turns on both smoothing and blending; its pop turns
    // both off again, while the hint is still nicest afterwards.
    ofPushLineSmoothing();
    EXPECT_EQ(attribStackDepth(), depth + 1);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    ofPopLineSmoothing();
    EXPECT_EQ(attribStackDepth(), depth);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);

    // An attribute set pushed by someone else survives a stray pop.
    glPushAttrib(GL_ENABLE_BIT);
    // A pop that finds a set pushed by someone else leaves it there, so the depth stays one above
    // the start.
    ofPopLineSmoothing();
    EXPECT_EQ(attribStackDepth(), depth + 1);
    glPopAttrib();
}

TEST_F(DrawStateTest, RectangleTextureSwitch) {
    EXPECT_TRUE(ofRectangleTexturesEnabled());
    ofDisableRectangleTextures();
    EXPECT_FALSE(ofRectangleTexturesEnabled());
    ofEnableRectangleTextures();
    EXPECT_TRUE(ofRectangleTexturesEnabled());
}

TEST_F(DrawStateTest, GraphicsDefaultsKeepTheStyleMirrors) {
    ofEnableLineSmoothing();
    ofEnableBlending();
    ofSetDrawColor(1, 2, 3, 4);
    // The defaults reset GL and the mirrors together: white, no blending and no smoothing.
    ofApplyGraphicsDefaults();
    EXPECT_FALSE(ofLineSmoothing());
    EXPECT_FALSE(ofActiveStyle().smoothing);
    EXPECT_FALSE(ofActiveStyle().blending);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    expectStyleColor(255, 255, 255, 255);
    EXPECT_FLOAT_EQ(currentGlColor()[0], 1.0f);
}

// A default style that differs only in stroke width, so the width shows which saved style came
// back.
ofStyle styleWithWidth(float width) {
    ofStyle style;
    style.strokeWidth = width;
    return style;
}

TEST_F(DrawStateTest, StyleStackKeepsTheNewest32) {
    // Thirty-three saves overflow a stack of 32, so the save of width 1 is dropped.
    for (int i = 1; i <= 33; ++i) {
        ofApplyStyle(styleWithWidth(static_cast<float>(i)));
        ofSaveStyle();
    }
    ofApplyStyle(styleWithWidth(100));
    for (int i = 33; i >= 2; --i) {
        ofRestoreStyle();
        EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, static_cast<float>(i));
    }
    // Thirty-two restores have already brought back widths 33 down to 2; this one finds the stack
    // empty and leaves width 2.
    ofRestoreStyle();  // the first saved style was dropped: nothing left
    EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, 2.0f);
}

TEST_F(DrawStateTest, RestoreAppliesEveryField) {
    ofStyle saved;
    saved.color = ofColor(10, 20, 30, 40);
    saved.polyMode = 100132;
    saved.rectOrigin = 1;
    saved.filled = false;
    saved.blending = true;
    saved.smoothing = true;
    saved.strokeWidth = 2.5f;
    ofApplyStyle(saved);
    ofSaveStyle();
    ofApplyStyle(ofStyle());
    ofRestoreStyle();
    // A copy: writing the active style afterwards does not change it.
    const ofStyle now = ofGetActiveStyle();
    expectStyleColor(10, 20, 30, 40);
    EXPECT_EQ(ofPolyMode(), 100132);
    EXPECT_EQ(ofGetRectOrigin(), 1);
    EXPECT_EQ(ofFillMode(), ofFillModeOutline);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(ofLineSmoothing());
    EXPECT_FLOAT_EQ(now.strokeWidth, 2.5f);
    ofActiveStyle().strokeWidth = 9;  // the copy is not linked
    EXPECT_FLOAT_EQ(now.strokeWidth, 2.5f);
}

TEST_F(DrawStateTest, ApplyStyleTruncatesChannelsAndSurvivesABadWindingRule) {
    ofStyle style;
    style.color = ofColor(127.9f, 127.9f, 127.9f, 254.9f);
    style.polyMode = 0;
    style.strokeWidth = 4;
    // Applying truncates channels, so 127.9 becomes 127 and 254.9 becomes 254. The bad mode 0 is
    // logged and the mode from SetUp's default style stays, while the rest of the style is still
    // applied.
    EXPECT_EQ(capturedStdout([&] { ofApplyStyle(style); }), "OF_ERROR:  error in ofSetPolyMode\n");
    expectStyleColor(127, 127, 127, 254);
    EXPECT_EQ(ofPolyMode(), 100130);
    EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, 4.0f);
}

TEST_F(DrawStateTest, ApplyStyleClampsTheCircleResolution) {
    ofStyle style;
    style.circlePointCount = 30;
    // A count of 1 is rejected and keeps 30, 5000 is clamped to 1024, and the mirror always
    // follows the table size.
    ofApplyStyle(style);
    EXPECT_EQ(ofCircleTableSize(), 30);
    style.circlePointCount = 1;
    ofApplyStyle(style);
    EXPECT_EQ(ofCircleTableSize(), 30);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 30);
    style.circlePointCount = 5000;
    ofApplyStyle(style);
    EXPECT_EQ(ofCircleTableSize(), 1024);
    EXPECT_EQ(ofActiveStyle().circlePointCount, 1024);
}

}  // namespace

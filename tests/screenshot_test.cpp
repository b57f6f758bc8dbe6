/*
 * Clears the back buffer to 0.2, 0.4, 0.6 and saves two screenshots into a scratch data root,
 * which must come out as 0.png and 1.png, sized like the window. The first pixel of each must read
 * 51, 102, 153, the clear colour times 255, within one step of rounding.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>

#include "gl_feedback.h"
#include "gl_window.h"
#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofScreenshot.h"
#include "scratch_dir.h"

namespace {

// Screenshots land in the data folder, numbered from 0, with the window's pixels.
TEST(Screenshot, NumberedFilesHoldTheWindow) {
    ensureGlWindow();
    usePixelProjection();
    ScratchDir scratch;
    ofSetDataRoot(scratch.path() + "/");
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadBuffer(GL_BACK);
    ofSaveNextScreenshot();
    ofSaveNextScreenshot();
    ofSetDataRoot("data/");
    for (const char* name : {"0.png", "1.png"}) {
        ofImage shot;
        ASSERT_TRUE(shot.loadFromFile(scratch.file(name))) << name;
        EXPECT_EQ(shot.getWidth(), ofWindowWidth());
        EXPECT_EQ(shot.getHeight(), ofWindowHeight());
        const unsigned char* pixel = shot.getPixelBuffer();
        EXPECT_NEAR(pixel[0], 51, 1);
        EXPECT_NEAR(pixel[1], 102, 1);
        EXPECT_NEAR(pixel[2], 153, 1);
    }
}

}  // namespace

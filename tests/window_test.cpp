/*
 * Drives the GLUT window layer through its callbacks with a recording ofBaseApp. The tests check
 * which app hooks and ofAppEvents listeners each callback reaches, how idle sleeps out the frame
 * budget on a fake clock, frame-rate smoothing, clearing and pixel projection, and window size and
 * state requests. Each test installs the fake clock and a sleeper that advances fakeNow instead of
 * waiting, and restarts the elapsed clock at zero. GL reads go to the window from ensureGlWindow,
 * so tests that change GL or window size put it back before they end.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "gl_window.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGlutCallbacks.h"
#include "ofGraphicsDefaults.h"
#include "ofTime.h"
#include "platform_clock.h"

namespace {

// Every hook appends one line of text naming the call and its arguments, so a test compares the
// whole call sequence at once.
struct RecordingApp : ofBaseApp {
    std::vector<std::string> calls;

    void update() override { calls.push_back("update"); }
    void draw() override { calls.push_back("draw"); }
    void windowResized(int w, int h) override { add("resized", w, h); }
    void keyPressed(int key) override { add("pressed", key); }
    void keyReleased(int key) override { add("released", key); }
    void mouseMoved(int x, int y) override { add("moved", x, y); }
    void mouseDragged(int x, int y, int button) override { add("dragged", x, y, button); }
    void mousePressed(int x, int y, int button) override { add("down", x, y, button); }
    void mouseReleased(int x, int y, int button) override { add("up", x, y, button); }
    void mouseReleased() override { calls.push_back("up()"); }

    // Arguments equal to -1 are left out, so a hook with two arguments reads "moved 30 31".
    void add(const std::string& name, int a, int b = -1, int c = -1) {
        std::string call = name + " " + std::to_string(a);
        for (int extra : {b, c}) {
            if (extra != -1) {
                call += " " + std::to_string(extra);
            }
        }
        calls.push_back(call);
    }
};

// Listener for ofAppEvents, recording keys and mouse positions with buttons, to check events
// separately from app hooks.
struct EventLog {
    std::vector<std::string> calls;
    void key(const void*, ofKeyEventArgs& args) {
        calls.push_back("key " + std::to_string(args.key));
    }
    void mouse(const void*, ofMouseEventArgs& args) {
        calls.push_back("mouse " + std::to_string(args.x) + " " + std::to_string(args.y) + " " +
                        std::to_string(args.button));
    }
};

std::vector<int> sleeps;
// Each sleep is logged and advances the fake clock by its length, as a real sleep would.
void fakeSleep(int ms) {
    sleeps.push_back(ms);
    fakeNow += ms;
}

// Each test starts from fresh window state (a new window object resets it) with a
// recording application and a fake clock.
class Window : public testing::Test {
  protected:
    void SetUp() override {
        ensureGlWindow();
        fresh = std::make_unique<ofAppGlutWindow>();
        ofResizeWindow(800, 600);  // the size a returning window is given
        ofSetWindowApp(&app);
        // The fake clock and sleeper are installed before the elapsed clock restarts, so elapsed
        // time is counted from fakeNow = 0.
        platformSetClockSource(fakeClock);
        platformSetSleeper(fakeSleep);
        fakeNow = 0;
        sleeps.clear();
        ofRestartElapsedClock();
    }
    void TearDown() override {
        // The app pointer and platform hooks are cleared so nothing outlives the fixture's app.
        ofSetWindowApp(nullptr);
        platformSetClockSource(nullptr);
        platformSetSleeper(nullptr);
    }

    std::unique_ptr<ofAppGlutWindow> fresh;
    RecordingApp app;
};

TEST_F(Window, OpensAtTheRequestedSize) {
    EXPECT_EQ(ofWindowWidth(), 800);
    EXPECT_EQ(ofWindowHeight(), 600);
    EXPECT_EQ(ofGetWindowState(), 0);
}

TEST_F(Window, KeysReachHooksAndEvents) {
    EventLog log;
    ofAppEvents.keyPressed += Poco::delegate(&log, &EventLog::key);
    ofAppEvents.keyReleased += Poco::delegate(&log, &EventLog::key);
    onKeyboard('a', 3, 4);
    onKeyboardUp('A', 3, 4);
    onSpecial(GLUT_KEY_F1, 0, 0);
    onSpecial(GLUT_KEY_LEFT, 0, 0);
    onSpecialUp(GLUT_KEY_DOWN, 0, 0);
    onSpecial(GLUT_KEY_SHIFT_L, 0, 0);
    onSpecialUp(GLUT_KEY_CTRL_R, 0, 0);
    onSpecial(GLUT_KEY_NUM_LOCK, 0, 0);
    onSpecial(GLUT_KEY_SUPER_R, 0, 0);
    ofAppEvents.keyPressed -= Poco::delegate(&log, &EventLog::key);
    ofAppEvents.keyReleased -= Poco::delegate(&log, &EventLog::key);

    // F1, Left and Down arrive as 257, 356 and 359. Shift, Ctrl, Num Lock and Super reach neither
    // hooks nor events.
    const std::vector<std::string> hooks = {"pressed 97", "released 65", "pressed 257",
                                            "pressed 356", "released 359"};
    EXPECT_EQ(app.calls, hooks);
    const std::vector<std::string> events = {"key 97", "key 65", "key 257", "key 356", "key 359"};
    EXPECT_EQ(log.calls, events);
}

TEST_F(Window, MouseIsIgnoredUntilTheFirstFrame) {
    app.mouseX = 11;
    // Before the first onDisplay, presses and motion reach no hook and leave mouseX alone.
    onMouse(GLUT_RIGHT_BUTTON, GLUT_DOWN, 5, 6);
    onMotion(7, 8);
    onPassiveMotion(9, 10);
    EXPECT_TRUE(app.calls.empty());
    EXPECT_EQ(app.mouseX, 11);

    onDisplay();
    app.calls.clear();
    onMotion(7, 8);
    // The dropped press did not change the last button.
    EXPECT_EQ(app.calls.back(), "dragged 7 8 0");
    EXPECT_EQ(app.mouseX, 7);
    EXPECT_EQ(app.mouseY, 8);
}

TEST_F(Window, MouseCallbacksAfterTheFirstFrame) {
    EventLog log;
    ofAppEvents.mouseMoved += Poco::delegate(&log, &EventLog::mouse);
    ofAppEvents.mouseReleased += Poco::delegate(&log, &EventLog::mouse);
    onDisplay();
    app.calls.clear();
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 6);
    onMouse(GLUT_RIGHT_BUTTON, GLUT_UP, 15, 16);
    onMotion(20, 21);
    onPassiveMotion(30, 31);
    ofAppEvents.mouseMoved -= Poco::delegate(&log, &EventLog::mouse);
    ofAppEvents.mouseReleased -= Poco::delegate(&log, &EventLog::mouse);

    // A release calls both the three-argument hook and the no-argument hook. A drag reports the
    // last pressed button (right, 2), and passive motion reports no button.
    const std::vector<std::string> hooks = {"down 5 6 0", "up 15 16 2", "up()", "dragged 20 21 2",
                                            "moved 30 31"};
    EXPECT_EQ(app.calls, hooks);
    // Only moved and released were subscribed. The moved event carries button 0.
    const std::vector<std::string> events = {"mouse 15 16 2", "mouse 30 31 0"};
    EXPECT_EQ(log.calls, events);
    EXPECT_EQ(app.mouseX, 30);
}

TEST_F(Window, IdleSleepsOutTheFrameBudget) {
    ofLimitFrameRate(60);
    // Idle does call update here; it only skips the sleep.
    onIdle();  // no frame drawn yet: never sleeps
    EXPECT_TRUE(sleeps.empty());
    onDisplay();
    struct Step {
        int workMs;
        int expectedSleep;  // -1: no sleep
    };
    // At 60 fps the budget is 16 ms, measured from the previous idle including its sleep. 10 ms of
    // work sleeps 6, 16 sleeps 0, 17 does not sleep at all, and 0 sleeps the full 16.
    const Step steps[] = {{10, 6}, {16, 0}, {17, -1}, {0, 16}};
    for (const Step& step : steps) {
        sleeps.clear();
        fakeNow += step.workMs;
        onIdle();
        if (step.expectedSleep < 0) {
            EXPECT_TRUE(sleeps.empty()) << "work " << step.workMs;
        } else {
            EXPECT_EQ(sleeps, std::vector<int>{step.expectedSleep}) << "work " << step.workMs;
        }
    }
    EXPECT_EQ(app.calls.back(), "update");
}

// Past 2^31 ms the elapsed count turns negative as an int; the budget still holds.
TEST_F(Window, IdleSleepsRightAcrossTheElapsedCountTurningNegative) {
    ofLimitFrameRate(60);
    onDisplay();
    fakeNow = 0x7FFFFFFFu - 5;
    onIdle();
    sleeps.clear();
    fakeNow += 10;
    onIdle();
    // 10 ms passed since the previous idle, so the sleep is 16 - 10 = 6, as on either side of the
    // turn.
    EXPECT_EQ(sleeps, std::vector<int>{6});
}

TEST_F(Window, LimitZeroTurnsTheLimitOffAndKeepsTheRate) {
    ofLimitFrameRate(30);
    // Setting a limit also sets the smoothed rate to that limit, and a limit of 0 leaves it where
    // it was.
    EXPECT_FLOAT_EQ(ofGetSmoothedFrameRate(), 30.0f);
    ofLimitFrameRate(0);
    EXPECT_FLOAT_EQ(ofGetSmoothedFrameRate(), 30.0f);
    onDisplay();
    fakeNow += 5;
    onIdle();
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(Window, FrameRateIsSmoothed) {
    ofLimitFrameRate(60);
    fakeNow = 20;
    onDisplay();
    // One frame of 20 ms is 50 fps. Blending 0.9 of the old 60 with 0.1 of 50 gives 59.
    EXPECT_FLOAT_EQ(ofGetSmoothedFrameRate(), 0.9f * 60.0f + 0.1f * 50.0f);
    EXPECT_NEAR(ofGetFrameDuration(), 0.02, 1e-6);
    // A frame with zero elapsed time does not change the rate.
    onDisplay();  // no time passed: the rate stays, the duration is 0
    EXPECT_FLOAT_EQ(ofGetSmoothedFrameRate(), 59.0f);
    EXPECT_EQ(ofGetFrameDuration(), 0.0);
    EXPECT_EQ(ofGetFrameCount(), 2);
}

TEST_F(Window, DisplayClearsDrawsAndCounts) {
    onDisplay();
    EXPECT_EQ(app.calls, std::vector<std::string>{"draw"});
    EXPECT_EQ(ofGetFrameCount(), 1);
    // The default clear colour is grey 200.
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(readPixel(10, 10).r, 200);
}

// Draws a red square at the top left of every frame it is attached to.
struct RedSquare {
    void draw(const void*, ofEventArgs&) {
        glColor3f(1, 0, 0);
        glRectf(0, 0, 20, 20);
    }
};

// Red level of the front buffer's top left pixel.
int frontRed() {
    uint8_t pixel[4] = {};
    glReadBuffer(GL_FRONT);
    // GL counts rows from the bottom, so height - 6 is window row 5, inside the 20-pixel square.
    glReadPixels(5, ofWindowHeight() - 6, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glReadBuffer(GL_BACK);
    return pixel[0];
}

TEST_F(Window, WithoutAutoClearFramesGoToTheFrontBufferAndAccumulate) {
    ofSetAutoClear(false);
    // The blue clear is checked at once with readPixel, before any frame is drawn.
    ofSetClearColor(0, 0, 255);  // clears at once when frames don't
    EXPECT_EQ(readPixel(5, 5).b, 255);
    RedSquare square;
    ofAppEvents.draw += Poco::delegate(&square, &RedSquare::draw);
    std::vector<int> reds;
    for (int frame = 0; frame < 4; ++frame) {
        onDisplay();
        reds.push_back(frontRed());
    }
    ofAppEvents.draw -= Poco::delegate(&square, &RedSquare::draw);
    onDisplay();  // draws nothing: the square stays
    reds.push_back(frontRed());
    onReshape(800, 600);  // the frame after a reshape is cleared again once drawn
    onDisplay();
    reds.push_back(frontRed());
    // The draw buffer is read before it is set back to GL_BACK, and colour, auto clear and clear
    // colour are restored for later tests.
    GLint drawBuffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glDrawBuffer(GL_BACK);
    glColor4f(1, 1, 1, 1);
    ofSetAutoClear(true);
    ofSetClearColor(200, 200, 200);

    EXPECT_EQ(drawBuffer, GL_FRONT);
    // The first three frames read no red at the front buffer, the fourth does, and the frame with
    // no listener keeps it. The first frame after the reshape clears it.
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 0, 255, 255, 0}));
}

// Where a window point lands in GL window coordinates (y up) under the current matrices.
std::vector<double> project(double x, double y) {
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx, wy, wz;
    // gluProject maps the point through both matrices and the viewport, so the result is in GL
    // window coordinates.
    gluProject(x, y, 0, model, projection, viewport, &wx, &wy, &wz);
    return {wx, wy};
}

TEST_F(Window, PixelProjectionPutsTheOriginTopLeft) {
    glViewport(0, 0, 800, 600);
    ofSetPixelProjection();
    const auto topLeft = project(0, 0);
    const auto bottomRight = project(800, 600);
    const auto inner = project(100, 50);
    EXPECT_NEAR(topLeft[0], 0, 1e-3);
    // Window y 0 maps to GL y 600 and y 50 to 550, so the projection flips y to put the origin at
    // the top left.
    EXPECT_NEAR(topLeft[1], 600, 1e-3);
    EXPECT_NEAR(bottomRight[0], 800, 1e-3);
    EXPECT_NEAR(bottomRight[1], 0, 1e-3);
    EXPECT_NEAR(inner[0], 100, 1e-3);
    EXPECT_NEAR(inner[1], 550, 1e-3);
}

TEST_F(Window, ZeroHeightKeepsTheProjectionFinite) {
    onReshape(800, 0);
    EXPECT_EQ(app.calls.back(), "resized 800 0");
    ofSetPixelProjection();
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (float value : projection) {
        EXPECT_TRUE(std::isfinite(value));
    }
    GLint viewport[4];
    onDisplay();
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A zero height gives a viewport of height 1 on the next frame.
    EXPECT_EQ(viewport[3], 1);
    // The usual size is restored so later tests find an 800 by 600 window.
    onReshape(800, 600);
}

TEST_F(Window, WindowStateRequests) {
    ofToggleWindowState();
    // Toggling flips the state between 0 and 1, and full-screen requests set it directly.
    EXPECT_EQ(ofGetWindowState(), 1);
    ofToggleWindowState();
    EXPECT_EQ(ofGetWindowState(), 0);
    ofRequestFullScreen(true);
    EXPECT_EQ(ofGetWindowState(), 1);
    ofRequestFullScreen(false);
    EXPECT_EQ(ofGetWindowState(), 0);
}

TEST_F(Window, ReturningToAWindowMovesItOnlyToASavedPosition) {
    onDisplay();
    const int left = ofWindowLeft();
    ofToggleWindowState();
    ofToggleWindowState();
    onDisplay();
    // Events are pumped for about 50 ms so that any pending move would arrive before the left edge
    // is checked.
    for (int i = 0; i < 10; ++i) {
        pumpGlutEvents();
        usleep(5000);
    }
    EXPECT_EQ(ofWindowLeft(), left);
}

// Pumps GLUT until the reshape to the given width has arrived, for at most a second.
void awaitWidth(int width) {
    for (int i = 0; i < 100 && ofWindowWidth() != width; ++i) {
        pumpGlutEvents();
        usleep(10000);
    }
}

TEST_F(Window, ResizeReachesTheReshapeCallback) {
    ofResizeWindow(640, 480);
    awaitWidth(640);
    EXPECT_EQ(ofWindowWidth(), 640);
    EXPECT_EQ(ofWindowHeight(), 480);
    // The resize reaches the app's windowResized hook as well as the stored size.
    EXPECT_EQ(app.calls.back(), "resized 640 480");
    // The usual size is restored so later tests find an 800 by 600 window.
    ofResizeWindow(800, 600);
    awaitWidth(800);
}

}  // namespace

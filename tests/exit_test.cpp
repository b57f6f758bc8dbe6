#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGlutCallbacks.h"
#include "platform_gl_driver.h"

// After Poco, whose headers X11's macros would break.
#include <GL/glx.h>

// Each case runs the real frame loop in a child process, which must end with code 0.
namespace {

void say(const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

struct ExitListener {
    void onExit(const void*, ofEventArgs&) { say("exit event"); }
    void onDrawExit(const void*, ofEventArgs&) { std::exit(0); }
} listener;

// Ends the process once a frame has been drawn, in the way the test chooses.
struct EndingApp : ofBaseApp {
    explicit EndingApp(void (*endProcess)()) : end(endProcess) {}
    ~EndingApp() override { say("deleted"); }
    void setup() override { say("setup"); }
    void update() override {
        if (ofGetFrameCount() > 0) {
            end();
        }
    }
    void keyPressed(int key) override { std::fprintf(stderr, "key %d\n", key); }
    void exit() override { say("exit hook"); }

    void (*end)();
};

void runToEnd(ofBaseApp* app) {
    platformKeepGlDriverMapped();
    ofAppEvents.exit += Poco::delegate(&listener, &ExitListener::onExit);
    static ofAppGlutWindow window;
    ofOpenWindow(&window, 200, 150, 0);
    ofRunApplication(app);
}

void pressEscape() {
    onKeyboard(27, 0, 0);
}

// Asks the window to close as a window manager's close button does.
void sendCloseRequest() {
    Display* display = glXGetCurrentDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = glXGetCurrentDrawable();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XFlush(display);
}

void exitWithThree() {
    std::exit(3);
}

class ExitDeathTest : public testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitDeathTest, EscapeReachesTheAppThenExitsOnce) {
    EXPECT_EXIT(runToEnd(new EndingApp(pressEscape)), testing::ExitedWithCode(0),
                "^setup\nkey 27\nexit hook\nexit event\ndeleted\n$");
}

TEST_F(ExitDeathTest, ClosingTheWindowExitsOnce) {
    EXPECT_EXIT(runToEnd(new EndingApp(sendCloseRequest)), testing::ExitedWithCode(0),
                "^setup\nexit hook\nexit event\ndeleted\n$");
}

// GLUT closes the window once more while the process exits; that must not replace the code.
TEST_F(ExitDeathTest, AnExitCodeSurvivesTheWindowClosingAtExit) {
    EXPECT_EXIT(runToEnd(new EndingApp(exitWithThree)), testing::ExitedWithCode(3),
                "^setup\nexit hook\nexit event\ndeleted\n$");
}

TEST_F(ExitDeathTest, WithoutAnAppTheLoopRunsAndTheExitEventStillComes) {
    auto run = [] {
        ofAppEvents.draw += Poco::delegate(&listener, &ExitListener::onDrawExit);
        runToEnd(nullptr);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "^exit event\n$");
}

}  // namespace

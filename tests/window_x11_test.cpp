#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <string>
#include <vector>

#include "gl_window.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofGlutCallbacks.h"

// After Poco, whose headers X11's macros would break.
#include <GL/glx.h>
#include <X11/XKBlib.h>

namespace {

struct ClickRecorder : ofBaseApp {
    std::vector<std::string> calls;
    void mousePressed(int, int, int button) override {
        calls.push_back("down " + std::to_string(button));
    }
    void mouseReleased(int, int, int button) override {
        calls.push_back("up " + std::to_string(button));
    }
};

// Sends an X button press and release to the window, as the server would for a click.
void sendClick(unsigned int xButton) {
    Display* display = glXGetCurrentDisplay();
    XEvent event{};
    event.xbutton.window = glXGetCurrentDrawable();
    event.xbutton.button = xButton;
    event.xbutton.x = 10;
    event.xbutton.y = 10;
    event.xbutton.same_screen = True;
    for (int type : {ButtonPress, ButtonRelease}) {
        event.xbutton.type = type;
        XSendEvent(display, event.xbutton.window, False, NoEventMask, &event);
    }
    XSync(display, False);
    pumpGlutEvents();
}

// X reports the wheel as buttons 4 to 7; a Windows program never sees those as clicks.
TEST(WindowX11, TheWheelIsNoClickButButtonsAre) {
    ensureGlWindow();
    ofAppGlutWindow window;  // fresh window state, the size the first frame restores
    window.resizeWindow(800, 600);
    window.installCallbacks();
    ClickRecorder app;
    ofSetWindowApp(&app);
    onDisplay();  // clicks count from the first frame on
    for (unsigned int xButton : {4u, 5u, 6u, 7u, 1u, 3u}) {
        sendClick(xButton);
    }
    ofSetWindowApp(nullptr);
    const std::vector<std::string> expected = {"down 0", "up 0", "down 2", "up 2"};
    EXPECT_EQ(app.calls, expected);
}

// X sends a release and a press for every repeat of a held key unless asked for presses only.
TEST(WindowX11, AHeldKeyRepeatsAsPressesOnly) {
    ensureGlWindow();
    Bool supported = False;
    EXPECT_TRUE(XkbGetDetectableAutoRepeat(glXGetCurrentDisplay(), &supported));
}

}  // namespace

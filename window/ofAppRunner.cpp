/*
 * Holds the one active window and application of the process and forwards the framework's window
 * calls to that window through withWindow, doing nothing or returning a zero value when none is
 * open. ofRunApplication registers ofHandleProcessExit with atexit, installs the window callbacks,
 * reseeds the random generator, restarts the elapsed clock and enters the window's loop.
 * ofHandleProcessExit runs only once: it shuts down sound, QuickTime and FreeImage, lets the
 * application and exit listeners finish, then deletes the application.
 */
#include "ofAppRunner.h"

#include <cstdlib>

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofFreeImage.h"
#include "ofQtUtils.h"
#include "ofRandom.h"
#include "ofSoundSystem.h"
#include "ofTime.h"
#include "platform_clock.h"
#include "platform_swap_control.h"

namespace {

// Set by ofOpenWindow and not deleted in this file.
ofAppBaseWindow* ofActiveWindow = nullptr;
ofBaseApp* ofActiveApp = nullptr;
ofEventArgs exitEventArgs;
bool exitHandled = false;

// Runs the window operation when a window is open, else returns the empty result.
template <typename Result, typename Operation>
Result withWindow(Result empty, Operation operation) {
    // The empty value also fixes the result type: 0 gives int, 0.0f float, 0.0 double.
    return ofActiveWindow ? operation(*ofActiveWindow) : empty;
}

template <typename Operation>
void withWindow(Operation operation) {
    if (ofActiveWindow) {
        operation(*ofActiveWindow);
    }
}

}  // namespace

void ofOpenWindow(ofAppBaseWindow* window, int w, int h, int windowState) {
    // A null window leaves no active window, and every forwarder then does nothing.
    ofActiveWindow = window;
    withWindow([&](ofAppBaseWindow& win) { win.openWindow(w, h, windowState); });
}

void ofOpenWindow(int w, int h, int windowState) {
    // Kept for the life of the process, like a window on the entry point's stack.
    ofOpenWindow(new ofAppGlutWindow(), w, h, windowState);
}

void ofRunApplication(ofBaseApp* app) {
    ofActiveApp = app;
    if (app) {
        app->mouseX = 0;
        app->mouseY = 0;
    }
    // Registered before the loop starts, so an exit from ESC or a window close still runs the
    // shutdown.
    std::atexit(ofHandleProcessExit);
    withWindow([](ofAppBaseWindow& win) { win.installCallbacks(); });
    ofReseedRandom();
    ofRestartElapsedClock();
    // Last step, because the header states this call never returns.
    withWindow([](ofAppBaseWindow& win) { win.runLoop(ofActiveApp); });
}

ofBaseApp* ofGetApplication() {
    return ofActiveApp;
}

void ofSleepMs(int ms) {
    platformSleepMs(ms);
}

void ofSetVSync(bool on) {
    if (platformSwapControlAvailable()) {
        // An interval of 1 waits for one vertical refresh per swap, 0 does not wait; without swap
        // control the call does nothing.
        platformSetSwapInterval(on ? 1 : 0);
    }
}

void ofHandleProcessExit() {
    // The window can be closed while exit() already runs this routine.
    if (exitHandled) {
        return;
    }
    // Set before any shutdown step, so a window close arriving during shutdown returns at once.
    exitHandled = true;
    ofSoundCloseSystem();
    ofCloseQuickTime();
    ofShutdownFreeImage();
    if (ofActiveApp) {
        ofActiveApp->exit();
    }
    ofDispatchEvent(ofAppEvents.exit, exitEventArgs);
    ofBaseApp* app = ofActiveApp;
    // Both pointers are cleared before the delete, so no callback or ofGetApplication reaches the
    // deleted application.
    ofActiveApp = nullptr;
    ofSetWindowApp(nullptr);
    delete app;
}

bool ofIsExiting() {
    return exitHandled;
}

int ofGetFrameCount() {
    return withWindow(0, [](ofAppBaseWindow& win) { return win.getFrameCount(); });
}

float ofGetSmoothedFrameRate() {
    return withWindow(0.0f, [](ofAppBaseWindow& win) { return win.getSmoothedFrameRate(); });
}

double ofGetFrameDuration() {
    return withWindow(0.0, [](ofAppBaseWindow& win) { return win.getFrameDuration(); });
}

void ofLimitFrameRate(int fps) {
    // 0 becomes 0.0f and removes the limit; the window turns other values into a millisecond
    // budget.
    withWindow([&](ofAppBaseWindow& win) { win.limitFrameRate(static_cast<float>(fps)); });
}

void ofSetNoCursor() {
    withWindow([](ofAppBaseWindow& win) { win.setNoCursor(); });
}

void ofSetArrowCursor() {
    withWindow([](ofAppBaseWindow& win) { win.setArrowCursor(); });
}

void ofMoveWindow(int x, int y) {
    withWindow([&](ofAppBaseWindow& win) { win.moveWindow(x, y); });
}

void ofResizeWindow(int w, int h) {
    withWindow([&](ofAppBaseWindow& win) { win.resizeWindow(w, h); });
}

int ofWindowLeft() {
    // Coordinates are truncated to int.
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getWindowLocation().x); });
}

int ofWindowTop() {
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getWindowLocation().y); });
}

int ofScreenWidth() {
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getScreenDimensions().x); });
}

int ofScreenHeight() {
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getScreenDimensions().y); });
}

int ofWindowWidth() {
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getWindowDimensions().x); });
}

int ofWindowHeight() {
    return withWindow(0, [](ofAppBaseWindow& win) { return int(win.getWindowDimensions().y); });
}

void ofEnablePixelProjection() {
    withWindow([](ofAppBaseWindow& win) { win.enablePixelProjection(); });
}

void ofDisablePixelProjection() {
    withWindow([](ofAppBaseWindow& win) { win.disablePixelProjection(); });
}

void ofToggleWindowState() {
    withWindow([](ofAppBaseWindow& win) { win.toggleWindowState(); });
}

void ofRequestFullScreen(bool full) {
    withWindow([&](ofAppBaseWindow& win) { win.requestFullScreen(full); });
}

int ofGetWindowState() {
    return withWindow(0, [](ofAppBaseWindow& win) { return win.getWindowState(); });
}

void ofSetTitle(std::string title) {
    withWindow([&](ofAppBaseWindow& win) { win.setTitle(title); });
}

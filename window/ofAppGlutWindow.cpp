/*
 * Drives a single GLUT window: it opens it, installs the plain-function callbacks GLUT calls, and
 * turns each callback into a call on the current application followed by a dispatch of the
 * matching framework event. All window state lives in module-level variables shared by the
 * callbacks and the ofAppGlutWindow methods; the methods mostly set flags and values that the next
 * frame reads. Calls go in order: openWindow, installCallbacks, then runLoop, which runs setup and
 * one update before entering the GLUT loop. Idle applies the frame limit and updates, then asks
 * for a redisplay; display applies pending window state, clears, draws, shows the frame and
 * records its timing.
 */
#include "ofAppGlutWindow.h"

#include "ofEvents.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofBaseApp.h"
#include "ofGlutCallbacks.h"
#include "ofGraphicsDefaults.h"
#include "ofLog.h"
#include "ofTime.h"
#include "platform_clock.h"
#include "platform_key_repeat.h"

namespace {

// Marks that no window position has been saved yet; going full screen saves one first.
constexpr int noSavedPosition = -1;
// Window states, the same numbers callers pass to openWindow and read back from getWindowState.
constexpr int windowedState = 0;
constexpr int fullScreenState = 1;
constexpr int gameModeState = 2;
// ESC as a character code; pressing it ends the process after the application and listeners have
// seen it.
constexpr unsigned char escapeKey = 27;

// Application the callbacks call into; null before runLoop or ofSetWindowApp and after the exit
// routine, and every use in this file checks it first.
ofBaseApp* ofWindowApp = nullptr;
// Size last reported by GLUT, on opening or through a reshape; getWindowDimensions returns it.
int ofCurrentWidth = 0;
int ofCurrentHeight = 0;
// Size the window returns to when leaving full screen, set on opening and by resizeWindow.
int ofRequestedWidth = 0;
int ofRequestedHeight = 0;
int ofSavedWindowX = noSavedPosition;
int ofSavedWindowY = noSavedPosition;
// Current state and whether it still has to be applied to GLUT on the next display; game mode is
// never switched away from once entered.
int ofWindowState = windowedState;
bool ofWindowStatePending = true;
bool ofPixelProjectionOn = true;
// When on, idle sleeps so that about ofFrameBudgetMs pass between one idle and the next.
bool ofFrameLimitOn = false;
int ofFrameBudgetMs = 0;
int ofLastIdleMs = 0;
// Frames drawn since the window opened, counted at the end of each display; mouse callbacks drop
// input while it is zero.
int ofFramesDrawn = 0;
// Frames since the last reshape or callback installation; finishFrame reads it.
int ofFramesSinceReshape = 0;
float ofPrevFrameTime = 0.0f;
double ofFrameDuration = 0.0;
// Both rates start at 60, so the smoothed rate moves from there rather than from zero.
float ofInstantFrameRate = 60.0f;
float ofSmoothedFrameRate = 60.0f;
int ofLastButton = 0;

// One argument object per callback, reused on every dispatch, so a listener that keeps a reference
// sees it overwritten by the next event of that kind.
ofEventArgs idleArgs, displayArgs, runLoopArgs;
ofMouseEventArgs passiveMotionArgs, motionArgs, mouseArgs;
ofKeyEventArgs keyboardArgs, keyboardUpArgs, specialArgs, specialUpArgs;
ofResizeEventArgs reshapeArgs;

// freeglut reports modifier and lock keys as special keys; a Windows program never sees them.
bool isModifierKey(int glutKey) {
    // Num Lock plus the range from left Shift to right Super are dropped, so applications never
    // see modifier keys as presses.
    return glutKey == GLUT_KEY_NUM_LOCK ||
           (glutKey >= GLUT_KEY_SHIFT_L && glutKey <= GLUT_KEY_SUPER_R);
}

// The wheel would otherwise arrive as clicks of buttons 3 and 4.
void onMouseWheel(int, int, int, int) {}

// freeglut hands only the vertical wheel to the wheel callback: the horizontal one still
// arrives as clicks of buttons 5 and 6.
bool isHorizontalWheel(int button) {
    return button == 5 || button == 6;
}

void applyPendingWindowState() {
    // Game mode has no switch to or from full screen, and with nothing pending the function
    // returns at once, so the GLUT calls below run only on a state change.
    if (ofWindowState == gameModeState || !ofWindowStatePending) {
        return;
    }
    if (ofWindowState == fullScreenState) {
        // The position is saved before taking the screen so the windowed branch can later put the
        // window back there.
        ofSavedWindowX = glutGet(GLUT_WINDOW_X);
        ofSavedWindowY = glutGet(GLUT_WINDOW_Y);
        glutFullScreen();
    } else {
        // Reshapes to the requested size; the first display also takes this branch, since every
        // window opens with the state pending.
        glutReshapeWindow(ofRequestedWidth, ofRequestedHeight);
        // Restore a position only once full screen has saved one.
        if (ofFramesDrawn > 0 && ofSavedWindowX != noSavedPosition) {
            glutPositionWindow(ofSavedWindowX, ofSavedWindowY);
        }
    }
    ofWindowStatePending = false;
}

void clearIfDue(bool autoClear) {
    // Without auto clear the picture builds up over frames, but the first three (ofFramesDrawn 0,
    // 1 and 2) are still cleared so drawing starts from the clear colour.
    if (autoClear || ofFramesDrawn <= 2) {
        ofClearToClearColor();
    }
}

void finishFrame(bool autoClear) {
    // With auto clear the back buffer is shown by a swap; otherwise drawing went straight to the
    // front buffer (see onDisplay), so it is flushed instead.
    if (autoClear) {
        glutSwapBuffers();
    } else if (ofFramesSinceReshape <= 2) {
        ofClearToClearColor();
    } else {
        glFlush();
    }
}

void recordFrameTime() {
    const float now = ofGetElapsedSeconds();
    const float dt = now - ofPrevFrameTime;
    // A gap under 10 microseconds leaves both rates unchanged, keeping 1/dt from blowing up,
    // though the duration is still stored. Example: dt 0.02 s gives an instant rate of 50 and a
    // smoothed rate of 0.9*60 + 0.1*50 = 59.
    if (dt > 0.00001) {
        ofInstantFrameRate = 1.0f / dt;
        ofSmoothedFrameRate = 0.9f * ofSmoothedFrameRate + 0.1f * ofInstantFrameRate;
    }
    ofFrameDuration = dt;
    ofPrevFrameTime = now;
}

// Callers check ofWindowApp before calling this.
void storeMouse(int x, int y) {
    ofWindowApp->mouseX = x;
    ofWindowApp->mouseY = y;
}

// The application hook runs before the framework listeners; args.key is filled just before the
// dispatch.
void dispatchKey(ofKeyEventArgs& args, ofEvent<ofKeyEventArgs>& event, int key, bool pressed) {
    if (ofWindowApp) {
        pressed ? ofWindowApp->keyPressed(key) : ofWindowApp->keyReleased(key);
    }
    args.key = key;
    ofDispatchEvent(event, args);
}

}  // namespace

void onIdle() {
    // The first frame is never delayed. Example: a 16 ms budget with 10 ms since the last idle
    // sleeps 6 ms; if more than the budget has passed, there is no sleep.
    if (ofFramesDrawn != 0 && ofFrameLimitOn) {
        // Wrapping difference: the elapsed count turns negative as an int after 2^31 ms.
        const int diff = static_cast<int>(static_cast<unsigned>(ofGetElapsedMs()) -
                                          static_cast<unsigned>(ofLastIdleMs));
        if (diff <= ofFrameBudgetMs) {
            platformSleepMs(ofFrameBudgetMs - diff);
        }
    }
    // Taken after the sleep, so the next interval counts update, display and the wait for events.
    ofLastIdleMs = ofGetElapsedMs();
    if (ofWindowApp) {
        ofWindowApp->update();
    }
    ofDispatchEvent(ofAppEvents.update, idleArgs);
    glutPostRedisplay();
}

void onDisplay() {
    // Applied at the start of a frame, so state requests made during the previous frame take
    // effect here.
    applyPendingWindowState();
    const int height = ofWindowHeight();
    // A window height of 0 becomes 1 for the viewport.
    glViewport(0, 0, ofWindowWidth(), height < 1 ? 1 : height);
    const bool autoClear = ofGetAutoClear();
    if (!autoClear) {
        // Without auto clear, drawing goes to the front buffer so it stays on screen across frames
        // instead of being replaced by a swap.
        glDrawBuffer(GL_FRONT);
    }
    clearIfDue(autoClear);
    if (ofPixelProjectionOn) {
        ofSetPixelProjection();
    }
    if (ofWindowApp) {
        ofWindowApp->draw();
    }
    ofDispatchEvent(ofAppEvents.draw, displayArgs);
    finishFrame(autoClear);
    ofFramesSinceReshape += 1;
    recordFrameTime();
    // Counted last, so during the very first draw the count is still 0.
    ofFramesDrawn += 1;
}

void onKeyboard(unsigned char key, int, int) {
    dispatchKey(keyboardArgs, ofAppEvents.keyPressed, key, true);
    // The press reaches the application and listeners first; exit then runs the routine registered
    // with atexit by ofRunApplication.
    if (key == escapeKey) {
        ofTerminateApp();
    }
}

void onKeyboardUp(unsigned char key, int, int) {
    dispatchKey(keyboardUpArgs, ofAppEvents.keyReleased, key, false);
}

void onSpecial(int key, int, int) {
    if (!isModifierKey(key)) {
        // Special keys are OR-ed with 256 to keep them apart from characters, e.g. F1 (GLUT code
        // 1) becomes 257.
        dispatchKey(specialArgs, ofAppEvents.keyPressed, key | 256, true);
    }
}

void onSpecialUp(int key, int, int) {
    if (!isModifierKey(key)) {
        dispatchKey(specialUpArgs, ofAppEvents.keyReleased, key | 256, false);
    }
}

void onPassiveMotion(int x, int y) {
    if (ofFramesDrawn == 0) {
        return;
    }
    if (ofWindowApp) {
        storeMouse(x, y);
        ofWindowApp->mouseMoved(x, y);
    }
    passiveMotionArgs.x = x;
    passiveMotionArgs.y = y;
    ofDispatchEvent(ofAppEvents.mouseMoved, passiveMotionArgs);
}

void onMotion(int x, int y) {
    if (ofFramesDrawn == 0) {
        return;
    }
    if (ofWindowApp) {
        storeMouse(x, y);
        // Reports ofLastButton, the button of the last press or release, since GLUT's motion
        // callback gives no button.
        ofWindowApp->mouseDragged(x, y, ofLastButton);
    }
    motionArgs.x = x;
    motionArgs.y = y;
    motionArgs.button = ofLastButton;
    ofDispatchEvent(ofAppEvents.mouseDragged, motionArgs);
}

void onMouse(int button, int state, int x, int y) {
    if (ofFramesDrawn == 0 || isHorizontalWheel(button)) {
        return;
    }
    if (ofWindowApp) {
        storeMouse(x, y);
        if (state == GLUT_DOWN) {
            ofWindowApp->mousePressed(x, y, button);
        } else if (state == GLUT_UP) {
            ofWindowApp->mouseReleased(x, y, button);
            // Both release hooks are called, the one with the position first.
            ofWindowApp->mouseReleased();
        }
    }
    mouseArgs.x = x;
    mouseArgs.y = y;
    mouseArgs.button = button;
    if (state == GLUT_DOWN) {
        ofDispatchEvent(ofAppEvents.mousePressed, mouseArgs);
    } else if (state == GLUT_UP) {
        ofDispatchEvent(ofAppEvents.mouseReleased, mouseArgs);
    }
    // Recorded after the dispatch for the drag events that follow.
    ofLastButton = button;
}

void onReshape(int w, int h) {
    ofCurrentWidth = w;
    ofCurrentHeight = h;
    if (ofWindowApp) {
        ofWindowApp->windowResized(w, h);
    }
    reshapeArgs.width = w;
    reshapeArgs.height = h;
    ofDispatchEvent(ofAppEvents.windowResized, reshapeArgs);
    // Restarts the count that finishFrame reads for the frames after a resize.
    ofFramesSinceReshape = 0;
}

void onWindowClose() {
    // freeglut closes the window again while the process exits, whatever its exit code.
    if (!ofIsExiting()) {
        // exit(0) runs the exit routine; if that routine is already running, the close came from
        // process exit and nothing more is done.
        std::exit(0);
    }
}

// Resets the shared state for a new window; ofCurrentWidth, ofCurrentHeight and ofWindowApp keep
// their values.
ofAppGlutWindow::ofAppGlutWindow() {
    ofRequestedWidth = 0;
    ofRequestedHeight = 0;
    ofSavedWindowX = noSavedPosition;
    ofSavedWindowY = noSavedPosition;
    ofWindowState = windowedState;
    ofWindowStatePending = true;
    ofPixelProjectionOn = true;
    ofFrameLimitOn = false;
    ofFrameBudgetMs = 0;
    ofLastIdleMs = 0;
    ofFramesDrawn = 0;
    ofFramesSinceReshape = 0;
    ofPrevFrameTime = 0.0f;
    ofFrameDuration = 0.0;
    ofInstantFrameRate = 60.0f;
    ofSmoothedFrameRate = 60.0f;
    ofLastButton = 0;
}

void ofAppGlutWindow::chooseDisplayMode() {
    // With no display string set, asks for a double-buffered RGBA window with alpha and depth.
    if (displayModeString.empty()) {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    } else {
        glutInitDisplayString(displayModeString.c_str());
    }
}

// GLUT fails on entering an impossible game mode, so it is asked first.
bool ofAppGlutWindow::enterGameMode(int w, int h) {
    char gameModeString[64];
    // For w 800 and h 600 the string is "800x600:32@60": size, 32-bit colour and a 60 Hz refresh.
    std::snprintf(gameModeString, sizeof gameModeString, "%dx%d:%d@%d", w, h, 32, 60);
    glutGameModeString(gameModeString);
    if (!glutGameModeGet(GLUT_GAME_MODE_POSSIBLE)) {
        ofWriteLog(OF_ERROR, "game mode error: selected format (%s) not available \n",
                   gameModeString);
        return false;
    }
    glutEnterGameMode();
    // GLEW is started only once entering game mode has made a current context.
    glewInit();
    ofCurrentWidth = glutGet(GLUT_WINDOW_WIDTH);
    ofCurrentHeight = glutGet(GLUT_WINDOW_HEIGHT);
    platformUsePressOnlyKeyRepeat();
    return true;
}

void ofAppGlutWindow::openWindow(int w, int h, int windowState) {
    // glutInit runs once per process, with a one-entry argument list.
    if (!glutGet(GLUT_INIT_STATE)) {
        int argc = 1;
        char programName[] = "eastfront";
        char* argv[] = {programName, nullptr};
        glutInit(&argc, argv);
    }
    chooseDisplayMode();
    // Set before the game-mode attempt; on failure the state falls back to windowed and an
    // ordinary window of w by h opens.
    ofWindowState = windowState;
    ofWindowStatePending = true;

    if (windowState == gameModeState) {
        if (enterGameMode(w, h)) {
            return;
        }
        // A window serves where game mode is impossible.
        ofWindowState = windowedState;
    }

    glutInitWindowSize(w, h);
    glutCreateWindow("");
    if (glewInit() != GLEW_OK) {
        ofWriteLog(OF_ERROR, "the OpenGL extension loader could not start");
    }
    ofApplyGraphicsDefaults();
    // The requested size is what GLUT actually made, so leaving full screen returns to it.
    ofRequestedWidth = ofCurrentWidth = glutGet(GLUT_WINDOW_WIDTH);
    ofRequestedHeight = ofCurrentHeight = glutGet(GLUT_WINDOW_HEIGHT);
    platformUsePressOnlyKeyRepeat();
}

void ofAppGlutWindow::installCallbacks() {
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutPassiveMotionFunc(onPassiveMotion);
    glutIdleFunc(onIdle);
    glutDisplayFunc(onDisplay);
    glutKeyboardFunc(onKeyboard);
    glutKeyboardUpFunc(onKeyboardUp);
    glutSpecialFunc(onSpecial);
    glutSpecialUpFunc(onSpecialUp);
    glutReshapeFunc(onReshape);
    glutMouseWheelFunc(onMouseWheel);
    glutCloseFunc(onWindowClose);
    // Counts frames from installation onward.
    ofFramesSinceReshape = 0;
}

void ofAppGlutWindow::runLoop(ofBaseApp* app) {
    ofWindowApp = app;
    // Setup and one update run before the loop, so the first draw follows an update; in each pair
    // the application hook comes before the listeners.
    if (app) {
        app->setup();
        app->update();
    }
    ofDispatchEvent(ofAppEvents.setup, runLoopArgs);
    ofDispatchEvent(ofAppEvents.update, runLoopArgs);
    glutMainLoop();
}

void ofAppGlutWindow::setNoCursor() {
    glutSetCursor(GLUT_CURSOR_NONE);
}

void ofAppGlutWindow::setArrowCursor() {
    glutSetCursor(GLUT_CURSOR_LEFT_ARROW);
}

void ofAppGlutWindow::moveWindow(int x, int y) {
    glutPositionWindow(x, y);
}

void ofAppGlutWindow::resizeWindow(int w, int h) {
    glutReshapeWindow(w, h);
    // Recorded so that leaving full screen later returns to this size.
    ofRequestedWidth = w;
    ofRequestedHeight = h;
}

int ofAppGlutWindow::getFrameCount() {
    return ofFramesDrawn;
}

float ofAppGlutWindow::getSmoothedFrameRate() {
    return ofSmoothedFrameRate;
}

double ofAppGlutWindow::getFrameDuration() {
    return ofFrameDuration;
}

ofPoint ofAppGlutWindow::getWindowLocation() {
    return ofPoint(glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y));
}

ofPoint ofAppGlutWindow::getWindowDimensions() {
    return ofPoint(ofCurrentWidth, ofCurrentHeight);
}

ofPoint ofAppGlutWindow::getScreenDimensions() {
    return ofPoint(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
}

void ofAppGlutWindow::limitFrameRate(float rate) {
    if (rate == 0.0f) {
        ofFrameLimitOn = false;
        return;
    }
    ofFrameLimitOn = true;
    // Example: 60 gives (1/60)*1000 = 16.67, truncated to a 16 ms budget; the smoothed rate
    // restarts at the target.
    ofFrameBudgetMs = static_cast<int>((1 / rate) * 1000.0);
    ofSmoothedFrameRate = rate;
}

void ofAppGlutWindow::setTitle(std::string title) {
    glutSetWindowTitle(title.c_str());
}

int ofAppGlutWindow::getWindowState() {
    return ofWindowState;
}

void ofAppGlutWindow::requestFullScreen(bool full) {
    const int wanted = full ? fullScreenState : windowedState;
    // Ignored in game mode or when already in the wanted state; otherwise applied on the next
    // display.
    if (ofWindowState != gameModeState && ofWindowState != wanted) {
        ofWindowState = wanted;
        ofWindowStatePending = true;
    }
}

void ofAppGlutWindow::toggleWindowState() {
    if (ofWindowState != gameModeState) {
        // Swaps windowed and full screen, applied on the next display.
        ofWindowState = ofWindowState == windowedState ? fullScreenState : windowedState;
        ofWindowStatePending = true;
    }
}

void ofAppGlutWindow::enablePixelProjection() {
    ofPixelProjectionOn = true;
}

void ofAppGlutWindow::disablePixelProjection() {
    ofPixelProjectionOn = false;
}

void ofAppGlutWindow::setDisplayModeString(std::string s) {
    // Read only by chooseDisplayMode, so it must be set before openWindow.
    displayModeString = s;
}

void ofSetWindowApp(ofBaseApp* app) {
    ofWindowApp = app;
}

void ofTerminateApp() {
    ofWriteLog(OF_VERBOSE, "GLUT OF app is being terminated!");
    std::exit(0);
}

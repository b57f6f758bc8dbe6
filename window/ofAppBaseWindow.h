/*
 * Defines the window interface behind the runner. Every method is virtual and does nothing or
 * returns zero or a default point, so a subclass overrides only what it supports.
 */
#pragma once

#include <string>

#include "ofTypes.h"

// Only a pointer to the app is used, so a forward declaration is enough.
class ofBaseApp;

// The window behind the runner; window states: 0 window, 1 full screen, 2 game mode.
class ofAppBaseWindow {
  public:
    virtual ~ofAppBaseWindow() = default;

    virtual void openWindow(int, int, int) {}
    virtual void installCallbacks() {}
    virtual void runLoop(ofBaseApp*) {}
    virtual void setNoCursor() {}
    virtual void setArrowCursor() {}
    virtual void moveWindow(int, int) {}
    virtual void resizeWindow(int, int) {}
    virtual int getFrameCount() { return 0; }
    virtual float getSmoothedFrameRate() { return 0.0f; }
    virtual double getFrameDuration() { return 0.0; }
    virtual ofPoint getWindowLocation() { return ofPoint(); }
    virtual ofPoint getWindowDimensions() { return ofPoint(); }
    virtual ofPoint getScreenDimensions() { return ofPoint(); }
    virtual void limitFrameRate(float) {}
    virtual void setTitle(std::string) {}
    // The default of 0 is the plain window state.
    virtual int getWindowState() { return 0; }
    virtual void requestFullScreen(bool) {}
    virtual void toggleWindowState() {}
    virtual void enablePixelProjection() {}
    virtual void disablePixelProjection() {}
};

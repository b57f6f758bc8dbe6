#pragma once

#include <string>

#include "ofAppBaseWindow.h"

// The one OpenGL window of the process, over GLUT; its state is module-level
// because GLUT calls its callbacks as plain functions.
class ofAppGlutWindow : public ofAppBaseWindow {
  public:
    ofAppGlutWindow();

    void openWindow(int w, int h, int windowState) override;
    void installCallbacks() override;
    void runLoop(ofBaseApp* app) override;
    void setNoCursor() override;
    void setArrowCursor() override;
    void moveWindow(int x, int y) override;
    void resizeWindow(int w, int h) override;
    int getFrameCount() override;
    float getSmoothedFrameRate() override;
    double getFrameDuration() override;
    ofPoint getWindowLocation() override;
    ofPoint getWindowDimensions() override;
    ofPoint getScreenDimensions() override;
    void limitFrameRate(float rate) override;
    void setTitle(std::string title) override;
    int getWindowState() override;
    void requestFullScreen(bool full) override;
    void toggleWindowState() override;
    void enablePixelProjection() override;
    void disablePixelProjection() override;

    void setDisplayModeString(std::string s);

  private:
    void chooseDisplayMode();
    bool enterGameMode(int w, int h);

    std::string displayModeString;
};

// The application the callbacks serve; the exit routine clears it.
void ofSetWindowApp(ofBaseApp* app);
void ofTerminateApp();

#pragma once

#include <string>

class ofAppBaseWindow;
class ofBaseApp;

// The framework serves one window and one application per process.
void ofOpenWindow(ofAppBaseWindow* window, int w, int h, int windowState);
void ofOpenWindow(int w, int h, int windowState);
void ofRunApplication(ofBaseApp* app);
ofBaseApp* ofGetApplication();
void ofSleepMs(int ms);
void ofSetVSync(bool on);
void ofHandleProcessExit();
// True once the exit routine has started: the process is on its way out.
bool ofIsExiting();

// Forwarders to the active window: with no window open they do nothing and return 0.
int ofGetFrameCount();
float ofGetSmoothedFrameRate();
double ofGetFrameDuration();
void ofLimitFrameRate(int fps);
void ofSetNoCursor();
void ofSetArrowCursor();
void ofMoveWindow(int x, int y);
void ofResizeWindow(int w, int h);
int ofWindowLeft();
int ofWindowTop();
int ofScreenWidth();
int ofScreenHeight();
int ofWindowWidth();
int ofWindowHeight();
void ofEnablePixelProjection();
void ofDisablePixelProjection();
void ofToggleWindowState();
void ofRequestFullScreen(bool full);
int ofGetWindowState();
void ofSetTitle(std::string title);

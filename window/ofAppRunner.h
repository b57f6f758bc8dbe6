#pragma once

#include <string>

class ofAppBaseWindow;
class ofBaseApp;

// The framework serves one window and one application per process.
// windowState: 0 window, 1 full screen, 2 GLUT game mode. The window stays the caller's.
void ofOpenWindow(ofAppBaseWindow* window, int w, int h, int windowState);
void ofOpenWindow(int w, int h, int windowState);
// Never returns. Takes the application, made with new: the exit routine deletes it.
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
// There is no limit until one is set; 0 removes it.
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
int ofGetWindowState();  // 0 window, 1 full screen, 2 game mode
void ofSetTitle(std::string title);

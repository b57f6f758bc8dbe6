#include "testApp.h"

#include "ofAppRunner.h"

void testApp::setup() { ofLimitFrameRate(60); }

void testApp::update() {}

void testApp::draw() {}

void testApp::keyPressed(int) {}

void testApp::keyReleased(int) {}

void testApp::mouseMoved(int, int) {}

void testApp::mouseDragged(int, int, int) {}

void testApp::mousePressed(int, int, int) {}

void testApp::mouseReleased(int, int, int) {}

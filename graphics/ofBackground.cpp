/*
 * Holds the clear colour and the auto-clear switch as shared state; setting the colour while
 * auto-clear is off clears the buffers to it at once.
 */
#include "ofBackground.h"

#include <GL/glew.h>

namespace {

bool ofAutoClear = true;
float ofClearColor[4] = {0, 0, 0, 1};

}  // namespace

void ofSetAutoClear(bool on) {
    ofAutoClear = on;
}

bool ofGetAutoClear() {
    return ofAutoClear;
}

float* ofGetClearColor() {
    return ofClearColor;
}

void ofSetClearColor(int r, int g, int b) {
    // Components 0 to 255 map to 0 to 1: 128 gives about 0.502.
    ofClearColor[0] = r / 255.0f;
    ofClearColor[1] = g / 255.0f;
    ofClearColor[2] = b / 255.0f;
    ofClearColor[3] = 1.0f;
    if (!ofAutoClear) {
        ofClearToClearColor();
    }
}

void ofClearToClearColor() {
    glClearColor(ofClearColor[0], ofClearColor[1], ofClearColor[2], ofClearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

#pragma once

// The colour the window clears to before each frame, and whether it clears at all.
void ofSetAutoClear(bool on);
bool ofGetAutoClear();
float* ofGetClearColor();  // r, g, b, a on a 0 to 1 scale
void ofSetClearColor(int r, int g, int b);
// Clears the colour and depth buffers to the clear colour.
void ofClearToClearColor();

#pragma once

#include "ofTypes.h"

// The drawing state: every setter changes GL or a module flag and mirrors the
// new value into the active style.

// Colour channels on a 0 to 255 scale, clamped.
void ofSetDrawColor(int r, int g, int b);
void ofSetDrawColor(int r, int g, int b, int a);
void ofSetDrawColorHex(int rgb);  // 0xRRGGBB, opaque

void ofEnableFill();
void ofDisableFill();  // outlines
void ofSetStrokeWidth(float width);

// 0: rectangles and textures placed by their top-left corner, 1: by their centre.
void ofSetRectOrigin(int origin);
int ofGetRectOrigin();

void ofEnableBlending();
void ofDisableBlending();

// Lines and outlines drawn afterwards go inside the smoothing wrapper.
void ofEnableLineSmoothing();
void ofDisableLineSmoothing();
// The wrapper: an attribute push with line smoothing and alpha blending, and its
// pop. A pop without a matching push does nothing.
void ofPushLineSmoothing();
void ofPopLineSmoothing();

// One of the GLU winding rules 100130..100134; used by the next shape.
void ofSetPolyMode(int mode);

// Whether textures allocated without an explicit target ask for rectangle textures.
bool ofRectangleTexturesEnabled();
void ofEnableRectangleTextures();
void ofDisableRectangleTextures();

// Module state read by the figures, shapes and textures.
ofStyle& ofActiveStyle();
constexpr float ofFillModeFill = 1.0f;
constexpr float ofFillModeOutline = 2.0f;
float ofFillMode();
bool ofLineSmoothing();
int ofPolyMode();
// Lines and outlines are smoothed: smoothing on and fill off.
bool ofSmoothedOutline();

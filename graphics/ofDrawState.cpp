/*
 * Keeps the drawing state. There are module flags for fill, rectangle origin, smoothing, winding
 * rule and rectangle textures, and GL holds the colour, line width and blending. Every setter also
 * mirrors its value into the style record that ofActiveStyle builds lazily. The getters read the
 * module flags, not the style. The line-smoothing push and pop are paired through a counter, so a
 * pop with no push leaves GL untouched.
 */
#include "ofDrawState.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "ofLog.h"

namespace {

// Holds one of ofFillModeFill or ofFillModeOutline; ofSmoothedOutline compares against them
// exactly.
float fillMode = ofFillModeFill;
int rectOrigin = 0;
bool lineSmoothing = false;
int polyMode = GLU_TESS_WINDING_ODD;
bool useRectangleTextures = true;
// Pushes made by the smoothing wrapper and not yet popped.
int smoothingPushes = 0;

float clampedUnit(int channel) {
    // Scales 0..255 to 0..1 and clamps. For example, 300 gives about 1.18 and becomes 1, and -5
    // becomes 0.
    const float unit = static_cast<float>(channel / 255.0);
    if (unit > 1.0f) {
        return 1.0f;
    }
    return unit < 0.0f ? 0.0f : unit;
}

bool isWindingRule(int mode) {
    // The range test relies on the GLU winding constants being contiguous from ODD to ABS_GEQ_TWO.
    return mode >= GLU_TESS_WINDING_ODD && mode <= GLU_TESS_WINDING_ABS_GEQ_TWO;
}

}  // namespace

ofStyle& ofActiveStyle() {
    // Built on first use and never destroyed: static records may draw before main,
    // and the exit routine after the other statics are gone.
    static ofStyle& style = *new ofStyle;
    return style;
}

float ofFillMode() {
    return fillMode;
}

bool ofLineSmoothing() {
    return lineSmoothing;
}

int ofPolyMode() {
    return polyMode;
}

bool ofSmoothedOutline() {
    return lineSmoothing && fillMode == ofFillModeOutline;
}

void ofSetDrawColor(int r, int g, int b, int a) {
    const float red = clampedUnit(r);
    const float green = clampedUnit(g);
    const float blue = clampedUnit(b);
    const float alpha = clampedUnit(a);
    // The style gets the clamped channels scaled back, so a request of 300 is stored as 255.
    ofActiveStyle().color = ofColor(red * 255, green * 255, blue * 255, alpha * 255);
    glColor4f(red, green, blue, alpha);
}

void ofSetDrawColor(int r, int g, int b) {
    ofSetDrawColor(r, g, b, 255);
}

void ofSetDrawColorHex(int rgb) {
    // For example, 0x336699 gives r = 51, g = 102 and b = 153, with alpha 255.
    ofSetDrawColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

void ofEnableFill() {
    fillMode = ofFillModeFill;
    ofActiveStyle().filled = true;
}

void ofDisableFill() {
    fillMode = ofFillModeOutline;
    ofActiveStyle().filled = false;
}

void ofSetStrokeWidth(float width) {
    glLineWidth(width);
    ofActiveStyle().strokeWidth = width;
}

void ofSetRectOrigin(int origin) {
    // Any other value keeps the previous origin, and the style is still rewritten with it.
    if (origin == 0 || origin == 1) {
        rectOrigin = origin;
    }
    ofActiveStyle().rectOrigin = rectOrigin;
}

int ofGetRectOrigin() {
    return rectOrigin;
}

void ofEnableBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ofActiveStyle().blending = true;
}

void ofDisableBlending() {
    glDisable(GL_BLEND);
    ofActiveStyle().blending = false;
}

void ofEnableLineSmoothing() {
    lineSmoothing = true;
    ofActiveStyle().smoothing = true;
}

void ofDisableLineSmoothing() {
    lineSmoothing = false;
    ofActiveStyle().smoothing = false;
}

void ofPushLineSmoothing() {
    // Saving the enable and colour-buffer bits lets the pop restore the earlier blend and
    // line-smoothing state together.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The count lets ofPopLineSmoothing ignore pops that have no matching push.
    ++smoothingPushes;
}

void ofPopLineSmoothing() {
    // Popping an attribute set the wrapper never pushed would undo someone else's.
    if (smoothingPushes == 0) {
        return;
    }
    --smoothingPushes;
    glPopAttrib();
}

void ofSetPolyMode(int mode) {
    if (isWindingRule(mode)) {
        polyMode = mode;
    } else {
        // An invalid rule is logged and the previous rule stays; the style is rewritten with that
        // previous rule.
        ofWriteLog(OF_ERROR, " error in ofSetPolyMode");
    }
    ofActiveStyle().polyMode = polyMode;
}

bool ofRectangleTexturesEnabled() {
    return useRectangleTextures;
}

void ofEnableRectangleTextures() {
    useRectangleTextures = true;
}

void ofDisableRectangleTextures() {
    useRectangleTextures = false;
}

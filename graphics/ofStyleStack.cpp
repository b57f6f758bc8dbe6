/*
 * Keeps a stack of saved drawing styles, newest at the front and at most 32 deep. ofSaveStyle
 * copies the active style onto it. ofRestoreStyle reapplies the newest through the public setters,
 * so dependent state such as the circle table is rebuilt.
 */
#include "ofStyleStack.h"

#include <cstddef>
#include <deque>

#include "ofDrawState.h"
#include "ofPrimitives.h"

namespace {

constexpr std::size_t maxSavedStyles = 32;

// Newest first. Built on first use and never destroyed, like the active style.
std::deque<ofStyle>& ofStyleStack() {
    static std::deque<ofStyle>& stack = *new std::deque<ofStyle>;
    return stack;
}

}  // namespace

ofStyle ofGetActiveStyle() {
    return ofActiveStyle();
}

void ofApplyStyle(ofStyle style) {
    // Colour components are cast to int before they reach the setter.
    ofSetDrawColor(static_cast<int>(style.color.r), static_cast<int>(style.color.g),
                   static_cast<int>(style.color.b), static_cast<int>(style.color.a));
    // A saved count below 2 leaves the current table as it is, because the setter ignores such
    // counts.
    ofSetCirclePointCount(style.circlePointCount);
    ofSetStrokeWidth(style.strokeWidth);
    ofSetRectOrigin(style.rectOrigin);
    ofSetPolyMode(style.polyMode);
    if (style.filled) {
        ofEnableFill();
    } else {
        ofDisableFill();
    }
    if (style.smoothing) {
        ofEnableLineSmoothing();
    } else {
        ofDisableLineSmoothing();
    }
    if (style.blending) {
        ofEnableBlending();
    } else {
        ofDisableBlending();
    }
}

void ofSaveStyle() {
    std::deque<ofStyle>& stack = ofStyleStack();
    stack.push_front(ofActiveStyle());
    // The 33rd save trims the back, which holds the oldest style.
    if (stack.size() > maxSavedStyles) {
        stack.resize(maxSavedStyles);
    }
}

void ofRestoreStyle() {
    std::deque<ofStyle>& stack = ofStyleStack();
    if (stack.empty()) {
        return;
    }
    // Copied out before the pop, so the style applied does not depend on the stack after it
    // changes.
    const ofStyle newest = stack.front();
    ofApplyStyle(newest);
    stack.pop_front();
}

/*
 * Defines the argument types and the single set of framework events. Each event is a Poco
 * FIFOEvent, which calls its delegates in the order they were added; ofDispatchEvent notifies them
 * with no sender.
 */
#pragma once

#include <Poco/FIFOEvent.h>
#include <Poco/Delegate.h>

struct ofEventArgs {};

struct ofKeyEventArgs {
    int key = 0;
};

struct ofMouseEventArgs {
    int x = 0;
    int y = 0;
    int button = 0;
};

struct ofResizeEventArgs {
    int width = 0;
    int height = 0;
};

struct ofAudioEventArgs {
    float* buffer = nullptr;
    int bufferSize = 0;
    int nChannels = 0;
};

template <typename T>
class ofEvent : public Poco::FIFOEvent<T> {
  public:
    virtual ~ofEvent() = default;
};

// Apart from the sound events, each is dispatched right after the matching ofBaseApp hook.
struct ofAppEventSet {
    ofEvent<ofEventArgs> setup;
    ofEvent<ofEventArgs> update;
    ofEvent<ofEventArgs> draw;
    ofEvent<ofEventArgs> exit;
    ofEvent<ofResizeEventArgs> windowResized;
    ofEvent<ofKeyEventArgs> keyPressed;
    ofEvent<ofKeyEventArgs> keyReleased;
    ofEvent<ofMouseEventArgs> mouseMoved;
    ofEvent<ofMouseEventArgs> mouseDragged;
    ofEvent<ofMouseEventArgs> mousePressed;
    ofEvent<ofMouseEventArgs> mouseReleased;
    ofEvent<ofAudioEventArgs> audioEventA;
    ofEvent<ofAudioEventArgs> audioEventB;
};

extern ofAppEventSet ofAppEvents;

// Calls every listener with no sender, outside the event's lock; listeners added
// during the dispatch are called from the next one.
template <typename T>
void ofDispatchEvent(ofEvent<T>& event, T& args) {
    event.notify(nullptr, args);
}

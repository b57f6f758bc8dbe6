/*
 * Pins down ofEvent dispatch through Recorder, a listener that appends one token per call to a
 * string, so the order and number of calls can be compared as text. The cases cover call order, a
 * listener added during dispatch, a disabled event and the starting state of the global
 * ofAppEvents.
 */
#include <gtest/gtest.h>

#include <string>

#include "ofEvents.h"

namespace {

struct Recorder {
    std::string calls;
    // Set only by the test whose listener adds to the event during dispatch; addsAnother
    // dereferences it, so it must point at that event first.
    ofEvent<ofKeyEventArgs>* event = nullptr;

    void first(const void* sender, ofKeyEventArgs& args) {
        EXPECT_EQ(sender, nullptr);
        calls += "1:" + std::to_string(args.key) + " ";
    }
    void second(const void*, ofKeyEventArgs&) { calls += "2 "; }
    void addsAnother(const void*, ofKeyEventArgs&) {
        calls += "adder ";
        *event += Poco::delegate(this, &Recorder::second);
    }
};

TEST(Events, DispatchCallsListenersInInsertionOrder) {
    ofEvent<ofKeyEventArgs> event;
    Recorder recorder;
    // second is added before first, so the expected "2 1:97 " shows that registration order, not
    // name, decides the order of calls.
    event += Poco::delegate(&recorder, &Recorder::second);
    event += Poco::delegate(&recorder, &Recorder::first);
    ofKeyEventArgs args;
    args.key = 97;
    ofDispatchEvent(event, args);
    EXPECT_EQ(recorder.calls, "2 1:97 ");
}

TEST(Events, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    ofEvent<ofKeyEventArgs> event;
    Recorder recorder;
    recorder.event = &event;
    event += Poco::delegate(&recorder, &Recorder::addsAnother);
    ofKeyEventArgs args;
    ofDispatchEvent(event, args);
    // Only the adder ran: second was added during this dispatch and is not called until the next
    // one.
    EXPECT_EQ(recorder.calls, "adder ");
    // Removing the adder keeps the second dispatch from adding second yet again, so exactly one "2
    // " follows.
    event -= Poco::delegate(&recorder, &Recorder::addsAnother);
    ofDispatchEvent(event, args);
    EXPECT_EQ(recorder.calls, "adder 2 ");
}

TEST(Events, DisabledEventCallsNobody) {
    ofEvent<ofKeyEventArgs> event;
    Recorder recorder;
    event += Poco::delegate(&recorder, &Recorder::second);
    event.disable();
    ofKeyEventArgs args;
    ofDispatchEvent(event, args);
    EXPECT_EQ(recorder.calls, "");
}

TEST(Events, CoreEventsStartEnabledAndEmpty) {
    EXPECT_TRUE(ofAppEvents.setup.isEnabled());
    EXPECT_TRUE(ofAppEvents.audioEventB.isEnabled());
    EXPECT_TRUE(ofAppEvents.mouseReleased.empty());
}

}  // namespace

/*
 * Drives the application runner against RecordingWindow, a window that appends each request it
 * gets to calls, so tests compare that list with the exact order the runner must produce. The free
 * forwarders either reach the window given to ofOpenWindow or, with no window, do nothing and
 * return zero. The last test runs a whole application: ofRunApplication installs callbacks and
 * runs the loop, and ofHandleProcessExit then ends the movie runtime, the app's exit hook, the
 * exit event and the application, in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "ofAppBaseWindow.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGlutCallbacks.h"
#include "ofQtUtils.h"
#include "ofSoundSystem.h"
#include "ofTime.h"
#include "platform_clock.h"
#include "platform_random.h"

// The runner over a window that only records what it is asked; no GL is needed.
namespace {

// Shared by every test and cleared before each one acts; tests compare it whole, so both content
// and order matter.
std::vector<std::string> calls;

void record(const std::string& call) {
    calls.push_back(call);
}

class RecordingWindow : public ofAppBaseWindow {
  public:
    void openWindow(int w, int h, int state) override {
        record("open " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(state));
    }
    void installCallbacks() override { record("callbacks"); }
    void runLoop(ofBaseApp* app) override {
        ofSetWindowApp(app);  // as the GLUT window's loop does
        // By now the generator is reseeded from the tick count and the clock restarted.
        record(std::string("loop ") + (app ? "app" : "none") + " elapsed " +
               std::to_string(ofGetElapsedMs()) + " draw " + std::to_string(platformRand()));
    }
    void setNoCursor() override { record("no cursor"); }
    void setArrowCursor() override { record("arrow"); }
    void moveWindow(int x, int y) override {
        record("move " + std::to_string(x) + " " + std::to_string(y));
    }
    void resizeWindow(int w, int h) override {
        record("resize " + std::to_string(w) + " " + std::to_string(h));
    }
    int getFrameCount() override { return 12; }
    float getSmoothedFrameRate() override { return 59.5f; }
    double getFrameDuration() override { return 0.25; }
    // Fractional answers let the tests check that the integer forwarders truncate toward zero:
    // -3.7 becomes -3, 20.9 becomes 20 and 799.9 becomes 799.
    ofPoint getWindowLocation() override { return ofPoint(-3.7f, 20.9f); }
    ofPoint getWindowDimensions() override { return ofPoint(799.9f, 600.5f); }
    ofPoint getScreenDimensions() override { return ofPoint(1280.99f, 1024.0f); }
    void limitFrameRate(float rate) override { record("limit " + std::to_string(rate)); }
    void setTitle(std::string title) override { record("title " + title); }
    int getWindowState() override { return 1; }
    void requestFullScreen(bool full) override { record(full ? "full" : "windowed"); }
    void toggleWindowState() override { record("toggle"); }
    void enablePixelProjection() override { record("projection on"); }
    void disablePixelProjection() override { record("projection off"); }
};

// Every forwarder once; the window's answers as the forwarders return them.
std::vector<double> useEveryForwarder() {
    ofLimitFrameRate(60);
    ofLimitFrameRate(0);
    ofSetNoCursor();
    ofSetArrowCursor();
    ofMoveWindow(4, 5);
    ofResizeWindow(640, 480);
    ofEnablePixelProjection();
    ofDisablePixelProjection();
    ofToggleWindowState();
    ofRequestFullScreen(true);
    ofRequestFullScreen(false);
    ofSetTitle("Ostfront");
    // The ten answers in a fixed order; only the smoothed rate and frame duration keep their
    // fractions.
    return {double(ofGetFrameCount()), ofGetSmoothedFrameRate(), ofGetFrameDuration(),
            double(ofWindowLeft()),    double(ofWindowTop()),    double(ofScreenWidth()),
            double(ofScreenHeight()),  double(ofWindowWidth()),  double(ofWindowHeight()),
            double(ofGetWindowState())};
}

TEST(Runner, WithoutAWindowForwardersDoNothingAndReturnZero) {
    calls.clear();
    // With no window, every forwarder below must neither crash nor record anything.
    ofOpenWindow(nullptr, 800, 600, 0);
    EXPECT_EQ(useEveryForwarder(), std::vector<double>(10, 0.0));
    EXPECT_TRUE(calls.empty());
}

TEST(Runner, ForwardersReachTheWindowAndTruncateTowardZero) {
    RecordingWindow window;
    calls.clear();
    ofOpenWindow(&window, 800, 600, 2);
    const std::vector<double> results = useEveryForwarder();
    // Detaches the stack window before it goes out of scope, so later tests do not forward into
    // it.
    ofOpenWindow(nullptr, 0, 0, 0);
    EXPECT_EQ(results, (std::vector<double>{12, 59.5, 0.25, -3, 20, 1280, 1024, 799, 600, 1}));
    const std::vector<std::string> expected = {
        "open 800 600 2", "limit 60.000000", "limit 0.000000", "no cursor",      "arrow",
        "move 4 5",       "resize 640 480",  "projection on",  "projection off", "toggle",
        "full",           "windowed",        "title Ostfront"};
    EXPECT_EQ(calls, expected);
}

// Predicts the loop's draw: the first value after seeding with the fake clock's 90000.
int drawFromSeed(unsigned seed) {
    platformSrand(seed);
    return platformRand();
}

struct ExitingApp : ofBaseApp {
    ~ExitingApp() override { record("deleted"); }
    void keyPressed(int key) override { record("key " + std::to_string(key)); }
    void exit() override {
        // Reads the sound state at the moment of the hook; any status other than PLATFORM_SOUND_OK
        // counts as closed. The expected list requires closed, so sound shuts down before this
        // hook runs.
        const bool soundClosed = platformSoundUpdate(ofSoundGetSystem()) != PLATFORM_SOUND_OK;
        record(std::string("exit hook, sound ") + (soundClosed ? "closed" : "open"));
    }
};

struct ExitListener {
    void onExit(const void*, ofEventArgs&) { record("exit event"); }
};

struct RecordingMovieRuntime : PlatformMovieRuntime {
    PlatformMovieError initialise(int32_t) override { return PLATFORM_MOVIE_NO_ERROR; }
    PlatformMovieError enterToolbox() override { return PLATFORM_MOVIE_NO_ERROR; }
    void exitToolbox() override { record("movie toolbox left"); }
    void terminate() override { record("movie runtime ended"); }
    void beginUpdate(uint32_t) override {}
    void endUpdate(uint32_t) override {}
};

// The last test of this program: the exit routine runs here and not again at exit.
TEST(Runner, RunsTheLoopThenExitsInOrderOnce) {
    RecordingWindow window;
    RecordingMovieRuntime movieRuntime;
    ExitListener listener;
    platformMovieSetRuntime(&movieRuntime);
    ofStartQuickTime();
    ofSoundInitSystem();
    platformSetClockSource(fakeClock);
    // The fake clock stands at 90000 and does not advance, so the loop's draw must equal the first
    // draw after seeding 90000.
    fakeNow = 90000;
    calls.clear();

    // Allocated with new and never deleted here: the expected "deleted" entry shows that the exit
    // path deletes it.
    auto* app = new ExitingApp();
    app->mouseX = 5;
    app->mouseY = 6;
    ofAppEvents.exit += Poco::delegate(&listener, &ExitListener::onExit);
    ofOpenWindow(&window, 800, 600, 0);
    ofRunApplication(app);
    // The mouse fields set to 5 and 6 come back as 0, so running the application clears them.
    EXPECT_EQ(app->mouseX, 0);
    EXPECT_EQ(app->mouseY, 0);
    EXPECT_EQ(ofGetApplication(), app);

    // Called twice, yet each exit step appears only once in the expected list, so the second call
    // must do nothing.
    ofHandleProcessExit();
    ofHandleProcessExit();
    onKeyboard('k', 0, 0);  // a late key reaches no deleted application
    ofAppEvents.exit -= Poco::delegate(&listener, &ExitListener::onExit);
    EXPECT_EQ(ofGetApplication(), nullptr);
    // Window open, callbacks, loop, then movie toolbox, movie runtime, the app's exit hook, the
    // exit event and, last, deletion.
    const std::vector<std::string> expected = {
        "open 800 600 0",
        "callbacks",
        "loop app elapsed 0 draw " + std::to_string(drawFromSeed(90000)),
        "movie toolbox left",
        "movie runtime ended",
        "exit hook, sound closed",
        "exit event",
        "deleted"};
    EXPECT_EQ(calls, expected);
    ofOpenWindow(nullptr, 0, 0, 0);
    platformSetClockSource(nullptr);
    platformMovieSetRuntime(nullptr);
}

}  // namespace

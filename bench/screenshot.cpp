// Saves a picture of a game in progress, for the README: a few seasons played with the
// Party supported, then the frame a player sees while choosing the next plan.

#include <Poco/Delegate.h>

#include <cstdio>
#include <memory>
#include <string>

#include "campaignState.h"
#include "headless_game.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "platform_clock.h"

namespace {

constexpr int keyF5 = 256 + 5;
constexpr int seasonsPlayed = 6;

const char* savedFrame = nullptr;

// Set-up seeds the generator from the tick count: a fixed count gives the same picture
// on every run.
uint32_t tickCountOfTheSameGame() {
    return 1941;
}

// Runs after the draw hook, before the display callback swaps the frame away.
void saveFrame(const void*, ofEventArgs&) {
    ofImage screen;
    screen.captureScreen(0, 0, ofWindowWidth(), ofWindowHeight());
    screen.saveToFile(savedFrame);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png (an absolute path)\n", argv[0]);
        return 2;
    }
    ofAppGlutWindow window;
    openGameWindow(window);
    auto app = std::make_unique<testApp>();
    platformSetClockSource(tickCountOfTheSameGame);
    startGameInWindow(*app);
    platformSetClockSource(nullptr);
    app->keyPressed(keyF5);
    for (int season = 0; season < seasonsPlayed; ++season) {
        playSeason(*app);
    }
    app->keyPressed('2');
    savedFrame = argv[1];
    ofAppEvents.draw += Poco::delegate(&saveFrame);
    drawFrame();
    ofAppEvents.draw -= Poco::delegate(&saveFrame);
    ofSetWindowApp(nullptr);
    return 0;
}

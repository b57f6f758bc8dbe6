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
#include "ofRandom.h"

namespace {

constexpr int keyF5 = 256 + 5;
constexpr int seasonsPlayed = 6;

const char* savedFrame = nullptr;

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
    startGame(*app);
    ofReseedRandom(1941);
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

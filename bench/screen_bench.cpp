// Times the game screen under a real window: the start to the first drawn frame, the
// time per frame of the full screen at three moments of a war (median and 99th
// percentile), and the cost per call of the framework operations the screen uses.
// Frames are drawn back to back through the display callback, so the frame limit of
// the idle callback never sleeps between them.

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "campaignState.h"
#include "headless_game.h"
#include "ofAppRunner.h"
#include "ofBitmapFont.h"
#include "ofCurves.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofRandom.h"
#include "ofShapes.h"

namespace {

using benchClock = std::chrono::steady_clock;

constexpr int framesPerMoment = 300;
constexpr int callsPerOperation = 2000;
constexpr int keyF5 = 256 + 5;

// A double in milliseconds keeps the fraction of frames that take less than a millisecond.
double millisecondsSince(benchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(benchClock::now() - start).count();
}

void reportFrames(const char* moment) {
    std::vector<double> times;
    times.reserve(framesPerMoment);
    for (int i = 0; i < framesPerMoment; ++i) {
        const auto start = benchClock::now();
        drawFrame();
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    // For an even count, this takes the upper of the two middle samples: index 150 of 300.
    const double median = times[times.size() / 2];
    // The 99th percentile is the sample at rank ceil(0.99 × count); for 300 frames that is index
    // 296, so only three frames are slower.
    const auto p99Index = static_cast<size_t>(std::ceil(0.99 * times.size())) - 1;
    std::printf("frame, %-34s median %7.3f ms   p99 %7.3f ms\n", moment, median, times[p99Index]);
}

void reportCall(const char* name, const std::function<void()>& call) {
    // GL work is finished before and after the loop, so the timed span holds the work these calls
    // queue, and none left over from earlier drawing.
    glFinish();
    const auto start = benchClock::now();
    for (int i = 0; i < callsPerOperation; ++i) {
        call();
    }
    glFinish();
    // Milliseconds over 2000 calls, times 1000, gives microseconds per call.
    std::printf("call,  %-34s %8.2f us\n", name,
                1000.0 * millisecondsSince(start) / callsPerOperation);
}

void reportFrameworkCalls(testApp& app) {
    ofSetDrawColor(255, 255, 255);
    ofSetStrokeWidth(1);
    reportCall("ofSetDrawColor", [] { ofSetDrawColor(200, 200, 200, 100); });
    reportCall("ofSetStrokeWidth", [] { ofSetStrokeWidth(1); });
    // Outline shapes are timed with fill off and the filled ones after ofEnableFill; fill is
    // turned off again at the end.
    ofDisableFill();
    reportCall("ofRenderRect, outline", [] { ofRenderRect(920, 60, 330, 50); });
    reportCall("ofRenderLine", [] { ofRenderLine(905, 85, 920, 85); });
    reportCall("ofRenderCircle, ring", [] { ofRenderCircle(400, 300, 10); });
    reportCall("ofRenderEllipse, ring", [] { ofRenderEllipse(400, 300, 14.4f, 5.4f); });
    reportCall("ofRenderBezier", [] { ofRenderBezier(250, 20, 255, 35, 260, 65, 280, 190); });
    reportCall("shape of 8 vertices, open", [] {
        ofStartShape();
        for (int i = 0; i < 8; ++i) {
            // x alternates between 300 and 318, and y is 300 for the first four vertices and 309
            // for the last four.
            ofAddVertex(300 + 18 * (i % 2), 300 + 9 * (i / 4));
        }
        ofFinishShape(false);
    });
    ofEnableFill();
    reportCall("ofRenderRect, filled", [] { ofRenderRect(300, 300, 18, 9); });
    reportCall("ofRenderCircle, disc", [] { ofRenderCircle(400, 300, 10); });
    reportCall("TrueType text, 19 characters",
               [&] { app.appFont.drawText("Recommend this plan", 930, 307); });
    reportCall("bitmap text, 5 characters", [] { ofRenderBitmapText("ENTER", 1205, 295); });
    reportCall("map image 900 x 690", [&] { app.mapImage.draw(0, 0); });
    reportCall("photo 330 x 250", [&] { app.photos[1].draw(920, 410); });
    ofDisableFill();
}

}  // namespace

int main() {
    // The clock starts before the window opens, so the first figure covers the window, set-up and
    // the first frame.
    const auto start = benchClock::now();
    ofAppGlutWindow window;
    openGameWindow(window);
    auto app = std::make_unique<testApp>();
    startGameInWindow(*app);
    drawFrame();
    std::printf("start to the first drawn frame: %.1f ms\n", millisecondsSince(start));

    // A fixed seed, so that each run plays the same war.
    ofReseedRandom(1941);
    reportFrames("at the start");

    app->keyPressed(keyF5);
    // At most ten seasons, stopping early if the war ends first.
    for (int season = 0; season < 10 && !warOver; ++season) {
        playSeason(*app);
    }
    app->keyPressed('1');
    reportFrames("mid-war, spots and counters");

    // Seasons are played until the war is over, so these frames are drawn with the end overlay.
    while (!warOver) {
        playSeason(*app);
    }
    reportFrames("with the end overlay");

    reportFrameworkCalls(*app);
    // The window stops pointing at the app before main returns and the unique_ptr destroys it.
    ofSetWindowApp(nullptr);
    return 0;
}

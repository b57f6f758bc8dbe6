/*
 * Runs the per-frame animation on shared module-level records. The background colour creeps one
 * unit per channel toward a seasonal target, and while frontsMoving is set each front's four
 * points step by random amounts toward their target lines. update drifts the colour first, then
 * advances the fronts, and only then re-aims the colour, so a new season's colour starts to show
 * on the next frame. Clearing relayoutUnits during the advance makes drawUnits show last season's
 * translucent counters, after turn 1, instead of laying out new ones.
 */
#include "campaignState.h"
#include "ofRandom.h"
#include "testApp.h"

namespace {

void stepToward(int& channel, int target) {
    if (channel < target) {
        channel += 1;
    }
}

void stepBackToward(int& channel, int target) {
    if (channel > target) {
        channel -= 1;
    }
}

// Each channel moves by one toward the target of the previous update.
void driftBackground() {
    // Raising and then lowering cannot overshoot. A channel below its target gains one and is then
    // at or below it, so the lowering pass leaves it alone; for example, 200 aiming at 220 becomes
    // 201.
    stepToward(backgroundColour.r, backgroundTarget.r);
    stepToward(backgroundColour.g, backgroundTarget.g);
    stepToward(backgroundColour.b, backgroundTarget.b);
    stepBackToward(backgroundColour.r, backgroundTarget.r);
    stepBackToward(backgroundColour.g, backgroundTarget.g);
    stepBackToward(backgroundColour.b, backgroundTarget.b);
}

int animationStep(front& line) {
    // lastStep keeps only the most recent draw, across every point of this front.
    line.lastStep = static_cast<int>(ofRandomBetween(1, 4));
    return line.lastStep;
}

// A step of 1 to 3 may overshoot; the second pass brings an overshooting point back.
void advanceFront(front& line) {
    // A point already exactly on its target is left alone. The correction step is drawn afresh, so
    // arrival can take several frames.
    for (int k = 0; k < 4; ++k) {
        if (line.currentLine[k].x < line.targetLine[k].x) {
            line.currentLine[k].x += animationStep(line);
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (line.currentLine[k].x > line.targetLine[k].x) {
            line.currentLine[k].x -= animationStep(line);
        }
    }
    bool atTarget = true;
    for (int k = 0; k < 4; ++k) {
        atTarget = atTarget && line.currentLine[k].x == line.targetLine[k].x;
    }
    if (atTarget) {
        // arrived is only ever set here, never cleared.
        line.arrived = true;
    }
}

void animateFronts() {
    relayoutUnits = false;
    for (front* line : {&northFront, &centerFront, &southFront}) {
        advanceFront(*line);
    }
    if (northFront.arrived && centerFront.arrived && southFront.arrived) {
        frontsMoving = false;
    }
}

void aimAtSeasonColour() {
    constexpr colourRGB seasonColours[] = {
        {220, 255, 220}, {200, 245, 200}, {250, 220, 250}, {255, 255, 255}};
    // Any seasonIndex outside 1 to 4 leaves the previous target in place; for example, 3 aims at
    // {250, 220, 250}.
    if (seasonIndex >= 1 && seasonIndex <= 4) {
        backgroundTarget = seasonColours[seasonIndex - 1];
    }
}

}  // namespace

void testApp::update() {
    driftBackground();
    if (frontsMoving) {
        animateFronts();
    }
    aimAtSeasonColour();
}

#include "campaignState.h"
#include "ofCurves.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofShapes.h"
#include "testApp.h"

// The fronts as one curve from the top of the map to the bottom, the arrows of a
// season's advance and the overlay of the places to take and to hold.

namespace {

using frontLineOf = frontLine front::*;

void renderBezier(linePoint start, linePoint control1, linePoint control2, linePoint end) {
    ofRenderBezier(start.x, start.y, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
}

// Four Bezier pieces joined end to start: North into the centre, through the centre,
// and down through the south at fixed distances above its first point.
void drawFrontChain(frontLineOf lineOf) {
    const frontLine& north = northFront.*lineOf;
    const frontLine& centre = centerFront.*lineOf;
    const frontLine& south = southFront.*lineOf;
    const linePoint southEntry{south[3].x, south[0].y - 100};
    renderBezier(north[0], north[1], north[2], centre[0]);
    renderBezier(centre[0], centre[1], centre[2], centre[2]);
    renderBezier(centre[2], centre[3], {south[2].x, south[0].y - 200}, southEntry);
    renderBezier(southEntry, {south[1].x, south[2].y}, {south[2].x, south[2].y}, south[3]);
}

// The places east of the start line: Leningrad, Moscow and the south.
void drawEasternObjectives(ofTrueTypeFont& font, const std::string& heading) {
    font.drawText(heading, 712, 200);
    ofRenderLine(700, 190, 600, 187);
    ofRenderLine(700, 180, 444, 32);
    ofRenderLine(750, 210, 797, 416);
    ofRenderCircle(430, 27, 25);
    ofRenderCircle(610, 187, 25);
    ofRenderCircle(800, 435, 30);
}

// Berlin, in the west.
void drawWesternObjective(ofTrueTypeFont& font, const std::string& heading) {
    font.drawText(heading, 83, 190);
    ofRenderLine(83, 190, 30, 265);
    ofRenderCircle(30, 268, 20);
}

}  // namespace

void testApp::drawFronts() {
    ofSetDrawColor(20, 20, 20);
    ofSetStrokeWidth(1);
    drawFrontChain(&front::previousLine);
    ofSetDrawColor(255, 0, 0);
    ofSetStrokeWidth(2);
    drawFrontChain(frontsMoving ? &front::currentLine : &front::targetLine);
    if (!frontsMoving && turnNumber > 1) {
        drawAdvanceArrows();
    }
    ofSetDrawColor(255, 255, 255);
}

void testApp::drawAdvanceArrows() {
    ofSetDrawColor(120, 20, 20);
    ofSetStrokeWidth(2);
    // The south arrow stands at the target's first point, the others at its second.
    const struct {
        const front& shown;
        int pointForY;
    } arrows[] = {{northFront, 1}, {centerFront, 1}, {southFront, 0}};
    for (const auto& arrow : arrows) {
        const frontLine& target = arrow.shown.targetLine;
        const frontLine& previous = arrow.shown.previousLine;
        const int half = (target[0].x - previous[0].x) / 2;
        if (half > 10 || half < -10) {
            drawArrow(previous[0].x, target[arrow.pointForY].y, half, 10);
        }
    }
}

void testApp::drawArrow(int x, int y, int length, int height) {
    ofStartShape();
    ofAddVertex(x, y);
    ofAddVertex(x + length, y);
    ofAddVertex(x + length, y - height);
    ofAddVertex(x + 1.8 * length, y + 2 * height);
    ofAddVertex(x + length, y + 5 * height);
    ofAddVertex(x + length, y + 4 * height);
    ofAddVertex(x, y + 4 * height);
    ofFinishShape(false);
}

void testApp::drawObjectives() {
    if (!showObjectives) {
        return;
    }
    ofSetDrawColor(60, 60, 60);
    if (okh.isPlayer) {
        drawEasternObjectives(appFont, "Objectives");
        drawWesternObjective(appFont, "Defend");
    } else if (stavka.isPlayer) {
        drawWesternObjective(appFont, "Objective");
        drawEasternObjectives(appFont, "Defend");
    }
}

#include "campaignState.h"
#include "ofAppRunner.h"
#include "ofBitmapFont.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofTextConversions.h"
#include "testApp.h"

// The draw hook: the whole screen, painted from the campaign records every frame.

namespace {

// Only the player's status line is drawn; the text is kept in the high command.
void drawStatusLine(highCommand& command, float y) {
    if (!command.isPlayer) {
        return;
    }
    command.statusText = command.name;
    command.statusText += ", supplies:";
    command.statusText += ofFormatNumber(command.supplies);
    command.statusText += command.gloryText;
    sharedFont.drawText(command.statusText, 930, y);
}

// An outline rising from y 120 by half the supplies: grey for the Axis, red for the Soviets.
void drawSupplyBar(const highCommand& command) {
    if (command.isAxis) {
        ofSetDrawColor(125, 125, 125);
    } else {
        ofSetDrawColor(255, 0, 0);
    }
    ofRenderRect(command.isAxis ? 670 : 870, 120, 10, -(command.supplies / 2));
    ofSetDrawColor(255, 255, 255);
}

void drawFateLines(const highCommand& command) {
    if (!command.isPlayer) {
        return;
    }
    sharedFont.drawText("In victory your fate is: " + command.victoryFate, 10, 705);
    sharedFont.drawText("In defeat your fate is: " + command.defeatFate, 10, 720);
}

// A solid disc over the spot while the player fully supports the Party.
void drawSpotDisc(const highCommand& command, const mapSpot& spot) {
    if (command.isPlayer && command.partySupport) {
        ofEnableFill();
        ofSetDrawColor(205, 0, 0, 90);
        ofRenderCircle(spot.x, spot.y, spot.radius);
        ofSetDrawColor(255, 255, 255);
    }
}

// Faint red rings; spots never placed lie off the window and are drawn there all the same.
void drawMapSpots() {
    for (const mapSpot& spot : mapSpots) {
        ofDisableFill();
        ofSetDrawColor(205, 0, 0, 30);
        ofRenderCircle(spot.x, spot.y, spot.radius);
        ofSetDrawColor(255, 255, 255);
        drawSpotDisc(okh, spot);
        drawSpotDisc(stavka, spot);
    }
}

}  // namespace

void testApp::draw() {
    ofSetDrawColor(backgroundColour.r, backgroundColour.g, backgroundColour.b);
    mapImage.draw(0, 0);
    ofSetDrawColor(255, 255, 255, 50);
    photos[currentPhotoSlot()].draw(920, 410);
    ofDisableFill();
    ofSetDrawColor(255, 255, 255);

    drawUnits();
    drawFronts();
    drawObjectives();

    drawStatusLine(okh, 20);
    drawSupplyBar(okh);
    drawStatusLine(stavka, 35);
    drawSupplyBar(stavka);
    drawFateLines(okh);
    drawFateLines(stavka);

    ofSetDrawColor(0, 0, 0);
    appFont.drawText(seasonTitle, 725, 45);
    ofSetDrawColor(255, 255, 255);

    if (screenMode == "drawplans" || screenMode == "battlereport") {
        drawPlanPanel();
    }
    if (screenMode == "drawplans") {
        drawPlanOptions();
    }
    drawMessagePanel();

    ofSetStrokeWidth(1);
    drawMapSpots();
    if (warOver) {
        drawEndScreen();
    }
    if (showFrameRate) {
        ofRenderBitmapText("frame rate: " + ofFormatNumber(ofGetSmoothedFrameRate(), 2), 920, 700);
    }
}

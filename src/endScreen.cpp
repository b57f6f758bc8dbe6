#include "campaignState.h"
#include "ofBitmapFont.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofTextConversions.h"
#include "testApp.h"

// The closing panel over the map once the war has ended: the outcome, the player's
// fate and the number of dead.

namespace {

// Both flags set means an armistice.
const char* outcomeTitle() {
    if (axisWon && sovietWon) {
        return "The war ends in armistice";
    }
    if (axisWon) {
        return "The war ends in an Axis victory";
    }
    if (sovietWon) {
        return "The war ends in a Soviet victory";
    }
    return nullptr;
}

// A side whose own flag is set, in victory or in an armistice, earns its victory fate.
void drawPlayerFate(ofTrueTypeFont& font, const highCommand& command, const std::string& label,
                    bool ownSideWon) {
    if (!command.isPlayer || !(axisWon || sovietWon)) {
        return;
    }
    font.drawText(label, 20, 180);
    font.drawText(ownSideWon ? command.victoryFate : command.defeatFate, 20, 200);
}

}  // namespace

void testApp::drawEndScreen() {
    ofEnableFill();
    ofEnableBlending();
    ofSetDrawColor(100, 100, 100, 207);
    ofRenderRect(10, 20, 880, 400);
    ofSetDrawColor(255, 255, 255);
    if (const char* title = outcomeTitle()) {
        appFont.drawText(title, 220, 50);
    }
    drawPlayerFate(appFont, okh, "OKH fate    : ", axisWon);
    drawPlayerFate(appFont, stavka, "STAVKA fate : ", sovietWon);
    appFont.drawText(ofFormatNumber(deathCounts.total) + " people died in the war you helped plan",
                     20, 300);
    ofRenderBitmapText("ESC to QUIT", 730, 395);
}

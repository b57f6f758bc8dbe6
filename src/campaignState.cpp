#include "campaignState.h"

#include <algorithm>

#include "ofRandom.h"

// Everything whose construction order matters is defined here, in that order: the
// high commands load the shared font, so it comes first, and the map spots draw
// from the generator before anything seeds it.

namespace {

std::array<std::string, messageLogLines> clearedMessageLog() {
    std::array<std::string, messageLogLines> log;
    std::fill_n(log.begin(), usedMessageLines, " ");
    return log;
}

// Spots start off the map, left of and above the window.
std::array<mapSpot, mapSpotCount> offMapSpots() {
    std::array<mapSpot, mapSpotCount> spots;
    for (mapSpot& spot : spots) {
        spot.x = static_cast<int>(ofRandomBetween(-300, -800));
        spot.y = static_cast<int>(ofRandomBetween(-300, -700));
        spot.radius = ofRandomBetween(0, 4);
    }
    return spots;
}

}  // namespace

ofTrueTypeFont sharedFont;
std::string seasonTitle;
std::string screenMode;
unitArray sovietUnits;
unitArray axisUnits;
planOptions axisPlanOptions;
planOptions sovietPlanOptions;
plan sovietPlan;
plan axisPlan;
front northFront;
front centerFront;
front southFront;
std::array<std::string, messageLogLines> messageLog = clearedMessageLog();
int messageTextSize = 12;
std::array<std::string, 5> seasonNames;
std::array<std::string, yearNameCount> yearNames;
highCommand okh;
highCommand stavka;
std::array<mapSpot, mapSpotCount> mapSpots = offMapSpots();
colourRGB backgroundTarget{0, 255, 0};

int turnNumber = 0;
int seasonIndex = 0;
int yearIndex = 0;
bool frontsMoving = false;
bool relayoutUnits = true;
bool showObjectives = true;
bool showFrameRate = false;
bool warOver = false;
bool axisWon = false;
bool sovietWon = false;
bool partySupport = false;
bool axisOverruled = false;
bool sovietOverruled = false;
int axisChoice = 0;
int sovietChoice = 0;
counterCountTable counterCounts;
counterCountTable previousCounterCounts;
deathTally deathCounts;
colourRGB backgroundColour;
int nextSpot = 0;

highCommand::highCommand() {
    sharedFont.loadFont("arial.ttf", 0);
}

void pushMessage(const std::string& text) {
    std::move(messageLog.begin() + 1, messageLog.begin() + usedMessageLines, messageLog.begin());
    messageLog[usedMessageLines - 1] = text;
}

int currentPhotoSlot() {
    return std::clamp(turnNumber, 0, photoSlotCount - 1);
}

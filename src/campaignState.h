#pragma once

#include <array>
#include <string>

#include "campaignRecords.h"
#include "ofTrueTypeFont.h"

// The campaign's module-level state: every game operation reaches it by name.

constexpr int unitsPerSide = 200;
constexpr int planOptionsPerSide = 10;
constexpr int messageLogLines = 25;
constexpr int usedMessageLines = 13;  // lines 0..12, the newest at 12
constexpr int mapSpotCount = 100;
constexpr int photoSlotCount = 45;
constexpr int yearNameCount = 12;

using unitArray = std::array<unit, unitsPerSide>;
using planOptions = std::array<plan, planOptionsPerSide>;

extern ofTrueTypeFont sharedFont;
extern std::string seasonTitle;
extern std::string screenMode;
extern unitArray sovietUnits;
extern unitArray axisUnits;
extern planOptions axisPlanOptions;
extern planOptions sovietPlanOptions;
extern plan sovietPlan;
extern plan axisPlan;
extern front northFront;
extern front centerFront;
extern front southFront;
extern std::array<std::string, messageLogLines> messageLog;
extern int messageTextSize;
extern std::array<std::string, 5> seasonNames;
extern std::array<std::string, yearNameCount> yearNames;
extern highCommand okh;
extern highCommand stavka;
extern std::array<mapSpot, mapSpotCount> mapSpots;
extern colourRGB backgroundTarget;

extern int turnNumber;
extern int seasonIndex;
extern int yearIndex;
extern bool frontsMoving;
extern bool relayoutUnits;
extern bool showObjectives;
extern bool showFrameRate;
extern bool warOver;
extern bool axisWon;
extern bool sovietWon;
extern bool partySupport;
extern bool axisOverruled;
extern bool sovietOverruled;
extern int axisChoice;
extern int sovietChoice;
extern counterCountTable counterCounts;
extern counterCountTable previousCounterCounts;
extern deathTally deathCounts;
extern colourRGB backgroundColour;
extern int nextSpot;

// Scrolls the log by one line and stores the text as the newest line.
void pushMessage(const std::string& text);

// Gives every counter of the side its side flag and a fresh type: about one in five is armour.
void rerollUnitTypes(unitArray& units, bool isAxis);

// The photo slot of the current turn; turns past the last slot share the last one.
int currentPhotoSlot();

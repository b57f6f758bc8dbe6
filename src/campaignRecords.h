#pragma once

#include <array>
#include <string>

// The campaign's record types: plain values, copied field by field.

struct linePoint {
    int x = 0;
    int y = 0;
};

// Four points from north to south; the animation moves their x only.
using frontLine = std::array<linePoint, 4>;

// One unit counter on the map; the box is width wide and width / 2 high.
struct unit {
    std::string type = "Infantry";
    int x = -30;
    int y = -30;
    int width = 18;
    bool isAxis = false;

    // The counter in its side colour, faint or solid, with its symbol in black.
    void drawTranslucent() const;
    void drawOpaque() const;
};

// One operations plan of one side for one season.
struct plan {
    std::string name = "tempname";
    std::string titleLine = "this has no description";
    std::string allocationLine = "null";
    std::string costLine = "null";
    std::string costText;
    std::string chanceText;
    std::string northText;
    std::string centerText;
    std::string southText;
    std::string slotText;
    std::string side = "tempside";
    bool overruled = false;
    int number = -99;
    int cost = -99;
    int overruleChance = 0;
    int north = 0;
    int center = 0;
    int south = 0;
    int displaySlot = -99;
    int textSize = 12;

    // Rebuilds the texts from the numbers; later changes to the numbers leave them as they are.
    void updateText();
};

// One front line; larger x is further east.
struct front {
    std::string name;
    int x = 280;
    int previousX = 280;
    frontLine targetLine{};
    frontLine previousLine{};
    frontLine currentLine{};
    int jitter = 30;
    int firstY = 350;
    int yStep = 20;
    bool arrived = false;
    int lastStep = 0;

    // A new target line scattered around x: four draws, north point first.
    void scatterTargetLine();
};

// One side's high command.
struct highCommand {
    std::string name = "The Republic of default";
    int supplies = 100;
    std::string statusText = "temp";
    bool isPlayer = false;
    bool isAxis = false;
    int glory = 0;
    int gloryGained = 0;
    std::string gloryText = ", Glory: the war begins..";
    std::string victoryFate = "the war has just begun";
    std::string defeatFate = "the war has just begun";
    std::array<std::string, 21> fates;
    bool partySupport = false;

    // Also loads the shared font, at size 0, as every high command does when it is built.
    highCommand();
};

// One circle on the map: a battle, a massacre, a deportation, a besieged city.
struct mapSpot {
    int x = 0;
    int y = 0;
    float radius = 0.0f;
    float growth = 0.0f;
};

struct deathTally {
    int axisMilitary = 0;
    int sovietMilitary = 0;
    int civilians = 0;
    int total = 0;
};

struct colourRGB {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Counters of one side: its three front groups and its whole pool, one per 10 supplies.
struct sideCounterCounts {
    int center = 0;
    int north = 0;
    int south = 0;
    int pool = 0;
};

struct counterCountTable {
    sideCounterCounts soviet;
    sideCounterCounts axis;
};

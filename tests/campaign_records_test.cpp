/*
 * Checks the start values of the campaign records and the routines that change them. Map spots
 * take the generator's first draws during static construction, so that case reseeds with 1 and
 * replays the same draws in the same order. The other cases push messages, rebuild plan texts,
 * fill fates and scatter a target line, and some of them first restore the campaign records so
 * that earlier changes do not carry over.
 */
#include <gtest/gtest.h>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"

TEST(CampaignRecordsTest, MapSpotsStartOffTheMapWithTheFirstDrawsOfTheUnseededGenerator) {
    // Nothing has seeded the generator before static construction, so it starts from 1.
    ofReseedRandom(1);
    // Each spot takes three draws in turn, x, y and radius, so the replay has to follow the same
    // order. The bounds are sorted, so x comes from [-800, -300), and the int cast rounds toward
    // zero, so -300.4 becomes -300 and still passes the checks.
    for (const mapSpot& spot : mapSpots) {
        EXPECT_EQ(spot.x, static_cast<int>(ofRandomBetween(-300, -800)));
        EXPECT_EQ(spot.y, static_cast<int>(ofRandomBetween(-300, -700)));
        EXPECT_EQ(spot.radius, ofRandomBetween(0, 4));
        EXPECT_LE(spot.x, -300);
        EXPECT_LE(spot.y, -300);
        EXPECT_EQ(spot.growth, 0.0f);
    }
}

TEST(CampaignRecordsTest, StartValuesOfTheModuleRecords) {
    // Used lines start as a single blank and the lines beyond them start empty.
    for (int line = 0; line < messageLogLines; ++line) {
        EXPECT_EQ(messageLog[line], line < usedMessageLines ? " " : "") << line;
    }
    EXPECT_EQ(messageTextSize, 12);
    EXPECT_EQ(backgroundTarget.g, 255);
    EXPECT_TRUE(relayoutUnits);
    EXPECT_TRUE(showObjectives);
    EXPECT_EQ(okh.name, "The Republic of default");
    EXPECT_EQ(okh.gloryText, ", Glory: the war begins..");
    EXPECT_EQ(axisUnits[199].type, "Infantry");
    EXPECT_EQ(sovietPlanOptions[9].number, -99);
}

TEST(CampaignRecordsTest, PushMessageScrollsTheThirteenUsedLines) {
    restoreCampaign();
    for (int i = 0; i < usedMessageLines; ++i) {
        pushMessage("line " + std::to_string(i));
    }
    for (int i = 0; i < usedMessageLines; ++i) {
        EXPECT_EQ(messageLog[i], "line " + std::to_string(i));
    }
    pushMessage("fourteenth");
    EXPECT_EQ(messageLog[0], "line 1");
    EXPECT_EQ(messageLog[12], "fourteenth");
    // Scrolling never writes past the used lines, which stay empty.
    for (int line = usedMessageLines; line < messageLogLines; ++line) {
        EXPECT_EQ(messageLog[line], "");
    }
}

TEST(CampaignRecordsTest, PlanTextsFollowTheNumbersOnlyWhenRebuilt) {
    struct Case {
        int north, center, south, cost, chance, slot;
        const char* title;
        const char* allocation;
        const char* costLine;
    };
    const Case cases[] = {
        {-24, 7, 0, 31, 59, 2, "Axis plan :2", "North :-24, Center :7, South:0",
         "Cost :31, has a 59% of being overruled."},
        {0, 0, 0, 0, 0, 0, "Axis plan :0", "North :0, Center :0, South:0",
         "Cost :0, has a 0% of being overruled."},
        {1200, 35, 9, 1244, 10, 9, "Axis plan :9", "North :1200, Center :35, South:9",
         "Cost :1244, has a 10% of being overruled."},
    };
    for (const Case& c : cases) {
        plan option;
        option.side = "Axis";
        option.north = c.north;
        option.center = c.center;
        option.south = c.south;
        option.cost = c.cost;
        option.overruleChance = c.chance;
        option.displaySlot = c.slot;
        // The texts are built only here; setting north to 5 afterwards leaves allocationLine
        // unchanged.
        option.updateText();
        EXPECT_EQ(option.titleLine, c.title);
        EXPECT_EQ(option.allocationLine, c.allocation);
        EXPECT_EQ(option.costLine, c.costLine);
        EXPECT_EQ(option.chanceText, std::to_string(c.chance));
        option.north = 5;
        EXPECT_EQ(option.allocationLine, c.allocation);
    }
}

TEST(CampaignRecordsTest, FatesFillEntriesOneToTwentyOfBothSides) {
    restoreCampaign();
    testApp app;
    // Entries 1 to 20 of both commands are filled, and entry 0 stays empty.
    app.fillFates();
    for (const highCommand* command : {&okh, &stavka}) {
        EXPECT_EQ(command->fates[0], "");
        for (int entry = 1; entry <= 20; ++entry) {
            EXPECT_FALSE(command->fates[entry].empty()) << entry;
        }
    }
    EXPECT_EQ(okh.fates[1], "Executed by hanging at the Nuremburg trials for warcrimes");
    EXPECT_EQ(okh.fates[20], "Succeeded Kardek as the new leader of the Third Reich");
    EXPECT_EQ(stavka.fates[1], "Executed by hanging at the Odessa trials for warcrimes");
    EXPECT_EQ(stavka.fates[20], "Succeeded Morvek as the new leader of the Soviet Union");
}

TEST(CampaignRecordsTest, TargetLineScattersAroundXWithWideningGaps) {
    front line;
    line.x = 250;
    line.firstY = 20;
    line.yStep = 15;
    for (int seed : {1, 2, 77, 4096}) {
        ofReseedRandom(seed);
        line.scatterTargetLine();
        // The rows start at firstY and each gap grows by yStep: 20, +15 = 35, +30 = 65, +45 = 110.
        // For every seed each x stays between 250 - 30 and 250 + 29.
        const int ys[] = {20, 35, 65, 110};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(line.targetLine[k].y, ys[k]);
            EXPECT_GE(line.targetLine[k].x, 220);
            EXPECT_LE(line.targetLine[k].x, 279);
        }
    }
}

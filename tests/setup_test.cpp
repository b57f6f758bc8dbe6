/*
 * Checks what testApp::setup leaves behind: which side the player gets, the victory lines pushed
 * to the message log, counter types, the opening season and plans, and the order in which random
 * draws are used after the reseed. Some tests script exact draws through scriptDraws before
 * app.setup, so each draw's effect can be pinned down. Others start a seeded game with startGame
 * and compare it with a replay of the same seed. Each test runs in a data sandbox with the
 * campaign restored first, and its draw script is stopped afterwards.
 */
#include <gtest/gtest.h>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "draw_replay.h"
#include "ofRandom.h"

namespace {

class SetupTest : public ::testing::Test {
  protected:
    // Runs before every test; tests that loop over cases also call restoreCampaign for each case,
    // so the messageLog indices they check are the same every time.
    void SetUp() override {
        enterDataSandbox();
        restoreCampaign();
    }
    void TearDown() override { stopScript(); }

    // Set-up with its counter draws alternating armour and infantry and the given side draw.
    void setupWithSideDraw(int side) {
        // 19 and 20 sit on either side of the below-twenty armour threshold, so the scripted
        // counters test its edge from both sides.
        const int armour = rawDrawFor(0, 100, 19);
        const int infantry = rawDrawFor(0, 100, 20);
        std::vector<int> draws;
        // One draw per counter for both sides, 2 * unitsPerSide in all, used before the side draw
        // appended after the loop.
        for (int i = 0; i < 2 * unitsPerSide; ++i) {
            draws.push_back(i % 2 == 0 ? armour : infantry);
        }
        draws.push_back(rawDrawFor(0, 100, side));
        scriptDraws(draws);
        app.setup();
    }

    testApp app;
};

}  // namespace

TEST_F(SetupTest, PlayerSideIsOkhForDrawsUpToFiftyAndStavkaAbove) {
    struct Case {
        int draw;
        bool okhPlayer;
        const char* newestCondition;
    };
    // 50 and 51 bracket the threshold: 50 still gives OKH and 51 is the first STAVKA value, while
    // 0 and 99 check the two ends.
    const Case cases[] = {{0, true, "You are assigned to OKH"},
                          {50, true, "You are assigned to OKH"},
                          {51, false, "You are assigned to STAVKA"},
                          {99, false, "You are assigned to STAVKA"}};
    for (const Case& c : cases) {
        restoreCampaign();
        setupWithSideDraw(c.draw);
        EXPECT_EQ(okh.isPlayer, c.okhPlayer) << c.draw;
        EXPECT_EQ(stavka.isPlayer, !c.okhPlayer) << c.draw;
        // The newest line is the Axis reinforcement of the first plans, pushed right after.
        EXPECT_EQ(messageLog[12], "Axis summer reinforcements arrive!");
        EXPECT_EQ(messageLog[11], c.newestCondition);
    }
}

TEST_F(SetupTest, VictoryConditionsOfEachSideInPushOrder) {
    const std::vector<std::string> okhLines = {
        "We lose if Berlin falls",      " ", "and capture Leningrad or Morvekgrad",
        "We win if we capture Moscow ", " ", "You are assigned to OKH"};
    const std::vector<std::string> stavkaLines = {"and Leningrad or Morvekgrad falls",
                                                  "We lose if Moscow falls ",
                                                  " ",
                                                  "We win if we capture Berlin",
                                                  " ",
                                                  "You are assigned to STAVKA"};
    for (bool atOkh : {true, false}) {
        restoreCampaign();
        setupWithSideDraw(atOkh ? 10 : 90);
        // Six lines at indices 6 to 11, oldest first; each list ends with the assignment line that
        // the first test finds at index 11.
        const std::vector<std::string> pushed(messageLog.begin() + 6, messageLog.begin() + 12);
        EXPECT_EQ(pushed, atOkh ? okhLines : stavkaLines);
    }
}

TEST_F(SetupTest, CountersAreArmourExactlyWhenTheirDrawIsBelowTwentyAxisFirst) {
    // The scripted draws alternate 19 and 20, so each side's even-indexed counters must be armour
    // and its odd ones infantry, with isAxis telling the two arrays apart.
    setupWithSideDraw(10);
    for (int i = 0; i < unitsPerSide; ++i) {
        EXPECT_EQ(axisUnits[i].type, i % 2 == 0 ? "Armour" : "Infantry") << i;
        EXPECT_EQ(sovietUnits[i].type, i % 2 == 0 ? "Armour" : "Infantry") << i;
        EXPECT_TRUE(axisUnits[i].isAxis);
        EXPECT_FALSE(sovietUnits[i].isAxis);
    }
}

TEST_F(SetupTest, GameWaitsInSummer1941WithItsFirstPlans) {
    testApp game;
    startGame(game, false, 42);
    EXPECT_EQ(seasonTitle, "Summer 1941");
    EXPECT_EQ(turnNumber, 1);
    EXPECT_EQ(seasonIndex, 2);
    EXPECT_EQ(yearIndex, 1);
    EXPECT_EQ(screenMode, "drawplans");
    EXPECT_FALSE(frontsMoving);
    EXPECT_FALSE(warOver || axisWon || sovietWon);
    EXPECT_EQ(okh.name, "OKH");
    EXPECT_EQ(stavka.name, "STAVKA");
    EXPECT_TRUE(okh.isAxis);
    EXPECT_FALSE(stavka.isAxis);
    EXPECT_EQ(okh.supplies, 200);
    EXPECT_EQ(stavka.supplies, 100);
    EXPECT_EQ(northFront.name, "Northern front: ");
    EXPECT_EQ(southFront.name, "Southern front: ");
    EXPECT_EQ(axisChoice, 1);
    EXPECT_GE(sovietChoice, 1);
    EXPECT_LE(sovietChoice, 3);
    EXPECT_EQ(axisPlan.cost, axisPlanOptions[1].cost);
    EXPECT_EQ(sovietPlan.cost, sovietPlanOptions[sovietChoice].cost);
    EXPECT_EQ(backgroundColour.r, 200);
    EXPECT_EQ(backgroundColour.g, 245);
    EXPECT_EQ(backgroundColour.b, 200);
    EXPECT_EQ(okh.fates[15],
              "Become high commisioner in charge of the Baltics, was later "
              "relieved from the post for extreme harshness");
    for (int i = 0; i < planOptionsPerSide; ++i) {
        EXPECT_EQ(axisPlanOptions[i].number, i);
        EXPECT_EQ(axisPlanOptions[i].displaySlot, i);
        EXPECT_EQ(sovietPlanOptions[i].number, i);
        EXPECT_EQ(sovietPlanOptions[i].displaySlot, i);
        // Every Axis option costs at most 199, one under the 200 supplies OKH starts with.
        EXPECT_LE(axisPlanOptions[i].cost, 199);
        EXPECT_EQ(axisPlanOptions[i].titleLine, "Axis plan :" + std::to_string(i));
    }
    EXPECT_EQ(game.photos[1].getWidth(), 330);
    EXPECT_EQ(game.photos[27].getWidth(), 110);
    EXPECT_EQ(game.photos[33].getHeight(), 83);
    EXPECT_EQ(game.photos[2].getWidth(), 2);
    EXPECT_EQ(game.mapImage.getWidth(), 2);
}

TEST_F(SetupTest, FirstTargetLinesScatterAroundTheStartingFronts) {
    struct Case {
        const front* line;
        int low, high;
        int ys[4];
    };
    // Each front has four target points, with x drawn in a band 60 values wide (220 to 279 for the
    // north) and y fixed per point.
    const Case cases[] = {{&northFront, 220, 279, {20, 35, 65, 110}},
                          {&centerFront, 250, 309, {190, 215, 265, 340}},
                          {&southFront, 270, 329, {550, 570, 610, 670}}};
    for (int seed : {1, 2, 3, 1000, 31337}) {
        testApp game;
        startGame(game, seed % 2 == 0, seed);
        for (const Case& c : cases) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(c.line->targetLine[k].x, c.low);
                EXPECT_LE(c.line->targetLine[k].x, c.high);
                EXPECT_EQ(c.line->targetLine[k].y, c.ys[k]);
                EXPECT_EQ(c.line->currentLine[k].x, 0);
            }
        }
    }
}

TEST_F(SetupTest, EverythingAfterTheReseedFollowsTheSeed) {
    // Two fresh games from seed 77 must agree on values taken from every stage after the reseed.
    auto firstPlans = [] {
        testApp game;
        startGame(game, true, 77);
        return std::make_tuple(sovietChoice, axisPlanOptions[3].allocationLine,
                               sovietPlanOptions[9].costLine, centerFront.targetLine[3].x);
    };
    EXPECT_EQ(firstPlans(), firstPlans());
}

TEST_F(SetupTest, AfterTheReseedTheTargetLinesDrawFirstThenThePlansThenTheSovietChoice) {
    for (int seed : {1, 500}) {
        testApp game;
        startGame(game, seed == 1, seed);
        // The helpers below must use draws in set-up's order: target lines north, centre, south,
        // then the Axis options against 200, the Soviet options against 100, then the Soviet
        // choice.
        ofReseedRandom(seed);  // what set-up's reseed gave
        for (const front* line : {&northFront, &centerFront, &southFront}) {
            expectTargetLineReplayed(*line);
        }
        expectOptionsReplayed(axisPlanOptions, 200);
        expectOptionsReplayed(sovietPlanOptions, 100);
        // The cast truncates toward zero, which matches the 1 to 3 range that
        // GameWaitsInSummer1941 checks for sovietChoice.
        EXPECT_EQ(sovietChoice, static_cast<int>(ofRandomBetween(1, 4)));
    }
}

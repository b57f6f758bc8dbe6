/*
 * Tests testApp::update against the campaign globals in two parts. The background colour moves one
 * unit per channel toward backgroundTarget, and the target is then replaced by the current
 * season's colour. The three fronts move their point lines toward targetLine using scripted random
 * steps until each front arrives, and the last arrival clears frontsMoving. SetUp restores the
 * campaign and reseeds the random source so runs repeat, and TearDown stops any draw script.
 * scriptDraws queues draws, and scriptedDrawsTaken counts how many update consumed.
 */
#include <gtest/gtest.h>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"

namespace {

class UpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        restoreCampaign();
        ofReseedRandom(9);
    }
    void TearDown() override { stopScript(); }

    // All three fronts at rest on the same line, then set moving.
    void startAnimation() {
        // Each point k sits at (300, 20k) in both currentLine and targetLine, so a front only
        // moves where a test pushes a point off its target.
        for (front* line : {&northFront, &centerFront, &southFront}) {
            for (int k = 0; k < 4; ++k) {
                line->targetLine[k] = {300, 20 * k};
                line->currentLine[k] = {300, 20 * k};
            }
            line->arrived = false;
        }
        frontsMoving = true;
    }

    testApp app;
};

bool sameColour(const colourRGB& a, const colourRGB& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

TEST_F(UpdateTest, AtRestOnlyTheColourMovesAndNothingIsDrawn) {
    seasonIndex = 2;
    backgroundColour = {0, 255, 100};
    relayoutUnits = true;
    scriptDraws({});
    app.update();
    // With no front moving, update takes no draws and leaves relayoutUnits set.
    EXPECT_EQ(scriptedDrawsTaken(), 0);
    EXPECT_TRUE(relayoutUnits);
    // One step toward the old target (0, 255, 0), then the Summer target is installed.
    EXPECT_TRUE(sameColour(backgroundColour, {0, 255, 99}));
    EXPECT_TRUE(sameColour(backgroundTarget, {200, 245, 200}));
}

TEST_F(UpdateTest, EachChannelStepsByOneTowardItsTarget) {
    struct Case {
        colourRGB from, target, after;
    };
    // Worked case: (9, 10, 11) toward (10, 10, 10) moves red up and blue down by one each, giving
    // (10, 10, 10). A channel already on target, such as blue 128, does not move.
    const Case cases[] = {
        {{10, 10, 10}, {10, 10, 10}, {10, 10, 10}},
        {{9, 10, 11}, {10, 10, 10}, {10, 10, 10}},
        {{0, 255, 128}, {255, 0, 128}, {1, 254, 128}},
    };
    for (const Case& c : cases) {
        backgroundColour = c.from;
        backgroundTarget = c.target;
        seasonIndex = 0;  // keeps the target
        app.update();
        EXPECT_TRUE(sameColour(backgroundColour, c.after));
        EXPECT_TRUE(sameColour(backgroundTarget, c.target));
    }
}

TEST_F(UpdateTest, TargetFollowsTheSeasonOneUpdateLate) {
    struct Case {
        int season;
        colourRGB target;
    };
    // Seasons 1 to 4 install their own colour. Seasons 0 and 5 leave the target at (1, 2, 3).
    const Case cases[] = {{1, {220, 255, 220}}, {2, {200, 245, 200}}, {3, {250, 220, 250}},
                          {4, {255, 255, 255}}, {0, {1, 2, 3}},       {5, {1, 2, 3}}};
    for (const Case& c : cases) {
        backgroundTarget = {1, 2, 3};
        seasonIndex = c.season;
        app.update();
        EXPECT_TRUE(sameColour(backgroundTarget, c.target)) << c.season;
    }
}

// The first update after the switch steps toward the Summer target it already sits on, so nothing
// moves. Red and blue then need 250 - 200 = 50 steps, and green 245 - 220 = 25, so after 49 more
// updates red is 249 and one more lands it on 250.
TEST_F(UpdateTest, SummerToAutumnTakesOneUpdateToAimAndFiftyToArrive) {
    seasonIndex = 2;
    backgroundColour = {200, 245, 200};
    app.update();
    seasonIndex = 3;
    app.update();
    EXPECT_TRUE(sameColour(backgroundColour, {200, 245, 200}));
    EXPECT_TRUE(sameColour(backgroundTarget, {250, 220, 250}));
    for (int i = 0; i < 49; ++i) {
        app.update();
    }
    EXPECT_TRUE(sameColour(backgroundColour, {249, 220, 249}));
    app.update();
    EXPECT_TRUE(sameColour(backgroundColour, {250, 220, 250}));
}

TEST_F(UpdateTest, StepsOfOneToThreeOvershootAndComeBackInTheSameUpdate) {
    struct Case {
        int offset;  // of point 0 from its target
        std::vector<int> steps;
        int after;  // offset after one update
        int lastStep;
    };
    // Worked case: offset -1 with draws 3 then 2 goes to -1 + 3 = +2, and the second draw brings
    // it back to 0 with lastStep 2. With 3 then 1 it ends at +1, still moving. From +2 a single
    // draw of 3 lands at -1.
    const Case cases[] = {
        {-1, {1}, 0, 1}, {-1, {2, 1}, 0, 1}, {-1, {3, 2}, 0, 2}, {-1, {3, 1}, 1, 1},
        {2, {2}, 0, 2},  {2, {3}, -1, 3},    {-5, {3}, -2, 3},
    };
    for (const Case& c : cases) {
        startAnimation();
        northFront.currentLine[0].x += c.offset;
        std::vector<int> draws;
        for (int step : c.steps) {
            draws.push_back(rawDrawFor(1, 4, step));
        }
        scriptDraws(draws);
        app.update();
        EXPECT_EQ(scriptedDrawsTaken(), static_cast<int>(c.steps.size())) << c.offset;
        EXPECT_EQ(northFront.currentLine[0].x - northFront.targetLine[0].x, c.after) << c.offset;
        EXPECT_EQ(northFront.lastStep, c.lastStep) << c.offset;
        EXPECT_EQ(northFront.arrived, c.after == 0) << c.offset;
        EXPECT_EQ(frontsMoving, c.after != 0) << c.offset;
        // A moving front leaves relayoutUnits cleared.
        EXPECT_FALSE(relayoutUnits);
        stopScript();
    }
}

TEST_F(UpdateTest, FrontsArriveOnTheirOwnAndTheLastClearsTheAnimationAtOnce) {
    startAnimation();
    northFront.currentLine[3].x -= 40;
    southFront.currentLine[1].x += 25;
    app.update();
    EXPECT_TRUE(centerFront.arrived);  // already at its target: arrives without a draw
    int updates = 1;
    // The cap of 1000 updates stops a front that never arrives from hanging the test.
    while (frontsMoving && updates < 1000) {
        // North and south are never both arrived while the loop runs, because the last arrival
        // clears frontsMoving in the same update.
        EXPECT_FALSE(northFront.arrived && southFront.arrived);
        app.update();
        ++updates;
    }
    EXPECT_TRUE(northFront.arrived && centerFront.arrived && southFront.arrived);
    EXPECT_FALSE(frontsMoving);
    for (const front* line : {&northFront, &centerFront, &southFront}) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(line->currentLine[k].x, line->targetLine[k].x);
        }
    }
}

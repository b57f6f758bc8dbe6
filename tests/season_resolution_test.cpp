#include <gtest/gtest.h>

#include <algorithm>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"

namespace {

struct Allocation {
    int north, center, south;
};

struct FrontsAt {
    int north, center, south;
    bool operator==(const FrontsAt& other) const {
        return north == other.north && center == other.center && south == other.south;
    }
};

std::ostream& operator<<(std::ostream& out, const FrontsAt& f) {
    return out << f.north << "/" << f.center << "/" << f.south;
}

void setAllocation(plan& chosen, Allocation allocation) {
    chosen.north = allocation.north;
    chosen.center = allocation.center;
    chosen.south = allocation.south;
    chosen.cost = allocation.north + allocation.center + allocation.south;
    chosen.overruleChance = 0;
}

void placeFronts(FrontsAt at) {
    northFront.x = at.north;
    centerFront.x = at.center;
    southFront.x = at.south;
}

bool logHolds(const std::string& line) {
    const std::vector<std::string> lines = logFromNewest();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SeasonResolutionTest : public ::testing::Test {
  protected:
    void TearDown() override { stopScript(); }

    // A game past its first season, in the Summer of the given year, plans that nobody
    // overrules.
    void midGame(int year, bool playerAtOkh = true) {
        startGame(app, playerAtOkh, 3);
        turnNumber = 5;
        seasonIndex = 2;
        yearIndex = year;
        setAllocation(axisPlan, {0, 0, 0});
        setAllocation(sovietPlan, {0, 0, 0});
    }

    FrontsAt resolve(FrontsAt start, int year, Allocation axis, Allocation soviet) {
        midGame(year);
        placeFronts(start);
        setAllocation(axisPlan, axis);
        setAllocation(sovietPlan, soviet);
        app.endTurn();
        return {northFront.x, centerFront.x, southFront.x};
    }

    testApp app;
};

}  // namespace

TEST_F(SeasonResolutionTest, FrontsMoveByTwiceTheDifferenceWithinTheirLimits) {
    struct Case {
        FrontsAt start;
        int year;
        Allocation axis, soviet;
        FrontsAt end;
        const char* what;
    };
    const Case cases[] = {
        {{500, 500, 500}, 2, {30, 10, 0}, {20, 0, 0}, {520, 520, 500}, "moves; no pull"},
        {{250, 250, 250}, 2, {0, 0, 0}, {100, 0, 0}, {230, 250, 250}, "north stops at 230"},
        {{800, 800, 800}, 2, {0, 0, 100}, {0, 0, 0}, {800, 900, 900}, "south stops at 900"},
        {{300, 90, 90}, 1, {0, 0, 0}, {0, 0, 0}, {300, 90, 90}, "south 90: no bonus"},
        {{300, 300, 120}, 1, {0, 0, 0}, {0, 0, 0}, {300, 200, 170}, "south 120 in 1941"},
        {{300, 300, 120}, 2, {0, 0, 0}, {0, 0, 0}, {300, 200, 120}, "south 120 in 1942"},
        {{300, 300, 880}, 1, {0, 0, 0}, {0, 0, 0}, {300, 400, 900}, "bonus, then clamp"},
        {{250, 400, 600}, 2, {0, 0, 0}, {0, 0, 0}, {250, 400, 600}, "pulled both ways"},
        {{420, 400, 380}, 2, {0, 0, 0}, {0, 0, 0}, {420, 400, 380}, "within 20: no pull"},
        {{250, -40, 90}, 2, {0, 0, 0}, {0, 0, 0}, {250, 100, 90}, "-40: 0, then 100"},
        {{250, -40, 300}, 2, {0, 0, 0}, {0, 0, 0}, {250, 200, 300}, "-40: 0, 100, 200"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve(c.start, c.year, c.axis, c.soviet), c.end) << c.what;
    }
}

TEST_F(SeasonResolutionTest, MovementGloryGoesToTheAxisAndComesFromTheSoviets) {
    midGame(2, false);
    stavka.partySupport = true;
    placeFronts({500, 500, 500});
    setAllocation(axisPlan, {30, 10, 0});
    setAllocation(sovietPlan, {20, 0, 5});
    app.endTurn();
    // North +20, centre +20 and then -100 toward the south, south -10.
    EXPECT_EQ(okh.gloryGained, -70);
    EXPECT_EQ(okh.glory, -70);
    EXPECT_EQ(okh.gloryText, ", Glory: -70");
    EXPECT_EQ(stavka.gloryGained, 70);
    EXPECT_EQ(stavka.glory, 70 + 20);
    EXPECT_EQ(stavka.gloryText, ", Glory: 90");
    EXPECT_TRUE(logHolds("You received :70 glory"));
    EXPECT_TRUE(logHolds("+20 Glory for fully supporting the Party"));
    EXPECT_TRUE(logHolds("Morvek accepted the plan"));
    EXPECT_FALSE(logHolds("Kardek accepted the plan"));
}

TEST_F(SeasonResolutionTest, WithoutPartySupportThePlayerLosesTwentyEverySeason) {
    midGame(2);
    for (int season = 1; season <= 3; ++season) {
        placeFronts({500, 500, 500});
        setAllocation(axisPlan, {0, 0, 0});
        setAllocation(sovietPlan, {0, 0, 0});
        app.endTurn();
        EXPECT_EQ(okh.glory, -20 * season);
        EXPECT_TRUE(logHolds("-20 Glory for not fully supporting the Party"));
    }
}

TEST_F(SeasonResolutionTest, AnOverruledPlayerPlanEarnsNoGloryMessage) {
    const int overrule = rawDrawFor(1, 100, 1);
    const int noJolt = rawDrawFor(-30, 30, 0);
    midGame(2);
    okh.gloryText = ", Glory: 7";
    placeFronts({500, 500, 500});
    setAllocation(axisPlan, {40, 0, 0});
    axisPlan.overruleChance = 59;
    scriptDraws({overrule, noJolt, noJolt, noJolt, rawDrawFor(1, 100, 99)});
    app.endTurn();
    EXPECT_TRUE(axisOverruled);
    EXPECT_FALSE(sovietOverruled);
    EXPECT_EQ(northFront.x, 580);
    EXPECT_EQ(centerFront.x, 500);  // pulled to the north, then back to the south
    EXPECT_TRUE(logHolds("Kardek took the credit/blame for the plan"));
    EXPECT_TRUE(logHolds("Kardek overruled the plan"));
    EXPECT_FALSE(logHolds("You received :80 glory"));
    EXPECT_EQ(okh.glory, -20);
    EXPECT_EQ(okh.gloryText, ", Glory: 7");
    EXPECT_EQ(stavka.glory, -80);  // the computer's plan stood
}

TEST_F(SeasonResolutionTest, FirstSeasonSovietPlanIsOverruledThenDividedAndPaidInFull) {
    const int overrule = rawDrawFor(1, 100, 1);
    const int joltThree = rawDrawFor(-30, 30, 3);
    startGame(app, true, 3);
    placeFronts({500, 500, 500});
    setAllocation(axisPlan, {0, 0, 0});
    setAllocation(sovietPlan, {30, 60, 90});
    sovietPlan.overruleChance = 59;
    const int sovietPool = stavka.supplies;
    scriptDraws({rawDrawFor(1, 100, 99), overrule, joltThree, joltThree, joltThree});
    app.endTurn();
    EXPECT_EQ(turnNumber, 2);
    // (30 + 3) / 3 = 11 north, (60 + 3) / 3 = 21 centre, (90 + 3) / 3 = 31 south.
    EXPECT_EQ(northFront.x, 500 - 22);
    EXPECT_EQ(southFront.x, 500 - 62 + 50);
    EXPECT_EQ(centerFront.x, 500 - 42 + 100);
    EXPECT_EQ(stavka.supplies, sovietPool - 180 + 50);
}

TEST_F(SeasonResolutionTest, FatesFollowGloryInSteps) {
    struct Case {
        int glory, defeat, victory;
    };
    const Case cases[] = {{0, 5, 15},    {149, 5, 15},   {600, 1, 19},  {900, 1, 20},
                          {-150, 6, 14}, {-900, 10, 11}, {-149, 5, 15}, {150, 4, 16}};
    for (const Case& c : cases) {
        midGame(2);
        placeFronts({500, 500, 500});
        stavka.glory = c.glory;
        app.endTurn();
        EXPECT_EQ(stavka.glory, c.glory);
        EXPECT_EQ(stavka.defeatFate, stavka.fates[c.defeat]) << c.glory;
        EXPECT_EQ(stavka.victoryFate, stavka.fates[c.victory]) << c.glory;
    }
}

TEST_F(SeasonResolutionTest, ResolutionKeepsTheCountsOfTheSeasonPlayedAndRestartsTheLines) {
    midGame(2);
    placeFronts({500, 500, 500});
    counterCounts.axis = {4, 3, 2, 10};
    counterCounts.soviet = {1, 2, 3, 9};
    okh.supplies = 123;
    stavka.supplies = 77;
    const frontLine oldTarget = centerFront.targetLine;
    app.endTurn();
    EXPECT_EQ(previousCounterCounts.axis.center, 4);
    EXPECT_EQ(previousCounterCounts.axis.south, 2);
    EXPECT_EQ(previousCounterCounts.axis.pool, 12);
    EXPECT_EQ(previousCounterCounts.soviet.north, 2);
    EXPECT_EQ(previousCounterCounts.soviet.pool, 7);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(centerFront.previousLine[k].x, oldTarget[k].x);
        EXPECT_EQ(centerFront.currentLine[k].x, oldTarget[k].x);
        EXPECT_EQ(centerFront.targetLine[k].y, oldTarget[k].y);
        EXPECT_GE(centerFront.targetLine[k].x, 470);
        EXPECT_LE(centerFront.targetLine[k].x, 529);
    }
    EXPECT_FALSE(centerFront.arrived);
    EXPECT_TRUE(frontsMoving);
}

TEST_F(SeasonResolutionTest, CalendarAdvancesASeasonPerResolution) {
    struct Case {
        int turn;
        const char* title;
        bool objectives;  // resolving a Spring shows them again
    };
    const Case calendar[] = {
        {2, "Autumn 1941", false},  {3, "Winter 1941", false}, {4, "Spring 1942", false},
        {5, "Summer 1942", true},   {8, "Spring 1943", false}, {9, "Summer 1943", true},
        {24, "Spring 1947", false},
    };
    startGame(app, true, 8);
    EXPECT_EQ(seasonTitle, "Summer 1941");
    for (const Case& c : calendar) {
        while (turnNumber < c.turn) {
            showObjectives = false;
            app.endTurn();
        }
        EXPECT_EQ(seasonTitle, c.title) << c.turn;
        EXPECT_EQ(showObjectives, c.objectives) << c.turn;
    }
    EXPECT_EQ(yearIndex, 7);
}

TEST_F(SeasonResolutionTest, TheSameSeedResolvesTheSameSeason) {
    auto playOneSeason = [this] {
        startGame(app, false, 1941);
        app.endTurn();
        return std::make_tuple(northFront.targetLine[2].x, centerFront.x, southFront.x, okh.glory,
                               stavka.supplies, deathCounts.total, nextSpot, messageLog);
    };
    EXPECT_EQ(playOneSeason(), playOneSeason());
}

/*
 * Tests how endTurn resolves a season: fronts move by twice the difference between the sides'
 * allocations, the centre is pulled toward its flanks, glory and fates follow, counters and lines
 * are kept for the next season, and the calendar advances. Tests set campaign globals directly,
 * call endTurn or decideOverrule, then read the fronts, leaders and message log. Draws are fixed
 * either by scriptDraws with values from rawDrawFor, ended by stopScript, or by reseeding and
 * replaying the same calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "draw_replay.h"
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

// Keeps cost equal to the allocation's sum and zeroes the overrule chance, so only tests that set
// a chance afterwards can be overruled.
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

// Searches the whole log, so it shows only that a line was logged, not where it was logged.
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
        // Turn 5 puts the game past its first season, whose dividing of an overruled plan the
        // first-season test covers separately.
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
    // North 250 pushed back 200 stops at 230, and south 1000 stops at 900. In 1941 a south at 120
    // gains 50, but one at 90 does not. A centre below 0 is first set to 0. A north more than 20
    // away then pulls the centre 100 toward itself, and after that a south more than 20 from the
    // new centre pulls it 100: {300,90,90} goes 90 → 190 → 90.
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
    // The Soviet side gains the negative, +70, and as the player with party support another 20.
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
    // A roll of 1 against chance 59 overrules the Axis plan, and jolts of 0 leave 40/0/0
    // unchanged; the last draw is the Soviet roll.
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
    // An overruled plan still moves the fronts: north goes to 500 + 2 × 40.
    EXPECT_EQ(northFront.x, 580);
    EXPECT_EQ(centerFront.x, 500);  // pulled to the north, then back to the south
    EXPECT_TRUE(logHolds("Kardek took the credit/blame for the plan"));
    EXPECT_TRUE(logHolds("Kardek overruled the plan"));
    // The overruled player gets neither the 80 movement glory nor a new glory text, only the
    // 20-point party penalty.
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
    // The Axis rolls first at chance 0; the Soviet roll of 1 overrules, and jolts of 3 lift
    // 30/60/90 to 33/63/93 before the first season divides them by three.
    scriptDraws({rawDrawFor(1, 100, 99), overrule, joltThree, joltThree, joltThree});
    app.endTurn();
    EXPECT_EQ(turnNumber, 2);
    // (30 + 3) / 3 = 11 north, (60 + 3) / 3 = 21 centre, (90 + 3) / 3 = 31 south.
    EXPECT_EQ(northFront.x, 500 - 22);
    // In 1941 the south at 438 gains 50 to reach 488; the centre at 458 is only 20 from north's
    // 478, too close to pull, but 30 from the south, which pulls it up 100 to 558.
    EXPECT_EQ(southFront.x, 500 - 62 + 50);
    EXPECT_EQ(centerFront.x, 500 - 42 + 100);
    // Supplies fall by the plan's full cost of 180, not by the divided 63 that moved the fronts.
    EXPECT_EQ(stavka.supplies, sovietPool - 180 + 50);
}

TEST_F(SeasonResolutionTest, FatesFollowGloryInSteps) {
    struct Case {
        int glory, defeat, victory;
    };
    // Each whole 150 of glory, counted toward zero, steps defeat down and victory up from 5 and
    // 15: 150 gives 4/16, while -149 stays at 5/15. The indices stop at 1 and 20 for 900 and at 10
    // and 11 for -900.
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
    // Counts run centre, north, south, pool; the kept pool is recomputed from supplies, 123 / 10 =
    // 12 and 77 / 10 = 7, rather than copied.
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
    // Previous and current lines both restart at the old target, while each new target point keeps
    // its y and gets an x within 470..529 around the front's 500.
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
        // Cleared before each resolution, so only the resolution itself can set it back.
        while (turnNumber < c.turn) {
            showObjectives = false;
            app.endTurn();
            // Axis reinforcements arrive only on reaching turns 5 and 9, and Soviet ones only on
            // turns 3, 7 and 11; every other turn up to 24 logs neither.
            const bool axisReinforced = turnNumber == 5 || turnNumber == 9;
            const bool sovietReinforced = turnNumber == 3 || turnNumber == 7 || turnNumber == 11;
            EXPECT_EQ(logHolds("Axis summer reinforcements arrive!"), axisReinforced) << turnNumber;
            EXPECT_EQ(logHolds("Soviet winter reinforcements arrive!"), sovietReinforced)
                << turnNumber;
        }
        EXPECT_EQ(seasonTitle, c.title) << c.turn;
        EXPECT_EQ(showObjectives, c.objectives) << c.turn;
    }
    // Spring 1947 gives 7, matching the movement cases, which use 1 for 1941.
    EXPECT_EQ(yearIndex, 7);
}

TEST_F(SeasonResolutionTest, TheSameSeedResolvesTheSameSeason) {
    auto playOneSeason = [this] {
        // Equal tuples need every draw of the season to repeat, so startGame with the same
        // arguments must leave the generator in the same state both times.
        startGame(app, false, 1941);
        app.endTurn();
        return std::make_tuple(northFront.targetLine[2].x, centerFront.x, southFront.x, okh.glory,
                               stavka.supplies, deathCounts.total, nextSpot, messageLog);
    };
    EXPECT_EQ(playOneSeason(), playOneSeason());
}

TEST(OverruleDecisionTest, LeadersDrawAxisFirstJoltCentreSouthNorthAndReportOnlyToThePlayer) {
    struct Case {
        bool playerAtOkh;
        int axisRoll, sovietRoll;  // a roll below 30 overrules
        bool support;
        std::vector<std::string> pushed;  // oldest first
    };
    const Case cases[] = {
        {true,
         29,
         30,
         true,
         {"Kardek took the credit/blame for the plan", "Kardek overruled the plan",
          "+20 Glory for fully supporting the Party"}},
        {true,
         30,
         1,
         false,
         {"Kardek accepted the plan", "-20 Glory for not fully supporting the Party"}},
        {false,
         1,
         29,
         true,
         {"Morvek took the credit/blame for the plan", "Morvek overruled the plan",
          "+20 Glory for fully supporting the Party"}},
        {false,
         99,
         99,
         false,
         {"Morvek accepted the plan", "-20 Glory for not fully supporting the Party"}},
    };
    // Jolts of 1, 2 and 3 go to centre, south and north in that order, hence 11, 22 and 43 below.
    const int jolts[] = {rawDrawFor(-30, 30, 1), rawDrawFor(-30, 30, 2), rawDrawFor(-30, 30, 3)};
    for (const Case& c : cases) {
        restoreCampaign();
        highCommand& player = c.playerAtOkh ? okh : stavka;
        player.isPlayer = true;
        player.partySupport = c.support;
        for (plan* chosen : {&axisPlan, &sovietPlan}) {
            chosen->north = 40;
            chosen->center = 10;
            chosen->south = 20;
            chosen->cost = 70;
            chosen->overruleChance = 30;
            chosen->updateText();
        }
        std::vector<int> draws;
        // Draw order: the Axis roll, its three jolts only if it overrules, then the Soviet roll
        // and its jolts; counting the draws taken catches any extra or missing draw.
        for (int roll : {c.axisRoll, c.sovietRoll}) {
            draws.push_back(rawDrawFor(1, 100, roll));
            if (roll < 30) {
                draws.insert(draws.end(), std::begin(jolts), std::end(jolts));
            }
        }
        scriptDraws(draws);
        testApp app;
        app.decideOverrule();
        const std::string label = std::to_string(c.axisRoll) + "/" + std::to_string(c.sovietRoll);
        EXPECT_EQ(scriptedDrawsTaken(), static_cast<int>(draws.size())) << label;
        // Cases list messages oldest first, while logFromNewest returns them newest first, hence
        // the reversal. Only the player's leader is reported, and only the player's glory changes.
        std::vector<std::string> expected(c.pushed.rbegin(), c.pushed.rend());
        EXPECT_EQ(logFromNewest(), expected) << label;
        EXPECT_EQ(player.glory, c.support ? 20 : -20) << label;
        EXPECT_EQ((c.playerAtOkh ? stavka : okh).glory, 0) << label;
        // The global flags record only the player's overruled plan, while each plan's own
        // overruled field is set for either side.
        EXPECT_EQ(axisOverruled, c.playerAtOkh && c.axisRoll < 30) << label;
        EXPECT_EQ(sovietOverruled, !c.playerAtOkh && c.sovietRoll < 30) << label;
        for (const auto& [chosen, roll] :
             {std::pair{&axisPlan, c.axisRoll}, std::pair{&sovietPlan, c.sovietRoll}}) {
            const bool overruled = roll < 30;
            EXPECT_EQ(chosen->overruled, overruled) << label;
            EXPECT_EQ(chosen->center, overruled ? 11 : 10) << label;
            EXPECT_EQ(chosen->south, overruled ? 22 : 20) << label;
            EXPECT_EQ(chosen->north, overruled ? 43 : 40) << label;
            // Neither the cost nor the texts follow the altered allocations.
            EXPECT_EQ(chosen->cost, 70) << label;
            EXPECT_EQ(chosen->allocationLine, "North :40, Center :10, South:20") << label;
        }
        stopScript();
    }
}

TEST(OverruleDecisionTest, OnlyARollBelowTheChanceOverrules) {
    struct Case {
        int chance, roll;
        bool overruled;
    };
    // Overruling needs roll < chance: chance 1 with roll 1 fails, chance 2 succeeds, and 59 with
    // 59 fails.
    const Case cases[] = {
        {0, 1, false}, {1, 1, false}, {2, 1, true}, {59, 58, true}, {59, 59, false}};
    for (const Case& c : cases) {
        restoreCampaign();
        axisPlan.overruleChance = c.chance;
        sovietPlan.overruleChance = 0;
        scriptDraws({rawDrawFor(1, 100, c.roll)});
        testApp app;
        app.decideOverrule();
        EXPECT_EQ(axisPlan.overruled, c.overruled) << c.chance << " " << c.roll;
        stopScript();
    }
}

TEST_F(SeasonResolutionTest, ASeasonsReportReadsInTheOrderOfTheResolution) {
    midGame(2);
    turnNumber = 4;
    seasonIndex = 1;  // Spring 1942: the season that begins is Summer 1942
    placeFronts({500, 500, 500});
    okh.supplies = 150;
    okh.partySupport = partySupport = true;
    app.endTurn();
    ASSERT_EQ(turnNumber, 5);
    std::vector<std::string> lines = logFromNewest();
    ASSERT_EQ(lines.size(), 12u);
    // The civilians shown are a draw of their own; the military figures are those counted.
    EXPECT_NE(lines[1].find_first_of("0123456789"), std::string::npos);
    // Drops the random civilian count up to the first space, leaving " civilians".
    lines[1] = lines[1].substr(lines[1].find(' '));
    // Newest first: the death report was logged last and the leader's decision first.
    const std::vector<std::string> expected = {
        "Deaths during the season",
        " civilians",
        std::to_string(deathCounts.sovietMilitary) + " Soviet military",
        std::to_string(deathCounts.axisMilitary) + " Axis military",
        "We may win the war! ",
        "Leningrad starves",
        "Axis summer reinforcements arrive!",
        "Axis receive 65 supplies",
        "Axis saved 150 supplies last season",
        "You received :0 glory",
        "+20 Glory for fully supporting the Party",
        "Kardek accepted the plan",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(showObjectives);
}

TEST_F(SeasonResolutionTest, ResolutionDrawsRollsCountersPlansLinesThenBattles) {
    midGame(2);
    turnNumber = 6;
    seasonIndex = 3;  // Autumn 1942: Winter brings the Soviet reinforcements
    placeFronts({500, 500, 500});
    ofReseedRandom(1944);
    app.endTurn();
    // Replaying from the same seed repeats the draws in the order endTurn must take them: rolls,
    // unit types per side, plan options, target lines from north to south, then the next spot from
    // 1..5. A draw added or moved anywhere shifts every later check.
    ofReseedRandom(1944);
    ofRandomBetween(1, 100);  // the two leaders' rolls, which overrule nothing at chance 0
    ofRandomBetween(1, 100);
    expectUnitTypesReplayed(axisUnits);
    expectUnitTypesReplayed(sovietUnits);
    expectOptionsReplayed(axisPlanOptions, okh.supplies);
    expectOptionsReplayed(sovietPlanOptions, stavka.supplies);
    for (const front* line : {&northFront, &centerFront, &southFront}) {
        expectTargetLineReplayed(*line);
    }
    EXPECT_EQ(nextSpot, static_cast<int>(ofRandomBetween(1, 5)));
}

/*
 * Tests testApp::checkVictory and testApp::seasonEvents against the campaign globals. Front
 * positions and the calendar decide victory, armistice and the civilian toll. A season's scripted
 * draws place battles into the mapSpots slots starting at nextSpot, while turn-specific historical
 * events and sieges mark fixed slots. The season report is pushed into the log and read back
 * newest first through logFromNewest. partySupport only decides whether the death, siege and event
 * lines are shown, so the counts and map changes happen either way.
 */
#include <gtest/gtest.h>

#include <climits>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"

namespace {

class WarEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        restoreCampaign();
        // The outlook lines are worded for the player's side, so the fixture plays the OKH side
        // unless a case sets otherwise.
        okh.isPlayer = true;
        ofReseedRandom(5);
    }
    void TearDown() override { stopScript(); }

    testApp app;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(WarEndTest, VictoryTestsOfTheFrontsAndTheCalendar) {
    struct Case {
        int north, center, south, turn, year;
        bool over, axis, soviet;
        int civilians;
        Lines newest;  // from the newest line down
    };
    const Lines axisNorth = {"Leningrad and Moscow fall", "Nazi Germany wins the war!"};
    const Lines axisSouth = {"The south and Moscow fall", "Nazi Germany wins the war!"};
    const Lines sovietNorth = {"The north collapses and Berlin falls", "The USSR wins the war!"};
    const Lines sovietSouth = {"The south collapses and Berlin falls", "The USSR wins the war!"};
    const Lines armistice = {"War ends in stalemate as both sides reach armistice",
                             "THE WAR IS OVER!"};
    // Boundaries traced by the cases: north 451 with centre 601 is an Axis win, but 450 or 600 is
    // not. Each Axis victory line adds 3,000,000 civilians, so north and south together give
    // 6,000,000. When both Axis tests fire, the south lines are newest, so the north ones were
    // pushed first. Turns 22 and 23 only announce the armistice. Turn 24 ends the war with both
    // sides flagged as winners.
    const Case cases[] = {
        {400, 300, 300, 5, 2, false, false, false, 0, {}},
        {451, 601, 300, 5, 2, true, true, false, 3000000, axisNorth},
        {450, 601, 300, 5, 2, false, false, false, 0, {}},
        {451, 600, 300, 5, 2, false, false, false, 0, {}},
        {300, 601, 846, 5, 2, true, true, false, 3000000, axisSouth},
        {451,
         601,
         846,
         5,
         2,
         true,
         true,
         false,
         6000000,
         {axisSouth[0], axisSouth[1], axisNorth[0], axisNorth[1]}},
        {900, 29, 300, 5, 2, true, false, true, 0, sovietNorth},
        {230, 30, 34, 5, 2, false, false, false, 0, {}},
        {300,
         29,
         34,
         5,
         2,
         true,
         false,
         true,
         0,
         {sovietSouth[0], sovietSouth[1], sovietNorth[0], sovietNorth[1]}},
        {300, 300, 300, 22, 6, false, false, false, 0, {"Armistice talks begin!"}},
        {300, 300, 300, 23, 6, false, false, false, 0, {"The war will end next season!"}},
        {451, 601, 846, 24, 7, true, true, true, 0, armistice},
    };
    for (const Case& c : cases) {
        // Every case starts from the restored campaign so the log and death counts hold only this
        // call's output.
        restoreCampaign();
        northFront.x = c.north;
        centerFront.x = c.center;
        southFront.x = c.south;
        turnNumber = c.turn;
        yearIndex = c.year;
        app.checkVictory();
        const std::string label = std::to_string(c.north) + "/" + std::to_string(c.center) + "/" +
                                  std::to_string(c.south) + " turn " + std::to_string(c.turn);
        EXPECT_EQ(warOver, c.over) << label;
        EXPECT_EQ(axisWon, c.axis) << label;
        EXPECT_EQ(sovietWon, c.soviet) << label;
        EXPECT_EQ(deathCounts.civilians, c.civilians) << label;
        EXPECT_EQ(logFromNewest(), c.newest) << label;
    }
}

TEST_F(WarEndTest, ANorthBattleBehindTheLinePlacesNothingButTakesItsSlot) {
    struct Case {
        int northTargetX;
        bool placed;
    };
    // A target x of 350 places nothing, while 351 places the battle at the target x.
    for (const Case& c : {Case{350, false}, Case{351, true}}) {
        restoreCampaign();
        northFront.targetLine[0].x = c.northTargetX;
        const mapSpot before = mapSpots[0];
        // The draws are: one battle, in the north, a zero offset, and y = 40.
        scriptDraws({rawDrawFor(1, 5, 1), rawDrawFor(1, 4, 1), rawDrawFor(-50, 100, 0),
                     rawDrawFor(33, 180, 40)});
        app.seasonEvents();
        // The slot is consumed whether or not the battle was placed.
        EXPECT_EQ(nextSpot, 1);
        EXPECT_EQ(mapSpots[0].x, c.placed ? c.northTargetX : before.x);
        EXPECT_EQ(mapSpots[0].y, c.placed ? 40 : before.y);
        EXPECT_EQ(mapSpots[0].radius, before.radius);
    }
}

TEST_F(WarEndTest, CentreAndSouthBattlesStandAroundTheirFronts) {
    centerFront.targetLine[0].x = 400;
    southFront.targetLine[0].x = 600;
    // The draws are two battles, then for each battle its front, x offset and y. The centre gives
    // 400 + 10 = 410 at y 155, and the south gives 600 + 20 = 620 at y 499.
    scriptDraws({rawDrawFor(1, 5, 2), rawDrawFor(1, 4, 2), rawDrawFor(-100, 100, 10),
                 rawDrawFor(155, 400, 155), rawDrawFor(1, 4, 3), rawDrawFor(-100, 100, 20),
                 rawDrawFor(350, 500, 499)});
    app.seasonEvents();
    EXPECT_EQ(nextSpot, 2);
    EXPECT_EQ(mapSpots[0].x, 410);
    EXPECT_EQ(mapSpots[0].y, 155);
    EXPECT_EQ(mapSpots[1].x, 620);
    EXPECT_EQ(mapSpots[1].y, 499);
}

TEST_F(WarEndTest, BattlesPastTheLastSpotLeaveTheMapAsItIs) {
    // Starting at 98, 99 and 100, four battles would run past the last slot. nextSpot stops at
    // mapSpotCount, and only slots from the start onward get the centre x.
    for (int start : {98, 99, 100}) {
        restoreCampaign();
        centerFront.targetLine[0].x = 400;
        nextSpot = start;
        const auto spotsBefore = mapSpots;
        const int centreBattle = rawDrawFor(1, 4, 2);
        const int noOffset = rawDrawFor(-100, 100, 0);
        std::vector<int> draws = {rawDrawFor(1, 5, 4)};
        for (int battle = 0; battle < 4; ++battle) {
            // Each battle takes three draws: the centre front, a zero offset and a raw 0 for y.
            draws.insert(draws.end(), {centreBattle, noOffset, 0});
        }
        scriptDraws(draws);
        app.seasonEvents();
        EXPECT_EQ(nextSpot, mapSpotCount);
        // Four centre battles: the slots from the start up to the last are filled, and
        // nothing past them is written.
        for (int slot = 0; slot < mapSpotCount; ++slot) {
            if (slot >= start) {
                EXPECT_EQ(mapSpots[slot].x, 400) << slot;
            } else {
                EXPECT_EQ(mapSpots[slot].x, spotsBefore[slot].x) << slot;
                EXPECT_EQ(mapSpots[slot].y, spotsBefore[slot].y) << slot;
            }
        }
    }
}

TEST_F(WarEndTest, HistoricalEventsOfTheirTurns) {
    struct Case {
        int turn, center, south;
        int spot, x, y;
        float radius;
        Lines reports;  // pushed in this order
    };
    // The south or centre value on each side of a threshold decides whether the event's slot is
    // marked. At turn 2, south 441 marks Babi Yar in slot 94, while 440 only reports the
    // deportation, whose own spot goes to slot 95. Turn 13 still reports D-Day when south is 160,
    // though no spot is placed.
    const Case cases[] = {
        {2, 300, 441, 94, 440, 400, 5, {"Babi yar 33000 killed", "400,000 Volga Germans deported"}},
        {2, 300, 440, 95, 811, 330, 10, {"400,000 Volga Germans deported"}},
        {12, 300, 534, 97, 535, 618, 10, {"200,000 Crimean Tatars deported"}},
        {12, 300, 535, 97, -1, -1, -1, {}},
        {13,
         300,
         161,
         94,
         147,
         492,
         20,
         {"400,000 Hungarian Jews killed", "D-Day 5000 Allied soldiers die"}},
        {13, 300, 160, 94, -1, -1, -1, {"D-Day 5000 Allied soldiers die"}},
        {16, 35, 300, 96, 35, 333, 5, {"Dresden bombed 25,000 die"}},
        {16, 34, 300, 96, -1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        // Spots are expected to be placed the same with or without party support. Only the report
        // lines differ.
        for (bool support : {true, false}) {
            restoreCampaign();
            partySupport = support;
            turnNumber = c.turn;
            centerFront.x = c.center;
            southFront.x = c.south;
            const mapSpot before = mapSpots[c.spot];
            app.seasonEvents();
            const mapSpot& after = mapSpots[c.spot];
            const bool placed = c.x >= 0;
            EXPECT_EQ(after.x, placed ? c.x : before.x) << c.turn;
            EXPECT_EQ(after.y, placed ? c.y : before.y) << c.turn;
            EXPECT_EQ(after.radius, placed ? c.radius : before.radius) << c.turn;
            // The events are the oldest lines, under the season's deaths and outlook.
            const Lines lines = logFromNewest();
            // With support, the five newest lines are the deaths header, three counts and the
            // outlook. Without support, only the outlook line comes before the events.
            const Lines events(lines.begin() + (support ? 5 : 1), lines.end());
            // Lines are read newest first, so the reports are compared in reverse of their push
            // order.
            EXPECT_EQ(events, support ? Lines(c.reports.rbegin(), c.reports.rend()) : Lines{})
                << c.turn;
        }
    }
}

TEST_F(WarEndTest, SeasonReportReadsDeathsOutlookSiegeThenEventsFromTheTop) {
    for (bool support : {true, false}) {
        restoreCampaign();
        okh.isPlayer = true;
        partySupport = support;
        turnNumber = 3;
        // North past 400 brings the Leningrad siege line, and turn 3 brings the camp event, which
        // is pushed before it and so read last.
        northFront.x = 401;
        centerFront.x = 300;
        app.seasonEvents();
        const Lines lines = logFromNewest();
        if (!support) {
            // Without party support, only the outlook line is logged, not the deaths, siege or
            // event lines.
            EXPECT_EQ(lines, Lines{"The outcome of the war is uncertain"});
            continue;
        }
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "Deaths during the season");
        EXPECT_NE(lines[1].find(" civilians"), std::string::npos);
        EXPECT_NE(lines[2].find(" Soviet military"), std::string::npos);
        EXPECT_NE(lines[3].find(" Axis military"), std::string::npos);
        EXPECT_EQ(lines[4], "The outcome of the war is uncertain");
        EXPECT_EQ(lines[5], "Leningrad starves");
        EXPECT_EQ(lines[6], "Auschwitz deathcamp begins");
    }
}

TEST_F(WarEndTest, SiegesGrowWhileTheirFrontsStayPast) {
    const mapSpot camp = mapSpots[99];
    const mapSpot city = mapSpots[98];
    turnNumber = 3;
    northFront.x = 401;
    centerFront.x = 161;
    app.seasonEvents();
    // North 401 and centre 161 at turn 3 set slot 99 to (158, 392) and slot 98 to (437, 29), each
    // growing by 3.
    EXPECT_EQ(mapSpots[99].x, 158);
    EXPECT_EQ(mapSpots[99].y, 392);
    EXPECT_EQ(mapSpots[99].radius, camp.radius + 3);
    EXPECT_EQ(mapSpots[98].x, 437);
    EXPECT_EQ(mapSpots[98].y, 29);
    EXPECT_EQ(mapSpots[98].radius, city.radius + 3);
    turnNumber = 4;
    northFront.x = 400;
    centerFront.x = 160;
    // At north 400 and centre 160 the radii stay where turn 3 left them.
    app.seasonEvents();
    EXPECT_EQ(mapSpots[99].radius, camp.radius + 3);
    EXPECT_EQ(mapSpots[98].radius, city.radius + 3);
}

TEST_F(WarEndTest, OutlookDependsOnThePlayersSideAndTheCentre) {
    struct Case {
        bool playerAtOkh;
        int center;
        const char* outlook;
    };
    // For the OKH player, centre above 450 reads as a win and below 250 as a loss. For the Stavka
    // player the two readings swap. The OKH win line ends in a space.
    const Case cases[] = {
        {true, 451, "We may win the war! "},
        {true, 450, "The outcome of the war is uncertain"},
        {true, 249, "We may lose the war, plan accordingly"},
        {true, 250, "The outcome of the war is uncertain"},
        {false, 249, "We may win the war!"},
        {false, 451, "We may lose the war, plan accordingly"},
        {false, 300, "The outcome of the war is uncertain"},
    };
    for (const Case& c : cases) {
        restoreCampaign();
        okh.isPlayer = c.playerAtOkh;
        stavka.isPlayer = !c.playerAtOkh;
        centerFront.x = c.center;
        app.seasonEvents();
        EXPECT_EQ(logFromNewest(), Lines{c.outlook}) << c.center;
    }
}

TEST_F(WarEndTest, DeathsAreCountedWithOrWithoutPartySupport) {
    for (bool support : {true, false}) {
        restoreCampaign();
        partySupport = support;
        // The fields are axisMilitary, sovietMilitary, civilians and total, so each count starts
        // from a distinct value.
        deathCounts = {1000, 2000, 3000, 0};
        app.seasonEvents();
        // A season adds 200,000 to under 300,000 Axis dead, 400,000 to under 500,000 Soviet dead
        // and 700,000 to under 950,000 civilians. The total is recomputed as their sum.
        EXPECT_GE(deathCounts.axisMilitary, 1000 + 200000);
        EXPECT_LT(deathCounts.axisMilitary, 1000 + 300000);
        EXPECT_GE(deathCounts.sovietMilitary, 2000 + 400000);
        EXPECT_LT(deathCounts.sovietMilitary, 2000 + 500000);
        EXPECT_GE(deathCounts.civilians, 3000 + 700000);
        EXPECT_LT(deathCounts.civilians, 3000 + 950000);
        EXPECT_EQ(deathCounts.total,
                  deathCounts.axisMilitary + deathCounts.sovietMilitary + deathCounts.civilians);
    }
}

TEST_F(WarEndTest, ReportedDeathsMatchTheCountedMilitaryAndDrawTheirOwnCivilians) {
    for (bool support : {true, false}) {
        restoreCampaign();
        okh.isPlayer = true;
        partySupport = support;
        // One north battle, then the Axis and Soviet season deaths. The north battle takes no
        // further draws here, as scriptedDrawsTaken confirms.
        std::vector<int> draws = {rawDrawFor(1, 5, 1), rawDrawFor(1, 4, 1),
                                  rawDrawFor(200000, 300000, 250000),
                                  rawDrawFor(400000, 500000, 450000)};
        if (support) {
            // The civilian figure in the report is a separate draw from 700,000 to 850,000, taken
            // only with support, so the shown 775,000 differs from the counted 700,000.
            draws.push_back(rawDrawFor(700000, 850000, 775000));  // the civilians shown
        }
        // The civilians actually counted are drawn from 700,000 to 950,000.
        draws.push_back(rawDrawFor(700000, 950000, 700000));
        scriptDraws(draws);
        app.seasonEvents();
        EXPECT_EQ(scriptedDrawsTaken(), static_cast<int>(draws.size())) << support;
        const Lines lines = logFromNewest();
        const Lines shown = {"Deaths during the season", "775000 civilians",
                             "450000 Soviet military", "250000 Axis military",
                             "The outcome of the war is uncertain"};
        EXPECT_EQ(lines, support ? shown : Lines{shown.back()}) << support;
        EXPECT_EQ(deathCounts.axisMilitary, 250000) << support;
        EXPECT_EQ(deathCounts.sovietMilitary, 450000) << support;
        EXPECT_EQ(deathCounts.civilians, 700000) << support;
        // The total is 250,000 + 450,000 + 700,000 = 1,400,000.
        EXPECT_EQ(deathCounts.total, 1400000) << support;
        stopScript();
    }
}

TEST_F(WarEndTest, LargeCivilianCountsPassThroughASinglePrecisionFloat) {
    // 2^24 + 1 = 16,777,217 is the first integer a float cannot hold. The expected sum of exactly
    // 2^24 + 700,000 shows the +1 lost on the way through a float.
    deathCounts.civilians = (1 << 24) + 1;
    scriptDraws({rawDrawFor(1, 5, 1), rawDrawFor(1, 4, 2), 0, 0, 0, 0, 0});
    app.seasonEvents();
    EXPECT_EQ(deathCounts.civilians, (1 << 24) + 700000);
}

TEST_F(WarEndTest, DeathCountsStopAtTheLargestInt) {
    // Starting 10 below INT_MAX, every addition in both calls has to saturate rather than wrap.
    deathCounts = {INT_MAX - 10, INT_MAX - 10, INT_MAX - 10, 0};
    northFront.x = 451;
    centerFront.x = 601;
    // The north and centre values give an Axis victory, whose 3,000,000 civilians push past
    // INT_MAX.
    app.checkVictory();
    EXPECT_EQ(deathCounts.civilians, INT_MAX);
    app.seasonEvents();
    EXPECT_EQ(deathCounts.axisMilitary, INT_MAX);
    EXPECT_EQ(deathCounts.sovietMilitary, INT_MAX);
    EXPECT_EQ(deathCounts.civilians, INT_MAX);
    // Three saturated counts would overflow the sum, yet the total also stops at INT_MAX.
    EXPECT_EQ(deathCounts.total, INT_MAX);
}

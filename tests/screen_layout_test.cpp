// Where the screen puts things: the counters' places in the unit records, and the exact
// vertices of the fronts, arrows and objectives through GL feedback.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "gl_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"

namespace {

struct point {
    int x, y;
};

// Copies the positions of the first count counters, so a layout is checked in one assertion.
std::vector<point> places(const unitArray& units, int count) {
    std::vector<point> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({units[i].x, units[i].y});
    }
    return result;
}

bool operator==(point a, point b) {
    return a.x == b.x && a.y == b.y;
}

// Lets gtest print a point as (x, y) in failure messages; it is found by argument lookup because
// point shares this namespace.
void PrintTo(point p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

// Sets only the first point of each front's chosen line, through a pointer to member that picks
// targetLine or previousLine; y is fixed at 20, 190 and 550 for north, centre and south.
void setFrontStarts(frontLine front::*lineOf, int northX, int centreX, int southX) {
    (northFront.*lineOf)[0] = {northX, 20};
    (centerFront.*lineOf)[0] = {centreX, 190};
    (southFront.*lineOf)[0] = {southX, 550};
}

class ScreenLayout : public ::testing::Test {
  protected:
    // Restores the campaign before each test and puts the target fronts' first points at x 250,
    // 280 and 300, the anchors from which the expected counter places below are measured.
    void SetUp() override {
        ensureGlWindow();
        usePixelProjection();
        restoreCampaign();
        turnNumber = 1;
        app.appFont.loadFont("arial.ttf", 12);
        setFrontStarts(&front::targetLine, 250, 280, 300);
    }

    testApp app;
};

TEST_F(ScreenLayout, ThePlayersCountersFillTheFrontsInTwoColumnsThenTheReserve) {
    okh.isPlayer = true;
    okh.supplies = 100;
    axisPlan.center = 40;
    axisPlan.north = 30;
    axisPlan.south = 20;
    app.drawUnits();
    // One counter per whole ten: 40, 30 and 20 give 4, 3 and 2, and 100 supplies give 10, so the
    // reserve holds 10 - 9 = 1. Axis counters sit 25 and 50 left of a front's first point in rows
    // 20 apart, so the centre at 280,190 yields 255,210 and 230,210.
    const std::vector<point> expected = {
        {255, 210}, {230, 210}, {255, 230}, {230, 230},  // Center: 4
        {225, 40},  {200, 40},  {225, 60},               // North: 3
        {275, 470}, {250, 470},                          // South: 2, from 100 above its start
        {2, 200},                                        // the reserve: 10 - 9
    };
    EXPECT_EQ(places(axisUnits, 10), expected);
    // A slot that is not placed keeps x -30, so this shows that exactly ten were laid out.
    EXPECT_EQ(axisUnits[10].x, -30) << "no eleventh counter";
    EXPECT_EQ(counterCounts.axis.pool, 1) << "the pool keeps the reserve count";
}

TEST_F(ScreenLayout, CountersCountWholeTensOnly) {
    stavka.isPlayer = true;
    stavka.supplies = 95;
    // 19 holds one whole ten and 9 none; the pool is 95 / 10 = 9 less the one centre counter,
    // leaving 8. Soviet counters stand right of the line, at 280 + 25.
    sovietPlan.center = 19;
    sovietPlan.north = 0;
    sovietPlan.south = 9;
    app.drawUnits();
    EXPECT_EQ(counterCounts.soviet.center, 1);
    EXPECT_EQ(counterCounts.soviet.south, 0);
    EXPECT_EQ(counterCounts.soviet.pool, 8);
    EXPECT_EQ(places(sovietUnits, 2), (std::vector<point>{{305, 210}, {560, 200}}));
}

struct reserveCase {
    bool playerAtOkh;
    int centreX;
    int reserveX;
};

class ReserveColumn : public ScreenLayout, public ::testing::WithParamInterface<reserveCase> {};

TEST_P(ReserveColumn, KeepsItsDistanceFromAFarCentreFront) {
    const reserveCase& c = GetParam();
    (c.playerAtOkh ? okh : stavka).isPlayer = true;
    centerFront.targetLine[0].x = c.centreX;
    app.drawUnits();
    const unit& reserve = (c.playerAtOkh ? axisUnits : sovietUnits)[0];
    EXPECT_EQ(reserve.x, c.reserveX);
    EXPECT_EQ(reserve.y, 200);
}

// The pairs straddle a boundary: the Soviet reserve jumps from 779 to 880 as the centre goes from
// 499 to 500, and the Axis reserve leaves x 2 for 21 once the centre passes 300.
INSTANTIATE_TEST_SUITE_P(Sides, ReserveColumn,
                         ::testing::Values(reserveCase{false, 500, 880},
                                           reserveCase{false, 499, 779}, reserveCase{true, 300, 2},
                                           reserveCase{true, 301, 21}));

TEST_F(ScreenLayout, TheOtherSideStandsInOneBlockAwayFromTheFronts) {
    okh.isPlayer = true;
    // The computer side's 30 supplies, all on the centre, give three counters in one block at x
    // 695..720 and y 220..240, clear of a centre front at 600.
    stavka.supplies = 30;
    sovietPlan.center = 30;
    centerFront.targetLine[0].x = 600;
    app.drawUnits();
    EXPECT_EQ(places(sovietUnits, 3), (std::vector<point>{{695, 220}, {720, 220}, {695, 240}}));

    // With the Soviets playing, the two Axis counters stack in a single column at x 120.
    restoreCampaign();
    stavka.isPlayer = true;
    okh.supplies = 20;
    axisPlan.center = 20;
    centerFront.targetLine[0].x = 400;
    app.drawUnits();
    EXPECT_EQ(places(axisUnits, 2), (std::vector<point>{{120, 200}, {120, 220}}));
}

TEST_F(ScreenLayout, LastSeasonsCountersStandAtThePreviousLinesForBothSides) {
    okh.isPlayer = true;
    // With relayoutUnits off after the first turn, counters come from previousCounterCounts
    // (centre, north, south, pool) at the previous lines: the Axis centre stands at 300 - 25, and
    // the Soviet south at 320 + 25, 80 above its start y of 550.
    relayoutUnits = false;
    turnNumber = 2;
    setFrontStarts(&front::previousLine, 240, 300, 320);
    previousCounterCounts.axis = {1, 1, 0, 3};
    previousCounterCounts.soviet = {0, 0, 1, 1};
    app.drawUnits();
    EXPECT_EQ(places(axisUnits, 3), (std::vector<point>{{275, 210}, {215, 40}, {2, 200}}));
    EXPECT_EQ(places(sovietUnits, 1), (std::vector<point>{{345, 470}}));
    EXPECT_EQ(previousCounterCounts.axis.pool, 3) << "last season's counts stay as kept";
}

struct emptyCase {
    const char* name;
    bool relayout;
    int turn;
    int supplies;
};

class NoCounters : public ScreenLayout, public ::testing::WithParamInterface<emptyCase> {};

TEST_P(NoCounters, AreDrawn) {
    const emptyCase& c = GetParam();
    okh.isPlayer = true;
    relayoutUnits = c.relayout;
    turnNumber = c.turn;
    okh.supplies = c.supplies;
    axisPlan.center = 50;
    // The pool is supplies / 10, which is 10, 0 and 0 for the three cases. Each must still draw
    // nothing, although the centre asks for 5.
    previousCounterCounts.axis = {5, 0, 0, c.supplies / 10};
    app.drawUnits();
    EXPECT_EQ(axisUnits[0].x, -30);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoCounters,
                         ::testing::Values(emptyCase{"FirstSeasonBetweenLayouts", false, 1, 100},
                                           emptyCase{"EmptyPoolNoFrontGroups", true, 1, 9},
                                           emptyCase{"EmptyPreviousPool", false, 2, 5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScreenLayout, APoolBeyondTheArrayPlacesTheFirst200Counters) {
    okh.isPlayer = true;
    stavka.isPlayer = false;
    // 9000 supplies ask for 900 counters, more than the unitsPerSide slots; the last slot must
    // still be placed on both sides.
    okh.supplies = 9000;
    axisPlan.center = 3000;
    stavka.supplies = 9000;
    app.drawUnits();
    EXPECT_NE(axisUnits[unitsPerSide - 1].x, -30);
    EXPECT_NE(sovietUnits[unitsPerSide - 1].x, -30);
}

struct symbolCase {
    const char* type;
    std::vector<point> outline;  // the open strip over the box; empty: none
    bool oval;
};

class CounterSymbol : public ScreenLayout, public ::testing::WithParamInterface<symbolCase> {};

TEST_P(CounterSymbol, IsDrawnOverTheFilledBoxByItsType) {
    const symbolCase& c = GetParam();
    unit counter;
    counter.type = c.type;
    counter.x = 100;
    counter.y = 50;
    // A width of 3 before drawing lets the style check below show that symbol drawing leaves width
    // 1 behind.
    ofSetStrokeWidth(3);
    const FeedbackCapture drawn = captureFeedback([&] { counter.drawTranslucent(); });
    ASSERT_FALSE(drawn.drawCalls.empty());
    EXPECT_EQ(drawn.drawCalls[0].mode, static_cast<GLenum>(GL_TRIANGLE_FAN)) << "the box first";
    const auto paths = linePaths(drawn);
    // One line path for the strip when an outline is given, and one more for the oval.
    ASSERT_EQ(paths.size(), (c.outline.empty() ? 0u : 1u) + (c.oval ? 1u : 0u));
    if (!c.outline.empty()) {
        std::vector<point> strip;
        for (const FeedbackVertex& v : paths[0]) {
            strip.push_back(
                {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))});
        }
        // The 18 by 9 box at 100,50: Infantry traces it closed and then crosses it corner to
        // corner, while Armour traces only the box.
        EXPECT_EQ(strip, c.outline);
    }
    if (c.oval) {
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const FeedbackVertex& v : paths.back()) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
        // Centred at (x + 9, y + 4): 18 / 1.25 wide and 18 / 3.3333 high.
        EXPECT_NEAR(left, 100 + 9 - 7.2f, 0.01f);
        EXPECT_NEAR(right, 100 + 9 + 7.2f, 0.01f);
        EXPECT_NEAR((top + bottom) / 2, 54, 0.3f);
        EXPECT_NEAR(bottom - top, 18 / 3.3333f, 0.3f);
    }
    // Whatever the type, drawing ends unfilled, at width 1 and in opaque white, so later drawing
    // starts from that style.
    const ofStyle& state = ofActiveStyle();
    EXPECT_FALSE(state.filled);
    EXPECT_FLOAT_EQ(state.strokeWidth, 1);
    EXPECT_EQ(state.color.r + state.color.g + state.color.b + state.color.a, 4 * 255) << "white";
}

INSTANTIATE_TEST_SUITE_P(
    Types, CounterSymbol,
    ::testing::Values(symbolCase{"Infantry",
                                 {{100, 50},
                                  {118, 50},
                                  {118, 59},
                                  {100, 59},
                                  {100, 50},
                                  {118, 59},
                                  {118, 50},
                                  {100, 59}},
                                 false},
                      symbolCase{
                          "Armour", {{100, 50}, {118, 50}, {118, 59}, {100, 59}, {100, 50}}, true},
                      symbolCase{"Cavalry", {}, false}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(ScreenLayout, AnArrowIsOneOpenOutlineOfSevenPoints) {
    // Half width -20 and height 10 from 100,50: the shaft runs to 80 between y 50 and 90, the head
    // spans y 40 to 100, and the tip lies at 100 + 1.8 × -20 = 64, midway at y 70.
    const auto paths = linePaths(captureFeedback([&] { app.drawArrow(100, 50, -20, 10); }));
    ASSERT_EQ(paths.size(), 1u);
    const std::vector<std::pair<float, float>> expected = {{100, 50}, {80, 50}, {80, 40}, {64, 70},
                                                           {80, 100}, {80, 90}, {100, 90}};
    ASSERT_EQ(paths[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(paths[0][i].x, expected[i].first) << i;
        EXPECT_FLOAT_EQ(paths[0][i].y, expected[i].second) << i;
    }
}

struct advanceCase {
    int move;
    bool arrow;
    float tipX;  // previous x + 1.8 x half
};

class AdvanceArrow : public ScreenLayout, public ::testing::WithParamInterface<advanceCase> {};

TEST_P(AdvanceArrow, ShowsAMoveOfAtLeast22Pixels) {
    const advanceCase& c = GetParam();
    for (front* moved : {&northFront, &centerFront, &southFront}) {
        // Equal previous and target lines mean no movement, so only the shifted south point can
        // produce an arrow.
        moved->previousLine = moved->targetLine;
    }
    // A move of 22 has half 11, giving a tip at 300 + 1.8 × 11 = 319.8; a move of 21 in either
    // direction draws no arrow.
    southFront.targetLine[0].x = 300 + c.move;
    const auto paths = linePaths(captureFeedback([&] { app.drawAdvanceArrows(); }));
    ASSERT_EQ(paths.size(), c.arrow ? 1u : 0u);
    if (c.arrow) {
        EXPECT_FLOAT_EQ(paths[0][0].x, 300);
        EXPECT_FLOAT_EQ(paths[0][0].y, 550) << "the south arrow stands at its first point";
        EXPECT_FLOAT_EQ(paths[0][3].x, c.tipX);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, AdvanceArrow,
                         ::testing::Values(advanceCase{21, false, 0}, advanceCase{22, true, 319.8f},
                                           advanceCase{-22, true, 280.2f},
                                           advanceCase{-21, false, 0}));

TEST_F(ScreenLayout, TheFrontsAreOneChainOfFourCurves) {
    // The north's last point at x 999 ends no curve below.
    const frontLine north{{{250, 20}, {255, 35}, {260, 65}, {999, 110}}};
    const frontLine centre{{{280, 150}, {270, 175}, {290, 225}, {285, 300}}};
    const frontLine south{{{300, 400}, {310, 420}, {320, 460}, {330, 520}}};
    northFront.targetLine = north;
    centerFront.targetLine = centre;
    southFront.targetLine = south;
    for (front* shown : {&northFront, &centerFront, &southFront}) {
        shown->previousLine = shown->targetLine;
    }
    const auto paths = linePaths(captureFeedback([&] { app.drawFronts(); }));
    ASSERT_EQ(paths.size(), 8u) << "the previous line, then the target line";
    // The curves join end to end: north first point to centre first, centre first to centre third,
    // then to 330,300, which takes x from the south's last point and y from the centre's last, and
    // on to the south's last point.
    const std::vector<std::pair<point, point>> ends = {{{250, 20}, {280, 150}},
                                                       {{280, 150}, {290, 225}},
                                                       {{290, 225}, {330, 300}},
                                                       {{330, 300}, {330, 520}}};
    for (size_t i = 0; i < ends.size(); ++i) {
        // Paths 0 to 3 belong to the previous line, so the target line's curves start at index 4,
        // each sampled as 20 vertices.
        const auto& path = paths[4 + i];
        ASSERT_EQ(path.size(), 20u) << i;
        EXPECT_FLOAT_EQ(path.front().x, ends[i].first.x) << i;
        EXPECT_FLOAT_EQ(path.front().y, ends[i].first.y) << i;
        EXPECT_FLOAT_EQ(path.back().x, ends[i].second.x) << i;
        EXPECT_FLOAT_EQ(path.back().y, ends[i].second.y) << i;
    }
    EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, 2) << "left for the supply bars";
}

TEST_F(ScreenLayout, ObjectivesSwapTheirRolesBetweenTheSides) {
    const point berlinLine{83, 190};
    const point leningradLine{700, 190};
    // Each side starts from a fresh campaign; the first line starts at 700,190 when the player is
    // at OKH and at 83,190 otherwise.
    for (bool playerAtOkh : {true, false}) {
        restoreCampaign();
        (playerAtOkh ? okh : stavka).isPlayer = true;
        const auto paths = linePaths(captureFeedback([&] { app.drawObjectives(); }));
        ASSERT_EQ(paths.size(), 4u + 4u);  // four lines, four rings
        const point first{static_cast<int>(std::lround(paths[0][0].x)),
                          static_cast<int>(std::lround(paths[0][0].y))};
        EXPECT_EQ(first, playerAtOkh ? leningradLine : berlinLine);
        EXPECT_FLOAT_EQ(ofActiveStyle().color.r, 60) << "the next text inherits the grey";
    }
    restoreCampaign();
    // With showObjectives false nothing is drawn, even with a player set.
    showObjectives = false;
    okh.isPlayer = true;
    EXPECT_TRUE(linePaths(captureFeedback([&] { app.drawObjectives(); })).empty());
}

}  // namespace

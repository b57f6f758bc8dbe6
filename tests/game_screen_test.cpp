// What a player sees: real frames of the game on its real data, read back pixel by pixel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "campaignState.h"
#include "game_frame.h"
#include "ofAppGlutWindow.h"

namespace {

// Both corners are included, so {919, 80, 921, 90} covers 3 columns by 11 rows.
struct area {
    int left, top, right, bottom;  // inclusive
};

struct colour {
    int r, g, b;
};

// Each colour channel must lie within the tolerance of the wanted value; alpha is not compared.
bool near(Rgba pixel, colour wanted, int tolerance) {
    return std::abs(pixel.r - wanted.r) <= tolerance && std::abs(pixel.g - wanted.g) <= tolerance &&
           std::abs(pixel.b - wanted.b) <= tolerance;
}

// With the default tolerance of 2, only pixels almost exactly the wanted colour are counted.
int countNear(const screenFrame& frame, area where, colour wanted, int tolerance = 2) {
    int count = 0;
    for (int y = where.top; y <= where.bottom; ++y) {
        for (int x = where.left; x <= where.right; ++x) {
            count += near(frame.at(x, y), wanted, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// The brightest channel in the area: text and outlines stand out against the black panel.
int brightest(const screenFrame& frame, area where) {
    int most = 0;
    for (int y = where.top; y <= where.bottom; ++y) {
        for (int x = where.left; x <= where.right; ++x) {
            const Rgba p = frame.at(x, y);
            most = std::max({most, int{p.r}, int{p.g}, int{p.b}});
        }
    }
    return most;
}

// The rightmost column in the area holding a white pixel, or -1.
int rightmostWhite(const screenFrame& frame, area where) {
    for (int x = where.right; x >= where.left; --x) {
        for (int y = where.top; y <= where.bottom; ++y) {
            if (near(frame.at(x, y), {255, 255, 255}, 40)) {
                return x;
            }
        }
    }
    return -1;
}

// Counts pixels where some channel differs by more than 8, by using near with the second frame's
// pixel as the wanted colour.
int differingPixels(const screenFrame& a, const screenFrame& b, area where) {
    int count = 0;
    for (int y = where.top; y <= where.bottom; ++y) {
        for (int x = where.left; x <= where.right; ++x) {
            count += near(a.at(x, y), {b.at(x, y).r, b.at(x, y).g, b.at(x, y).b}, 8) ? 0 : 1;
        }
    }
    return count;
}

// Inset by one pixel at the left and top, and half the width tall; a 50-wide counter at (100, 200)
// gives {101, 201, 149, 224}.
area counterBox(const unit& counter) {
    return {counter.x + 1, counter.y + 1, counter.x + counter.width - 1,
            counter.y + counter.width / 2 - 1};
}

constexpr colour axisColour{77, 93, 83};
constexpr colour sovietColour{255, 5, 5};
constexpr colour arrowColour{120, 20, 20};

// Grey panel items (200, 200, 200, 100) over the black panel background stay dim; white
// ones are bright.
constexpr int dimmest_white = 200;
// Grey items never show a channel above this value, while white ones reach dimmest_white, so the
// gap from 110 to 200 keeps the two checks apart.
constexpr int brightest_grey = 110;

class GameScreen : public ::testing::Test {
  protected:
    // Starts a new game for the chosen side; every test calls it before drawing its first frame.
    void start(bool playerAtOkh) { startGameOnRealData(*app, playerAtOkh, 1941); }

    // Detaches the app from the window before the unique_ptr frees it, so no later frame draws
    // through a freed app.
    void TearDown() override { ofSetWindowApp(nullptr); }

    std::unique_ptr<testApp> app = std::make_unique<testApp>();
};

class FirstFrame : public GameScreen, public ::testing::WithParamInterface<bool> {};

// A parameter of true plays OKH and false plays STAVKA.
TEST_P(FirstFrame, ShowsThePlayersCountersAtTheFrontsAndTheOtherSideInItsBlock) {
    const bool playerAtOkh = GetParam();
    start(playerAtOkh);
    const screenFrame frame = displayFrame();
    ASSERT_EQ(frame.width, 1280);

    // The expected counter positions below are offsets from the centre front's first target point.
    const linePoint centre = centerFront.targetLine[0];
    const unit& firstAxis = axisUnits[0];
    const unit& firstSoviet = sovietUnits[0];
    if (playerAtOkh) {
        EXPECT_EQ(firstAxis.x, centre.x - 25);
        EXPECT_EQ(firstAxis.y, centre.y + 20);
        EXPECT_EQ(firstSoviet.x, centre.x + 280 + 25);  // the block keeps its distance
        EXPECT_EQ(firstSoviet.y, 220);
    } else {
        EXPECT_EQ(firstSoviet.x, centre.x + 25);
        EXPECT_EQ(firstSoviet.y, centre.y + 20);
        // The block keeps its 280-pixel distance only while that leaves room: a centre at x 500
        // puts it at 220, while one at x 250 puts it at x 2.
        EXPECT_EQ(firstAxis.x, centre.x > 300 ? centre.x - 280 : 2);
        EXPECT_EQ(firstAxis.y, 200);
    }
    // More than 30 matching pixels inside a counter's box means a counter of that side's colour is
    // drawn there.
    EXPECT_GT(countNear(frame, counterBox(firstAxis), axisColour), 30);
    EXPECT_GT(countNear(frame, counterBox(firstSoviet), sovietColour), 30);
    // No counter of the other side stands just beyond the centre front (a counter would
    // show some hundred pixels of its colour; the red line's edges may match a few).
    const area eastOfCentre{centre.x + 20, centre.y + 15, centre.x + 80, centre.y + 60};
    const area westOfCentre{centre.x - 80, centre.y + 15, centre.x - 20, centre.y + 60};
    EXPECT_LT(countNear(frame, playerAtOkh ? eastOfCentre : westOfCentre,
                        playerAtOkh ? sovietColour : axisColour),
              10);

    // Only the player's status line is rebuilt, from scratch every frame.
    const highCommand& player = playerAtOkh ? okh : stavka;
    EXPECT_EQ(player.statusText, player.name + ", supplies:" + std::to_string(player.supplies) +
                                     ", Glory: the war begins..");
    EXPECT_EQ((playerAtOkh ? stavka : okh).statusText, "temp");

    // The objectives overlay greys an OKH player's status line; a STAVKA one stays white.
    const int statusY = playerAtOkh ? 20 : 35;
    // The band runs from 12 pixels above the status baseline to 2 below it, across the panel from
    // x 930 to 1270.
    const int statusLine = brightest(frame, {930, statusY - 12, 1270, statusY + 2});
    if (playerAtOkh) {
        // 70 is well below brightest_grey, so the overlay dims the line beyond ordinary grey.
        EXPECT_LE(statusLine, 70);
    } else {
        EXPECT_GE(statusLine, dimmest_white);
    }

    // The chosen option's box is white, the other two grey.
    const int chosen = playerAtOkh ? axisPlan.number : sovietPlan.number;
    for (int option = 1; option <= 3; ++option) {
        const int edge = brightest(frame, {919, 60 * option + 20, 921, 60 * option + 30});
        if (option == chosen) {
            EXPECT_GE(edge, dimmest_white) << "option " << option;
        } else {
            EXPECT_LE(edge, brightest_grey) << "option " << option;
        }
    }

    // The log shows its newest line at the top (y 434); its oldest, a blank, at y 650
    // shows only the faint photo under it.
    EXPECT_GE(brightest(frame, {930, 422, 1270, 436}), dimmest_white);
    EXPECT_LE(brightest(frame, {930, 638, 1270, 652}), brightest_grey);
    // The key hints show while the fronts stand still.
    EXPECT_GT(brightest(frame, {1229, 62, 1248, 78}), 40);
}

// The name function gives each case a readable suffix, Okh or Stavka.
INSTANTIATE_TEST_SUITE_P(BothSides, FirstFrame, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Okh" : "Stavka"; });

class FateLines : public GameScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(FateLines, AreThePlayersOnly) {
    const bool playerAtOkh = GetParam();
    start(playerAtOkh);
    highCommand& player = playerAtOkh ? okh : stavka;
    highCommand& other = playerAtOkh ? stavka : okh;
    // These short lines end well left of where the other side's 60-letter lines would end, so the
    // rightmost white column shows whose text is drawn.
    player.victoryFate = "Promoted";
    player.defeatFate = "Demoted";
    // The other side's lines would stand in the same place and reach much further right.
    other.victoryFate = other.defeatFate = std::string(60, 'W');
    const screenFrame frame = displayFrame();

    const struct {
        std::string text;
        int baseline;
    } lines[] = {{"In victory your fate is: Promoted", 705},
                 {"In defeat your fate is: Demoted", 720}};
    for (const auto& line : lines) {
        // Bounds at x 10 on each baseline give the expected right edge, which is searched for in
        // the 10 rows just above the baseline.
        const ofRectangle bounds = sharedFont.getTextBounds(line.text, 10, line.baseline);
        EXPECT_NEAR(rightmostWhite(frame, {2, line.baseline - 10, 1270, line.baseline - 1}),
                    bounds.x + bounds.width, 6)
            << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, FateLines, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Okh" : "Stavka"; });

// The middle third of an arrow's shaft, along its top edge.
area arrowShaft(const front& moved, int pointForY) {
    // For a front moved from x 400 to 460, half is 30, left 400 and length 30, giving x 410 to
    // 420; a westward move makes half negative and left = from + half.
    const int from = moved.previousLine[0].x;
    const int to = moved.targetLine[0].x;
    const int half = (to - from) / 2;
    // The y comes from the point picked by pointForY, and the area covers that row and the one
    // above it.
    const int y = moved.targetLine[pointForY].y;
    const int left = std::min(from, from + half);
    const int length = std::abs(half);
    return {left + length / 3, y - 1, left + 2 * length / 3, y};
}

TEST_F(GameScreen, MovingFrontsHideTheHintsAndArrowsUntilTheyArrive) {
    start(true);
    displayFrame();  // the counts of this frame are the ones the season keeps
    endSeason(*app);
    // One update after the season ends starts the fronts moving; the asserts stop the test if it
    // does not.
    app->update();
    ASSERT_TRUE(frontsMoving);
    ASSERT_GT(previousCounterCounts.axis.center, 0);
    // A north front that went 60 pixels east has an arrow once the lines have arrived.
    northFront.targetLine[0].x = northFront.previousLine[0].x + 60;

    // Drawn while frontsMoving is still true, so the hint and the arrow must be absent from this
    // frame.
    const screenFrame moving = displayFrame();
    EXPECT_LE(brightest(moving, {1229, 62, 1248, 78}), 10) << "no F1 hint";
    EXPECT_LE(brightest(moving, {930, 292, 1150, 310}), brightest_grey) << "Operations underway";
    // A tolerance of 6 counts only pixels close to the arrow colour, and none may show on the
    // shaft yet.
    EXPECT_EQ(countNear(moving, arrowShaft(northFront, 1), arrowColour, 6), 0);
    // Last season's counters stand faint at the previous lines, outlined in solid black.
    const unit& faint = axisUnits[0];
    EXPECT_EQ(faint.x, centerFront.previousLine[0].x - 25);
    // Fewer than 10 axis-coloured pixels in the box shows that the counter is drawn faint rather
    // than solid.
    EXPECT_LT(countNear(moving, counterBox(faint), axisColour), 10);
    // The area reaches one pixel beyond the counter on each side, and a tolerance of 110 lets dark
    // pixels count as black.
    const area withOutline{faint.x - 1, faint.y - 1, faint.x + faint.width, faint.y + 9};
    EXPECT_GT(countNear(moving, withOutline, {0, 0, 0}, 110), 10);
    // The red line is the moving one, starting at its current first point.
    const int currentX = northFront.currentLine[0].x;
    EXPECT_GT(countNear(moving, {currentX - 2, 20, currentX + 2, 22}, {255, 0, 0}, 90), 0);

    // After settleFronts the same regions are checked again, and the hint, the plan text and the
    // arrow must now appear.
    settleFronts(*app);
    const screenFrame arrived = displayFrame();
    EXPECT_GT(brightest(arrived, {1229, 62, 1248, 78}), 40) << "F1 hint";
    EXPECT_GE(brightest(arrived, {930, 292, 1150, 310}), dimmest_white) << "Recommend this plan";
    EXPECT_GT(countNear(arrived, arrowShaft(northFront, 1), arrowColour, 6), 0);
}

TEST_F(GameScreen, PartySupportFillsTheSpotsAndWhitensItsAnswer) {
    start(true);
    const area yesEdge{919, 370, 921, 390};
    const area noEdge{1249, 370, 1251, 390};
    // A spot placed off screen gives a reference frame with nothing drawn at (300, 450).
    mapSpots[0] = {-500, -500, 12.0f, 0.0f};
    const screenFrame noSpot = displayFrame();
    mapSpots[0] = {300, 450, 12.0f, 0.0f};
    const screenFrame without = displayFrame();
    // Sets both okh's flag and the global partySupport flag to true.
    okh.partySupport = partySupport = true;
    const screenFrame with = displayFrame();

    // Without support a faint ring: the map shows unchanged inside it.
    EXPECT_EQ(differingPixels(noSpot, without, {296, 446, 304, 454}), 0);
    EXPECT_GT(differingPixels(noSpot, without, {286, 436, 314, 464}), 0);
    // With it a solid red disc.
    const auto redness = [](Rgba p) { return p.r - p.g; };
    // Redness is red minus green; at the spot's centre it must rise by more than 40 once support
    // is on.
    EXPECT_GT(redness(with.at(300, 450)) - redness(without.at(300, 450)), 40);

    // The Yes and No edges swap between white and grey as the answer changes.
    EXPECT_LE(brightest(without, yesEdge), brightest_grey);
    EXPECT_GE(brightest(without, noEdge), dimmest_white);
    EXPECT_GE(brightest(with, yesEdge), dimmest_white);
    EXPECT_LE(brightest(with, noEdge), brightest_grey);
}

// Each case gives the player's side, which sides are overruled, and whether each side's picture
// region should change.
struct overruleCase {
    bool playerAtOkh;
    bool axisOverruled;
    bool sovietOverruled;
    bool axisPictureShown;
    bool sovietPictureShown;
};

class OverrulePicture : public GameScreen, public ::testing::WithParamInterface<overruleCase> {};

TEST_P(OverrulePicture, ShowsOnlyForThePlayersOwnSide) {
    const overruleCase& c = GetParam();
    start(c.playerAtOkh);
    const screenFrame plain = displayFrame();
    axisOverruled = c.axisOverruled;
    sovietOverruled = c.sovietOverruled;
    const screenFrame overruled = displayFrame();
    // More than 1000 changed pixels in the 107 by 80 region at the top left counts as the axis
    // picture being drawn.
    EXPECT_EQ(differingPixels(plain, overruled, {12, 12, 118, 91}) > 1000, c.axisPictureShown);
    EXPECT_EQ(differingPixels(plain, overruled, {532, 12, 638, 91}) > 1000, c.sovietPictureShown);
}

// Only the player's own side shows its picture when overruled; an overruled opponent changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Sides, OverrulePicture,
                         ::testing::Values(overruleCase{true, true, false, true, false},
                                           overruleCase{true, false, true, false, false},
                                           overruleCase{false, false, true, false, true},
                                           overruleCase{false, true, false, false, false}));

TEST_F(GameScreen, BattleReportModeEmptiesTheOptionBoxes) {
    start(true);
    const area firstBox{925, 63, 1145, 107};
    EXPECT_GE(brightest(displayFrame(), firstBox), dimmest_white);
    // Only screenMode changes between the two frames, so the darker box comes from the battle
    // report mode alone.
    screenMode = "battlereport";
    EXPECT_LE(brightest(displayFrame(), firstBox), brightest_grey);
}

TEST_F(GameScreen, BothSupplyBarsRiseFromTheSameBase) {
    start(false);
    okh.supplies = 200;
    stavka.supplies = 160;
    const screenFrame frame = displayFrame();
    // One bar must fill rows 40 to 100 and the other rows 50 to 100, and no grey may show from y
    // 121 to 140, so neither bar reaches below the shared base.
    EXPECT_GT(countNear(frame, {669, 40, 670, 100}, {125, 125, 125}, 3), 30);
    EXPECT_GT(countNear(frame, {869, 50, 870, 100}, {255, 0, 0}, 3), 30);
    EXPECT_EQ(countNear(frame, {669, 121, 670, 140}, {125, 125, 125}, 3), 0);
}

TEST_F(GameScreen, TheFrameRateTextFollowsItsSwitch) {
    start(true);
    const area text{920, 688, 1050, 702};
    // At most 10 means the text area stays dark while showFrameRate is off.
    EXPECT_LE(brightest(displayFrame(), text), 10);
    showFrameRate = true;
    EXPECT_GE(brightest(displayFrame(), text), dimmest_white);
}

TEST_F(GameScreen, RecordsPastTheirLimitsAreNeverOverrun) {
    start(true);
    // Turn 80 and supplies of 9000 push the counts far beyond normal play before a single frame is
    // drawn.
    turnNumber = 80;
    okh.supplies = 9000;
    axisPlan.center = 4000;
    stavka.supplies = 9000;
    displayFrame();
    EXPECT_NE(axisUnits[unitsPerSide - 1].x, -30) << "the array is full";
    EXPECT_NE(sovietUnits[unitsPerSide - 1].x, -30);
}

struct endCase {
    const char* name;
    bool axisWon;
    bool sovietWon;
    bool playerAtOkh;
    const char* title;  // nullptr: none
    // Which fate line the overlay should show: the player's victory line, the defeat line or none.
    enum { victory, defeat, none } fate;
};

class EndOverlay : public GameScreen, public ::testing::WithParamInterface<endCase> {};

TEST_P(EndOverlay, ShowsTheOutcomeAndThePlayersFate) {
    const endCase& c = GetParam();
    start(c.playerAtOkh);
    highCommand& player = c.playerAtOkh ? okh : stavka;
    // Both fates are set from the side's fates list, so the drawn line can be measured against a
    // known string.
    player.victoryFate = player.fates[20];
    player.defeatFate = player.fates[2];
    warOver = true;
    axisWon = c.axisWon;
    sovietWon = c.sovietWon;
    // A fixed total lets the death line be measured against a known string.
    deathCounts.total = 31415926;
    const screenFrame frame = displayFrame();

    // The grey box over the map.
    const Rgba box = frame.at(600, 250);
    // Red and blue within 12 of each other, with red near 110, make this pixel the mid grey of the
    // box.
    EXPECT_LT(std::abs(box.r - box.b), 12);
    EXPECT_NEAR(box.r, 110, 30);

    // The end of the title is searched for in rows 30 to 56, around its baseline at y 50.
    const int titleEnd = rightmostWhite(frame, {212, 30, 888, 56});
    if (c.title) {
        const ofRectangle bounds = app->appFont.getTextBounds(c.title, 220, 50);
        EXPECT_NEAR(titleEnd, bounds.x + bounds.width, 6);
    } else {
        EXPECT_EQ(titleEnd, -1);
    }
    const int fateEnd = rightmostWhite(frame, {12, 186, 888, 206});
    // With neither flag set, neither the fate line nor the label above it is drawn.
    if (c.fate == endCase::none) {
        EXPECT_EQ(fateEnd, -1);
        EXPECT_EQ(rightmostWhite(frame, {12, 166, 888, 184}), -1) << "no label";
    } else {
        const std::string& fate =
            c.fate == endCase::victory ? player.victoryFate : player.defeatFate;
        const ofRectangle bounds = app->appFont.getTextBounds(fate, 20, 200);
        EXPECT_NEAR(fateEnd, bounds.x + bounds.width, 6);
    }
    const std::string dead = "31415926 people died in the war you helped plan";
    const ofRectangle deadBounds = app->appFont.getTextBounds(dead, 20, 300);
    EXPECT_NEAR(rightmostWhite(frame, {12, 286, 888, 306}), deadBounds.x + deadBounds.width, 6);
    EXPECT_GE(brightest(frame, {730, 383, 818, 396}), dimmest_white) << "ESC to QUIT";
    // The panels right of the overlay stay visible.
    EXPECT_GE(brightest(frame, {930, 292, 1150, 310}), dimmest_white);
}

// Armistice has both flags set and gives either side its victory fate; with no flag set there is
// no title and no fate line.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndOverlay,
    ::testing::Values(endCase{"AxisVictoryOkh", true, false, true,
                              "The war ends in an Axis victory", endCase::victory},
                      endCase{"AxisVictoryStavka", true, false, false,
                              "The war ends in an Axis victory", endCase::defeat},
                      endCase{"SovietVictoryOkh", false, true, true,
                              "The war ends in a Soviet victory", endCase::defeat},
                      endCase{"SovietVictoryStavka", false, true, false,
                              "The war ends in a Soviet victory", endCase::victory},
                      endCase{"ArmisticeOkh", true, true, true, "The war ends in armistice",
                              endCase::victory},
                      endCase{"ArmisticeStavka", true, true, false, "The war ends in armistice",
                              endCase::victory},
                      endCase{"NoFlag", false, false, true, nullptr, endCase::none}),
    [](const auto& info) { return info.param.name; });

}  // namespace

/*
 * Tests for how the game's key and mouse handlers change the shared campaign state: plan choices,
 * party support, turn resolution and screen flags. Each fixture test begins with `startGame(app,
 * true, 21)`. It then sets the global flags it depends on, sends input through `press` or
 * `release`, and checks the globals and anything printed. Cases in loops reset every global they
 * read, because each case's changes carry over into the next one. The final test starts its own
 * app with `false` and checks that the same input then acts on the Soviet side instead.
 */
#include <gtest/gtest.h>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "ofRandom.h"
#include "stdout_capture.h"

namespace {

constexpr int keyF5 = 261, keyF6 = 262, keyF9 = 265, keyF10 = 266;
constexpr int keyLeft = 356, keyUp = 357, keyRight = 358, keyDown = 359;

class InputTest : public ::testing::Test {
  protected:
    // Each test gets a newly started app, but the flags it checks are globals, so tests set the
    // ones they rely on before acting.
    void SetUp() override { startGame(app, true, 21); }

    // Presses a key and returns what the game printed.
    std::string press(int key) {
        return capturedStdout([&] { app.keyPressed(key); });
    }

    // Releases a mouse button and returns what the game printed.
    std::string release(int x, int y, int button = 0) {
        return capturedStdout([&] { app.mouseReleased(x, y, button); });
    }

    testApp app;
};

}  // namespace

// While the fronts move, every key listed here only clears `showObjectives`. Keys that normally
// set party support (`keyF5`), print the options ('p') or switch the screen ('n') must print
// nothing and change nothing else.
TEST_F(InputTest, KeysWhileTheFrontsMoveOnlyClearTheObjectives) {
    for (int key : std::vector<int>{13, ' ', '1', '3', keyUp, 'b', 'u', 'n', keyF5, 'p'}) {
        frontsMoving = true;
        showObjectives = true;
        relayoutUnits = false;
        const int turn = turnNumber;
        const int supplies = okh.supplies;
        const std::string before = axisPlan.allocationLine;
        EXPECT_EQ(press(key), "") << key;
        EXPECT_FALSE(showObjectives) << key;
        EXPECT_FALSE(relayoutUnits) << key;
        EXPECT_EQ(turnNumber, turn) << key;
        EXPECT_EQ(okh.supplies, supplies) << key;
        EXPECT_EQ(axisPlan.allocationLine, before) << key;
        EXPECT_EQ(screenMode, "drawplans") << key;
        EXPECT_FALSE(partySupport) << key;
    }
}

TEST_F(InputTest, PlanKeysChooseAndCopyThePlayersOption) {
    struct Case {
        int choiceBefore, key, choiceAfter;
    };
    // Each case gives the choice before, the key and the choice after. Up and down wrap within
    // 1..3: up from 1 gives 3 and down from 3 gives 1. Uppercase letters leave the choice
    // unchanged.
    const Case cases[] = {{1, '2', 2},   {1, 259, 3},   {3, '1', 1},     {2, '2', 2},
                          {1, keyUp, 3}, {2, keyUp, 1}, {3, keyDown, 1}, {1, keyDown, 2},
                          {2, 'N', 2},   {2, 'B', 2},   {2, 'U', 2},     {2, 'P', 2}};
    const int sovietBefore = sovietChoice;
    for (const Case& c : cases) {
        axisChoice = c.choiceBefore;
        axisPlan = plan();
        showObjectives = true;
        relayoutUnits = false;
        const int turn = turnNumber;
        EXPECT_EQ(press(c.key), "");
        EXPECT_EQ(axisChoice, c.choiceAfter) << c.key;
        // Any key outside 'A'..'Z' counts as a plan key and copies the chosen option. For example,
        // 'N' falls inside that range, so the plan stays default-built, yet `relayoutUnits` is
        // still expected to turn on.
        const bool planKey = c.key < 'A' || c.key > 'Z';
        EXPECT_EQ(axisPlan.titleLine,
                  planKey ? axisPlanOptions[c.choiceAfter].titleLine : plan().titleLine)
            << c.key;
        EXPECT_EQ(turnNumber, turn);
        EXPECT_FALSE(showObjectives);
        EXPECT_TRUE(relayoutUnits);
    }
    // Only the Axis choice moves; the Soviet choice stays as the fixture left it.
    EXPECT_EQ(sovietChoice, sovietBefore);
}

TEST_F(InputTest, PartySupportByKeysMirrorsIntoThePlayersCommand) {
    struct Case {
        int key;
        bool pressed;  // released otherwise
        bool support;
    };
    // The cases depend on order. F5 or Left sets support and F6 or Right clears it. Each release
    // of key 9 flips it, giving true then false, and a press of 9 leaves it false.
    const Case cases[] = {{keyF5, true, true},     {keyF6, true, false}, {keyLeft, true, true},
                          {keyRight, true, false}, {9, false, true},     {9, false, false},
                          {9, true, false}};
    for (const Case& c : cases) {
        if (c.pressed) {
            press(c.key);
        } else {
            frontsMoving = true;  // releases act even while the fronts move
            app.keyReleased(c.key);
            frontsMoving = false;
        }
        // Whatever the global flag becomes is copied into `okh`, while `stavka` never changes.
        EXPECT_EQ(partySupport, c.support) << c.key;
        EXPECT_EQ(okh.partySupport, c.support) << c.key;
        EXPECT_FALSE(stavka.partySupport);
    }
}

// The overlay switches on with the F9 release and off with the F10 release; pressing F10 alone
// changes nothing.
TEST_F(InputTest, FrameRateOverlayFollowsF9AndF10Releases) {
    app.keyReleased(keyF9);
    EXPECT_TRUE(showFrameRate);
    app.keyPressed(keyF10);
    EXPECT_TRUE(showFrameRate);
    app.keyReleased(keyF10);
    EXPECT_FALSE(showFrameRate);
}

TEST_F(InputTest, KeyPPrintsTheAxisOptions) {
    // Each option is printed as its index 0 to 9 and a name, one per line.
    EXPECT_EQ(press('p'),
              "0 tempname\n1 tempname\n2 tempname\n3 tempname\n4 tempname\n"
              "5 tempname\n6 tempname\n7 tempname\n8 tempname\n9 tempname\n");
}

// With the season and year indices the test name calls summer 1942, each 'u' adds 100 supplies and
// logs an arrival line. The two presses fill log entries 11 and 12, and the chosen plan is left
// alone.
TEST_F(InputTest, KeyUTwiceInSummer1942AddsTwoReinforcements) {
    seasonIndex = 2;
    yearIndex = 2;
    const int supplies = okh.supplies;
    const plan chosen = axisPlan;
    press('u');
    press('u');
    EXPECT_EQ(okh.supplies, supplies + 200);
    EXPECT_EQ(messageLog[12], "Axis summer reinforcements arrive!");
    EXPECT_EQ(messageLog[11], "Axis summer reinforcements arrive!");
    EXPECT_EQ(axisPlan.allocationLine, chosen.allocationLine);
}

TEST_F(InputTest, KeyNMakesPlansOnceAndSwitchesToTheBattleReport) {
    press('n');
    EXPECT_EQ(screenMode, "battlereport");
    const std::string options = axisPlanOptions[2].allocationLine + sovietPlanOptions[5].costLine;
    // Reseeding before the second 'n' would give different option lines if plans were made again;
    // equal lines show they are made only once.
    ofReseedRandom(4);
    press('n');
    EXPECT_EQ(axisPlanOptions[2].allocationLine + sovietPlanOptions[5].costLine, options);
}

TEST_F(InputTest, EndOfSeasonKeysStopAfterTheWarButB) {
    struct Case {
        int key;
        bool war;
        bool resolves;
    };
    // Before the war ends, 13, ' ' and 'b' each resolve a season, which adds one turn and starts
    // the fronts moving. After the war ends, only 'b' still resolves.
    const Case cases[] = {{13, false, true}, {' ', false, true}, {'b', false, true},
                          {13, true, false}, {' ', true, false}, {'b', true, true}};
    for (const Case& c : cases) {
        // This reset is needed because resolving sets `frontsMoving`, and with the fronts moving a
        // key only clears objectives.
        frontsMoving = false;
        warOver = c.war;
        const int turn = turnNumber;
        press(c.key);
        EXPECT_EQ(turnNumber, turn + (c.resolves ? 1 : 0)) << c.key << " " << c.war;
        EXPECT_EQ(frontsMoving, c.resolves);
    }
}

TEST_F(InputTest, EveryReleasePrintsItsPosition) {
    // The position is printed for every button, and negative coordinates are printed as they are.
    for (int button : {0, 1, 2}) {
        EXPECT_EQ(release(5, 700, button), "5,700\n");
    }
    EXPECT_EQ(release(-3, 0), "-3,0\n");
}

TEST_F(InputTest, MouseBoxesHaveInclusiveBounds) {
    enum Action { none, option1, option2, option3, endSeason, yes, no };
    struct Case {
        int x, y;
        Action action;
    };
    // Boxes hit from 921 to 1149 on x, so 920 and 1150 miss. Option 1 covers y 61..109, option 2
    // is hit at y 121, option 3 at y 229 but not 230, and end season covers y 291..329. Yes covers
    // x 921..980 and no covers x 1191..1249, both over y 361..400.
    const Case cases[] = {
        {921, 61, option1}, {1149, 109, option1},  {920, 85, none},        {1150, 85, none},
        {1000, 60, none},   {1000, 110, none},     {1000, 121, option2},   {1000, 229, option3},
        {1000, 230, none},  {921, 291, endSeason}, {1149, 329, endSeason}, {1000, 290, none},
        {1000, 330, none},  {921, 361, yes},       {980, 400, yes},        {981, 380, none},
        {1190, 380, none},  {1191, 361, no},       {1249, 400, no},        {1250, 380, none},
        {950, 401, none},
    };
    for (const Case& c : cases) {
        axisPlan = plan();
        frontsMoving = false;
        // Support starts on only for the "no" case, so a click on "no" can be seen clearing it,
        // and a click on "yes" must set it from off.
        partySupport = okh.partySupport = c.action == no;
        const int turn = turnNumber;
        const int choice = axisChoice;
        release(c.x, c.y);
        const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
        // The enum values option1..option3 are 1..3, which match the option indices they select.
        const int option = c.action >= option1 && c.action <= option3 ? c.action : 0;
        // A resolved season copies the option of the unchanged choice number.
        const std::string title = option                  ? axisPlanOptions[option].titleLine
                                  : c.action == endSeason ? axisPlanOptions[choice].titleLine
                                                          : plan().titleLine;
        EXPECT_EQ(axisPlan.titleLine, title) << where;
        // A click copies an option into the plan but never changes the choice number, unlike the
        // number and arrow keys.
        EXPECT_EQ(axisChoice, choice) << where;
        EXPECT_EQ(turnNumber, turn + (c.action == endSeason ? 1 : 0)) << where;
        EXPECT_EQ(partySupport, c.action == yes) << where;
        EXPECT_EQ(okh.partySupport, c.action == yes) << where;
    }
}

TEST_F(InputTest, ButtonResolvesWhileTheFrontsMoveButNotAfterTheWar) {
    frontsMoving = true;
    // (1000, 300) lies in the end-season box; it resolves even while the fronts move, bringing the
    // turn to 2.
    release(1000, 300);
    EXPECT_EQ(turnNumber, 2);
    warOver = true;
    // Once the war is over, the same click only prints its position.
    EXPECT_EQ(release(1000, 300), "1000,300\n");
    EXPECT_EQ(turnNumber, 2);
}

TEST_F(InputTest, MousePressRequestsARelayoutOnlyAtRest) {
    for (bool moving : {false, true}) {
        frontsMoving = moving;
        relayoutUnits = false;
        app.mousePressed(1, 1, 0);
        // A press asks for a relayout only while the fronts are still.
        EXPECT_EQ(relayoutUnits, !moving);
    }
}

TEST(InputStavkaTest, TheStavkaPlayerChoosesTheSovietOption) {
    testApp app;
    // With `false`, the player chooses the Soviet option: keys and clicks change `sovietChoice`
    // and `stavka`, never the Axis side.
    startGame(app, false, 5);
    const int axisBefore = axisChoice;
    app.keyPressed('3');
    EXPECT_EQ(sovietChoice, 3);
    EXPECT_EQ(sovietPlan.titleLine, sovietPlanOptions[3].titleLine);
    // (1000, 130) lies in the option 2 box: the plan becomes option 2 while the choice stays 3.
    app.mouseReleased(1000, 130, 0);
    EXPECT_EQ(sovietChoice, 3);
    EXPECT_EQ(sovietPlan.titleLine, sovietPlanOptions[2].titleLine);
    EXPECT_EQ(axisChoice, axisBefore);
    app.keyReleased(9);
    EXPECT_TRUE(stavka.partySupport);
    EXPECT_FALSE(okh.partySupport);
}

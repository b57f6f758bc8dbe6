/*
 * Plays whole wars through the GLUT callbacks as a player would, with sleeping removed, and checks
 * the figures each scripted game ends with. Each season sends input by key or mouse, then idles
 * and draws frames until the fronts stop moving. The fixture attaches the app to the window before
 * each test and detaches it afterwards. A second test checks that once the war is over, only the b
 * key advances a season, while a click still prints its position.
 */
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "campaignState.h"
#include "campaign_fixture.h"
#include "gl_window.h"
#include "ofAppGlutWindow.h"
#include "ofGlutCallbacks.h"
#include "platform_clock.h"
#include "stdout_capture.h"

namespace {

// Installed as the platform sleeper, so frames run back to back with no waiting.
void noSleep(int) {}

// A full press and release at one point; the war test expects each click to print one line and
// counts those lines.
void click(int x, int y) {
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    onMouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
}

void runFramesUntilTheFrontsStand() {
    // The frame cap ends the loop even if the fronts never settle, so a hang turns into failed
    // expectations instead.
    for (int frame = 0; frontsMoving && frame < 100000; ++frame) {
        onIdle();
        onDisplay();
    }
}

// One season of a player who varies how it acts: plan by number key, F key or mouse;
// the Party answered by mouse, by arrow key or by TAB; the season ended by ENTER, SPACE
// or the button. Returns the number of clicks.
int playSeason(int season) {
    // season % 3 cycles through the three styles, so seasons 0, 3 and 6 all use key 1, Yes and
    // ENTER.
    switch (season % 3) {
        case 0:
            onKeyboard('1', 0, 0);
            click(950, 380);  // Yes
            onKeyboard(13, 0, 0);
            return 1;
        case 1:
            onSpecial(GLUT_KEY_F2, 0, 0);
            onSpecial(GLUT_KEY_RIGHT, 0, 0);  // No
            onKeyboard(' ', 0, 0);
            return 0;
        default:
            click(1000, 200);  // option 3
            onKeyboardUp(9, 0, 0);
            click(1000, 300);  // the button
            return 2;
    }
}

class FullWarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureGlWindow();
        platformSetSleeper(noSleep);
        ofSetWindowApp(&app);
    }
    void TearDown() override {
        ofSetWindowApp(nullptr);
        platformSetSleeper(nullptr);
    }

    testApp app;
};

}  // namespace

TEST_F(FullWarTest, ScriptedPlayersFightTheWarToItsEnd) {
    struct Case {
        bool playerAtOkh;
        int seed;
        int lastTurn;
        bool axisWon, sovietWon;
        int glory, dead;
        const char* fate;  // the one the end overlay shows the player
    };
    const Case cases[] = {
        {true, 1, 13, true, false, 316, 21650949,
         "Became the German representative in Japan, was highly regarded and his funeral was "
         "attended by the Emperor"},
        {true, 5, 24, true, true, -30, 35718720,
         "Become high commisioner in charge of the Baltics, was later relieved from the post "
         "for extreme harshness"},
        {false, 1, 20, false, true, 556, 29330108, "Appointed Governor of the Ukraine"},
        {false, 5, 10, true, false, -668, 16757709,
         "After helping found the post war Russian Army, rose to become Chairman of RussGas"},
    };
    for (const Case& c : cases) {
        startGame(app, c.playerAtOkh, c.seed);
        onDisplay();  // the mouse acts once a frame has been drawn
        // Saved before play, so the last check can show that the computer's option number never
        // changed.
        const int computerChoice = c.playerAtOkh ? sovietChoice : axisChoice;
        int seasons = 0;
        int clicks = 0;
        // Everything printed during play is captured; only clicks are expected to print, one line
        // each.
        const std::string printed = capturedStdout([&] {
            while (!warOver && seasons < 30) {
                clicks += playSeason(seasons);
                runFramesUntilTheFrontsStand();
                ++seasons;
            }
        });
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), clicks);
        const highCommand& player = c.playerAtOkh ? okh : stavka;
        const bool playerWon = c.playerAtOkh ? c.axisWon : c.sovietWon;
        EXPECT_TRUE(warOver);
        EXPECT_EQ(turnNumber, c.lastTurn);
        // The game starts at turn 1 and each season adds one, so a war ending on turn 13 took 12
        // seasons.
        EXPECT_EQ(seasons, c.lastTurn - 1);
        EXPECT_EQ(axisWon, c.axisWon);
        EXPECT_EQ(sovietWon, c.sovietWon);
        EXPECT_EQ(player.glory, c.glory);
        EXPECT_EQ(deathCounts.total, c.dead);
        // The total must equal the sum of its three parts exactly, not only match the recorded
        // figure.
        EXPECT_EQ(deathCounts.total,
                  deathCounts.axisMilitary + deathCounts.sovietMilitary + deathCounts.civilians);
        EXPECT_EQ(playerWon ? player.victoryFate : player.defeatFate, c.fate);
        // The computer's side keeps the option number it had after set-up.
        EXPECT_EQ(c.playerAtOkh ? sovietChoice : axisChoice, computerChoice);
    }
}

TEST_F(FullWarTest, AfterTheWarOnlyTheKeyBResolvesASeason) {
    startGame(app, true, 1);
    // The war is ended directly rather than played out, so the turn is still 1 when the keys are
    // tried.
    warOver = true;
    onDisplay();
    const std::string printed = capturedStdout([] {
        onKeyboard(13, 0, 0);
        onKeyboard(' ', 0, 0);
        click(1000, 300);
    });
    EXPECT_EQ(turnNumber, 1);
    EXPECT_EQ(printed, "1000,300\n");
    // The b key prints nothing but moves the turn from 1 to 2.
    EXPECT_EQ(capturedStdout([] { onKeyboard('b', 0, 0); }), "");
    EXPECT_EQ(turnNumber, 2);
}

/*
 * Keyboard and mouse hooks that change the player's plan choice, the Party answer and the season,
 * and only while the fronts are still. Every plan change goes through playerSides, which binds
 * references to the player side's globals, so one loop serves whichever side the player holds.
 */
#include <iostream>
#include <vector>

#include "campaignState.h"
#include "ofAppRunner.h"
#include "testApp.h"

namespace {

// The parts of one side that the player acts on.
struct playerSide {
    highCommand& command;
    int& choice;
    planOptions& options;
    plan& chosen;
};

// The sides the player commands, OKH first: exactly one once the game is set up.
std::vector<playerSide> playerSides() {
    std::vector<playerSide> sides;
    if (okh.isPlayer) {
        sides.push_back({okh, axisChoice, axisPlanOptions, axisPlan});
    }
    if (stavka.isPlayer) {
        sides.push_back({stavka, sovietChoice, sovietPlanOptions, sovietPlan});
    }
    return sides;
}

// Special keys are compared as these codes, and plain letters and digits as characters.
constexpr int keyF1 = 257;
constexpr int keyF2 = 258;
constexpr int keyF3 = 259;
constexpr int keyF5 = 261;
constexpr int keyF6 = 262;
constexpr int keyF9 = 265;
constexpr int keyF10 = 266;
constexpr int keyLeft = 356;
constexpr int keyUp = 357;
constexpr int keyRight = 358;
constexpr int keyDown = 359;
constexpr int keyBackspace = 8;
constexpr int keyTab = 9;
constexpr int keyEnter = 13;

// Sets the shared flag and the player's high command together, so Tab, which flips the shared
// flag, stays in step with what F5 and F6 set.
void setPartySupport(bool support) {
    partySupport = support;
    for (playerSide& side : playerSides()) {
        side.command.partySupport = support;
    }
}

void printAxisOptions() {
    for (const plan& option : axisPlanOptions) {
        std::cout << option.number << " " << option.name << "\n";
    }
    std::cout.flush();
}

struct box {
    int left;
    int right;
    int top;
    int bottom;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr box optionBoxes[] = {{921, 1149, 61, 109}, {921, 1149, 121, 169}, {921, 1149, 181, 229}};
constexpr box endOfSeasonButton{921, 1149, 291, 329};
constexpr box yesBox{921, 980, 361, 400};
constexpr box noBox{1191, 1249, 361, 400};

}  // namespace

void testApp::keyPressed(int key) {
    // Any key hides the objectives overlay, even while the fronts move and the key is otherwise
    // ignored.
    showObjectives = false;
    if (frontsMoving) {
        return;
    }
    relayoutUnits = true;
    // The player's choice number moves, then the chosen options are copied afresh.
    auto choose = [this](int (*nextChoice)(int)) {
        for (playerSide& side : playerSides()) {
            side.choice = nextChoice(side.choice);
            applyChosenPlans();
        }
    };
    if (key == '1' || key == keyF1) {
        choose([](int) { return 1; });
    } else if (key == '2' || key == keyF2) {
        choose([](int) { return 2; });
    } else if (key == '3' || key == keyF3) {
        choose([](int) { return 3; });
    } else if (key == keyF5 || key == keyLeft) {
        setPartySupport(true);
    } else if (key == keyF6 || key == keyRight) {
        setPartySupport(false);
    } else if (key == 'n') {
        if (screenMode == "drawplans") {
            makePlans();
            screenMode = "battlereport";
        }
    } else if (key == 'b') {
        endTurn();
    } else if (key == keyUp) {
        // Up and down wrap around 1 to 3: up from 1 gives 0, which becomes 3, and down from 3
        // gives 4, which becomes 1.
        choose([](int choice) { return choice - 1 == 0 ? 3 : choice - 1; });
    } else if (key == keyDown) {
        choose([](int choice) { return choice + 1 == 4 ? 1 : choice + 1; });
    } else if (key == keyBackspace) {
        ofToggleWindowState();
    } else if (key == keyEnter || key == ' ') {
        // Enter and space end the season only while the war goes on.
        if (!warOver) {
            endTurn();
        }
    } else if (key == 'p') {
        printAxisOptions();
    } else if (key == 'u') {
        makePlans();
    }
}

void testApp::keyReleased(int key) {
    if (key == keyF9) {
        showFrameRate = true;
    } else if (key == keyF10) {
        showFrameRate = false;
    } else if (key == keyTab) {
        setPartySupport(!partySupport);
    }
}

void testApp::mouseMoved(int, int) {}

void testApp::mouseDragged(int, int, int) {}

void testApp::mousePressed(int, int, int) {
    if (!frontsMoving) {
        relayoutUnits = true;
    }
}

void testApp::mouseReleased(int x, int y, int) {
    // Every release prints its coordinates to standard output.
    std::cout << x << "," << y << std::endl;
    // Row n of the panel maps to options[n]; the choice number is left as it was, so the next
    // applyChosenPlans copies the keyed choice back.
    for (int option = 1; option <= 3; ++option) {
        if (optionBoxes[option - 1].contains(x, y)) {
            for (playerSide& side : playerSides()) {
                side.chosen = side.options[option];
            }
        }
    }
    // The season button is tested first, and the Yes and No boxes are only tried when the click
    // missed it.
    if (endOfSeasonButton.contains(x, y) && !warOver) {
        endTurn();
    } else if (yesBox.contains(x, y)) {
        setPartySupport(true);
    } else if (noBox.contains(x, y)) {
        setPartySupport(false);
    }
}

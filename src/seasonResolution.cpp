/*
 * Resolves a season when the player ends it. The leaders may overrule and jolt both plans, and the
 * fronts move by the gap between the Axis and Soviet allocations. Glory and supplies are then
 * settled, and the next season is set up with fresh plans, target lines and fates. decideOverrule
 * must come before moveFronts so that a jolted plan is the one that moves the fronts.
 * restartAnimation must come before scatterTargetLine so that the previous line keeps the old
 * target.
 */
#include <algorithm>
#include <string>

#include "campaignState.h"
#include "ofRandom.h"
#include "ofTextConversions.h"
#include "testApp.h"

namespace {

int joltedAllocation(int allocation) {
    return static_cast<int>(static_cast<float>(allocation) + ofRandomBetween(-30, 30));
}

// The leader's decision on one side's plan; true when the player's own plan was overruled.
bool leaderDecides(plan& chosen, const highCommand& command, const std::string& leader) {
    std::string verdict = leader + " accepted the plan";
    bool playerOverruled = false;
    // A truncated roll between 1 and 100 that falls below the chance overrules, so a chance of 0
    // never does; the cost is not recomputed after the jolt.
    const int roll = static_cast<int>(ofRandomBetween(1, 100));
    if (roll < chosen.overruleChance) {
        chosen.overruled = true;
        chosen.center = joltedAllocation(chosen.center);
        chosen.south = joltedAllocation(chosen.south);
        chosen.north = joltedAllocation(chosen.north);
        verdict = leader + " overruled the plan";
        if (command.isPlayer) {
            pushMessage(leader + " took the credit/blame for the plan");
            playerOverruled = true;
        }
    }
    if (command.isPlayer) {
        pushMessage(verdict);
    }
    return playerOverruled;
}

void partySupportGlory(highCommand& command) {
    if (command.partySupport) {
        command.glory += 20;
        pushMessage("+20 Glory for fully supporting the Party");
    } else {
        command.glory -= 20;
        pushMessage("-20 Glory for not fully supporting the Party");
    }
}

void keepCountsOfSeasonPlayed() {
    previousCounterCounts = counterCounts;
    // Pools are counted in tens of supplies, truncated: 155 supplies give 15.
    previousCounterCounts.axis.pool = okh.supplies / 10;
    previousCounterCounts.soviet.pool = stavka.supplies / 10;
}

// The centre is pulled 100 toward a flank front that it leads or trails by more than 20.
void pullCentreToward(const front& flank) {
    const int lead = flank.x - centerFront.x;
    if (lead < -20) {
        centerFront.x -= 100;
    } else if (lead > 20) {
        centerFront.x += 100;
    }
}

void moveFronts() {
    // Each front moves twice the Axis allocation minus the Soviet one: north 40 against 25 moves
    // it 30, and the north never goes below 230.
    northFront.x = std::max(northFront.x + (axisPlan.north - sovietPlan.north) * 2, 230);
    southFront.x += (axisPlan.south - sovietPlan.south) * 2;
    centerFront.x += (axisPlan.center - sovietPlan.center) * 2;
    // The south gets its extra 50 and its 900 cap only once it is past 100.
    if (southFront.x > 100) {
        if (yearIndex <= 1) {
            southFront.x += 50;
        }
        southFront.x = std::min(southFront.x, 900);
    }
    centerFront.x = std::max(centerFront.x, 0);
    pullCentreToward(northFront);
    pullCentreToward(southFront);
}

void addMovementGlory(highCommand& command, int gained) {
    command.gloryGained = gained;
    command.glory += gained;
    command.gloryText = ", Glory: " + ofFormatNumber(command.glory);
}

void reportGlory(const highCommand& command) {
    pushMessage("You received :" + ofFormatNumber(command.gloryGained) + " glory");
}

void restartAnimation(front& line) {
    line.previousLine = line.targetLine;
    line.currentLine = line.targetLine;
    line.arrived = false;
}

// More glory gives a lower defeat fate (1..10) and a higher victory fate (11..20).
void chooseFates(highCommand& command) {
    // Integer division: glory 320 gives quality 2, defeat fate 3 and victory fate 17, while glory
    // -400 gives -2, defeat 7 and victory 13.
    const int quality = command.glory / 150;
    command.defeatFate = command.fates[std::clamp(5 - quality, 1, 10)];
    command.victoryFate = command.fates[std::clamp(quality + 15, 11, 20)];
}

}  // namespace

void testApp::endTurn() {
    // This is checked before nextSeason, so the season being ended is the one that decides whether
    // the objectives show.
    if (seasonIndex == 1) {
        showObjectives = true;
    }
    std::fill_n(messageLog.begin(), usedMessageLines, " ");
    decideOverrule();
    if (turnNumber > 0) {
        keepCountsOfSeasonPlayed();
        if (turnNumber == 1) {
            // On the first season the Soviet allocations are cut to a third after the leaders have
            // decided.
            sovietPlan.north /= 3;
            sovietPlan.center /= 3;
            sovietPlan.south /= 3;
        }
    }
    for (front* line : {&northFront, &centerFront, &southFront}) {
        line->previousX = line->x;
    }
    moveFronts();
    // The advance includes any pull on the centre; what the Axis gains, the Soviets lose.
    const int advance = (northFront.x - northFront.previousX) +
                        (southFront.x - southFront.previousX) +
                        (centerFront.x - centerFront.previousX);
    if (!axisPlan.overruled) {
        addMovementGlory(okh, advance);
    }
    if (!sovietPlan.overruled) {
        addMovementGlory(stavka, -advance);
    }
    if (stavka.isPlayer && !sovietOverruled) {
        reportGlory(stavka);
    }
    if (okh.isPlayer && !axisOverruled) {
        reportGlory(okh);
    }
    okh.supplies -= axisPlan.cost;
    stavka.supplies -= sovietPlan.cost;
    // turnNumber rises before nextSeason and collectSupplies, which both read it.
    turnNumber += 1;
    nextSeason();
    collectSupplies();
    makePlans();
    applyChosenPlans();
    for (front* line : {&northFront, &centerFront, &southFront}) {
        restartAnimation(*line);
    }
    for (front* line : {&northFront, &centerFront, &southFront}) {
        line->scatterTargetLine();
    }
    chooseFates(okh);
    chooseFates(stavka);
    checkVictory();
    seasonEvents();
}

void testApp::decideOverrule() {
    axisOverruled = leaderDecides(axisPlan, okh, "Kardek");
    sovietOverruled = leaderDecides(sovietPlan, stavka, "Morvek");
    if (stavka.isPlayer) {
        partySupportGlory(stavka);
    }
    if (okh.isPlayer) {
        partySupportGlory(okh);
    }
}

void testApp::nextSeason() {
    seasonIndex += 1;
    // Seasons run 1 to 4, matching the names after the placeholder at index 0.
    if (seasonIndex > 4) {
        seasonIndex = 1;
        // Years past the last name stay on the last one.
        yearIndex = std::min(yearIndex + 1, yearNameCount - 1);
    }
    seasonTitle = seasonNames[seasonIndex] + " " + yearNames[yearIndex];
    photos[currentPhotoSlot()].resize(330, 250);
    if (turnNumber > 1) {
        frontsMoving = true;
    }
}

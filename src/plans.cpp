/*
 * Draws each season's plan options from a side's supplies, copies the chosen one into the side's
 * plan, and credits supplies and fresh unit types when a season turns. makePlans must run before
 * applyChosenPlans, since the latter copies from the options just drawn.
 */
#include <string>

#include "campaignState.h"
#include "ofRandom.h"
#include "ofTextConversions.h"
#include "testApp.h"

namespace {

int truncatedDraw(float from, float to) {
    return static_cast<int>(ofRandomBetween(from, to));
}

bool isSeasonOfReinforcements(const char* season) {
    return seasonNames[seasonIndex] == season && yearIndex <= 3;
}

// Each option splits the whole pool on its own: centre first, then south, then north.
void drawOptions(planOptions& options, int pool, const char* side) {
    for (plan& option : options) {
        option.overruled = false;
        option.side = side;
        // The sums never pass the pool: with 100 supplies and a centre of 37, south comes from 0
        // to 63, say 20, and north from 0 to 43.
        option.center = truncatedDraw(0, pool);
        option.south = truncatedDraw(0, pool - option.center);
        option.north = truncatedDraw(0, pool - option.center - option.south);
        option.cost = option.north + option.center + option.south;
        option.overruleChance = truncatedDraw(0, 60);
        option.updateText();
    }
}

// An index above 3 or below 0 means no choice yet: one is drawn and kept.
void applyChoice(int& choice, const planOptions& options, plan& chosen) {
    // The unsigned cast turns a negative index into a huge one, so one test covers both ends.
    if (static_cast<unsigned>(choice) > 3) {
        choice = truncatedDraw(1, 4);
    }
    chosen = options[choice];
}

void reportSupplies(const char* side, int saved, int income) {
    pushMessage(std::string(side) + " saved " + ofFormatNumber(saved) + " supplies last season");
    pushMessage(std::string(side) + " receive " + ofFormatNumber(income) + " supplies");
}

}  // namespace

void rerollUnitTypes(unitArray& units, bool isAxis) {
    for (unit& counter : units) {
        counter.isAxis = isAxis;
        counter.type = "Infantry";
        // Draws of 0 to 19 out of roughly 0 to 100 make Armour, about one counter in five.
        if (truncatedDraw(0, 100) <= 19) {
            counter.type = "Armour";
        }
    }
}

void testApp::makePlans() {
    // Reinforcements are added before the options are drawn, so the extra 100 is part of this
    // season's pool.
    if (isSeasonOfReinforcements("Summer")) {
        okh.supplies += 100;
        pushMessage("Axis summer reinforcements arrive!");
    }
    drawOptions(axisPlanOptions, okh.supplies, "Axis");
    if (isSeasonOfReinforcements("Winter")) {
        stavka.supplies += 100;
        pushMessage("Soviet winter reinforcements arrive!");
    }
    drawOptions(sovietPlanOptions, stavka.supplies, "Soviet");
}

void testApp::applyChosenPlans() {
    applyChoice(sovietChoice, sovietPlanOptions, sovietPlan);
    applyChoice(axisChoice, axisPlanOptions, axisPlan);
}

void testApp::collectSupplies() {
    // At turn 14 the Axis gets 74 and the Soviets 5*14+90 = 160.
    const int axisIncome = turnNumber + 60;
    const int sovietIncome = 5 * turnNumber + (turnNumber > 13 ? 90 : 40);
    if (okh.isPlayer) {
        reportSupplies("Axis", okh.supplies, axisIncome);
    }
    if (stavka.isPlayer) {
        reportSupplies("Soviets", stavka.supplies, sovietIncome);
    }
    okh.supplies += axisIncome;
    stavka.supplies += sovietIncome;
    rerollUnitTypes(axisUnits, true);
    rerollUnitTypes(sovietUnits, false);
}

/*
 * Resolves a season's side events and decides when the war ends. seasonEvents fights one to four
 * battles that claim map spots in turn, stages the scripted events whose turn matches turnNumber,
 * grows the two siege spots and counts the season's deaths. checkVictory warns on turns 22 and 23,
 * ends in stalemate once yearIndex passes 6, and otherwise tests the fronts' x positions against
 * fixed thresholds. All state is shared module-level records: mapSpots and nextSpot, deathCounts,
 * the war-end flags and the pushed messages. Event reports and per-season death figures appear
 * only when partySupport is set; war-end and outlook messages always do.
 */
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "campaignState.h"
#include "ofRandom.h"
#include "ofTextConversions.h"
#include "testApp.h"

namespace {

// Truncates toward zero, so a draw of 3.9 becomes 3.
int truncatedDraw(float from, float to) {
    return static_cast<int>(ofRandomBetween(from, to));
}

// Death counts stop at the largest int: seasons forced after the war (the key b, held
// down) would otherwise carry them past it within about 1,400 seasons.
int cappedCount(double count) {
    return count >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

void reportEvent(const std::string& text) {
    if (partySupport) {
        pushMessage(text);
    }
}

// Each call adds the 3,000,000 civilian deaths of an Axis victory and pushes its own pair of
// messages, and checkVictory can call it more than once in one season.
void endWar(bool axisVictory, const char* how) {
    warOver = true;
    axisWon = axisVictory;
    sovietWon = !axisVictory;
    pushMessage(axisVictory ? "Nazi Germany wins the war!" : "The USSR wins the war!");
    pushMessage(how);
    if (axisVictory) {
        deathCounts.civilians = cappedCount(deathCounts.civilians + 3000000.0);
    }
}

// Battles past the last spot are fought but leave no circle: the map has no room for them.
void placeBattle(int x, int y) {
    // Writes the slot that nextSpot names; fightBattle advances nextSpot afterwards whether or not
    // anything was written.
    if (nextSpot < mapSpotCount) {
        mapSpots[nextSpot].x = x;
        mapSpots[nextSpot].y = y;
    }
}

void fightBattle() {
    const int kind = truncatedDraw(1, 4);
    // Kind 1 is northern, placed only while the north line's first point is past x = 350, at -50
    // to 100 from it with y 33 to 180. Any other kind is central (y 155 to 400) or southern (y 350
    // to 500), within 100 of that line's x.
    if (kind == 1) {
        const int northX = northFront.targetLine[0].x;
        if (northX > 350) {
            const int x = static_cast<int>(ofRandomBetween(-50, 100) + northX);
            placeBattle(x, truncatedDraw(33, 180));
        }
    } else {
        const bool centre = kind == 2;
        const int lineX = (centre ? centerFront : southFront).targetLine[0].x;
        const int x = static_cast<int>(lineX + ofRandomBetween(-100, 100));
        placeBattle(x, centre ? truncatedDraw(155, 400) : truncatedDraw(350, 500));
    }
    // A northern battle that was not placed still uses up a slot, which keeps its previous
    // position. The cap keeps later writes out of the array.
    nextSpot = std::min(nextSpot + 1, mapSpotCount);
}

// One scripted change to a map spot: slot indexes mapSpots, and growth always replaces the spot's
// growth.
struct spotMark {
    int slot;
    int x;
    int y;
    std::optional<float> radius;  // none: the spot keeps its radius
    float growth;
};

// A scripted event: on its turn, if happens returns true, every mark is applied and report is
// offered to reportEvent.
struct historicalEvent {
    int turn;
    bool (*happens)();
    std::vector<spotMark> marks;
    const char* report;
};

bool always() {
    return true;
}

const std::vector<historicalEvent>& historicalEvents() {
    // Built once, on the first call. Slot 94 is marked again on turn 13. The turn-3 marks keep the
    // radius of slots 98 and 99 and give 99 the growth that tightenSieges adds.
    static const std::vector<historicalEvent> events = {
        {2,
         [] { return southFront.x > 440; },
         {{94, 440, 400, 5.0f, 0.0f}},
         "Babi yar 33000 killed"},
        {2, always, {{95, 811, 330, 10.0f, 0.0f}}, "400,000 Volga Germans deported"},
        {3,
         always,
         {{99, 158, 392, std::nullopt, 3.0f}, {98, 437, 29, std::nullopt, 0.0f}},
         "Auschwitz deathcamp begins"},
        {12,
         [] { return southFront.x <= 534; },
         {{97, 535, 618, 10.0f, 0.0f}},
         "200,000 Crimean Tatars deported"},
        {13,
         [] { return southFront.x > 160; },
         {{94, 147, 492, 20.0f, 0.0f}},
         "400,000 Hungarian Jews killed"},
        {13, always, {}, "D-Day 5000 Allied soldiers die"},
        {16,
         [] { return centerFront.x > 34; },
         {{96, 35, 333, 5.0f, 0.0f}},
         "Dresden bombed 25,000 die"},
    };
    return events;
}

void markSpot(const spotMark& mark) {
    mapSpot& spot = mapSpots[mark.slot];
    spot.x = mark.x;
    spot.y = mark.y;
    spot.radius = mark.radius.value_or(spot.radius);
    spot.growth = mark.growth;
}

void stageHistoricalEvents() {
    for (const historicalEvent& event : historicalEvents()) {
        // The turn must match exactly and happens is tested only then, so a failed condition is
        // never retried in a later season.
        if (event.turn == turnNumber && event.happens()) {
            for (const spotMark& mark : event.marks) {
                markSpot(mark);
            }
            // The marks are already applied even when partySupport suppresses the report.
            reportEvent(event.report);
        }
    }
}

void tightenSieges() {
    // Slot 99 grows by its own growth each season the centre is past 160. Slot 98 grows by a fixed
    // 3, with a report, while the north is past 400.
    if (centerFront.x > 160) {
        mapSpots[99].radius += mapSpots[99].growth;
    }
    if (northFront.x > 400) {
        reportEvent("Leningrad starves");
        mapSpots[98].radius += 3;
    }
}

const char* outlook() {
    // From 250 to 450, or when neither side is the player, the outlook is uncertain; each side
    // reads the same centre position with the opposite meaning.
    const bool centreEast = centerFront.x > 450;
    const bool centreWest = centerFront.x < 250;
    if (okh.isPlayer && centreEast) {
        return "We may win the war! ";
    }
    if (okh.isPlayer && centreWest) {
        return "We may lose the war, plan accordingly";
    }
    if (stavka.isPlayer && centreWest) {
        return "We may win the war!";
    }
    if (stavka.isPlayer && centreEast) {
        return "We may lose the war, plan accordingly";
    }
    return "The outcome of the war is uncertain";
}

void countDeaths() {
    // Axis losses are drawn from 200,000 to 300,000 and Soviet losses from 400,000 to 500,000. The
    // outlook is pushed between the two draws regardless of partySupport.
    const int axisDead = truncatedDraw(200000, 300000);
    deathCounts.axisMilitary =
        cappedCount(deathCounts.axisMilitary + static_cast<double>(axisDead));
    pushMessage(outlook());
    const int sovietDead = truncatedDraw(400000, 500000);
    deathCounts.sovietMilitary =
        cappedCount(deathCounts.sovietMilitary + static_cast<double>(sovietDead));
    if (partySupport) {
        pushMessage(ofFormatNumber(axisDead) + " Axis military");
        pushMessage(ofFormatNumber(sovietDead) + " Soviet military");
        // The figure shown is a draw of its own, not the count kept below.
        pushMessage(ofFormatNumber(truncatedDraw(700000, 850000)) + " civilians");
        pushMessage("Deaths during the season");
    }
    // Added in single precision: past 2^24 the count rounds to what a float holds.
    deathCounts.civilians =
        cappedCount(static_cast<float>(deathCounts.civilians) + ofRandomBetween(700000, 950000));
    // The sum is taken in double, so three parts at INT_MAX cannot overflow before the cap.
    deathCounts.total = cappedCount(static_cast<double>(deathCounts.civilians) +
                                    deathCounts.sovietMilitary + deathCounts.axisMilitary);
}

}  // namespace

void testApp::checkVictory() {
    if (turnNumber == 22) {
        pushMessage("Armistice talks begin!");
    }
    if (turnNumber == 23) {
        pushMessage("The war will end next season!");
    }
    // Stalemate sets all three flags and returns before the front tests, so no endWar call or
    // civilian toll follows.
    if (yearIndex > 6) {
        warOver = axisWon = sovietWon = true;
        pushMessage("THE WAR IS OVER!");
        pushMessage("War ends in stalemate as both sides reach armistice");
        return;
    }
    // The tests are independent. With the north past 450, the south past 845 and the centre past
    // 600, both Axis messages are pushed and the toll is added twice.
    if (northFront.x > 450 && centerFront.x > 600) {
        endWar(true, "Leningrad and Moscow fall");
    }
    if (southFront.x > 845 && centerFront.x > 600) {
        endWar(true, "The south and Moscow fall");
    }
    // A centre below 30 always meets this test, so the next one only ever fires in addition to it.
    if (centerFront.x < 30) {
        endWar(false, "The north collapses and Berlin falls");
    }
    if (southFront.x < 35 && centerFront.x < 30) {
        endWar(false, "The south collapses and Berlin falls");
    }
}

void testApp::seasonEvents() {
    // One to four battles come first, and deaths come last, so the death figures follow the
    // season's event reports.
    const int battles = truncatedDraw(1, 5);
    for (int i = 0; i < battles; ++i) {
        fightBattle();
    }
    stageHistoricalEvents();
    tightenSieges();
    countDeaths();
}

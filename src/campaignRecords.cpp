/*
 * Fills a plan's display texts from its numbers, and scatters a front's target line around its x.
 */
#include "campaignRecords.h"

#include "ofRandom.h"
#include "ofTextConversions.h"

void plan::updateText() {
    costText = ofFormatNumber(cost);
    chanceText = ofFormatNumber(overruleChance);
    northText = ofFormatNumber(north);
    centerText = ofFormatNumber(center);
    southText = ofFormatNumber(south);
    slotText = ofFormatNumber(displaySlot);
    titleLine = side + " plan :" + slotText;
    allocationLine = "North :" + northText + ", Center :" + centerText + ", South:" + southText;
    costLine = "Cost :" + costText + ", has a " + chanceText + "% of being overruled.";
}

void front::scatterTargetLine() {
    // The gaps between the points grow southward: one step, then two, then three.
    int y = firstY;
    for (int k = 0; k < 4; ++k) {
        // With firstY 350 and yStep 20, the points land at 350, 370, 410 and 470.
        y += k * yStep;
        // Casting to int truncates the jittered x toward zero.
        targetLine[k].x =
            static_cast<int>(static_cast<float>(x) + ofRandomBetween(-jitter, jitter));
        targetLine[k].y = y;
    }
}

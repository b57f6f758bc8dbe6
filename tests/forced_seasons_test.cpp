#include <gtest/gtest.h>

#include <climits>

#include "campaignState.h"
#include "campaign_fixture.h"

// After the war only the key b resolves seasons, and nothing stops it: the records with
// fixed room must hold at their last slot however many seasons are forced.
TEST(ForcedSeasonsTest, ThousandsOfSeasonsAfterTheWarStayWithinTheRecords) {
    testApp app;
    startGame(app, false, 7);
    for (int press = 0; press < 2000; ++press) {
        frontsMoving = false;
        app.keyPressed('b');
    }
    EXPECT_TRUE(warOver);
    EXPECT_EQ(turnNumber, 2001);
    EXPECT_EQ(nextSpot, mapSpotCount);
    EXPECT_EQ(yearIndex, yearNameCount - 1);
    EXPECT_EQ(currentPhotoSlot(), photoSlotCount - 1);
    // About 1.5 million dead a season: the total has reached the largest int and stays.
    EXPECT_EQ(deathCounts.total, INT_MAX);
    EXPECT_GT(deathCounts.civilians, 1500000000);
}

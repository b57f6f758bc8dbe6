/*
 * Checks seasonOfTurn against a table, including turn 0 and negative turns, which count as Spring
 * 1941. It also checks that each picture turn has its own non-empty caption and that turns outside
 * that range get an empty one.
 */
#include <gtest/gtest.h>

#include <set>

#include "season_calendar.h"

namespace {

TEST(SeasonCalendar, EachTurnIsOneSeasonOnFromSummer1941) {
    const struct {
        int turn;
        const char* season;
        int year;
    } cases[] = {
        {1, "Summer", 1941}, {2, "Autumn", 1941},  {3, "Winter", 1941},  {4, "Spring", 1942},
        {7, "Winter", 1942}, {12, "Spring", 1944}, {24, "Spring", 1947}, {25, "Summer", 1947},
        {0, "Spring", 1941}, {-3, "Spring", 1941},
    };
    for (const auto& c : cases) {
        const TurnSeason s = seasonOfTurn(c.turn);
        EXPECT_EQ(s.season, c.season) << c.turn;
        EXPECT_EQ(s.year, c.year) << c.turn;
    }
}

TEST(SeasonCalendar, EveryPictureHasItsOwnCaption) {
    std::set<std::string> captions;
    for (int turn = 1; turn <= kSeasonPictureCount; ++turn) {
        EXPECT_FALSE(turnCaption(turn).empty()) << turn;
        captions.insert(turnCaption(turn));
    }
    // The set only reaches the picture count if no two captions repeat.
    EXPECT_EQ(captions.size(), static_cast<size_t>(kSeasonPictureCount));
    EXPECT_EQ(turnCaption(0), "");
    EXPECT_EQ(turnCaption(kSeasonPictureCount + 1), "");
}

}  // namespace

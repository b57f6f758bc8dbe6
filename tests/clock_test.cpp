/*
 * Checks the clock functions against a fake counter, set as the clock source before each fixture
 * case and removed after it, and against the real counter and the local date.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "fake_clock.h"
#include "ofTime.h"
#include "platform_clock.h"

namespace {

class FakeClock : public testing::Test {
  protected:
    void SetUp() override { platformSetClockSource(fakeClock); }
    void TearDown() override { platformSetClockSource(nullptr); }
};

TEST_F(FakeClock, ElapsedTimeCountsFromRestart) {
    fakeNow = 5000;
    ofRestartElapsedClock();
    fakeNow = 5250;
    EXPECT_EQ(ofGetElapsedMs(), 250);
    EXPECT_FLOAT_EQ(ofGetElapsedSeconds(), 0.25f);
    EXPECT_EQ(ofGetSystemMs(), 5250u);
}

TEST_F(FakeClock, ElapsedTimeSurvivesTheCounterWrap) {
    // Restarting 255 below the maximum and reading at 256 crosses the wrap: 255 up to the maximum,
    // 1 to reach 0, then 256 more, 512 in all.
    fakeNow = 0xFFFFFFFFu - 255;
    ofRestartElapsedClock();
    fakeNow = 256;
    EXPECT_EQ(ofGetElapsedMs(), 512);
    EXPECT_FLOAT_EQ(ofGetElapsedSeconds(), 0.512f);
}

TEST_F(FakeClock, SecondsStayPositivePastTwoToTheThirtyOne) {
    fakeNow = 0;
    ofRestartElapsedClock();
    // 2^31 + 1000 ms no longer fits a positive int, yet the seconds stay at about 2147484.6.
    fakeNow = 0x80000000u + 1000;
    EXPECT_GT(ofGetElapsedSeconds(), 2147483.0f);
}

TEST(Clock, RealCounterAdvancesAndSleeps) {
    const uint32_t before = ofGetSystemMs();
    platformSleepMs(20);
    // 19 rather than 20 leaves one millisecond for the counter's granularity.
    EXPECT_GE(ofGetSystemMs() - before, 19u);
}

TEST(Clock, LocalDateFields) {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    EXPECT_EQ(ofGetLocalYear(), fields.tm_year + 1900);
    EXPECT_EQ(ofGetLocalMonth(), fields.tm_mon + 1);
    EXPECT_GE(ofGetLocalDayOfMonth(), 1);
    // The weekday is counted from 0, so it is at most 6.
    EXPECT_LE(ofGetLocalWeekday(), 6);
}

}  // namespace

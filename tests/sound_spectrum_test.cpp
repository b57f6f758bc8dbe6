/*
 * Checks the spectrum a sound system reports, by installing a scripted analysis source in place of
 * a device so that every bin has a known value. SetUp installs the script after the system is
 * initialised, and TearDown removes it before closing, so the script exists only inside a test.
 * Each test asks for some band count and then compares two things: the request the script recorded
 * (bin count, channel, window) and the returned array against decibel values computed here.
 * Several tests first fill the shared result array with large values, so that zeros seen later
 * prove the array was cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ofSoundSpectrum.h"
#include "ofSoundSystem.h"
#include "platform_sound.h"
#include "sound_driver.h"
#include "stdout_capture.h"

namespace {

// Scripted analysis: bin i reads rawValue(i); the last request is kept.
struct Request {
    // The defaults differ from every value a real request carries. A count of 0 therefore means no
    // analysis was asked for, and -1 means the channel or window was never set.
    int count = 0, channelOffset = -1, windowType = -1;
} lastRequest;
// Every test that changes this must restore it. SetUp resets it to the small default, so bins stay
// far below 1 unless a test raises the scale.
float rawScale = 0.001f;

float rawValue(int i) {
    return rawScale * (i + 1);
}

// The expected decibel value of a bin is 20·log10(1 + raw). With rawScale 1, bin 1 reads 2, giving
// 20·log10(3), about 9.54.
float decibels(int i) {
    return 20.0f * static_cast<float>(std::log10(1.0 + rawValue(i)));
}

// Stands in for the platform analysis. It keeps the arguments of the latest call and writes
// exactly count values.
int scriptedSpectrum(float* values, int count, int channelOffset, int windowType) {
    lastRequest = {count, channelOffset, windowType};
    for (int i = 0; i < count; ++i) {
        values[i] = rawValue(i);
    }
    return PLATFORM_SOUND_OK;
}

class SoundSpectrum : public testing::Test {
  protected:
    void SetUp() override {
        useNoSoundDevice();
        // The initialisation output is captured so it does not mix into the logs that tests
        // compare.
        capturedStdout([] { ofSoundInitSystem(); });
        platformSoundSetSpectrumSource(scriptedSpectrum);
        lastRequest = {};
        rawScale = 0.001f;
    }
    void TearDown() override {
        platformSoundSetSpectrumSource(nullptr);
        ofSoundCloseSystem();
    }

    // Fills every band with a large value, so a later call shows what it clears.
    static void dirty() {
        // At scale 10 even bin 0 reads 0.01 raw. Asking for 8192 bands writes all 8192 entries of
        // the result array.
        rawScale = 10.0f;
        ofSoundGetSpectrum(8192);
        rawScale = 0.001f;
    }
};

TEST_F(SoundSpectrum, BandCountsBelowOneAreRefusedWithZeros) {
    for (int bands : {0, -3}) {
        dirty();
        // The request is reset after dirty(), so a count still 0 afterwards shows that the refused
        // call never reached the analysis.
        lastRequest = {};
        float* result = nullptr;
        const std::string log = capturedStdout([&] { result = ofSoundGetSpectrum(bands); });
        EXPECT_EQ(log, "OF_ERROR: error in ofSoundSpectrum, you've asked for " +
                           std::to_string(bands) + " bands, minimum is 1\n");
        EXPECT_EQ(lastRequest.count, 0);
        for (int i = 0; i < 8192; ++i) {
            ASSERT_EQ(result[i], 0.0f) << i;
        }
    }
}

TEST_F(SoundSpectrum, MoreThan8192BandsGive8192RawDecibelValues) {
    rawScale = 1.0f;
    float* result = nullptr;
    const std::string log = capturedStdout([&] { result = ofSoundGetSpectrum(10000); });
    EXPECT_EQ(log,
              "OF_ERROR: error in ofSoundGetSpectrum, the maximum number of bands is 8192 - you "
              "asked for 10000 we will return 8192\n");
    EXPECT_EQ(lastRequest.count, 8192);
    EXPECT_FLOAT_EQ(result[0], decibels(0));
    EXPECT_FLOAT_EQ(result[8191], decibels(8191));
    // Bin 8191 reads 8192 raw, about 78.3 dB. This shows the values on this path are not limited
    // to 1.
    EXPECT_GT(result[8191], 70.0f);
}

TEST_F(SoundSpectrum, AsksTheLeftChannelWithAHannWindowInPowersOfTwoFrom64) {
    const struct {
        int bands, requested;
    } cases[] = {{1, 64}, {63, 64}, {64, 64}, {65, 128}, {1000, 1024}, {8192, 8192}};
    for (const auto& c : cases) {
        ofSoundGetSpectrum(c.bands);
        EXPECT_EQ(lastRequest.count, c.requested) << c.bands;
        EXPECT_EQ(lastRequest.channelOffset, 0);
        EXPECT_EQ(lastRequest.windowType, PLATFORM_SOUND_WINDOW_HANNING);
    }
}

TEST_F(SoundSpectrum, AsManyBandsAsBinsGiveTheDecibelsUnlimited) {
    rawScale = 1.0f;
    const float* result = ofSoundGetSpectrum(64);
    EXPECT_FLOAT_EQ(result[1], 20.0f * std::log10(3.0f));
    // With equal band and bin counts, values pass through without the limit of 1.
    EXPECT_GT(result[63], 1.0f);
    EXPECT_EQ(result[64], 0.0f);
}

TEST_F(SoundSpectrum, FewerBandsShareTheBinsInProportion) {
    float sum = 0;
    for (int i = 0; i < 64; ++i) {
        sum += decibels(i);
    }
    dirty();
    // Sixty-four bins spread over one band give the plain mean of all 64 decibel values. The next
    // entry stays zero although dirty() filled it.
    const float* one = ofSoundGetSpectrum(1);
    EXPECT_NEAR(one[0], sum / 64, 1e-5f);
    EXPECT_EQ(one[1], 0.0f);

    const float* forty = ofSoundGetSpectrum(40);
    const float d[] = {decibels(0), decibels(1), decibels(2), decibels(3), decibels(4)};
    // Forty bands over 64 bins make each band 1.6 bins wide. Band 0 takes bins 0 and 1 plus 0.6 of
    // bin 2. Band 1 takes the remaining 0.4 of bin 2, bin 3 and 0.2 of bin 4. Each sum is divided
    // by 1.6.
    EXPECT_NEAR(forty[0], (d[0] + d[1] + 0.6f * d[2]) / 1.6f, 1e-5f);
    EXPECT_NEAR(forty[1], (0.4f * d[2] + d[3] + 0.2f * d[4]) / 1.6f, 1e-5f);
    EXPECT_EQ(forty[40], 0.0f);
}

TEST_F(SoundSpectrum, BandsAreLimitedToOne) {
    rawScale = 1.0f;
    const float* result = ofSoundGetSpectrum(63);
    for (int band = 0; band < 63; ++band) {
        EXPECT_LE(result[band], 1.0f) << band;
    }
    // With 63 bands over 64 bins, band 0 is mostly bin 0, at about 6.02 dB. It comes out as
    // exactly 1, so the clamp applies whenever there are fewer bands than bins.
    EXPECT_EQ(result[0], 1.0f);
}

TEST_F(SoundSpectrum, SilenceWithoutAScriptReadsZero) {
    // Without a source the analysis has nothing to read, and the array must hold zeros.
    platformSoundSetSpectrumSource(nullptr);
    const float* result = ofSoundGetSpectrum(128);
    for (int i = 0; i < 128; ++i) {
        ASSERT_EQ(result[i], 0.0f) << i;
    }
}

}  // namespace

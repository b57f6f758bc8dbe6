/*
 * Tests the platform sound layer against a clock the test controls. fakeNow is advanced by hand,
 * so positions, looping and mixing follow exact millisecond steps, and no sound device is opened.
 * Each test writes samples to WAV files in a scratch directory, loads them as sounds and plays
 * them on channels in the master group. It then reads back positions, mixed output samples or a
 * spectrum. A newly played channel only runs after platformSoundUpdate, so the play helper calls
 * it. Tests also cover handles that become invalid after stop, release and close, and the
 * parameter checks on spectrum and position requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "platform_clock.h"
#include "platform_sound.h"
#include "scratch_dir.h"
#include "sound_driver.h"
#include "sound_files.h"

namespace {

// ---- Mixing on the clock

class SoundSystem : public testing::Test {
  protected:
    void SetUp() override {
        fakeNow = 1000;
        // fakeClock reads fakeNow, so each later increase of fakeNow is time passing for every
        // channel.
        platformSetClockSource(fakeClock);
        useNoSoundDevice();
        platformSoundCreateSystem(&system);
        // 32 is the channel limit that StoppingReleasingAndTheChannelLimit runs into.
        ASSERT_EQ(platformSoundInitSystem(system, 32, 0), PLATFORM_SOUND_OK);
        platformSoundGetMasterGroup(system, &group);
    }
    void TearDown() override {
        platformSoundCloseSystem(system);
        platformSetClockSource(nullptr);
    }

    // Each sound gets a file of its own: a stream reads from it as it plays.
    PlatformSound load(const std::vector<float>& samples, WavFormat format = {},
                       unsigned mode = PLATFORM_SOUND_SOFTWARE) {
        PlatformSound sound;
        const std::string name = "s" + std::to_string(++files) + ".wav";
        // files counts up, so loads write s1.wav, s2.wav and so on, and no two sounds read the
        // same file.
        const std::string path = writeWav(dir.file(name), format, samples);
        EXPECT_EQ(platformSoundCreateSound(system, path.c_str(), mode, &sound), PLATFORM_SOUND_OK);
        return sound;
    }
    // Plays the sound and starts its channel with an update.
    PlatformChannel play(PlatformSound sound, bool paused = false) {
        PlatformChannel channel;
        EXPECT_EQ(platformSoundPlay(system, PLATFORM_SOUND_ANY_CHANNEL, sound, paused, &channel),
                  PLATFORM_SOUND_OK);
        platformSoundUpdate(system);
        return channel;
    }
    static uint32_t position(PlatformChannel channel) {
        uint32_t frames = 0;
        // Positions are asked for in PCM frames, the unit that every expectation below uses.
        platformChannelGetPosition(channel, &frames, PLATFORM_SOUND_UNIT_PCM);
        return frames;
    }
    static bool playing(PlatformChannel channel) {
        bool result = false;
        platformChannelIsPlaying(channel, &result);
        return result;
    }
    std::vector<float> output(int count, int channelOffset) {
        std::vector<float> samples(count);
        EXPECT_EQ(platformSoundGetOutput(system, samples.data(), count, channelOffset),
                  PLATFORM_SOUND_OK);
        return samples;
    }

    ScratchDir dir;
    int files = 0;
    PlatformSoundSystem system;
    PlatformChannelGroup group;
};

TEST_F(SoundSystem, PositionFollowsTheClockAtTheChannelsFrequency) {
    const PlatformChannel channel = play(load(constantSamples(0.1f, 44100)));
    fakeNow += 100;
    // 100 ms at 44100 Hz is 4410 frames. At 88200 Hz the next 100 ms add 8820 frames, giving
    // 13230. Pausing then freezes the position while the channel still counts as playing.
    EXPECT_EQ(position(channel), 4410u);
    platformChannelSetFrequency(channel, 88200);
    fakeNow += 100;
    EXPECT_EQ(position(channel), 13230u);
    platformChannelSetPaused(channel, true);
    fakeNow += 100;
    EXPECT_EQ(position(channel), 13230u);
    EXPECT_TRUE(playing(channel));
}

TEST_F(SoundSystem, ANewChannelWaitsForTheNextUpdate) {
    const PlatformSound sound = load(constantSamples(0.1f, 44100));
    PlatformChannel channel;
    platformSoundPlay(system, PLATFORM_SOUND_ANY_CHANNEL, sound, false, &channel);
    platformChannelSetVolume(channel, 0.5f);
    fakeNow += 100;
    EXPECT_TRUE(playing(channel));
    // Before the update the new channel neither moves nor mixes: its position stays 0 and the
    // output is silence, though it reports playing. After the update, 100 ms give 4410 frames, and
    // the output is the 0.1 sample times the 0.5 volume set earlier, 0.05.
    EXPECT_EQ(position(channel), 0u);
    EXPECT_EQ(output(1, 0)[0], 0.0f);
    platformSoundUpdate(system);
    fakeNow += 100;
    EXPECT_EQ(position(channel), 4410u);
    EXPECT_NEAR(output(1, 0)[0], 0.05f, 1e-4f);
}

TEST_F(SoundSystem, ASoundPlaysAtItsOwnRate) {
    // The sound's length is 22050 frames, and its channel starts at 22050 Hz rather than the 44100
    // of the other files, so 100 ms advance 2205 frames.
    const PlatformSound sound = load(constantSamples(0.1f, 22050), {22050, 1, 16, 1});
    uint32_t length = 0;
    platformSoundGetLength(sound, &length, PLATFORM_SOUND_UNIT_PCM);
    EXPECT_EQ(length, 22050u);
    const PlatformChannel channel = play(sound);
    float hz = 0;
    platformChannelGetFrequency(channel, &hz);
    EXPECT_EQ(hz, 22050.0f);
    fakeNow += 100;
    EXPECT_EQ(position(channel), 2205u);
}

TEST_F(SoundSystem, AChannelEndsWithItsSoundUnlessItLoops) {
    const PlatformSound sound = load(constantSamples(0.1f, 4410));
    const PlatformChannel once = play(sound);
    const PlatformChannel looped = play(sound);
    platformChannelSetMode(looped, PLATFORM_SOUND_LOOP_NORMAL);
    // 4410 frames last 100 ms. After 150 ms the single channel has ended and its handle is already
    // invalid, while the looped channel has wrapped to the 50 ms point, 2205 frames.
    fakeNow += 150;
    EXPECT_FALSE(playing(once));
    EXPECT_EQ(platformChannelStop(once), PLATFORM_SOUND_INVALID_HANDLE);
    EXPECT_EQ(position(looped), 2205u);
    // A long silence from the caller: the looping channel moves on without mixing it all.
    fakeNow += 60025;
    EXPECT_EQ(position(looped), 3307u);
    EXPECT_NEAR(output(10, 0)[9], 0.1f, 1e-3f);
}

TEST_F(SoundSystem, VolumePanAndMasterVolumeScaleTheMix) {
    const PlatformSound sound = load(constantSamples(0.5f, 44100));
    const PlatformChannel left = play(sound);
    platformChannelSetPan(left, 0.0f);
    const PlatformChannel quiet = play(sound);
    platformChannelSetVolume(quiet, 0.5f);
    platformChannelGroupSetVolume(group, 0.5f);
    fakeNow += 10;
    const float leftSample = output(1, 0)[0];
    const float rightSample = output(1, 1)[0];
    // Both channels play 0.5 samples. The channel panned to 0 puts its full 0.5 on the left and
    // nothing on the right. The quiet channel at volume 0.5 adds 0.25 to each side. The group
    // volume of 0.5 then halves both sums.
    EXPECT_NEAR(leftSample, 0.5f * (0.5f + 0.25f), 1e-3f);
    EXPECT_NEAR(rightSample, 0.5f * 0.25f, 1e-3f);
}

TEST_F(SoundSystem, StoppingReleasingAndTheChannelLimit) {
    const PlatformSound first = load(constantSamples(0.1f, 44100));
    const PlatformSound second = load(constantSamples(0.1f, 44100));
    const PlatformChannel a = play(first);
    const PlatformChannel b = play(second);
    // Releasing a sound stops the channels playing it but leaves channels of other sounds alone. A
    // second release finds the handle already gone.
    EXPECT_EQ(platformSoundRelease(first), PLATFORM_SOUND_OK);
    EXPECT_FALSE(playing(a));
    EXPECT_TRUE(playing(b));
    EXPECT_EQ(platformSoundRelease(first), PLATFORM_SOUND_INVALID_HANDLE);
    platformChannelGroupStop(group);
    EXPECT_FALSE(playing(b));

    std::vector<PlatformChannel> channels;
    // Stopping the group freed every channel, so 32 plays fill the limit set in SetUp. The 33rd
    // fails with no free channel and leaves the returned handle's id at 0.
    for (int i = 0; i < 32; ++i) {
        channels.push_back(play(second));
    }
    PlatformChannel extra;
    EXPECT_EQ(platformSoundPlay(system, PLATFORM_SOUND_ANY_CHANNEL, second, false, &extra),
              PLATFORM_SOUND_NO_FREE_CHANNEL);
    EXPECT_EQ(extra.id, 0u);
}

TEST_F(SoundSystem, AStreamPlaysOnOneChannelAtATime) {
    for (unsigned mode :
         {PLATFORM_SOUND_SOFTWARE, PLATFORM_SOUND_SOFTWARE | PLATFORM_SOUND_STREAM}) {
        SCOPED_TRACE(mode);
        const PlatformSound sound = load(constantSamples(0.1f, 44100), {}, mode);
        const PlatformChannel first = play(sound);
        const PlatformChannel second = play(sound);
        // A plain sound can play on several channels at once, but starting a stream sound again
        // ends its earlier channel.
        EXPECT_EQ(playing(first), mode == PLATFORM_SOUND_SOFTWARE);
        EXPECT_TRUE(playing(second));
        platformChannelGroupStop(group);
    }
}

TEST_F(SoundSystem, ClosingFreesEverythingAndEmptyHandlesDoNothing) {
    const PlatformSound sound = load(constantSamples(0.1f, 100));
    const PlatformChannel channel = play(sound);
    // Closing the system invalidates everything made under it: the sound, the channel and further
    // updates all fail. Default-constructed handles below are refused in the same way.
    platformSoundCloseSystem(system);
    uint32_t length = 0;
    EXPECT_EQ(platformSoundGetLength(sound, &length, PLATFORM_SOUND_UNIT_PCM),
              PLATFORM_SOUND_INVALID_HANDLE);
    EXPECT_FALSE(playing(channel));
    EXPECT_EQ(platformSoundUpdate(system), PLATFORM_SOUND_NOT_INITIALISED);

    const PlatformChannel none;
    EXPECT_EQ(platformChannelSetVolume(none, 1), PLATFORM_SOUND_INVALID_HANDLE);
    EXPECT_EQ(platformChannelStop(none), PLATFORM_SOUND_INVALID_HANDLE);
    EXPECT_EQ(platformSoundRelease(PlatformSound{}), PLATFORM_SOUND_INVALID_HANDLE);
    PlatformChannel unused;
    EXPECT_EQ(
        platformSoundPlay(PlatformSoundSystem{}, PLATFORM_SOUND_ANY_CHANNEL, sound, false, &unused),
        PLATFORM_SOUND_NOT_INITIALISED);
}

TEST_F(SoundSystem, APositionBeyondTheSoundIsRefused) {
    const PlatformChannel channel = play(load(constantSamples(0.1f, 1000)), true);
    // Valid positions run from 0 to length - 1, so 999 is accepted for a 1000-frame sound and 1000
    // is not. The channel is paused, so the refused call visibly leaves the position at 999.
    EXPECT_EQ(platformChannelSetPosition(channel, 999, PLATFORM_SOUND_UNIT_PCM), PLATFORM_SOUND_OK);
    EXPECT_EQ(platformChannelSetPosition(channel, 1000, PLATFORM_SOUND_UNIT_PCM),
              PLATFORM_SOUND_INVALID_PARAMETER);
    EXPECT_EQ(position(channel), 999u);
}

TEST_F(SoundSystem, TheSpectrumPeaksAtAPlayingTone) {
    play(load(sineSamples(1000, 44100, 44100, 0.5f)));
    fakeNow += 500;
    std::vector<float> bins(512);
    ASSERT_EQ(platformSoundGetSpectrum(system, bins.data(), 512, 0, PLATFORM_SOUND_WINDOW_HANNING),
              PLATFORM_SOUND_OK);
    // 512 bins span 0 to 22050 Hz, so 1000 Hz falls in bin 23.
    const auto peak = std::max_element(bins.begin(), bins.end());
    // Each bin is 22050 / 512 ≈ 43.07 Hz wide, and 1000 / 43.07 ≈ 23.2 gives bin 23. Bin 100, near
    // 4307 Hz, lies far from the tone and must stay almost empty.
    EXPECT_EQ(peak - bins.begin(), 23);
    EXPECT_NEAR(*peak, 0.5f, 0.1f);
    EXPECT_LT(bins[100], 0.01f);
}

TEST_F(SoundSystem, TheSpectrumRefusesOddRequests) {
    std::vector<float> bins(16384);
    const struct {
        int count, channelOffset, window;
    } cases[] = {{100, 0, 3}, {32, 0, 3}, {16384, 0, 3}, {64, 2, 3}, {64, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(platformSoundGetSpectrum(system, bins.data(), c.count, c.channelOffset, c.window),
                  PLATFORM_SOUND_INVALID_PARAMETER)
            << c.count << " " << c.channelOffset << " " << c.window;
    }
}

}  // namespace

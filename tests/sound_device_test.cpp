#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ofAppRunner.h"
#include "ofSoundPlayer.h"
#include "ofSoundSpectrum.h"
#include "ofSoundSystem.h"
#include "scratch_dir.h"
#include "sound_driver.h"
#include "sound_files.h"

// What reaches the audio device, read back from SDL's disk driver.
namespace {

constexpr float SILENT = 1e-4f;

using Clock = std::chrono::steady_clock;

void wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// One side of what the device played.
struct Track {
    std::vector<float> samples;
    int rate = 0;

    float peak() const {
        float result = 0;
        for (float sample : samples) {
            result = std::max(result, std::abs(sample));
        }
        return result;
    }
    // Index of the first and one past the last sample that is not silent.
    size_t soundStart() const {
        return std::find_if(samples.begin(), samples.end(), loud) - samples.begin();
    }
    size_t soundEnd() const {
        return samples.rend() - std::find_if(samples.rbegin(), samples.rend(), loud);
    }
    double soundSeconds() const {
        return double(soundEnd() - std::min(soundStart(), soundEnd())) / rate;
    }
    // Periods per second, from the first upward zero crossing to the last.
    double frequency() const {
        std::vector<size_t> crossings;
        for (size_t i = 1; i < samples.size(); ++i) {
            if (samples[i - 1] <= 0 && samples[i] > 0) {
                crossings.push_back(i);
            }
        }
        if (crossings.size() < 2) {
            return 0;
        }
        return double(crossings.size() - 1) * rate / double(crossings.back() - crossings.front());
    }

    static bool loud(float sample) { return std::abs(sample) > SILENT; }
};

class SoundDevice : public testing::Test {
  protected:
    void SetUp() override {
        tone = writeWav(dir.file("tone.wav"), {44100, 1, 16, 1},
                        sineSamples(1000, 44100, 44100, 0.5f));
        level = writeWav(dir.file("level.wav"), {}, constantSamples(0.25f, 44100));
        short50ms = writeWav(dir.file("short.wav"), {}, sineSamples(1000, 44100, 2205, 0.5f));
    }
    void TearDown() override { ofSoundCloseSystem(); }

    // Starts the system on the disk driver, runs the action, closes the system (so the
    // device has written all it played) and returns the left and right side played.
    std::vector<Track> record(const std::function<void()>& action) {
        const std::string path = dir.file("out.raw");
        useDiskSoundDevice(path);
        ofSoundInitSystem();
        int rate = 0;
        EXPECT_EQ(platformSoundGetOutputFormat(ofSoundGetSystem(), &rate, &bufferFrames),
                  PLATFORM_SOUND_OK);
        EXPECT_GT(bufferFrames, 0);
        action();
        const Clock::time_point closing = Clock::now();
        ofSoundCloseSystem();
        closeMs = std::chrono::duration<double, std::milli>(Clock::now() - closing).count();
        const std::string bytes = readFileBytes(path);
        std::vector<float> frames(bytes.size() / sizeof(float));
        // A device closed before its first buffer leaves an empty file.
        std::copy_n(bytes.data(), frames.size() * sizeof(float),
                    reinterpret_cast<char*>(frames.data()));
        std::vector<Track> sides(2, Track{{}, rate});
        for (size_t i = 0; i < frames.size(); ++i) {
            sides[i % 2].samples.push_back(frames[i]);
        }
        return sides;
    }

    // Plays a 50 ms tone and waits until the mixer has sent its last frame to the device.
    void playShortTone() {
        ofSoundPlayer player;
        player.loadFile(short50ms);
        player.play();
        while (player.isPlaying()) {
            wait(1);
        }
    }

    ScratchDir dir;
    std::string tone, level, short50ms;
    int bufferFrames = 0;  // the device's, as the last record found it
    double closeMs = 0;    // how long the last record's close took
};

TEST_F(SoundDevice, AToneReachesTheDeviceAtItsFrequencyAndLevel) {
    const struct {
        const char* name;
        std::function<void(ofSoundPlayer&)> set;
        double hz;
        float left, right;
    } cases[] = {
        {"as it is", [](ofSoundPlayer&) {}, 1000, 0.5f, 0.5f},
        {"half volume", [](ofSoundPlayer& p) { p.setVolume(0.5f); }, 1000, 0.25f, 0.25f},
        {"panned left", [](ofSoundPlayer& p) { p.setPan(0.0f); }, 1000, 0.5f, 0.0f},
        {"panned right", [](ofSoundPlayer& p) { p.setPan(1.0f); }, 1000, 0.0f, 0.5f},
        {"twice the rate", [](ofSoundPlayer& p) { p.setPlaybackRate(2.0f); }, 2000, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Track> sides = record([&] {
            ofSoundPlayer player;
            player.loadFile(tone);
            c.set(player);
            player.play();
            wait(150);
        });
        const Track& sounding = c.left > 0 ? sides[0] : sides[1];
        EXPECT_NEAR(sounding.frequency(), c.hz, c.hz * 0.005);
        EXPECT_NEAR(sides[0].peak(), c.left, 0.01f);
        EXPECT_NEAR(sides[1].peak(), c.right, 0.01f);
    }
}

TEST_F(SoundDevice, ALoopingSoundKeepsSoundingPastItsLength) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        const Track left = record([&] {
            ofSoundPlayer player;
            player.loadFile(short50ms);
            player.setLooping(looping);
            player.play();
            wait(400);
        })[0];
        if (looping) {
            // A busy machine may give the device's thread only part of the time waited, and
            // closing sends silence for a little over two buffers so the last sound plays out.
            EXPECT_GT(left.soundSeconds(), 0.1);
            EXPECT_GT(left.soundEnd() + left.rate / 5, left.samples.size());
        } else {
            EXPECT_NEAR(left.soundSeconds(), 0.05, 0.002);
        }
    }
}

TEST_F(SoundDevice, StoppingOneOrAllSilencesTheDevice) {
    const std::function<void(ofSoundPlayer&)> stops[] = {
        [](ofSoundPlayer& player) { player.stop(); },
        [](ofSoundPlayer&) { ofSoundStopAllChannels(); },
    };
    for (const auto& stop : stops) {
        const Track left = record([&] {
            ofSoundPlayer player;
            player.loadFile(tone);
            player.setLooping(true);
            player.play();
            wait(100);
            stop(player);
            wait(100);
        })[0];
        EXPECT_NEAR(left.peak(), 0.5f, 0.01f);
        // At least the device's last buffer went out silent.
        EXPECT_LT(left.soundEnd() + left.rate / 50, left.samples.size());
    }
}

// A sound server drops what it holds when SDL closes its stream: closing goes on sending
// silence until the last sound sent has played out.
TEST_F(SoundDevice, ASoundThatEndsJustBeforeClosingIsFollowedByBuffersOfSilence) {
    const Track left = record([&] { playShortTone(); })[0];
    EXPECT_NEAR(left.soundSeconds(), 0.05, 0.002);
    EXPECT_GT(left.samples.size() - left.soundEnd(), size_t(bufferFrames));
}

TEST_F(SoundDevice, ClosingAfterSilentBuffersDoesNotWait) {
    const std::function<void()> silentEndings[] = {
        [] { wait(100); },
        [&] {
            playShortTone();
            wait(300);
        },
    };
    for (const auto& ending : silentEndings) {
        const Track left = record(ending)[0];
        // SDL itself takes up to three buffers to stop its thread; playing out would add two.
        EXPECT_LT(closeMs, 4000.0 * bufferFrames / left.rate);
    }
}

TEST_F(SoundDevice, OverlappingPlaysAddUp) {
    const Track left = record([&] {
        ofSoundPlayer player;
        player.loadFile(level);
        player.setOverlapping(true);
        player.play();
        wait(60);
        player.play();
        wait(60);
    })[0];
    EXPECT_NEAR(left.samples[left.soundStart()], 0.25f, 1e-4f);
    EXPECT_NEAR(left.peak(), 0.5f, 1e-4f);
}

TEST_F(SoundDevice, TheSpectrumShowsWhatTheDevicePlays) {
    std::vector<float> bins(512);
    const Track left = record([&] {
        ofSoundPlayer player;
        player.loadFile(tone);
        player.play();
        wait(150);
        platformSoundGetSpectrum(ofSoundGetSystem(), bins.data(), 512, 0,
                                 PLATFORM_SOUND_WINDOW_HANNING);
    })[0];
    // 512 bins span 0 Hz to half the device's rate.
    const long toneBin = std::lround(1000.0 * 1024 / left.rate);
    const auto peak = std::max_element(bins.begin(), bins.end());
    EXPECT_NEAR(peak - bins.begin(), toneBin, 1);
    EXPECT_GT(*peak, 0.3f);
}

// ESC ends the program through exit(), whose routine closes the sound system first.
TEST_F(SoundDevice, TheExitRoutineStopsTheDeviceWhileSoundsPlay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playThenExit = [&] {
        useDiskSoundDevice(dir.file("exit.raw"));
        std::atexit(ofHandleProcessExit);
        static ofSoundPlayer player;  // released after the routine, as a game's would be
        player.loadFile(tone);
        player.setLooping(true);
        player.play();
        wait(50);
        std::exit(0);
    };
    EXPECT_EXIT(playThenExit(), testing::ExitedWithCode(0), "");
}

TEST_F(SoundDevice, InterruptsStillEndTheProgramWhileTheDeviceRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startThenInterrupt = [&] {
        // As in a program started from a terminal, whatever the test's own parent ignores.
        std::signal(SIGINT, SIG_DFL);
        useDiskSoundDevice(dir.file("interrupted.raw"));
        ofSoundInitSystem();
        std::raise(SIGINT);
    };
    EXPECT_EXIT(startThenInterrupt(), testing::KilledBySignal(SIGINT), "");
}

}  // namespace

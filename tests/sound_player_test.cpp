/*
 * Exercises ofSoundPlayer and the system-wide sound calls against a system without an audio
 * device, driven by a fake clock. The clock is fakeNow, counted in milliseconds as the tests use
 * it: 250 added moves a one-second sound a quarter along. Each test loads a one-second WAV of
 * constant level 0.25 and reads the latest mixed sample of each side with platformSoundGetOutput,
 * so volume, pan, master volume and overlapping plays show up as levels. Log lines are checked
 * through capturedStdout. Released handles are detected by platformSoundGetLength returning
 * PLATFORM_SOUND_INVALID_HANDLE, and open files by counting /proc/self/fd. TearDown closes the
 * system and unsets the clock for the next test.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <sndfile.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "ofSoundPlayer.h"
#include "ofSoundSpectrum.h"
#include "ofSoundSystem.h"
#include "platform_clock.h"
#include "scratch_dir.h"
#include "sound_driver.h"
#include "sound_files.h"
#include "stdout_capture.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own allocator, whose header GCC does not ship.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap, by whichever allocator serves it.
size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in allocated chunks and hblkhd bytes in mmapped blocks; together they
    // cover both kinds of glibc allocation.
    return info.uordblks + info.hblkhd;
#endif
}

// Players over the shared system without a device, with a clock the test moves.
class SoundPlayer : public testing::Test {
  protected:
    void SetUp() override {
        // Positions are computed from this clock, so tests advance it to move playback instead of
        // waiting.
        fakeNow = 5000;
        platformSetClockSource(fakeClock);
        useNoSoundDevice();
        // One second of a constant level at 22050 Hz, so the output shows each channel's gain.
        path = writeWav(dir.file("level.wav"), {22050, 1, 16, 1}, constantSamples(0.25f, 22050));
    }
    void TearDown() override {
        // Closing here means each test starts with a fresh system.
        ofSoundCloseSystem();
        platformSetClockSource(nullptr);
    }

    // The latest mixed sample of one side.
    static float output(int side) {
        float sample = 0;
        // Asks for one sample, the latest, of the given side.
        platformSoundGetOutput(ofSoundGetSystem(), &sample, 1, side);
        return sample;
    }
    // A player starts centred: both sides carry the full level.
    static float centredOutput() {
        EXPECT_EQ(output(0), output(1));
        return output(1);
    }

    ScratchDir dir;
    std::string path;
};

TEST_F(SoundPlayer, WithoutADeviceTheStartSaysSoOnceAndPlayingGoesOn) {
    ofSoundPlayer player;
    const std::string log = capturedStdout([&] {
        player.loadFile(path);
        player.play();
        ofSoundTick();
        ofSoundInitSystem();
        ofSoundGetSpectrum(64);
    });
    // Four calls run, yet only the one warning appears.
    EXPECT_EQ(log,
              "OF_WARNING: Sound: no audio device could be opened (Couldn't open "
              "/nonexistent-folder/sound.raw); sounds play silently\n");
    int rate = 0, bufferFrames = -1;
    platformSoundGetOutputFormat(ofSoundGetSystem(), &rate, &bufferFrames);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(bufferFrames, 0);
    fakeNow += 500;
    EXPECT_TRUE(player.isPlaying());
    // Playback still follows the clock without a device: 500 ms of a one-second sound is halfway.
    EXPECT_NEAR(player.getPosition(), 0.5f, 1e-4f);
}

TEST_F(SoundPlayer, AFileThatIsNoSoundIsReportedWithItsResolvedPath) {
    writeFileBytes(dir.file("damaged.ogg"), "OggS and then nothing that decodes");
    const struct {
        std::string name, resolved;
    } cases[] = {
        {"missing.wav", "data/missing.wav"},
        {dir.file("damaged.ogg"), dir.file("damaged.ogg")},
        {dir.path(), dir.path()},
    };
    capturedStdout([] { ofSoundInitSystem(); });
    for (const auto& c : cases) {
        ofSoundPlayer player;
        const std::string log = capturedStdout([&] { player.loadFile(c.name); });
        EXPECT_EQ(log, "OF_ERROR: ofSoundPlayer: Could not load sound file " + c.resolved + "\n");
        EXPECT_FALSE(player.loaded);
        EXPECT_NE(player.lastResult, PLATFORM_SOUND_OK);
        // Playing and stopping a player with nothing loaded must leave it silent at position 0.
        player.play();
        player.stop();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.getPosition(), 0.0f);
    }
}

TEST_F(SoundPlayer, PlaysAtTheSoundsOwnFrequencyAndReportsItsPosition) {
    ofSoundPlayer player;
    player.loadFile(path);
    ASSERT_TRUE(player.loaded);
    EXPECT_EQ(player.length, 22050u);
    EXPECT_FALSE(player.overlapping);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.baseFrequency, 22050.0f);
    fakeNow += 250;
    EXPECT_NEAR(player.getPosition(), 0.25f, 1e-4f);
    player.setPlaybackRate(2.0f);
    EXPECT_EQ(player.getPlaybackRate(), 2.0f);
    fakeNow += 250;
    // 250 ms at normal speed reaches 0.25, and 250 ms at double speed adds 0.5, giving 0.75.
    EXPECT_NEAR(player.getPosition(), 0.75f, 1e-4f);
    fakeNow += 250;
    // Another 250 ms at double speed would reach 1.25, so the sound has ended and the position
    // reads 0.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.getPosition(), 0.0f);
}

TEST_F(SoundPlayer, SettingsMadeBeforePlayingApplyAtTheNextPlay) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.setVolume(0.5f);
    player.setPan(0.0f);
    player.setPaused(true);  // not playing: ignored
    EXPECT_FALSE(player.paused);
    EXPECT_EQ(player.getPan(), 0.0f);
    player.play();
    fakeNow += 10;
    // With pan 0, side 0 carries 0.25 × 0.5 and side 1 nothing.
    EXPECT_NEAR(output(0), 0.25f * 0.5f, 1e-3f);
    EXPECT_EQ(output(1), 0.0f);
    player.setVolume(1.0f);
    fakeNow += 10;
    // A volume change during play takes effect at once.
    EXPECT_NEAR(output(0), 0.25f, 1e-3f);
}

TEST_F(SoundPlayer, PausingHoldsThePositionAndAStoppedPlayerRestartsPaused) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.play();
    fakeNow += 100;
    player.setPaused(true);
    EXPECT_TRUE(player.paused);
    fakeNow += 300;
    // Paused at 100 ms; the 300 ms that follow do not move it.
    EXPECT_FLOAT_EQ(player.getPosition(), 0.1f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.play();
    fakeNow += 100;
    EXPECT_TRUE(player.isPlaying());
    // After 100 ms the position is still 0, so the new play is paused, though isPlaying reports
    // true.
    EXPECT_EQ(player.getPosition(), 0.0f);
}

TEST_F(SoundPlayer, OnlyAnOverlappingPlayerThatDoesNotLoopKeepsEarlierPlays) {
    const struct {
        bool overlapping, looping;
        float level;  // of two plays, mixed
    } cases[] = {
        {false, false, 0.25f}, {true, false, 0.5f}, {true, true, 0.25f}, {false, true, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overlapping << c.looping);
        ofSoundPlayer player;
        player.loadFile(path);
        player.setOverlapping(c.overlapping);
        player.setLooping(c.looping);
        player.play();
        player.play();
        fakeNow += 10;
        EXPECT_NEAR(centredOutput(), c.level, 1e-3f);
    }
}

TEST_F(SoundPlayer, LoopingSetWhilePlayingKeepsTheSoundGoing) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.play();
    player.setLooping(true);
    fakeNow += 1500;
    EXPECT_TRUE(player.isPlaying());
    // 1500 ms into a one-second loop is halfway through its second pass.
    EXPECT_FLOAT_EQ(player.getPosition(), 0.5f);
}

TEST_F(SoundPlayer, PositionsOutsideTheSoundAreRefused) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.play();
    player.setPosition(0.5f);
    EXPECT_FLOAT_EQ(player.getPosition(), 0.5f);
    // Fractions of 1 or more, and negative ones, are ignored, leaving the position at 0.5.
    for (float fraction : {1.0f, 2.0f, -1.0f, 1e12f}) {
        player.setPosition(fraction);
        EXPECT_FLOAT_EQ(player.getPosition(), 0.5f) << fraction;
    }
}

TEST_F(SoundPlayer, UnloadingStopsAndReleasesOnceButKeepsAStream) {
    ofSoundPlayer player;
    player.loadFile(path);
    const PlatformSound sound = player.sound;
    player.play();
    player.unloadFile();
    // loaded stays true after unloading, and a second unload must do nothing.
    EXPECT_TRUE(player.loaded);
    EXPECT_FALSE(player.isPlaying());
    player.unloadFile();
    uint32_t length = 0;
    EXPECT_EQ(platformSoundGetLength(sound, &length, PLATFORM_SOUND_UNIT_PCM),
              PLATFORM_SOUND_INVALID_HANDLE);

    ofSoundPlayer streamed;
    streamed.loadFile(path, true);
    EXPECT_TRUE(streamed.streaming);
    const PlatformSound stream = streamed.sound;
    streamed.unloadFile();
    // The stream's handle stays valid after unloading, and it still plays.
    EXPECT_EQ(platformSoundGetLength(stream, &length, PLATFORM_SOUND_UNIT_PCM), PLATFORM_SOUND_OK);
    streamed.play();
    EXPECT_TRUE(streamed.isPlaying());
}

// A stream keeps its file open while it plays, so the one a player lets go of must close it:
// a program playing track after track would otherwise run out of files.
TEST_F(SoundPlayer, AStreamNoPlayerCanReachClosesItsFile) {
    const auto openFiles = [] {
        // The count includes the descriptor the iterator itself holds, the same each time, so only
        // differences matter.
        const std::filesystem::directory_iterator fds("/proc/self/fd");
        return std::distance(begin(fds), end(fds));
    };
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<ofSoundPlayer>&)> letGo;
        long streamsLeft;  // the one just loaded
    } cases[] = {
        {"another stream", [&](auto& player) { player->loadFile(path, true); }, 1},
        {"a decoded sound", [&](auto& player) { player->loadFile(path); }, 0},
        {"a failed load", [&](auto& player) { player->loadFile("missing.wav"); }, 0},
        {"the player's end", [&](auto& player) { player.reset(); }, 0},
    };
    capturedStdout([] { ofSoundInitSystem(); });
    const auto before = openFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = std::make_unique<ofSoundPlayer>();
        for (int i = 0; i < 10; ++i) {
            player->loadFile(path, true);
            player->play();
        }
        // Ten loads of a stream keep only one file open: each load lets go of the one before.
        EXPECT_EQ(openFiles(), before + 1);
        player->unloadFile();
        EXPECT_EQ(openFiles(), before + 1);
        capturedStdout([&] { c.letGo(player); });
        EXPECT_EQ(openFiles(), before + c.streamsLeft);
    }
}

TEST_F(SoundPlayer, LoadingAgainReplacesThePreviousSound) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.play();
    const PlatformSound first = player.sound;
    // A failed load still releases the sound loaded before.
    player.loadFile("missing.wav");
    EXPECT_FALSE(player.loaded);
    uint32_t length = 0;
    EXPECT_EQ(platformSoundGetLength(first, &length, PLATFORM_SOUND_UNIT_PCM),
              PLATFORM_SOUND_INVALID_HANDLE);
}

TEST_F(SoundPlayer, SystemWideVolumeStopAndClose) {
    ofSoundPlayer player;
    player.loadFile(path);
    player.play();
    ofSoundSetMasterVolume(0.5f);
    fakeNow += 10;
    // 0.25 × 0.5 master volume = 0.125 on each side.
    EXPECT_NEAR(centredOutput(), 0.125f, 1e-3f);
    ofSoundStopAllChannels();
    EXPECT_FALSE(player.isPlaying());

    player.play();
    ofSoundCloseSystem();
    EXPECT_FALSE(player.isPlaying());
    // Closing twice, and ticking after a close, must both be harmless.
    ofSoundCloseSystem();
    ofSoundTick();
    // A later load starts a fresh system at full volume.
    player.loadFile(path);
    player.play();
    fakeNow += 10;
    EXPECT_NEAR(centredOutput(), 0.25f, 1e-3f);
}

TEST_F(SoundPlayer, ALongStreamPlaysFromItsFileInLittleMemory) {
    // Five minutes: decoded whole they would take 9.6 MB.
    const std::string longPath =
        writeSoundFile(dir.file("long.flac"), {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1},
                       constantSamples(0.25f, 8000), 300);
    ofSoundInitSystem();
    const size_t before = heapInUse();
    ofSoundPlayer player;
    player.loadFile(longPath, true);
    // 300 s × 8000 = 2,400,000 frames.
    EXPECT_EQ(player.length, 300u * 8000);
    player.setLooping(true);
    player.play();
    fakeNow += 200 * 1000;
    // 200 s of a 300 s sound is two thirds of the way.
    EXPECT_NEAR(player.getPosition(), 200 / 300.0f, 1e-4f);
    EXPECT_NEAR(centredOutput(), 0.25f, 1e-3f);
    player.setPosition(0.99f);
    fakeNow += 6 * 1000;
    EXPECT_TRUE(player.isPlaying());
    // 0.99 is 297 s; 6 s more reaches 303 s, which wraps to 3 s, or 0.01.
    EXPECT_NEAR(player.getPosition(), 0.01f, 1e-4f);
    // At most 1 MiB of heap growth, against 9.6 MB for the whole sound.
    EXPECT_LT(heapInUse() - before, size_t{1} << 20);
}

// The stream reads on from its file, which another program may cut short; a decoded sound
// has all it needs.
TEST_F(SoundPlayer, AStreamWhoseFileIsCutShortEnds) {
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        const std::string cut =
            writeWav(dir.file("cut.wav"), {22050, 1, 16, 1}, constantSamples(0.25f, 10 * 22050));
        ofSoundPlayer player;
        player.loadFile(cut, stream);
        player.play();
        fakeNow += 1000;
        // The header and two seconds of samples are left.
        std::filesystem::resize_file(cut, 44 + 2 * 2 * 22050);
        fakeNow += 3000;
        // At 4 s the stream has run past the 2 s left in its file and stopped, while the decoded
        // sound still plays.
        EXPECT_EQ(player.isPlaying(), !stream);
        std::filesystem::remove(cut);
        fakeNow += 1000;
        EXPECT_EQ(player.isPlaying(), !stream);
    }
}

}  // namespace

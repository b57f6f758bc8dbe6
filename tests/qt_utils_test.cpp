/*
 * Tests the movie utilities against a PlatformMovieRuntime that logs each call and fails where
 * told. ofStartQuickTime must initialise and enter the toolbox once, ofCloseQuickTime must undo
 * only what was started, and a failed start must log two error lines and end the process.
 * ofQtMovieFrameRate must find the video track past a sound track and derive frames per second
 * from its media, giving 0 when any piece is missing. ofCopyArgbToRgb's byte layout and the
 * update-event filter are checked as well. The fixture installs the runtime in SetUp, then closes
 * and uninstalls it in TearDown.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ofQtUtils.h"
#include "stdout_capture.h"

namespace {

// A stand-in runtime that records the calls it gets and fails where told.
class RecordingRuntime : public PlatformMovieRuntime {
  public:
    PlatformMovieError initialise(int32_t flags) override {
        // Each override appends its name and argument, so tests can compare the exact call order.
        // initialise and enter return whatever result the test stored.
        calls.push_back("initialise " + std::to_string(flags));
        return initialiseResult;
    }
    PlatformMovieError enterToolbox() override {
        calls.push_back("enter");
        return enterResult;
    }
    void exitToolbox() override { calls.push_back("exit"); }
    void terminate() override { calls.push_back("terminate"); }
    void beginUpdate(uint32_t window) override {
        calls.push_back("begin " + std::to_string(window));
    }
    void endUpdate(uint32_t window) override { calls.push_back("end " + std::to_string(window)); }

    std::vector<std::string> calls;
    PlatformMovieError initialiseResult = PLATFORM_MOVIE_NO_ERROR;
    PlatformMovieError enterResult = PLATFORM_MOVIE_NO_ERROR;
};

class QtUtils : public testing::Test {
  protected:
    void SetUp() override { platformMovieSetRuntime(&runtime); }
    void TearDown() override {
        // Closing before uninstalling lets the runtime record the exit and terminate calls for
        // anything a test left started.
        ofCloseQuickTime();
        platformMovieSetRuntime(nullptr);
    }

    RecordingRuntime runtime;
};

using Calls = std::vector<std::string>;

TEST_F(QtUtils, StartsOnceAndClosesOnlyWhatItStarted) {
    // Closing before any start makes no calls. The second start and the second close do nothing,
    // so each runtime call appears once, and the calls that close everything come in the reverse
    // order of those that start it.
    ofCloseQuickTime();
    EXPECT_EQ(runtime.calls, Calls{});
    ofStartQuickTime();
    ofStartQuickTime();
    EXPECT_EQ(runtime.calls, (Calls{"initialise 0", "enter"}));
    ofCloseQuickTime();
    ofCloseQuickTime();
    EXPECT_EQ(runtime.calls, (Calls{"initialise 0", "enter", "exit", "terminate"}));
}

// The log goes to standard output; the child sends it where the death test can read it.
void startWithLogOnStderr() {
    // Flushing first keeps anything already buffered for the old stdout out of the stream the
    // death test matches.
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    ofStartQuickTime();
}

TEST_F(QtUtils, AFailedStartEndsTheProcessAsAFailureAfterTwoLines) {
    // The threadsafe style runs the test binary afresh for each death check instead of forking
    // this process in its current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* expected =
        "^OF_ERROR: -----------------------------------------------------\n"
        "OF_ERROR: sorry, there is a problem with quicktime starting up\\.\\.\\. please check!\n$";
    // Three ways to fail the start: no runtime installed, initialise returning -1, and enter
    // returning -1 after a successful initialise. The anchored pattern requires exactly the same
    // two lines and EXIT_FAILURE each time.
    platformMovieSetRuntime(nullptr);
    EXPECT_EXIT(startWithLogOnStderr(), testing::ExitedWithCode(EXIT_FAILURE), expected);
    platformMovieSetRuntime(&runtime);
    runtime.initialiseResult = -1;
    EXPECT_EXIT(startWithLogOnStderr(), testing::ExitedWithCode(EXIT_FAILURE), expected);
    runtime.initialiseResult = PLATFORM_MOVIE_NO_ERROR;
    runtime.enterResult = -1;
    EXPECT_EXIT(startWithLogOnStderr(), testing::ExitedWithCode(EXIT_FAILURE), expected);
}

PlatformFixed toFixed(double value) {
    // Scaling by 65536 makes a 16.16 fixed-point value: 29.97 * 65536 = 1964113.92, truncated to
    // 1964113.
    return static_cast<PlatformFixed>(value * 65536);
}

std::vector<uint8_t> fixedBytes(PlatformFixed value) {
    // The value's bytes are copied in host order, the form in which the encoded rate is stored
    // under the handler's publicInfo key.
    std::vector<uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

constexpr uint32_t VIDEO = platformFourCharCode("vfrr");
constexpr uint32_t MPEG = platformFourCharCode("mpeg");
constexpr uint32_t AUDIO = platformFourCharCode("ears");

// One movie: a sound track, then a video track over one media.
struct MovieCase {
    const char* name;
    PlatformMedia media;
    std::vector<uint32_t> handlerTraits;
    bool videoEnabled;
    bool hasEncodedRate;
    double fps;
    const char* log;
};

TEST_F(QtUtils, FrameRateOfTheFirstEnabledVideoTrack) {
    const char* staticError = "OF_ERROR: error in MediaGetStaticFrameRate, ofQtUtils\n";
    // Reading the media as samples, duration and time scale, fps = samples * scale / duration, so
    // 25 * 600 / 1200 = 12.5. A disabled video track gives 0 rather than falling back to the sound
    // track. An MPEG handler gives a rate only through its encoded-rate entry, and gives 0 without
    // it.
    const MovieCase cases[] = {
        {"30 samples over one second", {30, 600, 600}, {}, true, false, 30.0, ""},
        {"25 samples over two seconds", {25, 1200, 600}, {}, true, false, 12.5, ""},
        {"no samples", {0, 600, 600}, {}, true, false, 0.0, ""},
        {"no duration", {30, 0, 600}, {}, true, false, 0.0, ""},
        {"video track disabled", {30, 600, 600}, {}, false, false, 0.0, ""},
        {"damaged media", {30, 600, 600, nullptr, -50}, {}, true, false, 0.0, staticError},
        {"MPEG with its encoded rate", {30, 600, 600}, {MPEG}, true, true, 29.97, ""},
        {"MPEG without it", {30, 600, 600}, {MPEG}, true, false, 0.0, ""},
    };
    for (const MovieCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformMediaHandler handler{c.handlerTraits, {}};
        if (c.hasEncodedRate) {
            // 1964113 / 65536 ≈ 29.96999, within the 1e-4 tolerance of 29.97.
            handler.publicInfo[platformFourCharCode("orat")] = fixedBytes(toFixed(29.97));
        }
        PlatformMedia media = c.media;
        media.handler = &handler;
        PlatformMedia soundMedia{100, 600, 600, &handler};
        PlatformMovie movie{{{true, {AUDIO}, &soundMedia}, {c.videoEnabled, {VIDEO}, &media}}};
        // fps starts at -1, so a call that never writes it fails every check, including the cases
        // that expect 0.
        double fps = -1;
        const std::string log = capturedStdout([&] { ofQtMovieFrameRate(&movie, &fps); });
        EXPECT_EQ(log, c.log);
        EXPECT_NEAR(fps, c.fps, 1e-4);
    }
}

TEST_F(QtUtils, MissingPiecesGiveNoRate) {
    PlatformMedia withoutHandler{30, 600, 600};
    PlatformMovie noHandler{{{true, {VIDEO}, &withoutHandler}}};
    PlatformMovie noMedia{{{true, {VIDEO}, nullptr}}};
    PlatformMovie empty;
    for (PlatformMovie* movie : {&noHandler, &noMedia, &empty}) {
        double fps = -1;
        ofQtMovieFrameRate(movie, &fps);
        EXPECT_EQ(fps, 0.0);
    }
    PlatformMedia* media = &withoutHandler;
    // Both outputs start out non-null, so the checks below show that ofQtFindVideoMedia clears
    // each of them when the track has no media.
    PlatformMediaHandler* handler = reinterpret_cast<PlatformMediaHandler*>(&media);
    ofQtFindVideoMedia(&noMedia, &media, &handler);
    EXPECT_EQ(media, nullptr);
    EXPECT_EQ(handler, nullptr);
    double fps = -1;
    // The lower-level helpers also clear their outputs on a null argument: fps to 0.0, and rate
    // from 7 to 0.
    EXPECT_NE(MediaGetStaticFrameRate(nullptr, &fps), PLATFORM_MOVIE_NO_ERROR);
    EXPECT_EQ(fps, 0.0);
    PlatformFixed rate = 7;
    EXPECT_NE(ofQtMpegFrameRate(nullptr, &rate), PLATFORM_MOVIE_NO_ERROR);
    EXPECT_EQ(rate, 0);
}

TEST(CopyArgbToRgb, DropsTheFirstByteOfEveryPixel) {
    // Each 4-byte source pixel loses its first byte. Width 2 and height 1 copy 6 bytes, and width
    // 2 and height 2 copy 12. The 13th byte stays 0, so nothing is written past the last pixel.
    const unsigned char source[] = {9, 1, 2, 3, 9, 4, 5, 6, 8, 7, 8, 9, 8, 10, 11, 12};
    unsigned char wide[6] = {};
    ofCopyArgbToRgb(source, wide, 2, 1);
    EXPECT_EQ(std::vector<int>(wide, wide + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    unsigned char square[13] = {};
    ofCopyArgbToRgb(source, square, 2, 2);
    EXPECT_EQ(std::vector<int>(square, square + 13),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
}

TEST_F(QtUtils, OnlyTheUpdateOfTheNamedWindowIsHandled) {
    const struct {
        uint16_t what;
        uint32_t message;
        bool handled;
    } cases[] = {{PLATFORM_MOVIE_UPDATE_EVENT, 42, true},
                 {PLATFORM_MOVIE_UPDATE_EVENT, 41, false},
                 {1, 42, false}};
    for (const auto& c : cases) {
        runtime.calls.clear();
        const PlatformEventRecord event{c.what, c.message};
        int16_t item = 0;
        EXPECT_EQ(ofQtUpdateEventFilter(nullptr, &event, &item, 42), c.handled);
        EXPECT_EQ(runtime.calls, (c.handled ? Calls{"begin 42", "end 42"} : Calls{}));
    }
}

}  // namespace

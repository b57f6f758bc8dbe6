/*
 * Runs the basics example once per suite under a virtual display, through a shell script that also
 * saves a capture of its window as a PNG. The suite setup keeps the combined output, the exit code
 * and the loaded capture in static members, which every case then reads. Some cases check the
 * printed key, mouse and exit lines. Others compare pixels of the capture with expected colours,
 * with the source picture and with colour bands around the text baselines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game_process.h"
#include "ofImage.h"
#include "scratch_dir.h"

namespace {

// Channels are held as ints so they compare and print as numbers instead of as characters.
struct Rgb {
    int r, g, b;
};

bool operator==(const Rgb& a, const Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Expects three bytes per pixel in packed rows from the top: in an image 10 pixels wide, (2, 1)
// starts at byte 3 * (1 * 10 + 2) = 36.
Rgb pixelAt(ofImage& image, int x, int y) {
    const unsigned char* pixel =
        image.getPixelBuffer() + 3 * (y * static_cast<int>(image.getWidth()) + x);
    return {pixel[0], pixel[1], pixel[2]};
}

// Each channel on its own must be within the tolerance: (200, 40, 40) is near (220, 50, 50) at 30.
bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Whether some pixel of the box from (left, top) to (right, bottom) is near the colour.
bool boxHolds(ofImage& image, int left, int top, int right, int bottom, const Rgb& colour) {
    // Both ends are included, and the scan stops at the first close pixel, so one pixel of the
    // colour anywhere in the box is enough.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (near(pixelAt(image, x, y), colour, 30)) {
                return true;
            }
        }
    }
    return false;
}

// The basics example, run once as a user runs it in a display of its own (see
// tests/run_basics_example.sh): its output, exit code and what its window showed.
class BasicsExample : public ::testing::Test {
  protected:
    // Runs once before the first case, so the example starts only once however many cases read its
    // results.
    static void SetUpTestSuite() {
        const ScratchDir scratch;
        const std::string capture = scratch.file("window.png");
        // 2>&1 sends standard error into the same captured output, so lines from both streams land
        // in run.output in the order they were written.
        run = runShellCommand(
            "xvfb-run -a -s '-screen 0 1280x1024x24' sh "
            "tests/run_basics_example.sh '" +
            builtProgram("examples/basics_example").string() + "' '" +
            builtProgram("tests/window_capture").string() + "' '" + capture + "' 2>&1");
        window = std::make_unique<ofImage>();
        // A failed load is only recorded here; each pixel case asserts it first and then fails
        // with the program's output instead of reading an empty image.
        windowCaptured = window->loadFromFile(capture);
    }

    // Releases the shared image once the last case of the suite has run.
    static void TearDownTestSuite() { window.reset(); }

    static CommandRun run;
    static std::unique_ptr<ofImage> window;
    static bool windowCaptured;
};

// Static members need one definition outside the class; the flag stays false until the suite setup
// loads the capture.
CommandRun BasicsExample::run;
std::unique_ptr<ofImage> BasicsExample::window;
bool BasicsExample::windowCaptured = false;

TEST_F(BasicsExample, EscapeRunsTheExitHookAndEndsWithCodeZero) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The leak checker's report on standard error may come between the two lines.
    const size_t escape = run.output.find("key pressed 27\n");
    ASSERT_NE(escape, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nexit\n", escape), std::string::npos) << run.output;
}

TEST_F(BasicsExample, PrintsTheCodesOfKeysAndMouseButtons) {
    const char* lines[] = {
        "mouse pressed 500,250 button 0\n",
        "mouse released 500,250 button 0\n",
        "key pressed 257\n",  // F1
        "key pressed 356\n",  // LEFT
        "key pressed 13\n",   // ENTER
        "key pressed 8\n",    // BACKSPACE
        "key released 8\n",
    };
    // Each line may appear anywhere in the output; their order is not checked.
    for (const char* line : lines) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
    }
}

TEST_F(BasicsExample, DrawsEachShapeInItsColourAndTheMouseMarker) {
    ASSERT_TRUE(windowCaptured) << run.output;
    struct Probe {
        const char* thing;
        int x, y;
        Rgb colour;
    };
    // Exact colours at one pixel each, unlike boxHolds, so every probe has to sit well inside its
    // shape, away from smoothed edges.
    const Probe probes[] = {
        {"background", 600, 400, {30, 30, 40}}, {"rectangle", 80, 60, {220, 50, 50}},
        {"circle", 220, 60, {60, 190, 90}},     {"triangle", 340, 80, {70, 110, 230}},
        {"line", 520, 60, {240, 240, 240}},     {"mouse marker", 500, 250, {0, 220, 220}},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(pixelAt(*window, probe.x, probe.y), probe.colour) << probe.thing;
    }
}

TEST_F(BasicsExample, DrawsThePictureAsItIsInWhite) {
    ASSERT_TRUE(windowCaptured) << run.output;
    ofImage picture;
    ASSERT_TRUE(picture.loadFromFile("images/1.jpg"));
    // Corners and the centre of the 330 by 250 picture, which the example draws with its top left
    // corner at (20, 130); equal pixels show it is drawn untinted.
    const int corners[][2] = {{0, 0}, {329, 0}, {165, 125}, {0, 249}, {329, 249}};
    for (const auto& corner : corners) {
        EXPECT_EQ(pixelAt(*window, 20 + corner[0], 130 + corner[1]),
                  pixelAt(picture, corner[0], corner[1]))
            << corner[0] << "," << corner[1];
    }
}

TEST_F(BasicsExample, DrawsBothTextsAboveTheirBaselines) {
    ASSERT_TRUE(windowCaptured) << run.output;
    // The TrueType text must reach rows 400 to 419 and leave rows 423 to 430 free of white, so its
    // glyphs stand above the baseline; the bitmap text is checked in its own colour lower down.
    EXPECT_TRUE(boxHolds(*window, 20, 400, 400, 419, {255, 255, 255})) << "TrueType text";
    EXPECT_FALSE(boxHolds(*window, 20, 423, 400, 430, {255, 255, 255})) << "below the baseline";
    EXPECT_TRUE(boxHolds(*window, 20, 440, 200, 455, {250, 220, 120})) << "bitmap text";
}

}  // namespace

/*
 * Checks the game's data files: every picture loads at the size it is drawn, the map is light on
 * average, and the font loads with real glyph widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_probe.h"
#include "gl_window.h"
#include "ofImage.h"
#include "ofTrueTypeFont.h"

namespace {

struct PictureFile {
    std::string name;
    int width;
    int height;
};

// Every picture the game loads, at the size it is made and drawn.
std::vector<PictureFile> gamePictures() {
    // The map, four small pictures, then one 330 by 250 picture for each of the turns 1 to 25.
    std::vector<PictureFile> files = {{"images/dravik9.png", 900, 690},
                                      {"images/26.jpg", 110, 83},
                                      {"images/27.jpg", 110, 83},
                                      {"images/32.jpg", 110, 83},
                                      {"images/33.jpg", 110, 83}};
    for (int turn = 1; turn <= 25; ++turn) {
        files.push_back({"images/" + std::to_string(turn) + ".jpg", 330, 250});
    }
    return files;
}

TEST(DataFiles, EveryPictureLoadsAtItsSize) {
    ensureGlWindow();
    for (const PictureFile& file : gamePictures()) {
        ofImage image;
        ASSERT_TRUE(image.loadFromFile(file.name)) << file.name;
        EXPECT_EQ(image.getWidth(), file.width) << file.name;
        EXPECT_EQ(image.getHeight(), file.height) << file.name;
    }
}

// The game tints the map and draws dark and red lines over it.
TEST(DataFiles, TheMapIsLight) {
    ensureGlWindow();
    ofImage map;
    ASSERT_TRUE(map.loadFromFile("images/dravik9.png"));
    const unsigned char* pixels = map.getPixelBuffer();
    // Three bytes per pixel, so the loop sums every channel of every pixel.
    const int bytes = static_cast<int>(map.getWidth() * map.getHeight()) * 3;
    double sum = 0;
    for (int i = 0; i < bytes; ++i) {
        sum += pixels[i];
    }
    // A mean over 200 out of 255 per byte keeps the tint and the dark and red lines readable on
    // the map.
    EXPECT_GT(sum / bytes, 200);
}

TEST(DataFiles, TheFontLoads) {
    ensureGlWindow();
    FontProbe font;
    font.loadFont("arial.ttf", 12);
    ASSERT_TRUE(font.isLoaded());
    // A width over 100 for this phrase shows that the glyphs have real sizes and not zero.
    EXPECT_GT(font.getTextWidth("Recommend this plan"), 100);
}

}  // namespace

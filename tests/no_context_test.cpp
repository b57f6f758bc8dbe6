#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>

#include "font_probe.h"
#include "gl_window.h"
#include "ofImage.h"
#include "platform_gl_context.h"
#include "stdout_capture.h"

namespace {

// Loaded during static construction, before any window, as the game's shared font is.
FontProbe& earlyFont() {
    static FontProbe font;
    return font;
}

ofImage& earlyImage() {
    static ofImage image;
    return image;
}

const bool earlyLoad = [] {
    earlyFont().loadFont(testFontPath, 12);
    earlyImage().allocate(4, 2, OF_TYPE_COLOUR);
    return true;
}();

// Runs first, before any test opens the window. Without a window a glyph's bitmap may be at
// most 4096 pixels a side: at 8000 points the letters exceed that and stay empty but keep their
// advance, while a full stop still renders.
TEST(FontWithoutContext, GlyphsTooLargeForATextureStayEmpty) {
    ASSERT_FALSE(platformHasGlContext());
    FontProbe font;
    const std::string log = capturedStdout([&] { font.loadFont(testFontPath, 8000); });
    ASSERT_TRUE(font.isLoaded());
    const ofGlyphMetrics& letter = font.metricsOf('M');
    EXPECT_EQ(letter.bitmapWidth, 0);
    EXPECT_EQ(letter.bitmapRows, 0);
    EXPECT_GT(letter.advance, 4096);
    EXPECT_NE(log.find("OF_WARNING: glyph 44 would be "), std::string::npos) << log;
    EXPECT_NE(log.find(" pixels, too large for its font size or a texture: left empty\n"),
              std::string::npos);
    EXPECT_GT(font.metricsOf('.').bitmapWidth, 1000);
    EXPECT_EQ(log.find("glyph 13 "), std::string::npos);
}

TEST(FontWithoutContext, MetricsWorkAndDrawingWarnsUntilReloaded) {
    ASSERT_TRUE(earlyLoad);
    FontProbe& font = earlyFont();
    EXPECT_TRUE(font.isLoaded());
    EXPECT_EQ(font.getLineSpacing(), 17.15999984741211f);
    EXPECT_GT(font.getTextWidth("Moscow"), 30);
    for (GLuint name : font.textures()) {
        EXPECT_EQ(name, 0u);
    }

    ensureGlWindow();
    GLuint bystander = 0;
    glGenTextures(1, &bystander);
    glBindTexture(GL_TEXTURE_2D, bystander);
    const std::string warning =
        "OF_WARNING:  texture not bound for character -- line 650 in graphics\\ofTrueTypeFont\n";
    EXPECT_EQ(capturedStdout([&] { font.drawText("ab", 0, 0); }), warning + warning);

    const float width = font.getTextWidth("Moscow");
    font.loadFont(testFontPath, 12);  // the reload once the window exists
    EXPECT_TRUE(glIsTexture(bystander));
    EXPECT_EQ(font.getTextWidth("Moscow"), width);
    EXPECT_TRUE(glIsTexture(font.textureOf('M')));
    EXPECT_EQ(capturedStdout([&] { font.drawText("ab", 0, 0); }), "");
    glDeleteTextures(1, &bystander);
}

// Pixels need no context; the texture waits for an allocation made with one.
TEST(ImageWithoutContext, HoldsPixelsButNoTexture) {
    ASSERT_TRUE(earlyLoad);
    ofImage& image = earlyImage();
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_NE(image.getPixelBuffer(), nullptr);
    EXPECT_FALSE(image.getTextureReference().allocated());
    ensureGlWindow();
    image.allocate(4, 2, OF_TYPE_COLOUR);
    EXPECT_TRUE(image.getTextureReference().allocated());
}

}  // namespace

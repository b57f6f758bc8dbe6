/*
 * Checks textures on two paths: power-of-two 2D textures and rectangle textures. Pixel projection
 * lets drawn coordinates be compared as window pixels. drawnQuad runs a draw under capture, takes
 * the bounding box of all textured vertices, and reads the texture coordinates at its top-left and
 * bottom-right corners; the placement, inset and flip tests read their results from it. Global
 * switches (rectangle origin, rectangle textures, texel inset) are set in SetUp and restored in
 * TearDown, because several tests change them.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gl_feedback.h"
#include "gl_texture_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "ofTexture.h"
#include "stdout_capture.h"

namespace {

// The quad a draw produced, with the texture coordinates at its corners.
struct DrawnQuad {
    // The bounds start far outside any window, so the first vertex replaces all four. When nothing
    // was captured, empty stays true and the bounds keep these values.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    TexturedVertex topLeft{}, bottomRight{};
    bool empty = true;
};

// Corner vertices are matched by exact equality with the box edges. If several vertices sit on one
// corner, the last one found is kept.
DrawnQuad drawnQuad(const std::function<void()>& draw) {
    DrawnQuad quad;
    std::vector<TexturedVertex> all;
    for (const auto& polygon : captureTexturedPolygons(draw)) {
        all.insert(all.end(), polygon.begin(), polygon.end());
    }
    for (const TexturedVertex& v : all) {
        quad.empty = false;
        quad.left = std::min(quad.left, v.x);
        quad.top = std::min(quad.top, v.y);
        quad.right = std::max(quad.right, v.x);
        quad.bottom = std::max(quad.bottom, v.y);
    }
    for (const TexturedVertex& v : all) {
        if (v.x == quad.left && v.y == quad.top) {
            quad.topLeft = v;
        }
        if (v.x == quad.right && v.y == quad.bottom) {
            quad.bottomRight = v;
        }
    }
    return quad;
}

class TextureTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureGlWindow();
        // This makes drawn vertex positions equal to window pixels, so expected quads can be
        // written in pixels.
        usePixelProjection();
        ofSetRectOrigin(0);
        ofEnableRectangleTextures();
        ofEnableTexelInset();
        ofSetDrawColor(255, 255, 255, 255);
        // The rectangle-texture cases need this extension. The assertion stops the test before
        // they run without it.
        ASSERT_TRUE(GLEW_ARB_texture_rectangle);
    }
    void TearDown() override {
        // Puts back the switches that tests turn off or change, so each test starts from the same
        // global state.
        ofSetRectOrigin(0);
        ofEnableRectangleTextures();
        ofEnableTexelInset();
    }
};

TEST_F(TextureTest, AllocationAndUploadOnBothPaths) {
    struct Case {
        bool rectangle;
        int w, h;
        GLenum target;
        float textureWidth, textureHeight;
        float maxAfterUploadX, maxAfterUploadY;
    };
    // The 2D path rounds 100×60 up to 128×64. After upload, the coordinate range covers only the
    // image: 100/128 = 0.78125 and 60/64 = 0.9375. A zero size gives a 1×1 texture with a range of
    // 0. The rectangle path keeps the exact size and counts coordinates in pixels.
    const Case cases[] = {
        {false, 100, 60, GL_TEXTURE_2D, 128, 64, 0.78125f, 0.9375f},
        {false, 128, 64, GL_TEXTURE_2D, 128, 64, 1.0f, 1.0f},
        {false, 0, 0, GL_TEXTURE_2D, 1, 1, 0.0f, 0.0f},
        {true, 100, 60, GL_TEXTURE_RECTANGLE_ARB, 100, 60, 100, 60},
    };
    // The buffer is sized for the largest case, 128×64 RGB, so every upload reads within it.
    std::vector<unsigned char> pixels(128 * 64 * 3, 200);
    for (const Case& c : cases) {
        ofTexture texture;
        texture.allocate(c.w, c.h, GL_RGB, c.rectangle);
        ofTextureData data = texture.getTextureData();
        EXPECT_TRUE(data.allocated);
        EXPECT_EQ(data.target, c.target);
        EXPECT_EQ(data.textureWidth, c.textureWidth);
        EXPECT_EQ(data.textureHeight, c.textureHeight);
        // Before any upload, the range is the whole texture: 1 on the 2D path, the width in pixels
        // on the rectangle path.
        EXPECT_EQ(data.maxTexCoordX, c.rectangle ? c.w : 1.0f);
        EXPECT_EQ(data.width, c.w);
        texture.uploadPixels(pixels.data(), c.w, c.h, GL_RGB);
        data = texture.getTextureData();
        EXPECT_EQ(data.maxTexCoordX, c.maxAfterUploadX) << c.w;
        EXPECT_EQ(data.maxTexCoordY, c.maxAfterUploadY) << c.w;
        EXPECT_EQ(data.dataFormat, static_cast<GLenum>(GL_RGB));
    }
}

TEST_F(TextureTest, ThreeArgumentAllocateFollowsTheSwitch) {
    ofTexture texture;
    // Without the flag, the target follows the global rectangle switch as it stands when allocate
    // is called.
    texture.allocate(100, 60, GL_RGBA);
    EXPECT_EQ(texture.getTextureData().target, static_cast<GLenum>(GL_TEXTURE_RECTANGLE_ARB));
    ofDisableRectangleTextures();
    texture.allocate(100, 60, GL_RGBA);
    EXPECT_EQ(texture.getTextureData().target, static_cast<GLenum>(GL_TEXTURE_2D));
}

TEST_F(TextureTest, StorageFormatFromInternalFormat) {
    struct Case {
        GLint internalFormat;
        GLenum dataFormat;
        GLenum componentType;
    };
    const Case cases[] = {
        {GL_RGB32F_ARB, GL_RGB, GL_FLOAT},
        {GL_RGBA32F_ARB, GL_RGBA, GL_FLOAT},
        {GL_LUMINANCE32F_ARB, GL_LUMINANCE, GL_FLOAT},
        {GL_RGB, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    };
    for (const Case& c : cases) {
        ofTexture texture;
        texture.allocate(4, 4, c.internalFormat, false);
        const ofTextureData data = texture.getTextureData();
        EXPECT_EQ(data.internalFormat, c.internalFormat);
        EXPECT_EQ(data.dataFormat, c.dataFormat);
        EXPECT_EQ(data.componentType, c.componentType);
    }
}

TEST_F(TextureTest, TooBigUploadOrCopyIsRefusedAndChangesNothing) {
    for (bool rectangle : {false, true}) {
        ofTexture texture;
        texture.allocate(100, 60, GL_RGB, rectangle);
        std::vector<unsigned char> pixels(200 * 70 * 3, 0);
        texture.uploadPixels(pixels.data(), 100, 60, GL_RGB);
        const ofTextureData before = texture.getTextureData();
        // The rectangle texture is exactly 100 wide, while the 2D one was allocated 128 wide. The
        // first refused width is therefore 101 or 129.
        const int tooWide = rectangle ? 101 : 129;
        const std::string refused =
            "OF_ERROR: image data too big for allocated texture. not uploading...\n";
        EXPECT_EQ(capturedStdout([&] { texture.uploadPixels(pixels.data(), tooWide, 10, GL_RGB); }),
                  refused);
        EXPECT_EQ(capturedStdout([&] { texture.copyFromScreen(0, 0, tooWide, 10); }), refused);
        const ofTextureData after = texture.getTextureData();
        EXPECT_EQ(after.width, before.width);
        EXPECT_EQ(after.maxTexCoordX, before.maxTexCoordX);
        EXPECT_FALSE(after.drawFlipped);  // a refused copy does not flip
    }
}

TEST_F(TextureTest, NewTextureRecordAndUnallocatedDraw) {
    ofTexture texture;
    ofTextureData data;
    // A texture that was never allocated logs an error here and returns a default record: 2D
    // target, unsigned bytes. Drawing it emits no vertices, and coordinate helpers return 0.
    EXPECT_EQ(capturedStdout([&] { data = texture.getTextureData(); }),
              "OF_ERROR: getTextureData() - texture has not been allocated\n");
    EXPECT_EQ(data.target, static_cast<GLenum>(GL_TEXTURE_2D));
    EXPECT_EQ(data.componentType, static_cast<GLenum>(GL_UNSIGNED_BYTE));
    EXPECT_TRUE(drawnQuad([&] { texture.draw(10, 10, 50, 50); }).empty);
    EXPECT_EQ(texture.texCoordFromPixels(5, 5).x, 0.0f);
}

TEST_F(TextureTest, CopyingWarnsAndSharesNothing) {
    ofTexture source;
    source.allocate(8, 8, GL_RGB, false);
    std::string out = capturedStdout([&] {
        // The copy leaves scope inside the capture. The source's texture must still exist
        // afterwards, so destroying the copy did not delete the source's name.
        ofTexture copy(source);
        EXPECT_FALSE(copy.allocated());
    });
    EXPECT_EQ(out,
              "OF_WARNING: overloaded ofTexture copy constructor to do nothing. please use FBO or "
              "other means to copy textures\n");
    ofTexture target;
    out = capturedStdout([&] { target = source; });
    EXPECT_EQ(out,
              "OF_WARNING: overloaded ofTexture = operator to do nothing. please use FBO or other "
              "means to copy textures\n");
    EXPECT_FALSE(target.allocated());
    EXPECT_TRUE(glIsTexture(source.getTextureData().textureName));
}

TEST_F(TextureTest, SecondClearLeavesOtherTexturesAlone) {
    ofTexture first;
    first.allocate(8, 8, GL_RGB, false);
    first.clear();
    ofTexture second;
    // If the driver hands back the name first released, a second clear of first must not delete
    // it. That is why first has to forget its name on the first clear.
    second.allocate(8, 8, GL_RGB, false);  // may get the freed name again
    first.clear();
    EXPECT_TRUE(glIsTexture(second.getTextureData().textureName));
    EXPECT_FALSE(first.allocated());
}

TEST_F(TextureTest, QuadPlacementByAnchorAndOrigin) {
    struct Case {
        const char* name;
        int origin;
        int anchorKind;  // 0 none, 1 fractions, 2 pixels
        float ax, ay;
        float left, top, right, bottom;
    };
    // Each quad is drawn at (200, 100) with size 100×60. A half anchor or the centre origin shifts
    // it by (50, 30), giving 150..250 × 70..130. A pixel anchor subtracts its pixels on top of
    // that: x 10 moves the centred quad to 140, and (10, 5) moves the corner quad to (190, 95).
    const Case cases[] = {
        {"corner", 0, 0, 0, 0, 200, 100, 300, 160},
        {"anchor fraction", 0, 1, 0.5f, 0.5f, 150, 70, 250, 130},
        {"centre origin", 1, 0, 0, 0, 150, 70, 250, 130},
        {"centre and pixel anchor", 1, 2, 10, 0, 140, 70, 240, 130},
        {"corner and pixel anchor", 0, 2, 10, 5, 190, 95, 290, 155},
    };
    for (bool rectangle : {false, true}) {
        ofTexture texture;
        texture.allocate(100, 60, GL_RGB, rectangle);
        for (const Case& c : cases) {
            ofSetRectOrigin(c.origin);
            // The anchor persists on the texture, so it is cleared before each case to keep cases
            // independent.
            texture.clearAnchor();
            if (c.anchorKind == 1) {
                texture.setAnchorFraction(c.ax, c.ay);
            } else if (c.anchorKind == 2) {
                texture.setAnchorPixels(c.ax, c.ay);
            }
            const DrawnQuad quad = drawnQuad([&] { texture.draw(200, 100, 100, 60); });
            EXPECT_FLOAT_EQ(quad.left, c.left) << c.name;
            EXPECT_FLOAT_EQ(quad.top, c.top) << c.name;
            EXPECT_FLOAT_EQ(quad.right, c.right) << c.name;
            EXPECT_FLOAT_EQ(quad.bottom, c.bottom) << c.name;
        }
        ofSetRectOrigin(0);
        texture.clearAnchor();
        // With no size given, the quad takes the allocated size of 100×60.
        const DrawnQuad own = drawnQuad([&] { texture.draw(0, 0); });
        EXPECT_FLOAT_EQ(own.right - own.left, 100);
        EXPECT_FLOAT_EQ(own.bottom - own.top, 60);
    }
}

TEST_F(TextureTest, TextureCoordinatesAndInset) {
    struct Case {
        bool rectangle;
        bool inset;
        float s0, t0, s1, t1;
    };
    // With inset on, 2D coordinates move in by one texel from each edge: 1/128 across and 1/64
    // down. Rectangle textures keep the full 0..128 and 0..64 pixel ranges.
    const Case cases[] = {
        {false, true, 1.0f / 128, 1.0f / 64, 1 - 1.0f / 128, 1 - 1.0f / 64},
        {false, false, 0, 0, 1, 1},
        {true, true, 0, 0, 128, 64},  // rectangle textures take no inset
    };
    std::vector<unsigned char> pixels(128 * 64 * 3, 0);
    for (const Case& c : cases) {
        c.inset ? ofEnableTexelInset() : ofDisableTexelInset();
        ofTexture texture;
        texture.allocate(128, 64, GL_RGB, c.rectangle);
        texture.uploadPixels(pixels.data(), 128, 64, GL_RGB);
        const DrawnQuad quad = drawnQuad([&] { texture.draw(10, 20); });
        EXPECT_NEAR(quad.topLeft.s, c.s0, 1e-6);
        EXPECT_NEAR(quad.topLeft.t, c.t0, 1e-6);
        // The far corner gets a wider tolerance than the near one.
        EXPECT_NEAR(quad.bottomRight.s, c.s1, 1e-4);
        EXPECT_NEAR(quad.bottomRight.t, c.t1, 1e-4);
    }
}

TEST_F(TextureTest, ScreenCopyIsDrawnFlippedOnlyWithTheCornerOrigin) {
    for (bool rectangle : {false, true}) {
        ofTexture texture;
        texture.allocate(64, 32, GL_RGB, rectangle);
        texture.copyFromScreen(0, 0, 64, 32);
        // copyFromScreen marks the texture as flipped. With the corner origin, the top-left vertex
        // then takes the largest t (1, or 32 pixels on the rectangle path). With the centre
        // origin, it takes 0.
        EXPECT_TRUE(texture.getTextureData().drawFlipped);
        // Without inset, the expected t values are exactly 0 and the maximum.
        ofDisableTexelInset();
        const float maxT = rectangle ? 32.0f : 1.0f;
        DrawnQuad quad = drawnQuad([&] { texture.draw(0, 0); });
        EXPECT_FLOAT_EQ(quad.topLeft.t, maxT);
        ofSetRectOrigin(1);
        quad = drawnQuad([&] { texture.draw(100, 100); });
        EXPECT_FLOAT_EQ(quad.topLeft.t, 0);
        ofSetRectOrigin(0);
    }
}

TEST_F(TextureTest, TexCoordHelpers) {
    for (bool rectangle : {false, true}) {
        ofTexture texture;
        texture.allocate(100, 60, GL_RGB, rectangle);
        const ofPoint fromPixels = texture.texCoordFromPixels(50, 30);
        const ofPoint fromFractions = texture.texCoordFromFractions(0.5f, 0.5f);
        // Fifty of 100 pixels is 0.5 on the 2D path, because the range before upload is 1. The
        // rectangle path returns pixels. A fraction of 0.5 likewise maps to 50 or 30 there.
        EXPECT_FLOAT_EQ(fromPixels.x, rectangle ? 50 : 0.5f);
        EXPECT_FLOAT_EQ(fromPixels.y, rectangle ? 30 : 0.5f);
        EXPECT_FLOAT_EQ(fromFractions.x, rectangle ? 50 : 0.5f);
        EXPECT_FLOAT_EQ(fromFractions.y, rectangle ? 30 : 0.5f);
    }
}

// First uploaded row is drawn along the top edge, on both paths.
TEST_F(TextureTest, PixelsOfAnUploadedImage) {
    // Row-major 2×2 RGB. The first row holds red and green, the second blue and white.
    const unsigned char pixels[] = {255, 0, 0,   0,   255, 0,  // top: red, green
                                    0,   0, 255, 255, 255, 255};
    for (bool rectangle : {false, true}) {
        ofTexture texture;
        texture.allocate(2, 2, GL_RGB, rectangle);
        texture.uploadPixels(pixels, 2, 2, GL_RGB);
        // Nearest filtering and no inset make each texel fill a clean 20×20 square of the 40×40
        // quad. The samples at 110 and 130 fall in the middle of each square.
        texture.setFilterMode(GL_NEAREST, GL_NEAREST);
        ofDisableTexelInset();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        texture.draw(100, 100, 40, 40);
        const Rgba topLeft = readPixel(110, 110), topRight = readPixel(130, 110);
        const Rgba bottomLeft = readPixel(110, 130), bottomRight = readPixel(130, 130);
        EXPECT_EQ(topLeft.r, 255);
        EXPECT_EQ(topLeft.g, 0);
        EXPECT_EQ(topRight.g, 255);
        EXPECT_EQ(bottomLeft.b, 255);
        EXPECT_EQ(bottomLeft.r, 0);
        EXPECT_EQ(bottomRight.r, 255);
        EXPECT_EQ(bottomRight.b, 255);
        EXPECT_EQ(readPixel(90, 90).r, 0);  // nothing outside the quad
    }
}

}  // namespace

/*
 * Tests ofImage against small pictures made with FreeImage in a per-test scratch folder. colourAt,
 * paletteEntry, paletteColour and paletteIndex define each picture's pixels. writePicture stores
 * them bottom-up, as FreeImage needs, and expectedPixels turns the same values into the
 * top-row-first block that ofImage should hold. blockOf reads that block back for comparison.
 * Other tests check that refused loads, saves, resizes and conversions leave pixels, buffer and
 * texture alone, and compare the captured stdout with the expected error lines. SetUp calls
 * ensureGlWindow, usePixelProjection and ofSetRectOrigin(0) before every test, so texture, drawing
 * and screen-capture checks can run.
 */
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gl_feedback.h"
#include "gl_window.h"
#include "ofAppRunner.h"
#include "ofDrawState.h"
#include "ofImage.h"
#include "scratch_dir.h"
#include "stdout_capture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The test picture's colour at column x of row y counted from the top.
RGBQUAD colourAt(int x, int y) {
    // Every channel stays inside a byte over the 5x3 picture, so no value wraps: red runs 10..170,
    // blue 200..80, green 20/70/120 by row and alpha 100/107/114. Example: (2,1) gives red 90,
    // green 70, blue 140, alpha 107.
    RGBQUAD c{};
    c.rgbRed = static_cast<BYTE>(10 + 40 * x);
    c.rgbGreen = static_cast<BYTE>(20 + 50 * y);
    c.rgbBlue = static_cast<BYTE>(200 - 30 * x);
    c.rgbReserved = static_cast<BYTE>(100 + 7 * y);
    return c;
}

// Palette pictures: entry i is a colour of its own, pixel (x, y) takes entry (x + y) % count.
RGBQUAD paletteEntry(int i) {
    RGBQUAD c{};
    // For i in 0..3 this gives red 0/60/120/180, green 255/195/135/75 and blue 0/30/60/90, so no
    // two entries match; rgbReserved stays 0.
    c.rgbRed = static_cast<BYTE>(60 * i);
    c.rgbGreen = static_cast<BYTE>(255 - 60 * i);
    c.rgbBlue = static_cast<BYTE>(30 * i);
    return c;
}

// colour pictures store colourAt directly; grey keeps level i at palette entry i; invertedGrey
// stores 255 - i there instead; palette uses paletteEntry.
enum class Kind { colour, grey, invertedGrey, palette };

// expectedType is the ofImage type the load should produce, and it also sets the byte layout used
// by expectedPixels and blockOf.
struct PictureCase {
    const char* name;
    FREE_IMAGE_FORMAT format;
    int bpp;
    Kind kind;
    int expectedType;
};

const int pictureWidth = 5;
const int pictureHeight = 3;

// 1-bit pictures can index only two entries; every other depth uses four, so a 4-bit or 8-bit
// palette picture touches only entries 0..3.
int paletteCount(int bpp) {
    return bpp == 1 ? 2 : 4;
}

// Entry i of the palette of a grey or palette picture.
RGBQUAD paletteColour(Kind kind, int bpp, int i) {
    // For 8-bit pictures i runs 0..255, so the grey levels cover every byte value; the three
    // colour channels are equal, so their order in RGBQUAD does not matter.
    const BYTE level = static_cast<BYTE>(kind == Kind::invertedGrey ? 255 - i : i);
    // Entries past paletteCount repeat the first ones through i % count, so the whole 2, 16 or 256
    // entry table holds defined colours.
    return kind == Kind::palette ? paletteEntry(i % paletteCount(bpp))
                                 : RGBQUAD{level, level, level, 0};
}

BYTE paletteIndex(Kind kind, int bpp, int x, int y) {
    // Grey pictures use colourAt's green (20, 70 or 120) as the index, so a plain grey palette
    // maps it back to that level and the inverted one maps it to 255 minus it. Palette indices (x
    // + y) % count always fit the depth.
    return static_cast<BYTE>(kind == Kind::palette ? (x + y) % paletteCount(bpp)
                                                   : colourAt(x, y).rgbGreen);
}

// Writes the test picture of a case; FreeImage keeps rows bottom-up.
void writePicture(const std::string& path, const PictureCase& pictureCase) {
    FIBITMAP* bitmap = FreeImage_Allocate(pictureWidth, pictureHeight, pictureCase.bpp);
    if (pictureCase.kind != Kind::colour) {
        RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        // 1 << bpp covers every possible index: 2, 16 or 256 entries.
        for (int i = 0; i < (1 << pictureCase.bpp); ++i) {
            palette[i] = paletteColour(pictureCase.kind, pictureCase.bpp, i);
        }
    }
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            // Top row y = 0 goes to FreeImage row 2 and row 2 goes to row 0.
            const unsigned row = pictureHeight - 1 - y;
            if (pictureCase.kind == Kind::colour) {
                RGBQUAD c = colourAt(x, y);
                FreeImage_SetPixelColor(bitmap, x, row, &c);
            } else {
                BYTE index = paletteIndex(pictureCase.kind, pictureCase.bpp, x, y);
                FreeImage_SetPixelIndex(bitmap, x, row, &index);
            }
        }
    }
    ASSERT_TRUE(FreeImage_Save(pictureCase.format, bitmap, path.c_str(), 0)) << path;
    FreeImage_Unload(bitmap);
}

// What a loaded block must hold for the case: top row first, red-green-blue order.
Bytes expectedPixels(const PictureCase& pictureCase) {
    Bytes bytes;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            // Palette pixels are resolved through the palette here, because the loader is expected
            // to expand indices into colours or grey levels.
            const RGBQUAD c =
                pictureCase.kind == Kind::colour
                    ? colourAt(x, y)
                    : paletteColour(pictureCase.kind, pictureCase.bpp,
                                    paletteIndex(pictureCase.kind, pictureCase.bpp, x, y));
            // Grey cases keep only green; for grey palettes all channels are equal. Example:
            // inverted grey at (0,1) has index 70 and expects 185.
            if (pictureCase.expectedType == OF_TYPE_GREY) {
                bytes.push_back(c.rgbGreen);
                continue;
            }
            bytes.insert(bytes.end(), {c.rgbRed, c.rgbGreen, c.rgbBlue});
            // Only the alpha type gets the fourth byte, taken from rgbReserved.
            if (pictureCase.expectedType == OF_TYPE_COLOUR_ALPHA) {
                bytes.push_back(c.rgbReserved);
            }
        }
    }
    return bytes;
}

// The block of an image as bytes, from its size and type.
Bytes blockOf(ofImage& image, int imageType) {
    // Grey uses 1 byte per pixel, colour 3 and any other type 4; the 5x3 colour picture gives 45
    // bytes.
    const int bytesPerPixel = imageType == OF_TYPE_GREY ? 1 : imageType == OF_TYPE_COLOUR ? 3 : 4;
    const unsigned char* pixels = image.getPixelBuffer();
    const size_t size = static_cast<size_t>(image.getWidth() * image.getHeight()) * bytesPerPixel;
    // An image with no buffer yields an empty vector, so tests on empty images compare sizes
    // instead of reading through null.
    return pixels == nullptr ? Bytes() : Bytes(pixels, pixels + size);
}

class ImageTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureGlWindow();
        usePixelProjection();
        ofSetRectOrigin(0);
    }

    // A colour picture in a PNG file of the scratch folder.
    std::string colourPng(const char* name = "colour.png") {
        // The default name lets each test write its own copy; the 24-bit case loads as
        // OF_TYPE_COLOUR.
        const std::string path = scratch.file(name);
        writePicture(path, {"colour", FIF_PNG, 24, Kind::colour, OF_TYPE_COLOUR});
        return path;
    }

    // Each test gets its own ScratchDir; file(name) gives a path inside it.
    ScratchDir scratch;
};

TEST_F(ImageTest, LoadsEveryDepthAsGreyColourOrColourWithAlpha) {
    // The cases show the type the loader picks: 32 bits gives colour with alpha, grey palettes
    // give grey, and every other palette or 24-bit picture gives plain colour.
    const PictureCase pictureCases[] = {
        {"24-bit png", FIF_PNG, 24, Kind::colour, OF_TYPE_COLOUR},
        {"24-bit bmp", FIF_BMP, 24, Kind::colour, OF_TYPE_COLOUR},
        {"32-bit png", FIF_PNG, 32, Kind::colour, OF_TYPE_COLOUR_ALPHA},
        {"8-bit grey png", FIF_PNG, 8, Kind::grey, OF_TYPE_GREY},
        {"8-bit grey with white at 0 bmp", FIF_BMP, 8, Kind::invertedGrey, OF_TYPE_GREY},
        {"8-bit palette bmp", FIF_BMP, 8, Kind::palette, OF_TYPE_COLOUR},
        {"4-bit palette bmp", FIF_BMP, 4, Kind::palette, OF_TYPE_COLOUR},
        {"1-bit png", FIF_PNG, 1, Kind::palette, OF_TYPE_COLOUR},
    };
    for (const PictureCase& pictureCase : pictureCases) {
        // The file name is "p" plus FreeImage's format name (for example "pPNG"), with no
        // extension, so the loader must find the format from the contents. Cases with the same
        // format overwrite the same file.
        const std::string path =
            scratch.file(std::string("p") + FreeImage_GetFormatFromFIF(pictureCase.format));
        writePicture(path, pictureCase);
        ofImage image;
        ASSERT_TRUE(image.loadFromFile(path)) << pictureCase.name;
        EXPECT_EQ(image.getWidth(), pictureWidth) << pictureCase.name;
        EXPECT_EQ(image.getHeight(), pictureHeight) << pictureCase.name;
        EXPECT_EQ(blockOf(image, pictureCase.expectedType), expectedPixels(pictureCase))
            << pictureCase.name;
        // A load also uploads a texture with the picture's width.
        const ofTextureData texture = image.getTextureReference().getTextureData();
        EXPECT_TRUE(texture.allocated) << pictureCase.name;
        EXPECT_EQ(texture.width, pictureWidth) << pictureCase.name;
    }
}

TEST_F(ImageTest, HeaderDecidesTheFormatBeforeTheName) {
    // The .jpg name holds PNG bytes; the expected pixels are exact, which a JPEG decode would not
    // give.
    const std::string path = scratch.file("really-a-png.jpg");
    writePicture(path, {"png", FIF_PNG, 24, Kind::colour, OF_TYPE_COLOUR});
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(path));
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR),
              expectedPixels({"png", FIF_PNG, 24, Kind::colour, OF_TYPE_COLOUR}));
}

// Every failed load returns false and leaves the image as it was. A file that is there in a
// format the library reads but does not decode is named in the log; a missing file or one of no
// known format is not.
TEST_F(ImageTest, FailedLoadsKeepTheOldPicture) {
    // The JPEG is made by loading and saving through ofImage, so the truncated JPEG below starts
    // from a real JPEG stream.
    const std::string png = readFileBytes(colourPng("source.png"));
    const std::string jpeg = [&] {
        ofImage source;
        source.loadFromFile(scratch.file("source.png"));
        source.saveToFile(scratch.file("source.jpg"));
        return readFileBytes(scratch.file("source.jpg"));
    }();
    struct FailedFile {
        const char* name;
        std::string bytes;
        bool named;
    };
    // named marks the files whose failed load must be logged; the last file has contents and an
    // extension that match no known format, so it fails without a log line.
    const FailedFile files[] = {
        {"truncated.png", png.substr(0, png.size() / 2), true},
        {"header-only.png", png.substr(0, 20), true},
        {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), true},
        {"garbage.png", std::string(300, '\x5a'), true},
        {"garbage.bmp", "BM" + std::string(10, '\x01'), true},
        {"empty.png", "", true},
        {"text.unknownext", "hello", false},
    };
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const Bytes before = blockOf(image, OF_TYPE_COLOUR);
    // Keeping the buffer address and texture name shows that a failed load neither reallocates nor
    // remakes the texture.
    const unsigned char* buffer = image.getPixelBuffer();
    const GLuint textureName = image.getTextureReference().getTextureData().textureName;
    auto expectUnchangedAfterLoading = [&](const std::string& path, const std::string& log) {
        // read starts true, so the EXPECT_FALSE below can pass only if loadFromFile really returns
        // false.
        bool read = true;
        EXPECT_EQ(capturedStdout([&] { read = image.loadFromFile(path); }), log) << path;
        EXPECT_FALSE(read) << path;
        EXPECT_EQ(image.getPixelBuffer(), buffer) << path;
        EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR), before) << path;
        EXPECT_EQ(image.getTextureReference().getTextureData().textureName, textureName);
    };
    // A missing file fails without any log line.
    expectUnchangedAfterLoading(scratch.file("missing.png"), "");
    for (const FailedFile& file : files) {
        const std::string path = scratch.file(file.name);
        writeFileBytes(path, file.bytes);
        expectUnchangedAfterLoading(
            path,
            file.named ? "OF_ERROR: error loading image - could not read " + path + "\n" : "");
    }
}

TEST_F(ImageTest, ResizeRescalesAndRemakesTheTexture) {
    ofImage image;
    image.allocate(330, 250, OF_TYPE_COLOUR);
    EXPECT_EQ(image.getWidth(), 330);
    EXPECT_EQ(image.getHeight(), 250);
    image.resize(110, 83);
    EXPECT_EQ(image.getWidth(), 110);
    EXPECT_EQ(image.getHeight(), 83);
    const ofTextureData texture = image.getTextureReference().getTextureData();
    EXPECT_EQ(texture.width, 110);
    EXPECT_EQ(texture.height, 83);
    EXPECT_EQ(texture.textureWidth, 110);  // a rectangle texture made anew at the new size
}

TEST_F(ImageTest, RefusedResizeKeepsThePixels) {
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const Bytes before = blockOf(image, OF_TYPE_COLOUR);
    // Zero and negative sizes are both refused; the width stays 5 and the bytes stay the same.
    for (auto [w, h] : {std::pair{0, 10}, {-3, 4}}) {
        EXPECT_EQ(capturedStdout([&] { image.resize(w, h); }),
                  "OF_ERROR: error resizing image - pixels left as they were\n");
        EXPECT_EQ(image.getWidth(), pictureWidth);
        EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR), before);
    }
    ofImage empty;
    // The output on an empty image is captured but not checked; only the absence of a buffer after
    // the call is.
    capturedStdout([&] { empty.resize(10, 10); });
    EXPECT_EQ(empty.getPixelBuffer(), nullptr);
}

TEST_F(ImageTest, SaveAndReloadGiveTheSameBytes) {
    const PictureCase pictureCases[] = {
        {"colour", FIF_PNG, 24, Kind::colour, OF_TYPE_COLOUR},
        {"alpha", FIF_PNG, 32, Kind::colour, OF_TYPE_COLOUR_ALPHA},
        {"grey", FIF_PNG, 8, Kind::grey, OF_TYPE_GREY},
    };
    for (const PictureCase& pictureCase : pictureCases) {
        // Each case is written as PNG and saved again as BMP, so the round trip goes through
        // another encoder and the grey and alpha layouts must survive it.
        const std::string source = scratch.file(std::string(pictureCase.name) + ".png");
        writePicture(source, pictureCase);
        ofImage image;
        ASSERT_TRUE(image.loadFromFile(source));
        const std::string copy = scratch.file(std::string(pictureCase.name) + "-copy.bmp");
        EXPECT_EQ(capturedStdout([&] { image.saveToFile(copy); }), "");
        // Saving must not change the pixels held in memory.
        EXPECT_EQ(blockOf(image, pictureCase.expectedType), expectedPixels(pictureCase))
            << pictureCase.name;
        ofImage reloaded;
        ASSERT_TRUE(reloaded.loadFromFile(copy)) << pictureCase.name;
        EXPECT_EQ(blockOf(reloaded, pictureCase.expectedType), expectedPixels(pictureCase))
            << pictureCase.name;
    }
}

TEST_F(ImageTest, SavingOverAFileKeepsItsFormat) {
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const std::string path = scratch.file("named.png");
    // named.png already holds BMP bytes; the expected "BM" header shows that the save follows the
    // existing file's format, not its extension.
    writePicture(path, {"bmp", FIF_BMP, 24, Kind::colour, OF_TYPE_COLOUR});
    image.saveToFile(path);
    EXPECT_EQ(readFileBytes(path).substr(0, 2), "BM");
}

TEST_F(ImageTest, FailedSavesAreReported) {
    ofImage empty;
    EXPECT_EQ(capturedStdout([&] { empty.saveToFile(scratch.file("x.png")); }),
              "OF_ERROR: error saving image - pixels aren't allocated\n");
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const std::string unknown = scratch.file("x.unknownext");
    EXPECT_EQ(capturedStdout([&] { image.saveToFile(unknown); }),
              "OF_ERROR: error saving image - could not write " + unknown + "\n");
    const std::string noFolder = scratch.file("no/such/folder.png");
    EXPECT_EQ(capturedStdout([&] { image.saveToFile(noFolder); }),
              "OF_ERROR: error saving image - could not write " + noFolder + "\n");
    // Converting to colour with alpha sets up the JPEG case, where a 32-bit picture cannot be
    // written.
    image.convertImageType(OF_TYPE_COLOUR_ALPHA);
    const std::string jpeg = scratch.file("alpha.jpg");  // no 32-bit JPEG
    EXPECT_EQ(capturedStdout([&] { image.saveToFile(jpeg); }),
              "OF_ERROR: error saving image - could not write " + jpeg + "\n");
}

TEST_F(ImageTest, SetFromPixelsExchangesRedAndBlueOnlyOnRequest) {
    // Two-pixel sources: with rgbOrder false the first and third bytes of each pixel are swapped;
    // the alpha bytes 9 and 8 stay where they are, and grey bytes are not touched.
    const Bytes bgr = {1, 2, 3, 4, 5, 6};
    const Bytes bgra = {1, 2, 3, 9, 4, 5, 6, 8};
    const Bytes grey = {1, 2};
    struct Case {
        const Bytes* source;
        int type;
        bool rgbOrder;
        Bytes expected;
    };
    const Case cases[] = {
        {&bgr, OF_TYPE_COLOUR, true, {1, 2, 3, 4, 5, 6}},
        {&bgr, OF_TYPE_COLOUR, false, {3, 2, 1, 6, 5, 4}},
        {&bgra, OF_TYPE_COLOUR_ALPHA, false, {3, 2, 1, 9, 6, 5, 4, 8}},
        {&grey, OF_TYPE_GREY, false, {1, 2}},
    };
    for (const Case& c : cases) {
        ofImage image;
        image.setFromPixels(c.source->data(), 2, 1, c.type, c.rgbOrder);
        EXPECT_EQ(blockOf(image, c.type), c.expected);
        EXPECT_TRUE(image.getTextureReference().allocated());
    }
}

TEST_F(ImageTest, SetFromPixelsReusesBufferAndTextureForTheSameGeometry) {
    ofImage image;
    // 12 bytes fill 2x2 colour. The later 3x1 grey call reads only the first three bytes of
    // second, so it expects three 9s.
    const Bytes first(12, 7), second(12, 9);
    image.setFromPixels(first.data(), 2, 2, OF_TYPE_COLOUR, true);
    const unsigned char* buffer = image.getPixelBuffer();
    const GLuint name = image.getTextureReference().getTextureData().textureName;
    image.setFromPixels(second.data(), 2, 2, OF_TYPE_COLOUR, true);
    EXPECT_EQ(image.getPixelBuffer(), buffer);
    EXPECT_EQ(image.getTextureReference().getTextureData().textureName, name);
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR), second);
    image.setFromPixels(second.data(), 3, 1, OF_TYPE_GREY, true);
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(blockOf(image, OF_TYPE_GREY), Bytes(3, 9));
}

TEST_F(ImageTest, BadTypesAndSizesChangeNothing) {
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const Bytes before = blockOf(image, OF_TYPE_COLOUR);
    // 64 bytes cover any size used by the cases below, so no case fails for lack of source bytes.
    const Bytes source(64, 1);
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* message;
    };
    const Case cases[] = {
        {"allocate type 3", [&] { image.allocate(4, 4, 3); },
         "OF_ERROR: error = bad imageType in ofImage::allocate\n"},
        {"allocate negative", [&] { image.allocate(-4, 4, OF_TYPE_COLOUR); },
         "OF_ERROR: error = bad size in ofImage::allocate\n"},
        {"allocate huge", [&] { image.allocate(50000, 50000, OF_TYPE_COLOUR); },
         "OF_ERROR: error = bad size in ofImage::allocate\n"},
        {"set type 7", [&] { image.setFromPixels(source.data(), 2, 2, 7, true); },
         "OF_ERROR: error = bad imageType in ofImage::setFromPixels\n"},
        {"set negative", [&] { image.setFromPixels(source.data(), -2, 2, 1, true); },
         "OF_ERROR: error = bad pixels in ofImage::setFromPixels\n"},
        {"set null", [&] { image.setFromPixels(nullptr, 2, 2, 1, true); },
         "OF_ERROR: error = bad pixels in ofImage::setFromPixels\n"},
        {"convert type 3", [&] { image.convertImageType(3); },
         "OF_ERROR: error = bad imageType in ofImage::convertImageType\n"},
        {"convert type -1", [&] { image.convertImageType(-1); },
         "OF_ERROR: error = bad imageType in ofImage::convertImageType\n"},
    };
    // Each refusal must print its own message and leave the 5-pixel-wide block untouched.
    for (const Case& c : cases) {
        EXPECT_EQ(capturedStdout(c.action), c.message) << c.name;
        EXPECT_EQ(image.getWidth(), pictureWidth) << c.name;
        EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR), before) << c.name;
    }
}

TEST_F(ImageTest, ConvertBetweenTypes) {
    // Pure red and pure blue: the grey weights tell them apart.
    const Bytes redBlue = {255, 0, 0, 0, 0, 255};
    ofImage image;
    image.setFromPixels(redBlue.data(), 2, 1, OF_TYPE_COLOUR, true);
    image.convertImageType(OF_TYPE_COLOUR_ALPHA);
    // The added alpha byte is 255 for both pixels.
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR_ALPHA), (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(image.getTextureReference().getTextureData().dataFormat,
              static_cast<GLenum>(GL_RGBA));
    image.convertImageType(OF_TYPE_COLOUR_ALPHA);  // same type: nothing
    image.convertImageType(OF_TYPE_GREY);
    // The exact grey values are not checked; only their order is.
    const Bytes grey = blockOf(image, OF_TYPE_GREY);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_GT(grey[0], grey[1]);  // red weighs more than blue
    image.convertImageType(OF_TYPE_COLOUR);
    // Going back to colour copies each grey byte into all three channels.
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR),
              (Bytes{grey[0], grey[0], grey[0], grey[1], grey[1], grey[1]}));
    ofImage empty;
    EXPECT_EQ(capturedStdout([&] { empty.convertImageType(OF_TYPE_COLOUR); }),
              "OF_ERROR: error converting image - pixels left as they were\n");
}

TEST_F(ImageTest, CopiesAreDeepAndSelfAssignmentKeepsThePixels) {
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(colourPng()));
    const Bytes expected = blockOf(image, OF_TYPE_COLOUR);
    // The copy owns a buffer of its own and its own allocated texture.
    ofImage copy(image);
    EXPECT_NE(copy.getPixelBuffer(), image.getPixelBuffer());
    EXPECT_EQ(blockOf(copy, OF_TYPE_COLOUR), expected);
    EXPECT_TRUE(copy.getTextureReference().allocated());
    ofImage assigned;
    assigned = image;
    EXPECT_EQ(blockOf(assigned, OF_TYPE_COLOUR), expected);
    ofImage& same = image;
    // Assigning through a reference is a self-assignment; the pixels must survive it.
    image = same;
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR), expected);
    ofImage fromEmpty;
    // Assigning an empty image empties the target: no buffer and width 0.
    assigned = fromEmpty;
    EXPECT_EQ(assigned.getPixelBuffer(), nullptr);
    EXPECT_EQ(assigned.getWidth(), 0);
}

TEST_F(ImageTest, DrawingFollowsTheTextureSwitch) {
    ofImage image;
    image.allocate(40, 30, OF_TYPE_COLOUR);
    // Draws with GL feedback and keeps only the polygon items, so the drawn quad's corners can be
    // measured.
    auto polygonsOf = [](const std::function<void()>& draw) {
        return itemsWithToken(captureFeedback(draw).items, GL_POLYGON_TOKEN);
    };
    const auto drawn = polygonsOf([&] { image.draw(10, 20); });
    ASSERT_FALSE(drawn.empty());
    float right = 0, bottom = 0;
    for (const FeedbackItem& item : drawn) {
        for (const FeedbackVertex& v : item.vertices) {
            right = std::max(right, v.x);
            bottom = std::max(bottom, v.y);
        }
    }
    // A 40x30 image drawn at (10,20) ends at x 10 + 40 = 50 and y 20 + 30 = 50.
    EXPECT_FLOAT_EQ(right, 50);
    EXPECT_FLOAT_EQ(bottom, 50);
    image.setTextureEnabled(false);
    image.setAnchorPixels(5, 5);
    // With the texture switched off, nothing is drawn, with or without an explicit size and with
    // the anchor set.
    EXPECT_TRUE(polygonsOf([&] { image.draw(10, 20); }).empty());
    EXPECT_TRUE(polygonsOf([&] { image.draw(10, 20, 5, 5); }).empty());
    image.clear();  // leaves the switch on again
    ofImage never;
    EXPECT_TRUE(polygonsOf([&] { never.draw(10, 20); }).empty());
    // Asking an image that never allocated a texture for it prints this warning.
    EXPECT_EQ(capturedStdout([&] { never.getTextureReference(); }),
              "OF_WARNING: ofImage - getTextureReference - texture is not allocated\n");
}

TEST_F(ImageTest, CaptureScreenKeepsTheTopRowFirst) {
    // Three bands: red, green, blue from the top, read with an odd height.
    const GLfloat bands[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < 3; ++i) {
        // GL counts scissor rows from the bottom, so band i lands at row 100 + i from the top;
        // with a 480-pixel window, band 0 is at y = 379.
        glScissor(0, ofWindowHeight() - 100 - i - 1, 8, 1);
        glClearColor(bands[i][0], bands[i][1], bands[i][2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glReadBuffer(GL_BACK);
    ofImage image;
    // Reading rows 100..102 from the top must put the red band first, so the capture must reverse
    // GL's bottom-up row order.
    image.captureScreen(0, 100, 8, 3);
    ASSERT_EQ(image.getHeight(), 3);
    const Bytes pixels = blockOf(image, OF_TYPE_COLOUR);
    for (int row = 0; row < 3; ++row) {
        const unsigned char* first = &pixels[row * 8 * 3];
        // Band values are 0 or 1, so the expected bytes are 0 or 255.
        EXPECT_EQ(first[0], bands[row][0] * 255) << row;
        EXPECT_EQ(first[1], bands[row][1] * 255) << row;
        EXPECT_EQ(first[2], bands[row][2] * 255) << row;
    }
    image.captureScreen(0, 100, 4, 2);  // another size: resized first
    EXPECT_EQ(image.getWidth(), 4);
    // After the smaller capture the top row is still band 0, so the first byte is red 255.
    EXPECT_EQ(blockOf(image, OF_TYPE_COLOUR)[0], 255);
}

TEST_F(ImageTest, DeletingThroughTheDrawableInterfaceRunsTheWholeDestructor) {
    // Deleting through the base pointer must free the pixel buffer too, which a leak checker would
    // report otherwise.
    std::unique_ptr<ofBaseDraws> drawable = std::make_unique<ofImage>();
    static_cast<ofImage*>(drawable.get())->allocate(16, 16, OF_TYPE_COLOUR);
    drawable.reset();  // the leak checker sees a missed pixel buffer
}

}  // namespace

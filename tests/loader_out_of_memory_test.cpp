// Running out of memory while loading an image or a font ends that load as a failure with a
// message: an image is left as it was, a font not loaded. This program replaces the throwing
// operator new so that the Nth allocation after arming fails, and tries every N through a whole
// load.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>

#include "font_probe.h"
#include "ofImage.h"
#include "scratch_dir.h"
#include "stdout_capture.h"

namespace {

// Allocations left before one fails; negative while disarmed.
long allocationsBeforeFailure = -1;
bool allocationFailed = false;

}  // namespace

void* operator new(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        allocationFailed = true;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) {
        --allocationsBeforeFailure;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// FreeImage does not check all of its nothrow allocations: those never fail here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

// GCC cannot see that these deletes pair with the replaced new above, which takes from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// A small picture saved by FreeImage in the given format.
void writePicture(const std::string& path, FREE_IMAGE_FORMAT format, int options) {
    FIBITMAP* bitmap = FreeImage_Allocate(4, 3, 24);
    ASSERT_TRUE(FreeImage_Save(format, bitmap, path.c_str(), options)) << path;
    FreeImage_Unload(bitmap);
}

// Runs load with the nth allocation from now on failing; returns what it logged. Arguments are
// to be copied before: copying them is the caller's work.
std::string logOfLoadFailingAt(long n, const std::function<void()>& load, bool& threw) {
    allocationFailed = false;
    threw = false;
    return capturedStdout([&] {
        allocationsBeforeFailure = n;
        try {
            load();
        } catch (...) {
            threw = true;
        }
        allocationsBeforeFailure = -1;
    });
}

TEST(ImageOutOfMemory, EveryFailedAllocationEndsTheLoadAndKeepsTheImage) {
    ScratchDir scratch;
    const std::pair<std::string, FREE_IMAGE_FORMAT> files[] = {
        {scratch.file("picture.bmp"), FIF_BMP},
        {scratch.file("picture.tga"), FIF_TARGA},  // walked by our own reader first
    };
    for (const auto& [path, format] : files) {
        writePicture(path, format, format == FIF_TARGA ? TARGA_SAVE_RLE : 0);
        for (long n = 0;; ++n) {
            ofImage image;
            const unsigned char before[3] = {1, 2, 3};
            image.setFromPixels(before, 1, 1, OF_TYPE_COLOUR, true);
            bool read = false;
            std::string name = path;
            bool threw = false;
            const std::string log = logOfLoadFailingAt(
                n, [&] { read = image.loadFromFile(std::move(name)); }, threw);
            EXPECT_FALSE(threw) << path << " failing allocation " << n;
            if (!allocationFailed) {
                EXPECT_TRUE(read) << path;
                EXPECT_EQ(image.getWidth(), 4) << path;
                break;
            }
            EXPECT_FALSE(read) << path << " failing allocation " << n;
            EXPECT_NE(log.find(path), std::string::npos) << log;
            EXPECT_EQ(image.getWidth(), 1) << path << " failing allocation " << n;
            EXPECT_EQ(image.getPixelBuffer()[2], 3) << path << " failing allocation " << n;
        }
    }
}

TEST(FontOutOfMemory, EveryFailedAllocationEndsTheLoadWithAMessage) {
    for (long n = 0;; ++n) {
        ofTrueTypeFont font;
        font.loadFont(testFontPath, 12);
        std::string name = testFontPath;
        bool threw = false;
        const std::string log = logOfLoadFailingAt(
            n, [&] { font.loadFont(std::move(name), 12, true, false, true); }, threw);
        EXPECT_FALSE(threw) << "failing allocation " << n;
        if (!allocationFailed) {
            EXPECT_TRUE(font.isLoaded());
            break;
        }
        EXPECT_FALSE(font.isLoaded()) << "failing allocation " << n;
        EXPECT_EQ(
            log, std::string("OF_ERROR: not enough memory to load the font ") + testFontPath + "\n")
            << "failing allocation " << n;
        // A font left unloaded draws nothing and measures nothing.
        capturedStdout(
            [&] { EXPECT_EQ(font.getTextWidth("abc"), 0) << "failing allocation " << n; });
    }
}

}  // namespace

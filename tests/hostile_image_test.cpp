// Files made to harm the loader: headers claiming huge pictures, TGA data that does not fit
// the picture it declares, header numbers that wrap. Each must fail cleanly and say which file it
// refused; none may allocate the picture it claims. The checks are ours, so they hold with any
// FreeImage build.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ofImage.h"
#include "scratch_dir.h"
#include "stdout_capture.h"

namespace {

std::string littleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(value >> (8 * i));
    }
    return out;
}

std::string bigEndian16(uint16_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string bigEndian32(uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift);
    }
    return out;
}

// A 24-bit BMP header claiming width x height, with no pixels after it.
std::string bmpHeader(uint32_t width, uint32_t height) {
    return "BM" + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) +
           littleEndian(40, 4) + littleEndian(width, 4) + littleEndian(height, 4) +
           littleEndian(1, 2) + littleEndian(24, 2) + std::string(24, '\0');
}

std::string pngChunk(const std::string& type, const std::string& data) {
    std::string typeAndData = type + data;
    auto* bytes = reinterpret_cast<BYTE*>(typeAndData.data());
    return bigEndian32(static_cast<uint32_t>(data.size())) + typeAndData +
           bigEndian32(FreeImage_ZLibCRC32(0, bytes, static_cast<DWORD>(typeAndData.size())));
}

// A PNG claiming a colour picture of width x height, with an empty image after the header.
std::string pngHeader(uint32_t width, uint32_t height) {
    return "\x89PNG\r\n\x1a\n" +
           pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + std::string{8, 2, 0, 0, 0}) +
           pngChunk("IDAT", "") + pngChunk("IEND", "");
}

// A GIF whose first frame claims width x height and an LZW code size, with an empty image.
std::string gifHeader(uint16_t width, uint16_t height, char codeBits = 8) {
    return "GIF89a" + littleEndian(1, 2) + littleEndian(1, 2) + std::string(3, '\0') + "\x2c" +
           std::string(4, '\0') + littleEndian(width, 2) + littleEndian(height, 2) +
           std::string{0, codeBits, 0} + "\x3b";
}

// An SGI header of 8-bit samples, verbatim or run-length, claiming width x height in that many
// channels.
std::string sgiHeader(uint16_t width, uint16_t height, uint16_t channels = 3,
                      bool runLength = false) {
    return std::string{0x01, static_cast<char>(0xda), runLength, 1, 0, 3} + bigEndian16(width) +
           bigEndian16(height) + bigEndian16(channels) + std::string(500, '\0');
}

// DDS pixel formats: 32-bit BGRA, and DXT1 blocks.
const std::string ddsBgra = littleEndian(32, 4) + littleEndian(0x41, 4) + littleEndian(0, 4) +
                            littleEndian(32, 4) + littleEndian(0xff0000, 4) +
                            littleEndian(0xff00, 4) + littleEndian(0xff, 4) +
                            littleEndian(0xff000000, 4);
const std::string ddsDxt1 =
    littleEndian(32, 4) + littleEndian(4, 4) + "DXT1" + std::string(20, '\0');

// A DDS header claiming width x height in that pixel format, without a pitch.
std::string ddsHeader(uint32_t width, uint32_t height,
                      const std::string& pixelFormat = std::string(32, '\0')) {
    return "DDS " + littleEndian(124, 4) + littleEndian(0x1007, 4) + littleEndian(height, 4) +
           littleEndian(width, 4) + std::string(56, '\0') + pixelFormat + std::string(20, '\0');
}

// A DXT1 block of one colour (5, 6 and 5 bits).
std::string dxt1Block(uint16_t colour) {
    return littleEndian(colour, 2) + littleEndian(0, 2) + std::string(4, '\0');
}

// A Sun raster header of 8-bit grey without a colour map: standard (type 1) or run-length (2).
std::string sunRasterHeader(uint32_t width, uint32_t height, uint32_t type) {
    return bigEndian32(0x59a66a95) + bigEndian32(width) + bigEndian32(height) + bigEndian32(8) +
           bigEndian32(width * height) + bigEndian32(type) + bigEndian32(0) + bigEndian32(0);
}

// A CUT header claiming width x height; run-length packets follow.
std::string cutHeader(uint16_t width, uint16_t height) {
    return littleEndian(width, 2) + littleEndian(height, 2) + std::string(4, '\0');
}

// An IFF picture of width x height in 8 planes: type "ILBM" or "PBM ", then its chunks from
// the bitmap header on, the header's length as given.
std::string iffPicture(const char* type, uint16_t width, uint16_t height, uint32_t headerLength,
                       int compression, const std::string& after) {
    const std::string bitmapHeader =
        bigEndian16(width) + bigEndian16(height) + std::string(4, '\0') +
        std::string{8, 0, static_cast<char>(compression), 0, 0, 0, 1, 1} + bigEndian16(width) +
        bigEndian16(height);
    const std::string chunks =
        std::string(type) + "BMHD" + bigEndian32(headerLength) + bitmapHeader + after;
    return "FORM" + bigEndian32(static_cast<uint32_t>(chunks.size())) + chunks;
}

// A number in seven bits a byte, the top bit set on all but the last.
std::string wbmpNumber(uint32_t value) {
    std::string out(1, static_cast<char>(value & 0x7f));
    for (value >>= 7; value != 0; value >>= 7) {
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    }
    return out;
}

// A black and white WBMP header claiming width x height.
std::string wbmpHeader(uint32_t width, uint32_t height) {
    return std::string(2, '\0') + wbmpNumber(width) + wbmpNumber(height);
}

// A JPEG 2000 codestream of three 8-bit components in one tile of width x height; its coded
// data holds a 5 by 3 picture.
std::string jpeg2000Codestream(uint32_t width, uint32_t height) {
    const std::string imageAndTileSize =
        std::string("\xff\x51\x00\x2f\x00\x00", 6) + bigEndian32(width) + bigEndian32(height) +
        std::string(8, '\0') + bigEndian32(width) + bigEndian32(height) + std::string(8, '\0') +
        std::string("\x00\x03\x07\x01\x01\x07\x01\x01\x07\x01\x01", 11);
    const std::string codingAndTile(
        "\xff\x52\x00\x0c\x00\x00\x00\x01\x01\x00\x04\x04\x00\x01\xff\x5c\x00\x04\x40\x40"
        "\xff\x90\x00\x0a\x00\x00\x00\x00\x00\x17\x00\x01\xff\x93\xcf\xb4\x10\x08\xec\x99\xbf"
        "\x80\x80\xff\xd9",
        45);
    return "\xff\x4f" + imageAndTileSize + codingAndTile;
}

std::string jp2Box(const std::string& type, const std::string& contents) {
    return bigEndian32(static_cast<uint32_t>(8 + contents.size())) + type + contents;
}

// A JP2 file whose image header and codestream both say width x height.
std::string jp2Picture(uint32_t width, uint32_t height) {
    const std::string imageHeader = jp2Box("ihdr", bigEndian32(height) + bigEndian32(width) +
                                                       bigEndian16(3) + std::string{7, 7, 0, 0});
    const std::string colours = jp2Box("colr", std::string{1, 0, 0} + bigEndian32(16));
    return jp2Box("jP  ", "\r\n\x87\n") + jp2Box("ftyp", "jp2 " + bigEndian32(0) + "jp2 ") +
           jp2Box("jp2h", imageHeader + colours) +
           jp2Box("jp2c", jpeg2000Codestream(width, height));
}

// A TGA header, top row first: colour-mapped (type 1, a map of 256 24-bit entries to follow),
// true colour (2), grey (3), or run-length true colour (10).
std::string tgaHeader(int imageType, uint16_t width, uint16_t height, char depth = 24) {
    const bool mapped = imageType == 1;
    const std::string map =
        mapped ? littleEndian(0, 2) + littleEndian(256, 2) + "\x18" : std::string(5, '\0');
    return std::string{0, mapped, static_cast<char>(imageType)} + map + std::string(4, '\0') +
           littleEndian(width, 2) + littleEndian(height, 2) + std::string{depth, 0x20};
}

std::string repeatPacket(int count, const std::string& pixel) {
    return static_cast<char>(0x80 | (count - 1)) + pixel;
}

std::string rawPacket(int count, const std::string& pixels) {
    return static_cast<char>(count - 1) + pixels;
}

// The TGA 2.0 footer, pointing at an extension area at extensionOffset.
std::string tgaFooter(uint32_t extensionOffset) {
    return littleEndian(extensionOffset, 4) + littleEndian(0, 4) +
           std::string("TRUEVISION-XFILE.", 18);
}

const std::string blue("\xff\x00\x00", 3);  // blue, green, red in the file

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileImageTest : public testing::Test {
  protected:
    // Loads the bytes from a file of that name into an image that holds a picture already;
    // returns the log, and checks that the picture survived.
    std::string refusedLoadLog(const std::string& name, const std::string& bytes) {
        const std::string path = scratch.file(name);
        writeFileBytes(path, bytes);
        ofImage image;
        const unsigned char before[3] = {1, 2, 3};
        image.setFromPixels(before, 1, 1, OF_TYPE_COLOUR, true);
        bool read = true;
        const std::string log = capturedStdout([&] { read = image.loadFromFile(path); });
        EXPECT_FALSE(read) << name;
        EXPECT_EQ(image.getWidth(), 1) << name;
        EXPECT_EQ(std::string(image.getPixelBuffer(), image.getPixelBuffer() + 3),
                  std::string(before, before + 3))
            << name;
        return log;
    }

    // Loads the bytes from a file of that name into image; checks that they load at that size.
    bool loadsAtSize(ofImage& image, const std::string& name, const std::string& bytes, int width,
                     int height) {
        const std::string path = scratch.file(name);
        writeFileBytes(path, bytes);
        const bool read = image.loadFromFile(path);
        EXPECT_TRUE(read) << name;
        EXPECT_EQ(image.getWidth(), read ? width : 0) << name;
        EXPECT_EQ(image.getHeight(), read ? height : 0) << name;
        return read;
    }

    // A file and what its refusal logs after its path.
    struct Refusal {
        const char* name;
        std::string bytes;
        std::string message;
    };

    // Each file is refused with its message well within a second, and all of them together in
    // little memory: the decoder never gets to allocate the picture.
    void expectRefusedQuicklyInLittleMemory(const std::vector<Refusal>& refusals) {
        const long peakBefore = peakResidentKilobytes();
        for (const Refusal& refusal : refusals) {
            const auto start = std::chrono::steady_clock::now();
            const std::string log = refusedLoadLog(refusal.name, refusal.bytes);
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_EQ(log, "OF_ERROR: error loading image - " + scratch.file(refusal.name) +
                               refusal.message + "\n");
            EXPECT_LT(took, std::chrono::milliseconds(500)) << refusal.name;
        }
        EXPECT_LT(peakResidentKilobytes() - peakBefore, 64 * 1024);
    }

    ScratchDir scratch;
};

TEST_F(HostileImageTest, HugePicturesAreRefusedFromTheirHeaderQuicklyAndInLittleMemory) {
    const auto tooLarge = [](const std::string& size) {
        return " is too large: " + size + " (at most 16384 a side, 256 megapixels, 1 GB decoded)";
    };
    expectRefusedQuicklyInLittleMemory({
        {"huge.bmp", bmpHeader(100000, 100000), tooLarge("100000 by 100000 pixels of 24 bits")},
        {"huge.png", pngHeader(100000, 100000), tooLarge("100000 by 100000 pixels of 24 bits")},
        {"huge.gif", gifHeader(65535, 65535), tooLarge("65535 by 65535 pixels of 8 bits")},
        {"huge.tga", tgaHeader(2, 65535, 65535), tooLarge("65535 by 65535 pixels of 24 bits")},
        {"huge.sgi", sgiHeader(65535, 65535), tooLarge("65535 by 65535 pixels of 24 bits")},
        {"huge.dds", ddsHeader(100000, 100000), tooLarge("100000 by 100000 pixels of 32 bits")},
        {"huge.wbmp", wbmpHeader(100000, 100000), tooLarge("100000 by 100000 pixels of 1 bits")},
        {"huge.j2k", jpeg2000Codestream(60000, 60000),
         tooLarge("60000 by 60000 pixels of 24 bits")},
        {"huge.jp2", jp2Picture(60000, 60000), tooLarge("60000 by 60000 pixels of 24 bits")},
        {"square.wbmp", wbmpHeader(16384, 16385), tooLarge("16384 by 16385 pixels of 1 bits")},
        {"long.bmp", bmpHeader(16385, 1), tooLarge("16385 by 1 pixels of 24 bits")},
        {"square.png", pngHeader(16384, 16385), tooLarge("16384 by 16385 pixels of 24 bits")},
    });
}

TEST_F(HostileImageTest, RunLengthTgaLoadsWhenItsPacketsFillThePicture) {
    // One packet may run on from one row into the next.
    const std::string path = scratch.file("fits.tga");
    writeFileBytes(path, tgaHeader(10, 3, 2) + repeatPacket(4, blue) +
                             rawPacket(2, std::string("\x00\xff\x00\x00\x00\xff", 6)));
    ofImage image;
    ASSERT_TRUE(image.loadFromFile(path));
    const unsigned char* pixels = image.getPixelBuffer();
    const std::vector<unsigned char> expected = {0, 0, 255, 0, 0,   255, 0,   0, 255,
                                                 0, 0, 255, 0, 255, 0,   255, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + expected.size()), expected);
}

TEST_F(HostileImageTest, FilesThatWouldLeadTheDecoderPastItsBuffersAreRefused) {
    const std::string overrun = tgaHeader(10, 3, 2) + repeatPacket(128, blue);
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"overrun.tga", overrun, ": its run-length data does not fit a 3 by 2 picture"},
        // The format comes from the contents, whatever the name says.
        {"overrun.jpg", overrun, ": its run-length data does not fit a 3 by 2 picture"},
        {"cut-short.tga", tgaHeader(10, 3, 2) + rawPacket(6, blue + blue),
         ": its run-length data does not fit a 3 by 2 picture"},
        // Valid packets, but fewer bytes a row than a pixel: the decoder's cache would be
        // smaller than the pixel it reads from it.
        {"too-dense.tga", tgaHeader(10, 1, 64) + repeatPacket(64, blue),
         ": its run-length data does not fit a 1 by 64 picture"},
        {"no-header.tga", std::string(10, '\0'), "could not read "},
        // The decoder's string table holds the codes of at most 12 bits.
        {"code-size.gif", gifHeader(4, 4, 12), "could not read "},
        // A width that wraps to -1 in the decoder's int: it would write rows of 512 MB.
        {"wrapped.ppm", "P4 4294967295 2\n" + std::string(64, '\xff'),
         ": its header holds a number too large"},
        // More than 28 bits in a number.
        {"long-number.wbmp", std::string(2, '\0') + std::string(5, '\x81') + "\x01\x01",
         "could not read "},
        {"no-image-header.jp2", jp2Picture(5, 3).substr(0, 40), "could not read "},
        {"no-size.j2k", "\xff\x4f\xff\x90" + std::string(60, '\0'), "could not read "},
        // More line ends than rows: the decoder would write the run after them before its
        // bitmap.
        {"line-ends-past-the-bottom.cut", cutHeader(1000, 1) + std::string(9, '\0') + "\xff\x07",
         ": its run-length data does not fit a 1000 by 1 picture"},
        // The decoder would keep the last run's thirteenth byte for the next file it decodes.
        {"run-past-the-picture.ras", sunRasterHeader(4, 3, 2) + "\x80\x0c\x01",
         ": its run-length data does not fit a 4 by 3 picture"},
        // A valid DXT1 file: the decoder would drop the partial blocks and garble the rest.
        {"partial-blocks.dds", ddsHeader(37, 23, ddsDxt1) + std::string(10 * 6 * 8, '\0'),
         ": its 37 by 23 picture is not made of whole blocks of 4 by 4 pixels"},
        {"stamp-outside.tga",
         tgaHeader(2, 1, 1) + blue + tgaFooter(18 + 3) /* no room for the extension area */,
         "could not read "},
    };
    for (const Case& c : cases) {
        const std::string path = scratch.file(c.name);
        const std::string message = c.message;
        const std::string expected =
            message.back() == ' ' ? "OF_ERROR: error loading image - " + message + path + "\n"
                                  : "OF_ERROR: error loading image - " + path + message + "\n";
        EXPECT_EQ(refusedLoadLog(c.name, c.bytes), expected) << c.name;
    }
}

// Uncompressed pictures cut short would load with blank rows, and a few bytes could claim one of
// a gigabyte; whole ones, either way up, still load.
TEST_F(HostileImageTest, UncompressedFilesShorterThanTheirPixelsAreRefused) {
    const std::string rows(4 * 12, '\x10');  // 4 rows of 4 pixels, 12 bytes each
    const std::string topDown = bmpHeader(4, static_cast<uint32_t>(-4));
    struct Case {
        const char* name;
        std::string bytes;
        bool whole;
    };
    const Case cases[] = {
        {"whole.bmp", bmpHeader(4, 4) + rows, true},
        {"top-down.bmp", topDown + rows, true},
        {"whole.ppm", "P6\n4 4\n255\n" + rows, true},
        {"whole.pbm", "P4 16 4\n" + std::string(8, '\x0f'), true},
        {"whole-text.pgm", "P2 2 2 255\n0 64\n128 255\n", true},
        {"cut-short.bmp", bmpHeader(4, 4) + rows.substr(0, 24), false},
        {"cut-short-top-down.bmp", topDown + rows.substr(0, 47), false},
        {"cut-short.ppm", "P6\n4 4\n255\n" + rows.substr(0, 20), false},
        {"cut-short.pgm", "P5 4 4 65535\n" + std::string(16, '\x01'), false},
        {"cut-short.pbm", "P4 16 4\n" + std::string(7, '\x0f'), false},
        // Within the size limits, it would take a gigabyte to decode.
        {"claims-a-gigabyte.ppm", "P6 16384 16384 255\n" + rows, false},
        // Each number of a text file takes at least a digit and the byte that ends it.
        {"cut-short-text.pgm", "P2 4 4 255\n0 64\n128 255\n", false},
        {"claims-a-gigabyte-in-text.ppm", "P3 16384 16384 255\n1 2 3\n", false},
    };
    for (const Case& c : cases) {
        if (c.whole) {
            const std::string path = scratch.file(c.name);
            writeFileBytes(path, c.bytes);
            ofImage image;
            EXPECT_TRUE(image.loadFromFile(path)) << c.name;
            continue;
        }
        EXPECT_EQ(refusedLoadLog(c.name, c.bytes),
                  "OF_ERROR: error loading image - " + scratch.file(c.name) +
                      " is shorter than the pixels its header declares\n");
    }
}

// In every format whose stored size follows from its header, a few bytes claiming a picture
// within the size limits are refused before the decoder allocates it.
TEST_F(HostileImageTest, FilesClaimingMorePixelsThanTheyHoldAreRefusedQuicklyAndInLittleMemory) {
    const std::string shorter = " is shorter than the pixels its header declares";
    // A run-length SGI picture whose only row starts past the end of the file.
    const std::string rowOutside =
        sgiHeader(4, 1, 1, true) + bigEndian32(100000) + bigEndian32(2) + "\x04\x01";
    expectRefusedQuicklyInLittleMemory({
        {"claims.tga", tgaHeader(2, 16128, 11776), shorter},
        {"claims-32.tga", tgaHeader(2, 12182, 10799, 32), shorter},
        {"claims-mapped.tga", tgaHeader(1, 9023, 8596, 8) + std::string(768, '\0'), shorter},
        {"claims-grey.tga", tgaHeader(3, 16000, 16000, 8), shorter},
        {"claims.dds", ddsHeader(1792, 12037, ddsBgra) + std::string(839, '\x7f'), shorter},
        {"claims-dxt1.dds", ddsHeader(16384, 16384, ddsDxt1) + dxt1Block(0xffff), shorter},
        {"claims.sgi", sgiHeader(8000, 8000), shorter},
        {"claims-run-length.sgi", sgiHeader(8000, 8000, 3, true), shorter},
        {"row-outside.sgi", rowOutside, shorter},
        {"claims.ras", sunRasterHeader(8000, 8000, 1), shorter},
        {"claims-run-length.ras", sunRasterHeader(8000, 8000, 2) + "\x80\xff\x01",
         ": its run-length data does not fit a 8000 by 8000 picture"},
        {"claims.wbmp", wbmpHeader(16000, 16000), shorter},
        {"claims.cut", cutHeader(8000, 8000) + "\xff\x01",
         ": its run-length data does not fit a 8000 by 8000 picture"},
    });
}

// Rows of a grey picture top to bottom: white, mid grey, black.
const unsigned char rowLevels[] = {0xff, 0x80, 0x00};

// Each row's level in that many bytes, top row first or (SGI) bottom row first.
std::string levelRows(int rowBytes, bool bottomFirst = false) {
    std::string rows;
    for (unsigned char level : rowLevels) {
        const std::string row(rowBytes, static_cast<char>(level));
        rows = bottomFirst ? row + rows : rows + row;
    }
    return rows;
}

// A run-length SGI picture 4 pixels wide in one channel: its tables, then each row as one run
// and the packet that ends it, bottom row first.
std::string runLengthSgi() {
    const uint32_t tablesEnd = 512 + 3 * 8;
    std::string starts, lengths, rows;
    for (int row = 0; row < 3; ++row) {
        starts += bigEndian32(tablesEnd + 3 * row);
        lengths += bigEndian32(3);
        rows = std::string{4, static_cast<char>(rowLevels[row]), 0} + rows;
    }
    return sgiHeader(4, 3, 1, true) + starts + lengths + rows;
}

// Each row's level between the bytes that make it one run of 4 pixels.
std::string runPerRow(const std::string& before, const std::string& after) {
    std::string rows;
    for (unsigned char level : rowLevels) {
        rows += before + static_cast<char>(level) + after;
    }
    return rows;
}

TEST_F(HostileImageTest, WholeFilesStoredAsTheirHeaderSaysLoadAndOneRowShortAreRefused) {
    const std::string shorter = " is shorter than the pixels its header declares";
    // Blocks of 4 by 4 pixels: a white row of blocks over a black one.
    const std::string dxt1Rows =
        dxt1Block(0xffff) + dxt1Block(0xffff) + dxt1Block(0) + dxt1Block(0);
    std::string bgraRows;
    for (unsigned char level : rowLevels) {
        for (int x = 0; x < 4; ++x) {
            bgraRows += std::string(3, static_cast<char>(level)) + "\xff";
        }
    }
    struct Case {
        const char* name;
        std::string bytes;
        int rowBytes;
        int width;
        int height;
        unsigned char topLeft;
        unsigned char bottomRight;
        std::string cutShortMessage;
    };
    const Case cases[] = {
        {"whole.tga", tgaHeader(2, 4, 3) + levelRows(12), 12, 4, 3, 0xff, 0, shorter},
        {"whole-grey.tga", tgaHeader(3, 4, 3, 8) + levelRows(4), 4, 4, 3, 0xff, 0, shorter},
        {"whole.dds", ddsHeader(4, 3, ddsBgra) + bgraRows, 16, 4, 3, 0xff, 0, shorter},
        {"whole-dxt1.dds", ddsHeader(8, 8, ddsDxt1) + dxt1Rows, 16, 8, 8, 0xff, 0, shorter},
        {"whole.sgi", sgiHeader(4, 3, 1) + levelRows(4, true), 4, 4, 3, 0xff, 0, shorter},
        {"whole-run-length.sgi", runLengthSgi(), 3, 4, 3, 0xff, 0, shorter},
        {"whole.ras", sunRasterHeader(4, 3, 1) + levelRows(4), 4, 4, 3, 0xff, 0, shorter},
        {"whole-run-length.ras", sunRasterHeader(4, 3, 2) + runPerRow("\x80\x03", ""), 3, 4, 3,
         0xff, 0, ": its run-length data does not fit a 4 by 3 picture"},
        {"whole.wbmp", wbmpHeader(4, 3) + std::string{'\xf0', 0, 0}, 1, 4, 3, 0xff, 0, shorter},
        {"whole.cut", cutHeader(4, 3) + runPerRow("\x84", std::string(3, '\0')), 5, 4, 3, 0xff, 0,
         ": its run-length data does not fit a 4 by 3 picture"},
        // Fixed pictures: black on a black background, and a Photo CD's base picture.
        {"whole.koa", std::string{0, 0x60} + std::string(10001, '\0'), 40, 320, 200, 0, 0, shorter},
        {"whole.pcd", std::string(0x30000 + 768 * 512 * 3 / 2, '\0'), 768, 768, 512, 0, 0, shorter},
    };
    for (const Case& c : cases) {
        ofImage image;
        if (loadsAtSize(image, c.name, c.bytes, c.width, c.height)) {
            image.convertImageType(OF_TYPE_COLOUR);
            const unsigned char* pixels = image.getPixelBuffer();
            EXPECT_EQ(pixels[0], c.topLeft) << c.name;
            EXPECT_EQ(pixels[(c.width * c.height - 1) * 3], c.bottomRight) << c.name;
        }
        const std::string cutName = std::string("cut-short-") + c.name;
        EXPECT_EQ(
            refusedLoadLog(cutName, c.bytes.substr(0, c.bytes.size() - c.rowBytes)),
            "OF_ERROR: error loading image - " + scratch.file(cutName) + c.cutShortMessage + "\n");
    }
}

// Formats sized by our own readers still load: FreeImage here writes no JPEG 2000 and only
// 1-bit WBMP, so these are made by hand.
TEST_F(HostileImageTest, SmallPicturesSizedFromTheirHeadersStillLoad) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        int height;
    };
    const Case cases[] = {
        {"small.wbmp", wbmpHeader(4, 3) + std::string(3, '\xa0'), 4, 3},
        {"small.j2k", jpeg2000Codestream(5, 3), 5, 3},
        {"small.jp2", jp2Picture(5, 3), 5, 3},
    };
    for (const Case& c : cases) {
        ofImage image;
        loadsAtSize(image, c.name, c.bytes, c.width, c.height);
    }
}

// A small valid picture in a format FreeImage writes.
std::string savedPicture(FREE_IMAGE_FORMAT format, const std::string& path) {
    FIBITMAP* bitmap = FreeImage_Allocate(4, 3, 24);
    FreeImage_Save(format, bitmap, path.c_str(), 0);
    FreeImage_Unload(bitmap);
    return readFileBytes(path);
}

std::string bigEndianRect(uint16_t bottom, uint16_t right) {
    return std::string(4, '\0') + bigEndian16(bottom) + bigEndian16(right);
}

// A PICT of version 2 with its 512-byte preamble: a square frame, then one 32-bit pixel map of
// another size, with no pixels.
std::string pictPicture(uint16_t frameSide, uint16_t mapSide) {
    const std::string frame = bigEndianRect(frameSide, frameSide);
    const std::string map = bigEndianRect(mapSide, mapSide);
    const std::string header = "\x0c\x00" + bigEndian32(0xfffe0000) + bigEndian32(0x480000) +
                               bigEndian32(0x480000) + frame + bigEndian32(0);
    const std::string pixelMap = bigEndian32(0xff) + bigEndian16(0xbfff) + map +
                                 std::string{0, 0, 0, 1} + bigEndian32(0) + bigEndian32(0x480000) +
                                 bigEndian32(0x480000) + std::string{0, 16, 0, 32, 0, 3, 0, 8} +
                                 std::string(12, '\0');
    return std::string(514, '\0') + frame + "\x00\x11\x02\xff" + header + "\x00\x9a" + pixelMap +
           map + map + bigEndian16(0) + "\x00\xff";
}

TEST_F(HostileImageTest, FormatsWithUnsafeDecodersAreRefusedByName) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* format;
    };
    const Case cases[] = {
        {"picture.xbm", "#define a_width 8\n#define a_height 1\nstatic char a_bits[] = {0};\n",
         "XBM"},
        {"picture.tif", savedPicture(FIF_TIFF, scratch.file("saved.tif")), "TIFF"},
        {"picture.psd", savedPicture(FIF_PSD, scratch.file("saved.psd")), "PSD"},
        {"picture.xpm", savedPicture(FIF_XPM, scratch.file("saved.xpm")), "XPM"},
        {"picture.exr", "v/1\x01" + std::string(40, '\0'), "EXR"},
        {"picture.pfm", "PF\n1 1\n-1.0\n" + std::string(12, '\0'), "PFM"},
        {"picture.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x01\x01\x01\x80", "HDR"},
        // A line of 3 bytes for a picture 48 pixels wide.
        {"picture.pcx",
         std::string{10, 5, 1, 8, 0, 0, 0, 0, 47, 0, 0, 0} + std::string(53, '\0') +
             std::string{1, 3, 0} + std::string(62, '\0'),
         "PCX"},
        // A 2 by 2 frame whose first pixel map claims 30000 by 30000 pixels.
        {"picture.pct", pictPicture(2, 30000), "PICT"},
        // A run of 128 bytes into a line of 2.
        {"picture.lbm",
         iffPicture("PBM ", 2, 1, 20, 1,
                    "BODY" + bigEndian32(129) + '\x7f' + std::string(128, '\x01')),
         "IFF"},
        {"picture.ico", savedPicture(FIF_ICO, scratch.file("saved.ico")), "ICO"},
        // A bitmap header longer than the file: the decoder's remaining length wraps.
        {"long-header.iff", iffPicture("ILBM", 4, 4, 0x27000000, 0, ""), "IFF"},
        // Found from the contents, whatever the name says.
        {"picture.png", "\x8bJNG\r\n\x1a\n", "JNG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusedLoadLog(c.name, c.bytes), "OF_ERROR: error loading image - " +
                                                       scratch.file(c.name) + ": " + c.format +
                                                       " files are not read\n");
    }
}

}  // namespace

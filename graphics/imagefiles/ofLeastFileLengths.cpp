#include "ofLeastFileLengths.h"

#include <algorithm>

#include "ofFileByteReader.h"
#include "ofFixedHeaders.h"
#include "ofHeaderSizeReaders.h"
#include "ofPnmHeaderCheck.h"
#include "ofTgaFileCheck.h"

namespace {

using Length = std::optional<uint64_t>;

uint64_t divideRoundingUp(uint64_t count, uint64_t by) {
    return (count + by - 1) / by;
}

const uint64_t bmpFileHeaderBytes = 14;
const uint32_t bmpUncompressed = 0;
const uint32_t bmpBitFields = 3;
const uint32_t bmpAlphaBitFields = 6;
// The header of OS/2 bitmaps, with 16-bit sizes and no compression field.
const uint32_t bmpCoreHeaderBytes = 12;

// The size of a signed 32-bit field: a negative height puts the top row first.
uint64_t magnitude(uint32_t field) {
    const int64_t value = static_cast<int32_t>(field);
    return static_cast<uint64_t>(value < 0 ? -value : value);
}

// Rows padded to four bytes, after the headers or where the header says the pixels start.
Length bmpLength(ofFileByteReader& file) {
    uint8_t b[34] = {};
    if (!file.read(b, sizeof b)) {
        return std::nullopt;
    }
    const uint32_t pixelsOffset = ofLittleEndian(b + 10, 4);
    const uint32_t infoBytes = ofLittleEndian(b + 14, 4);
    uint64_t width, height, bits;
    if (infoBytes == bmpCoreHeaderBytes) {
        width = ofLittleEndian(b + 18, 2);
        height = ofLittleEndian(b + 20, 2);
        bits = ofLittleEndian(b + 24, 2);
    } else {
        const uint32_t compression = ofLittleEndian(b + 30, 4);
        if (compression != bmpUncompressed && compression != bmpBitFields &&
            compression != bmpAlphaBitFields) {
            return std::nullopt;
        }
        width = magnitude(ofLittleEndian(b + 18, 4));
        height = magnitude(ofLittleEndian(b + 22, 4));
        bits = ofLittleEndian(b + 28, 2);
    }
    const uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    const uint64_t headerBytes = bmpFileHeaderBytes + infoBytes;
    return std::max<uint64_t>(pixelsOffset, headerBytes) + rowBytes * height;
}

// Binary PNM rows follow the header unpadded; bitmaps pack eight pixels a byte. In text ones
// the decoder reads each sample as a number ended by the next byte, so each takes at least two.
Length pnmLength(ofFileByteReader& file) {
    ofPnmHeader header;
    if (!ofReadPnmHeader(file, header)) {
        return std::nullopt;
    }
    if (header.type < '4') {
        const uint64_t samples = header.width * header.height * (header.type == '3' ? 3 : 1);
        return file.position() + 2 * samples;
    }
    const uint64_t sampleBytes = header.maxValue > 255 ? 2 : 1;
    const uint64_t rowBytes = header.type == '4'   ? (header.width + 7) / 8
                              : header.type == '5' ? header.width * sampleBytes
                                                   : 3 * header.width * sampleBytes;
    return file.position() + rowBytes * header.height;
}

// Uncompressed rows of the pitch the header gives, else of the pixels alone; DXT blocks of 4 by
// 4 pixels, partial ones at the edges included.
Length ddsLength(ofFileByteReader& file) {
    const uint32_t pitchGiven = 0x8;
    ofDdsSurface surface;
    if (!ofReadDdsSurface(file, surface)) {
        return std::nullopt;
    }
    if (ofDdsUncompressed(surface)) {
        const uint64_t rowBytes =
            (surface.flags & pitchGiven) != 0
                ? surface.pitch
                : divideRoundingUp(uint64_t{surface.width} * surface.rgbBits, 8);
        return ofDdsHeaderBytes + rowBytes * surface.height;
    }
    const uint64_t blocks =
        divideRoundingUp(surface.width, 4) * divideRoundingUp(surface.height, 4);
    const uint64_t blockBytes = ofDdsBlockBytes(surface);
    return blockBytes == 0 ? Length() : ofDdsHeaderBytes + blocks * blockBytes;
}

// A run-length SGI row is a run of packets: a count byte, then one value repeated that many
// times (at most 127) or that many values. The decoder seeks to each row's start from the table
// and reads on from there, ignoring the table of row lengths.
uint64_t sgiRunLengthRowBytes(uint64_t width) {
    return 2 * divideRoundingUp(width, 127);
}

// The table of starts, then the table of lengths, then rows; every row's start must leave room
// for its packets at their largest expansion.
Length sgiRunLengthLength(ofFileByteReader& file, const ofSgiHeader& header) {
    const uint64_t rows = uint64_t{header.height} * header.channels;
    const uint64_t tablesEnd = ofSgiHeaderBytes + 8 * rows;
    if (tablesEnd > file.size() || !file.seek(ofSgiHeaderBytes)) {
        return tablesEnd;
    }
    uint64_t lastStart = 0;
    for (uint64_t row = 0; row < rows; ++row) {
        uint8_t start[4];
        file.read(start, sizeof start);
        lastStart = std::max<uint64_t>(lastStart, ofBigEndian(start, 4));
    }
    return std::max(tablesEnd, lastStart + sgiRunLengthRowBytes(header.width));
}

// Verbatim SGI files hold each channel's rows in turn, a byte a sample (the only depth the
// decoder reads).
Length sgiLength(ofFileByteReader& file) {
    ofSgiHeader header;
    if (!ofReadSgiHeader(file, header) || header.bytesPerChannel != 1) {
        return std::nullopt;
    }
    if (header.runLength) {
        return sgiRunLengthLength(file, header);
    }
    return ofSgiHeaderBytes + uint64_t{header.width} * header.height * header.channels;
}

// The run-length type is walked instead.
Length sunRasterLength(ofFileByteReader& file) {
    ofSunRasterHeader header;
    if (!ofReadSunRasterHeader(file, header) || header.type == ofSunRasterRunLength ||
        header.type > ofSunRasterLastType) {
        return std::nullopt;
    }
    return ofSunRasterPixelsOffset(header) + ofSunRasterPixelBytes(header);
}

// Rows of eight pixels a byte after the header.
Length wbmpLength(ofFileByteReader& file) {
    uint32_t width = 0, height = 0;
    if (!ofReadWbmpHeader(file, width, height)) {
        return std::nullopt;
    }
    return file.position() + divideRoundingUp(width, 8) * height;
}

// A Commodore 64 picture of 10001 bytes, after the load address 0x6000 when the file starts
// with it.
Length koalaLength(ofFileByteReader& file) {
    const uint64_t pictureBytes = 10001;
    uint8_t loadAddress[2] = {};
    file.read(loadAddress, 2);
    return loadAddress[0] == 0x00 && loadAddress[1] == 0x60 ? 2 + pictureBytes : pictureBytes;
}

// The decoder reads the base picture of a Photo CD, 768 by 512 pixels in pairs of luma rows
// and a row of chroma, from its fixed place.
Length photoCdLength() {
    return 0x30000 + 768 * 512 * 3 / 2;
}

}  // namespace

std::optional<uint64_t> ofLeastFileLength(ofFileByteReader& file, FREE_IMAGE_FORMAT format) {
    switch (format) {
        case FIF_BMP:
            return bmpLength(file);
        case FIF_TARGA:
            return ofTgaLeastLength(file);
        case FIF_DDS:
            return ddsLength(file);
        case FIF_SGI:
            return sgiLength(file);
        case FIF_RAS:
            return sunRasterLength(file);
        case FIF_WBMP:
            return wbmpLength(file);
        case FIF_KOALA:
            return koalaLength(file);
        case FIF_PCD:
            return photoCdLength();
        default:
            return ofIsPnm(format) ? pnmLength(file) : std::nullopt;
    }
}

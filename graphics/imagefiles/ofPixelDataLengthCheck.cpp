#include "ofPixelDataLengthCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ofFileByteReader.h"
#include "ofLog.h"
#include "ofPnmHeaderCheck.h"

namespace {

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

// Bytes from the start of an uncompressed BMP to the end of its last row; none for a compressed
// one, whose length says nothing of its size, or a header the decoder refuses anyway.
std::optional<uint64_t> bmpLength(ofFileByteReader& file) {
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

// Bytes from the start of a binary PNM to the end of its last row; none for a text one.
std::optional<uint64_t> pnmLength(ofFileByteReader& file) {
    ofPnmHeader header;
    if (!ofReadPnmHeader(file, header) || header.type < '4' || header.type > '6') {
        return std::nullopt;
    }
    const uint64_t sampleBytes = header.maxValue > 255 ? 2 : 1;
    const uint64_t rowBytes = header.type == '4'   ? (header.width + 7) / 8
                              : header.type == '5' ? header.width * sampleBytes
                                                   : 3 * header.width * sampleBytes;
    return file.position() + rowBytes * header.height;
}

bool holdsItsPixels(const ofFileByteReader& file, std::optional<uint64_t> length,
                    const std::string& path) {
    if (length && file.size() < *length) {
        ofWriteLog(OF_ERROR,
                   "error loading image - %s is shorter than the pixels its header declares",
                   path.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool ofBmpHoldsItsPixels(const std::string& path) {
    ofFileByteReader file(path);
    return holdsItsPixels(file, bmpLength(file), path);
}

bool ofPnmHoldsItsPixels(const std::string& path) {
    ofFileByteReader file(path);
    return holdsItsPixels(file, pnmLength(file), path);
}

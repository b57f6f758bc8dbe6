#include "ofRunLengthChecks.h"

#include <cstdint>

#include "ofFileByteReader.h"
#include "ofFixedHeaders.h"
#include "ofLog.h"

namespace {

// The width and height, then a reserved 32-bit field.
const int cutHeaderBytes = 8;

// Each packet is a count byte: 0 ends the line (the decoder then skips two bytes), the top bit
// repeats the next byte, otherwise that many bytes follow. A packet must lie in the file, within
// the line's width and above the bottom row.
bool cutPacketsFill(ofFileByteReader& file, uint64_t width, uint64_t height) {
    const uint64_t pixels = width * height;
    uint64_t filled = 0, row = 0, x = 0;
    while (filled < pixels) {
        const int packet = file.next();
        if (packet < 0) {
            return false;
        }
        if (packet == 0) {
            ++row;
            x = 0;
            file.skip(2);
            continue;
        }
        const uint64_t count = packet & 0x7f;
        const bool repeated = (packet & 0x80) != 0;
        if (row >= height || x + count > width || !file.skip(repeated ? 1 : count)) {
            return false;
        }
        x += count;
        filled += count;
    }
    return true;
}

// A byte stands for itself, but the escape 0x80 with a count n and a value stands for n + 1
// values (with n = 0, for 0x80 itself). The rows' padding is decoded the same way.
bool sunRasterRunsFill(ofFileByteReader& file, uint64_t bytes) {
    const int escape = 0x80;
    uint64_t decoded = 0;
    while (decoded < bytes) {
        const int byte = file.next();
        const int repeats = byte == escape ? file.next() : 0;
        if (byte < 0 || repeats < 0 || (repeats > 0 && !file.skip(1))) {
            return false;
        }
        decoded += repeats + 1;
    }
    return decoded == bytes;
}

}  // namespace

bool ofCutPacketsFit(const std::string& path) {
    ofFileByteReader file(path);
    uint8_t header[cutHeaderBytes];
    if (!file.read(header, cutHeaderBytes)) {
        ofWriteLog(OF_ERROR, "error loading image - could not read %s", path.c_str());
        return false;
    }
    const uint32_t width = ofLittleEndian(header, 2), height = ofLittleEndian(header + 2, 2);
    if (cutPacketsFill(file, width, height)) {
        return true;
    }
    ofLogRunLengthMisfit(path, width, height);
    return false;
}

bool ofSunRasterRunsFit(const std::string& path) {
    ofFileByteReader file(path);
    ofSunRasterHeader header;
    if (!ofReadSunRasterHeader(file, header) || header.type != ofSunRasterRunLength ||
        (file.seek(ofSunRasterPixelsOffset(header)) &&
         sunRasterRunsFill(file, ofSunRasterPixelBytes(header)))) {
        return true;
    }
    ofLogRunLengthMisfit(path, header.width, header.height);
    return false;
}

void ofLogRunLengthMisfit(const std::string& path, unsigned width, unsigned height) {
    ofWriteLog(OF_ERROR,
               "error loading image - %s: its run-length data does not fit a %u by %u picture",
               path.c_str(), width, height);
}

#include "ofGifFrameSize.h"

#include <cstdint>

#include "ofFileByteReader.h"

namespace {

const int signatureBytes = 6;
const int screenBytes = 7;
const int extensionIntroducer = 0x21;
const int frameSeparator = 0x2C;
const int frameBytes = 9;
const int maxCodeBits = 8;

// A colour table follows when the top bit of its flags says so; its size is in the low bits.
bool skipColourTable(ofFileByteReader& file, uint8_t flags) {
    return (flags & 0x80) == 0 || file.skip(3u << ((flags & 0x07) + 1));
}

bool skipScreen(ofFileByteReader& file) {
    uint8_t screen[screenBytes];
    return file.skip(signatureBytes) && file.read(screen, screenBytes) &&
           skipColourTable(file, screen[4]);
}

// An extension's label, then sub-blocks each led by its length, up to an empty one.
bool skipExtension(ofFileByteReader& file) {
    if (file.next() < 0) {
        return false;
    }
    for (int length = file.next(); length != 0; length = file.next()) {
        if (length < 0 || !file.skip(static_cast<uint64_t>(length))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ofGifFrameSize(const std::string& path, ofPictureSize& size) {
    ofFileByteReader file(path);
    if (!skipScreen(file)) {
        return false;
    }
    int block = file.next();
    for (; block == extensionIntroducer; block = file.next()) {
        if (!skipExtension(file)) {
            return false;
        }
    }
    // The frame's left, top, width, height and flags, its colour table, then its code size.
    uint8_t frame[frameBytes];
    if (block != frameSeparator || !file.read(frame, frameBytes) ||
        !skipColourTable(file, frame[8])) {
        return false;
    }
    const int codeBits = file.next();
    size = {ofLittleEndian(frame + 4, 2), ofLittleEndian(frame + 6, 2), 8};
    return codeBits >= 0 && codeBits <= maxCodeBits;
}

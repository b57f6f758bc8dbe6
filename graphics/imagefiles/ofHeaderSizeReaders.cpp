#include "ofHeaderSizeReaders.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ofFileByteReader.h"

namespace {

// Seven bits a byte, most significant first; the top bit says another byte follows. Four
// bytes already hold more than any size allowed, so a longer number is not read.
bool readWbmpNumber(ofFileByteReader& file, uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const int byte = file.next();
        if (byte < 0) {
            return false;
        }
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

bool readWbmpSize(ofFileByteReader& file, ofPictureSize& size) {
    uint32_t width = 0, height = 0;
    const bool read = ofReadWbmpHeader(file, width, height);
    size = {width, height, 1};  // black and white
    return read;
}

// FreeImage decodes one component as grey and three or four as colour, with 16 bits a
// channel where the samples have more than 8.
unsigned jpeg2000DecodedBits(unsigned components, unsigned sampleBits) {
    return std::min(components, 4u) * (sampleBits > 8 ? 16 : 8);
}

// The start-of-codestream marker, then the image and tile size segment: its marker, length
// and capabilities, the canvas's width and height, the picture's offsets on it, the tile
// grid, the number of components and the first one's sample depth.
const int codestreamHeaderBytes = 43;

bool readCodestreamSize(ofFileByteReader& file, ofPictureSize& size) {
    uint8_t header[codestreamHeaderBytes];
    if (!file.read(header, codestreamHeaderBytes) || ofBigEndian(header, 4) != 0xff4fff51) {
        return false;
    }
    const uint32_t right = ofBigEndian(header + 8, 4), bottom = ofBigEndian(header + 12, 4);
    const uint32_t left = ofBigEndian(header + 16, 4), top = ofBigEndian(header + 20, 4);
    if (left >= right || top >= bottom) {
        return false;
    }
    const unsigned components = ofBigEndian(header + 40, 2);
    const unsigned sampleBits = (header[42] & 0x7f) + 1;
    size = {right - left, bottom - top, jpeg2000DecodedBits(components, sampleBits)};
    return true;
}

// A box header: a big-endian length (1: a 64-bit one follows; 0: up to end) and a type. Leaves
// the reader at the box's contents; false when the box would not fit before end.
bool readBoxHeader(ofFileByteReader& file, uint64_t end, uint8_t type[4], uint64_t& length) {
    const uint64_t start = file.position();
    uint8_t box[8], wide[8];
    if (!file.read(box, 8)) {
        return false;
    }
    std::memcpy(type, box + 4, 4);
    length = ofBigEndian(box, 4);
    if (length == 1) {
        if (!file.read(wide, 8)) {
            return false;
        }
        length = uint64_t{ofBigEndian(wide, 4)} << 32 | ofBigEndian(wide + 4, 4);
    } else if (length == 0) {
        length = end - start;
    }
    return length >= file.position() - start && length <= end - start;
}

// Finds the box of that type among those up to end, leaving the reader at its contents and
// end at the box's end.
bool findBox(ofFileByteReader& file, const char* type, uint64_t& end) {
    while (file.position() < end) {
        const uint64_t start = file.position();
        uint8_t found[4];
        uint64_t length = 0;
        if (!readBoxHeader(file, end, found, length)) {
            return false;
        }
        if (std::memcmp(found, type, 4) == 0) {
            end = start + length;
            return true;
        }
        if (!file.seek(start + length)) {
            return false;
        }
    }
    return false;
}

// The image header box inside the header box: height, width, number of components and their
// depth less one (255 when they differ). OpenJPEG refuses a codestream of another size.
bool readJp2Size(ofFileByteReader& file, ofPictureSize& size) {
    uint64_t end = file.size();
    uint8_t header[11];
    if (!findBox(file, "jp2h", end) || !findBox(file, "ihdr", end) ||
        !file.read(header, sizeof header)) {
        return false;
    }
    const unsigned depth = header[10] == 255 ? 16 : (header[10] & 0x7f) + 1;
    size = {ofBigEndian(header + 4, 4), ofBigEndian(header, 4),
            jpeg2000DecodedBits(ofBigEndian(header + 8, 2), depth)};
    return true;
}

}  // namespace

bool ofReadWbmpHeader(ofFileByteReader& file, uint32_t& width, uint32_t& height) {
    uint32_t type = 0;
    return readWbmpNumber(file, type) && type == 0 && file.next() == 0 &&
           readWbmpNumber(file, width) && readWbmpNumber(file, height);
}

bool ofHasHeaderSizeReader(FREE_IMAGE_FORMAT format) {
    return format == FIF_WBMP || format == FIF_J2K || format == FIF_JP2;
}

bool ofReadHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size) {
    ofFileByteReader file(path);
    switch (format) {
        case FIF_WBMP:
            return readWbmpSize(file, size);
        case FIF_J2K:
            return readCodestreamSize(file, size);
        case FIF_JP2:
            return readJp2Size(file, size);
        default:
            return false;
    }
}

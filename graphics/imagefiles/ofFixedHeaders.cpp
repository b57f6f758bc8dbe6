#include "ofFixedHeaders.h"

namespace {

const uint32_t ddsPixelsInRgb = 0x40;
const uint32_t ddsPixelsInFourCC = 0x4;

uint32_t fourCC(const char* code) {
    return ofLittleEndian(reinterpret_cast<const uint8_t*>(code), 4);
}

// FreeImage decodes one channel as grey, three as colour, and two or four with alpha.
unsigned sgiDecodedBits(unsigned channels) {
    return channels == 1 ? 8 : channels == 3 ? 24 : 32;
}

const uint32_t sunRasterMapOfRgb = 1;
const uint32_t sunRasterRawMap = 2;

// The decoder reads whole red, green and blue thirds of an RGB map, and a raw map whole.
uint64_t sunRasterMapBytes(const ofSunRasterHeader& header) {
    if (header.mapType == sunRasterMapOfRgb) {
        return header.mapLength / 3 * 3;
    }
    return header.mapType == sunRasterRawMap ? header.mapLength : 0;
}

}  // namespace

bool ofReadDdsSurface(ofFileByteReader& file, ofDdsSurface& surface) {
    uint8_t b[ofDdsHeaderBytes];
    if (!file.read(b, sizeof b)) {
        return false;
    }
    surface = {ofLittleEndian(b + 8, 4),  ofLittleEndian(b + 12, 4), ofLittleEndian(b + 16, 4),
               ofLittleEndian(b + 20, 4), ofLittleEndian(b + 80, 4), ofLittleEndian(b + 84, 4),
               ofLittleEndian(b + 88, 4)};
    return true;
}

bool ofDdsUncompressed(const ofDdsSurface& surface) {
    return (surface.pixelFlags & ddsPixelsInRgb) != 0;
}

uint64_t ofDdsBlockBytes(const ofDdsSurface& surface) {
    if (ofDdsUncompressed(surface) || (surface.pixelFlags & ddsPixelsInFourCC) == 0) {
        return 0;
    }
    if (surface.fourCC == fourCC("DXT1")) {
        return 8;
    }
    return surface.fourCC == fourCC("DXT3") || surface.fourCC == fourCC("DXT5") ? 16 : 0;
}

bool ofReadSgiHeader(ofFileByteReader& file, ofSgiHeader& header) {
    // The magic number, storage, bytes a channel, dimensions, then width, height and channels.
    uint8_t b[12];
    if (!file.read(b, sizeof b)) {
        return false;
    }
    const uint32_t dimensions = ofBigEndian(b + 4, 2);
    header = {b[2] == 1, b[3], ofBigEndian(b + 6, 2), dimensions < 2 ? 1 : ofBigEndian(b + 8, 2),
              dimensions < 3 ? 1 : ofBigEndian(b + 10, 2)};
    return true;
}

bool ofReadSunRasterHeader(ofFileByteReader& file, ofSunRasterHeader& header) {
    // The magic number, then big-endian words: width, height, depth, data length (unused),
    // type, colour map type and colour map length.
    uint8_t b[ofSunRasterHeaderBytes];
    if (!file.read(b, sizeof b)) {
        return false;
    }
    header = {ofBigEndian(b + 4, 4),  ofBigEndian(b + 8, 4),  ofBigEndian(b + 12, 4),
              ofBigEndian(b + 20, 4), ofBigEndian(b + 24, 4), ofBigEndian(b + 28, 4)};
    return true;
}

uint64_t ofSunRasterPixelsOffset(const ofSunRasterHeader& header) {
    return ofSunRasterHeaderBytes + sunRasterMapBytes(header);
}

// Rows are padded to 16 bits; the decoder reads that padding after a row of an odd width (an
// odd number of bytes for bitmaps), whatever the depth.
uint64_t ofSunRasterPixelBytes(const ofSunRasterHeader& header) {
    const uint64_t width = header.width;
    const uint64_t lineBytes = header.depth == 1 ? (width + 7) / 8 : width;
    const uint64_t dataBytes = header.depth == 1 ? lineBytes : width * header.depth / 8;
    return (dataBytes + (lineBytes & 0xffff) % 2) * header.height;
}

bool ofHasFixedHeaderSize(FREE_IMAGE_FORMAT format) {
    return format == FIF_DDS || format == FIF_SGI || format == FIF_RAS;
}

bool ofFixedHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size) {
    ofFileByteReader file(path);
    ofDdsSurface dds;
    ofSgiHeader sgi;
    ofSunRasterHeader sun;
    if (format == FIF_DDS && ofReadDdsSurface(file, dds)) {
        // Compressed surfaces decode to 32 bits, the others to at most that.
        size = {dds.width, dds.height, 32};
        return true;
    }
    if (format == FIF_SGI && ofReadSgiHeader(file, sgi)) {
        size = {sgi.width, sgi.height, sgiDecodedBits(sgi.channels)};
        return true;
    }
    if (format == FIF_RAS && ofReadSunRasterHeader(file, sun)) {
        size = {sun.width, sun.height, sun.depth};
        return true;
    }
    return false;
}

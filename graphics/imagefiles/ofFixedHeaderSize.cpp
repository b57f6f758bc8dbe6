#include "ofFixedHeaderSize.h"

#include <cstdint>

#include "ofFileByteReader.h"

namespace {

// "DDS ", then the surface description: its size, flags, height and width.
const int ddsHeaderBytes = 20;
// The magic number, storage, bytes a channel, dimensions, then width, height and channels.
const int sgiHeaderBytes = 12;

// FreeImage decodes one channel as grey, three as colour, and two or four with alpha.
unsigned sgiDecodedBits(unsigned channels) {
    return channels == 1 ? 8 : channels == 3 ? 24 : 32;
}

}  // namespace

bool ofFixedHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, unsigned& width,
                       unsigned& height, unsigned& bitsPerPixel) {
    ofFileByteReader file(path);
    uint8_t header[ddsHeaderBytes];
    if (format == FIF_DDS && file.read(header, ddsHeaderBytes)) {
        height = ofLittleEndian(header + 12, 4);
        width = ofLittleEndian(header + 16, 4);
        bitsPerPixel = 32;  // compressed surfaces decode to 32 bits, the others to at most that
        return true;
    }
    if (format == FIF_SGI && file.read(header, sgiHeaderBytes)) {
        width = ofBigEndian(header + 6, 2);
        height = ofBigEndian(header + 8, 2);
        bitsPerPixel = sgiDecodedBits(ofBigEndian(header + 10, 2));
        return true;
    }
    return false;
}

#include "ofTgaFileCheck.h"

#include <algorithm>
#include <cstdint>

#include "ofFileByteReader.h"
#include "ofLog.h"
#include "ofRunLengthChecks.h"

namespace {

struct TgaHeader {
    int idLength;
    int colourMapType;
    int imageType;
    int colourMapLength;
    int colourMapBits;
    int width;
    int height;
    int depth;
};

const int headerBytes = 18;
// A TGA 2.0 file ends in a footer: the extension area's offset, the developer area's, and this.
const char signature[] = "TRUEVISION-XFILE.";
const uint64_t footerBytes = 8 + sizeof signature;
const uint64_t extensionAreaBytes = 495;
const uint64_t postageStampOffsetAt = 486;

bool readHeader(ofFileByteReader& file, TgaHeader& header) {
    uint8_t b[headerBytes];
    if (!file.read(b, headerBytes)) {
        return false;
    }
    const auto word = [&b](int at) { return static_cast<int>(ofLittleEndian(b + at, 2)); };
    header = {b[0], b[1], b[2], word(5), b[7], word(12), word(14), b[16]};
    return true;
}

// Colour-mapped, true-colour and grey pictures in run-length packets.
bool isRunLength(const TgaHeader& header) {
    return header.imageType >= 9 && header.imageType <= 11;
}

// Bytes of one pixel in the file; 0 for a depth the decoder refuses anyway.
int filePixelBytes(int depth) {
    switch (depth) {
        case 8:
            return 1;
        case 15:
        case 16:
            return 2;
        case 24:
            return 3;
        case 32:
            return 4;
        default:
            return 0;
    }
}

// Where the decoder starts on the pixels: it skips the colour map only for 8- and 16-bit
// pictures, and rounds its size differently for each.
uint64_t packetsOffset(const TgaHeader& header) {
    const uint64_t offset = headerBytes + header.idLength;
    if (header.colourMapType == 0) {
        return offset;
    }
    const uint64_t entries = header.colourMapLength;
    if (header.depth == 8) {
        return offset + entries * header.colourMapBits / 8;
    }
    if (header.depth == 15 || header.depth == 16) {
        return offset + entries * ((header.colourMapBits + 7) / 8);
    }
    return offset;
}

// Each packet must lie inside the file and end within the picture's pixels.
bool packetsFill(ofFileByteReader& file, uint64_t pixels, int pixelBytes) {
    uint64_t filled = 0;
    while (filled < pixels) {
        const int packet = file.next();
        if (packet < 0) {
            return false;
        }
        const uint64_t count = (packet & 0x7f) + 1;
        const bool repeated = (packet & 0x80) != 0;
        if (count > pixels - filled || !file.skip(repeated ? pixelBytes : count * pixelBytes)) {
            return false;
        }
        filled += count;
    }
    return true;
}

// Colour-mapped, true-colour and grey pictures stored pixel by pixel.
bool isUncompressed(const TgaHeader& header) {
    return header.imageType >= 1 && header.imageType <= 3;
}

bool runLengthDataFits(ofFileByteReader& file, const TgaHeader& header, int pixelBytes) {
    const uint64_t offset = packetsOffset(header);
    if (header.width == 0 || header.height == 0 || offset >= file.size()) {
        return false;
    }
    // The decoder caches (data bytes / height) bytes at a time and reads a pixel from the cache.
    if ((file.size() - offset) / header.height < static_cast<uint64_t>(pixelBytes)) {
        return false;
    }
    return file.seek(offset) &&
           packetsFill(file, static_cast<uint64_t>(header.width) * header.height, pixelBytes);
}

uint32_t readLittleEndian32(ofFileByteReader& file) {
    uint8_t b[4] = {};
    file.read(b, sizeof b);
    return ofLittleEndian(b, 4);
}

bool hasFooter(ofFileByteReader& file) {
    char tail[sizeof signature] = {};
    return file.size() >= sizeof signature && file.seek(file.size() - sizeof signature) &&
           file.read(reinterpret_cast<uint8_t*>(tail), sizeof tail) &&
           std::equal(tail, tail + sizeof tail, signature);
}

// The stamp's width and height bytes, then its pixels, all before the footer.
bool postageStampFits(ofFileByteReader& file, uint64_t stampOffset, uint64_t footerOffset,
                      int depth) {
    if (stampOffset == 0 || stampOffset >= footerOffset) {
        return true;  // the decoder looks for none
    }
    uint8_t size[2] = {};
    if (footerOffset - stampOffset < 2 || !file.seek(stampOffset) || !file.read(size, 2)) {
        return false;
    }
    const uint64_t rowBytes = static_cast<uint64_t>(depth) * size[0] / 8;
    return rowBytes * size[1] <= footerOffset - stampOffset - 2;
}

// The footer, the extension area it points to and the postage stamp that points to, in the file.
bool footerFits(ofFileByteReader& file, int depth) {
    if (!hasFooter(file)) {
        return true;
    }
    if (file.size() < headerBytes + footerBytes) {
        return false;
    }
    const uint64_t footerOffset = file.size() - footerBytes;
    file.seek(footerOffset);
    const uint64_t extensionOffset = readLittleEndian32(file);
    if (extensionOffset == 0) {
        return true;
    }
    if (extensionOffset + extensionAreaBytes > file.size() ||
        !file.seek(extensionOffset + postageStampOffsetAt)) {
        return false;
    }
    return postageStampFits(file, readLittleEndian32(file), footerOffset, depth);
}

}  // namespace

std::optional<uint64_t> ofTgaLeastLength(ofFileByteReader& file) {
    TgaHeader header{};
    const int pixelBytes = readHeader(file, header) ? filePixelBytes(header.depth) : 0;
    if (!isUncompressed(header) || pixelBytes == 0) {
        return std::nullopt;
    }
    const uint64_t pixels = static_cast<uint64_t>(header.width) * header.height;
    return packetsOffset(header) + pixels * pixelBytes;
}

bool ofTgaSafeToDecode(const std::string& path) {
    ofFileByteReader file(path);
    TgaHeader header{};
    // A short header would reach the decoder as whatever its memory held.
    if (!readHeader(file, header) || !footerFits(file, header.depth)) {
        ofWriteLog(OF_ERROR, "error loading image - could not read %s", path.c_str());
        return false;
    }
    const int pixelBytes = filePixelBytes(header.depth);
    if (!isRunLength(header) || pixelBytes == 0 || runLengthDataFits(file, header, pixelBytes)) {
        return true;
    }
    ofLogRunLengthMisfit(path, header.width, header.height);
    return false;
}

#include "ofPnmHeaderCheck.h"

#include <climits>
#include <cstdint>

#include "ofFileByteReader.h"
#include "ofLog.h"

namespace {

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Skips what the decoder skips before a number: anything but digits, and comments from '#' to
// the end of the line. The first digit, or -1 at the end of the file.
int firstDigit(ofFileByteReader& file) {
    int c = file.next();
    while (c >= 0 && !isDigit(c)) {
        if (c == '#') {
            while (c >= 0 && c != '\n') {
                c = file.next();
            }
        }
        c = file.next();
    }
    return c;
}

// Reads the number starting here; false when it passes the largest int.
bool readNumber(ofFileByteReader& file, uint64_t& value) {
    value = 0;
    for (int c = firstDigit(file); isDigit(c); c = file.next()) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > INT_MAX) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ofReadPnmHeader(ofFileByteReader& file, ofPnmHeader& header) {
    uint8_t signature[2] = {};
    file.read(signature, sizeof signature);
    header.type = static_cast<char>(signature[1]);
    const bool bitmap = header.type == '1' || header.type == '4';
    return readNumber(file, header.width) && readNumber(file, header.height) &&
           (bitmap || readNumber(file, header.maxValue));
}

bool ofPnmHeaderNumbersFit(const std::string& path) {
    ofFileByteReader file(path);
    ofPnmHeader header;
    if (!ofReadPnmHeader(file, header)) {
        ofWriteLog(OF_ERROR, "error loading image - %s: its header holds a number too large",
                   path.c_str());
        return false;
    }
    return true;
}

bool ofIsPnm(FREE_IMAGE_FORMAT format) {
    return format == FIF_PBM || format == FIF_PBMRAW || format == FIF_PGM || format == FIF_PGMRAW ||
           format == FIF_PPM || format == FIF_PPMRAW;
}

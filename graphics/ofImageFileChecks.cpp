#include "ofImageFileChecks.h"

#include <algorithm>
#include <cstdint>

#include "ofGifFrameSize.h"
#include "ofLog.h"
#include "ofTgaFileCheck.h"

namespace {

const uint64_t maxSide = 16384;
const uint64_t maxPixels = uint64_t{256} << 20;
// Deep pictures (16 bits a channel, floating point) get no more memory than 32-bit ones.
const uint64_t maxDecodedBytes = maxPixels * 4;

struct PictureSize {
    uint64_t width = 0;
    uint64_t height = 0;
    uint64_t bitsPerPixel = 0;
};

// Formats whose size can be read without decoding: FreeImage loads most headers alone.
bool sizeReadable(FREE_IMAGE_FORMAT format) {
    return format == FIF_GIF || FreeImage_FIFSupportsNoPixels(format);
}

bool readSize(const std::string& path, FREE_IMAGE_FORMAT format, PictureSize& size) {
    if (format == FIF_GIF) {
        unsigned width = 0, height = 0;
        const bool read = ofGifFrameSize(path, width, height);
        size = {width, height, 8};
        return read;
    }
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (header == nullptr) {
        return false;
    }
    size = {FreeImage_GetWidth(header), FreeImage_GetHeight(header), FreeImage_GetBPP(header)};
    FreeImage_Unload(header);
    return true;
}

bool withinLimits(const PictureSize& size) {
    const uint64_t pixels = size.width * size.height;
    const uint64_t pixelBytes = std::max<uint64_t>(4, (size.bitsPerPixel + 7) / 8);
    return size.width <= maxSide && size.height <= maxSide && pixels <= maxPixels &&
           pixels * pixelBytes <= maxDecodedBytes;
}

// XBM's decoder overruns its line buffer on the stack with any line too long for it; the JNG and
// MNG chunk reader never stops on a file that ends early; the JPEG XR library ends the program
// on a failed assertion over a malformed file.
bool refusedFormat(FREE_IMAGE_FORMAT format) {
    return format == FIF_XBM || format == FIF_JNG || format == FIF_MNG || format == FIF_JXR;
}

bool sizeAllowed(const std::string& path, FREE_IMAGE_FORMAT format) {
    PictureSize size;
    if (!readSize(path, format, size)) {
        ofWriteLog(OF_ERROR, "error loading image - could not read %s", path.c_str());
        return false;
    }
    if (!withinLimits(size)) {
        ofWriteLog(OF_ERROR,
                   "error loading image - %s is too large: %llu by %llu pixels of %llu bits (at "
                   "most 16384 a side, 256 megapixels, 1 GB decoded)",
                   path.c_str(), static_cast<unsigned long long>(size.width),
                   static_cast<unsigned long long>(size.height),
                   static_cast<unsigned long long>(size.bitsPerPixel));
        return false;
    }
    return true;
}

}  // namespace

bool ofImageFileSafeToDecode(const std::string& path, FREE_IMAGE_FORMAT format) {
    if (refusedFormat(format)) {
        ofWriteLog(OF_ERROR, "error loading image - %s: %s files are not read", path.c_str(),
                   FreeImage_GetFormatFromFIF(format));
        return false;
    }
    // The TGA decoder trusts the file even while reading the header alone.
    if (format == FIF_TARGA && !ofTgaSafeToDecode(path)) {
        return false;
    }
    return !sizeReadable(format) || sizeAllowed(path, format);
}

#include "ofImageFileChecks.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ofFileByteReader.h"
#include "ofFixedHeaders.h"
#include "ofGifFrameSize.h"
#include "ofHeaderSizeReaders.h"
#include "ofLeastFileLengths.h"
#include "ofLog.h"
#include "ofPnmHeaderCheck.h"
#include "ofRunLengthChecks.h"
#include "ofTgaFileCheck.h"

namespace {

const uint64_t maxSide = 16384;
const uint64_t maxPixels = uint64_t{256} << 20;
// Deep pictures (16 bits a channel, floating point) get no more memory than 32-bit ones.
const uint64_t maxDecodedBytes = maxPixels * 4;

// Formats whose size can be read without decoding: FreeImage loads most headers alone, and
// a few others are read here.
bool sizeReadable(FREE_IMAGE_FORMAT format) {
    return format == FIF_GIF || ofHasFixedHeaderSize(format) || ofHasHeaderSizeReader(format) ||
           FreeImage_FIFSupportsNoPixels(format);
}

bool headerOnlySize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size) {
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (header == nullptr) {
        return false;
    }
    size = {FreeImage_GetWidth(header), FreeImage_GetHeight(header), FreeImage_GetBPP(header)};
    FreeImage_Unload(header);
    return true;
}

bool readSize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size) {
    if (format == FIF_GIF) {
        return ofGifFrameSize(path, size);
    }
    if (ofHasFixedHeaderSize(format)) {
        return ofFixedHeaderSize(path, format, size);
    }
    if (ofHasHeaderSizeReader(format)) {
        return ofReadHeaderSize(path, format, size);
    }
    return headerOnlySize(path, format, size);
}

bool withinLimits(const ofPictureSize& size) {
    const uint64_t pixels = uint64_t{size.width} * size.height;
    const uint64_t pixelBytes = std::max<uint64_t>(4, (uint64_t{size.bitsPerPixel} + 7) / 8);
    return size.width <= maxSide && size.height <= maxSide && pixels <= maxPixels &&
           pixels * pixelBytes <= maxDecodedBytes;
}

// Decoders that fuzzing broke in ways no check of the header can rule out: XBM's overruns its line
// buffer on the stack with any line too long for it; XPM's reads past a pixel row shorter than it
// declares, PCX's past a line narrower than the picture; TIFF's reads and writes past its strip
// buffer for some sample layouts; the run-length decoders of PSD and Radiance HDR run past their
// buffers (and an HDR picture, all floating point, could not be shown anyway, nor a PFM one, whose
// header reader overflows its int too); the JNG and MNG chunk reader never stops on a file that
// ends early, nor does OpenEXR on some short headers; the JPEG XR library ends the program on a
// failed assertion over a malformed file; the PICT decoder sizes its picture from the first pixel
// map deep in the drawing commands, not from the header, so a few bytes make it allocate
// gigabytes, and it loops for ever on a file without its 512-byte preamble; the IFF reader's
// run-length decoder writes past the line it fills, and its chunk loop, whose remaining length
// wraps past a chunk longer than the file, allocates the picture again for ever; the ICO
// reader reads an icon's pixels past the bitmap it allocated for them. (Camera raw
// files are not even recognised: see ofStartFreeImage.)
bool refusedFormat(FREE_IMAGE_FORMAT format) {
    switch (format) {
        case FIF_XBM:
        case FIF_XPM:
        case FIF_PCX:
        case FIF_TIFF:
        case FIF_PSD:
        case FIF_HDR:
        case FIF_PFM:
        case FIF_JNG:
        case FIF_MNG:
        case FIF_EXR:
        case FIF_JXR:
        case FIF_PICT:
        case FIF_LBM:
        case FIF_ICO:
            return true;
        default:
            return false;
    }
}

bool sizeAllowed(const std::string& path, FREE_IMAGE_FORMAT format) {
    ofPictureSize size;
    if (!readSize(path, format, size)) {
        ofWriteLog(OF_ERROR, "error loading image - could not read %s", path.c_str());
        return false;
    }
    if (!withinLimits(size)) {
        ofWriteLog(OF_ERROR,
                   "error loading image - %s is too large: %u by %u pixels of %u bits (at most "
                   "16384 a side, 256 megapixels, 1 GB decoded)",
                   path.c_str(), size.width, size.height, size.bitsPerPixel);
        return false;
    }
    return true;
}

// The decoder drops the partial blocks at the right and bottom edges of a DXT surface, and with
// them reads its rows of blocks out of step: the picture would come out cut short and garbled.
bool ddsBlocksWhole(const std::string& path) {
    ofFileByteReader file(path);
    ofDdsSurface surface;
    if (!ofReadDdsSurface(file, surface) || ofDdsBlockBytes(surface) == 0 ||
        (surface.width % 4 == 0 && surface.height % 4 == 0)) {
        return true;
    }
    ofWriteLog(OF_ERROR,
               "error loading image - %s: its %u by %u picture is not made of whole blocks of 4 "
               "by 4 pixels",
               path.c_str(), surface.width, surface.height);
    return false;
}

// A file shorter than the pixels its header declares is cut short, which the decoder would
// report as a success with blank rows, or is made to have it allocate a large picture from a
// few bytes.
bool holdsItsPixels(const std::string& path, FREE_IMAGE_FORMAT format) {
    ofFileByteReader file(path);
    const std::optional<uint64_t> length = ofLeastFileLength(file, format);
    if (length && file.size() < *length) {
        ofWriteLog(OF_ERROR,
                   "error loading image - %s is shorter than the pixels its header declares",
                   path.c_str());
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
    if (ofIsPnm(format) && !ofPnmHeaderNumbersFit(path)) {
        return false;
    }
    if (sizeReadable(format) && !sizeAllowed(path, format)) {
        return false;
    }
    if (format == FIF_DDS && !ddsBlocksWhole(path)) {
        return false;
    }
    if ((format == FIF_CUT && !ofCutPacketsFit(path)) ||
        (format == FIF_RAS && !ofSunRasterRunsFit(path))) {
        return false;
    }
    return holdsItsPixels(path, format);
}

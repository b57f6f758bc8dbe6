/*
 * ofImage keeps its pixels in an ofPixelBlock, tightly packed, top row first and in red-green-blue
 * order, plus an optional texture. Loading, saving, rescaling and type conversion all pass through
 * FreeImage bitmaps, bridged by pixelsToBitmap and bitmapToPixels. Red and blue are exchanged
 * where the library's blue-first order matters. Mutating paths that succeed end with update(),
 * which uploads to the texture and refreshes the public size and type fields. When the size or
 * format changes, allocateTextureIfEnabled must run before it. Both constructors start the image
 * library.
 */
#include "ofImage.h"

#include <FreeImage.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <utility>
#include <vector>

#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofFreeImage.h"
#include "imagefiles/ofImageFileChecks.h"
#include "ofLog.h"

namespace {

// Bits a pixel of an image type; 0 for a type that does not exist.
int bitsForType(int imageType) {
    // Yields 0 for anything but the three known types; the callers use that to reject bad
    // arguments.
    switch (imageType) {
        case OF_TYPE_GREY:
            return 8;
        case OF_TYPE_COLOUR:
            return 24;
        case OF_TYPE_COLOUR_ALPHA:
            return 32;
        default:
            return 0;
    }
}

int typeForBits(int pixelBits) {
    switch (pixelBits) {
        case 8:
            return OF_TYPE_GREY;
        case 24:
            return OF_TYPE_COLOUR;
        case 32:
            return OF_TYPE_COLOUR_ALPHA;
        default:
            return OF_TYPE_NONE;
    }
}

int formatForType(int imageType) {
    switch (imageType) {
        case OF_TYPE_COLOUR:
            return GL_RGB;
        case OF_TYPE_COLOUR_ALPHA:
            return GL_RGBA;
        default:
            // Grey and any unknown type both map to luminance.
            return GL_LUMINANCE;
    }
}

// The buffer size of width x height pixels; false when negative, or beyond what the
// int sizes and row pitches of FreeImage and GL can address.
bool checkedBufferSize(int width, int height, int pixelBytes, size_t& bytes) {
    if (width < 0 || height < 0) {
        return false;
    }
    // 64-bit arithmetic so that the product cannot overflow. For example, 30000 x 30000 x 4 is
    // 3.6e9, which exceeds INT_MAX and is rejected.
    const int64_t pixels = int64_t{width} * height;
    if (pixels > INT_MAX || pixels * pixelBytes > INT_MAX) {
        return false;
    }
    bytes = static_cast<size_t>(pixels * pixelBytes);
    return true;
}

size_t bufferSize(const ofPixelBlock& block) {
    return static_cast<size_t>(block.width) * static_cast<size_t>(block.height) *
           static_cast<size_t>(block.pixelBytes);
}

void releasePixels(ofPixelBlock& block) {
    // Resets every field to the default block, so allocated is cleared along with the pointer.
    delete[] block.pixels;
    block = ofPixelBlock();
}

// FreeImage keeps colour as blue, green, red (alpha); the block as red, green, blue (alpha).
void exchangeRedBlue(ofPixelBlock& block) {
    // Grey has no channels to swap.
    if (block.pixelBytes != 3 && block.pixelBytes != 4) {
        return;
    }
    unsigned char* pixel = block.pixels;
    const size_t count = static_cast<size_t>(block.width) * static_cast<size_t>(block.height);
    for (size_t i = 0; i < count; ++i, pixel += block.pixelBytes) {
        std::swap(pixel[0], pixel[2]);
    }
}

// GL reads rows from the bottom up; the block keeps the top row first.
void flipRows(ofPixelBlock& block) {
    const size_t rowBytes = static_cast<size_t>(block.width) * block.pixelBytes;
    std::vector<unsigned char> row(rowBytes);
    for (int i = 0; i < block.height / 2; ++i) {
        // Row pointers come from size_t offsets; the middle row of an odd height stays in place.
        unsigned char* upper = block.pixels + i * rowBytes;
        unsigned char* lower = block.pixels + (block.height - 1 - i) * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
}

// The format of an existing file from its header, else the one its name gives.
FREE_IMAGE_FORMAT formatOf(const std::string& path) {
    // The header is sniffed first, so a file's content outranks its extension.
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) {
        format = FreeImage_GetFIFFromFilename(path.c_str());
    }
    return format;
}

// 24- and 32-bit colour and 8-bit grey (black at 0) are read as they are.
bool keepsDepth(FIBITMAP* bitmap) {
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP) {
        return false;
    }
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    return bpp == 24 || bpp == 32 || (bpp == 8 && FreeImage_GetColorType(bitmap) == FIC_MINISBLACK);
}

// Grey with white at 0 would come out inverted: it becomes grey with black at 0. Every
// other depth becomes 24-bit colour. Null when the library cannot convert it.
FIBITMAP* convertedForBlock(FIBITMAP* bitmap) {
    if (FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 8 &&
        FreeImage_GetColorType(bitmap) == FIC_MINISWHITE) {
        // Any other depth, including palettes, 16-bit and non-bitmap types, goes to 24-bit colour.
        return FreeImage_ConvertToGreyscale(bitmap);
    }
    return FreeImage_ConvertTo24Bits(bitmap);
}

void unload(FIBITMAP* bitmap) {
    if (bitmap != nullptr) {
        FreeImage_Unload(bitmap);
    }
}

}  // namespace

// Starting the library here means any image can decode without a separate setup call.
ofImage::ofImage() {
    ofStartFreeImage();
}

ofImage::ofImage(const ofImage& source) {
    ofStartFreeImage();
    // copyFrom also updates when the source has pixels; this call refreshes the fields when it
    // does not.
    copyFrom(source);
    update();
}

ofImage& ofImage::operator=(const ofImage& source) {
    // Assigning an image to itself returns early inside copyFrom and just re-uploads.
    copyFrom(source);
    update();
    return *this;
}

ofImage::~ofImage() {
    clear();
}

bool ofImage::allocatePixelBlock(ofPixelBlock& block, int width, int height, int pixelBits) {
    // The same size and depth reuse the buffer as it is, including its old contents.
    if (block.allocated && block.width == width && block.height == height &&
        block.pixelBits == pixelBits) {
        return true;
    }
    const int imageType = typeForBits(pixelBits);
    size_t bytes = 0;
    if (imageType == OF_TYPE_NONE || !checkedBufferSize(width, height, pixelBits / 8, bytes)) {
        return false;
    }
    // The new buffer is obtained before the old one is released, so a failure leaves the block
    // untouched.
    unsigned char* pixels = new (std::nothrow) unsigned char[bytes];
    if (pixels == nullptr) {
        return false;
    }
    releasePixels(block);
    block.pixels = pixels;
    block.width = width;
    block.height = height;
    block.pixelBits = pixelBits;
    block.pixelBytes = pixelBits / 8;
    block.dataFormat = formatForType(imageType);
    block.imageType = imageType;
    block.allocated = true;
    return true;
}

FIBITMAP* ofImage::pixelsToBitmap(const ofPixelBlock& block) {
    // The pitch is width times bytes, with no padding, and TRUE marks the rows as top-down,
    // matching the block.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(block.pixels, block.width, block.height,
                                                    block.width * block.pixelBytes, block.pixelBits,
                                                    0, 0, 0, TRUE);
    // Gives grey bitmaps an identity ramp palette, so index i shows as grey level i.
    if (bitmap != nullptr && block.imageType == OF_TYPE_GREY) {
        RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        for (int i = 0; i < 256; ++i) {
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = static_cast<BYTE>(i);
        }
    }
    return bitmap;
}

bool ofImage::bitmapToPixels(FIBITMAP* bitmap, ofPixelBlock& block) {
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    const int bpp = static_cast<int>(FreeImage_GetBPP(bitmap));
    // A block that already has this size and depth is overwritten in place.
    if (!allocatePixelBlock(block, width, height, bpp)) {
        return false;
    }
    // TRUE again writes the rows top-down. The bytes come out in the library's order; callers
    // exchange them only where that matters.
    FreeImage_ConvertToRawBits(block.pixels, bitmap, width * (bpp / 8), bpp, 0x00FF0000, 0x0000FF00,
                               0x000000FF, TRUE);
    return true;
}

// The bitmap gets true colours; the block ends as it began.
FIBITMAP* ofImage::pixelsToBitmapInLibraryOrder(ofPixelBlock& block) {
    // Swapped and swapped back, so the caller's block is unchanged after the bitmap copy.
    exchangeRedBlue(block);
    FIBITMAP* bitmap = pixelsToBitmap(block);
    exchangeRedBlue(block);
    return bitmap;
}

void ofImage::allocate(int width, int height, int imageType) {
    const int bits = bitsForType(imageType);
    if (bits == 0) {
        ofWriteLog(OF_ERROR, "error = bad imageType in ofImage::allocate");
        return;
    }
    if (!allocatePixelBlock(pixelBlock, width, height, bits)) {
        ofWriteLog(OF_ERROR, "error = bad size in ofImage::allocate");
        return;
    }
    // The texture must exist at the new size before update() uploads into it.
    allocateTextureIfEnabled();
    update();
}

void ofImage::setFromPixels(const unsigned char* source, int width, int height, int imageType,
                            bool rgbOrder) {
    size_t bytes = 0;
    const int bits = bitsForType(imageType);
    if (bits == 0) {
        ofWriteLog(OF_ERROR, "error = bad imageType in ofImage::setFromPixels");
        return;
    }
    // Everything is validated before the current image is touched. The source must hold width *
    // height * bytes-per-pixel bytes.
    if (source == nullptr || !checkedBufferSize(width, height, bits / 8, bytes)) {
        ofWriteLog(OF_ERROR, "error = bad pixels in ofImage::setFromPixels");
        return;
    }
    // Reallocates only when the size or type differs; an equal shape reuses the buffer.
    if (!pixelBlock.allocated) {
        allocate(width, height, imageType);
    } else if (this->width != width || this->height != height || type != imageType) {
        clear();
        allocate(width, height, imageType);
    }
    // allocate can fail on memory and leave the image empty; nothing is copied then.
    if (!pixelBlock.allocated) {
        return;
    }
    std::memcpy(pixelBlock.pixels, source, bytes);
    if (!rgbOrder) {
        // With rgbOrder false, the source is taken as blue-first and exchanged in place after the
        // copy.
        exchangeRedBlue(pixelBlock);
    }
    update();
}

bool ofImage::loadFromFile(std::string fileName) {
    bool read = false;
    // FreeImage's decoders and conversions allocate with new too: running out of memory ends
    // this load, not the program. The block is replaced only at the end of a load that worked.
    try {
        read = loadPixels(fileName, pixelBlock);
    } catch (const std::bad_alloc&) {
        ofWriteLog(OF_ERROR, "error loading image - out of memory for %s", fileName.c_str());
    }
    // After a failed load, the old pixels and texture stay as they were.
    if (read) {
        allocateTextureIfEnabled();
        update();
    }
    return read;
}

bool ofImage::loadPixels(std::string fileName, ofPixelBlock& block) {
    const std::string path = ofResolveDataPath(fileName, false);
    const FREE_IMAGE_FORMAT format = formatOf(path);
    // The checks short-circuit in order: the file opens, the format is known and readable, and
    // ofImageFileSafeToDecode accepts the path before any decoding.
    if (!std::ifstream(path).is_open() || format == FIF_UNKNOWN ||
        !FreeImage_FIFSupportsReading(format) || !ofImageFileSafeToDecode(path, format)) {
        return false;
    }
    FIBITMAP* bitmap = FreeImage_Load(format, path.c_str(), 0);
    // Converts only depths the block cannot hold directly; the original is unloaded right away.
    if (bitmap != nullptr && !keepsDepth(bitmap)) {
        FIBITMAP* converted = convertedForBlock(bitmap);
        FreeImage_Unload(bitmap);
        bitmap = converted;
    }
    // The block is touched only once the picture is there in a depth it can hold.
    const bool read = bitmap != nullptr && bitmapToPixels(bitmap, block);
    if (read) {
        // FreeImage gives blue first; the block wants red first.
        exchangeRedBlue(block);
    } else {
        ofWriteLog(OF_ERROR, "error loading image - could not read %s", path.c_str());
    }
    // Tolerates null, so a failed load or conversion still releases any bitmap.
    unload(bitmap);
    return read;
}

void ofImage::saveToFile(std::string fileName) {
    savePixels(fileName, pixelBlock);
}

void ofImage::savePixels(std::string fileName, ofPixelBlock& block) {
    if (!block.allocated) {
        ofWriteLog(OF_ERROR, "error saving image - pixels aren't allocated");
        return;
    }
    // Built before the format check, and unloaded on every path below.
    FIBITMAP* bitmap = pixelsToBitmapInLibraryOrder(block);
    const std::string path = ofResolveDataPath(fileName, false);
    // An existing file keeps its format, whatever the name says.
    const FREE_IMAGE_FORMAT format = formatOf(path);
    // FreeImage_Save runs only when every earlier test passed. A new file takes its format from
    // its name.
    const bool saved = bitmap != nullptr && format != FIF_UNKNOWN &&
                       FreeImage_FIFSupportsWriting(format) &&
                       FreeImage_Save(format, bitmap, path.c_str(), 0);
    if (!saved) {
        ofWriteLog(OF_ERROR, "error saving image - could not write %s", path.c_str());
    }
    unload(bitmap);
}

void ofImage::resize(int newWidth, int newHeight) {
    // On failure the old pixels remain and the texture is not touched.
    if (!rescalePixels(pixelBlock, newWidth, newHeight)) {
        ofWriteLog(OF_ERROR, "error resizing image - pixels left as they were");
        return;
    }
    allocateTextureIfEnabled();
    update();
}

bool ofImage::rescalePixels(ofPixelBlock& block, int newWidth, int newHeight) {
    if (!block.allocated) {
        return false;
    }
    // The block goes through in its own byte order. Bicubic scaling treats each channel alike, so
    // the order comes back unchanged with no exchange.
    FIBITMAP* bitmap = pixelsToBitmap(block);
    FIBITMAP* scaled = nullptr;
    if (bitmap != nullptr) {
        scaled = FreeImage_Rescale(bitmap, newWidth, newHeight, FILTER_BICUBIC);
    }
    // bitmapToPixels reallocates the block at the new size; until then the old pixels survive a
    // failed rescale.
    const bool rescaled = scaled != nullptr && bitmapToPixels(scaled, block);
    unload(bitmap);
    unload(scaled);
    return rescaled;
}

void ofImage::convertImageType(int imageType) {
    if (bitsForType(imageType) == 0) {
        ofWriteLog(OF_ERROR, "error = bad imageType in ofImage::convertImageType");
        return;
    }
    if (!convertPixels(pixelBlock, imageType)) {
        ofWriteLog(OF_ERROR, "error converting image - pixels left as they were");
        return;
    }
    update();
}

bool ofImage::convertPixels(ofPixelBlock& block, int newType) {
    // The same type succeeds at once, even when nothing is allocated.
    if (block.imageType == newType) {
        return true;
    }
    if (!block.allocated) {
        return false;
    }
    // The grey weights need the colours in the library's order.
    FIBITMAP* bitmap =
        newType == OF_TYPE_GREY ? pixelsToBitmapInLibraryOrder(block) : pixelsToBitmap(block);
    FIBITMAP* converted = nullptr;
    if (bitmap != nullptr) {
        if (newType == OF_TYPE_GREY) {
            converted = FreeImage_ConvertToGreyscale(bitmap);
        } else if (newType == OF_TYPE_COLOUR) {
            converted = FreeImage_ConvertTo24Bits(bitmap);
        } else {
            converted = FreeImage_ConvertTo32Bits(bitmap);
        }
    }
    // When the conversion succeeds and the type value rises, the texture is reallocated in the new
    // format before update() uploads into it.
    const bool growing = newType > block.imageType;
    const bool done = converted != nullptr && bitmapToPixels(converted, block);
    if (done && growing) {
        texture.clear();
        texture.allocate(block.width, block.height, formatForType(newType));
    }
    unload(bitmap);
    unload(converted);
    return done;
}

// Grabs a w x h region at (x, y) measured from the window's top left into the pixels, reusing an
// allocated image by resizing it.
void ofImage::captureScreen(int x, int y, int w, int h) {
    if (!pixelBlock.allocated) {
        allocate(w, h, OF_TYPE_COLOUR);
    } else if (width != w || height != h) {
        resize(w, h);
    }
    // Reading into a buffer of another size would write past it.
    if (!pixelBlock.allocated || pixelBlock.width != w || pixelBlock.height != h) {
        return;
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts y from the bottom. In a 600-pixel window, y = 100 and h = 50 read rows 450 to 499
    // from the bottom, which are rows 100 to 149 from the top.
    glReadPixels(x, ofWindowHeight() - y - h, w, h, pixelBlock.dataFormat, GL_UNSIGNED_BYTE,
                 pixelBlock.pixels);
    glPopClientAttrib();
    // glReadPixels fills bottom row first; the block keeps the top row first.
    flipRows(pixelBlock);
    update();
}

// A new texture sized and formatted for the pixels; allocating replaces the old one.
void ofImage::allocateTextureIfEnabled() {
    if (textureEnabled) {
        texture.allocate(pixelBlock.width, pixelBlock.height, pixelBlock.dataFormat);
    }
}

// Copies the size and type even when nothing is allocated, so the public fields reflect an empty
// block.
void ofImage::update() {
    if (pixelBlock.allocated && textureEnabled) {
        texture.uploadPixels(pixelBlock.pixels, pixelBlock.width, pixelBlock.height,
                             pixelBlock.dataFormat);
    }
    width = pixelBlock.width;
    height = pixelBlock.height;
    pixelBits = pixelBlock.pixelBits;
    type = pixelBlock.imageType;
}

void ofImage::clear() {
    releasePixels(pixelBlock);
    if (textureEnabled) {
        texture.clear();
    }
    width = height = pixelBits = 0;
    type = OF_TYPE_NONE;
    // Clearing also turns the texture back on, so a later load gets a texture again.
    textureEnabled = true;
}

void ofImage::copyFrom(const ofImage& source) {
    if (&source == this) {
        return;
    }
    const ofPixelBlock& from = source.pixelBlock;
    // An empty source empties the target but carries over its texture setting.
    if (!from.allocated) {
        clear();
        textureEnabled = source.textureEnabled;
        return;
    }
    // On failure the target keeps its previous pixels.
    if (!allocatePixelBlock(pixelBlock, from.width, from.height, from.pixelBits)) {
        ofWriteLog(OF_ERROR, "error copying image - no memory for the pixels");
        return;
    }
    // The sizes now match, so the source's byte count fits the target's buffer.
    std::memcpy(pixelBlock.pixels, from.pixels, bufferSize(from));
    texture.clear();
    textureEnabled = source.textureEnabled;
    allocateTextureIfEnabled();
    update();
}

void ofImage::draw(float x, float y) {
    // Drawn at the image's own pixel size.
    draw(x, y, static_cast<float>(pixelBlock.width), static_cast<float>(pixelBlock.height));
}

void ofImage::draw(float x, float y, float w, float h) {
    // With the texture disabled, drawing and the anchor calls below do nothing.
    if (textureEnabled) {
        texture.draw(x, y, w, h);
    }
}

float ofImage::getHeight() {
    return static_cast<float>(height);
}

float ofImage::getWidth() {
    return static_cast<float>(width);
}

void ofImage::setAnchorFraction(float xFraction, float yFraction) {
    if (textureEnabled) {
        texture.setAnchorFraction(xFraction, yFraction);
    }
}

void ofImage::setAnchorPixels(float x, float y) {
    if (textureEnabled) {
        texture.setAnchorPixels(x, y);
    }
}

void ofImage::clearAnchor() {
    if (textureEnabled) {
        texture.clearAnchor();
    }
}

void ofImage::setTextureEnabled(bool enabled) {
    textureEnabled = enabled;
}

ofTexture& ofImage::getTextureReference() {
    // Only warns; the reference is returned either way.
    if (!texture.allocated()) {
        ofWriteLog(OF_WARNING, "ofImage - getTextureReference - texture is not allocated");
    }
    return texture;
}

// Any call that reallocates the block can replace the buffer behind this pointer, so it should not
// be held across such a call.
unsigned char* ofImage::getPixelBuffer() {
    return pixelBlock.pixels;
}

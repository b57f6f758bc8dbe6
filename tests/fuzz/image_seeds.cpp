// Writes small valid pictures, in every depth and a few save options of each format FreeImage can
// write, as starting points for the image fuzz target: <folder>/<FORMAT>/<name>.
#include <FreeImage.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Size {
    int width, height;
};

// Sizes run from a single pixel up to 64 by 48 and include one with an odd width and height.
const Size sizes[] = {{1, 1}, {7, 5}, {16, 16}, {64, 48}};

// Save options worth a seed of their own: compressed and interlaced variants.
std::vector<int> saveOptions(FREE_IMAGE_FORMAT format) {
    // Each value in the list gives one file; formats not named here are saved only with options 0.
    switch (format) {
        case FIF_TARGA:
            return {0, TARGA_SAVE_RLE};
        case FIF_BMP:
            return {0, BMP_SAVE_RLE};
        case FIF_PNG:
            return {0, PNG_INTERLACED};
        case FIF_JPEG:
            return {0, JPEG_PROGRESSIVE};
        case FIF_TIFF:
            return {TIFF_NONE, TIFF_LZW, TIFF_PACKBITS, TIFF_ADOBE_DEFLATE};
        default:
            return {0};
    }
}

// A picture with a gradient in every channel; palettes ramp through the colours.
FIBITMAP* picture(Size size, int bpp) {
    // Palette bitmaps get the palette filled below; when FreeImage_GetPalette gives null, the loop
    // condition fails at once.
    FIBITMAP* bitmap = FreeImage_Allocate(size.width, size.height, bpp);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    for (unsigned i = 0; palette != nullptr && i < FreeImage_GetColorsUsed(bitmap); ++i) {
        // The BYTE casts wrap the products, so entry i = 10 gets red 370 - 256 = 114.
        palette[i] = RGBQUAD{BYTE(i * 37), BYTE(255 - i * 11), BYTE(i * 5), 0};
    }
    for (int y = 0; y < size.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        // FreeImage_GetLine is the row width in bytes, so every byte of a row is filled at any
        // depth; for example, 7 pixels at 24 bits make 21 bytes.
        for (unsigned x = 0; x < FreeImage_GetLine(bitmap); ++x) {
            row[x] = static_cast<BYTE>(x * 13 + y * 29);
        }
    }
    return bitmap;
}

// A floating-point colour picture for the formats that store only those.
FIBITMAP* floatPicture(Size size) {
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        FIRGBF* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < size.width; ++x) {
            row[x] = FIRGBF{x * 0.1f, y * 0.2f, 0.5f};
        }
    }
    return bitmap;
}

void save(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int options, const std::string& name,
          const std::filesystem::path& folder) {
    const std::string path = (folder / name).string();
    // When a save fails, any file it left at the path is removed, so the seed folder holds only
    // successful saves.
    if (!FreeImage_Save(format, bitmap, path.c_str(), options)) {
        std::filesystem::remove(path);
    }
}

void writeSeeds(FREE_IMAGE_FORMAT format, const std::filesystem::path& root) {
    // One folder per format, named with FreeImage's name for that format.
    const std::filesystem::path folder = root / FreeImage_GetFormatFromFIF(format);
    std::filesystem::create_directories(folder);
    const std::string extension = std::string(".") + FreeImage_GetFIFExtensionList(format);
    // Only the first extension of the comma-separated list is kept; a list without a comma is kept
    // whole, because find returns npos.
    const std::string suffix = extension.substr(0, extension.find(','));
    for (Size size : sizes) {
        const std::string sizeName = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (int bpp : {1, 4, 8, 16, 24, 32}) {
            // Depths the format cannot export are skipped rather than converted.
            if (!FreeImage_FIFSupportsExportBPP(format, bpp)) {
                continue;
            }
            FIBITMAP* bitmap = picture(size, bpp);
            for (int options : saveOptions(format)) {
                save(format, bitmap, options,
                     std::to_string(bpp) + "-" + sizeName + "-" + std::to_string(options) + suffix,
                     folder);
            }
            // Each bitmap is freed only after all of its option variants have been saved.
            FreeImage_Unload(bitmap);
        }
        if (FreeImage_FIFSupportsExportType(format, FIT_RGBF)) {
            FIBITMAP* bitmap = floatPicture(size);
            save(format, bitmap, 0, "float-" + sizeName + suffix, folder);
            FreeImage_Unload(bitmap);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    // Every format FreeImage knows is tried; formats it can only read are skipped.
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i) {
        const auto format = static_cast<FREE_IMAGE_FORMAT>(i);
        if (FreeImage_FIFSupportsWriting(format)) {
            writeSeeds(format, argv[1]);
        }
    }
    return 0;
}

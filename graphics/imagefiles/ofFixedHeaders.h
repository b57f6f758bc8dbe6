#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <string>

#include "ofFileByteReader.h"
#include "ofPictureSize.h"

// DDS, SGI and Sun raster files keep their size at fixed places in a fixed header. FreeImage
// cannot load the first two without their pixels, and loading a Sun raster header alone makes
// it allocate as much as the colour map length says; so all three are read here.

// The surface description of a DDS file, after "DDS ": what FreeImage's decoder goes by.
struct ofDdsSurface {
    uint32_t flags = 0;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t pitch = 0;  // bytes a row, when the flags say the file gives it
    uint32_t pixelFlags = 0;
    uint32_t fourCC = 0;
    uint32_t rgbBits = 0;
};
// "DDS " and the surface description; the pixels follow.
const uint64_t ofDdsHeaderBytes = 128;
bool ofReadDdsSurface(ofFileByteReader& file, ofDdsSurface& surface);
// Whether the decoder reads the surface as uncompressed rows.
bool ofDdsUncompressed(const ofDdsSurface& surface);
// Bytes of each block of 4 by 4 pixels of a DXT1, DXT3 or DXT5 surface, the compressed kinds
// the decoder reads; 0 for any other surface.
uint64_t ofDdsBlockBytes(const ofDdsSurface& surface);

struct ofSgiHeader {
    bool runLength = false;
    uint32_t bytesPerChannel = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
};
// The rows (or run-length tables) follow the 512-byte header.
const uint64_t ofSgiHeaderBytes = 512;
// Reads the header as the decoder takes it: fewer dimensions mean one row or one channel.
bool ofReadSgiHeader(ofFileByteReader& file, ofSgiHeader& header);

struct ofSunRasterHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;
    uint32_t type = 0;
    uint32_t mapType = 0;
    uint32_t mapLength = 0;
};
const uint64_t ofSunRasterHeaderBytes = 32;
// Types 0 to 5 are read: all stored byte for byte but type 2, run-length.
const uint32_t ofSunRasterRunLength = 2;
const uint32_t ofSunRasterLastType = 5;
bool ofReadSunRasterHeader(ofFileByteReader& file, ofSunRasterHeader& header);
// Where the decoder starts on the pixels, past the colour map, and how many bytes it decodes
// for them.
uint64_t ofSunRasterPixelsOffset(const ofSunRasterHeader& header);
uint64_t ofSunRasterPixelBytes(const ofSunRasterHeader& header);

bool ofHasFixedHeaderSize(FREE_IMAGE_FORMAT format);
// The size of a file of such a format. False for other formats and for a file too short for
// its header.
bool ofFixedHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size);

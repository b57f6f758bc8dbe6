#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <optional>

#include "ofFileByteReader.h"

// The least length a file must have to hold the pixels its header declares, read from the
// file's start, for the formats whose stored size follows from their header: exactly where the
// pixels are stored byte for byte (uncompressed BMP, TGA and DDS, binary PNM, verbatim SGI,
// standard Sun raster, WBMP, the fixed pictures of Koala and Photo CD) or in fixed blocks
// (DXT-compressed DDS); and for run-length SGI and text PNM, at the format's largest expansion
// (for SGI, its tables and every row). None for other formats and kinds (compressed, or a
// header the decoder refuses anyway), whose length says nothing of their size.
std::optional<uint64_t> ofLeastFileLength(ofFileByteReader& file, FREE_IMAGE_FORMAT format);

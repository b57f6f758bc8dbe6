#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <string>

#include "ofFileByteReader.h"

// A PNM header (PBM, PGM, PPM) as FreeImage's decoder reads it.
struct ofPnmHeader {
    char type = 0;  // the digit after 'P': 1 to 3 text, 4 to 6 binary
    uint64_t width = 0;
    uint64_t height = 0;
    uint64_t maxValue = 1;  // bitmaps have none
};

// Reads the header from the start of the file; the reader then stands where the pixels begin.
// False when a number passes the largest int.
bool ofReadPnmHeader(ofFileByteReader& file, ofPnmHeader& header);

// FreeImage reads the numbers of a PNM header into an int without a bound: a long number wraps,
// possibly to a negative width, and the decoder then sizes its rows from the wrapped value while
// the bitmap it writes into holds the absolute one. True when every number of the header, read
// as FreeImage reads it, fits an int; otherwise logs the refusal.
bool ofPnmHeaderNumbersFit(const std::string& path);

// Whether the format is one of PNM's: bitmap, grey map or pixel map, text or binary.
bool ofIsPnm(FREE_IMAGE_FORMAT format);

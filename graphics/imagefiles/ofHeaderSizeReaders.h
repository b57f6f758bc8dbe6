#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <string>

#include "ofFileByteReader.h"
#include "ofPictureSize.h"

// Whether the size of a file of this format is read here: WBMP and JPEG 2000 (codestream or
// JP2), formats that FreeImage cannot load without their pixels and whose size lies in a
// variable-length number, a box or a marker segment rather than at a fixed place.
bool ofHasHeaderSizeReader(FREE_IMAGE_FORMAT format);

// The size of such a file, walking only as far as the header that holds it. False when the file
// ends or breaks off before it, and for a header FreeImage would not decode either.
bool ofReadHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, ofPictureSize& size);

// A WBMP header from the start of the file: only type 0 (black and white, no extension
// headers) exists. The reader then stands where the rows begin.
bool ofReadWbmpHeader(ofFileByteReader& file, uint32_t& width, uint32_t& height);

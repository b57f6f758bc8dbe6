#pragma once

#include <FreeImage.h>

#include <string>

// The width, height and decoded bits a pixel of a DDS or SGI file, formats that FreeImage
// cannot load without their pixels but that keep their size at a fixed place in the header.
// False for other formats and for a file too short for its header.
bool ofFixedHeaderSize(const std::string& path, FREE_IMAGE_FORMAT format, unsigned& width,
                       unsigned& height, unsigned& bitsPerPixel);

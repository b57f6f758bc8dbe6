#pragma once

#include <FreeImage.h>

#include <string>

// The one entry point of the checks of picture files. Checks a file of a readable format before
// FreeImage decodes its pixels, and logs why it refuses one: a header that cannot be read, a
// picture beyond 16384 pixels a side, 256 megapixels or 1 GB decoded (refused before any pixels
// are allocated), a TGA, CUT or Sun raster whose run-length data does not fit its picture, a file
// shorter than the pixels its header declares (in every format whose stored size follows from its
// header), a DXT-compressed DDS not made of whole blocks, a PNM header number too large for
// the decoder, or a file of a format whose decoder cannot be made safe from here (XBM, XPM,
// PCX, TIFF, PSD, HDR, PFM, JNG, MNG, OpenEXR, JPEG XR, PICT, IFF, ICO).
bool ofImageFileSafeToDecode(const std::string& path, FREE_IMAGE_FORMAT format);

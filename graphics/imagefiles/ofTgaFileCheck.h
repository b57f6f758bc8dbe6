#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ofFileByteReader.h"

// FreeImage's TGA decoder trusts the file: its run-length decoder writes past its bitmap and
// reads past its read cache when the packets do not fit the declared picture, and it copies a
// TGA 2.0 postage stamp from a buffer the file may not fill. True when the packets, walked over
// the file's data, fill exactly the picture's pixels with at least a pixel's bytes of data a
// row (the decoder's cache), and any postage stamp lies whole inside the file; otherwise logs
// why the file is refused. Checked before FreeImage reads even the header.
bool ofTgaSafeToDecode(const std::string& path);

// Bytes from the start of an uncompressed TGA (colour-mapped, true-colour or grey) to the end of
// its last pixel, where the decoder reads them; none for other kinds.
std::optional<uint64_t> ofTgaLeastLength(ofFileByteReader& file);

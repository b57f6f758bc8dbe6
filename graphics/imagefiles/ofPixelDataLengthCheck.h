#pragma once

#include <string>

// Uncompressed BMP and binary PNM files hold their pixels byte for byte after the header. A file
// shorter than the pixels its header declares is cut short, which the decoder would report as a
// success with blank rows, or is made to have it allocate a large picture from a few bytes.
// Each is true when the file holds all its pixels, or is of a kind (compressed, text) whose
// length says nothing of its size; otherwise it logs the refusal.
bool ofBmpHoldsItsPixels(const std::string& path);
bool ofPnmHoldsItsPixels(const std::string& path);

#pragma once

#include <string>

// FreeImage reads the numbers of a PNM header (PBM, PGM, PPM) into an int without a bound: a long
// number wraps, possibly to a negative width, and the decoder then sizes its rows from the
// wrapped value while the bitmap it writes into holds the absolute one. True when every number
// of the header, read as FreeImage reads it, fits an int; otherwise logs the refusal.
bool ofPnmHeaderNumbersFit(const std::string& path);

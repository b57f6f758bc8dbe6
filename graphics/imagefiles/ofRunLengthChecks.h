#pragma once

#include <string>

// Run-length formats whose decoders FreeImage lets run on data that does not fit the picture.
// Each walks the packets as the decoder reads them; true when they fill the picture's pixels
// within the file, otherwise logs why the file is refused.

// The CUT decoder moves down a row at each end-of-line packet without a bound, so a file with
// more line ends than rows makes it write the packets after them before its bitmap. Its packets
// must also lie in the file and in the line's width.
bool ofCutPacketsFit(const std::string& path);

// The Sun raster decoder reads on past the end of the file as if the last byte repeated, and
// keeps a run that goes on past the picture for the next file it decodes. Its runs must end
// inside the file, and exactly with the picture.
bool ofSunRasterRunsFit(const std::string& path);

// The refusal of a file whose run-length data does not fit its width x height picture.
void ofLogRunLengthMisfit(const std::string& path, unsigned width, unsigned height);

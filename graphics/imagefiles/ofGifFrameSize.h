#pragma once

#include <string>

#include "ofPictureSize.h"

// The size of a GIF file's first frame, the 8-bit picture FreeImage decodes from it, read from
// the block headers alone (FreeImage cannot load a GIF's header without its pixels). False when the
// file ends or breaks off before a frame, or when the frame's LZW code size is beyond the 8 bits
// GIF allows: FreeImage's decoder would index past its string table.
bool ofGifFrameSize(const std::string& path, ofPictureSize& size);

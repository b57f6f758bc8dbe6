#pragma once

#include <string>

// The width and height of a GIF file's first frame, the picture FreeImage decodes from it,
// read from the block headers alone (FreeImage cannot load a GIF's header without its pixels).
// False when the file ends or breaks off before a frame.
bool ofGifFrameSize(const std::string& path, unsigned& width, unsigned& height);

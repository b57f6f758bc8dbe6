#pragma once

// A picture's size as a file's header gives it: pixels a side and the bits a pixel decodes to.
struct ofPictureSize {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bitsPerPixel = 0;
};

// Loads any bytes as an image file through ofImage, the way the game loads its pictures, before
// any window exists (the image gets pixels but no texture).
#include <cstddef>
#include <cstdint>
#include <string>

#include "memory_file.h"
#include "ofImage.h"
#include "ofLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals are expected here; printing each one would only slow the run.
    static const bool quiet = (ofSetLogThreshold(OF_FATAL_ERROR), true);
    (void)quiet;
    const MemoryFile file(data, size);
    if (!file.holdsAll()) {
        return 0;
    }
    ofImage image;
    image.loadFromFile(file.path());
    return 0;
}

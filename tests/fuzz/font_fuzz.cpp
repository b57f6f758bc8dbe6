// Loads arbitrary bytes as a TrueType font file, without a window as the game's first load
// is made: once as the game loads its fonts, once monochrome with every character code and
// the glyph outlines.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "ofTrueTypeFont.h"

namespace {

bool writeAll(int file, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(file, data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int file = memfd_create("font", 0);
    if (file < 0) {
        return 0;
    }
    if (writeAll(file, data, size)) {
        const std::string path = "/proc/self/fd/" + std::to_string(file);
        ofTrueTypeFont gameFont;
        gameFont.loadFont(path, 12);
        ofTrueTypeFont outlinedFont;
        outlinedFont.loadFont(path, 12, false, true, true);
    }
    close(file);
    return 0;
}

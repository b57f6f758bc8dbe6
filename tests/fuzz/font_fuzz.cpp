// Loads arbitrary bytes as a TrueType font file, without a window as the game's first load
// is made: once as the game loads its fonts, once monochrome with every character code and
// the glyph outlines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "memory_file.h"
#include "ofTrueTypeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    if (!file.holdsAll()) {
        return 0;
    }
    ofTrueTypeFont gameFont;
    gameFont.loadFont(file.path(), 12);
    ofTrueTypeFont outlinedFont;
    outlinedFont.loadFont(file.path(), 12, false, true, true);
    return 0;
}

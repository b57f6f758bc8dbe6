// Feeds any bytes to the sound file decoders as a file, decoded whole and streamed, and reads
// every frame; a stream is also read again from its middle and its start, as a player's
// position setting and looping do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "memory_file.h"
#include "platform_sound_source.h"

namespace {

// Reads from firstFrame until the source gives no more; the number of frames read.
uint64_t readFrom(PlatformSoundSource& source, uint32_t firstFrame) {
    std::vector<float> piece(1024 * 2);
    uint64_t frame = firstFrame;
    while (frame < source.frameCount()) {
        const int got = source.read(static_cast<uint32_t>(frame), piece.data(), 1024);
        if (got <= 0) {
            break;
        }
        frame += got;
    }
    return frame - firstFrame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    if (!file.holdsAll()) {
        return 0;
    }
    for (bool stream : {false, true}) {
        const auto source = platformOpenSoundFile(file.path(), stream);
        if (!source) {
            continue;
        }
        const uint64_t frames = readFrom(*source, 0);
        if (stream && frames > 0) {
            std::vector<float> piece(100 * 2);
            source->read(static_cast<uint32_t>(frames / 2), piece.data(), 100);
            source->read(0, piece.data(), 100);
        }
    }
    return 0;
}

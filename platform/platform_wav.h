#pragma once

#include <string>
#include <vector>

// Uncompressed WAV audio as floats from -1 to 1, frames interleaved.
struct PlatformWav {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    unsigned frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads integer PCM of 8, 16, 24 or 32 bits or 32-bit float PCM, mono or stereo.
// Returns false, and leaves wav untouched, for anything else or a damaged file.
bool platformReadWav(const std::string& path, PlatformWav& wav);

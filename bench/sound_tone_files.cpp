// Writes the same tone, a 440 Hz sine at half scale, mono at 48 kHz, as tone.wav, tone.flac,
// tone.ogg (Vorbis), tone.opus and tone.mp3 in a folder. For bench/sound-server-bench.sh.
// Usage: sound_tone_files FOLDER SECONDS

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound_file_writer.h"

namespace {

constexpr int RATE = 48000;

struct ToneFile {
    const char* name;
    int format;
};

constexpr ToneFile TONE_FILES[] = {
    {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {"tone.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
    {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER SECONDS\n", argv[0]);
        return 2;
    }
    std::vector<float> samples(size_t(std::atof(argv[2]) * RATE));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * float(std::sin(2 * M_PI * 440 * double(i) / RATE));
    }
    for (const ToneFile& tone : TONE_FILES) {
        if (!saveSoundSamples(std::string(argv[1]) + "/" + tone.name, tone.format, RATE, 1,
                              samples)) {
            return 1;
        }
    }
    return 0;
}

// Writes the same tone, a 440 Hz sine at half scale, mono at 48 kHz, as tone.wav, tone.flac,
// tone.ogg (Vorbis), tone.opus and tone.mp3 in a folder. For bench/sound-server-bench.sh.
// Usage: sound_tone_files FOLDER SECONDS

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

bool write(const std::string& path, int format, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const auto written = sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return written == sf_count_t(samples.size());
}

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
        if (!write(std::string(argv[1]) + "/" + tone.name, tone.format, samples)) {
            return 1;
        }
    }
    return 0;
}

/*
 * Writes samples as whole frames to a new file at path, with the given rate, channel count and
 * format, and returns true only if libsndfile wrote every frame.
 */
#include "sound_file_writer.h"

#include <sndfile.h>

#include <cstdio>

bool saveSoundSamples(const std::string& path, int format, int sampleRate, int channels,
                      const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    // A trailing partial frame is dropped: 5 samples in 2 channels write 2 frames.
    const auto frames = sf_count_t(samples.size() / channels);
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

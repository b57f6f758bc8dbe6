// Compares what a sound server played, recorded from its monitor as raw stereo float frames,
// with libsndfile's decoding of the file that was played (at the recording's rate), on the
// left side. Prints one line: frames lost at the start and at the end, the gaps of silence
// inside the sound (count and frames), the ratio of the recording's RMS to the file's, and
// the largest difference of a sample once the gaps are taken out.
// For bench/sound-server-bench.sh. Usage: sound_recording_check FILE RECORDING

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float LOUD = 1e-4f;
// A gap: this many frames or more of exact silence where the sound should go on.
constexpr size_t GAP_FRAMES = 4;
constexpr float SILENT = 1e-6f;
// Frames compared to find where the recording's sound starts in the file.
constexpr size_t MATCHED_FRAMES = 256;

// The left side of a sound file, decoded by libsndfile.
std::vector<float> decodeLeft(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> left;
    if (!file) {
        return left;
    }
    std::vector<float> frames(size_t(4096) * info.channels);
    sf_count_t count;
    while ((count = sf_readf_float(file, frames.data(), 4096)) > 0) {
        for (sf_count_t i = 0; i < count; ++i) {
            left.push_back(frames[size_t(i) * info.channels]);
        }
    }
    sf_close(file);
    return left;
}

std::vector<float> recordedLeft(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left(bytes.size() / (2 * sizeof(float)));
    for (size_t i = 0; i < left.size(); ++i) {
        std::copy_n(bytes.data() + 2 * sizeof(float) * i, sizeof(float),
                    reinterpret_cast<char*>(&left[i]));
    }
    return left;
}

bool loud(float sample) {
    return std::abs(sample) > LOUD;
}

// The stretch from the first to the last loud sample.
std::vector<float> loudPart(const std::vector<float>& samples) {
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>();
}

struct Gaps {
    size_t count = 0;
    size_t frames = 0;
    std::vector<float> rest;  // the sound without them
};

Gaps takeOutGaps(const std::vector<float>& sound) {
    Gaps gaps;
    size_t i = 0;
    while (i < sound.size()) {
        size_t run = 0;
        while (i + run < sound.size() && std::abs(sound[i + run]) < SILENT) {
            ++run;
        }
        if (run >= GAP_FRAMES) {
            ++gaps.count;
            gaps.frames += run;
        } else {
            gaps.rest.insert(gaps.rest.end(), sound.begin() + i, sound.begin() + i + run);
        }
        i += run;
        if (i < sound.size()) {
            gaps.rest.push_back(sound[i++]);
        }
    }
    return gaps;
}

// Where the played sound starts in the file: the offset that matches its first frames best.
size_t startInFile(const std::vector<float>& file, const std::vector<float>& played) {
    const size_t compared = std::min(MATCHED_FRAMES, played.size());
    size_t best = 0;
    double bestError = std::numeric_limits<double>::max();
    for (size_t offset = 0; offset + compared <= file.size(); ++offset) {
        double error = 0;
        for (size_t i = 0; i < compared && error < bestError; ++i) {
            error += std::abs(file[offset + i] - played[i]);
        }
        if (error < bestError) {
            bestError = error;
            best = offset;
        }
    }
    return best;
}

double rms(const float* samples, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return count == 0 ? 0 : std::sqrt(sum / count);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE RECORDING\n", argv[0]);
        return 2;
    }
    const std::vector<float> file = decodeLeft(argv[1]);
    const auto fileStart = size_t(std::find_if(file.begin(), file.end(), loud) - file.begin());
    const auto fileEnd =
        size_t(std::find_if(file.rbegin(), file.rend(), loud).base() - file.begin());
    const Gaps gaps = takeOutGaps(loudPart(recordedLeft(argv[2])));
    if (fileStart >= fileEnd || gaps.rest.empty()) {
        std::printf("nothing played\n");
        return 1;
    }
    const size_t start = startInFile(file, gaps.rest);
    const size_t played = std::min(gaps.rest.size(), file.size() - start);
    float largestDifference = 0;
    for (size_t i = 0; i < played; ++i) {
        largestDifference = std::max(largestDifference, std::abs(gaps.rest[i] - file[start + i]));
    }
    const long lostAtStart = long(start) - long(fileStart);
    const long lostAtEnd = long(fileEnd) - long(start + gaps.rest.size());
    std::printf(
        "lost at start %ld, at end %ld; gaps %zu (%zu frames); rms ratio %.4f; "
        "largest difference %.2g\n",
        lostAtStart, lostAtEnd, gaps.count, gaps.frames,
        rms(gaps.rest.data(), gaps.rest.size()) / rms(file.data() + fileStart, fileEnd - fileStart),
        largestDifference);
    return 0;
}

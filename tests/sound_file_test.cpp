/*
 * Checks that platformOpenSoundFile opens files in several formats both as a whole decode and as a
 * stream, and refuses input it cannot play. The helpers build test signals in interleaved
 * channels, with the right channel at half the left. They write the signals with the sound_files
 * helpers and read sources back through read(frame, buffer, frames), stopping when it returns 0.
 * Lossless formats are compared sample by sample, and lossy ones by per-channel RMS and
 * sign-change rate. The streaming tests compare reads at many positions against a whole decode,
 * bound memory while minutes of sound play, and check a file that shrinks, vanishes or whose
 * header overstates its length.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform_sound_source.h"
#include "scratch_dir.h"
#include "sound_files.h"

namespace {

constexpr float TONE_HZ = 1000;
// Peak of the left channel; the right one peaks at 0.25, half of it.
constexpr float LEFT_AMPLITUDE = 0.5f;

// A channel's samples in channels channels, interleaved; the right channel has half of the
// left one, to show the order.
std::vector<float> inChannels(const std::vector<float>& left, int channels) {
    std::vector<float> samples;
    for (float sample : left) {
        samples.push_back(sample);
        // Any count other than 2 keeps the left channel only, so mono gets one sample per frame.
        if (channels == 2) {
            samples.push_back(sample / 2);
        }
    }
    return samples;
}

std::vector<float> tone(int sampleRate, int channels, int frames) {
    return inChannels(sineSamples(TONE_HZ, sampleRate, frames, LEFT_AMPLITUDE), channels);
}

// A tone rising from 200 Hz by 600 Hz a second: no two stretches of it are alike, so a read
// from the wrong place shows.
std::vector<float> sweep(int sampleRate, int channels, int frames) {
    std::vector<float> left(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        // The phase 200t + 300t² has an instantaneous frequency of 200 + 600t Hz, its derivative:
        // 200 Hz at the start, 800 Hz at one second, 2000 Hz at three.
        left[i] = LEFT_AMPLITUDE * static_cast<float>(std::sin(2 * M_PI * (200 * t + 300 * t * t)));
    }
    return inChannels(left, channels);
}

// Every frame of a source, read in pieces of an odd size.
std::vector<float> readAll(PlatformSoundSource& source) {
    std::vector<float> samples;
    // Holds 1000 frames of every channel, so one read fills it with got * channels samples.
    std::vector<float> piece(size_t(1000) * source.channels());
    uint32_t frame = 0;
    // The last piece may be short, so only got frames of it are copied. For example, 12345 frames
    // give twelve full pieces and one of 345.
    while (const int got = source.read(frame, piece.data(), 1000)) {
        samples.insert(samples.end(), piece.begin(), piece.begin() + got * source.channels());
        frame += got;
    }
    return samples;
}

double rms(const std::vector<float>& samples, int channel, int channels) {
    double sum = 0;
    size_t count = 0;
    // Strides over one channel of the interleaved samples; with no samples at all it returns 0
    // rather than dividing by zero.
    for (size_t i = channel; i < samples.size(); i += channels) {
        sum += double(samples[i]) * samples[i];
        ++count;
    }
    return count > 0 ? std::sqrt(sum / count) : 0;
}

// How often a channel changes sign, per second: twice the frequency of a tone.
double signChangesPerSecond(const std::vector<float>& samples, int channels, int sampleRate) {
    int changes = 0;
    // Starts at frame 1 and steps a whole frame at a time, so only channel 0 is counted, against
    // the same channel of the frame before.
    for (size_t i = channels; i < samples.size(); i += channels) {
        changes += (samples[i - channels] < 0) != (samples[i] < 0);
    }
    // Changes per frame times frames per second. A 1000 Hz tone crosses zero 2000 times a second.
    return changes * double(sampleRate) / (samples.size() / channels);
}

// ---- Formats

struct FormatCase {
    const char* name;
    SoundFileFormat format;
    bool lossy;
    // How far samples read after a seek may stray from those of a whole decode: Opus settles
    // into the same samples only some way after a seek.
    float seekTolerance;
};

// Each format has its own rate and channel count, so the tests also catch a source that reports a
// fixed rate or layout. Lossy formats get the statistical checks instead of exact comparison.
const FormatCase FORMATS[] = {
    {"WAV", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2}, false, 0.0f},
    {"AIFF", {SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 22050, 2}, false, 0.0f},
    {"FLAC", {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1}, false, 0.0f},
    {"Ogg Vorbis", {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32000, 2}, true, 0.0f},
    {"Ogg Opus", {SF_FORMAT_OGG | SF_FORMAT_OPUS, 24000, 1}, true, 0.02f},
    {"MP3", {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2}, true, 0.0f},
};

TEST(SoundFile, EachFormatLoadsAtItsOwnRateAndLengthInBothModes) {
    // Not a multiple of the 1000 frames readAll asks for, so its last read is a short one.
    constexpr int FRAMES = 12345;
    ScratchDir dir;
    for (const FormatCase& c : FORMATS) {
        const SoundFileFormat& format = c.format;
        const std::vector<float> written = tone(format.sampleRate, format.channels, FRAMES);
        const std::string path = writeSoundFile(dir.file(c.name), format, written);
        for (bool stream : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stream ? " streamed" : " decoded"));
            const auto source = platformOpenSoundFile(path, stream);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->sampleRate(), format.sampleRate);
            EXPECT_EQ(source->channels(), format.channels);
            EXPECT_EQ(source->frameCount(), uint32_t(FRAMES));
            const std::vector<float> samples = readAll(*source);
            ASSERT_EQ(samples.size(), written.size());
            if (c.lossy) {
                for (int channel = 0; channel < format.channels; ++channel) {
                    // A sine of peak A has an RMS of A/√2: 0.5/√2 ≈ 0.354 for channel 0 and half
                    // that, ≈ 0.177, for channel 1.
                    const double expected = LEFT_AMPLITUDE / (channel + 1) / std::sqrt(2.0);
                    EXPECT_NEAR(rms(samples, channel, format.channels), expected, 0.02)
                        << "channel " << channel;
                }
                // Allows ±20 changes a second around the 2000 a 1000 Hz tone makes.
                EXPECT_NEAR(signChangesPerSecond(samples, format.channels, format.sampleRate),
                            2 * TONE_HZ, 0.02 * TONE_HZ);
            } else {
                // 1e-4 is wider than one 16-bit step (1/32768 ≈ 3e-5), so quantising to the file's
                // bit depth passes.
                for (size_t i = 0; i < samples.size(); ++i) {
                    ASSERT_NEAR(samples[i], written[i], 1e-4f) << "sample " << i;
                }
            }
        }
    }
}

TEST(SoundFile, ReadsEveryUncompressedWavEncoding) {
    // Four samples: four frames in mono, two in stereo.
    const std::vector<float> samples = {0.0f, 0.5f, -0.75f, 0.25f};
    const struct {
        const char* name;
        WavFormat format;
        float tolerance;
    } cases[] = {
        {"8-bit mono", {8000, 1, 8, 1}, 1 / 64.0f},
        {"16-bit stereo", {44100, 2, 16, 1}, 1e-4f},
        {"24-bit mono", {48000, 1, 24, 1}, 1e-6f},
        {"32-bit integer", {22050, 2, 32, 1}, 1e-6f},
        {"32-bit float", {44100, 1, 32, 3}, 0.0f},
        {"extensible 16-bit", {44100, 2, 16, 0xFFFE}, 1e-4f},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source =
            platformOpenSoundFile(writeWav(dir.file("a.wav"), c.format, samples), false);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->sampleRate(), c.format.sampleRate);
        EXPECT_EQ(source->channels(), c.format.channels);
        // 4 frames for mono and 2 for stereo.
        EXPECT_EQ(source->frameCount(), samples.size() / c.format.channels);
        const std::vector<float> decoded = readAll(*source);
        ASSERT_EQ(decoded.size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            EXPECT_NEAR(decoded[i], samples[i], c.tolerance) << "sample " << i;
        }
    }
}

TEST(SoundFile, AWavCutShortInItsDataKeepsTheWholeFrames) {
    // Two stereo 16-bit frames make 8 bytes of data. Cutting 3 bytes leaves 5: one whole 4-byte
    // frame and one byte of the next, which must not count.
    std::string bytes = wavBytes({44100, 2, 16, 1}, {0.5f, -0.5f, 0.25f, -0.25f});
    bytes.resize(bytes.size() - 3);
    ScratchDir dir;
    writeFileBytes(dir.file("cut.wav"), bytes);
    for (bool stream : {false, true}) {
        const auto source = platformOpenSoundFile(dir.file("cut.wav"), stream);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->frameCount(), 1u);
    }
}

// ---- Bad input

std::string withByte(std::string bytes, size_t at, char value) {
    // The bytes are taken by value, so each case edits its own copy and good stays intact.
    bytes[at] = value;
    return bytes;
}

TEST(SoundFile, RefusesWhatIsNoSoundItCanPlay) {
    ScratchDir dir;
    const std::string good = wavBytes({}, {0.1f, 0.2f});
    const std::string flac = readFileBytes(writeSoundFile(
        dir.file("good.flac"), {SF_FORMAT_FLAC | SF_FORMAT_PCM_16}, constantSamples(0.1f, 100)));
    const auto vorbis = [&dir](int sampleRate) {
        return readFileBytes(writeSoundFile(dir.file("a.ogg"),
                                            {SF_FORMAT_OGG | SF_FORMAT_VORBIS, sampleRate},
                                            constantSamples(0.1f, 1000)));
    };
    const std::string threeChannels = readFileBytes(
        writeSoundFile(dir.file("three.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 3},
                       constantSamples(0.1f, 300)));
    // Offsets: 8 "WAVE", 22 channels, 36 "data".
    const std::string dataFirst = good.substr(0, 12) + good.substr(36) + good.substr(12, 24);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", {}},
        {"text", "This is no sound at all, only words.\n"},
        {"not WAVE", withByte(good, 8, 'X')},
        {"no channels", withByte(good, 22, 0)},
        {"three channels", threeChannels},
        {"data before format", dataFirst},
        {"WAV header cut short", good.substr(0, 30)},
        {"no data chunk", good.substr(0, 36)},
        {"no frames", wavBytes({}, {})},
        {"a rate of 0", wavBytes({0, 1, 16, 1}, {0.1f, 0.2f})},
        {"a rate of 1.5 MHz", wavBytes({1500000, 1, 16, 1}, {0.1f, 0.2f})},
        {"FLAC header cut short", flac.substr(0, 30)},
        {"FLAC without its first frame", flac.substr(0, flac.size() / 4)},
        {"Ogg Vorbis chained at two rates", vorbis(22050) + vorbis(44100)},
    };
    // Every case must yield no source, whether decoded or streamed.
    for (const auto& c : cases) {
        writeFileBytes(dir.file("bad"), c.bytes);
        for (bool stream : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stream ? " streamed" : " decoded"));
            EXPECT_EQ(platformOpenSoundFile(dir.file("bad"), stream), nullptr);
        }
    }
    // A named pipe, a missing file and a directory: paths that hold no regular file, each refused
    // in both modes.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    for (const std::string& path : {dir.file("missing.wav"), dir.path(), dir.file("pipe")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platformOpenSoundFile(path, false), nullptr);
        EXPECT_EQ(platformOpenSoundFile(path, true), nullptr);
    }
}

// ---- Streaming

// Samples [firstFrame, firstFrame + frames) of a whole decode, cut at its end.
std::vector<float> slice(const std::vector<float>& all, int channels, uint32_t firstFrame,
                         int frames) {
    // Both ends are clamped to the decode. For example, a start of frames - 10 with 3000 frames
    // asked for gives only the last 10 frames.
    const size_t first = std::min(all.size(), size_t(firstFrame) * channels);
    const size_t last = std::min(all.size(), first + size_t(frames) * channels);
    return std::vector<float>(all.begin() + first, all.begin() + last);
}

std::vector<float> readAt(PlatformSoundSource& source, uint32_t firstFrame, int frames) {
    // A negative count gives an empty buffer, and a negative return is resized to nothing.
    std::vector<float> samples(size_t(std::max(frames, 0)) * source.channels());
    const int got = source.read(firstFrame, samples.data(), frames);
    samples.resize(size_t(std::max(got, 0)) * source.channels());
    return samples;
}

// Three seconds of a sweep in the case's format, long enough for several stream blocks.
std::string writeThreeSecondSweep(const ScratchDir& dir, const FormatCase& c) {
    const SoundFileFormat& format = c.format;
    return writeSoundFile(dir.file(c.name), format,
                          sweep(format.sampleRate, format.channels, format.sampleRate * 3));
}

float largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float largest = 0;
    // Compares over the shorter of the two; callers check the sizes first.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

TEST(SoundFile, AStreamReadsWhatTheWholeDecodeHoldsAtAnyPosition) {
    ScratchDir dir;
    for (const FormatCase& c : FORMATS) {
        SCOPED_TRACE(c.name);
        const SoundFileFormat& format = c.format;
        const std::string path = writeThreeSecondSweep(dir, c);
        const auto decoded = platformOpenSoundFile(path, false);
        const auto streamed = platformOpenSoundFile(path, true);
        ASSERT_NE(decoded, nullptr);
        ASSERT_NE(streamed, nullptr);
        const uint32_t frames = decoded->frameCount();
        ASSERT_EQ(streamed->frameCount(), frames);
        const std::vector<float> all = readAll(*decoded);
        // A stream read from the start, in readAll's pieces, must equal the decode exactly, even
        // for lossy formats.
        EXPECT_EQ(readAll(*streamed), all);

        // Forward and back, over block edges, stepping back a little as a resampler does,
        // and at the very end.
        const uint32_t starts[] = {frames / 2, 100,  4090, 4094,           frames - 10,
                                   0,          5000, 4990, frames * 3 / 4, frames / 3};
        // Each position jumps from the one before, backwards as often as forwards, so the stream
        // cannot rely on reading on.
        for (uint32_t start : starts) {
            SCOPED_TRACE(start);
            const std::vector<float> expected = slice(all, format.channels, start, 3000);
            const std::vector<float> got = readAt(*streamed, start, 3000);
            ASSERT_EQ(got.size(), expected.size());
            EXPECT_LE(largestDifference(got, expected), c.seekTolerance);
        }
        // Reading on from the start, each piece from a little before the last one ended.
        for (uint32_t start = 0; start + 1000 < frames; start += 998) {
            const std::vector<float> got = readAt(*streamed, start, 1000);
            ASSERT_EQ(got.size(), size_t(1000) * format.channels) << start;
            ASSERT_LE(largestDifference(got, slice(all, format.channels, start, 1000)),
                      c.seekTolerance)
                << start;
        }
        for (PlatformSoundSource* source : {decoded.get(), streamed.get()}) {
            // Frame number frames is one past the end; a zero or negative count must give nothing
            // as well.
            EXPECT_TRUE(readAt(*source, frames, 10).empty());
            EXPECT_TRUE(readAt(*source, 0, 0).empty());
            EXPECT_TRUE(readAt(*source, 0, -5).empty());
        }
    }
}

// The resident memory of this process, in bytes. Read without allocating, which under
// AddressSanitizer would hold freed memory in quarantine and grow it.
long residentBytes() {
    // The buffer is zero-filled, and the read takes at most 127 bytes, so the text stays
    // terminated for sscanf.
    char text[128] = {};
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    const ssize_t got = fd >= 0 ? ::read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0) {
        close(fd);
    }
    long pages = 0;
    long resident = 0;
    // The first two fields of statm are the total size and the resident size, both in pages. On
    // failure the test is marked failed and 0 is returned.
    if (got <= 0 || std::sscanf(text, "%ld %ld", &pages, &resident) != 2) {
        ADD_FAILURE() << "cannot read /proc/self/statm";
    }
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(SoundFile, AStreamOfMinutesPlaysThroughInLittleMemory) {
    constexpr int RATE = 44100;
    constexpr int SECONDS = 300;
    ScratchDir dir;
    // A second of the tone holds whole periods, so repeating it makes one long tone.
    const std::string path =
        writeSoundFile(dir.file("long.flac"), {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, RATE, 2},
                       tone(RATE, 2, RATE), SECONDS);
    const long before = residentBytes();
    const auto source = platformOpenSoundFile(path, true);
    ASSERT_NE(source, nullptr);
    // 44100 × 300 = 13,230,000 frames.
    ASSERT_EQ(source->frameCount(), uint32_t(RATE * SECONDS));
    std::vector<float> piece(1024 * 2);
    uint32_t frame = 0;
    long largest = 0;
    double sumOfSquares = 0;
    while (const int got = source->read(frame, piece.data(), 1024)) {
        // Sums the left channel only (even indices), whose RMS should be 0.5/√2.
        for (int i = 0; i < got * 2; i += 2) {
            sumOfSquares += double(piece[i]) * piece[i];
        }
        frame += got;
        // Keeps the peak growth since the source was opened, measured after each read.
        largest = std::max(largest, residentBytes() - before);
    }
    EXPECT_EQ(frame, source->frameCount());
    EXPECT_NEAR(std::sqrt(sumOfSquares / frame), LEFT_AMPLITUDE / std::sqrt(2.0), 1e-3);
    // The whole sound as floats would take about 100 MB.
    const long wholeSound = long(frame) * 2 * sizeof(float);
    // 13,230,000 frames × 2 channels × 4 bytes ≈ 106 MB, so the limit is about 5.3 MB.
    EXPECT_LT(largest, wholeSound / 20) << "of " << wholeSound;
}

TEST(SoundFile, AStreamWhoseFileShrinksOrVanishesStopsGivingFrames) {
    ScratchDir dir;
    for (const FormatCase& c : FORMATS) {
        SCOPED_TRACE(c.name);
        const SoundFileFormat& format = c.format;
        const std::string path = writeThreeSecondSweep(dir, c);
        const auto source = platformOpenSoundFile(path, true);
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(readAt(*source, 0, 1000).size(), size_t(1000) * format.channels);

        // Keeps the first third of the file's bytes while the stream stays open.
        ASSERT_EQ(truncate(path.c_str(), readFileBytes(path).size() / 3), 0);
        uint32_t frame = 1000;
        // Reads on from where the first read ended until a read yields no frames.
        while (const int got = readAt(*source, frame, 1000).size() / format.channels) {
            frame += got;
        }
        EXPECT_LT(frame, source->frameCount());

        // The file is emptied and then removed; reads must now give nothing, even at frames that
        // were read before.
        ASSERT_EQ(truncate(path.c_str(), 0), 0);
        ASSERT_EQ(unlink(path.c_str()), 0);
        for (uint32_t start : {0u, 1000u, source->frameCount() / 2}) {
            EXPECT_TRUE(readAt(*source, start, 1000).empty()) << start;
        }
    }
}

// The number of samples in a FLAC file's stream information: the low 36 bits of the 8 bytes
// from offset 18.
std::string withFlacSampleCount(std::string bytes, uint64_t count) {
    // Byte 21 keeps its high nibble and takes bits 32–35 of the count. Bytes 22–25 take bits 0–31,
    // most significant first. For example, 2^32 sets that nibble to 1 and the four bytes to zero.
    bytes[21] = static_cast<char>((bytes[21] & 0xF0) | ((count >> 32) & 0x0F));
    for (int i = 0; i < 4; ++i) {
        bytes[22 + i] = static_cast<char>(count >> (8 * (3 - i)));
    }
    return bytes;
}

std::string withWavDataSize(std::string bytes, uint32_t size) {
    for (int i = 0; i < 4; ++i) {
        // Writes the size little-endian into bytes 40–43, the four bytes after "data" at offset
        // 36.
        bytes[40 + i] = static_cast<char>(size >> (8 * i));
    }
    return bytes;
}

// The whole decode reports the 1000 frames actually present. The stream reports the header's
// count, yet still ends after 1000 samples and gives nothing at frame 5000.
TEST(SoundFile, AHeaderThatOverstatesTheLengthGivesWhatIsThere) {
    ScratchDir dir;
    const std::vector<float> samples = constantSamples(0.25f, 1000);
    const std::string flac = readFileBytes(
        writeSoundFile(dir.file("a.flac"), {SF_FORMAT_FLAC | SF_FORMAT_PCM_16}, samples));
    const std::string wav = wavBytes({}, samples);
    const struct {
        const char* name;
        std::string bytes;
        uint32_t streamedFrameCount;
    } cases[] = {
        // Past 32 bits of frames, a stream's length is cut to the largest there is.
        {"FLAC of 2^36 - 1 frames", withFlacSampleCount(flac, (uint64_t(1) << 36) - 1), UINT32_MAX},
        {"FLAC of 2^32 frames", withFlacSampleCount(flac, uint64_t(1) << 32), UINT32_MAX},
        {"FLAC of 2^31 frames", withFlacSampleCount(flac, uint64_t(1) << 31), 1u << 31},
        // libsndfile holds a WAV's data to what the file has.
        {"WAV of 4 GB", withWavDataSize(wav, 0xFFFFFFF0), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(dir.file("long"), c.bytes);
        const auto decoded = platformOpenSoundFile(dir.file("long"), false);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->frameCount(), 1000u);
        const auto streamed = platformOpenSoundFile(dir.file("long"), true);
        ASSERT_NE(streamed, nullptr);
        EXPECT_EQ(streamed->frameCount(), c.streamedFrameCount);
        EXPECT_EQ(readAll(*streamed).size(), 1000u);
        EXPECT_TRUE(readAt(*streamed, 5000, 10).empty());
    }
}

}  // namespace

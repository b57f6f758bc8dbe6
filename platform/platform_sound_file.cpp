// Sound files decoded through libsndfile, which knows WAV, AIFF, FLAC, Ogg Vorbis, Ogg Opus
// and MP3 here.
#include "platform_sound_source.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace {

// Frames decoded per call into libsndfile.
constexpr int BLOCK_FRAMES = 4096;
// A stream keeps this many frames of its previous block when it reads on, so a reader that
// steps back a little over the block's edge, as an interpolating resampler does, needs no seek.
constexpr int KEPT_FRAMES = 64;
// What a whole-file decode reserves up front at most: a header may claim any length, so
// beyond this the samples grow with what is actually decoded.
constexpr sf_count_t RESERVED_FRAMES_LIMIT = 1 << 20;
// Positions are 32-bit: longer files are cut to this many frames.
constexpr sf_count_t MAX_FRAMES = std::numeric_limits<uint32_t>::max();

// An open file descriptor, closed with the object.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd; }

  private:
    int fd;
};

struct DecoderCloser {
    void operator()(SNDFILE* decoder) const { sf_close(decoder); }
};

// The open file and libsndfile's decoder over it; the decoder goes first.
struct OpenSoundFile {
    FileDescriptor descriptor;
    std::unique_ptr<SNDFILE, DecoderCloser> decoder;
    SF_INFO info{};

    explicit OpenSoundFile(int fd) : descriptor(fd) {}
};

// Opens only regular files: a directory is no sound, and a pipe or device could block. The
// open itself does not wait for a writer to a named pipe.
std::unique_ptr<OpenSoundFile> openSoundFile(const std::string& path) {
    auto file =
        std::make_unique<OpenSoundFile>(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (file->descriptor.get() < 0 || fstat(file->descriptor.get(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    file->decoder.reset(sf_open_fd(file->descriptor.get(), SFM_READ, &file->info, SF_FALSE));
    const SF_INFO& info = file->info;
    if (!file->decoder || info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        return nullptr;
    }
    return file;
}

// What every source reports about its sound.
class SoundFileSource : public PlatformSoundSource {
  public:
    SoundFileSource(int rate, int channelCount, uint32_t frames)
        : rate(rate), channelCount(channelCount), frames(frames) {}
    int sampleRate() const override { return rate; }
    int channels() const override { return channelCount; }
    uint32_t frameCount() const override { return frames; }

  protected:
    // How many of frames frames from firstFrame on lie within the sound.
    int framesWithin(uint32_t firstFrame, int frames) const {
        if (frames <= 0 || firstFrame >= this->frames) {
            return 0;
        }
        return static_cast<int>(std::min<uint32_t>(frames, this->frames - firstFrame));
    }

  private:
    int rate;
    int channelCount;
    uint32_t frames;
};

// A sound decoded whole when it opened.
class DecodedSound final : public SoundFileSource {
  public:
    DecodedSound(int rate, std::vector<float> samples, int channelCount)
        : SoundFileSource(rate, channelCount, samples.size() / channelCount),
          samples(std::move(samples)) {}

    int read(uint32_t firstFrame, float* out, int frames) override {
        const int count = framesWithin(firstFrame, frames);
        const size_t first = static_cast<size_t>(firstFrame) * channels();
        std::copy_n(samples.begin() + first, static_cast<size_t>(count) * channels(), out);
        return count;
    }

  private:
    std::vector<float> samples;
};

// Decodes every frame there is, up to MAX_FRAMES; an empty vector when there is none or no
// memory for them.
std::vector<float> decodeWholeFile(SNDFILE* decoder, const SF_INFO& info) {
    try {
        std::vector<float> samples;
        samples.reserve(std::clamp<sf_count_t>(info.frames, 0, RESERVED_FRAMES_LIMIT) *
                        info.channels);
        std::vector<float> block(static_cast<size_t>(BLOCK_FRAMES) * info.channels);
        sf_count_t decoded = 0;
        while (decoded < MAX_FRAMES) {
            const sf_count_t wanted = std::min<sf_count_t>(BLOCK_FRAMES, MAX_FRAMES - decoded);
            const sf_count_t got = sf_readf_float(decoder, block.data(), wanted);
            if (got <= 0) {
                break;
            }
            samples.insert(samples.end(), block.begin(), block.begin() + got * info.channels);
            decoded += got;
        }
        samples.shrink_to_fit();
        return samples;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// A sound read from its open file a block at a time. The block is allocated once; a read
// outside it seeks the decoder there and decodes the next block.
class StreamedSound final : public SoundFileSource {
  public:
    explicit StreamedSound(std::unique_ptr<OpenSoundFile> file)
        : SoundFileSource(
              file->info.samplerate, file->info.channels,
              static_cast<uint32_t>(std::clamp<sf_count_t>(file->info.frames, 0, MAX_FRAMES))),
          file(std::move(file)),
          block(static_cast<size_t>(BLOCK_FRAMES) * channels()) {}

    // Decodes the first block: a file whose decoding yields nothing is no sound.
    bool start() { return frameCount() > 0 && decodeBlockAt(0); }

    int read(uint32_t firstFrame, float* out, int frames) override {
        const int count = framesWithin(firstFrame, frames);
        int copied = 0;
        while (copied < count) {
            const uint32_t frame = firstFrame + copied;
            if (!holds(frame) && !decodeBlockAt(frame)) {
                break;
            }
            const uint32_t offset = frame - blockStart;
            const int n = std::min<int>(count - copied, blockFrames - offset);
            std::copy_n(block.begin() + static_cast<size_t>(offset) * channels(),
                        static_cast<size_t>(n) * channels(), out + copied * channels());
            copied += n;
        }
        return copied;
    }

  private:
    bool holds(uint32_t frame) const {
        return frame >= blockStart && frame - blockStart < static_cast<uint32_t>(blockFrames);
    }

    // Fills the block from frame on. Reading straight on keeps the end of the previous block
    // at its front; anywhere else the decoder seeks first. False when the file yields nothing
    // there, as when it was cut short under us.
    bool decodeBlockAt(uint32_t frame) {
        const bool readingOn = frame == blockStart + blockFrames && decoderAt == frame;
        const int kept = readingOn ? std::min(KEPT_FRAMES, blockFrames) : 0;
        std::copy_n(block.begin() + static_cast<size_t>(blockFrames - kept) * channels(),
                    static_cast<size_t>(kept) * channels(), block.begin());
        if (!readingOn && sf_seek(file->decoder.get(), frame, SEEK_SET) != frame) {
            forgetBlock();
            return false;
        }
        const sf_count_t got = sf_readf_float(file->decoder.get(),
                                              block.data() + static_cast<size_t>(kept) * channels(),
                                              BLOCK_FRAMES - kept);
        if (got <= 0) {
            forgetBlock();
            return false;
        }
        blockStart = frame - kept;
        blockFrames = kept + static_cast<int>(got);
        decoderAt = static_cast<sf_count_t>(frame) + got;
        return true;
    }

    // After a failed decode nothing in the block is known to be right, nor the decoder's place.
    void forgetBlock() {
        blockFrames = 0;
        decoderAt = -1;
    }

    std::unique_ptr<OpenSoundFile> file;
    std::vector<float> block;
    uint32_t blockStart = 0;
    int blockFrames = 0;
    sf_count_t decoderAt = 0;
};

}  // namespace

std::unique_ptr<PlatformSoundSource> platformOpenSoundFile(const std::string& path, bool stream) {
    std::unique_ptr<OpenSoundFile> file = openSoundFile(path);
    if (!file) {
        return nullptr;
    }
    if (stream) {
        auto sound = std::make_unique<StreamedSound>(std::move(file));
        return sound->start() ? std::move(sound) : nullptr;
    }
    std::vector<float> samples = decodeWholeFile(file->decoder.get(), file->info);
    if (samples.empty()) {
        return nullptr;
    }
    return std::make_unique<DecodedSound>(file->info.samplerate, std::move(samples),
                                          file->info.channels);
}

// The two kinds of sound source over a decoder: decoded whole at open, or streamed.
#include "platform_sound_decoder.h"
#include "platform_sound_source.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace {

// Frames decoded per call into the decoder.
constexpr int BLOCK_FRAMES = 4096;
// A stream keeps this many frames of its previous block when it reads on, so a reader that
// steps back a little over the block's edge, as an interpolating resampler does, needs no seek.
constexpr int KEPT_FRAMES = 64;
// What a whole-file decode reserves up front at most: a header may claim any length, so
// beyond this the samples grow with what is actually decoded.
constexpr int64_t RESERVED_FRAMES_LIMIT = 1 << 20;
// Positions are 32-bit: longer files are cut to this many frames.
constexpr int64_t MAX_FRAMES = std::numeric_limits<uint32_t>::max();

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
    DecodedSound(int rate, int channelCount, std::vector<float> samples)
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
std::vector<float> decodeWholeFile(PlatformSoundDecoder& decoder) {
    const int channels = decoder.channels();
    try {
        std::vector<float> samples;
        samples.reserve(std::clamp<int64_t>(decoder.claimedFrames(), 0, RESERVED_FRAMES_LIMIT) *
                        channels);
        std::vector<float> block(static_cast<size_t>(BLOCK_FRAMES) * channels);
        int64_t decoded = 0;
        while (decoded < MAX_FRAMES) {
            const int64_t got =
                decoder.decode(block.data(), std::min<int64_t>(BLOCK_FRAMES, MAX_FRAMES - decoded));
            if (got <= 0) {
                break;
            }
            samples.insert(samples.end(), block.begin(), block.begin() + got * channels);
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
    explicit StreamedSound(std::unique_ptr<PlatformSoundDecoder> opened)
        : SoundFileSource(
              opened->sampleRate(), opened->channels(),
              static_cast<uint32_t>(std::clamp<int64_t>(opened->claimedFrames(), 0, MAX_FRAMES))),
          decoder(std::move(opened)),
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
                        static_cast<size_t>(n) * channels(),
                        out + static_cast<size_t>(copied) * channels());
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
        if (!readingOn && !decoder->seek(frame)) {
            forgetBlock();
            return false;
        }
        const int64_t got = decoder->decode(block.data() + static_cast<size_t>(kept) * channels(),
                                            BLOCK_FRAMES - kept);
        if (got <= 0) {
            forgetBlock();
            return false;
        }
        blockStart = frame - kept;
        blockFrames = kept + static_cast<int>(got);
        decoderAt = static_cast<int64_t>(frame) + got;
        return true;
    }

    // After a failed decode nothing in the block is known to be right, nor the decoder's place.
    void forgetBlock() {
        blockFrames = 0;
        decoderAt = -1;
    }

    std::unique_ptr<PlatformSoundDecoder> decoder;
    std::vector<float> block;
    uint32_t blockStart = 0;
    int blockFrames = 0;
    int64_t decoderAt = 0;
};

}  // namespace

std::unique_ptr<PlatformSoundSource> platformOpenSoundFile(const std::string& path, bool stream) {
    std::unique_ptr<PlatformSoundDecoder> decoder = platformOpenSoundDecoder(path);
    if (!decoder) {
        return nullptr;
    }
    if (stream) {
        auto sound = std::make_unique<StreamedSound>(std::move(decoder));
        return sound->start() ? std::move(sound) : nullptr;
    }
    std::vector<float> samples = decodeWholeFile(*decoder);
    if (samples.empty()) {
        return nullptr;
    }
    return std::make_unique<DecodedSound>(decoder->sampleRate(), decoder->channels(),
                                          std::move(samples));
}

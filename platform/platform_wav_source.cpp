/*
 * Opens a sound by decoding a whole WAV file through platformReadWav and serving reads from the
 * decoded samples; the stream flag is ignored, so streamed and decoded opens behave the same.
 */
#include <algorithm>

#include "platform_sound_source.h"
#include "platform_wav.h"

namespace {

// A WAV file decoded whole, streamed or not.
class WavSource : public PlatformSoundSource {
  public:
    explicit WavSource(PlatformWav wav) : wav_(std::move(wav)) {}
    int sampleRate() const override { return wav_.sampleRate; }
    int channels() const override { return wav_.channels; }
    uint32_t frameCount() const override { return wav_.frameCount(); }
    int read(uint32_t firstFrame, float* out, int frames) override {
        // A read at or past the end copies nothing and returns 0; otherwise the count is cut at
        // the last frame.
        const uint32_t count =
            firstFrame < frameCount() ? std::min<uint32_t>(frames, frameCount() - firstFrame) : 0;
        std::copy_n(wav_.samples.begin() + firstFrame * wav_.channels, count * wav_.channels, out);
        return static_cast<int>(count);
    }

  private:
    PlatformWav wav_;
};

}  // namespace

std::unique_ptr<PlatformSoundSource> platformOpenSoundFile(const std::string& path, bool) {
    PlatformWav wav;
    if (!platformReadWav(path, wav) || wav.frameCount() == 0) {
        return nullptr;
    }
    return std::make_unique<WavSource>(std::move(wav));
}

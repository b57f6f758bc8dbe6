#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One open sound file, decoded frame by frame from where the last seek put it: floats from
// -1 to 1, channels interleaved. The sound sources read through it.
class PlatformSoundDecoder {
  public:
    PlatformSoundDecoder(int sampleRate, int channels, int64_t claimedFrames)
        : rate(sampleRate), channelCount(channels), claimed(claimedFrames) {}
    virtual ~PlatformSoundDecoder() = default;
    PlatformSoundDecoder(const PlatformSoundDecoder&) = delete;
    PlatformSoundDecoder& operator=(const PlatformSoundDecoder&) = delete;

    int sampleRate() const { return rate; }
    int channels() const { return channelCount; }
    // The length the file's header gives, which a damaged file may overstate.
    int64_t claimedFrames() const { return claimed; }

    // Decodes up to frames frames into out; the count, 0 at the end or when the file can no
    // longer be read.
    virtual int64_t decode(float* out, int64_t frames) = 0;
    // Moves to frame so that the next decode starts there exactly; false when it cannot.
    virtual bool seek(int64_t frame) = 0;

  private:
    int rate;
    int channelCount;
    int64_t claimed;
};

// Opens a regular file in any format the decoders know, with one or two channels; nullptr
// otherwise. A directory, a pipe or a device is refused without waiting on it.
std::unique_ptr<PlatformSoundDecoder> platformOpenSoundDecoder(const std::string& path);

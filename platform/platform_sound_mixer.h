#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform_sound_source.h"

// The inner parts of the software sound system (platform_sound.h): one playing channel and
// the history of the mixed output.

// The frames of a source around a channel's position, read from it a block at a time so a
// streamed source is read in order and a decoded one is not copied frame by frame.
class PlatformSourceBlock {
  public:
    static constexpr int BLOCK_FRAMES = 1024;

    explicit PlatformSourceBlock(const PlatformSoundSource& source)
        : channels_(source.channels()),
          soundFrames_(source.frameCount()),
          samples_(BLOCK_FRAMES * channels_) {}
    // Makes frame and the one after it (where the sound has one) available; false when the
    // source gives nothing from frame on.
    bool hold(PlatformSoundSource& source, uint32_t frame) {
        const uint32_t next = frame + 1 < soundFrames_ ? frame + 1 : frame;
        return (frame >= first_ && next < first_ + count_) || refill(source, frame);
    }
    // The samples of a held frame; past the block's end, those of its last frame.
    const float* frame(uint32_t index) const {
        const uint32_t held = index < first_ + count_ ? index : first_ + count_ - 1;
        return &samples_[(held - first_) * channels_];
    }
    int channels() const { return channels_; }
    uint32_t soundFrames() const { return soundFrames_; }

  private:
    bool refill(PlatformSoundSource& source, uint32_t frame);

    int channels_;
    uint32_t soundFrames_;
    std::vector<float> samples_;
    uint32_t first_ = 0;
    uint32_t count_ = 0;
};

struct PlatformChannelState {
    explicit PlatformChannelState(std::shared_ptr<PlatformSoundSource> source)
        : sound(std::move(source)), block(*sound) {}

    std::shared_ptr<PlatformSoundSource> sound;
    PlatformSourceBlock block;
    double position = 0;  // in frames of the sound
    float frequency = 0;  // frames of the sound played per second
    float volume = 1;     // 0 to 1
    float pan = 0.5f;     // 0 left to 1 right
    bool looping = false;
    bool paused = false;
};

// Adds frames output frames of the channel at outputRate into mix (stereo, interleaved),
// scaled by masterVolume. Returns false once the channel has ended: played to its end without
// looping, or its source can no longer be read.
bool platformMixChannel(PlatformChannelState& channel, int outputRate, float masterVolume,
                        float* mix, int frames);

// Moves the channel on by frames output frames without mixing them.
bool platformSkipChannel(PlatformChannelState& channel, int outputRate, uint64_t frames);

// The last HISTORY_FRAMES stereo frames of the output.
class PlatformOutputHistory {
  public:
    static constexpr int HISTORY_FRAMES = 16384;

    PlatformOutputHistory() : frames_(2 * HISTORY_FRAMES, 0.0f) {}
    void append(const float* mix, int frames);
    // The last count samples of one channel (0 left, 1 right), oldest first.
    void read(float* samples, int count, int channelOffset) const;

  private:
    std::vector<float> frames_;
    int next_ = 0;
};

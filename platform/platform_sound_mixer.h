#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform_wav.h"

// The inner parts of the software sound system (platform_sound.h): one playing channel and
// the history of the mixed output.

struct PlatformChannelState {
    std::shared_ptr<const PlatformWav> sound;
    double position = 0;  // in frames of the sound
    float frequency = 0;  // frames of the sound played per second
    float volume = 1;     // 0 to 1
    float pan = 0.5f;     // 0 left to 1 right
    bool looping = false;
    bool paused = false;
};

// Adds frames output frames of the channel into mix (stereo, interleaved), scaled by
// masterVolume. Returns false once a channel that does not loop has played to its end.
bool platformMixChannel(PlatformChannelState& channel, float masterVolume, float* mix, int frames);

// Moves the channel on by frames output frames without mixing them.
bool platformSkipChannel(PlatformChannelState& channel, uint64_t frames);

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

/*
 * Mixes playing channels into a shared stereo buffer and keeps a ring of the latest output frames.
 * A channel's position is a fractional frame of its sound that advances by the
 * frequency-to-output-rate ratio each output frame. Its frames are read through its block,
 * linearly interpolated and panned. settlePosition wraps or ends the position before mixing and
 * after every frame. Skipping advances the position without mixing.
 */
#include "platform_sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace {

double frameStep(const PlatformChannelState& channel, int outputRate) {
    // A negative frequency counts as 0. For example, 22050 Hz at a 44100 Hz output advances 0.5
    // sound frame per output frame.
    return std::max(0.0f, channel.frequency) / double(outputRate);
}

// Wraps or ends the position past the sound's end; false when the channel has ended.
bool settlePosition(PlatformChannelState& channel) {
    const double length = channel.block.soundFrames();
    if (channel.position < length) {
        return true;
    }
    // A zero length ends even a looping channel, which also keeps fmod from dividing by zero.
    if (!channel.looping || length == 0) {
        return false;
    }
    // One fmod wraps past several lengths at once, as after a long skip: 250 in a 100-frame loop
    // becomes 50.
    channel.position = std::fmod(channel.position, length);
    return true;
}

float between(float a, float b, float weight) {
    return a + (b - a) * weight;
}

}  // namespace

bool PlatformSourceBlock::refill(PlatformSoundSource& source, uint32_t frame) {
    first_ = frame;
    // A negative read counts as 0 frames, so refill fails.
    count_ = static_cast<uint32_t>(std::max(0, source.read(frame, samples_.data(), BLOCK_FRAMES)));
    return count_ > 0;
}

bool platformMixChannel(PlatformChannelState& channel, int outputRate, float masterVolume,
                        float* mix, int frames) {
    if (!settlePosition(channel)) {
        return false;
    }
    if (channel.paused) {
        return true;
    }
    const float gain = channel.volume * masterVolume;
    // The centre keeps both sides at full level; either end silences the other side.
    const float leftGain = gain * std::min(1.0f, 2.0f * (1.0f - channel.pan));
    // Pan 0.25 gives the left side the full gain and the right side half of it.
    const float rightGain = gain * std::min(1.0f, 2.0f * channel.pan);
    // A mono sound feeds channel 0 to both sides.
    const int right = channel.block.channels() > 1 ? 1 : 0;
    const double step = frameStep(channel, outputRate);
    for (int i = 0; i < frames; ++i) {
        const uint32_t first = static_cast<uint32_t>(channel.position);
        if (!channel.block.hold(*channel.sound, first)) {
            return false;
        }
        const float* a = channel.block.frame(first);
        const float* b = channel.block.frame(first + 1);
        // The fractional part of the position weights frame b against a: at 3.25 it is a quarter
        // of the way from frame 3 to frame 4.
        const float weight = static_cast<float>(channel.position - first);
        mix[2 * i] += leftGain * between(a[0], b[0], weight);
        mix[2 * i + 1] += rightGain * between(a[right], b[right], weight);
        channel.position += step;
        if (!settlePosition(channel)) {
            return false;
        }
    }
    return true;
}

bool platformSkipChannel(PlatformChannelState& channel, int outputRate, uint64_t frames) {
    if (!channel.paused) {
        channel.position += frameStep(channel, outputRate) * static_cast<double>(frames);
    }
    return settlePosition(channel);
}

void PlatformOutputHistory::append(const float* mix, int frames) {
    for (int i = 0; i < frames; ++i) {
        frames_[2 * next_] = mix[2 * i];
        frames_[2 * next_ + 1] = mix[2 * i + 1];
        next_ = (next_ + 1) % HISTORY_FRAMES;
    }
}

void PlatformOutputHistory::read(float* samples, int count, int channelOffset) const {
    // Adding HISTORY_FRAMES keeps the start non-negative when count exceeds next_; count must not
    // exceed HISTORY_FRAMES.
    int frame = (next_ - count + HISTORY_FRAMES) % HISTORY_FRAMES;
    for (int i = 0; i < count; ++i) {
        samples[i] = frames_[2 * frame + channelOffset];
        frame = (frame + 1) % HISTORY_FRAMES;
    }
}

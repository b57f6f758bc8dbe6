#include "platform_sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform_sound.h"

namespace {

double frameStep(const PlatformChannelState& channel) {
    return std::max(0.0f, channel.frequency) / double(PLATFORM_SOUND_OUTPUT_RATE);
}

// The sound's value between two frames, for one of its channels.
float sampleAt(const PlatformWav& sound, double position, int soundChannel) {
    const unsigned frames = sound.frameCount();
    const unsigned first = static_cast<unsigned>(position);
    const unsigned second = first + 1 < frames ? first + 1 : first;
    const float weight = static_cast<float>(position - first);
    const float a = sound.samples[first * sound.channels + soundChannel];
    const float b = sound.samples[second * sound.channels + soundChannel];
    return a + (b - a) * weight;
}

// Wraps or ends the position past the sound's end; false when the channel has ended.
bool settlePosition(PlatformChannelState& channel) {
    const double length = channel.sound->frameCount();
    if (channel.position < length) {
        return true;
    }
    if (!channel.looping || length == 0) {
        return false;
    }
    channel.position = std::fmod(channel.position, length);
    return true;
}

}  // namespace

bool platformMixChannel(PlatformChannelState& channel, float masterVolume, float* mix, int frames) {
    if (!settlePosition(channel)) {
        return false;
    }
    if (channel.paused) {
        return true;
    }
    const PlatformWav& sound = *channel.sound;
    const float gain = channel.volume * masterVolume;
    // The centre keeps both sides at full level; either end silences the other side.
    const float leftGain = gain * std::min(1.0f, 2.0f * (1.0f - channel.pan));
    const float rightGain = gain * std::min(1.0f, 2.0f * channel.pan);
    const int rightSource = sound.channels > 1 ? 1 : 0;
    const double step = frameStep(channel);
    for (int i = 0; i < frames; ++i) {
        mix[2 * i] += leftGain * sampleAt(sound, channel.position, 0);
        mix[2 * i + 1] += rightGain * sampleAt(sound, channel.position, rightSource);
        channel.position += step;
        if (!settlePosition(channel)) {
            return false;
        }
    }
    return true;
}

bool platformSkipChannel(PlatformChannelState& channel, uint64_t frames) {
    if (!channel.paused) {
        channel.position += frameStep(channel) * static_cast<double>(frames);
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
    int frame = (next_ - count + HISTORY_FRAMES) % HISTORY_FRAMES;
    for (int i = 0; i < count; ++i) {
        samples[i] = frames_[2 * frame + channelOffset];
        frame = (frame + 1) % HISTORY_FRAMES;
    }
}

// The sound layer's costs, on SDL's dummy driver (which asks for the output in real time and
// discards it) unless SDL_AUDIODRIVER names another:
//   - the mixer's CPU time for 32 channels as a share of one core per second of output,
//     measured on this thread over 30 seconds of output mixed as fast as it goes;
//   - the output latency: the device's buffer, and how long a play waits for the next buffer
//     (the layer mixes straight into the device's buffer and queues nothing of its own).

#include <sndfile.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ofSoundSystem.h"
#include "platform_sound.h"
#include "platform_sound_mixer.h"
#include "sound_file_writer.h"
#include "platform_sound_source.h"

namespace {

constexpr int CHANNELS_PLAYED = 32;
constexpr int MIXED_SECONDS = 30;
constexpr int LATENCY_PLAYS = 50;

using Clock = std::chrono::steady_clock;

// One second of a stereo tone at 44100 Hz in a temporary WAV file.
std::string writeTone() {
    char path[] = "/tmp/sound-bench-XXXXXX.wav";
    close(mkstemps(path, 4));
    std::vector<float> frames(2 * 44100);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i] = 0.01f * std::sin(0.06f * i);
    }
    saveSoundSamples(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, frames);
    return path;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// CPU seconds per second of output to mix CHANNELS_PLAYED looping channels at rate, a device
// buffer at a time, as the device's thread does.
double mixerShare(const std::string& tone, int rate, int bufferFrames) {
    const std::shared_ptr<PlatformSoundSource> source = platformOpenSoundFile(tone, false);
    std::vector<PlatformChannelState> channels;
    for (int i = 0; i < CHANNELS_PLAYED; ++i) {
        PlatformChannelState& channel = channels.emplace_back(source);
        channel.looping = true;
        // Each at its own rate, so every channel is resampled.
        channel.frequency = 44100.0f * (1.0f + i / 64.0f);
        channel.pan = i / float(CHANNELS_PLAYED);
    }
    std::vector<float> mix(2 * bufferFrames);
    const int buffers = MIXED_SECONDS * rate / bufferFrames;
    const double start = threadSeconds();
    for (int b = 0; b < buffers; ++b) {
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (PlatformChannelState& channel : channels) {
            platformMixChannel(channel, rate, 1.0f, mix.data(), bufferFrames);
        }
    }
    return (threadSeconds() - start) / (double(buffers) * bufferFrames / rate);
}

bool outputSounds() {
    float last = 0;
    platformSoundGetOutput(ofSoundGetSystem(), &last, 1, 0);
    return last != 0;
}

// Milliseconds from a play, made delayMs after the device took a buffer of silence, to the
// first device buffer that carries it.
double playToBuffer(PlatformSound sound, double delayMs) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delayMs));
    PlatformChannel channel;
    const Clock::time_point start = Clock::now();
    platformSoundPlay(ofSoundGetSystem(), PLATFORM_SOUND_ANY_CHANNEL, sound, false, &channel);
    platformSoundUpdate(ofSoundGetSystem());
    while (!outputSounds()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    platformChannelStop(channel);
    while (outputSounds()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return ms;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string tone = writeTone();
    ofSoundInitSystem();
    int rate = 0, bufferFrames = 0;
    if (platformSoundGetOutputFormat(ofSoundGetSystem(), &rate, &bufferFrames) !=
            PLATFORM_SOUND_OK ||
        bufferFrames == 0) {
        std::fprintf(stderr, "no audio device opened\n");
        return 1;
    }
    std::printf("device: %d Hz, buffer of %d frames\n", rate, bufferFrames);
    std::printf("mixer: %.2f%% of one core for %d channels\n",
                100 * mixerShare(tone, rate, bufferFrames), CHANNELS_PLAYED);

    PlatformSound sound;
    platformSoundCreateSound(ofSoundGetSystem(), tone.c_str(), PLATFORM_SOUND_SOFTWARE, &sound);
    unlink(tone.c_str());

    // Plays spread evenly over the device's period.
    const double buffer = 1000.0 * bufferFrames / rate;
    std::vector<double> waits;
    for (int i = 0; i < LATENCY_PLAYS; ++i) {
        waits.push_back(playToBuffer(sound, buffer * i / LATENCY_PLAYS));
    }
    double mean = 0;
    for (double wait : waits) {
        mean += wait / waits.size();
    }
    const double longest = *std::max_element(waits.begin(), waits.end());
    std::printf(
        "latency: device buffer %.1f ms, a play waits %.1f ms on average (at most %.1f) "
        "for the next buffer: %.1f ms on average, at most %.1f\n",
        buffer, mean, longest, buffer + mean, buffer + longest);
    ofSoundCloseSystem();
    return 0;
}

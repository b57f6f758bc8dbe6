#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// The audio output device under the software sound system, through SDL's audio subsystem
// alone: PipeWire, PulseAudio or ALSA, whichever SDL finds, or the one SDL_AUDIODRIVER names.
// The device plays stereo float frames at its own rate and asks for them on a thread of its
// own.

// Fills count stereo frames (2 × count floats, left first) for the device.
using PlatformSoundFill = void (*)(void* context, float* frames, int count);

struct PlatformSoundFillTarget {
    PlatformSoundFill fill = nullptr;
    void* context = nullptr;
    // When the device last took a buffer with sound in it, in steady-clock nanoseconds.
    std::atomic<int64_t> lastAudible{0};
};

struct PlatformSoundDevice {
    uint32_t id = 0;  // 0: no device open
    int rate = 0;
    int bufferFrames = 0;
    std::unique_ptr<PlatformSoundFillTarget> target;  // where the device's thread sends its calls
};

// Opens the default output and starts it calling fill with context. On failure returns a
// closed device and puts the reason in error.
PlatformSoundDevice platformOpenSoundDevice(PlatformSoundFill fill, void* context,
                                            std::string& error);

// Stops the device; once this returns, fill is no longer running and is never called again.
// When the device took sound in its last few buffers, it first goes on taking silence for a
// little over two buffers (150 ms at most), so that what it took plays out: SDL drops what a
// sound server still holds when it closes.
void platformCloseSoundDevice(PlatformSoundDevice& device);

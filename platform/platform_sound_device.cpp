#include "platform_sound_device.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

// Most devices run at 48 kHz; SDL says when the default device prefers another rate.
constexpr int USUAL_RATE = 48000;
// A buffer of 40 ms or a little more (2048 frames at 48 kHz). Through PulseAudio on a busy
// machine SDL's thread sometimes waits 40 ms for the server, which with 1024 frames held only
// 16 ms of sound and broke up; with 2048 gaps were rarer and the server's latency stayed
// under 50 ms.
constexpr int SHORTEST_BUFFER_MS = 40;
// How long closing may go on sending silence so that the last sound sent plays out.
constexpr std::chrono::milliseconds DRAIN_MARGIN{20};
constexpr std::chrono::milliseconds LONGEST_DRAIN{150};

using SteadyClock = std::chrono::steady_clock;

int64_t nowNanoseconds() {
    return std::chrono::nanoseconds(SteadyClock::now().time_since_epoch()).count();
}

bool audible(const float* samples, int count) {
    return std::any_of(samples, samples + count, [](float sample) { return sample != 0.0f; });
}

void onDeviceCallback(void* userdata, Uint8* stream, int bytes) {
    auto* target = static_cast<PlatformSoundFillTarget*>(userdata);
    auto* samples = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    target->fill(target->context, samples, frames);
    if (audible(samples, 2 * frames)) {
        target->lastAudible = nowNanoseconds();
    }
}

// libasound writes a few lines of its own to stderr when it finds no card, beside the log's
// one warning that says the same.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL sends each buffer as the server asks for it, and the server holds about one more.
std::chrono::nanoseconds drainTime(const PlatformSoundDevice& device) {
    const std::chrono::nanoseconds twoBuffers{2'000'000'000LL * device.bufferFrames / device.rate};
    return std::min<std::chrono::nanoseconds>(twoBuffers + DRAIN_MARGIN, LONGEST_DRAIN);
}

// Lets the device take silence until the last sound it took has played out; no wait when
// that was long enough ago.
void playOut(const PlatformSoundDevice& device) {
    const SteadyClock::time_point lastAudible{std::chrono::nanoseconds(device.target->lastAudible)};
    std::this_thread::sleep_until(lastAudible + drainTime(device));
}

int preferredRate() {
    SDL_AudioSpec format{};
    char* name = nullptr;
    const bool known = SDL_GetDefaultAudioInfo(&name, &format, 0) == 0 && format.freq > 0;
    SDL_free(name);
    return known ? format.freq : USUAL_RATE;
}

// SDL takes buffers of a power of two frames, up to 32768.
int bufferFrames(int rate) {
    int frames = 256;
    while (frames < 32768 && frames * 1000 < SHORTEST_BUFFER_MS * rate) {
        frames *= 2;
    }
    return frames;
}

}  // namespace

PlatformSoundDevice platformOpenSoundDevice(PlatformSoundFill fill, void* context,
                                            std::string& error) {
    // SDL would otherwise catch Ctrl+C and SIGTERM for an event queue nobody reads, and the
    // program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return {};
    }
    SDL_AudioSpec wanted{};
    wanted.freq = preferredRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(bufferFrames(wanted.freq));
    wanted.callback = onDeviceCallback;
    auto target = std::make_unique<PlatformSoundFillTarget>();
    target->fill = fill;
    target->context = context;
    wanted.userdata = target.get();
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    SDL_PauseAudioDevice(id, 0);
    return {id, obtained.freq, obtained.samples, std::move(target)};
}

void platformCloseSoundDevice(PlatformSoundDevice& device) {
    if (device.id == 0) {
        return;
    }
    playOut(device);
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = {};
}

#include "platform_sound_device.h"

#include <SDL.h>

#include <utility>

namespace {

// Most devices run at 48 kHz; SDL says when the default device prefers another rate.
constexpr int USUAL_RATE = 48000;
// A buffer of 20 ms or a little more: short enough to follow a play at once, long enough not
// to break up.
constexpr int SHORTEST_BUFFER_MS = 20;

void onDeviceCallback(void* userdata, Uint8* stream, int bytes) {
    const auto* target = static_cast<const PlatformSoundFillTarget*>(userdata);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    target->fill(target->context, reinterpret_cast<float*>(stream), frames);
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
    auto target = std::make_unique<PlatformSoundFillTarget>(PlatformSoundFillTarget{fill, context});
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
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = {};
}

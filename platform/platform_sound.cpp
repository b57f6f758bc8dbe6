#include "platform_sound.h"

#include <algorithm>
#include <complex>
#include <map>
#include <memory>
#include <vector>

#include "platform_clock.h"
#include "platform_sound_mixer.h"
#include "platform_spectrum_analysis.h"
#include "platform_wav.h"

namespace {

constexpr int MIX_BLOCK_FRAMES = 1024;

struct SystemState {
    int maxChannels = 0;  // 0 until initialised
    float masterVolume = 1;
    uint32_t lastClock = 0;
    uint64_t elapsedMs = 0;
    uint64_t mixedFrames = 0;
    PlatformOutputHistory history;
    std::vector<float> mix = std::vector<float>(2 * MIX_BLOCK_FRAMES);
    std::vector<float> window;
    std::vector<std::complex<float>> work;
};

struct SoundEntry {
    uint32_t systemId = 0;
    std::shared_ptr<const PlatformWav> wav;
};

struct ChannelEntry {
    uint32_t systemId = 0;
    uint32_t soundId = 0;
    PlatformChannelState state;
};

// Ids are never reused, so a stale handle finds nothing.
struct Registry {
    uint32_t lastId = 0;
    std::map<uint32_t, SystemState> systems;
    std::map<uint32_t, SoundEntry> sounds;
    std::map<uint32_t, ChannelEntry> channels;
};

// Built on first use and never destroyed: players may be released by static destructors.
Registry& registry() {
    static Registry* instance = new Registry();
    return *instance;
}

PlatformSpectrumSource spectrumSource = nullptr;

template <typename Entry>
Entry* find(std::map<uint32_t, Entry>& entries, uint32_t id) {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

int countChannels(uint32_t systemId) {
    int count = 0;
    for (const auto& [id, channel] : registry().channels) {
        count += channel.systemId == systemId;
    }
    return count;
}

// Runs step on every channel of the system and drops those it reports ended.
template <typename Step>
void advanceChannels(uint32_t systemId, Step step) {
    auto& channels = registry().channels;
    for (auto it = channels.begin(); it != channels.end();) {
        const bool goesOn = it->second.systemId != systemId || step(it->second);
        it = goesOn ? std::next(it) : channels.erase(it);
    }
}

// Mixes one block of every channel of the system into the output history.
void mixBlock(uint32_t systemId, SystemState& system, int frames) {
    std::fill(system.mix.begin(), system.mix.end(), 0.0f);
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        return platformMixChannel(channel.state, system.masterVolume, system.mix.data(), frames);
    });
    system.history.append(system.mix.data(), frames);
}

void skipFrames(uint32_t systemId, uint64_t frames) {
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        return platformSkipChannel(channel.state, frames);
    });
}

// Stops the system's channels that play the sound, or all of them for sound id 0.
void stopChannels(uint32_t systemId, uint32_t soundId) {
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        return soundId != 0 && channel.soundId != soundId;
    });
}

// Mixes the output up to the clock's present time. Only the last stretch that the history
// can hold is mixed; before it the channels just move on.
void catchUp(uint32_t systemId, SystemState& system) {
    const uint32_t now = platformMilliseconds();
    system.elapsedMs += static_cast<uint32_t>(now - system.lastClock);
    system.lastClock = now;
    const uint64_t target = system.elapsedMs * PLATFORM_SOUND_OUTPUT_RATE / 1000;
    uint64_t frames = target - system.mixedFrames;
    system.mixedFrames = target;
    if (frames > PlatformOutputHistory::HISTORY_FRAMES) {
        skipFrames(systemId, frames - PlatformOutputHistory::HISTORY_FRAMES);
        frames = PlatformOutputHistory::HISTORY_FRAMES;
    }
    while (frames > 0) {
        const int block = static_cast<int>(std::min<uint64_t>(frames, MIX_BLOCK_FRAMES));
        mixBlock(systemId, system, block);
        frames -= block;
    }
}

// A system that has been initialised, brought up to date.
SystemState* liveSystem(uint32_t id) {
    SystemState* system = find(registry().systems, id);
    if (!system || system->maxChannels == 0) {
        return nullptr;
    }
    catchUp(id, *system);
    return system;
}

// A channel still playing once its system is brought up to date.
PlatformChannelState* liveChannel(PlatformChannel channel) {
    ChannelEntry* entry = find(registry().channels, channel.id);
    if (!entry || !liveSystem(entry->systemId)) {
        return nullptr;
    }
    entry = find(registry().channels, channel.id);
    return entry ? &entry->state : nullptr;
}

// Runs the operation on a channel still playing; a stale or ended one is an invalid handle.
template <typename Operation>
int withLiveChannel(PlatformChannel channel, Operation operation) {
    PlatformChannelState* state = liveChannel(channel);
    if (!state) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    return operation(*state);
}

}  // namespace

int platformSoundCreateSystem(PlatformSoundSystem* system) {
    Registry& reg = registry();
    const uint32_t id = ++reg.lastId;
    reg.systems[id];
    system->id = id;
    return PLATFORM_SOUND_OK;
}

int platformSoundInitSystem(PlatformSoundSystem system, int maxChannels, unsigned) {
    SystemState* state = find(registry().systems, system.id);
    if (!state) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    if (maxChannels <= 0) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    state->maxChannels = maxChannels;
    state->lastClock = platformMilliseconds();
    return PLATFORM_SOUND_OK;
}

int platformSoundGetMasterGroup(PlatformSoundSystem system, PlatformChannelGroup* group) {
    if (!liveSystem(system.id)) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    group->systemId = system.id;
    return PLATFORM_SOUND_OK;
}

int platformSoundUpdate(PlatformSoundSystem system) {
    return liveSystem(system.id) ? PLATFORM_SOUND_OK : PLATFORM_SOUND_NOT_INITIALISED;
}

int platformSoundCloseSystem(PlatformSoundSystem system) {
    Registry& reg = registry();
    if (!find(reg.systems, system.id)) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    stopChannels(system.id, 0);
    for (auto it = reg.sounds.begin(); it != reg.sounds.end();) {
        it = it->second.systemId == system.id ? reg.sounds.erase(it) : std::next(it);
    }
    reg.systems.erase(system.id);
    return PLATFORM_SOUND_OK;
}

int platformSoundCreateSound(PlatformSoundSystem system, const char* path, unsigned,
                             PlatformSound* sound) {
    if (!liveSystem(system.id)) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    auto wav = std::make_shared<PlatformWav>();
    if (!path || !platformReadWav(path, *wav)) {
        return PLATFORM_SOUND_FILE_NOT_READABLE;
    }
    Registry& reg = registry();
    const uint32_t id = ++reg.lastId;
    reg.sounds[id] = SoundEntry{system.id, std::move(wav)};
    sound->id = id;
    return PLATFORM_SOUND_OK;
}

int platformSoundPlay(PlatformSoundSystem system, int channelIndex, PlatformSound sound,
                      bool paused, PlatformChannel* channel) {
    SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    Registry& reg = registry();
    const SoundEntry* entry = find(reg.sounds, sound.id);
    if (!entry || entry->systemId != system.id) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    if (channelIndex != PLATFORM_SOUND_ANY_CHANNEL) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    if (countChannels(system.id) >= state->maxChannels) {
        return PLATFORM_SOUND_NO_FREE_CHANNEL;
    }
    ChannelEntry playing{system.id, sound.id, {}};
    playing.state.sound = entry->wav;
    playing.state.frequency = static_cast<float>(entry->wav->sampleRate);
    playing.state.paused = paused;
    const uint32_t id = ++reg.lastId;
    reg.channels[id] = std::move(playing);
    channel->id = id;
    return PLATFORM_SOUND_OK;
}

int platformSoundGetOutput(PlatformSoundSystem system, float* samples, int count,
                           int channelOffset) {
    const SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    if (count < 0 || count > PlatformOutputHistory::HISTORY_FRAMES || channelOffset < 0 ||
        channelOffset > 1) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    state->history.read(samples, count, channelOffset);
    return PLATFORM_SOUND_OK;
}

int platformSoundGetSpectrum(PlatformSoundSystem system, float* values, int count,
                             int channelOffset, int windowType) {
    if (spectrumSource) {
        return spectrumSource(values, count, channelOffset, windowType);
    }
    SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    const bool powerOfTwo = count > 0 && (count & (count - 1)) == 0;
    if (!powerOfTwo || count < PLATFORM_SOUND_MIN_SPECTRUM || count > PLATFORM_SOUND_MAX_SPECTRUM ||
        windowType != PLATFORM_SOUND_WINDOW_HANNING) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    state->window.resize(2 * count);
    const int result =
        platformSoundGetOutput(system, state->window.data(), 2 * count, channelOffset);
    if (result == PLATFORM_SOUND_OK) {
        platformAnalyseSpectrum(state->window.data(), 2 * count, values, state->work);
    }
    return result;
}

int platformSoundRelease(PlatformSound sound) {
    Registry& reg = registry();
    const SoundEntry* entry = find(reg.sounds, sound.id);
    if (!entry) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    stopChannels(entry->systemId, sound.id);
    reg.sounds.erase(sound.id);
    return PLATFORM_SOUND_OK;
}

int platformSoundGetLength(PlatformSound sound, uint32_t* length, unsigned unit) {
    const SoundEntry* entry = find(registry().sounds, sound.id);
    if (!entry) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    if (unit != PLATFORM_SOUND_UNIT_PCM) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    *length = entry->wav->frameCount();
    return PLATFORM_SOUND_OK;
}

int platformChannelGroupSetVolume(PlatformChannelGroup group, float volume) {
    SystemState* state = liveSystem(group.systemId);
    if (!state) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    state->masterVolume = std::clamp(volume, 0.0f, 1.0f);
    return PLATFORM_SOUND_OK;
}

int platformChannelGroupStop(PlatformChannelGroup group) {
    if (!liveSystem(group.systemId)) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    stopChannels(group.systemId, 0);
    return PLATFORM_SOUND_OK;
}

int platformChannelStop(PlatformChannel channel) {
    if (!liveChannel(channel)) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    registry().channels.erase(channel.id);
    return PLATFORM_SOUND_OK;
}

int platformChannelIsPlaying(PlatformChannel channel, bool* playing) {
    *playing = liveChannel(channel) != nullptr;
    return *playing ? PLATFORM_SOUND_OK : PLATFORM_SOUND_INVALID_HANDLE;
}

int platformChannelSetPaused(PlatformChannel channel, bool paused) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        state.paused = paused;
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetVolume(PlatformChannel channel, float volume) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        state.volume = std::clamp(volume, 0.0f, 1.0f);
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetPan(PlatformChannel channel, float pan) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        state.pan = std::clamp(pan, 0.0f, 1.0f);
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetFrequency(PlatformChannel channel, float hz) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        state.frequency = std::max(0.0f, hz);
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelGetFrequency(PlatformChannel channel, float* hz) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        *hz = state.frequency;
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetMode(PlatformChannel channel, unsigned loopMode) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        if (loopMode != PLATFORM_SOUND_LOOP_OFF && loopMode != PLATFORM_SOUND_LOOP_NORMAL) {
            return PLATFORM_SOUND_INVALID_PARAMETER;
        }
        state.looping = loopMode == PLATFORM_SOUND_LOOP_NORMAL;
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetPosition(PlatformChannel channel, uint32_t position, unsigned unit) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        if (unit != PLATFORM_SOUND_UNIT_PCM || position >= state.sound->frameCount()) {
            return PLATFORM_SOUND_INVALID_PARAMETER;
        }
        state.position = position;
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelGetPosition(PlatformChannel channel, uint32_t* position, unsigned unit) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        if (unit != PLATFORM_SOUND_UNIT_PCM) {
            return PLATFORM_SOUND_INVALID_PARAMETER;
        }
        *position = static_cast<uint32_t>(state.position);
        return PLATFORM_SOUND_OK;
    });
}

void platformSoundSetSpectrumSource(PlatformSpectrumSource source) {
    spectrumSource = source;
}

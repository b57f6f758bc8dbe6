/*
 * Sound systems, loaded sounds and playing channels live in one locked registry under ids that are
 * never reused, and callers reach them through handles. Each system mixes its started channels in
 * blocks. With a device, the mix goes into the device's buffer on the device's thread. Without
 * one, each call mixes up to the clock's present time, so the output history and channel positions
 * still advance. Most calls first bring their system up to date through liveSystem, which drops
 * channels that have ended before any handle is checked. A channel joins the mix only at its
 * system's next update.
 */
#include "platform_sound.h"

#include <algorithm>
#include <complex>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ofLog.h"
#include "platform_clock.h"
#include "platform_sound_device.h"
#include "platform_sound_mixer.h"
#include "platform_sound_source.h"
#include "platform_spectrum_analysis.h"

namespace {

// Size of the scratch block catchUp mixes into; buffers hold two interleaved floats per frame.
constexpr int MIX_BLOCK_FRAMES = 1024;
// The output rate when no device opens and the output follows the clock instead.
constexpr int CLOCK_OUTPUT_RATE = 44100;

struct SystemState {
    // liveSystem treats a system whose maxChannels is still 0 as absent, so only init makes it
    // usable.
    int maxChannels = 0;  // 0 until initialised
    float masterVolume = 1;
    PlatformSoundDevice device;  // none open: the output follows the clock
    // Replaced by the device's rate when a device opens.
    int outputRate = CLOCK_OUTPUT_RATE;
    // Clock bookkeeping, used only without a device. elapsedMs sums 32-bit differences, so a wrap
    // of the counter is absorbed.
    uint32_t lastClock = 0;
    uint64_t elapsedMs = 0;
    uint64_t mixedFrames = 0;
    PlatformOutputHistory history;
    // Scratch for catchUp: its samples are kept only through the history.
    std::vector<float> mix = std::vector<float>(2 * MIX_BLOCK_FRAMES);
    // Reused by each spectrum call so that the buffers are not allocated anew.
    std::vector<float> window;
    std::vector<std::complex<float>> work;
};

struct SoundEntry {
    uint32_t systemId = 0;
    std::shared_ptr<PlatformSoundSource> source;
    // Set from PLATFORM_SOUND_STREAM at creation; a new play of a stream stops its other channels.
    bool stream = false;
};

struct ChannelEntry {
    uint32_t systemId = 0;
    uint32_t soundId = 0;
    PlatformChannelState state;
    // Set by the first update after the play, so that the settings the caller makes between
    // the two apply from the first frame the device plays.
    bool started = false;
};

// Ids are never reused, so a stale handle finds nothing. The device's thread mixes while the
// program calls in, so every use of the registry holds its lock.
struct Registry {
    std::mutex lock;
    // One counter serves systems, sounds and channels, and it is incremented before use, so ids
    // start at 1 and 0 is never issued.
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

using Guard = std::lock_guard<std::mutex>;

// When set, spectrum requests return its result without the lock or any system check.
PlatformSpectrumSource spectrumSource = nullptr;

template <typename Entry>
Entry* find(std::map<uint32_t, Entry>& entries, uint32_t id) {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

int countChannels(uint32_t systemId) {
    int count = 0;
    for (const auto& [id, channel] : registry().channels) {
        // Counts every channel of the system, paused and unstarted ones included.
        count += channel.systemId == systemId;
    }
    return count;
}

// Runs step on every channel of the system and drops those it reports ended.
template <typename Step>
void advanceChannels(uint32_t systemId, Step step) {
    auto& channels = registry().channels;
    for (auto it = channels.begin(); it != channels.end();) {
        // Channels of other systems are always kept, and the short-circuit runs step only on this
        // system's channels.
        const bool goesOn = it->second.systemId != systemId || step(it->second);
        it = goesOn ? std::next(it) : channels.erase(it);
    }
}

// Mixes frames frames of every channel of the system into out and keeps them in the history.
void mixInto(uint32_t systemId, SystemState& system, float* out, int frames) {
    // Zeroed before the channels are mixed in, so a block with no started channel is silence.
    std::fill(out, out + 2 * frames, 0.0f);
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        // An unstarted channel is kept without advancing, so it begins from its first position
        // once started.
        return !channel.started || platformMixChannel(channel.state, system.outputRate,
                                                      system.masterVolume, out, frames);
    });
    system.history.append(out, frames);
}

void skipFrames(uint32_t systemId, const SystemState& system, uint64_t frames) {
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        return !channel.started || platformSkipChannel(channel.state, system.outputRate, frames);
    });
}

// Stops the system's channels that play the sound, or all of them for sound id 0.
void stopChannels(uint32_t systemId, uint32_t soundId) {
    advanceChannels(systemId, [&](ChannelEntry& channel) {
        return soundId != 0 && channel.soundId != soundId;
    });
}

// Without a device, mixes the output up to the clock's present time. Only the last stretch
// that the history can hold is mixed; before it the channels just move on.
void catchUp(uint32_t systemId, SystemState& system) {
    if (system.device.id != 0) {
        return;
    }
    const uint32_t now = platformMilliseconds();
    // The difference is taken in uint32_t, so a wrap still counts right: lastClock 4294967290 and
    // now 10 add 16 ms.
    system.elapsedMs += static_cast<uint32_t>(now - system.lastClock);
    system.lastClock = now;
    // The target is computed from the total elapsed time, so rounding does not build up. Example:
    // 1500 ms at 44100 gives 66150; if 22050 frames are already mixed, 44100 remain.
    const uint64_t target = system.elapsedMs * system.outputRate / 1000;
    uint64_t frames = target - system.mixedFrames;
    system.mixedFrames = target;
    // Frames older than the history can hold are skipped: the channels advance without being
    // mixed.
    if (frames > PlatformOutputHistory::HISTORY_FRAMES) {
        skipFrames(systemId, system, frames - PlatformOutputHistory::HISTORY_FRAMES);
        frames = PlatformOutputHistory::HISTORY_FRAMES;
    }
    while (frames > 0) {
        const int block = static_cast<int>(std::min<uint64_t>(frames, MIX_BLOCK_FRAMES));
        mixInto(systemId, system, system.mix.data(), block);
        frames -= block;
    }
}

// Runs on the device's thread: the system's mix, or silence once the system has gone.
void fillDevice(void* context, float* frames, int count) {
    // The context carries the system's id rather than a pointer to its state, so a fill after
    // close finds nothing and writes silence.
    const auto systemId = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(context));
    const Guard guard(registry().lock);
    SystemState* system = find(registry().systems, systemId);
    if (system && system->maxChannels > 0) {
        mixInto(systemId, *system, frames, count);
    } else {
        std::fill(frames, frames + 2 * count, 0.0f);
    }
}

// A system that has been initialised, brought up to date.
SystemState* liveSystem(uint32_t id) {
    SystemState* system = find(registry().systems, id);
    if (!system || system->maxChannels == 0) {
        return nullptr;
    }
    // Catching up can end channels and erase them from the registry.
    catchUp(id, *system);
    return system;
}

// A channel still playing once its system is brought up to date.
PlatformChannelState* liveChannel(PlatformChannel channel) {
    ChannelEntry* entry = find(registry().channels, channel.id);
    if (!entry || !liveSystem(entry->systemId)) {
        return nullptr;
    }
    // Looked up again because catchUp may have erased this channel, leaving the first pointer
    // dangling.
    entry = find(registry().channels, channel.id);
    return entry ? &entry->state : nullptr;
}

// Runs the operation on a channel still playing; a stale or ended one is an invalid handle.
template <typename Operation>
int withLiveChannel(PlatformChannel channel, Operation operation) {
    const Guard guard(registry().lock);
    PlatformChannelState* state = liveChannel(channel);
    if (!state) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    return operation(*state);
}

int readOutput(const SystemState& system, float* samples, int count, int channelOffset) {
    // At most HISTORY_FRAMES samples; channelOffset chooses one of the two interleaved channels.
    if (count < 0 || count > PlatformOutputHistory::HISTORY_FRAMES || channelOffset < 0 ||
        channelOffset > 1) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    system.history.read(samples, count, channelOffset);
    return PLATFORM_SOUND_OK;
}

// Opens the device outside the lock, since its thread takes the lock from its first call.
PlatformSoundDevice openDevice(uint32_t systemId) {
    std::string error;
    PlatformSoundDevice device =
        platformOpenSoundDevice(fillDevice, reinterpret_cast<void*>(uintptr_t{systemId}), error);
    // The system still works without a device; its output follows the clock.
    if (device.id == 0) {
        ofWriteLog(OF_WARNING, "Sound: no audio device could be opened (%s); sounds play silently",
                   error.c_str());
    }
    return device;
}

}  // namespace

int platformSoundCreateSystem(PlatformSoundSystem* system) {
    Registry& reg = registry();
    const Guard guard(reg.lock);
    const uint32_t id = ++reg.lastId;
    // Default-constructs a state with maxChannels 0; every call that needs a live system fails
    // until init.
    reg.systems[id];
    system->id = id;
    return PLATFORM_SOUND_OK;
}

// The last argument is unused.
int platformSoundInitSystem(PlatformSoundSystem system, int maxChannels, unsigned) {
    {
        const Guard guard(registry().lock);
        const SystemState* state = find(registry().systems, system.id);
        if (!state) {
            return PLATFORM_SOUND_INVALID_HANDLE;
        }
        if (maxChannels <= 0) {
            return PLATFORM_SOUND_INVALID_PARAMETER;
        }
        // A second init returns OK and keeps the first maxChannels and device.
        if (state->maxChannels > 0) {
            return PLATFORM_SOUND_OK;
        }
    }
    PlatformSoundDevice device = openDevice(system.id);
    const Guard guard(registry().lock);
    // The lock was released while the device opened, so the state is looked up again.
    SystemState& state = registry().systems[system.id];
    if (device.id != 0) {
        state.outputRate = device.rate;
    }
    state.device = std::move(device);
    state.maxChannels = maxChannels;
    // Counting starts at init, so the first catchUp mixes only the time since then.
    state.lastClock = platformMilliseconds();
    return PLATFORM_SOUND_OK;
}

int platformSoundGetMasterGroup(PlatformSoundSystem system, PlatformChannelGroup* group) {
    const Guard guard(registry().lock);
    if (!liveSystem(system.id)) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    group->systemId = system.id;
    return PLATFORM_SOUND_OK;
}

int platformSoundUpdate(PlatformSoundSystem system) {
    const Guard guard(registry().lock);
    // Bringing the system up to date first means the channels started below are not mixed into the
    // time before this call.
    if (!liveSystem(system.id)) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    for (auto& [id, channel] : registry().channels) {
        // Marks every channel of this system, paused ones included; other systems' channels keep
        // their flag.
        channel.started = channel.started || channel.systemId == system.id;
    }
    return PLATFORM_SOUND_OK;
}

int platformSoundGetOutputFormat(PlatformSoundSystem system, int* rate, int* bufferFrames) {
    const Guard guard(registry().lock);
    const SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    *rate = state->outputRate;
    *bufferFrames = state->device.bufferFrames;
    return PLATFORM_SOUND_OK;
}

int platformSoundCloseSystem(PlatformSoundSystem system) {
    PlatformSoundDevice device;
    {
        Registry& reg = registry();
        const Guard guard(reg.lock);
        SystemState* state = find(reg.systems, system.id);
        if (!state) {
            return PLATFORM_SOUND_INVALID_HANDLE;
        }
        // Moved out so that the device can be closed after the lock is released.
        device = std::move(state->device);
        // Channels are stopped before the sounds they play are erased.
        stopChannels(system.id, 0);
        for (auto it = reg.sounds.begin(); it != reg.sounds.end();) {
            it = it->second.systemId == system.id ? reg.sounds.erase(it) : std::next(it);
        }
        reg.systems.erase(system.id);
    }
    // Outside the lock: closing waits for a fill in progress, which takes the lock.
    platformCloseSoundDevice(device);
    return PLATFORM_SOUND_OK;
}

int platformSoundCreateSound(PlatformSoundSystem system, const char* path, unsigned mode,
                             PlatformSound* sound) {
    const bool stream = (mode & PLATFORM_SOUND_STREAM) != 0;
    {
        const Guard guard(registry().lock);
        // A quick check before the slow decode; it is repeated after, since the system may close
        // meanwhile.
        if (!liveSystem(system.id)) {
            return PLATFORM_SOUND_NOT_INITIALISED;
        }
    }
    // Decoding a whole file takes a while: the device goes on mixing meanwhile.
    std::shared_ptr<PlatformSoundSource> source;
    // A null path or a file that fails to open gives PLATFORM_SOUND_FILE_NOT_READABLE.
    if (path) {
        source = platformOpenSoundFile(path, stream);
    }
    if (!source) {
        return PLATFORM_SOUND_FILE_NOT_READABLE;
    }
    Registry& reg = registry();
    const Guard guard(reg.lock);
    if (!liveSystem(system.id)) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    const uint32_t id = ++reg.lastId;
    reg.sounds[id] = SoundEntry{system.id, std::move(source), stream};
    sound->id = id;
    return PLATFORM_SOUND_OK;
}

int platformSoundPlay(PlatformSoundSystem system, int channelIndex, PlatformSound sound,
                      bool paused, PlatformChannel* channel) {
    Registry& reg = registry();
    const Guard guard(reg.lock);
    SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    const SoundEntry* entry = find(reg.sounds, sound.id);
    if (!entry || entry->systemId != system.id) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    // Only PLATFORM_SOUND_ANY_CHANNEL is accepted as an index.
    if (channelIndex != PLATFORM_SOUND_ANY_CHANNEL) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    // A stream has one decoder and so one place in the file: a new play takes it over.
    if (entry->stream) {
        stopChannels(system.id, sound.id);
    }
    // Counted after the stream's channels are stopped, so taking a stream over frees its slot.
    // Example: maxChannels 1 with that stream playing: the count drops to 0 and the play succeeds.
    if (countChannels(system.id) >= state->maxChannels) {
        return PLATFORM_SOUND_NO_FREE_CHANNEL;
    }
    ChannelEntry playing{system.id, sound.id, PlatformChannelState(entry->source)};
    // Starts at the source's own sample rate; SetFrequency changes it later.
    playing.state.frequency = static_cast<float>(entry->source->sampleRate());
    playing.state.paused = paused;
    const uint32_t id = ++reg.lastId;
    reg.channels.emplace(id, std::move(playing));
    channel->id = id;
    return PLATFORM_SOUND_OK;
}

int platformSoundGetOutput(PlatformSoundSystem system, float* samples, int count,
                           int channelOffset) {
    const Guard guard(registry().lock);
    const SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    return readOutput(*state, samples, count, channelOffset);
}

int platformSoundGetSpectrum(PlatformSoundSystem system, float* values, int count,
                             int channelOffset, int windowType) {
    if (spectrumSource) {
        return spectrumSource(values, count, channelOffset, windowType);
    }
    const Guard guard(registry().lock);
    SystemState* state = liveSystem(system.id);
    if (!state) {
        return PLATFORM_SOUND_NOT_INITIALISED;
    }
    // A power of two has one bit set: 512 & 511 is 0, while 384 & 383 is 256.
    const bool powerOfTwo = count > 0 && (count & (count - 1)) == 0;
    if (!powerOfTwo || count < PLATFORM_SOUND_MIN_SPECTRUM || count > PLATFORM_SOUND_MAX_SPECTRUM ||
        windowType != PLATFORM_SOUND_WINDOW_HANNING) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    // Reads twice count samples of history; for example, 1024 values read 2048. More than
    // HISTORY_FRAMES samples is rejected as an invalid parameter.
    state->window.resize(2 * count);
    const int result = readOutput(*state, state->window.data(), 2 * count, channelOffset);
    if (result == PLATFORM_SOUND_OK) {
        platformAnalyseSpectrum(state->window.data(), 2 * count, values, state->work);
    }
    return result;
}

int platformSoundRelease(PlatformSound sound) {
    Registry& reg = registry();
    const Guard guard(reg.lock);
    const SoundEntry* entry = find(reg.sounds, sound.id);
    if (!entry) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    // Its channels are stopped first, so no channel outlives the sound it plays.
    stopChannels(entry->systemId, sound.id);
    reg.sounds.erase(sound.id);
    return PLATFORM_SOUND_OK;
}

int platformSoundGetLength(PlatformSound sound, uint32_t* length, unsigned unit) {
    const Guard guard(registry().lock);
    const SoundEntry* entry = find(registry().sounds, sound.id);
    if (!entry) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    // Only PCM frames are supported as a unit.
    if (unit != PLATFORM_SOUND_UNIT_PCM) {
        return PLATFORM_SOUND_INVALID_PARAMETER;
    }
    *length = entry->source->frameCount();
    return PLATFORM_SOUND_OK;
}

int platformChannelGroupSetVolume(PlatformChannelGroup group, float volume) {
    const Guard guard(registry().lock);
    SystemState* state = liveSystem(group.systemId);
    if (!state) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    // Clamped to 0..1, so 1.4 becomes 1.
    state->masterVolume = std::clamp(volume, 0.0f, 1.0f);
    return PLATFORM_SOUND_OK;
}

int platformChannelGroupStop(PlatformChannelGroup group) {
    const Guard guard(registry().lock);
    if (!liveSystem(group.systemId)) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    stopChannels(group.systemId, 0);
    return PLATFORM_SOUND_OK;
}

int platformChannelStop(PlatformChannel channel) {
    const Guard guard(registry().lock);
    // liveChannel has already caught the system up; a channel that ended meanwhile is an invalid
    // handle.
    if (!liveChannel(channel)) {
        return PLATFORM_SOUND_INVALID_HANDLE;
    }
    registry().channels.erase(channel.id);
    return PLATFORM_SOUND_OK;
}

int platformChannelIsPlaying(PlatformChannel channel, bool* playing) {
    const Guard guard(registry().lock);
    *playing = liveChannel(channel) != nullptr;
    // A stale or ended channel sets playing to false and also returns
    // PLATFORM_SOUND_INVALID_HANDLE.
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
        // A negative rate becomes 0; there is no upper bound.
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
        // Any mode other than these two is rejected, and the state is left unchanged.
        if (loopMode != PLATFORM_SOUND_LOOP_OFF && loopMode != PLATFORM_SOUND_LOOP_NORMAL) {
            return PLATFORM_SOUND_INVALID_PARAMETER;
        }
        state.looping = loopMode == PLATFORM_SOUND_LOOP_NORMAL;
        return PLATFORM_SOUND_OK;
    });
}

int platformChannelSetPosition(PlatformChannel channel, uint32_t position, unsigned unit) {
    return withLiveChannel(channel, [&](PlatformChannelState& state) {
        // The position must lie inside the sound: with 1000 frames, 999 is accepted and 1000
        // rejected.
        if (unit != PLATFORM_SOUND_UNIT_PCM || position >= state.block.soundFrames()) {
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
    // Passing nullptr restores the analysis of the system's own output.
    spectrumSource = source;
}

#pragma once

#include <cstdint>

// A small software sound system in place of a sound library this platform lacks. It decodes
// sound files (platform_sound_source.h) and mixes the playing channels into a stereo output
// that the audio device (platform_sound_device.h) asks for at its own rate, on its own thread,
// whether or not the program calls in. Where no device opens, the system's start says so in the
// log and mixes a silent 44100 Hz output that follows the millisecond clock (platform_clock.h)
// instead: every call first mixes the time that has passed. The latest output feeds the
// spectrum. The system guards its state with a lock of its own, so calls and the device's
// thread never meet half-way.
//
// Handles are ids that stay safe to pass after their object has gone: a call on a stopped
// channel, a released sound or a closed system does nothing and returns an error.

struct PlatformSoundSystem {
    uint32_t id = 0;
};
struct PlatformChannelGroup {
    uint32_t systemId = 0;
};
struct PlatformSound {
    uint32_t id = 0;
};
struct PlatformChannel {
    uint32_t id = 0;
};

enum PlatformSoundResult : int {
    PLATFORM_SOUND_OK = 0,
    PLATFORM_SOUND_INVALID_HANDLE,
    PLATFORM_SOUND_NOT_INITIALISED,
    PLATFORM_SOUND_FILE_NOT_READABLE,
    PLATFORM_SOUND_NO_FREE_CHANNEL,
    PLATFORM_SOUND_INVALID_PARAMETER,
};

// Creation modes of a sound.
constexpr unsigned PLATFORM_SOUND_SOFTWARE = 0x40;
constexpr unsigned PLATFORM_SOUND_STREAM = 0x80;
// Loop modes of a channel.
constexpr unsigned PLATFORM_SOUND_LOOP_OFF = 1;
constexpr unsigned PLATFORM_SOUND_LOOP_NORMAL = 2;
// Time unit of positions and lengths: frames of the sound (PCM samples).
constexpr unsigned PLATFORM_SOUND_UNIT_PCM = 2;
// Channel index that asks for any free channel.
constexpr int PLATFORM_SOUND_ANY_CHANNEL = -1;
// The spectrum's window.
constexpr int PLATFORM_SOUND_WINDOW_HANNING = 3;

constexpr int PLATFORM_SOUND_MIN_SPECTRUM = 64;
constexpr int PLATFORM_SOUND_MAX_SPECTRUM = 8192;

int platformSoundCreateSystem(PlatformSoundSystem* system);
int platformSoundInitSystem(PlatformSoundSystem system, int maxChannels, unsigned flags);
int platformSoundGetMasterGroup(PlatformSoundSystem system, PlatformChannelGroup* group);
int platformSoundUpdate(PlatformSoundSystem system);
// Frames per second of the output (the device's rate, or 44100 without a device) and frames the
// device asks for at a time (0 without a device).
int platformSoundGetOutputFormat(PlatformSoundSystem system, int* rate, int* bufferFrames);
// Closes the system and frees every sound and channel it holds.
int platformSoundCloseSystem(PlatformSoundSystem system);

// A sound created with PLATFORM_SOUND_STREAM is read from its file as it plays and plays on one
// channel at a time: playing it again stops its earlier channel. Any other sound is decoded
// whole here.
int platformSoundCreateSound(PlatformSoundSystem system, const char* path, unsigned mode,
                             PlatformSound* sound);
// The new channel starts sounding at the system's next update, with the settings made until
// then; before it, it stands at its start.
int platformSoundPlay(PlatformSoundSystem system, int channelIndex, PlatformSound sound,
                      bool paused, PlatformChannel* channel);
// count magnitudes from 0 Hz up to half the output rate, one per bin; count is a power of two
// from 64 to 8192, channelOffset 0 (left) or 1 (right). A full-scale sine reads about 1.
int platformSoundGetSpectrum(PlatformSoundSystem system, float* values, int count,
                             int channelOffset, int windowType);
// The last count mixed samples of one output channel, oldest first (count up to 16384).
int platformSoundGetOutput(PlatformSoundSystem system, float* samples, int count,
                           int channelOffset);

int platformSoundRelease(PlatformSound sound);
int platformSoundGetLength(PlatformSound sound, uint32_t* length, unsigned unit);

int platformChannelGroupSetVolume(PlatformChannelGroup group, float volume);
int platformChannelGroupStop(PlatformChannelGroup group);

int platformChannelStop(PlatformChannel channel);
int platformChannelIsPlaying(PlatformChannel channel, bool* playing);
int platformChannelSetPaused(PlatformChannel channel, bool paused);
int platformChannelSetVolume(PlatformChannel channel, float volume);  // 0 to 1
int platformChannelSetPan(PlatformChannel channel, float pan);        // 0 left, 0.5 centre, 1 right
int platformChannelSetFrequency(PlatformChannel channel, float hz);
int platformChannelGetFrequency(PlatformChannel channel, float* hz);
int platformChannelSetMode(PlatformChannel channel, unsigned loopMode);
int platformChannelSetPosition(PlatformChannel channel, uint32_t position, unsigned unit);
int platformChannelGetPosition(PlatformChannel channel, uint32_t* position, unsigned unit);

// Seam for tests: a source of scripted spectrum values; nullptr restores the analysis.
using PlatformSpectrumSource = int (*)(float* values, int count, int channelOffset, int windowType);
void platformSoundSetSpectrumSource(PlatformSpectrumSource source);

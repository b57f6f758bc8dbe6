/*
 * Declares a player for one sound, loaded through the platform sound layer into sound and played
 * on channel. Its settings live in public fields: play applies them to each new channel, and while
 * a channel is playing, the setters also apply them to it at once.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform_sound.h"

// One loaded sound, played on the shared sound system (ofSoundSystem.h).
class ofSoundPlayer {
  public:
    ofSoundPlayer() = default;
    virtual ~ofSoundPlayer();

    // The field loaded tells whether it worked; a failure is logged.
    void loadFile(std::string fileName, bool stream = false);
    void unloadFile();
    void play();
    void stop();

    void setVolume(float value);
    void setPan(float value);
    void setPlaybackRate(float value);
    void setLooping(bool value);
    void setPaused(bool value);
    void setOverlapping(bool value);
    void setPosition(float fraction);

    float getPosition();
    bool isPlaying();
    float getPan() const { return pan; }
    float getPlaybackRate() const { return playbackRate; }

    bool streaming = false;
    bool overlapping = false;
    bool looping = false;
    bool loaded = false;
    bool paused = false;
    float pan = 0.5f;
    float volume = 1.0f;
    // Each play overwrites this with the new channel's own frequency, and the channel then plays
    // at playbackRate times it.
    float baseFrequency = 44100.0f;
    float playbackRate = 1.0f;
    uint32_t length = 0;
    int lastResult = PLATFORM_SOUND_OK;
    PlatformChannel channel;
    PlatformSound sound;

  private:
    void releaseSound();
    void dropSound();
};

#include "ofSoundPlayer.h"

#include <cmath>

#include "ofDataPath.h"
#include "ofLog.h"
#include "ofSoundSystem.h"

namespace {

unsigned loopMode(bool looping) {
    return looping ? PLATFORM_SOUND_LOOP_NORMAL : PLATFORM_SOUND_LOOP_OFF;
}

}  // namespace

ofSoundPlayer::~ofSoundPlayer() {
    dropSound();
}

void ofSoundPlayer::loadFile(std::string fileName, bool stream) {
    fileName = ofResolveDataPath(fileName, false);
    overlapping = false;
    ofSoundInitSystem();
    dropSound();
    const unsigned mode =
        stream ? PLATFORM_SOUND_SOFTWARE | PLATFORM_SOUND_STREAM : PLATFORM_SOUND_SOFTWARE;
    lastResult = platformSoundCreateSound(ofSoundGetSystem(), fileName.c_str(), mode, &sound);
    if (lastResult != PLATFORM_SOUND_OK) {
        loaded = false;
        ofWriteLog(OF_ERROR, "ofSoundPlayer: Could not load sound file %s", fileName.c_str());
        return;
    }
    loaded = true;
    platformSoundGetLength(sound, &length, PLATFORM_SOUND_UNIT_PCM);
    streaming = stream;
}

void ofSoundPlayer::unloadFile() {
    if (loaded) {
        platformChannelStop(channel);
        releaseSound();
    }
}

// A stream stays, so the player can play it again; any other sound is released, and only once.
void ofSoundPlayer::releaseSound() {
    if (!streaming) {
        platformSoundRelease(sound);
        sound = PlatformSound{};
    }
}

// Unloads, and releases a stream too: once the player lets go of its handle nothing can play
// it, and it would keep its file open until the sound system closes.
void ofSoundPlayer::dropSound() {
    unloadFile();
    platformSoundRelease(sound);
    sound = PlatformSound{};
}

void ofSoundPlayer::play() {
    // Earlier plays keep sounding only for a player that overlaps and does not loop.
    if (looping || !overlapping) {
        platformChannelStop(channel);
    }
    channel = PlatformChannel{};
    platformSoundPlay(ofSoundGetSystem(), PLATFORM_SOUND_ANY_CHANNEL, sound, paused, &channel);
    platformChannelGetFrequency(channel, &baseFrequency);
    platformChannelSetVolume(channel, volume);
    platformChannelSetPan(channel, pan);
    platformChannelSetFrequency(channel, playbackRate * baseFrequency);
    platformChannelSetMode(channel, loopMode(looping));
    platformSoundUpdate(ofSoundGetSystem());
}

void ofSoundPlayer::stop() {
    platformChannelStop(channel);
}

void ofSoundPlayer::setVolume(float value) {
    if (isPlaying()) {
        platformChannelSetVolume(channel, value);
    }
    volume = value;
}

void ofSoundPlayer::setPan(float value) {
    if (isPlaying()) {
        platformChannelSetPan(channel, value);
    }
    pan = value;
}

void ofSoundPlayer::setPlaybackRate(float value) {
    if (isPlaying()) {
        platformChannelSetFrequency(channel, value * baseFrequency);
    }
    playbackRate = value;
}

void ofSoundPlayer::setLooping(bool value) {
    if (isPlaying()) {
        platformChannelSetMode(channel, loopMode(value));
    }
    looping = value;
}

void ofSoundPlayer::setPaused(bool value) {
    if (isPlaying()) {
        platformChannelSetPaused(channel, value);
        paused = value;
    }
}

void ofSoundPlayer::setOverlapping(bool value) {
    overlapping = value;
}

void ofSoundPlayer::setPosition(float fraction) {
    if (!isPlaying()) {
        return;
    }
    // A position that no 32-bit count can hold is no position in the sound either.
    const double position = std::trunc(static_cast<double>(length) * fraction);
    if (position >= 0 && position <= UINT32_MAX) {
        platformChannelSetPosition(channel, static_cast<uint32_t>(position),
                                   PLATFORM_SOUND_UNIT_PCM);
    }
}

float ofSoundPlayer::getPosition() {
    if (!isPlaying()) {
        return 0;
    }
    uint32_t position = 0;
    platformChannelGetPosition(channel, &position, PLATFORM_SOUND_UNIT_PCM);
    return length == 0 ? 0 : static_cast<float>(position) / length;
}

bool ofSoundPlayer::isPlaying() {
    bool playing = false;
    if (loaded) {
        platformChannelIsPlaying(channel, &playing);
    }
    return playing;
}

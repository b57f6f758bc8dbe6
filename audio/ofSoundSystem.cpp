/*
 * Keeps the one sound system, its master channel group and a ready flag at file scope.
 * ofSoundInitSystem starts them only once; the volume and stop calls start them when needed;
 * ofSoundTick updates only a started system; and ofSoundCloseSystem closes it and clears the flag,
 * so a later call starts a fresh system.
 */
#include "ofSoundSystem.h"

namespace {

constexpr int OF_SOUND_CHANNELS = 32;

PlatformSoundSystem ofSoundSystem;
PlatformChannelGroup ofSoundMasterGroup;
bool ofSoundSystemReady = false;

}  // namespace

void ofSoundInitSystem() {
    if (ofSoundSystemReady) {
        return;
    }
    // A step that fails leaves empty handles, on which every later call does nothing.
    platformSoundCreateSystem(&ofSoundSystem);
    platformSoundInitSystem(ofSoundSystem, OF_SOUND_CHANNELS, 0);
    platformSoundGetMasterGroup(ofSoundSystem, &ofSoundMasterGroup);
    ofSoundSystemReady = true;
}

void ofSoundTick() {
    if (ofSoundSystemReady) {
        platformSoundUpdate(ofSoundSystem);
    }
}

void ofSoundSetMasterVolume(float volume) {
    ofSoundInitSystem();
    platformChannelGroupSetVolume(ofSoundMasterGroup, volume);
}

void ofSoundStopAllChannels() {
    ofSoundInitSystem();
    platformChannelGroupStop(ofSoundMasterGroup);
}

void ofSoundCloseSystem() {
    if (ofSoundSystemReady) {
        platformSoundCloseSystem(ofSoundSystem);
        ofSoundSystemReady = false;
    }
}

PlatformSoundSystem ofSoundGetSystem() {
    return ofSoundSystem;
}

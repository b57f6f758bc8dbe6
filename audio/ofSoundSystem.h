#pragma once

#include "platform_sound.h"

// The one sound system that every player shares, started by the first call that needs it.
void ofSoundInitSystem();
void ofSoundTick();
void ofSoundSetMasterVolume(float volume);
void ofSoundStopAllChannels();
void ofSoundCloseSystem();

// The shared system as it stands, started or not; for the players and the spectrum.
PlatformSoundSystem ofSoundGetSystem();
